#pragma once
// A temporary content folder that a test fills with files, for an engine made with it.
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes a file under the folder, making its folders.
    void write(std::string_view relativePath, std::string_view text) const;

private:
    std::filesystem::path root_;
};

}  // namespace test
