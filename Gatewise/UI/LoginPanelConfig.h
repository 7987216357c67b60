#pragma once
// The look shared by the login panels: a background picture and the title and description fonts with
// their material, automatic size range and style. A configuration asset, held shared by the panels.
#include <memory>
#include <string>

namespace eng {
class FontAsset;
class Sprite;
}  // namespace eng

namespace Gatewise::UI {

struct LoginPanelConfig {
    std::shared_ptr<eng::Sprite> backgroundSprite;
    std::shared_ptr<eng::FontAsset> titleFontAsset;
    std::string titleFontMat;
    float titleFontMin = 18.0f;
    float titleFontMax = 72.0f;
    int titleFontStyle = 0;
    std::shared_ptr<eng::FontAsset> descFontAsset;
    std::string descFontMat;
    float descFontMin = 18.0f;
    float descFontMax = 72.0f;
    int descFontStyle = 0;
};

}  // namespace Gatewise::UI
