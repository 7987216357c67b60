#pragma once
// The texture atlas of a skeletal animation: the page images its parts are cut from and the names of the
// regions on them. Nothing draws here, so the record keeps only names; the skeletal player finds a part's
// region by name.
//
// A skeleton atlas file (catalogue type "skeletonAtlas") is
//   {"pages": ["Moth_Blue.png"], "regions": ["wing_left", "wing_right", "body"]}
// Shared like every asset. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"

namespace eng {

class SkeletonAtlasAsset : public Asset {
public:
    static constexpr AssetType Type = AssetType::SkeletonAtlas;

    SkeletonAtlasAsset(std::string name, std::vector<std::string> pages, std::vector<std::string> regions)
        : Asset(std::move(name)), pages_(std::move(pages)), regions_(std::move(regions)) {}

    const std::vector<std::string>& pages() const { return pages_; }
    const std::vector<std::string>& regions() const { return regions_; }
    bool hasRegion(std::string_view region) const;

    // Reads a skeleton atlas file. Null, with the reason in outError, when the text is not one.
    static std::shared_ptr<SkeletonAtlasAsset> fromText(std::string name, std::string_view text,
                                                        std::string& outError);
    // The file form; reads back as the same record.
    std::string toText() const;

private:
    std::vector<std::string> pages_;
    std::vector<std::string> regions_;
};

}  // namespace eng
