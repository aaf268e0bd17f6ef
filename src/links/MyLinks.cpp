#include "MyLinks.h"

#include "AppVersion.h"
#include "ApplicationTitle.h"
#include "OpenURL.h"
#include "ProtectedStrings.h"
#include "StringHelpers.h"
#include "StringProtection.h"

#include <memory>

namespace corvella {

SharedText ReferralParam;

namespace {

const char* homepageAddress = protected_strings::HomepageAddress;
const char* homepageLinkAddress = protected_strings::HomepageLinkAddress;

} // namespace

std::string LinkAppName()
{
    const std::string title = platform::applicationTitle().toStdString();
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
    url = DecryptString(homepageAddress);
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
    if (!referral.empty())
        url += referral.front() == '?' ? referral : '?' + referral;
    OpenURL(url, 0);
    return true;
}

void VisitHomepage()
{
    ReferralParam.set("?r=app," + ReplaceInText(LinkAppName(), " ", "%20", false) + ',' + LinkAppVersion());
    OpenProtectedLink(homepageLinkAddress);
}

void OpenHomepage()
{
    try {
        auto worker = std::make_unique<TOpenLinkThread>();
        worker->SetJob(VisitHomepage);
        worker->setFreeOnTerminate(true);
        worker->Start();
        worker.release();
    } catch (...) {
    }
}

void setProtectedAddressesForTesting(const char* homepage, const char* homepageLink)
{
    homepageAddress = homepage ? homepage : protected_strings::HomepageAddress;
    homepageLinkAddress = homepageLink ? homepageLink : protected_strings::HomepageLinkAddress;
}

void TOpenLinkThread::SetJob(Job job)
{
    m_job = job;
}

void TOpenLinkThread::execute()
{
    if (m_job)
        m_job();
}

} // namespace corvella
