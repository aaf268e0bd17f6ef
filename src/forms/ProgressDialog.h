#pragma once

#include <QString>
#include <QTimer>

#include <memory>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace corvella {

class SharedProgress;

// Shows from the main thread how far work on a worker thread got: a window-modal dialog that appears only when the
// work lasts longer than half a second and then follows the shared figures. Its Cancel button cancels the work.
class ProgressDialog final
{
public:
    ProgressDialog(QWidget* parent, const QString& activity, SharedProgress& progress);
    ~ProgressDialog();

    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // The dialog's window, shown or not yet; null once the dialog is closed.
    QWidget* window() const;
    // The work has ended: the dialog goes at once and for good.
    void close();
    // As the Cancel button: the dialog hides and the work stops at its next report.
    void cancel();

private:
    void stopWork();
    void appear();
    void refresh();

    SharedProgress& m_progress;
    QString m_activity;
    std::unique_ptr<QProgressDialog> m_dialog;
    // Owned by the dialog. Set directly: the dialog's own setValue() handles events itself once it has shown.
    QProgressBar* m_bar = nullptr;
    QTimer m_appearTimer;
    QTimer m_refreshTimer;
};

} // namespace corvella
