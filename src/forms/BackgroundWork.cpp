#include "forms/BackgroundWork.h"

#include "forms/InputBlocker.h"
#include "forms/ProgressDialog.h"
#include "forms/SharedProgress.h"
#include "platform/desktop/LongWork.h"
#include "splitter/SplitErrors.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace corvella {

WorkEnd runInBackground(QWidget* window, const QString& activity, const std::function<void(ProgressSink&)>& work)
{
    SharedProgress progress;
    WorkEnd end;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(progress);
        } catch (const OperationCancelled&) {
            end.outcome = WorkEnd::Outcome::Cancelled;
        } catch (...) {
            end = {WorkEnd::Outcome::Failed, std::current_exception()};
        }
    }));
    platform::LongWork longWork;
    ProgressDialog dialog(window, activity, progress);
    // Kept apart from `end`, which the worker writes.
    bool closeRequested = false;
    auto blocker =
        std::make_unique<InputBlocker>(dialog.window(), InputBlocker::Handlers{window, [&dialog] { dialog.cancel(); },
                                                                               [&dialog, &closeRequested] {
                                                                                   closeRequested = true;
                                                                                   dialog.cancel();
                                                                               }});

    bool ended = false;
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
        ended = true;
        // This loop may be waiting under another one, a question some other part of the program asked meanwhile, or
        // a question's wait for the end of the work: from now on that question shows, without the hourglass, and
        // takes input.
        dialog.close();
        blocker.reset();
        longWork.end();
        loop.quit();
    });
    worker->start();
    loop.exec();
    // QCoreApplication::exit() ends every event loop, this one too, while the work goes on.
    if (!ended)
        progress.cancel();
    worker->wait();
    if (!ended && end.outcome == WorkEnd::Outcome::Cancelled)
        end.outcome = WorkEnd::Outcome::Abandoned;
    end.closeRequested = closeRequested;
    return end;
}

} // namespace corvella
