#pragma once

#include <string>
#include <vector>

// Small text helpers shared across the program. Texts are 8-bit strings; positions count from 1.
namespace corvella {

// Every occurrence of `oldPart`, left to right and without rescanning what was put in, becomes `newPart`.
std::string ReplaceInText(const std::string& text, const std::string& oldPart, const std::string& newPart,
                          bool ignoreCase);

// The last - first + 1 characters from position `first`; a first position below 1 counts as 1, a range past
// the end is cut there, and a count of zero or less gives the empty text.
std::string CopyRange(const std::string& text, int first, int last);

// Position of the first occurrence of `part` in `text`, letters A to Z compared without case; 0 when there is
// none or `part` is empty.
int PosNoCase(const std::string& part, const std::string& text);

// The text without the blanks and control characters (codes 0 to 32) at both ends.
std::string trimBlanks(const std::string& text);

// Runs of `separator` become one.
void CollapseRepeats(std::string& text, const std::string& separator);

// Cuts `text` at every `separator` into `list` (cleared first). With `skipBlank`, pieces that are empty once blanks
// and control characters are trimmed are left out; the others are added untrimmed. True when the list holds a line.
bool SplitToList(const std::string& text, const std::string& separator, bool skipBlank, std::vector<std::string>& list);

// For each character, the decimal digits of its byte value times 3 ("A" gives "195").
std::string CharCodeHash(const std::string& text);

} // namespace corvella
