/*
 * Maps a relative resource name to a file under the root, then reads it, or lists a folder.
 * readText builds on readBytes, which builds on resolve, so the name check and the search by stem
 * hold for both; list makes the name check itself. Directory scans use error codes, so a missing
 * folder gives an empty result and no exception.
 */
#include "engine/Files/ResourceFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace eng {

ResourceFolder::ResourceFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool ResourceFolder::isAllowedName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    // No part may be "..": split on "/" and look at each part.
    std::size_t at = 0;
    while (at <= name.size()) {
        // A missing slash gives npos, which min turns into the end of the name. In "a/../b" the
        // part from 2 to 4 is ".." and the name is refused; "a..b" passes, since only a whole part
        // counts.
        const std::size_t slash = std::min(name.find('/', at), name.size());
        if (name.substr(at, slash - at) == "..") return false;
        at = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> ResourceFolder::resolve(std::string_view name) const {
    if (!isAllowedName(name)) return std::nullopt;
    const std::filesystem::path exact = root_ / std::filesystem::path(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(exact, ec)) return exact;

    const std::filesystem::path folder = exact.parent_path();
    const std::string stem = exact.filename().string();
    // A name ending in "/" has no file part to search for.
    if (stem.empty()) return std::nullopt;
    std::optional<std::filesystem::path> best;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // stem() drops only the last extension, so "a.b.json" is found as "a.b" but not as "a".
        if (!it->is_regular_file(typeError) || it->path().stem().string() != stem) continue;
        // Directory order is unspecified; keeping the smallest name makes "Core.json" win over
        // "Core.txt" every time.
        if (!best || it->path().filename() < best->filename()) best = it->path();
    }
    return best;
}

std::optional<std::vector<std::uint8_t>> ResourceFolder::readBytes(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> ResourceFolder::readText(std::string_view name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::vector<std::string> ResourceFolder::list(std::string_view folder) const {
    std::vector<std::string> names;
    // An empty folder means the root here, though isAllowedName refuses an empty name, so it is
    // let through first.
    if (!folder.empty() && !isAllowedName(folder)) return names;
    std::error_code ec;
    const std::filesystem::path dir = folder.empty() ? root_ : root_ / std::filesystem::path(folder);
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace eng
