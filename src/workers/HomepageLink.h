#pragma once

#include "workers/MyThread.h"

#include <functional>

// The homepage link, opened on a worker of its own so that the window does not wait for the browser.
namespace corvella {

// Runs VisitHomepage on a worker of its own and returns at once. Never throws.
void OpenHomepage();

// A worker that runs one job.
class TOpenLinkThread : public TMyThread
{
public:
    // The job carries what it needs: it runs on the worker's thread.
    using Job = std::function<void()>;

    // Set before the worker starts.
    void SetJob(Job job);

protected:
    void execute() override;

private:
    Job m_job;
};

} // namespace corvella
