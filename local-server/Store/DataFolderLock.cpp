#include "local-server/Store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace glissom::server {

// flock, not fcntl: an fcntl lock would go when any descriptor of the file closes in this process, and
// the lock file is opened once per claim.
DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / "glissom-server.lock").string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        throw std::runtime_error("cannot make the lock file " + path + ": " + std::strerror(errno));
    }
    int rc = 0;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("the data folder " + folder + " is in use by another server");
        }
        throw std::runtime_error("cannot lock " + path + ": " + std::strerror(error));
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace glissom::server
