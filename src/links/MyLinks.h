#pragma once

#include "links/SharedText.h"
#include "platform/system/Replaceable.h"

#include <string>

// The maker's link addresses and their opening. The addresses are held as protected texts and decrypted at each use.
namespace corvella {

// Query fragment that OpenProtectedLink appends; empty until the first VisitHomepage. Overlapping link workers
// write it.
extern SharedText ReferralParam;

// The application title before its first "(", trimmed of blanks and control characters.
std::string LinkAppName();

// The build text, or "no_version" when it is blank; a text that is not blank is used untrimmed.
std::string LinkAppVersion();

// The homepage address in plain text, or empty when it does not decrypt.
void GetHomepageURL(std::string& url);

// The welcome page address with four "%s" for app, ver, g and hash; empty when the homepage address is blank.
void GetWelcomeURL(std::string& urlTemplate);

// Opens the plain value of a protected address with ReferralParam appended. False, and nothing opened, when it does
// not decrypt to a non-empty text; otherwise true, whether or not the page opened.
bool OpenProtectedLink(const std::string& protectedUrl);

// What a visit of the homepage link opens, taken on the main thread for the link worker that opens it.
struct HomepageVisit
{
    // "?r=app,<name>,<version>"
    std::string referral;
    std::string protectedLink;
};
HomepageVisit homepageVisit();

// Makes the visit's referral the ReferralParam and opens the homepage link with it. Blocks while the browser starts:
// runs on a link worker.
void VisitHomepage(const HomepageVisit& visit);

// The protected texts of the maker's addresses.
class ProtectedAddresses : public platform::Replaceable<ProtectedAddresses>
{
public:
    virtual ~ProtectedAddresses() = default;
    // Shown in the About window; the welcome page lies under it.
    virtual std::string homepage() const;
    // The page that the homepage link opens.
    virtual std::string homepageLink() const;
};

} // namespace corvella
