#pragma once
// The application's private data folder. Names are joined to the root with the platform's path join, so
// an absolute path passes through unchanged. The root is made at creation when it is missing.
//
// Every write goes through writeAtomic: the bytes go to a temporary file in the same folder, are flushed
// to the disk, and the temporary file is then renamed over the target, whose folder is flushed once
// after. A write of the bytes the file already holds touches nothing: the disk's syncs cost far more
// than comparing the file with the new bytes. A failed write removes the temporary file and leaves the
// old file whole. A temporary name has a random part and is made with
// O_EXCL, so it never meets another one; those a killed process left behind are removed when a Storage
// opens the folder (its subfolders included). Nothing here logs: failures come back as false or empty,
// with the reason in outError when asked, so callers can write their own messages.
//
// Files are read and written synchronously on the calling thread. One Storage may be used from one
// thread at a time; its fault injector is meant for tests.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Storage {
public:
    // Makes the next writes fail on purpose, so tests can show what a failed write leaves behind.
    struct WriteFault {
        enum class Stage {
            None,
            Write,   // the disk fills after `afterBytes` bytes of the temporary file
            Flush,   // flushing the temporary file to the disk fails
            Rename,  // replacing the target fails
        };
        Stage stage = Stage::None;
        std::size_t afterBytes = 0;
        int times = 1;  // how many writes fail, one after another
    };

    // What a write did to the disk, told to the observer as it happens (tests and measurements count
    // writes and syncs with it).
    struct FileEvent {
        enum class Kind {
            Unchanged,   // the file already held the bytes: nothing was written
            Write,       // the new file is in place
            FileSync,    // the temporary file's bytes were flushed
            FolderSync,  // the folder holding the renamed file was flushed
        };
        Kind kind = Kind::Write;
        const std::filesystem::path& path;  // the target
        std::span<const std::uint8_t> bytes;
    };
    using Observer = std::function<void(const FileEvent&)>;

    // Makes the root when missing and removes the temporary files of writes that never finished.
    explicit Storage(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathFor(std::string_view name) const;

    bool exists(std::string_view name) const;  // a regular file (not a folder) by that name
    std::optional<std::string> readText(std::string_view name, std::string* outError = nullptr) const;
    std::optional<std::vector<std::uint8_t>> readBytes(std::string_view name,
                                                       std::string* outError = nullptr) const;
    bool writeText(std::string_view name, std::string_view text, std::string* outError = nullptr);
    bool writeBytes(std::string_view name, std::span<const std::uint8_t> bytes,
                    std::string* outError = nullptr);
    // Whether a file was removed; a missing file is not an error and gives false.
    bool remove(std::string_view name, std::string* outError = nullptr);
    // The names of the regular files directly in the folder (the root when empty), sorted.
    std::vector<std::string> list(std::string_view folder = {}) const;

    // Replaces the whole file at pathFor(path) with bytes, or leaves the old file as it was.
    bool writeAtomic(std::string_view path, std::span<const std::uint8_t> bytes,
                     std::string* outError = nullptr);

    // Removes the temporary files writeAtomic leaves when the process dies mid-write, in the root and
    // its subfolders; gives how many went.
    std::size_t removeStaleTemporaryFiles();
    // Whether a file name has the form of writeAtomic's temporary files.
    static bool isTemporaryName(std::string_view fileName);

    void injectWriteFault(WriteFault fault) { fault_ = fault; }
    void clearWriteFault() { fault_ = {}; }
    // One observer at a time; an empty one stops the reports.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    WriteFault::Stage takeFault(std::size_t* outAfterBytes);
    void tell(FileEvent::Kind kind, const std::filesystem::path& path,
              std::span<const std::uint8_t> bytes) const;

    std::filesystem::path root_;
    WriteFault fault_;
    Observer observer_;
};

}  // namespace eng
