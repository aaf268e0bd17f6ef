/*
 * Implements the shared text helpers on 8-bit strings, with 1-based positions and case folded only
 * for A to Z. ReplaceInText searches a lowered copy but copies from the original text;
 * CollapseRepeats builds on it, and SplitToList uses the blank test.
 */
#include "protect/StringHelpers.h"

#include <algorithm>

namespace corvella {

namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return lowerAscii(c); });
    return text;
}

// Blanks and control characters, as trimming counts them.
bool isBlank(char c)
{
    // The unsigned cast keeps bytes above 127 from counting as negative and so passing as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool isBlankText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), isBlank);
}

} // namespace

std::string ReplaceInText(const std::string& text, const std::string& oldPart, const std::string& newPart,
                          bool ignoreCase)
{
    if (oldPart.empty())
        return text;
    // Lowering only A to Z keeps lengths unchanged, so a match position in the lowered copy also
    // indexes the original text.
    const std::string searched = ignoreCase ? lowerAscii(text) : text;
    const std::string wanted = ignoreCase ? lowerAscii(oldPart) : oldPart;
    std::string result;
    std::size_t from = 0;
    // The search resumes past each match, so replacing "aa" with "a" in "aaaa" gives "aa", not
    // "a".
    for (std::size_t at; (at = searched.find(wanted, from)) != std::string::npos; from = at + wanted.size())
        result.append(text, from, at - from).append(newPart);
    return result.append(text, from, std::string::npos);
}

std::string CopyRange(const std::string& text, int first, int last)
{
    // The count is computed in 64 bits so that last - first + 1 cannot overflow int; first 2 and
    // last 4 give three characters from index 1.
    const long long count = static_cast<long long>(last) - first + 1;
    const long long start = std::max(first, 1);
    // A start past the end returns empty before substr could throw; substr itself cuts a count
    // that runs past the end.
    if (count <= 0 || start > static_cast<long long>(text.size()))
        return {};
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

int PosNoCase(const std::string& part, const std::string& text)
{
    if (part.empty())
        return 0;
    const std::size_t at = lowerAscii(text).find(lowerAscii(part));
    // Adds 1 to the 0-based find position, so "B" in "abc" gives 2.
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string trimBlanks(const std::string& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    // base() points just past the last non-blank; for an all-blank text it lands at begin while
    // first is at end, so the text comes back empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

void CollapseRepeats(std::string& text, const std::string& separator)
{
    // An empty separator never repeats; looking for it twice in a row would find it forever.
    if (separator.empty())
        return;
    const std::string doubled = separator + separator;
    // Repeats until no doubled separator is left, because one pass only halves a run: "----"
    // becomes "--", then "-".
    while (text.find(doubled) != std::string::npos)
        text = ReplaceInText(text, doubled, separator, false);
}

bool SplitToList(const std::string& text, const std::string& separator, bool skipBlank, std::vector<std::string>& list)
{
    list.clear();
    // An empty text gives false with an empty list, not one empty piece.
    if (text.empty())
        return false;
    const auto add = [&](std::string piece) {
        if (!skipBlank || !isBlankText(piece))
            list.push_back(std::move(piece));
    };
    std::size_t from = 0;
    if (!separator.empty()) {
        for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
            add(text.substr(from, at - from));
    }
    // The piece after the last separator is always offered; it is the whole text when the
    // separator is empty or never found.
    add(text.substr(from));
    return !list.empty();
}

std::string CharCodeHash(const std::string& text)
{
    std::string hash;
    for (const char c : text)
        hash += std::to_string(static_cast<unsigned char>(c) * 3);
    return hash;
}

} // namespace corvella
