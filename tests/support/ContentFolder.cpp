/*
 * Makes a folder of its own under the system's temporary directory, writes files into it and
 * deletes it with the object.
 */
#include "tests/support/ContentFolder.h"

#include <atomic>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace test {

ContentFolder::ContentFolder() {
    static std::atomic<unsigned> counter{0};
    // The process id keeps parallel test runs apart, the counter folders within one run: process
    // 812 gets "glissom-content-812-1", then "-2".
    root_ = std::filesystem::temp_directory_path() /
            ("glissom-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "resources");
}

ContentFolder::~ContentFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void ContentFolder::write(std::string_view relativePath, std::string_view text) const {
    auto path = root_ / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace test
