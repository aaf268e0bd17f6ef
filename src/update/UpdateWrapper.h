#pragma once

#include "platform/system/Replaceable.h"
#include "update/AutoUpgrader.h"

#include <QString>

#include <memory>

namespace corvella {

// What the wrapper hands the engine.
struct AutoUpgradeSettings
{
    bool AutoCheck = false;
    QString InfoFileURL;
    QString VersionNumber;
    // The title the program was looked up by, which a signed info file must name as its product.
    QString ProductTitle;
    TauAutoUpgraderVersionControl VersionControl = TauAutoUpgraderVersionControl::byNumber;
};

// Which update info file belongs to which product: the maker's table of titles and addresses, built afresh for each
// lookup. A test puts a table of its own in its place to point the program at its own server.
class InfoFileTable : public platform::Replaceable<InfoFileTable>
{
public:
    virtual ~InfoFileTable() = default;
    // Sets `address` to that of the first row whose title contains `lookupTitle` (without regard to case); leaves
    // it as it is when none does. An empty title matches no row.
    virtual void SetInfoFileURL(const QString& lookupTitle, QString& address) const;
};

// The program's one entry into the update check: finds this program's info file from its title, hands the engine
// the installed build and that address, and starts one check. It takes part again when an update begins and when
// it is about to be installed. The program's run owns it; its windows must outlive it.
class TAutoUpgrader
{
public:
    TAutoUpgrader(UpgradeWindows& windows, bool checkNow, bool showAllMessages);
    ~TAutoUpgrader();
    TAutoUpgrader(const TAutoUpgrader&) = delete;
    TAutoUpgrader& operator=(const TAutoUpgrader&) = delete;

    bool IsExternalSetup = false;
    const std::unique_ptr<TauAutoUpgrader> Upgrader;
    AutoUpgradeSettings Settings;
    // True once an update has been downloaded and the program is about to close for it; the close prompt then stays
    // silent.
    bool Upgrading = false;

    // True when an update check can run. Raises for a title this program refuses to check for, and, under a
    // debugger, for a title without an info file.
    bool PrepareSettings();
    void ApplySettings();
    void CheckNow(bool showAllMessages);
    void HandleBeginUpgrade(TacUpgradeMethod upgradeMethod);
    void HandleEndUpgrade();

private:
    UpgradeWindows& m_windows;
};

} // namespace corvella
