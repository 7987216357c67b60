#pragma once
// Text utilities over UTF-8 strings with the runtime's semantics. Ordinal comparison orders by UTF-16
// code unit (so U+FFFF sorts after U+10000, as on the runtime), and ordinal "ignore case" compares the
// simple invariant upper-case forms code point by code point (see Unicode.h: no change of length, "ß"
// never matches "SS"). Culture comparisons go through the culture's collation. Indexes are UTF-16 code
// units.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/StringComparison.h"

namespace eng {

// Negative, zero or positive.
int compareOrdinal(std::string_view a, std::string_view b);
int compareOrdinalIgnoreCase(std::string_view a, std::string_view b);
int compare(std::string_view a, std::string_view b, StringComparison comparison);
bool equals(std::string_view a, std::string_view b, StringComparison comparison);
bool equalsOrdinalIgnoreCase(std::string_view a, std::string_view b);

std::string toUpperInvariant(std::string_view text);
std::string toLowerInvariant(std::string_view text);

// White space as isWhiteSpace() defines it.
std::string trim(std::string_view text);
std::string trimStart(std::string_view text);
std::string trimEnd(std::string_view text);
// Trims the code points listed in `characters` instead.
std::string trim(std::string_view text, std::string_view characters);

enum class SplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyTrimmed = 3 };

// Splits at every occurrence of `separator`, keeping empty pieces unless told otherwise; an empty
// separator leaves the text whole.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);
// Splits at every code point listed in `separators` ("|_" splits at both).
std::vector<std::string> splitAny(std::string_view text, std::string_view separators,
                                  SplitOptions options = SplitOptions::None);

bool startsWith(std::string_view text, std::string_view prefix,
                StringComparison comparison = StringComparison::Ordinal);
bool endsWith(std::string_view text, std::string_view suffix,
              StringComparison comparison = StringComparison::Ordinal);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);
// UTF-16 index of the first match, or -1. An empty value matches at 0.
long indexOf(std::string_view text, std::string_view value,
             StringComparison comparison = StringComparison::Ordinal);
bool contains(std::string_view text, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);

}  // namespace eng
