#include "game/Launch/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace Glissom::Launch {

namespace {

// Who holds the lock: this process and when it started.
std::string HolderLine() {
    char when[32] = "an unknown time";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc) != nullptr) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return "process " + std::to_string(::getpid()) + ", started " + when;
}

// The holder as its file names it: the first line, printable characters only, kept short (another
// program may have left anything there).
std::string ReadHolder(int fd) {
    char buffer[200];
    const ssize_t read = ::pread(fd, buffer, sizeof buffer, 0);
    std::string holder;
    for (ssize_t i = 0; i < read && buffer[i] != '\n'; ++i) {
        const unsigned char c = static_cast<unsigned char>(buffer[i]);
        holder += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    return holder.empty() ? "a process that has not yet named itself" : holder;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        _refusal = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        _refusal = error == EWOULDBLOCK
                       ? "another game runs on the data folder " + folder.string() + " (" + ReadHolder(fd) +
                             "); one game per data folder: stop that one first, or pass another --data-dir"
                       : "cannot lock " + path.string() + ": " + std::strerror(error);
        ::close(fd);
        return;
    }
    _fd = fd;
    // The holder's name is only for the message of a run that is refused; a failed write leaves the lock.
    const std::string holder = HolderLine() + "\n";
    if (::ftruncate(_fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(_fd, holder.data(), holder.size(), 0);
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace Glissom::Launch
