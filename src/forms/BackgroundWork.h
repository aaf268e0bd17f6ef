#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace corvella {

class ProgressSink;

// How work run by runInBackground() ended.
struct WorkEnd
{
    enum class Outcome {
        Finished,
        // The work raised `error`.
        Failed,
        // The user pressed Cancel.
        Cancelled,
        // The application was asked to exit while the work ran, and the work was cancelled for it.
        Abandoned,
    };

    Outcome outcome = Outcome::Finished;
    std::exception_ptr error;
    // The user asked to close the window meanwhile, which cancelled the work; the window is still to be closed.
    bool closeRequested = false;
};

// Runs `work` on a worker thread and returns once the worker has ended; what the work raises comes back in the
// result, to be raised on the main thread. Meanwhile the main thread goes on handling events, the progress dialog
// shows over `window` when the work lasts, and the application takes no input but the dialog's: it is long work
// (platform::LongWork), under the hourglass until the worker ends. Escape in any of the program's windows cancels the
// work as the dialog's Cancel does, and so does a request to close `window`.
WorkEnd runInBackground(QWidget* window, const QString& activity, const std::function<void(ProgressSink&)>& work);

} // namespace corvella
