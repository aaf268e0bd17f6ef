#include "forms/ProgressDialog.h"

#include "forms/SharedProgress.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/desktop/WindowCaption.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProgressBar>
#include <QProgressDialog>

#include <algorithm>
#include <chrono>

namespace corvella {

namespace {

constexpr auto kShowAfter = std::chrono::milliseconds(500);
// Often enough for the figures to look alive, seldom enough to cost the main thread nothing.
constexpr auto kRefreshInterval = std::chrono::milliseconds(50);
// Byte counts do not fit the bar's int range; it counts in thousandths.
constexpr int kScale = 1000;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& activity, SharedProgress& progress)
    : m_progress(progress), m_activity(activity),
      m_dialog(std::make_unique<QProgressDialog>(activity, QCoreApplication::translate("ProgressDialog", "Cancel"), 0,
                                                 kScale, parent)),
      m_bar(new QProgressBar)
{
    m_dialog->setObjectName(QStringLiteral("dlgProgress"));
    m_dialog->setWindowTitle(platform::applicationTitle());
    m_dialog->setMinimumWidth(platform::captionWidth(m_dialog.get()));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setBar(m_bar);
    // The dialog hides itself on Cancel, and on Escape when it is not the active window (QDialog's own Escape); the
    // work stops at its next report.
    QObject::connect(m_dialog.get(), &QProgressDialog::canceled, m_dialog.get(), [this] { stopWork(); });
    QObject::connect(m_dialog.get(), &QDialog::rejected, m_dialog.get(), [this] { stopWork(); });

    m_appearTimer.setSingleShot(true);
    // A coarse timer may fire a little early, and work of just under half a second would flash the dialog.
    m_appearTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_appearTimer, &QTimer::timeout, &m_appearTimer, [this] { appear(); });
    QObject::connect(&m_refreshTimer, &QTimer::timeout, &m_refreshTimer, [this] { refresh(); });
    m_appearTimer.start(kShowAfter);
}

ProgressDialog::~ProgressDialog() = default;

QWidget* ProgressDialog::window() const
{
    return m_dialog.get();
}

void ProgressDialog::close()
{
    m_appearTimer.stop();
    m_refreshTimer.stop();
    m_dialog.reset();
}

void ProgressDialog::cancel()
{
    if (m_dialog)
        m_dialog->cancel();
    stopWork();
}

void ProgressDialog::stopWork()
{
    m_progress.cancel();
    m_appearTimer.stop();
    m_refreshTimer.stop();
}

void ProgressDialog::appear()
{
    refresh();
    m_dialog->show();
    m_refreshTimer.start(kRefreshInterval);
}

void ProgressDialog::refresh()
{
    const std::uint64_t total = m_progress.totalBytes();
    const std::uint64_t done = m_progress.doneBytes();
    const QLocale locale;
    if (total > 0) {
        m_bar->setRange(0, kScale);
        m_bar->setValue(static_cast<int>(std::min(done, total) * kScale / total));
        m_dialog->setLabelText(QCoreApplication::translate("ProgressDialog", "%1\n%2 of %3")
                                   .arg(m_activity, locale.formattedDataSize(static_cast<qint64>(done)),
                                        locale.formattedDataSize(static_cast<qint64>(total))));
    } else {
        // Without a size (a pipe, say) the bar only shows that the work goes on.
        m_bar->setRange(0, 0);
        m_dialog->setLabelText(
            QStringLiteral("%1\n%2").arg(m_activity, locale.formattedDataSize(static_cast<qint64>(done))));
    }
}

} // namespace corvella
