#pragma once
// The style asset the standard button applies to itself: its sprites, and for each of its text roles
// (internal, external, cost, attention, cancel) a font, the font's material, the auto-size range and a
// font style. Plain data.
#include <memory>
#include <string>

#include "engine/Content/FontAsset.h"
#include "engine/Sprites/Sprite.h"

namespace VerrinGamePlatform::UI {

class InterfaceButtonConfig {
public:
    std::shared_ptr<eng::Sprite> backgroundSprite;
    std::shared_ptr<eng::Sprite> costIconSprite;
    std::shared_ptr<eng::Sprite> attentionSprite;
    std::shared_ptr<eng::Sprite> shadowSprite;
    std::shared_ptr<eng::Sprite> cancelBGSprite;
    std::shared_ptr<eng::Sprite> cancelCircleSprite;

    // Font styles are the text package's flags (bold 1, italic 2, ...).
    std::shared_ptr<eng::FontAsset> internalFontAsset;
    std::string internalFontMat;
    float internalFontMin = 0.0f;
    float internalFontMax = 0.0f;
    int internalFontStyle = 0;

    std::shared_ptr<eng::FontAsset> externalFontAsset;
    std::string externalFontMat;
    float externalFontMin = 0.0f;
    float externalFontMax = 0.0f;
    int externalFontStyle = 0;

    std::shared_ptr<eng::FontAsset> costFontAsset;
    std::string costFontMat;
    float costFontMin = 0.0f;
    float costFontMax = 0.0f;
    int costFontStyle = 0;

    std::shared_ptr<eng::FontAsset> attnFontAsset;
    std::string attnFontMat;
    float attnFontMin = 0.0f;
    float attnFontMax = 0.0f;
    int attnFontStyle = 0;

    std::shared_ptr<eng::FontAsset> cancelFontAsset;
    std::string cancelFontMat;
    float cancelFontMin = 0.0f;
    float cancelFontMax = 0.0f;
    int cancelFontStyle = 0;
};

}  // namespace VerrinGamePlatform::UI
