#pragma once
// Where one catalogued asset lives: its primary key (its address key), its type and its path.
#include <string>

#include "engine/Content/AssetType.h"

namespace eng {

struct ResourceLocation {
    std::string primaryKey;
    AssetType type = AssetType::Text;
    std::string path;

    bool operator==(const ResourceLocation&) const = default;
};

}  // namespace eng
