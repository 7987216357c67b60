#pragma once
// A text-mesh font: found by its own name (the asset's name), measured by its metrics.
#include <string>
#include <utility>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Content/FontMetrics.h"

namespace eng {

class FontAsset : public Asset {
public:
    static constexpr AssetType Type = AssetType::Font;

    FontAsset(std::string name, FontMetrics metrics) : Asset(std::move(name)), metrics_(std::move(metrics)) {}

    const FontMetrics& metrics() const { return metrics_; }

private:
    FontMetrics metrics_;
};

}  // namespace eng
