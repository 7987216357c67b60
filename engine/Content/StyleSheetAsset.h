#pragma once
// A text style sheet: named styles, read from its file in the field form:
//   {"styles": [{"name": "Title", "opening": "<size=120%>", "closing": "</size>"}, ...]}
// The text package's global default sheet is per-engine state (defaultStyleSheet()), none in a new
// engine.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"
#include "engine/Content/TextStyle.h"

namespace eng {

class StyleSheetAsset : public Asset {
public:
    static constexpr AssetType Type = AssetType::StyleSheet;

    StyleSheetAsset(std::string name, std::vector<TextStyle> styles)
        : Asset(std::move(name)), styles_(std::move(styles)) {}

    // Null (with the reader's error in outError) for a text that is not a style sheet.
    static std::shared_ptr<StyleSheetAsset> fromText(std::string name, std::string_view json,
                                                     std::string& outError);

    const std::vector<TextStyle>& styles() const { return styles_; }
    // The first style of exactly that name, or null.
    const TextStyle* find(std::string_view styleName) const;

    // The current engine's default sheet, which text without a sheet of its own uses.
    static std::shared_ptr<StyleSheetAsset>& defaultStyleSheet();

private:
    std::vector<TextStyle> styles_;
};

}  // namespace eng
