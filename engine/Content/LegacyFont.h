#pragma once
// A plain (non-mesh) font: other code finds it by its first family name, not by the asset's name.
#include <string>
#include <utility>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Content/FontMetrics.h"

namespace eng {

class LegacyFont : public Asset {
public:
    static constexpr AssetType Type = AssetType::Font;

    LegacyFont(std::string name, FontMetrics metrics)
        : Asset(std::move(name)), metrics_(std::move(metrics)) {}

    const FontMetrics& metrics() const { return metrics_; }
    // The first family name, or "" when the record lists none.
    std::string firstFamilyName() const {
        return metrics_.familyNames.empty() ? "" : metrics_.familyNames[0];
    }

private:
    FontMetrics metrics_;
};

}  // namespace eng
