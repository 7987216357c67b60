#pragma once
// The packaged, read-only resources: files under one root folder, read by a relative name with "/"
// between folders. A name may leave out the file's extension ("Localisation/Core_English" finds
// Localisation/Core_English.json); an exact file name wins, and among several files with that stem
// the first in name order is taken. Names that could leave the root (absolute paths, ".." parts,
// empty names) are refused: they read as missing.
// Holds only the root path; safe from any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ResourceFolder {
public:
    explicit ResourceFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    static bool isAllowedName(std::string_view name);
    // The file a name stands for, or nothing when it is refused or missing.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return resolve(name).has_value(); }
    std::optional<std::string> readText(std::string_view name) const;
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name) const;
    // The names of the entries directly in a folder (files with their extension, and subfolders), sorted.
    std::vector<std::string> list(std::string_view folder = {}) const;

private:
    std::filesystem::path root_;
};

}  // namespace eng
