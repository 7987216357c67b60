#pragma once
// One entry of the downloaded manifest "_manifest.json". The field names are the JSON keys.
#include <optional>
#include <string>

#include "engine/Json/Fwd.h"

namespace Quorrel::Groundwell::DLC {

class ManifestItemData {
public:
    std::string id;
    std::string file;    // the file name without extension
    std::string type;    // the extension without the dot
    std::string md5;     // MD5 of the deciphered bytes
    std::string md5enc;  // MD5 of the stored text

    // "file.type", worked out on first use and kept.
    const std::string& FullPath() const;
    // "ManifestItemData(id)".
    std::string ToString() const;

    static void describe(eng::json::Members<ManifestItemData>& m);

private:
    mutable std::optional<std::string> _fullPath;
};

}  // namespace Quorrel::Groundwell::DLC
