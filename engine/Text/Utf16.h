#pragma once
// UTF-16 views of UTF-8 text: lengths, indexes and cuts count UTF-16 code units, as the game's texts do
// (name limits, hashes, stored offsets). A malformed byte counts as one unit (U+FFFD).
//
// Cuts never split a surrogate pair: a pair that an index falls inside is left out of what is kept, so
// a substring is never longer than asked, and a removal takes the whole pair.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Text/Utf16Units.h"

namespace eng {

std::size_t utf16Length(std::string_view text);

// The units from `start`, `length` of them (or to the end). An index past the end throws
// ArgumentOutOfRangeException.
std::string substringUtf16(std::string_view text, std::size_t start);
std::string substringUtf16(std::string_view text, std::size_t start, std::size_t length);
// The text without the units from `start`, `count` of them (or to the end). An index past the end
// throws ArgumentOutOfRangeException.
std::string removeUtf16(std::string_view text, std::size_t start);
std::string removeUtf16(std::string_view text, std::size_t start, std::size_t count);

// Conversions. An unpaired surrogate becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

}  // namespace eng
