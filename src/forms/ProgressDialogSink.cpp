#include "forms/ProgressDialogSink.h"

#include "platform/ApplicationTitle.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace corvella {

namespace {

constexpr int kShowAfterMilliseconds = 500;
// Often enough for Cancel to answer at once, seldom enough not to slow the work down.
constexpr auto kUpdateInterval = std::chrono::milliseconds(50);
// Byte counts do not fit the dialog's int range; it counts in thousandths.
constexpr int kScale = 1000;

} // namespace

ProgressDialogSink::ProgressDialogSink(QWidget* parent, const QString& activity)
    : m_dialog(activity, QCoreApplication::translate("ProgressDialogSink", "Cancel"), 0, kScale, parent),
      m_activity(activity)
{
    m_dialog.setObjectName(QStringLiteral("dlgProgress"));
    m_dialog.setWindowTitle(platform::applicationTitle());
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(kShowAfterMilliseconds);
    m_dialog.setAutoReset(false);
    m_dialog.setAutoClose(false);
}

void ProgressDialogSink::start(std::uint64_t totalBytes)
{
    m_total = totalBytes;
    m_done = 0;
    // Without a size (a pipe, say) the bar only shows that the work goes on.
    m_dialog.setRange(0, m_total > 0 ? kScale : 0);
    m_sinceStart.start();
    m_nextUpdate = std::chrono::steady_clock::now() + kUpdateInterval;
}

bool ProgressDialogSink::advance(std::uint64_t bytes)
{
    m_done += bytes;
    const auto now = std::chrono::steady_clock::now();
    if (now >= m_nextUpdate) {
        m_nextUpdate = now + kUpdateInterval;
        update();
    }
    return !m_dialog.wasCanceled();
}

void ProgressDialogSink::update()
{
    // Cancel hides the dialog; it must not come back for the moments until the work has stopped.
    if (m_dialog.wasCanceled())
        return;
    const QLocale locale;
    if (m_total > 0) {
        m_dialog.setValue(static_cast<int>(std::min(m_done, m_total) * kScale / m_total));
        m_dialog.setLabelText(QCoreApplication::translate("ProgressDialogSink", "%1\n%2 of %3")
                                  .arg(m_activity, locale.formattedDataSize(static_cast<qint64>(m_done)),
                                       locale.formattedDataSize(static_cast<qint64>(m_total))));
    } else {
        m_dialog.setLabelText(
            QStringLiteral("%1\n%2").arg(m_activity, locale.formattedDataSize(static_cast<qint64>(m_done))));
    }
    // The dialog's own timer cannot show it while the work holds the event loop.
    if (!m_dialog.isVisible() && m_sinceStart.elapsed() >= m_dialog.minimumDuration())
        m_dialog.show();
    // Only once the dialog blocks the window may input be handled: before, a click could start other work.
    if (m_dialog.isVisible())
        QCoreApplication::processEvents();
}

} // namespace corvella
