#include "Groundwell/DLC/ManifestItemData.h"

namespace Quorrel::Groundwell::DLC {

const std::string& ManifestItemData::FullPath() const {
    if (!_fullPath) _fullPath = file + "." + type;
    return *_fullPath;
}

std::string ManifestItemData::ToString() const {
    return "ManifestItemData(" + id + ")";
}

}  // namespace Quorrel::Groundwell::DLC
