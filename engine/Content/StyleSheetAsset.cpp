/*
 * Builds style sheets from JSON, looks styles up by name, and gives access to the engine's default
 * sheet.
 */
#include "engine/Content/StyleSheetAsset.h"

#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

namespace {
// Mirrors the file's top-level object, so that the asset itself is made only after a successful
// read.
struct StyleSheetRecord {
    std::vector<TextStyle> styles;
    static void describe(json::Members<StyleSheetRecord>& m) {
        m.member("styles", &StyleSheetRecord::styles);
    }
};

// Held in the engine's state slots, so each engine has its own default sheet.
struct TextSettings {
    std::shared_ptr<StyleSheetAsset> defaultStyleSheet;
};
}  // namespace

std::shared_ptr<StyleSheetAsset> StyleSheetAsset::fromText(std::string name, std::string_view json,
                                                           std::string& outError) {
    StyleSheetRecord record;
    const json::ReadResult result = json::fromJsonFieldOverwrite(json, record);
    if (!result.ok()) {
        outError = result.message();
        return nullptr;
    }
    return std::make_shared<StyleSheetAsset>(std::move(name), std::move(record.styles));
}

// The pointer refers into this sheet's own list, so it must not outlive the sheet.
const TextStyle* StyleSheetAsset::find(std::string_view styleName) const {
    for (const auto& style : styles_)
        if (style.name == styleName) return &style;
    return nullptr;
}

// Returns the slot itself by reference: assigning to it replaces the default sheet.
std::shared_ptr<StyleSheetAsset>& StyleSheetAsset::defaultStyleSheet() {
    return engine().state().get<TextSettings>().defaultStyleSheet;
}

}  // namespace eng
