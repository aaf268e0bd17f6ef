/*
 * Opens the homepage on a self-freeing worker so the caller never waits; homepageVisit() is
 * evaluated here, on the calling thread, and carried into the job.
 */
#include "workers/HomepageLink.h"

#include "links/MyLinks.h"

#include <memory>

namespace corvella {

void OpenHomepage()
{
    try {
        auto worker = std::make_unique<TOpenLinkThread>();
        worker->SetJob([visit = homepageVisit()] { VisitHomepage(visit); });
        worker->setFreeOnTerminate(true);
        worker->Start();
        // Released only after Start succeeds: a failed Start throws first, so the unique_ptr
        // deletes the unstarted worker and the catch swallows the error.
        worker.release();
    } catch (...) {
    }
}

void TOpenLinkThread::SetJob(Job job)
{
    m_job = std::move(job);
}

void TOpenLinkThread::execute()
{
    if (m_job)
        m_job();
}

} // namespace corvella
