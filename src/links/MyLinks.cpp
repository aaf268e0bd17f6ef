/*
 * Builds the maker's link addresses from protected texts and opens them. homepageVisit gathers a
 * referral from the trimmed title and the build; VisitHomepage stores it in the shared
 * ReferralParam; OpenProtectedLink decrypts an address, appends that fragment and hands the result
 * to OpenURL.
 */
#include "links/MyLinks.h"

#include "env/AppVersion.h"
#include "links/OpenURL.h"
#include "platform/core/ApplicationTitle.h"
#include "protect/ProtectedStrings.h"
#include "protect/StringHelpers.h"
#include "protect/StringProtection.h"

namespace corvella {

SharedText ReferralParam;

std::string LinkAppName()
{
    const std::string title = platform::applicationTitle().toStdString();
    // find gives npos when the title has no "(", and substr then keeps the whole title; "Tool
    // (x64)" gives "Tool".
    return trimBlanks(title.substr(0, title.find('(')));
}

std::string LinkAppVersion()
{
    std::string build;
    GetAppBuild(build);
    return trimBlanks(build).empty() ? "no_version" : build;
}

void GetHomepageURL(std::string& url)
{
    url = DecryptString(ProtectedAddresses::instance().homepage());
}

void GetWelcomeURL(std::string& urlTemplate)
{
    std::string home;
    GetHomepageURL(home);
    if (trimBlanks(home).empty()) {
        urlTemplate.clear();
        return;
    }
    if (home.back() != '/')
        home += '/';
    urlTemplate = home + "app/welcome.php?app=%s&ver=%s&g=%s&hash=%s";
}

bool OpenProtectedLink(const std::string& protectedUrl)
{
    std::string url = DecryptString(protectedUrl);
    if (url.empty())
        return false;
    const std::string referral = ReferralParam.get();
    // A fragment that already starts with "?" is appended as it is; otherwise a "?" goes before
    // it, so "r=x" and "?r=x" both give "<url>?r=x".
    if (!referral.empty())
        url += referral.front() == '?' ? referral : '?' + referral;
    OpenURL(url, 0);
    return true;
}

HomepageVisit homepageVisit()
{
    return {"?r=app," + ReplaceInText(LinkAppName(), " ", "%20", false) + ',' + LinkAppVersion(),
            ProtectedAddresses::instance().homepageLink()};
}

void VisitHomepage(const HomepageVisit& visit)
{
    ReferralParam.set(visit.referral);
    OpenProtectedLink(visit.protectedLink);
}

std::string ProtectedAddresses::homepage() const
{
    return protected_strings::HomepageAddress;
}

std::string ProtectedAddresses::homepageLink() const
{
    return protected_strings::HomepageLinkAddress;
}

} // namespace corvella
