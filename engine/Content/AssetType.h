#pragma once
// The kinds of content the catalogue lists, with their names in "catalogue.json".
#include <optional>
#include <string_view>

namespace eng {

enum class AssetType {
    Text,
    Sprite,
    Atlas,
    Template,
    Material,
    Font,
    StyleSheet,
    Controller,
    Skeleton,
    AudioBank,
    Texture,
    SkeletonAtlas
};

// "text", "sprite", "atlas", "template", "material", "font", "styleSheet", "controller", "skeleton",
// "audioBank", "texture", "skeletonAtlas".
std::string_view assetTypeName(AssetType type);
std::optional<AssetType> parseAssetType(std::string_view name);

// The catalogue type of an asset class, when it declares one (`static constexpr AssetType Type`).
template <class T>
constexpr std::optional<AssetType> assetTypeOf() {
    if constexpr (requires { T::Type; }) {
        return T::Type;
    } else {
        return std::nullopt;
    }
}

}  // namespace eng
