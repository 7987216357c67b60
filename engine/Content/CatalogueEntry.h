#pragma once
// One asset of the catalogue: its address key, type, path under the content folder, and the labels
// under which group loads find it. In-memory entries (tests, generated content) carry their text.
#include <optional>
#include <string>
#include <vector>

#include "engine/Content/AssetType.h"

namespace eng {

struct CatalogueEntry {
    std::string key;
    AssetType type = AssetType::Text;
    std::string path;
    std::vector<std::string> labels;
    std::optional<std::string> inMemoryText;
};

}  // namespace eng
