#include "forms/Main.h"

#include "ui_Main.h"

#include "env/BrandTitle.h"
#include "forms/About.h"
#include "forms/BackgroundWork.h"
#include "forms/MainSettings.h"
#include "links/MyLinks.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/core/Beep.h"
#include "platform/core/UrlOpener.h"
#include "platform/desktop/Anchors.h"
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
#include "splitter/ListFileName.h"
#include "splitter/SplitErrors.h"
#include "splitter/SplitLists.h"
#include "workers/HomepageLink.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <optional>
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

// The layers below the window tell their errors in English, which corvella-split prints as they are; the window tells
// them in the user's language, the fixed ones by their text and those that name a file or a number by their kind and
// data.
[[maybe_unused]] constexpr const char* kTranslatedErrors[] = {
    QT_TRANSLATE_NOOP("OperationError", "File not found"),
    QT_TRANSLATE_NOOP("OperationError", "Invalid filename"),
    QT_TRANSLATE_NOOP("OperationError", "Division by zero"),
    QT_TRANSLATE_NOOP("OperationError", "Stream write error"),
    QT_TRANSLATE_NOOP("OperationError", "Please choose a available destination directory!"),
};

QString shownError(const char* english)
{
    return QCoreApplication::translate("OperationError", english);
}

QString refusalText(const SplitRefusedError& refusal)
{
    const QString source = QFile::decodeName(refusal.source());
    const QString name = QFile::decodeName(refusal.name());
    switch (refusal.refusal()) {
    case SplitRefusedError::Refusal::ListReplacesSource:
        //: %1 is the list file, %2 the source file it would replace.
        return TfrmMain::tr(
                   "The list file %1 would replace the source file %2. Choose another destination directory or "
                   "prefix.")
            .arg(name, source);
    case SplitRefusedError::Refusal::LastListNumber:
        return TfrmMain::tr("The split stops: list file number %1 is the last there can be.").arg(refusal.listNumber());
    case SplitRefusedError::Refusal::PrefixHoldsAPath:
        //: %1 is the filename prefix the user typed.
        return TfrmMain::tr("The filename prefix \"%1\" holds a path; a prefix is the start of a file name and cannot "
                            "hold /, \\, : or NUL.")
            .arg(name);
    case SplitRefusedError::Refusal::NotARegularFile:
        //: %1 is a source file: a folder, a pipe or a device.
        return TfrmMain::tr("%1 is not a regular file.").arg(source);
    }
    return QFile::decodeName(refusal.what());
}

// What the user can do about a list file that cannot be written, by what stood in the way.
QString listFileAdvice(FileFault fault)
{
    switch (fault) {
    case FileFault::AccessDenied:
        return TfrmMain::tr("You may not write into this folder. Choose another destination directory, or ask for the "
                            "right to write into this one.");
    case FileFault::DiskFull:
        return TfrmMain::tr("The disk is full. Free some space on it, or choose a destination directory on another "
                            "disk.");
    case FileFault::ReadOnlyFileSystem:
        return TfrmMain::tr("The disk can only be read. Choose a destination directory on another disk.");
    case FileFault::FolderInTheWay:
        return TfrmMain::tr("A folder has the list file's name. Move or rename it, or choose another filename prefix "
                            "or destination directory.");
    case FileFault::Other:
        break;
    }
    return TfrmMain::tr("Check the destination directory and the filename prefix, or choose another destination "
                        "directory.");
}

// A list file that cannot be written is no fault of the program either: what failed on which file, the system's reason
// and what to do.
QString listFileFaultText(const FileOutputError& error)
{
    const auto* notCreated = dynamic_cast<const CreateFileError*>(&error);
    QString text = notCreated ? TfrmMain::tr("Cannot create file %1").arg(QFile::decodeName(notCreated->fileName()))
                              : shownError(error.what());
    if (!text.contains(QFile::decodeName(error.file())))
        text += '\n' + QFile::decodeName(error.file());
    if (*error.reason())
        text += '\n' + QString::fromLocal8Bit(error.reason());
    return text + QStringLiteral("\n\n") + listFileAdvice(error.fault());
}

// Refusals and mistakes in what the user typed (a count that is no number or 0, a source that is not there) and list
// files that the user's folder or disk does not take are told in the plain box, with what the work left behind: the
// application's exception handling would offer to report them as faults. Any other error goes on to it.
void tellOrRaise(std::exception_ptr error, const QString& leftBehind)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const SplitRefusedError& refusal) {
        text = refusalText(refusal);
    } catch (const ConvertError& notANumber) {
        //: %1 is the count the user typed.
        text = TfrmMain::tr("'%1' is not a valid integer value").arg(QString::fromUtf8(notANumber.text()));
    } catch (const DivByZeroError& countZero) {
        text = shownError(countZero.what());
    } catch (const FileOutputError& notWritten) {
        text = listFileFaultText(notWritten);
    } catch (const InOutError& error) {
        if (!error.isMissingFile())
            throw;
        text = shownError(error.what()) + '\n' + QFile::decodeName(error.file());
    }
    if (!leftBehind.isEmpty())
        text += QStringLiteral("\n\n") + leftBehind;
    platform::MessageBox::instance().show(text);
}

// Files that cannot be read as lists are told, all in one box, and left out of the list.
QList<QByteArray> readableSources(const QList<QByteArray>& paths)
{
    QList<QByteArray> readable;
    QStringList refused;
    for (const QByteArray& path : paths) {
        switch (platform::FileKinds::instance().kindOf(path.toStdString())) {
        case platform::FileKind::Regular:
            readable.append(path);
            break;
        case platform::FileKind::Special:
            refused.append(refusalText(notARegularFile(path.toStdString())));
            break;
        case platform::FileKind::Unknown:
            refused.append(shownError(InOutError::kFileNotFound) + '\n' + QFile::decodeName(path));
            break;
        }
    }
    if (!refused.isEmpty())
        platform::MessageBox::instance().show(refused.join(QStringLiteral("\n\n")));
    return readable;
}

// Which lists a split wrote, how many lines they hold and where they are; empty when it wrote none.
QString writtenText(const WrittenLists& written, const std::string& prefix, const QString& destination)
{
    if (written.count == 0)
        return {};
    const QLocale locale;
    const QString first = platform::qtPath(listFileName(prefix, written.firstNumber));
    const QString last = platform::qtPath(listFileName(prefix, written.lastNumber));
    return TfrmMain::tr("Lists: %1 (%2)\nLines: %3\nDirectory: %4")
        .arg(locale.toString(written.count), written.count == 1 ? first : TfrmMain::tr("%1 to %2").arg(first, last),
             locale.toString(written.lines), QDir::toNativeSeparators(destination));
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

Qt::Edges mirroredEdges(Qt::Edges edges)
{
    Qt::Edges mirrored = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (edges & Qt::LeftEdge)
        mirrored |= Qt::RightEdge;
    if (edges & Qt::RightEdge)
        mirrored |= Qt::LeftEdge;
    return mirrored;
}

// Each control placed in pixels, in the form and in its boxes, moves to its mirror place; the controls that lay out
// their own parts (the list, the directory field) mirror those themselves.
void mirrorPlacement(QWidget* container)
{
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->move(container->width() - control->x() - control->width(), control->y());
        if (qobject_cast<QGroupBox*>(control))
            mirrorPlacement(control);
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
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    m_ui->ListSource->setColumnWidth(SourceListView::FileNameColumn, 350);
    m_ui->ListSource->setColumnWidth(SourceListView::EmailsColumn, 87);
    // Outside a dialog a button takes only Space; a keyboard user presses Enter as well.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(true);
    // Its label reads as a sentence, too long for a name.
    m_ui->DestDirectory->setFieldAccessibleName(tr("Destination directory"));
    makeResizable();
    platform::fitOnScreen(this);

    auto* removeRows = new QAction(m_ui->ListSource);
    removeRows->setShortcut(QKeySequence::Delete);
    removeRows->setShortcutContext(Qt::WidgetShortcut);
    m_ui->ListSource->addAction(removeRows);

    platform::connectGuarded(m_ui->btnAdd, &QPushButton::clicked, this, &TfrmMain::btnAddClick);
    platform::connectGuarded(m_ui->btnRemove, &QPushButton::clicked, this, &TfrmMain::btnRemoveClick);
    platform::connectGuarded(removeRows, &QAction::triggered, this, &TfrmMain::btnRemoveClick);
    platform::connectGuarded(m_ui->btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
    platform::connectGuarded(m_ui->SplitNormal, &QPushButton::clicked, this, &TfrmMain::SplitNormalClick);
    platform::connectGuarded(m_ui->ListSource, &SourceListView::filesDropped, this, &TfrmMain::addSourceFiles);
    // The edit is still being committed when the row is renamed; it is counted once that is done.
    platform::connectGuarded(m_ui->ListSource, &SourceListView::rowRenamed, this, &TfrmMain::countUncountedRows,
                             Qt::QueuedConnection);
    platform::connectGuarded(m_ui->About1, &QAction::triggered, this, &TfrmMain::About1Click);

    showTotal();
    platform::runGuarded([this] { restoreSettings(); });
    // An error in a start-up step is reported and skips the steps after it; the window opens all the same.
    platform::runGuarded([this] { FormCreate(); });
}

void TfrmMain::makeResizable()
{
    QWidget* form = centralWidget();
    const QSize drawn = form->minimumSize();
    form->resize(drawn);
    // Its header and three rows stay in sight.
    QTreeWidget* list = m_ui->ListSource;
    const int leastList =
        list->header()->sizeHint().height() + 3 * (list->fontMetrics().height() + 4) + 2 * list->frameWidth();
    // A box is as wide as its widest line of controls needs, with the margins the form gives it.
    int leastWidth = drawn.width();
    for (const QWidget* box : {m_ui->GroupBox1, m_ui->GroupBox2, m_ui->GroupBox3}) {
        const QRect controls = box->childrenRect();
        const int rightOfBox = drawn.width() - box->geometry().right() - 1;
        leastWidth = std::max(leastWidth, box->x() + controls.right() + 1 + controls.left() + rightOfBox);
    }

    // A right-to-left language reads the form from the other side: each control takes its mirror place and keeps to
    // the edge it kept to, mirrored; a control kept to no edge keeps to the one a line starts at.
    const bool mirrored = isRightToLeft();
    QSet<QWidget*> anchored;
    const auto anchor = [&](QWidget* widget, Qt::Edges edges) {
        anchored.insert(widget);
        platform::anchor(widget, mirrored ? mirroredEdges(edges) : edges);
    };
    if (mirrored)
        mirrorPlacement(form);
    const Qt::Edges everySide = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    const Qt::Edges acrossTheBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    anchor(m_ui->GroupBox1, everySide);
    anchor(m_ui->ListSource, everySide);
    for (QWidget* belowTheList : {m_ui->btnAdd, m_ui->btnRemove, m_ui->btnClear})
        anchor(belowTheList, Qt::LeftEdge | Qt::BottomEdge);
    anchor(m_ui->lblTotal, Qt::RightEdge | Qt::BottomEdge);
    anchor(m_ui->GroupBox2, acrossTheBottom);
    anchor(m_ui->DestDirectory, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    anchor(m_ui->GroupBox3, acrossTheBottom);
    if (mirrored) {
        for (QWidget* box : {m_ui->GroupBox1, m_ui->GroupBox2, m_ui->GroupBox3}) {
            for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!anchored.contains(control))
                    anchor(control, Qt::LeftEdge | Qt::TopEdge);
            }
        }
    }
    // The window opens at the size the form was drawn, or wider where the controls need it.
    form->setMinimumSize(drawn.expandedTo({leastWidth, 0}));
    layout()->activate();
    resize(minimumSizeHint());
    form->setMinimumSize(leastWidth, drawn.height() - std::max(0, list->height() - leastList));
}

void TfrmMain::restoreSettings()
{
    const MainSettings kept = loadMainSettings();
    if (kept.destination)
        m_ui->DestDirectory->setText(*kept.destination);
    if (kept.prefix)
        m_ui->txtPrefix->setText(*kept.prefix);
    if (kept.count)
        m_ui->txtLength->setText(*kept.count);
    m_sourceFolder = kept.sourceFolder;
}

void TfrmMain::keepSettings() const
{
    saveMainSettings({m_ui->DestDirectory->text(), m_ui->txtPrefix->text(), m_ui->txtLength->text(), m_sourceFolder});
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
    if (canClose)
        platform::runGuarded([this] { keepSettings(); });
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
    for (const QString& chosen : platform::FileDialog::instance().getOpenFileNames(
             this, tr("Select File(s) contains Email Addresses"),
             {QStringLiteral("*.txt (*.txt)"), tr("All Files (*)")}, m_sourceFolder.value_or(QDir::homePath())))
        paths.append(QFile::encodeName(chosen));
    addSourceFiles(paths);
}

void TfrmMain::btnRemoveClick()
{
    qDeleteAll(m_ui->ListSource->selectedItems());
    // The list would select the next row by itself; a second Remove must not delete a row nobody chose.
    m_ui->ListSource->setCurrentItem(nullptr);
    showTotal();
}

void TfrmMain::btnClearClick()
{
    m_ui->ListSource->clear();
    showTotal();
}

void TfrmMain::SplitNormalClick()
{
    const QString shownDestination = m_ui->DestDirectory->text();
    const std::string destination = platform::systemPath(shownDestination);
    if (!isAvailableDestination(destination)) {
        platform::MessageBox::instance().show(shownError(kUnavailableDestinationMessage));
        m_ui->DestDirectory->setFocus();
        return;
    }
    const SplitRequest request{destination, platform::systemPath(m_ui->txtPrefix->text()),
                               platform::systemPath(m_ui->txtLength->text()), splitterPaths(m_ui->ListSource->files())};
    WrittenLists written;
    const auto writtenHere = [&] { return writtenText(written, request.prefix, shownDestination); };
    const bool finished = runWithProgress(
        tr("Splitting lists..."),
        [&](ProgressSink& progress) {
            for (const std::string& source : request.sources)
                refuseSpecialFile(source);
            splitLists(request, progress, written);
        },
        {{}, [&] { tellWritten(tr("Split cancelled."), writtenHere(), shownDestination); }, writtenHere});
    if (finished) {
        platform::Beep::instance().play();
        tellWritten(tr("Done"), writtenHere(), shownDestination);
    }
}

void TfrmMain::tellWritten(const QString& firstLine, const QString& written, const QString& destination)
{
    using platform::MessageBox;
    if (written.isEmpty()) {
        MessageBox::instance().show(firstLine);
        return;
    }
    if (MessageBox::instance().show(firstLine + QStringLiteral("\n\n") + written,
                                    MessageBox::Ok | MessageBox::OpenFolder, MessageBox::Ok) != MessageBox::OpenFolder)
        return;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(destination).absoluteFilePath());
    if (!platform::UrlOpener::instance().open(platform::UrlOpener::Shell, folder.toEncoded().toStdString()))
        MessageBox::instance().show(
            tr("The directory could not be opened:\n%1").arg(QDir::toNativeSeparators(destination)));
}

void TfrmMain::About1Click()
{
    TfrmAbout about(this);
    about.exec();
}

void TfrmMain::addSourceFiles(const QList<QByteArray>& paths)
{
    if (!paths.isEmpty())
        m_sourceFolder = QFileInfo(QFile::decodeName(paths.last())).absolutePath();
    m_ui->ListSource->appendFiles(readableSources(paths));
    countUncountedRows();
}

// Rows counted before keep their count: reading a large file again would only give the same number.
void TfrmMain::countUncountedRows()
{
    showTotal();
    const QList<QTreeWidgetItem*> rows = m_ui->ListSource->uncountedRows();
    std::vector<std::string> paths;
    for (const QTreeWidgetItem* row : rows)
        paths.push_back(SourceListView::fileOf(row).toStdString());
    // The rows counted before an error or a cancel show their counts all the same.
    std::vector<std::int64_t> counts;
    runWithProgress(tr("Counting email addresses..."),
                    [&](ProgressSink& progress) {
                        progress.start(sourceBytes(paths));
                        for (const std::string& path : paths) {
                            refuseSpecialFile(path);
                            counts.push_back(CountLinesInFile(path, progress));
                        }
                    },
                    {[&] {
                         for (std::size_t index = 0; index < counts.size(); ++index)
                             SourceListView::setCount(rows[index], counts[index]);
                         showTotal();
                     },
                     [] { platform::MessageBox::instance().show(tr("Counting cancelled.")); },
                     {}});
}

void TfrmMain::showTotal()
{
    // Hidden while empty: a screen reader would read it all the same.
    const bool anyRows = m_ui->ListSource->topLevelItemCount() > 0;
    m_ui->lblTotal->setText(anyRows ? tr("Total: %1").arg(QLocale().toString(m_ui->ListSource->totalCount()))
                                    : QString());
    m_ui->lblTotal->setVisible(anyRows);
}

bool TfrmMain::runWithProgress(const QString& activity, const std::function<void(ProgressSink&)>& work,
                               const WorkTelling& telling)
{
    // The cursor and the dialog go before any message: nothing the user is told appears under the hourglass.
    const WorkEnd end = runInBackground(this, activity, work);
    if (telling.handBack)
        telling.handBack();
    // The user asked to close the window: it closes as it would have, once the work is over, without more words.
    if (end.closeRequested) {
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    if (end.outcome == WorkEnd::Outcome::Failed)
        tellOrRaise(end.error, telling.leftBehind ? telling.leftBehind() : QString());
    // Work abandoned because the application exits is not worth a word.
    if (end.outcome == WorkEnd::Outcome::Cancelled)
        telling.tellCancelled();
    return end.outcome == WorkEnd::Outcome::Finished;
}

} // namespace corvella
