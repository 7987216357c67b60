/*
 * Turns the text of a catalogue entry into an asset record of the given type. A reader registered
 * with the current engine for that type takes precedence; without one, a switch builds the types
 * handled here. Failure returns null and puts a message naming the asset in outError.
 */
#include "engine/Content/AssetReader.h"

#include <array>

#include "engine/Content/FontAsset.h"
#include "engine/Content/LegacyFont.h"
#include "engine/Content/StyleSheetAsset.h"
#include "engine/Content/TextAsset.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

namespace {
// Readers of the kinds whose records live in other engine folders, set by the engine when it starts.
struct AddedReaders {
    // Indexed by the numeric value of AssetType; null means no reader was added for that type.
    std::array<AssetReader::ReadFunction, 32> byType{};
};
}  // namespace

// Needs a current engine, whose state holds the table. A type value of 32 or more makes at throw
// std::out_of_range.
void AssetReader::setReader(AssetType type, ReadFunction reader) {
    engine().state().get<AddedReaders>().byType.at(static_cast<std::size_t>(type)) = reader;
}

std::shared_ptr<Asset> AssetReader::read(const std::string& name, AssetType type, std::string text,
                                         std::string& outError) {
    // With no engine there is no table to consult, and the switch below does the work alone.
    if (Engine::current()) {
        if (ReadFunction reader =
                engine().state().get<AddedReaders>().byType.at(static_cast<std::size_t>(type))) {
            std::string error;
            auto asset = reader(name, text, error);
            if (!asset)
                outError =
                    "The " + std::string(assetTypeName(type)) + " '" + name + "' cannot be read: " + error;
            return asset;
        }
    }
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
            // The metrics have to be parsed first, because the flag that picks the class comes
            // from them.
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
