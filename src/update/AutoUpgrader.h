#pragma once

#include "contract/UpgradeContract.h"
#include "digest/Sha256.h"
#include "platform/network/HttpTransfer.h"
#include "platform/system/ProcessIdentity.h"
#include "update/UpgradeWindows.h"
#include "update/info/InfoFile.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace corvella {

// Which of the engine's own windows and messages may appear.
enum TauAutoUpgraderShowMessage : unsigned {
    mAskUpgrade = 1u << 0,
    mConnLost = 1u << 1,
    mHostUnreachable = 1u << 2,
    mLostFile = 1u << 3,
    mNoInfoFile = 1u << 4,
    mNoUpdateAvailable = 1u << 5,
    mPasswordRequest = 1u << 6,
};
Q_DECLARE_FLAGS(TauAutoUpgraderShowMessages, TauAutoUpgraderShowMessage)
Q_DECLARE_OPERATORS_FOR_FLAGS(TauAutoUpgraderShowMessages)

inline constexpr TauAutoUpgraderShowMessages kAllShowMessages = TauAutoUpgraderShowMessages::fromInt(
    mAskUpgrade | mConnLost | mHostUnreachable | mLostFile | mNoInfoFile | mNoUpdateAvailable | mPasswordRequest);

enum class TacMiscFilesUpgradeBehavior { mfuAlwaysDownload, mfuOnlyIfSizeDifferent };

// An update described in the terms of the info file; the check itself does not read it.
struct TauAutoUpgraderInfo
{
    QStringList Files;
    TacUpgradeMethod UpgradeMethod = TacUpgradeMethod::umSelfUpgrade;
    QString UpgradeMsg;
};

// The update engine: fetches the info file, asks, downloads the update's files under temporary names, and hands
// them to the upgrader program, which puts them in place once the program has ended and starts it again. Every
// member runs on the main thread, and every event is raised there. It talks to the user only through its windows,
// which must outlive it; freed, it closes them and drops an unfinished download with its partial file.
class TauAutoUpgrader : public QObject
{
    Q_OBJECT

public:
    explicit TauAutoUpgrader(UpgradeWindows& windows, QObject* owner = nullptr);
    ~TauAutoUpgrader() override;

    // Timed checks: 10 seconds after it is set, and every 10 seconds while the computer is offline, one check runs;
    // one that found no server is tried again 10 seconds later. Setting it starts or stops the timer.
    bool AutoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool autoCheck);
    // The timer's interval, 10 seconds; tests shorten it.
    void setTimerInterval(std::chrono::milliseconds interval) { m_timerInterval = interval; }
    // The process the upgrader waits for to end before it replaces anything: this one; tests name another.
    void setProgramProcess(const platform::ProcessIdentity& process) { m_programProcess = process; }

    TauAutoUpgraderInfo InfoFile;

    QString InfoFileURL() const { return m_infoFileURL; }
    void setInfoFileURL(const QString& url) { m_infoFileURL = url; }

    // An empty text is kept as a single blank, so the upgrader still receives a parameter.
    QString RestartParams() const { return m_restartParams; }
    void setRestartParams(const QString& params);

    TacMiscFilesUpgradeBehavior MiscFilesUpgrade = TacMiscFilesUpgradeBehavior::mfuAlwaysDownload;
    TauAutoUpgraderVersionControl VersionControl = TauAutoUpgraderVersionControl::byDate;
    // Month/day/year with two-digit month and day; today when the engine is made.
    QString VersionDate;
    // Only a designer of the engine uses it; no effect at run time.
    bool VersionDateAutoSet = true;
    QString VersionNumber;
    TauAutoUpgraderShowMessages ShowMessages = mAskUpgrade | mConnLost | mLostFile | mPasswordRequest;

    // The distributor's Ed25519 public key, 32 raw bytes: with it, only an info file it signed counts, and only files
    // whose SHA-256 that file announces are kept. Empty, any info file and file count. The build's key to begin with.
    const QByteArray& UpdatePublicKey() const { return m_updatePublicKey; }
    void setUpdatePublicKey(const QByteArray& publicKey)
    {
        m_updatePublicKey = publicKey;
        m_updatePublicKeyUnusable = false;
    }
    // The title the program is looked up by in the table of info files. With a key, only an info file signed for this
    // product counts: its "#product=" names it, without regard to case. Empty, none does.
    const QString& ProductTitle() const { return m_productTitle; }
    void setProductTitle(const QString& title) { m_productTitle = title; }
    // The key as the build carries it, standard Base64. Empty text is no key. Text that is not the canonical Base64 of
    // 32 bytes leaves the engine with no key it could verify with, and so every info file is refused as unverified:
    // a mistyped key must never pass for no key at all.
    void setUpdatePublicKeyText(std::string_view base64);

    const TauAutoUpgraderWizard& Wizard() const { return m_wizard; }
    // Also selects the language of every update text for the whole process.
    void setWizard(const TauAutoUpgraderWizard& wizard);

    // Starts a check unless a transfer is running: then true at once and nothing else. Otherwise whether the info
    // file's transfer could be started.
    bool CheckUpdate();
    void AbortUpgrade();
    // Raises OnAfterRestart when the program's first parameter is RestartParams. Only an engine read from a form
    // calls it; the program makes its engine in code.
    void Loaded();

    // While a transfer of the check runs.
    bool Busy() const { return m_transfer.Busy(); }
    bool Aborted() const { return m_aborted; }
    const QStringList& UpgradeFiles() const { return m_upgradeFiles; }
    TacUpgradeMethod UpgradeMethod() const { return m_upgradeMethod; }

    std::function<void(const QString& upgradeMsg, TacUpgradeMethod method, const QStringList& files, bool& canUpgrade)>
        OnBeginUpgrade;
    std::function<void()> OnEndUpgrade;
    std::function<void()> OnLaterUpgrade;
    std::function<void(const QString& fileURL, qint64 fileSize, qint64 bytesRead, int elapsedTime,
                       int estimatedTimeLeft, int percentsDone, int totalPercentsDone, double transferRate)>
        OnProgress;
    std::function<void(const QString& fileURL, qint64 fileSize, const QDateTime& fileTime, bool& canUpgrade)>
        OnFileStart;
    std::function<void(const QString& fileName)> OnFileDone;
    // How the program ends once the upgrader has started; the engine does not end it on its own.
    std::function<void()> OnDoOwnCloseAppMethod;
    std::function<void()> OnAfterRestart;
    std::function<void()> OnAborted;
    std::function<void()> OnConnLost;
    std::function<void(const QString& url, const QString& hostName)> OnHostUnreachable;
    std::function<void()> OnNoUpdateAvailable;
    std::function<void()> OnNoInfoFile;
    std::function<void(const QString& fileURL, int errorCode, bool& continueUpgrade)> OnLostFile;
    std::function<void(const QString& realm, bool& tryAgain)> OnPasswordRequest;

private:
    void UpdateTimer();
    bool isCheckUnderWay() const;
    void timerFired();
    void SetInfoFileMode(bool infoFileMode);

    void TransferHeaderInfo(qint64 size, const QDateTime& lastModified, bool& continueTransfer);
    void TransferProgress(qint64 size, qint64 bytesRead, int elapsed, int estimate, int percent, double rate);
    void TransferDone(const QByteArray& body);
    void TransferDeclined();
    void TransferConnLost(const QString& reason);
    // A file of the update that could not be stored on this computer, or not under its waiting name.
    void TransferStoreFailed(const QString& reason);
    void TransferHTTPError(int status);
    void TransferHostUnreachable();
    void TransferPasswordRequest(const QString& realm, bool& tryAgain);
    void TransferBlock(const QByteArray& block);
    // The transfer's events go to the handlers above and nowhere else.
    void connectTransfer();
    void tellUpgradeOutcome(const upgrader::Outcome& outcome);
    // The message boxes, counted among the windows that wait for the user.
    void showError(const QString& text);
    void showInformation(const QString& text, const QString& caption);
    bool mayShow(TauAutoUpgraderShowMessage message) const;

    void ParseInfoFile(const QByteArray& info);
    void DownloadNextFile(bool start);
    // A file the server will not deliver: the user, a handler or the message set decides whether to skip it, unless
    // the update is signed, which goes in whole or not at all.
    void lostFile(int status);
    // Ends the update as a broken transfer, with every file of it removed.
    void refuseUpdate();
    // Where a stored file of this update waits for the upgrader.
    QString waitingPathOf(const upgrader::ManifestEntry& file) const;
    // Removes the files of this update stored so far.
    void discardStoredFiles();
    void downloadComplete();
    // The folder the update's files go to, ending in "/"; empty after telling the user it cannot be written, that
    // a file a self-upgrade would replace there cannot be, or that a file not of the update has a waiting name.
    QString destinationFolder();
    // The name the update's file number `index` is stored under, before its waiting suffix.
    QString storedNameOf(int index) const;
    // The program's file or a file of the update's entries in `folder` that cannot be replaced; nothing when all can.
    std::optional<QString> unreplaceableFile(const QString& folder) const;
    // Where a setup and its files wait, ending in "/".
    static QString updateFolder();
    // The upgrader program written out from the executable, with the manifest of the files stored beside it; nothing
    // when they cannot be.
    std::optional<QString> writeUpgraderWithManifest();
    void RunUpgrader(const QString& upgrader);
    // Ends the update: the transfer stops, the windows close and, unless the upgrader was started for them, the files
    // stored for it go.
    void CloseUpgradeWindows();

    UpgradeWindows& m_windows;
    platform::TauCustomHTTP m_transfer;
    QTimer m_timer;
    std::chrono::milliseconds m_timerInterval = std::chrono::seconds(10);
    bool m_autoCheck = false;
    QString m_infoFileURL = QStringLiteral("http://");
    QString m_restartParams = QStringLiteral("/afterupgrade");
    TauAutoUpgraderWizard m_wizard;
    platform::ProcessIdentity m_programProcess = platform::currentProcess();

    // How many of the check's windows wait for the user; counted while they are open.
    int m_userAnswering = 0;
    struct UserAnswering
    {
        explicit UserAnswering(int& count) : m_count(count) { ++m_count; }
        ~UserAnswering() { --m_count; }
        int& m_count;
    };
    bool m_aborted = false;
    bool m_upgraderStarted = false;
    bool m_timerFired = false;
    bool m_autoChecking = false;
    bool m_infoFileMode = false;
    TacUpgradeMethod m_upgradeMethod = TacUpgradeMethod::umSelfUpgrade;
    QStringList m_upgradeFiles;
    // The final name of the file coming in, its private path while it comes, and what has come of it so far.
    QString m_currentName;
    QString m_currentFile;
    Sha256Stream m_receivedHash;
    std::uint64_t m_receivedBytes = 0;
    // The files of this update stored and verified so far, in order; each waits under waitingPathOf().
    std::vector<upgrader::ManifestEntry> m_storedFiles;
    // The names among them whose waiting file another copy of the program stored for the same update.
    std::vector<std::string> m_sharedFiles;
    // Each update file's entry, by index: with its address the digest and size it announces.
    QList<InfoFileEntry> m_fileEntries;
    QByteArray m_updatePublicKey;
    bool m_updatePublicKeyUnusable = false;
    QString m_productTitle;
    QString m_destination;
    QDateTime m_fileTime;
    int m_fileIndex = 0;
};

} // namespace corvella
