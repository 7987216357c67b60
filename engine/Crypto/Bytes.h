#pragma once
// Views of text as bytes and back, for the byte-oriented crypto and file calls. No copies are made: the
// result views the argument's memory and lives no longer than it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::vector<std::uint8_t> toBytes(std::string_view text) {
    auto view = asBytes(text);
    return {view.begin(), view.end()};
}

inline std::string toText(std::span<const std::uint8_t> bytes) {
    return std::string(asText(bytes));
}

}  // namespace eng
