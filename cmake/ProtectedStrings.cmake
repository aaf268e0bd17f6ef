# The plain values of the strings the program stores only in protected form. A distributor sets its own titles and
# addresses here (or with -D on the command line) without touching code. The values go into a file in the build
# tree, never into a compiler command line, so no object of the program carries them; corvella-protect turns that
# file into the protected texts that are compiled into the program.

set(CORVELLA_BRAND_INDEX 1 CACHE STRING "Which brand title the program carries: 0 or 1")
set(CORVELLA_BRAND_TITLE_0 "Corvella Bulk Mail Splitter" CACHE STRING "Title of brand 0")
set(CORVELLA_BRAND_TITLE_1 "Corvella Mailing List Splitter" CACHE STRING
    "Title of brand 1, the brand this program is built with: the title the program shows")
set(CORVELLA_HOMEPAGE_ADDRESS "https://corvella.example/" CACHE STRING
    "Homepage shown in the About window; the welcome page lies under it")
set(CORVELLA_HOMEPAGE_LINK_ADDRESS "https://corvella.example/visit" CACHE STRING "Page that the homepage link opens")
set(CORVELLA_INFO_FILE_BASES
    "https://corvella.example/update/;https://updates.corvella.example/;https://corvella.example/download/update/"
    CACHE STRING "The three base addresses of the update info files")
set(CORVELLA_INFO_FILE_NAME "corvella.ini" CACHE STRING
    "This program's update info file, under the first of CORVELLA_INFO_FILE_BASES")
set(CORVELLA_OTHER_PRODUCT_TITLES
    "Corvella Fax Broadcaster;Corvella Address Book Cleaner;Corvella Duplicate Email Remover;Corvella Email Extractor;\
Corvella Email Verifier;Corvella List Merger;Corvella Newsletter Composer;Corvella Bounce Handler;\
Corvella SMS Broadcaster;Corvella Contact Importer;Corvella CSV Converter;Corvella Text File Joiner;\
Corvella Web Form Collector;Corvella Mail Merge Studio;Corvella Unsubscribe Manager;Corvella Domain Sorter;\
Corvella Signature Designer;Corvella Label Printer;Corvella Autoresponder;Corvella Mailbox Backup;\
Corvella Spam Score Checker;Corvella Survey Builder"
    CACHE STRING "Titles of the 22 other products in the update info-file table, in table order")
set(CORVELLA_SETUP_NOTICE_CAPTION "Corvella Update" CACHE STRING "Caption of the notice before an update's setup runs")
set(CORVELLA_SETUP_NOTICE_FIRST_LINE "The new version has been downloaded. Corvella now closes and starts its setup."
    CACHE STRING "First line of the notice before an update's setup runs")
set(CORVELLA_SETUP_NOTICE_SECOND_LINE "Follow the steps of the setup to finish the update." CACHE STRING
    "Second line of the notice before an update's setup runs")
set(CORVELLA_WIZARD_ADDRESS_TEXT "Corvella update server" CACHE STRING
    "What the download wizard shows in place of the address of the file being downloaded")

include(${CMAKE_CURRENT_LIST_DIR}/UpdatePublicKey.cmake)

# Updates are installed only when signed with the private half of this key (standard Base64 of the raw 32-byte
# Ed25519 public key). The project's own key is kept in keys/update-public-key.txt; a distributor sets its own.
file(STRINGS "${PROJECT_SOURCE_DIR}/keys/update-public-key.txt" project_update_public_key LIMIT_COUNT 1)
set(CORVELLA_UPDATE_PUBLIC_KEY "${project_update_public_key}" CACHE STRING
    "Base64 of the Ed25519 public key that updates must be signed with; empty: updates are not verified")
corvella_check_update_public_key("${CORVELLA_UPDATE_PUBLIC_KEY}")

function(corvella_require_count name count)
    list(LENGTH ${name} length)
    if(NOT length EQUAL count)
        message(FATAL_ERROR "${name} holds ${length} values separated by \";\", it needs ${count}")
    endif()
endfunction()
corvella_require_count(CORVELLA_INFO_FILE_BASES 3)
corvella_require_count(CORVELLA_OTHER_PRODUCT_TITLES 22)

# The update wrapper takes the first row whose title contains the program's title, so the brand rows come first and
# no other product's title can take their match.
set(row_titles "${CORVELLA_BRAND_TITLE_0}" "${CORVELLA_BRAND_TITLE_1}" ${CORVELLA_OTHER_PRODUCT_TITLES})

# One line per stored string: its role, a tab, its plain value. A role "Name[i]" is entry i of the array Name.
set(protected_strings "")
function(corvella_add_protected_string role value)
    if(value MATCHES "[\t\r\n]")
        message(FATAL_ERROR "The value of ${role} holds a tab or a line break: \"${value}\"")
    endif()
    string(APPEND protected_strings "${role}\t${value}\n")
    set(protected_strings "${protected_strings}" PARENT_SCOPE)
endfunction()
corvella_add_protected_string("BrandTitles[0]" "${CORVELLA_BRAND_TITLE_0}")
corvella_add_protected_string("BrandTitles[1]" "${CORVELLA_BRAND_TITLE_1}")
corvella_add_protected_string(HomepageAddress "${CORVELLA_HOMEPAGE_ADDRESS}")
corvella_add_protected_string(HomepageLinkAddress "${CORVELLA_HOMEPAGE_LINK_ADDRESS}")
set(index 0)
foreach(base IN LISTS CORVELLA_INFO_FILE_BASES)
    corvella_add_protected_string("InfoFileBases[${index}]" "${base}")
    math(EXPR index "${index} + 1")
endforeach()
set(index 0)
foreach(title IN LISTS row_titles)
    corvella_add_protected_string("InfoFileRowTitles[${index}]" "${title}")
    math(EXPR index "${index} + 1")
endforeach()
corvella_add_protected_string(SetupNoticeCaption "${CORVELLA_SETUP_NOTICE_CAPTION}")
corvella_add_protected_string(SetupNoticeFirstLine "${CORVELLA_SETUP_NOTICE_FIRST_LINE}")
corvella_add_protected_string(SetupNoticeSecondLine "${CORVELLA_SETUP_NOTICE_SECOND_LINE}")
corvella_add_protected_string(WizardAddressText "${CORVELLA_WIZARD_ADDRESS_TEXT}")

# Rewritten only when a value changed, so an unchanged configuration does not regenerate the protected texts. Global,
# because corvella-protect lists this file.
set(CORVELLA_PROTECTED_STRINGS_FILE "${PROJECT_BINARY_DIR}/protected-strings.txt" CACHE INTERNAL
    "Plain values of the protected strings")
file(WRITE "${CORVELLA_PROTECTED_STRINGS_FILE}.new" "${protected_strings}")
configure_file("${CORVELLA_PROTECTED_STRINGS_FILE}.new" "${CORVELLA_PROTECTED_STRINGS_FILE}" COPYONLY)
