#include "app/ProgramStartUp.h"

#include "app/StartUp.h"
#include "platform/desktop/Application.h"
#include "update/UpdateWrapper.h"
#include "update/windows/UpdateWindows.h"

namespace corvella {

namespace {

class UpdateCheckWithWindows final : public ProgramUpdateCheck
{
public:
    // The wrapper starts one check at once; an error while it is made goes on to the caller.
    UpdateCheckWithWindows() : m_wrapper(m_windows, true, false)
    {
        // The engine shows no window, so the program ends itself once the upgrader has started. Set before the event
        // loop runs again, which every answer of the check waits for.
        m_wrapper.Upgrader->OnDoOwnCloseAppMethod = platform::closeApplication;
    }

    bool isUpgrading() const override { return m_wrapper.Upgrading; }

private:
    // Made first and freed last: the wrapper's engine closes them when it goes.
    UpdateWindows m_windows;
    TAutoUpgrader m_wrapper;
};

} // namespace

void programStartUp(std::unique_ptr<ProgramUpdateCheck>& updateCheck)
{
    updateCheck = std::make_unique<UpdateCheckWithWindows>();
    InitAppEnvironment();
}

} // namespace corvella
