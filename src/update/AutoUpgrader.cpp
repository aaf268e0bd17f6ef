#include "update/AutoUpgrader.h"

#include "config/BuildConfig.h"
#include "contract/UpgradeContract.h"
#include "digest/Sha256.h"
#include "env/Folders.h"
#include "language/ProgramLanguage.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/network/Online.h"
#include "platform/system/DownloadFile.h"
#include "platform/system/FileSystem.h"
#include "platform/system/HiddenWorkFiles.h"
#include "platform/system/PrivateFolder.h"
#include "platform/system/ProgramFile.h"
#include "platform/system/QtPath.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringProtection.h"
#include "protect/UpdateSignature.h"
#include "update/UpdateMessages.h"
#include "update/UpgradeOutcome.h"
#include "update/info/SignedInfoFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace corvella {

namespace {

const QString kWaitingSuffix = QString::fromLatin1(upgrader::kWaitingSuffix);
// Where the engine finds the upgrader program that the build stores in the executable.
const QString kUpgraderResource = QStringLiteral(":/AUUPG/AUUPG");

// The upgrader and the update's manifest are written fresh for each update into a folder nobody else can write, so
// that what runs, and what it installs, is always what this program put there.
const std::string kUpgraderName(upgrader::kUpgraderName);
const std::string kManifestName(upgrader::kManifestName);

// A name the server chose must stay a plain name inside the destination folder, and one the upgrader takes.
bool isSafeFileName(const QString& name)
{
    return upgrader::isUpdateFileName(name.toStdString());
}

// The address to open in the browser, fully encoded; an address without a scheme is taken as a web address. Only
// web addresses are opened, never one that has the browser open local files or hands it options: then nothing.
std::optional<std::string> browserAddress(const QString& address)
{
    const QString full = address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address;
    if (!platform::isHttpAddress(full))
        return std::nullopt;
    return QUrl(full).toString(QUrl::FullyEncoded).toStdString();
}

// What bounds an update file: its signed size, or without a key this much; and a body must come at least this fast
// on average, after a start any connection manages.
constexpr qint64 kUnsignedFileLimit = 512LL * 1024 * 1024;
constexpr qint64 kSlowestRate = 4 * 1024;
constexpr std::chrono::minutes kBodyDeadlineBase{2};

// Whether the file holds the bytes whose SHA-256 (lower-case hex) is `announced`; never when none is announced.
bool hasDigest(const QString& path, const QByteArray& announced)
{
    const std::optional<std::string> digest = sha256HexOfFile(platform::systemPath(path));
    return !announced.isEmpty() && digest && announced == QByteArray::fromStdString(*digest);
}

// Whether a waiting file is this very file of the update, stored by another copy of the program that took the same
// update: a regular file, not a link, with the verified digest.
bool isSameUpdateFile(const QString& path, const QByteArray& digest)
{
    const QFileInfo found(path);
    return found.isFile() && !found.isSymLink() && hasDigest(path, digest);
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

TauAutoUpgrader::TauAutoUpgrader(UpgradeWindows& windows, QObject* owner) : QObject(owner), m_windows(windows)
{
    // Until a language is chosen the texts follow the system's; the rest of the program does the same.
    ShowProgramInLanguage(SelectedLanguage());
    m_transfer.setHiddenOutputFile(true);
    m_transfer.setMemoryBodyLimit(kInfoFileSizeLimit);
    connectTransfer();
    // The upgrader of an earlier update is not needed any more, nor a download that a program ended half-way left.
    platform::removePrivateFile(kUpgraderName);
    platform::removePrivateFile(kManifestName);
    // What became of the last update is told once, when the program's start is done and its windows are up.
    if (const std::optional<upgrader::Outcome> outcome = takeUpgradeOutcome())
        QTimer::singleShot(0, this, [this, outcome = *outcome] { tellUpgradeOutcome(outcome); });
    platform::removeAbandonedWorkFiles(platform::programFolder());
    platform::removeAbandonedWorkFiles(platform::systemPath(updateFolder()));
    VersionDate = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    setUpdatePublicKeyText(build_config::UpdatePublicKey);
    setWizard(TauAutoUpgraderWizard());
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &TauAutoUpgrader::timerFired);
}

TauAutoUpgrader::~TauAutoUpgrader()
{
    setAutoCheck(false);
    CloseUpgradeWindows();
}

void TauAutoUpgrader::tellUpgradeOutcome(const upgrader::Outcome& outcome)
{
    if (isFailure(outcome))
        showError(outcomeMessage(outcome));
    else
        showInformation(outcomeMessage(outcome), LoadMsg(msgWizardCaption));
}

void TauAutoUpgrader::showError(const QString& text)
{
    const UserAnswering answering(m_userAnswering);
    m_windows.ShowError(text);
}

void TauAutoUpgrader::showInformation(const QString& text, const QString& caption)
{
    const UserAnswering answering(m_userAnswering);
    m_windows.ShowInformation(text, caption);
}

bool TauAutoUpgrader::mayShow(TauAutoUpgraderShowMessage message) const
{
    // The set of messages chooses what a check says; once the user has agreed to the update, nothing that stops it is
    // kept from him.
    return (ShowMessages & message) || !m_infoFileMode;
}

void TauAutoUpgrader::connectTransfer()
{
    m_transfer.OnTransferHeaderInfo = [this](qint64 size, const QDateTime& lastModified, bool& continueTransfer) {
        TransferHeaderInfo(size, lastModified, continueTransfer);
    };
    m_transfer.OnTransferDone = [this](const QByteArray& body) { TransferDone(body); };
    m_transfer.OnTransferDeclined = [this] { TransferDeclined(); };
    m_transfer.OnTransferProgress = [this](qint64 size, qint64 bytesRead, int elapsed, int estimate, int percent,
                                           double rate) {
        TransferProgress(size, bytesRead, elapsed, estimate, percent, rate);
    };
    m_transfer.OnTransferConnLost = [this](const QString& reason) { TransferConnLost(reason); };
    m_transfer.OnTransferStoreFailed = [this](const QString& reason) { TransferStoreFailed(reason); };
    m_transfer.OnTransferHTTPError = [this](int status) { TransferHTTPError(status); };
    m_transfer.OnTransferHostUnreachable = [this] { TransferHostUnreachable(); };
    m_transfer.OnTransferBlock = [this](const QByteArray& block) { TransferBlock(block); };
    m_transfer.OnTransferPasswordRequest = [this](const QString& realm, bool& tryAgain) {
        TransferPasswordRequest(realm, tryAgain);
    };
}

void TauAutoUpgrader::setAutoCheck(bool autoCheck)
{
    m_autoCheck = autoCheck;
    UpdateTimer();
}

void TauAutoUpgrader::setRestartParams(const QString& params)
{
    m_restartParams = params.isEmpty() ? QStringLiteral(" ") : params;
}

void TauAutoUpgrader::setUpdatePublicKeyText(std::string_view base64)
{
    const std::optional<std::string> key = base64.empty() ? std::string() : decodeUpdatePublicKey(base64);
    setUpdatePublicKey(QByteArray::fromStdString(key.value_or(std::string())));
    m_updatePublicKeyUnusable = !key;
}

void TauAutoUpgrader::setWizard(const TauAutoUpgraderWizard& wizard)
{
    m_wizard = wizard;
    SetWizardLanguage(wizard.Language);
    ShowProgramInLanguage(SelectedLanguage());
}

void TauAutoUpgrader::UpdateTimer()
{
    m_timer.stop();
    if (m_autoCheck && !m_timerFired)
        m_timer.start(m_timerInterval);
}

void TauAutoUpgrader::timerFired()
{
    // Offline, the timer simply fires again 10 seconds later.
    if (!platform::IsOnline() || !m_autoCheck)
        return;
    m_timerFired = true;
    UpdateTimer();
    // A check the user started and is still running stays his, with its messages.
    const bool checkUnderWay = isCheckUnderWay();
    CheckUpdate();
    if (!checkUnderWay)
        m_autoChecking = true;
}

bool TauAutoUpgrader::isCheckUnderWay() const
{
    return m_transfer.Busy() || m_userAnswering > 0;
}

bool TauAutoUpgrader::CheckUpdate()
{
    // Between two transfers a check may wait for the user's answer; a second check must not take its place then,
    // nor change its state.
    if (isCheckUnderWay())
        return true;
    m_aborted = false;
    m_autoChecking = false;
    SetInfoFileMode(true);
    m_transfer.setURL(m_infoFileURL);
    m_transfer.setOutputFileName({});
    m_transfer.setBodyDeadline(kInfoFileDeadline);
    return m_transfer.StartTransfer();
}

void TauAutoUpgrader::SetInfoFileMode(bool infoFileMode)
{
    m_infoFileMode = infoFileMode;
    m_transfer.setUseCache(!infoFileMode);
}

void TauAutoUpgrader::Loaded()
{
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == m_restartParams && OnAfterRestart)
        OnAfterRestart();
}

void TauAutoUpgrader::TransferHeaderInfo(qint64 size, const QDateTime& lastModified, bool& continueTransfer)
{
    if (m_infoFileMode)
        return;
    m_fileTime = lastModified;
    m_windows.SetWizardFileSize(FmtLoadMsg(msgFileSize, {double(size) / 1024.0}));
    if (MiscFilesUpgrade == TacMiscFilesUpgradeBehavior::mfuOnlyIfSizeDifferent && m_upgradeFiles.size() >= 2) {
        const QString finalPath = m_destination + m_currentName;
        const QString programName = QFileInfo(platform::qtPath(platform::programFilePath())).fileName();
        // The program's own executable is always fetched.
        if (QFileInfo(finalPath).fileName().compare(programName, Qt::CaseInsensitive) != 0) {
            // With a key the signed entry says what the file must hold; a file of the same size may well hold other
            // bytes, and only the announced digest tells that nothing needs replacing.
            if (!m_updatePublicKey.isEmpty()) {
                continueTransfer = !hasDigest(finalPath, m_fileEntries.at(m_fileIndex).digest);
            } else if (size != 0) {
                if (const std::optional<std::uint64_t> existing = platform::fileSize(platform::systemPath(finalPath)))
                    continueTransfer = qint64(*existing) != size;
            }
        }
    }
    if (OnFileStart)
        OnFileStart(m_transfer.URL(), size, m_fileTime, continueTransfer);
}

void TauAutoUpgrader::TransferProgress(qint64 size, qint64 bytesRead, int elapsed, int estimate, int percent,
                                       double rate)
{
    if (m_infoFileMode)
        return;
    const int count = int(m_upgradeFiles.size());
    // Halves go to the even neighbour, as the platform's rounding does.
    const int total = int(std::lrint(m_fileIndex * 100.0 / count)) + percent / count;
    if (OnProgress)
        OnProgress(m_transfer.URL(), size, bytesRead, elapsed, estimate, percent, total, rate);
    m_windows.SetWizardProgress(
        percent, total, FmtLoadMsg(msgTransferRate, {rate}),
        FmtLoadMsg(msgTimeLeft,
                   {(long long)(estimate / 3600), (long long)((estimate / 60) % 60), (long long)(estimate % 60)}));
}

void TauAutoUpgrader::TransferDone(const QByteArray& body)
{
    if (m_infoFileMode)
        return ParseInfoFile(body);
    // Linux keeps no creation time that a program could set; the last-write time carries the server's date.
    if (m_fileTime.isValid()) {
        QFile file(m_currentFile);
        if (file.open(QIODevice::ReadOnly))
            file.setFileTime(m_fileTime, QFileDevice::FileModificationTime);
    }
    const upgrader::ManifestEntry verified{platform::systemPath(m_currentName), m_receivedBytes,
                                           m_receivedHash.finishHex()};
    if (!m_updatePublicKey.isEmpty() &&
        m_fileEntries.at(m_fileIndex).digest != QByteArray::fromStdString(verified.sha256))
        return refuseUpdate();
    // Only a whole file, as verified, ever has the name the upgrader looks for.
    const QString waitingPath = waitingPathOf(verified);
    bool nameTaken = false;
    if (const platform::Result<> renamed =
            platform::renameDownload(platform::systemPath(m_currentFile), platform::systemPath(waitingPath), nameTaken);
        !renamed) {
        std::ignore = platform::removeFileAt(platform::systemPath(m_currentFile));
        if (!nameTaken)
            return TransferStoreFailed(QString::fromLocal8Bit(renamed.reason()));
        if (!isSameUpdateFile(waitingPath, QByteArray::fromStdString(verified.sha256))) {
            showError(FmtLoadMsg(msgFileInTheWay, {waitingPath}));
            return AbortUpgrade();
        }
        // Another copy's, which its upgrader may still need: this update names it, but never removes it.
        m_sharedFiles.push_back(verified.name);
    }
    m_storedFiles.push_back(verified);
    if (OnFileDone)
        OnFileDone(waitingPath);
    DownloadNextFile(false);
}

void TauAutoUpgrader::TransferBlock(const QByteArray& block)
{
    m_receivedHash.add(std::string_view(block.constData(), std::size_t(block.size())));
    m_receivedBytes += std::uint64_t(block.size());
}

QString TauAutoUpgrader::waitingPathOf(const upgrader::ManifestEntry& file) const
{
    return m_destination + platform::qtPath(file.name) + kWaitingSuffix;
}

void TauAutoUpgrader::discardStoredFiles()
{
    const std::vector<std::string> shared = std::exchange(m_sharedFiles, {});
    for (const upgrader::ManifestEntry& stored : std::exchange(m_storedFiles, {})) {
        if (std::find(shared.begin(), shared.end(), stored.name) == shared.end())
            std::ignore = platform::removeFileAt(platform::systemPath(waitingPathOf(stored)));
    }
}

void TauAutoUpgrader::refuseUpdate()
{
    // A file that is not the one signed for is not kept.
    std::ignore = platform::removeFileAt(platform::systemPath(m_currentFile));
    showError(LoadMsg(msgNotVerified));
    CloseUpgradeWindows();
}

void TauAutoUpgrader::TransferDeclined()
{
    DownloadNextFile(false);
}

void TauAutoUpgrader::TransferConnLost(const QString& reason)
{
    if (OnConnLost)
        OnConnLost();
    if (mayShow(mConnLost)) {
        if (!m_infoFileMode)
            showError(FmtLoadMsg(msgFileNotDownloaded, {FileNameFromURL(m_transfer.URL()), reason}));
        else
            showError(reason.isEmpty() ? LoadMsg(msgConnectionLost)
                                       : LoadMsg(msgConnectionLost) + QStringLiteral("\r\r") + reason);
    }
    CloseUpgradeWindows();
}

void TauAutoUpgrader::TransferStoreFailed(const QString& reason)
{
    showError(FmtLoadMsg(msgFileNotStored, {FileNameFromURL(m_transfer.URL()), reason}));
    CloseUpgradeWindows();
}

void TauAutoUpgrader::TransferHTTPError(int status)
{
    if (!m_infoFileMode)
        return lostFile(status);
    if (OnNoInfoFile)
        OnNoInfoFile();
    if (ShowMessages & mNoInfoFile)
        showError(LoadMsg(msgNoInfoFile));
}

void TauAutoUpgrader::lostFile(int status)
{
    const QString statusText = LoadMsg(msgError) + QStringLiteral(" #") + QString::number(status);
    bool continueUpgrade = false;
    if (OnLostFile)
        OnLostFile(m_transfer.URL(), status, continueUpgrade);
    // Whoever answers the server's refusal, a signed update is one set: without one of its files none goes in.
    if (!m_updatePublicKey.isEmpty()) {
        if (mayShow(mLostFile))
            showError(FmtLoadMsg(msgFileNotDownloaded, {FileNameFromURL(m_transfer.URL()), statusText}));
        return AbortUpgrade();
    }
    if (mayShow(mLostFile)) {
        const UserAnswering answering(m_userAnswering);
        continueUpgrade =
            m_windows.AskSkipFile(FmtLoadMsg(msgFileNotFound, {FileNameFromURL(m_transfer.URL())}), statusText);
    }
    if (continueUpgrade)
        DownloadNextFile(false);
    else
        AbortUpgrade();
}

void TauAutoUpgrader::TransferHostUnreachable()
{
    if (OnHostUnreachable)
        OnHostUnreachable(m_transfer.URL(), QUrl(m_transfer.URL()).host());
    if (m_infoFileMode && m_autoChecking) {
        m_timerFired = false;
        UpdateTimer();
    } else if (mayShow(mHostUnreachable)) {
        showError(FmtLoadMsg(msgHostUnreachable, {QUrl(m_transfer.URL()).host()}));
    }
    CloseUpgradeWindows();
}

void TauAutoUpgrader::TransferPasswordRequest(const QString& realm, bool& tryAgain)
{
    if (OnPasswordRequest)
        OnPasswordRequest(realm, tryAgain);
    if (tryAgain || !mayShow(mPasswordRequest))
        return;
    // Refused in the password window: the update ends. Without the window, the refusal goes on as the answer it
    // is, a status other than 200.
    const UserAnswering answering(m_userAnswering);
    const std::optional<HttpCredentials> entered =
        m_windows.AskPassword(FileNameFromURL(m_transfer.URL()), m_transfer.HTTPUsername());
    tryAgain = entered.has_value();
    if (!entered)
        return AbortUpgrade();
    m_transfer.setHTTPUsername(entered->userName);
    m_transfer.setHTTPPassword(entered->password);
}

void TauAutoUpgrader::ParseInfoFile(const QByteArray& info)
{
    m_upgradeFiles.clear();
    m_fileEntries.clear();
    const InfoFileValues values(info);
    const bool keyed = !m_updatePublicKey.isEmpty();
    // Without the distributor's signature the file is no info file of his, whoever served it, nor is one he signed for
    // another product or one past the date he let it count to; and with a key it cannot read, the engine cannot tell
    // any file of his.
    if (m_updatePublicKeyUnusable ||
        (keyed && signedInfoFileRefusal(values, m_updatePublicKey, m_productTitle, QDate::currentDate()))) {
        if (OnNoInfoFile)
            OnNoInfoFile();
        if (ShowMessages & mNoInfoFile)
            showError(LoadMsg(msgNotVerified));
        return;
    }
    for (const InfoFileEntry& file : formUpgradeFileEntries(values)) {
        m_upgradeFiles.append(QString::fromUtf8(file.address));
        m_fileEntries.append(file);
    }
    const bool newer = IsNewerVersion(values, VersionControl, VersionNumber.toUtf8(), VersionDate.toUtf8(),
                                      keyed ? AnnouncedVersions::numericOnly : AnnouncedVersions::anyText);
    if (!newer || m_upgradeFiles.isEmpty()) {
        if (OnNoUpdateAvailable)
            OnNoUpdateAvailable();
        if (!m_autoChecking && (ShowMessages & mNoUpdateAvailable))
            showError(LoadMsg(msgNoUpdate));
        return;
    }
    bool canUpgrade = true;
    const QString message = QString::fromUtf8(values.multiLineValue("message"));
    m_upgradeMethod = readUpgradeMethod(values);
    if (OnBeginUpgrade)
        OnBeginUpgrade(message, m_upgradeMethod, m_upgradeFiles, canUpgrade);
    if (canUpgrade && (ShowMessages & mAskUpgrade)) {
        const UserAnswering answering(m_userAnswering);
        canUpgrade = m_windows.AskUpgrade(message);
    }
    if (!canUpgrade) {
        if (OnLaterUpgrade)
            OnLaterUpgrade();
        return;
    }
    if (m_upgradeMethod == TacUpgradeMethod::umRedirectToURL) {
        if (const std::optional<std::string> address = browserAddress(m_upgradeFiles.first()))
            m_windows.OpenInBrowser(*address);
        return;
    }
    DownloadNextFile(true);
}

QString TauAutoUpgrader::updateFolder()
{
    std::string common;
    GetCommonAppDataPath(common);
    return withSeparator(platform::qtPath(common)) + platform::applicationTitle() + QStringLiteral("/update/");
}

QString TauAutoUpgrader::destinationFolder()
{
    QString folder;
    if (m_upgradeMethod == TacUpgradeMethod::umSelfUpgrade) {
        folder = platform::qtPath(platform::programFolder());
    } else {
        folder = updateFolder();
        CreateDirectoryPath(platform::systemPath(folder));
    }
    // A program the package manager installed is not the user's to replace; better said now than after the
    // download.
    if (!platform::isWritableFolder(platform::systemPath(folder))) {
        showError(FmtLoadMsg(msgFolderNotWritable, {folder}));
        return {};
    }
    if (m_upgradeMethod == TacUpgradeMethod::umSelfUpgrade) {
        if (const std::optional<QString> file = unreplaceableFile(folder)) {
            showError(FmtLoadMsg(msgFileNotReplaceable, {*file}));
            return {};
        }
    }
    // An update never stores a file over anything: what waits under one of its names was not stored by this update
    // (what an earlier one left, the start of the program has finished or undone), so it is someone else's, unless it
    // is the signed file itself, stored by another copy of the program. In the update folder, which is the program's
    // own, it can only be a setup an earlier run left.
    for (int index = 0; index < m_upgradeFiles.size(); ++index) {
        const QString waiting = folder + storedNameOf(index) + kWaitingSuffix;
        if (const QFileInfo found(waiting); !found.exists() && !found.isSymLink())
            continue;
        if (!m_updatePublicKey.isEmpty() && m_upgradeMethod == TacUpgradeMethod::umSelfUpgrade &&
            isSameUpdateFile(waiting, m_fileEntries.at(index).digest))
            continue;
        if (m_upgradeMethod == TacUpgradeMethod::umUseExternalSetup &&
            platform::removeFileAt(platform::systemPath(waiting)))
            continue;
        showError(FmtLoadMsg(msgFileInTheWay, {waiting}));
        return {};
    }
    return folder;
}

QString TauAutoUpgrader::storedNameOf(int index) const
{
    if (m_upgradeMethod == TacUpgradeMethod::umSelfUpgrade)
        return FileNameFromURL(m_upgradeFiles.at(index));
    return QStringLiteral("update_install_%1_%2.exe").arg(platform::applicationTitle()).arg(index);
}

std::optional<QString> TauAutoUpgrader::unreplaceableFile(const QString& folder) const
{
    // A file the upgrader could not rename over, or one whose permission bits say it is to stay as it is, would stop
    // the whole update only after the program has closed for it: it is named before anything is fetched. The program's
    // own file and the update's files are held to that rule.
    QStringList paths{platform::qtPath(platform::programFilePath())};
    for (const QString& address : m_upgradeFiles) {
        // A name that is not safe is refused when its turn comes.
        if (const QString name = FileNameFromURL(address); isSafeFileName(name))
            paths.append(folder + name);
    }
    for (const QString& path : paths) {
        if (!platform::isReplaceableFile(platform::systemPath(path)))
            return path;
    }
    return std::nullopt;
}

void TauAutoUpgrader::DownloadNextFile(bool start)
{
    if (start) {
        SetInfoFileMode(false);
        m_fileIndex = 0;
        m_storedFiles.clear();
        m_sharedFiles.clear();
        m_destination = destinationFolder();
        if (m_destination.isEmpty())
            return CloseUpgradeWindows();
        if (m_wizard.Enabled)
            m_windows.ShowWizard(m_wizard, [engine = QPointer<TauAutoUpgrader>(this)] {
                if (engine)
                    engine->AbortUpgrade();
            });
    } else {
        ++m_fileIndex;
    }
    const int count = int(m_upgradeFiles.size());
    if (m_fileIndex >= count)
        return downloadComplete();

    const QString address = m_upgradeFiles.at(m_fileIndex);
    m_windows.SetWizardFile(QString::fromStdString(DecryptString(protected_strings::WizardAddressText)),
                            FmtLoadMsg(msgDownloadingOf, {(long long)(m_fileIndex + 1), (long long)count}));
    m_transfer.setURL(address);
    const QString name = storedNameOf(m_fileIndex);
    // A name that would leave the folder, or hide there, is a file the server did not deliver.
    if (!isSafeFileName(name)) {
        showError(FmtLoadMsg(msgUnsafeFileName, {name}));
        return AbortUpgrade();
    }
    // A signed update says how large each file is; without that, nothing bounds what a server may send.
    const std::optional<qint64> signedSize = m_fileEntries.at(m_fileIndex).size;
    if (!m_updatePublicKey.isEmpty() && !signedSize)
        return refuseUpdate();
    const qint64 sizeLimit = m_updatePublicKey.isEmpty() ? kUnsignedFileLimit : *signedSize;
    m_transfer.setMaximumFileSize(sizeLimit);
    m_transfer.setBodyDeadline(kBodyDeadlineBase + std::chrono::seconds(sizeLimit / kSlowestRate));
    // The file comes in under a name of this process's own, and gets its waiting name once it is whole and verified.
    m_currentName = name;
    m_currentFile = m_destination + QString::fromStdString(platform::nextHiddenWorkFileName());
    m_receivedHash = Sha256Stream();
    m_receivedBytes = 0;
    m_transfer.setOutputFileName(m_currentFile);
    m_transfer.StartTransfer();
}

void TauAutoUpgrader::downloadComplete()
{
    // Every file skipped: there is nothing to install, and the program goes on as it is.
    if (m_storedFiles.empty())
        return CloseUpgradeWindows();
    if (m_windows.WizardExists()) {
        m_windows.ShowWizardFinished();
        const UserAnswering answering(m_userAnswering);
        // The user's OK is the only way on: a wizard closed otherwise, even by the program being told to end while it
        // waited, installs nothing.
        const bool confirmed = m_windows.WaitForWizardClosed();
        if (m_aborted)
            return;
        if (!confirmed)
            return AbortUpgrade();
    }
    // Written before the update is announced as ending: when they cannot be, the program is not closing after all.
    const std::optional<QString> upgrader = writeUpgraderWithManifest();
    if (!upgrader) {
        showError(FmtLoadMsg(msgUpgraderNotWritten, {platform::qtPath(platform::runtimeFolderPath())}));
        return CloseUpgradeWindows();
    }
    if (OnEndUpgrade)
        OnEndUpgrade();
    RunUpgrader(*upgrader);
}

std::optional<QString> TauAutoUpgrader::writeUpgraderWithManifest()
{
    QFile stored(kUpgraderResource);
    if (!stored.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray program = stored.readAll();
    if (!platform::writePrivateFile(kManifestName, upgrader::manifestText({m_programProcess, m_storedFiles}),
                                    platform::Runnable::no))
        return std::nullopt;
    const platform::Result<std::string> path = platform::writePrivateFile(
        kUpgraderName, std::string_view(program.constData(), std::size_t(program.size())), platform::Runnable::yes);
    if (!path)
        return std::nullopt;
    return platform::qtPath(*path);
}

void TauAutoUpgrader::RunUpgrader(const QString& upgrader)
{
    const bool setup = m_upgradeMethod == TacUpgradeMethod::umUseExternalSetup;
    // The setup is the last file stored, not a file that was skipped.
    const upgrader::Request request{setup ? platform::systemPath(waitingPathOf(m_storedFiles.back()))
                                          : platform::programFilePath(),
                                    platform::systemPath(m_restartParams),
                                    setup ? upgrader::Request::Method::Setup : upgrader::Request::Method::SelfUpgrade};
    // An argument list, never a shell: blanks, quotes or ";" in a path cannot change what runs.
    QStringList arguments;
    for (const std::string& argument : upgrader::upgraderArguments(request))
        arguments.append(platform::qtPath(argument));
    QProcess process;
    process.setProgram(upgrader);
    process.setArguments(arguments);
    if (!process.startDetached()) {
        showError(FmtLoadMsg(msgUpgraderNotStarted, {upgrader, process.errorString()}));
        return CloseUpgradeWindows();
    }
    m_upgraderStarted = true;
    if (OnDoOwnCloseAppMethod)
        OnDoOwnCloseAppMethod();
}

void TauAutoUpgrader::AbortUpgrade()
{
    m_aborted = true;
    CloseUpgradeWindows();
    if (OnAborted)
        OnAborted();
}

void TauAutoUpgrader::CloseUpgradeWindows()
{
    m_transfer.AbortTransfer();
    m_windows.CloseUpgradeWindows();
    // Every way an update ends comes here. Unless the upgrader was started for them, the files it stored will never
    // be installed: no manifest names them.
    if (!m_upgraderStarted)
        discardStoredFiles();
}

} // namespace corvella
