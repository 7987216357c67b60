#include "Groundwell/DLC/ManifestItemData.h"

#include "engine/Json/Json.h"

namespace Quorrel::Groundwell::DLC {

const std::string& ManifestItemData::FullPath() const {
    if (!_fullPath) _fullPath = file + "." + type;
    return *_fullPath;
}

std::string ManifestItemData::ToString() const {
    return "ManifestItemData(" + id + ")";
}

void ManifestItemData::describe(eng::json::Members<ManifestItemData>& m) {
    m.member("id", &ManifestItemData::id)
        .member("file", &ManifestItemData::file)
        .member("type", &ManifestItemData::type)
        .member("md5", &ManifestItemData::md5)
        .member("md5enc", &ManifestItemData::md5enc);
}

}  // namespace Quorrel::Groundwell::DLC
