#pragma once
// The look shared by the login panels' buttons: a background picture and the title font with its
// material, automatic size range and style. A configuration asset, held shared by the buttons.
#include <memory>
#include <string>

namespace eng {
class FontAsset;
class Sprite;
}  // namespace eng

namespace Gatewise::UI {

struct LoginPanelButtonConfig {
    std::shared_ptr<eng::Sprite> backgroundSprite;
    std::shared_ptr<eng::FontAsset> titleFontAsset;
    std::string titleFontMat;
    float titleFontMin = 18.0f;
    float titleFontMax = 72.0f;
    int titleFontStyle = 0;
};

}  // namespace Gatewise::UI
