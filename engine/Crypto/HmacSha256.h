#pragma once
// HMAC-SHA-256 of text under a key, as 64 lower-case hexadecimal digits, and a comparison of two such
// texts that takes the same time wherever they differ. Safe from any thread.
#include <string>
#include <string_view>

namespace eng {

class HmacSha256 {
public:
    static std::string hex(std::string_view key, std::string_view text);
    // Equal lengths and bytes; the time taken does not tell where a difference lies.
    static bool sameDigest(std::string_view a, std::string_view b);
};

}  // namespace eng
