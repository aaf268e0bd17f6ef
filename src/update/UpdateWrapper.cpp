/*
 * Finds the update info file's address for this program and drives one update check through a
 * TauAutoUpgrader. The constructor cuts the application title before any "(" and lower-cases it.
 * It looks that title up in a table built from kInfoFileRows, whose titles and base addresses come
 * from protected_strings through DecryptString, and puts the result and the installed build into
 * Settings. ApplySettings then copies Settings into the engine. Only when that preparation
 * succeeds are the begin and end handlers attached and, if asked, a check started; the end handler
 * may show the external-setup notice and sets Upgrading.
 */
#include "update/UpdateWrapper.h"

#include "config/BuildConfig.h"
#include "env/AppVersion.h"
#include "platform/core/ApplicationTitle.h"
#include "platform/core/Debugger.h"
#include "platform/system/Errors.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringHelpers.h"
#include "protect/StringProtection.h"

#include <array>
#include <optional>

namespace corvella {

namespace {

// The rows of the maker's table: a title, a base address and a file under it. The brand rows come first; they name
// the info file this build was configured with.
struct InfoFileRow
{
    // Indices into protected_strings::InfoFileRowTitles and InfoFileBases; SetInfoFileURL decrypts
    // both and appends fileName to the decrypted base to form the address.
    int title;
    int base;
    const char* fileName;
};

// Row order is the search order, since find returns the first match; the two rows with base 0 and
// the build's own InfoFileName are looked at before all others.
constexpr std::array<InfoFileRow, 24> kInfoFileRows{{
    {0, 0, build_config::InfoFileName},    {1, 0, build_config::InfoFileName},
    {2, 1, "fax-broadcaster.ini"},         {3, 1, "address-book-cleaner.ini"},
    {4, 1, "duplicate-email-remover.ini"}, {5, 1, "email-extractor.ini"},
    {6, 1, "email-verifier.ini"},          {7, 1, "list-merger.ini"},
    {8, 1, "newsletter-composer.ini"},     {9, 1, "bounce-handler.ini"},
    {10, 1, "sms-broadcaster.ini"},        {11, 1, "contact-importer.ini"},
    {12, 1, "csv-converter.ini"},          {13, 2, "text-file-joiner.ini"},
    {14, 2, "web-form-collector.ini"},     {15, 2, "mail-merge-studio.ini"},
    {16, 2, "unsubscribe-manager.ini"},    {17, 2, "domain-sorter.ini"},
    {18, 2, "signature-designer.ini"},     {19, 2, "label-printer.ini"},
    {20, 2, "autoresponder.ini"},          {21, 2, "mailbox-backup.ini"},
    {22, 2, "spam-score-checker.ini"},     {23, 2, "survey-builder.ini"},
}};

// The table of one lookup, as many rows as it may hold.
class InfoFileURLTable
{
public:
    static constexpr int MaxRecCount = 30;

    void AddInfoFileURL(const std::string& title, const std::string& address)
    {
        // curIndex counts from 1, so row k is stored at m_rows[k - 1]; titles are lower-cased as
        // lookupTitle() is. The count is checked after storing, so adding the 30th row raises; the
        // 24 rows of kInfoFileRows stay below that.
        m_rows[std::size_t(curIndex - 1)] = {QString::fromStdString(title).toLower(), QString::fromStdString(address)};
        ++curIndex;
        if (curIndex > MaxRecCount)
            throw OperationError("Exception", "Error: TAutoUpgrader.SetInfoFileURL -> curIndex>MaxRecCount");
    }

    // The address of the first row whose title holds `lookupTitle`; nothing when none does.
    std::optional<QString> find(const QString& lookupTitle) const
    {
        // An empty title returns here, so it matches no row, not even one with an empty title.
        if (lookupTitle.isEmpty())
            return std::nullopt;
        // Rows are scanned in the order they were added, up to the count held; a PosNoCase result
        // above 0 counts as a match.
        for (int index = 1; index < curIndex; ++index) {
            const Row& row = m_rows[std::size_t(index - 1)];
            if (PosNoCase(lookupTitle.toStdString(), row.title.toStdString()) > 0)
                return row.address;
        }
        return std::nullopt;
    }

private:
    struct Row
    {
        QString title;
        QString address;
    };
    std::array<Row, MaxRecCount> m_rows;
    int curIndex = 1;
};

// The application title in lower case, before any "(", without blanks and control characters at its ends.
QString lookupTitle()
{
    // Example: "Mail Tool (Trial)" becomes "mail tool (trial)", the section before the first "("
    // is "mail tool ", and trimming leaves "mail tool". A title without "(" is kept whole.
    const QString title = platform::applicationTitle().toLower();
    return QString::fromStdString(trimBlanks(title.section(QLatin1Char('('), 0, 0).toStdString()));
}

} // namespace

void InfoFileTable::SetInfoFileURL(const QString& lookupTitle, QString& address) const
{
    // The table is rebuilt and every protected string decrypted again on each call; nothing is
    // kept between lookups.
    InfoFileURLTable table;
    for (const InfoFileRow& row : kInfoFileRows) {
        table.AddInfoFileURL(DecryptString(protected_strings::InfoFileRowTitles[std::size_t(row.title)]),
                             DecryptString(protected_strings::InfoFileBases[std::size_t(row.base)]) + row.fileName);
    }
    // With no match `address` keeps what the caller put in it; PrepareSettings clears it
    // beforehand, so there an empty address means not found.
    if (const std::optional<QString> found = table.find(lookupTitle))
        address = *found;
}

TAutoUpgrader::TAutoUpgrader(UpgradeWindows& windows, bool checkNow, bool showAllMessages)
    : Upgrader(std::make_unique<TauAutoUpgrader>(windows)), m_windows(windows)
{
    // Upgrader already exists here, so when PrepareSettings fails the engine keeps its defaults,
    // gets no handlers and no check starts. An exception from PrepareSettings leaves the
    // constructor.
    if (!PrepareSettings())
        return;
    ApplySettings();
    // Only the upgrade method of the begin event is used; its other arguments are ignored.
    Upgrader->OnBeginUpgrade = [this](const QString&, TacUpgradeMethod method, const QStringList&, bool&) {
        HandleBeginUpgrade(method);
    };
    Upgrader->OnEndUpgrade = [this] { HandleEndUpgrade(); };
    if (checkNow)
        CheckNow(showAllMessages);
}

TAutoUpgrader::~TAutoUpgrader() = default;

bool TAutoUpgrader::PrepareSettings()
{
    // The engine never checks on its own, and versions are compared by number.
    Settings.AutoCheck = false;
    Settings.VersionControl = TauAutoUpgraderVersionControl::byNumber;
    std::string build;
    // Without a readable build the version falls back to "0.0" and no check runs.
    if (!GetAppBuild(build)) {
        Settings.VersionNumber = QStringLiteral("0.0");
        return false;
    }
    Settings.VersionNumber = QString::fromStdString(build);
    // Cleared because SetInfoFileURL leaves the address unchanged when no row matches; an empty
    // address afterwards means not found.
    Settings.InfoFileURL.clear();
    const QString title = lookupTitle();
    Settings.ProductTitle = title;
    InfoFileTable::instance().SetInfoFileURL(title, Settings.InfoFileURL);
    // This test runs after the lookup and raises whether or not an address was found.
    if (title.contains(QLatin1String("007")))
        throw OperationError("Exception", "do NOT support InfoFileURL for appTitle=" + title.toStdString());
    // A title containing this text turns the check off quietly, even when an address was found.
    if (title.contains(QLatin1String("??????xxxxx")))
        return false;
    if (!Settings.InfoFileURL.isEmpty())
        return true;
    // Under a debugger a title without an address raises; otherwise the check is skipped without a
    // message.
    if (platform::Debugger::instance().isPresent())
        throw OperationError("Exception", "Can not find AutoUpgrader's URL for application=\"" + title.toStdString() +
                                              "\" , please click OK to continue to run with current version.");
    return false;
}

void TAutoUpgrader::ApplySettings()
{
    // Settings reach the engine only through this copy; changing Settings afterwards does not
    // affect the engine until ApplySettings runs again.
    Upgrader->setAutoCheck(Settings.AutoCheck);
    Upgrader->setInfoFileURL(Settings.InfoFileURL);
    Upgrader->setProductTitle(Settings.ProductTitle);
    Upgrader->VersionNumber = Settings.VersionNumber;
    Upgrader->VersionControl = Settings.VersionControl;
}

void TAutoUpgrader::CheckNow(bool showAllMessages)
{
    Upgrader->ShowMessages = showAllMessages ? kAllShowMessages : TauAutoUpgraderShowMessages(mAskUpgrade);
    Upgrader->CheckUpdate();
}

void TAutoUpgrader::HandleBeginUpgrade(TacUpgradeMethod upgradeMethod)
{
    // Kept for HandleEndUpgrade, which runs later in the same update.
    IsExternalSetup = upgradeMethod == TacUpgradeMethod::umUseExternalSetup;
}

void TAutoUpgrader::HandleEndUpgrade()
{
    // For an external setup the notice is two decrypted lines joined by CRLF under a decrypted
    // caption, shown before Upgrading is set.
    if (IsExternalSetup)
        m_windows.ShowInformation(QString::fromStdString(DecryptString(protected_strings::SetupNoticeFirstLine)) +
                                      QStringLiteral("\r\n") +
                                      QString::fromStdString(DecryptString(protected_strings::SetupNoticeSecondLine)),
                                  QString::fromStdString(DecryptString(protected_strings::SetupNoticeCaption)));
    // Set at the end of every upgrade, external setup or not.
    Upgrading = true;
}

} // namespace corvella
