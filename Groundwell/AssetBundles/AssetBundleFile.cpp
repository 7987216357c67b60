/*
 * Converts a list of bundle entries to the bytes of a bundle file and back. Reading tests the
 * header first, then walks the entries in file order through a bounds-checked cursor and stops at
 * the first problem, giving its reason as text. Writing applies the same type and name rules
 * before it appends an entry, and raises an exception instead of returning a reason. The two
 * directions must keep the same field order and widths, so a change to one needs the same change
 * in the other.
 */
#include "Groundwell/AssetBundles/AssetBundleFile.h"

#include <cstring>
#include <limits>
#include <unordered_set>

#include "engine/Content/AssetType.h"
#include "engine/Text/ArgumentException.h"

namespace Quorrel::Groundwell::AssetBundles {

namespace {
constexpr char kMark[4] = {'Q', 'B', 'N', 'D'};
// Mark 4, version 2, flags 2 and count 4 bytes make 12.
constexpr std::size_t kHeaderSize = 12;
// A type byte, one type character, a name length, one name character and a data length.
constexpr std::size_t kSmallestEntry = 1 + 1 + 2 + 1 + 4;

// Reads forward through bytes it does not own, so they must outlive it. A take that fails leaves
// both the position and the output as they were.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // The position never passes the end, because every advance is checked first, so this
    // subtraction cannot wrap.
    std::size_t left() const { return bytes_.size() - at_; }
    // Builds a little-endian number of at most 8 bytes: with n = 2, the bytes 34 12 (hexadecimal)
    // give 0x1234.
    bool take(std::size_t n, std::uint64_t& out) {
        if (left() < n) return false;
        out = 0;
        for (std::size_t i = 0; i < n; ++i) out |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += n;
        return true;
    }
    bool takeText(std::size_t n, std::string& out) {
        if (left() < n) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// Appends the low n bytes, lowest first, and drops any higher ones. Callers therefore check that a
// length fits its field before they come here.
void put(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
}  // namespace

bool AssetBundleFile::isKnownType(std::string_view type) {
    return type == ManifestType || eng::parseAssetType(type).has_value();
}

std::optional<std::vector<AssetBundleFile::Entry>> AssetBundleFile::read(std::span<const std::uint8_t> bytes,
                                                                         std::string& outError) {
    auto fail = [&](std::string reason) -> std::optional<std::vector<Entry>> {
        outError = std::move(reason);
        return std::nullopt;
    };
    // The size is tested first so that memcmp has four bytes to compare. It also guarantees the 8
    // bytes taken below, which is why those three results are not looked at.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0)
        return fail("not an asset bundle file");
    Cursor cursor(bytes.subspan(sizeof kMark));
    std::uint64_t version = 0, flags = 0, count = 0;
    cursor.take(2, version);
    cursor.take(2, flags);
    cursor.take(4, count);
    if (version != FormatVersion) return fail("unknown bundle format version " + std::to_string(version));
    if (flags != 0) return fail("unknown bundle flags " + std::to_string(flags));
    // Checked before reserving, so a forged count cannot ask for more memory than the file could fill.
    if (count > cursor.left() / kSmallestEntry) return fail("the bundle lists more entries than it holds");

    std::vector<Entry> entries;
    entries.reserve(count);
    std::unordered_set<std::string> names;
    for (std::uint64_t i = 0; i < count; ++i) {
        Entry entry;
        std::uint64_t length = 0;
        // The length is reused for all three fields; the text is taken only if its length could be
        // read.
        if (!cursor.take(1, length) || !cursor.takeText(length, entry.type))
            return fail("entry " + std::to_string(i) + " is cut short");
        if (!isKnownType(entry.type)) return fail("entry " + std::to_string(i) + " has an unknown type");
        if (!cursor.take(2, length) || !cursor.takeText(length, entry.name))
            return fail("entry " + std::to_string(i) + " is cut short");
        if (entry.name.empty()) return fail("entry " + std::to_string(i) + " has no name");
        // The set keeps its own copy of the name, so the entry can still be moved into the result
        // below.
        if (!names.insert(entry.name).second) return fail("the name '" + entry.name + "' is used twice");
        if (!cursor.take(4, length) || !cursor.takeText(length, entry.data))
            return fail("entry '" + entry.name + "' is cut short");
        entries.push_back(std::move(entry));
    }
    if (cursor.left() != 0) return fail("bytes follow the last entry");
    return entries;
}

std::vector<std::uint8_t> AssetBundleFile::write(const std::vector<Entry>& entries) {
    std::unordered_set<std::string> names;
    std::vector<std::uint8_t> out(kMark, kMark + sizeof kMark);
    put(out, FormatVersion, 2);
    put(out, 0, 2);
    put(out, entries.size(), 4);
    for (const Entry& entry : entries) {
        if (!isKnownType(entry.type))
            throw eng::ArgumentException("Unknown bundle entry type '" + entry.type + "'");
        // The length field has two bytes: a name of 65536 bytes would be stored with length 0 and
        // its text read as the next field.
        if (entry.name.empty() || entry.name.size() > std::numeric_limits<std::uint16_t>::max())
            throw eng::ArgumentException("A bundle entry name must have 1 to 65535 bytes");
        if (!names.insert(entry.name).second)
            throw eng::ArgumentException("The bundle entry name '" + entry.name + "' is used twice");
        if (entry.data.size() > std::numeric_limits<std::uint32_t>::max())
            throw eng::ArgumentException("The bundle entry '" + entry.name + "' is too large");
        // Type "text", name "a" and data "hi" take 1 + 4 + 2 + 1 + 4 + 2 = 14 bytes.
        put(out, entry.type.size(), 1);
        out.insert(out.end(), entry.type.begin(), entry.type.end());
        put(out, entry.name.size(), 2);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        put(out, entry.data.size(), 4);
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    }
    return out;
}

}  // namespace Quorrel::Groundwell::AssetBundles
