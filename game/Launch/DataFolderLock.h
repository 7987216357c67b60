#pragma once
// One game per data folder: two games on one folder would make two accounts on a fresh server database
// (later runs logging in as either) or meet "database is locked" on an existing one. The lock is an
// flock on the folder's "glissom.lock", held while this object lives and let go by the system however the
// process ends; the file names the holder, so a second run can say who it is.
#include <filesystem>
#include <string>

namespace Glissom::Launch {

class DataFolderLock {
public:
    static constexpr const char* FileName = "glissom.lock";

    // Tries once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return _fd >= 0; }
    // Why the lock is not held, for the user: who holds it, or why the file could not be opened.
    const std::string& Refusal() const { return _refusal; }

private:
    int _fd = -1;
    std::string _refusal;
};

}  // namespace Glissom::Launch
