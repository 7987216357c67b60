#pragma once
// The style of the standard button, shared by the buttons that point at it: its sprites and, for each
// label (internal, external, cost, attention and cancel), the font, the font's material by name, the
// auto-size range and the font style. The button takes it when it is made, unless it keeps its own look.
#include <memory>
#include <string>

#include "engine/UI/RichLabel.h"

namespace eng {
class FontAsset;
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::UI {

struct InterfaceButtonConfig {
    std::shared_ptr<eng::Sprite> backgroundSprite, costIconSprite, attentionSprite, shadowSprite, cancelBGSprite,
        cancelCircleSprite;

    std::shared_ptr<eng::FontAsset> internalFontAsset;
    std::string internalFontMat;
    float internalFontMin = 18.0f, internalFontMax = 72.0f;
    eng::FontStyles internalFontStyle = eng::FontStyles::Normal;

    std::shared_ptr<eng::FontAsset> externalFontAsset;
    std::string externalFontMat;
    float externalFontMin = 18.0f, externalFontMax = 72.0f;
    eng::FontStyles externalFontStyle = eng::FontStyles::Normal;

    std::shared_ptr<eng::FontAsset> costFontAsset;
    std::string costFontMat;
    float costFontMin = 18.0f, costFontMax = 72.0f;
    eng::FontStyles costFontStyle = eng::FontStyles::Normal;

    std::shared_ptr<eng::FontAsset> attnFontAsset;
    std::string attnFontMat;
    float attnFontMin = 18.0f, attnFontMax = 72.0f;
    eng::FontStyles attnFontStyle = eng::FontStyles::Normal;

    // The cancel label keeps its own font and material where these are not set.
    std::shared_ptr<eng::FontAsset> cancelFontAsset;
    std::string cancelFontMat;
    float cancelFontMin = 18.0f, cancelFontMax = 72.0f;
    eng::FontStyles cancelFontStyle = eng::FontStyles::Normal;
};

}  // namespace VerrinGamePlatform::UI
