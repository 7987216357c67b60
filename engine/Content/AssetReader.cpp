#include "engine/Content/AssetReader.h"

#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"

namespace eng {

std::shared_ptr<Asset> AssetReader::read(const std::string& name, AssetType type, std::string text,
                                         std::string& outError) {
    switch (type) {
        case AssetType::Text:
            return std::make_shared<TextAsset>(name, std::move(text));
        case AssetType::Font: {
            FontMetrics metrics;
            std::string error;
            if (!FontMetrics::read(text, metrics, error)) {
                outError = "The font '" + name + "' cannot be read: " + error;
                return nullptr;
            }
            if (metrics.legacy) return std::make_shared<LegacyFont>(name, std::move(metrics));
            return std::make_shared<FontAsset>(name, std::move(metrics));
        }
        case AssetType::StyleSheet: {
            std::string error;
            auto sheet = StyleSheetAsset::fromText(name, text, error);
            if (!sheet) outError = "The style sheet '" + name + "' cannot be read: " + error;
            return sheet;
        }
        case AssetType::Material:
            // Nothing draws here: a material is known only by its name.
            return std::make_shared<Asset>(name);
        default:
            outError = "Assets of type '" + std::string(assetTypeName(type)) + "' cannot be loaded yet ('" +
                       name + "').";
            return nullptr;
    }
}

}  // namespace eng
