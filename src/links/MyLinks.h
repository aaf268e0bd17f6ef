#pragma once

#include "links/SharedText.h"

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

// Opens the homepage link with "?r=app,<name>,<version>". Blocks while the browser starts: runs on a link worker.
void VisitHomepage();

// Test seam: other protected texts of the homepage address and the homepage link address; the caller keeps them
// alive. Null pointers go back to the stored ones. Set it before starting link workers.
void setProtectedAddressesForTesting(const char* homepageAddress, const char* homepageLinkAddress);

} // namespace corvella
