/*
 * Reads and replaces files below one root with POSIX calls. Both write methods end in writeAtomic,
 * whose steps must keep their order: compare, write a temporary, flush, close, rename, flush the
 * folder. The constructor clears leftovers by the same name pattern that temporaryName produces.
 * The injected fault and the observer act only on the write path, through takeFault and tell.
 */
#include "engine/Files/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/Crypto/Bytes.h"
#include "engine/Random/SecureRandom.h"

namespace eng {

namespace {

void setError(std::string* outError, std::string text) {
    if (outError) *outError = std::move(text);
}

std::string systemError(const std::string& what, const std::filesystem::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Owns one descriptor and closes it on every way out, so early returns need no cleanup of their
// own. A negative number means nothing is open. Copying is off because two owners would close the
// same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result; a late write error can show up only here.
    int close() {
        const int rc = ::close(fd_);
        // Cleared even when the close failed, so the destructor cannot close a number that may by
        // then belong to another file.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool readAll(const std::filesystem::path& path, std::vector<std::uint8_t>& out, std::string* outError) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        setError(outError, systemError("Cannot open", path, errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        setError(outError, systemError("Cannot read", path, errno));
        return false;
    }
    // Opening a folder for reading succeeds, so the type has to be checked separately.
    if (!S_ISREG(info.st_mode)) {
        setError(outError, "Not a file: " + path.string());
        return false;
    }
    // The reported size is only a first guess; the loop reads on until the system reports the end.
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        // A full buffer would ask for zero bytes and the 0 returned would look like the end of the
        // file. A steady 100-byte file fills its buffer, grows it to 4096, and the next read gives
        // the real 0.
        if (got == out.size()) out.resize(std::max<std::size_t>(out.size() * 2, 4096));  // the file grew
        const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            // A signal came before any byte was read; the same read is tried again.
            if (errno == EINTR) continue;
            setError(outError, systemError("Cannot read", path, errno));
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return true;
}

// Whether the file at path is a regular file holding exactly these bytes. The size is looked at first, so
// a changed file of another size is not read.
bool holdsBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (static_cast<std::uint64_t>(info.st_size) != bytes.size()) return false;
    std::vector<std::uint8_t> held;
    // The file may change between the size check and the read, so the comparison checks both
    // lengths again.
    return readAll(path, held, nullptr) && std::equal(held.begin(), held.end(), bytes.begin(), bytes.end());
}

constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kRandomHexDigits = 16;

bool allOf(std::string_view text, bool (*test)(char)) {
    // An empty part must fail, or ".a..5.tmp" would pass as a name with a process id.
    if (text.empty()) return false;
    for (const char c : text) {
        if (!test(c)) return false;
    }
    return true;
}
bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLowerHexDigit(char c) {
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f');
}

// "." + target name + "." + 16 random hex digits + ".tmp".
std::string temporaryName(const std::string& base) {
    std::uint8_t random[kRandomHexDigits / 2];
    // Eight random bytes give the 16 digits. isTemporaryName must go on recognising this form, or
    // files left by a killed process would stay.
    SecureRandom::fill(random);
    static const char kHex[] = "0123456789abcdef";
    std::string name = "." + base + ".";
    for (const std::uint8_t b : random) {
        name.push_back(kHex[b >> 4]);
        name.push_back(kHex[b & 0xF]);
    }
    name += kTempSuffix;
    return name;
}

}  // namespace

Storage::Storage(std::filesystem::path root) : root_(std::move(root)) {
    std::error_code ec;
    // A failure is not reported here; a later write shows it when its temporary file cannot be
    // created.
    std::filesystem::create_directories(root_, ec);
    removeStaleTemporaryFiles();
}

bool Storage::isTemporaryName(std::string_view name) {
    // At least one character must remain between the leading dot and the suffix. In ".tmp" itself
    // the two would overlap.
    if (name.size() <= 1 + kTempSuffix.size() || !name.starts_with('.') || !name.ends_with(kTempSuffix)) {
        return false;
    }
    name.remove_prefix(1);
    name.remove_suffix(kTempSuffix.size());
    const std::size_t lastDot = name.rfind('.');
    // A dot at 0 means there is no target name, and ruling it out also keeps lastDot - 1 below
    // from wrapping around.
    if (lastDot == std::string_view::npos || lastDot == 0) return false;
    const std::string_view last = name.substr(lastDot + 1);
    if (last.size() == kRandomHexDigits && allOf(last, isLowerHexDigit)) return true;
    // Earlier builds named them by process id and a counter: "." + target + ".<pid>.<n>.tmp".
    const std::size_t pidDot = name.rfind('.', lastDot - 1);
    if (pidDot == std::string_view::npos || pidDot == 0) return false;
    return allOf(last, isDecimalDigit) &&
           allOf(name.substr(pidDot + 1, lastDot - pidDot - 1), isDecimalDigit);
}

std::size_t Storage::removeStaleTemporaryFiles() {
    namespace fs = std::filesystem;
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so a link to a file needs its own test to be left alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (!isTemporaryName(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::filesystem::path Storage::pathFor(std::string_view name) const {
    return root_ / std::filesystem::path(name);
}

bool Storage::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathFor(name), ec);
}

std::optional<std::vector<std::uint8_t>> Storage::readBytes(std::string_view name,
                                                            std::string* outError) const {
    std::vector<std::uint8_t> bytes;
    if (!readAll(pathFor(name), bytes, outError)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Storage::readText(std::string_view name, std::string* outError) const {
    auto bytes = readBytes(name, outError);
    if (!bytes) return std::nullopt;
    std::string_view text = asText(*bytes);
    // Text readers of the platform drop a UTF-8 byte-order mark.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

bool Storage::writeText(std::string_view name, std::string_view text, std::string* outError) {
    return writeAtomic(name, asBytes(text), outError);
}

bool Storage::writeBytes(std::string_view name, std::span<const std::uint8_t> bytes, std::string* outError) {
    return writeAtomic(name, bytes, outError);
}

bool Storage::remove(std::string_view name, std::string* outError) {
    const std::filesystem::path path = pathFor(name);
    if (::unlink(path.c_str()) == 0) return true;
    // A missing file leaves outError untouched, so a caller passing an empty string can tell "was
    // not there" from a real failure.
    if (errno != ENOENT) setError(outError, systemError("Cannot delete", path, errno));
    return false;
}

std::vector<std::string> Storage::list(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    const std::filesystem::path dir = folder.empty() ? root_ : pathFor(folder);
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Uses up one count of the injected fault. Without a fault outAfterBytes is not written, so the
// caller must give it a value first.
Storage::WriteFault::Stage Storage::takeFault(std::size_t* outAfterBytes) {
    if (fault_.stage == WriteFault::Stage::None || fault_.times <= 0) return WriteFault::Stage::None;
    const WriteFault::Stage stage = fault_.stage;
    *outAfterBytes = fault_.afterBytes;
    // With times at 2, the first write leaves 1 and keeps the fault, the second reaches 0 and
    // resets it, and the third runs normally.
    if (--fault_.times <= 0) fault_ = {};
    return stage;
}

void Storage::tell(FileEvent::Kind kind, const std::filesystem::path& path,
                   std::span<const std::uint8_t> bytes) const {
    // The event only borrows the path and bytes, so an observer must copy what it wants to keep
    // after the call.
    if (observer_) observer_(FileEvent{kind, path, bytes});
}

bool Storage::writeAtomic(std::string_view name, std::span<const std::uint8_t> bytes, std::string* outError) {
    using Stage = WriteFault::Stage;
    std::size_t faultAfter = 0;
    const Stage fault = takeFault(&faultAfter);

    const std::filesystem::path target = pathFor(name);
    // A file written earlier with these bytes is already on the disk, its rename flushed with it. An
    // injected fault is for the write itself, so it never takes this way out.
    if (fault == Stage::None && holdsBytes(target, bytes)) {
        tell(FileEvent::Kind::Unchanged, target, bytes);
        return true;
    }
    // A bare file name has no parent path, and opening an empty path fails, so the current folder
    // is named explicitly.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string base = target.filename().string();

    // A hidden temporary beside the target, so the rename stays within one file system.
    std::filesystem::path temp;
    int raw = -1;
    // Only a name already taken is worth another random try; any other error would come back with
    // every name, so it ends the loop.
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = folder / temporaryName(base);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) {
        setError(outError, systemError("Cannot create a file in", folder, errno));
        return false;
    }
    FileDescriptor fd(raw);
    // Every failure after the temporary exists ends here, with the target still untouched. The
    // message is built before the body runs, so close and unlink cannot change the errno it
    // reports. After an explicit close the descriptor is -1 and is not closed again.
    auto failAndClean = [&](std::string text) {
        if (fd.get() >= 0) fd.close();
        ::unlink(temp.c_str());
        setError(outError, std::move(text));
        return false;
    };

    // With afterBytes at 10 and 25 bytes to write, 10 really reach the temporary before the
    // disk-full failure; min keeps a larger setting within the data.
    const std::size_t limit = fault == Stage::Write ? std::min(faultAfter, bytes.size()) : bytes.size();
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd.get(), bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failAndClean(systemError("Cannot write", target, errno));
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    if (fault == Stage::Write) return failAndClean(systemError("Cannot write", target, ENOSPC));
    // The flush must come before the rename, or a power loss could leave the target's name on a
    // file whose bytes never reached the disk.
    if (fault == Stage::Flush || ::fsync(fd.get()) != 0) {
        return failAndClean(systemError("Cannot flush", target, fault == Stage::Flush ? EIO : errno));
    }
    tell(FileEvent::Kind::FileSync, target, bytes);
    // Closed before the rename, so that a late write error is found while the old file is still in
    // place.
    if (fd.close() != 0) return failAndClean(systemError("Cannot write", target, errno));
    // rename swaps the name in one step: a reader opening the target gets either the whole old
    // file or the whole new one.
    if (fault == Stage::Rename || ::rename(temp.c_str(), target.c_str()) != 0) {
        return failAndClean(systemError("Cannot replace", target, fault == Stage::Rename ? EACCES : errno));
    }
    tell(FileEvent::Kind::Write, target, bytes);
    // Make the rename itself durable. The new file is already in place, so a failure here is not one of
    // the write.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) == 0) tell(FileEvent::Kind::FolderSync, target, bytes);
    return true;
}

}  // namespace eng
