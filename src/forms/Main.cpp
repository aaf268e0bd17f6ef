#include "forms/Main.h"

#include "ui_Main.h"

#include "env/BrandTitle.h"
#include "forms/About.h"
#include "forms/BackgroundWork.h"
#include "links/MyLinks.h"
#include "platform/desktop/ApplicationTitle.h"
#include "platform/desktop/Beep.h"
#include "platform/desktop/ExceptionHandling.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/WindowCaption.h"
#include "platform/desktop/WindowPlacement.h"
#include "platform/system/Errors.h"
#include "platform/system/FileKind.h"
#include "platform/system/QtPath.h"
#include "splitter/CountLines.h"
#include "splitter/Destination.h"
#include "splitter/SplitErrors.h"
#include "splitter/SplitLists.h"
#include "workers/HomepageLink.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>

#include <exception>
#include <string>
#include <vector>

namespace corvella {

namespace {

std::vector<std::string> splitterPaths(const QList<QByteArray>& paths)
{
    std::vector<std::string> converted;
    converted.reserve(paths.size());
    for (const QByteArray& path : paths)
        converted.push_back(path.toStdString());
    return converted;
}

// Opening a pipe waits for a writer that may never come, and the window would wait with it; a device may never end,
// and a folder holds no lines. Such a source is turned away before anything opens it.
void refuseSpecialFile(const std::string& path)
{
    if (platform::FileKinds::instance().kindOf(path) == platform::FileKind::Special)
        throw notARegularFile(path);
}

// Refusals and mistakes in what the user typed (a count that is no number or 0, a source that is not there) are told
// in the plain box: the application's exception handling would offer to report them as faults. Any other error goes
// on to it.
void raiseUnlessUserMistake(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SplitRefusedError& refusal) {
        platform::MessageBox::instance().show(QFile::decodeName(refusal.what()));
    } catch (const ConvertError& notANumber) {
        platform::MessageBox::instance().show(QString::fromUtf8(notANumber.what()));
    } catch (const DivByZeroError& countZero) {
        platform::MessageBox::instance().show(QString::fromUtf8(countZero.what()));
    } catch (const InOutError& error) {
        if (!error.isMissingFile())
            throw;
        platform::MessageBox::instance().show(QString::fromUtf8(error.what()) + '\n' + QFile::decodeName(error.file()));
    }
}

// The form was drawn with a narrow font whose labels size themselves to their text; the fonts found elsewhere are
// wider. Each label takes the size of its text, and what follows it on its line moves along, so that "Split list
// into" [count] "addresses per list." still reads as one sentence.
void fitLabelsToText(QWidget* form)
{
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QRect drawn = label->geometry();
        label->resize(label->sizeHint().expandedTo(drawn.size()));
        const int grown = label->width() - drawn.width();
        for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect at = sibling->geometry();
            if (sibling != label && at.left() > drawn.right() && at.top() <= drawn.bottom() &&
                at.bottom() >= drawn.top())
                sibling->move(at.left() + grown, at.top());
        }
    }
}

} // namespace

TfrmMain::TfrmMain(StartUpStep startUp, UpgradingQuery isUpgrading, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::TfrmMain>()), m_startUp(std::move(startUp)),
      m_isUpgrading(std::move(isUpgrading))
{
    m_ui->setupUi(this);
    // The controls are placed in pixels, so the font is sized in pixels too; a form file holds only point sizes.
    QFont formFont = font();
    formFont.setPixelSize(12);
    setFont(formFont);
    fitLabelsToText(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    m_ui->ListSource->setColumnWidth(SourceListView::FileNameColumn, 350);
    m_ui->ListSource->setColumnWidth(SourceListView::EmailsColumn, 87);

    platform::fitOnScreen(this);

    platform::connectGuarded(m_ui->btnAdd, &QPushButton::clicked, this, &TfrmMain::btnAddClick);
    platform::connectGuarded(m_ui->btnRemove, &QPushButton::clicked, this, &TfrmMain::btnRemoveClick);
    platform::connectGuarded(m_ui->btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
    platform::connectGuarded(m_ui->SplitNormal, &QPushButton::clicked, this, &TfrmMain::SplitNormalClick);
    platform::connectGuarded(m_ui->ListSource, &SourceListView::filesDropped, this, &TfrmMain::addSourceFiles);
    platform::connectGuarded(m_ui->About1, &QAction::triggered, this, &TfrmMain::About1Click);

    // An error in a start-up step is reported and skips the steps after it; the window opens all the same.
    platform::runGuarded([this] { FormCreate(); });
}

void TfrmMain::FormCreate()
{
    ApplyBrandTitle();
    platform::setWindowCaption(this, platform::applicationTitle());
    if (m_startUp)
        m_startUp();
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    platform::runGuarded([&] { FormCloseQuery(canClose); });
    event->setAccepted(canClose);
}

void TfrmMain::FormCloseQuery(bool& canClose)
{
    if ((m_isUpgrading && m_isUpgrading()) || VisitAccepted)
        return;
    using platform::MessageBox;
    const MessageBox::Button answer = MessageBox::instance().show(
        tr("Our website has all of your bulk e-mail / bulk fax solution, visit the web site now?"),
        MessageBox::Yes | MessageBox::No, MessageBox::Yes, MessageBox::Question, windowTitle());
    if (answer == MessageBox::Yes) {
        OpenHomepage();
        canClose = false;
        VisitAccepted = true;
    }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::btnAddClick()
{
    QList<QByteArray> paths;
    for (const QString& chosen :
         platform::FileDialog::instance().getOpenFileNames(this, tr("Select File(s) contains Email Addresses"),
                                                           {QStringLiteral("*.txt (*.txt)"), tr("All Files (*)")}))
        paths.append(QFile::encodeName(chosen));
    addSourceFiles(paths);
}

void TfrmMain::btnRemoveClick()
{
    qDeleteAll(m_ui->ListSource->selectedItems());
    // The list would select the next row by itself; a second Remove must not delete a row nobody chose.
    m_ui->ListSource->setCurrentItem(nullptr);
}

void TfrmMain::btnClearClick()
{
    m_ui->ListSource->clear();
}

void TfrmMain::SplitNormalClick()
{
    const std::string destination = platform::systemPath(m_ui->DestDirectory->text());
    if (!isAvailableDestination(destination)) {
        platform::MessageBox::instance().show(QString::fromUtf8(kUnavailableDestinationMessage));
        m_ui->DestDirectory->setFocus();
        return;
    }
    const SplitRequest request{destination, platform::systemPath(m_ui->txtPrefix->text()),
                               platform::systemPath(m_ui->txtLength->text()), splitterPaths(m_ui->ListSource->files())};
    if (runWithProgress(tr("Splitting lists..."), tr("Split cancelled."), [&](ProgressSink& progress) {
            for (const std::string& source : request.sources)
                refuseSpecialFile(source);
            splitLists(request, progress);
        })) {
        platform::Beep::instance().play();
        platform::MessageBox::instance().show(tr("Done"));
    }
}

void TfrmMain::About1Click()
{
    TfrmAbout about(this);
    about.exec();
}

void TfrmMain::addSourceFiles(const QList<QByteArray>& paths)
{
    m_ui->ListSource->appendFiles(paths);
    countUncountedRows();
}

// Rows counted before keep their count: reading a large file again would only give the same number.
void TfrmMain::countUncountedRows()
{
    const QList<QTreeWidgetItem*> rows = m_ui->ListSource->uncountedRows();
    std::vector<std::string> paths;
    for (const QTreeWidgetItem* row : rows)
        paths.push_back(SourceListView::fileOf(row).toStdString());
    // The rows counted before an error or a cancel show their counts all the same.
    std::vector<std::int64_t> counts;
    runWithProgress(
        tr("Counting email addresses..."), tr("Counting cancelled."),
        [&](ProgressSink& progress) {
            progress.start(sourceBytes(paths));
            for (const std::string& path : paths) {
                refuseSpecialFile(path);
                counts.push_back(CountLinesInFile(path, progress));
            }
        },
        [&] {
            for (std::size_t index = 0; index < counts.size(); ++index)
                rows[index]->setText(SourceListView::EmailsColumn, QString::number(counts[index]));
        });
}

bool TfrmMain::runWithProgress(const QString& activity, const QString& cancelledMessage,
                               const std::function<void(ProgressSink&)>& work, const std::function<void()>& handBack)
{
    // The cursor and the dialog go before any message: nothing the user is told appears under the hourglass.
    const WorkEnd end = runInBackground(this, activity, work);
    if (handBack)
        handBack();
    if (end.outcome == WorkEnd::Outcome::Failed)
        raiseUnlessUserMistake(end.error);
    // Work abandoned because the application exits is not worth a word.
    if (end.outcome == WorkEnd::Outcome::Cancelled)
        platform::MessageBox::instance().show(cancelledMessage);
    return end.outcome == WorkEnd::Outcome::Finished;
}

} // namespace corvella
