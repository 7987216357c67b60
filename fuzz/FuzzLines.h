#pragma once
// An input read as lines (split at '\n', the last one unterminated), at most `most` of them: the form
// of the fuzz targets whose inputs are lists of ids.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::string> lines(const std::uint8_t* data, std::size_t size, std::size_t most) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> out;
    for (std::size_t start = 0; start <= text.size() && out.size() < most;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace fuzz
