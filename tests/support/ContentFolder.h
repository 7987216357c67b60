#pragma once
// A temporary content folder (with its "resources" folder) that a test fills, for an engine made with it.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/TempFolder.h"

namespace test {

class ContentFolder {
public:
    ContentFolder() { std::filesystem::create_directories(folder_.path() / "resources"); }

    const std::filesystem::path& root() const { return folder_.path(); }
    // Writes a file under the folder, making its folders.
    void write(std::string_view relativePath, std::string_view text) const {
        folder_.put(std::string(relativePath), std::string(text));
    }

private:
    TempFolder folder_;
};

}  // namespace test
