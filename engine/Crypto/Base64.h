#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648, section 4). The decoder is strict: it
// takes only whole groups of four alphabet characters, with at most two "=" at the very end, and
// reports anything else as a failure instead of guessing. decodeIgnoringWhitespace also skips spaces,
// tabs and line breaks anywhere, as the runtime's own decoder does. Stateless; safe from any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Base64 {
public:
    static std::string encode(std::span<const std::uint8_t> bytes);
    static std::string encode(std::string_view text);

    // The bytes, or nothing when text is not valid Base64.
    static std::optional<std::vector<std::uint8_t>> decode(std::string_view text);
    // Decodes into out (replacing its contents) and returns whether text was valid; on failure out is
    // left empty. Lets a caller reuse one buffer.
    static bool decodeInto(std::string_view text, std::vector<std::uint8_t>& out);
    static std::optional<std::vector<std::uint8_t>> decodeIgnoringWhitespace(std::string_view text);

    static constexpr std::size_t encodedSize(std::size_t byteCount) { return (byteCount + 2) / 3 * 4; }
};

}  // namespace eng
