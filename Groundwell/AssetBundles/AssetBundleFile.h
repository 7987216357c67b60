#pragma once
// The file form of an asset bundle: named assets, each stored as the text of its file (a text asset, a
// font or style-sheet record, a bundle manifest ...) under a type name. All numbers little-endian:
//
//   "QBND"            4 bytes, the mark of a bundle file
//   version           u16, 1
//   flags             u16, 0
//   count             u32, the number of entries
//   count entries:    u8 type length, type name (a catalogue type such as "text", or "bundleManifest")
//                     u16 name length, name (not empty, unique in the bundle)
//                     u32 data length, data
//
// Nothing may follow the last entry. The form is canonical: a file that reads writes back byte for byte.
// The bundle's own name is not stored; it is the file's name.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorrel::Groundwell::AssetBundles {

class AssetBundleFile {
public:
    struct Entry {
        std::string type;
        std::string name;
        std::string data;
        bool operator==(const Entry&) const = default;
    };

    static constexpr std::uint16_t FormatVersion = 1;
    // The type name of a bundle manifest entry (the others are the catalogue's type names).
    static constexpr std::string_view ManifestType = "bundleManifest";

    // The entries in file order, or nothing with the reason in outError for bytes that are not a bundle
    // file (a short or overlong file, an unknown version, type or flag, an empty or repeated name).
    static std::optional<std::vector<Entry>> read(std::span<const std::uint8_t> bytes, std::string& outError);
    // The file of the entries. Raises eng::ArgumentException for entries read() would refuse.
    static std::vector<std::uint8_t> write(const std::vector<Entry>& entries);

    static bool isKnownType(std::string_view type);
};

}  // namespace Quorrel::Groundwell::AssetBundles
