#pragma once
// The style of a grid menu slot, shared by the slots that point at it: its sprites, whether the
// attention count and the level pips show at all, and the attention count's font, the font's material
// by name, its auto-size range and style.
#include <memory>
#include <string>

#include "engine/UI/RichLabel.h"

namespace eng {
class FontAsset;
class Sprite;
}  // namespace eng

namespace VerrinGamePlatform::UI {

struct GridMenuButtonConfig {
    std::shared_ptr<eng::Sprite> backgroundSprite, highlightedSprite, selectionSprite, reticleSprite,
        attentionSprite;
    bool attentionEnabled = true;
    bool levelEnabled = true;
    std::shared_ptr<eng::FontAsset> attnFontAsset;
    std::string attnFontMat;
    float attnFontMin = 18.0f, attnFontMax = 72.0f;
    eng::FontStyles attnFontStyle = eng::FontStyles::Normal;
};

}  // namespace VerrinGamePlatform::UI
