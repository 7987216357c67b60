#pragma once
// The claim of one server on its data folder: an exclusive lock on "glissom-server.lock" in the folder,
// held from before the database is opened until the server's router goes. A second server on the same
// folder, in this process or another, is refused before it touches the database, whose write-ahead log
// another writer's open and close could otherwise take from the running server. The lock goes with the
// process, also when it is killed; the file stays.
#include <string>

namespace glissom::server {

class DataFolderLock {
public:
    // Throws std::runtime_error ("the data folder DIR is in use by another server") when another holder
    // has the folder, or when the lock file cannot be made.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace glissom::server
