#pragma once

#include <array>

// The program's stored strings, held only as protected texts; DecryptString gives their plain values. The
// definitions are generated at build time from the values configured in cmake/ProtectedStrings.cmake, so the plain
// values never reach the program file.
namespace corvella::protected_strings {

// One per value of the brand setting, indexed by it.
extern const std::array<const char*, 2> BrandTitles;

// Shown in the About window; also the base of the welcome page address.
extern const char* const HomepageAddress;
// The page that the homepage link opens.
extern const char* const HomepageLinkAddress;

// Each row of the update info-file table has its address under one of these.
extern const std::array<const char*, 3> InfoFileBases;
// The titles of the info-file table, in table order; the first two are the brand titles.
extern const std::array<const char*, 24> InfoFileRowTitles;

// The notice shown when an update runs an external setup.
extern const char* const SetupNoticeCaption;
extern const char* const SetupNoticeFirstLine;
extern const char* const SetupNoticeSecondLine;

// What the download wizard shows in place of the address of the file it is downloading.
extern const char* const WizardAddressText;

} // namespace corvella::protected_strings
