/*
 * Compares, searches, trims, splits and changes the case of UTF-8 text, stepping by code point
 * where bytes alone cannot decide. The ordinal comparisons and the case converters share two
 * templates, compareUnits and mapCase, which take the case map as a type with a short ASCII form
 * and a full form. Functions given a StringComparison handle the two ordinal values here and pass
 * the culture values to the Culture that cultureOf picks, with the options from optionsOf.
 * Trimming and splitting work on views into the caller's text and copy the result out last.
 */
#include "engine/Text/Strings.h"

#include <algorithm>
#include <cstdint>

#include "engine/Text/Culture.h"
#include "engine/Text/Unicode.h"
#include "engine/Text/Utf16.h"

namespace eng {

namespace {

// Orders code points the way their UTF-16 units order: the first unit, then the second.
std::uint32_t utf16Key(char32_t cp) {
    // The unit goes in the high half so that it lines up with the first unit of a pair. U+FFFF
    // gives 0xFFFF0000 and U+10000 gives 0xD800DC00, so U+10000 sorts first although its code
    // point is larger.
    if (cp <= 0xFFFF) return cp << 16;
    const char32_t v = cp - 0x10000;
    return ((0xD800 + (v >> 10)) << 16) | (0xDC00 + (v & 0x3FF));
}

// Case maps: an inline ASCII form for the fast paths, and the full mapping for everything else.
struct Same {
    static char32_t ascii(char32_t c) { return c; }
    char32_t operator()(char32_t c) const { return c; }
};
struct Upper {
    static char32_t ascii(char32_t c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
    char32_t operator()(char32_t c) const { return toUpperInvariant(c); }
};
// Shares the ASCII rule with Upper but uses toUpperOrdinal beyond it, so that a non-ASCII letter
// cannot come to equal an ASCII one.
struct UpperOrdinal {
    static char32_t ascii(char32_t c) { return Upper::ascii(c); }
    char32_t operator()(char32_t c) const { return toUpperOrdinal(c); }
};
struct Lower {
    static char32_t ascii(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
    char32_t operator()(char32_t c) const { return toLowerInvariant(c); }
};

// Walks both texts in step and stops at the first pair of mapped code points that differ. The two
// forms of Map must agree on ASCII: a letter facing another ASCII letter goes through ascii(), but
// the same letter facing a non-ASCII one goes through the full map.
template <class Map>
int compareUnits(std::string_view a, std::string_view b, Map map) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            const char32_t ma = Map::ascii(ca);
            const char32_t mb = Map::ascii(cb);
            if (ma != mb) return ma < mb ? -1 : 1;
            ++i, ++j;
            continue;
        }
        // Reached when at least one side is not ASCII. decodeUtf8 moves i and j itself, perhaps by
        // different byte counts, so nothing is incremented here.
        const std::uint32_t ka = utf16Key(map(decodeUtf8(a, i)));
        const std::uint32_t kb = utf16Key(map(decodeUtf8(b, j)));
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    // One text ran out with no difference found, so the longer one sorts after its own prefix:
    // "ab" against "a" gives 1.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

template <class Map>
std::string mapCase(std::string_view text, Map map) {
    // The ASCII start of the text (often all of it) maps byte by byte in place.
    std::size_t pos = 0;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
    std::string out(text.substr(0, pos));
    for (char& c : out) c = static_cast<char>(Map::ascii(static_cast<unsigned char>(c)));
    if (pos == text.size()) return out;
    // A mapped code point may need more UTF-8 bytes than its source even though its UTF-16 width
    // is the same, so there is room for some growth.
    out.reserve(text.size() + text.size() / 2);
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(Map::ascii(byte)));
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(text, pos);
        // A genuine U+FFFD in the text takes three bytes, so a step of one byte tells a malformed
        // byte from it. Without the length test the two could not be told apart.
        if (cp == kReplacementCharacter && pos - start == 1) {
            out.push_back(text[start]);  // a malformed byte passes through untouched
        } else {
            appendUtf8(out, map(cp));
        }
    }
    return out;
}

// Decodes the list afresh on each call, so the cost grows with its length. An empty list matches
// nothing, which makes trim return the text as it is and splitAny return a single piece.
bool isListed(char32_t cp, std::string_view characters) {
    std::size_t pos = 0;
    while (pos < characters.size()) {
        if (decodeUtf8(characters, pos) == cp) return true;
    }
    return false;
}

// Finds both ends in one forward walk, since decodeUtf8 cannot step backwards. For " a b " first
// becomes 1 and last 4: trimming both ends keeps "a b", trimming the start alone keeps "a b " up
// to the end of the text. The result is a view into the text, so it must be copied before the text
// goes away.
template <class Drop>
std::string_view trimBy(std::string_view text, Drop drop, bool start, bool end) {
    std::size_t first = 0;
    std::size_t last = 0;  // end of the last kept code point
    bool kept = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t at = pos;
        const char32_t cp = decodeUtf8(text, pos);
        if (!drop(cp)) {
            if (!kept) first = at;
            kept = true;
            last = pos;
        }
    }
    // Nothing was kept, so first and last were not set. Trimming at either end then removes the
    // whole text.
    if (!kept) return start || end ? std::string_view() : text;
    return text.substr(start ? first : 0, (end ? last : text.size()) - (start ? first : 0));
}

// Ordinal values would land on the invariant culture here, so callers deal with them before
// asking.
const Culture& cultureOf(StringComparison comparison) {
    return comparison == StringComparison::CurrentCulture ||
                   comparison == StringComparison::CurrentCultureIgnoreCase
               ? Culture::current()
               : Culture::invariant();
}

CompareOptions optionsOf(StringComparison comparison) {
    return comparison == StringComparison::CurrentCultureIgnoreCase ||
                   comparison == StringComparison::InvariantCultureIgnoreCase
               ? CompareOptions::IgnoreCase
               : CompareOptions::None;
}

bool isCulture(StringComparison comparison) {
    return comparison != StringComparison::Ordinal && comparison != StringComparison::OrdinalIgnoreCase;
}

// Byte offsets of every code point, and the end.
std::vector<std::size_t> codePointOffsets(std::string_view text) {
    // The closing entry makes offsets[n] valid for n equal to the number of code points, so the
    // count is size() - 1. For "aß" the entries are 0, 1 and 3.
    std::vector<std::size_t> offsets;
    offsets.reserve(text.size() + 1);
    std::size_t pos = 0;
    while (pos < text.size()) {
        offsets.push_back(pos);
        decodeUtf8(text, pos);
    }
    offsets.push_back(text.size());
    return offsets;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        decodeUtf8(text, pos);
        ++count;
    }
    return count;
}

void addPiece(std::vector<std::string>& out, std::string_view piece, SplitOptions options) {
    // The option values act as bits: 1 drops empty pieces, 2 trims, 3 does both. Trimming comes
    // before the test for emptiness, so with 3 a piece of blanks disappears, with 1 it stays as it
    // is, and with 2 it stays as an empty string.
    const auto bits = static_cast<int>(options);
    const std::string trimmed = (bits & 2) != 0 ? trim(piece) : std::string(piece);
    if ((bits & 1) != 0 && trimmed.empty()) return;
    out.push_back(trimmed);
}

}  // namespace

int compareOrdinal(std::string_view a, std::string_view b) {
    return compareUnits(a, b, Same{});
}

int compareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    return compareUnits(a, b, UpperOrdinal{});
}

int compare(std::string_view a, std::string_view b, StringComparison comparison) {
    switch (comparison) {
        case StringComparison::Ordinal:
            return compareOrdinal(a, b);
        case StringComparison::OrdinalIgnoreCase:
            return compareOrdinalIgnoreCase(a, b);
        default:
            return cultureOf(comparison).compare(a, b, optionsOf(comparison));
    }
}

bool equals(std::string_view a, std::string_view b, StringComparison comparison) {
    // Plain byte equality answers this case without decoding.
    if (comparison == StringComparison::Ordinal) return a == b;
    return compare(a, b, comparison) == 0;
}

bool equalsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
    return compareOrdinalIgnoreCase(a, b) == 0;
}

std::string toUpperInvariant(std::string_view text) {
    return mapCase(text, Upper{});
}

std::string toLowerInvariant(std::string_view text) {
    return mapCase(text, Lower{});
}

std::string trim(std::string_view text) {
    return std::string(trimBy(text, isWhiteSpace, true, true));
}
std::string trimStart(std::string_view text) {
    return std::string(trimBy(text, isWhiteSpace, true, false));
}
std::string trimEnd(std::string_view text) {
    return std::string(trimBy(text, isWhiteSpace, false, true));
}

std::string trim(std::string_view text, std::string_view characters) {
    return std::string(trimBy(
        text, [characters](char32_t cp) { return isListed(cp, characters); }, true, true));
}

std::vector<std::string> split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> out;
    // Searching for an empty separator would match at start without advancing, and the loop below
    // would not end.
    if (separator.empty()) {
        addPiece(out, text, options);
        return out;
    }
    // Matches are taken from left to right and do not overlap: "aaa" split at "aa" gives "" and
    // "a". A byte search is enough because in well-formed UTF-8 one character's bytes cannot begin
    // inside another's.
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        addPiece(out, text.substr(start, at - start), options);
        start = at + separator.size();
    }
    // The rest after the last separator is a piece too, so "a," gives "a" and "".
    addPiece(out, text.substr(start), options);
    return out;
}

std::vector<std::string> splitAny(std::string_view text, std::string_view separators, SplitOptions options) {
    std::vector<std::string> out;
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The separator's own start is kept because pos is already past it after decoding: the
        // piece ends at one and the next begins at the other. Adjacent separators leave an empty
        // piece between them, so "a|_b" split at "|_" gives "a", "" and "b".
        const std::size_t at = pos;
        if (isListed(decodeUtf8(text, pos), separators)) {
            addPiece(out, text.substr(start, at - start), options);
            start = pos;
        }
    }
    addPiece(out, text.substr(start), options);
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix, StringComparison comparison) {
    // substr stops at the end of a shorter text, which then compares unequal, so no length check
    // is needed.
    if (comparison == StringComparison::Ordinal) return text.substr(0, prefix.size()) == prefix;
    if (comparison == StringComparison::OrdinalIgnoreCase) {
        // The prefix is measured in code points, not bytes, because a letter and its other case
        // may differ in UTF-8 length while the mapping keeps one code point for one. The text is
        // cut after the same number and compared whole.
        const std::size_t n = codePointCount(prefix);
        const std::vector<std::size_t> offsets = codePointOffsets(text);
        return offsets.size() - 1 >= n && compareOrdinalIgnoreCase(text.substr(0, offsets[n]), prefix) == 0;
    }
    return cultureOf(comparison).isPrefix(text, prefix, optionsOf(comparison));
}

bool endsWith(std::string_view text, std::string_view suffix, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) {
        // The size test must come first, as the unsigned subtraction would wrap round for a text
        // shorter than the suffix.
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
    if (comparison == StringComparison::OrdinalIgnoreCase) {
        const std::size_t n = codePointCount(suffix);
        const std::vector<std::size_t> offsets = codePointOffsets(text);
        const std::size_t total = offsets.size() - 1;
        // An empty suffix gives n = 0, so the cut falls at the closing offset and two empty texts
        // compare equal.
        return total >= n && compareOrdinalIgnoreCase(text.substr(offsets[total - n]), suffix) == 0;
    }
    return cultureOf(comparison).isSuffix(text, suffix, optionsOf(comparison));
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return startsWith(text, prefix, StringComparison::OrdinalIgnoreCase);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return endsWith(text, suffix, StringComparison::OrdinalIgnoreCase);
}

long indexOf(std::string_view text, std::string_view value, StringComparison comparison) {
    if (value.empty()) return 0;
    if (!isCulture(comparison)) {
        // Case mapping keeps one code point per code point and its UTF-16 width, so an index found in
        // the mapped text is the index in the original.
        std::string mappedText;
        std::string mappedValue;
        if (comparison == StringComparison::OrdinalIgnoreCase) {
            mappedText = mapCase(text, UpperOrdinal{});
            mappedValue = mapCase(value, UpperOrdinal{});
            // The views now point into the two local strings, which are declared outside this
            // block so that they live until the search is done.
            text = mappedText;
            value = mappedValue;
        }
        const std::size_t at = text.find(value);
        // The search gives a byte offset; counting the UTF-16 units before it turns it into the
        // index callers expect.
        return at == std::string_view::npos ? -1 : static_cast<long>(utf16Length(text.substr(0, at)));
    }
    return cultureOf(comparison).indexOf(text, value, optionsOf(comparison));
}

bool contains(std::string_view text, std::string_view value, StringComparison comparison) {
    // An empty value is found at index 0, so it counts as contained.
    return indexOf(text, value, comparison) >= 0;
}

}  // namespace eng
