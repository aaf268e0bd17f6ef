#pragma once

#include "splitter/ProgressSink.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

#include <chrono>

namespace corvella {

// Progress of work that runs on the main thread, in a window-modal dialog that appears only when the work lasts
// longer than half a second. Its Cancel button stops the work.
class ProgressDialogSink final : public ProgressSink
{
public:
    ProgressDialogSink(QWidget* parent, const QString& activity);

    void start(std::uint64_t totalBytes) override;
    bool advance(std::uint64_t bytes) override;

private:
    void update();

    QProgressDialog m_dialog;
    QString m_activity;
    std::uint64_t m_total = 0;
    std::uint64_t m_done = 0;
    QElapsedTimer m_sinceStart;
    std::chrono::steady_clock::time_point m_nextUpdate;
};

} // namespace corvella
