/*
 * Sets a banner's title and resizes the banner to match. BuildBanner creates the rectangle and
 * label, Text looks up a string, and SetTitle writes it and passes the label's change of size on
 * to the banner.
 */
#include "platform/UI/Shop/ShopTitleBanner.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/Shop/ShopFixedPanel.h"

namespace VerrinGamePlatform::UI {

std::string ShopTitleBanner::Title() const {
    const eng::RichLabel* label = TitleLable.get();
    return label != nullptr ? label->text : std::string();
}

std::string ShopTitleBanner::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void ShopTitleBanner::SetTitle(const std::string& text) {
    eng::RichLabel* label = TitleLable.get();
    if (label == nullptr) return;
    eng::UiRect* labelRect = label->sceneObject().getComponent<eng::UiRect>();
    eng::UiRect* bannerRect = sceneObject().getComponent<eng::UiRect>();
    // Measured before the text changes, as both resizes below are differences from this size.
    const eng::Vector2 oldLabel = labelRect != nullptr ? labelRect->size() : eng::Vector2{};
    label->text = text;
    // The text is already set here, so a missing rectangle costs the resize but not the title.
    if (labelRect == nullptr || bannerRect == nullptr) return;
    // The text's own size; a label without a font to measure keeps its rectangle.
    const float width = label->preferredWidth(), height = label->preferredHeight();
    if (width <= 0.0f || height <= 0.0f) return;
    // The difference is added to sizeDelta instead of setting the size outright, so the offset
    // between the two that anchors can cause is kept.
    labelRect->setSizeDelta(labelRect->sizeDelta() + eng::Vector2{width - oldLabel.x, height - oldLabel.y});
    const eng::Vector2 newLabel = labelRect->size();
    // An 800 x 80 label whose text measures 900 x 80 makes the banner 100 wider. A next title of
    // 600 x 80 then makes it 300 narrower, so repeated calls do not add up errors.
    bannerRect->setSizeDelta(bannerRect->sizeDelta() +
                             eng::Vector2{newLabel.x - oldLabel.x, newLabel.y - oldLabel.y});
}

void ShopTitleBanner::BuildBanner(eng::SceneObject& object, ShopTitleBanner& banner) {
    eng::UiRect* rect = object.getComponent<eng::UiRect>();
    if (rect == nullptr) rect = &object.addComponent<eng::UiRect>();
    // This starting size pairs with the 800 x 80 label below; SetTitle keeps the margin between
    // them.
    rect->setSizeDelta({ShopFixedPanel::PanelWidth, ShopFixedPanel::PanelHeight});
    banner.TitleLable = eng::UiBuilder::makeRect(object, "Title", {0.5f, 0.5f}, {800.0f, 80.0f})
                            .addComponent<eng::RichLabel>();
}

}  // namespace VerrinGamePlatform::UI
