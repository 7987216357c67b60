/*
 * Maps asset types to catalogue names and back by scanning one table, so both directions agree.
 * Matching is exact and case-sensitive: "styleSheet" parses, "stylesheet" gives nullopt.
 */
#include "engine/Content/AssetType.h"

#include <array>
#include <utility>

namespace eng {

namespace {
// A new enum value needs a row here and a larger array size; without one it is named "unknown" and
// cannot be parsed.
constexpr std::array<std::pair<AssetType, std::string_view>, 12> names{{
    {AssetType::Text, "text"},
    {AssetType::Sprite, "sprite"},
    {AssetType::Atlas, "atlas"},
    {AssetType::Template, "template"},
    {AssetType::Material, "material"},
    {AssetType::Font, "font"},
    {AssetType::StyleSheet, "styleSheet"},
    {AssetType::Controller, "controller"},
    {AssetType::Skeleton, "skeleton"},
    {AssetType::AudioBank, "audioBank"},
    {AssetType::Texture, "texture"},
    {AssetType::SkeletonAtlas, "skeletonAtlas"},
}};
}  // namespace

std::string_view assetTypeName(AssetType type) {
    for (const auto& [t, name] : names)
        if (t == type) return name;
    return "unknown";
}

std::optional<AssetType> parseAssetType(std::string_view name) {
    for (const auto& [t, n] : names)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace eng
