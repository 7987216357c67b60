/*
 * Draws one trait line from two stored settings, the text state and the percentage step. SetItem
 * derives both from a flower, while the two setters change one each, and all three end in
 * UpdatePercentage, which repaints the label, fuse icons and item icon. That in turn ends in
 * UpdateSpacing, which needs the new text and the fuse icons' visibility to be in place already.
 */
#include "platform/UI/Book/SummonItemDisplay.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

void SummonItemDisplay::Init(Sprites::AssetLoader* assetLoader) {
    _assetLoader = assetLoader;
}

void SummonItemDisplay::BuildParts(eng::SceneObject& object, SummonItemDisplay& display) {
    object.addComponent<eng::UiRect>().setSizeDelta({180.0f, 60.0f});
    display._itemIcon = BookParts::BuildImage(object, "ItemIcon");
    eng::SceneObject& percentage = object.createChild("Percentage");
    display._percentageRect = percentage.addComponent<eng::UiRect>();
    display._percentageRect->setSizeDelta({120.0f, 60.0f});
    display._percentageText = BookParts::BuildLabel(percentage, "Text");
    eng::SceneObject& icons = percentage.createChild("FuseIcons");
    display._numberIconParent = icons.addComponent<eng::UiRect>();
    display._numberIconParent->setSizeDelta({40.0f, 40.0f});
    display._fuseIcon = BookParts::BuildImage(icons, "FuseIcon");
    // UpdatePercentage tints the icons in this list, so an icon left out of it would keep its own
    // colour.
    display._itemIcons.push_back(display._fuseIcon);
    display._normalMaterial = "UIDefault";
    display._noItemsMaterial = "UIGreyscale";
}

void SummonItemDisplay::SetTextState(TextStates state) {
    _textState = state;
    UpdatePercentage();
}

void SummonItemDisplay::SetPercentage(Percentages percentage) {
    _percentage = percentage;
    UpdatePercentage();
}

void SummonItemDisplay::SetItem(const Data::SummonFlowerItem& item, bool isFused) {
    if (eng::Image* icon = _itemIcon.get())
        if (_assetLoader != nullptr) icon->sprite = _assetLoader->GetFlowerSprite(item);
    const float p = item.percentage;
    // The strength is rounded down to the nearest step: 0.35 fails the 0.5 test, passes 0.2 and
    // reads "20%". Anything under 0.1 becomes None, which has an empty text and the greyed icon.
    _percentage = p >= 1.0f   ? Percentages::OneHundred
                  : p >= 0.5f ? Percentages::Fifty
                  : p >= 0.2f ? Percentages::Twenty
                  : p >= 0.1f ? Percentages::Ten
                              : Percentages::None;
    // This replaces any state set before, Hidden included, so a line that should stay hidden must
    // be hidden again after SetItem.
    if (_percentage == Percentages::OneHundred)
        _textState = isFused ? TextStates::FuseToMax : TextStates::Max;
    else
        _textState = isFused ? TextStates::Fuse : TextStates::Normal;
    UpdatePercentage();
}

void SummonItemDisplay::UpdatePercentage() {
    eng::RichLabel* text = _percentageText.get();
    // The label is required: without it the fuse icons and the item icon are not updated either.
    if (text == nullptr) return;
    text->sceneObject().setActive(_textState != TextStates::Hidden);
    switch (_textState) {
        case TextStates::Normal:
            text->color = _normalColor;
            break;
        case TextStates::Fuse:
            text->color = _fuseColor;
            break;
        case TextStates::Max:
        case TextStates::FuseToMax:
            text->color = _maxColor;
            break;
        case TextStates::Hidden:
            break;
    }
    // Indexed by the value of Percentages, so the order here must follow that enum.
    static const char* const Texts[] = {"", "10%", "20%", "50%", "100%"};
    text->text = Texts[static_cast<int>(_percentage)];
    const bool fusing = _textState == TextStates::Fuse || _textState == TextStates::FuseToMax;
    if (eng::UiRect* icons = _numberIconParent.get()) icons->sceneObject().setActive(fusing);
    // Outside the two fuse states the icons keep their last colour, which does not show because
    // their parent has just been switched off.
    for (const eng::Ref<eng::Image>& ref : _itemIcons) {
        eng::Image* image = ref.get();
        if (image == nullptr) continue;
        if (_textState == TextStates::Fuse) image->color = _fuseColor;
        if (_textState == TextStates::FuseToMax) image->color = _maxColor;
    }
    // With both names empty the icon's colour is left alone too, not just the recorded material
    // name.
    if (!_normalMaterial.empty() || !_noItemsMaterial.empty()) {
        if (eng::Image* icon = _itemIcon.get()) {
            const bool none = _percentage == Percentages::None;
            _itemIconMaterial = none ? _noItemsMaterial : _normalMaterial;
            icon->color = none ? _noItemsColor : eng::Color{1, 1, 1, 1};
        }
    }
    UpdateSpacing();
}

void SummonItemDisplay::UpdateSpacing() {
    eng::RichLabel* text = _percentageText.get();
    eng::UiRect* icons = _numberIconParent.get();
    if (text == nullptr || icons == nullptr) return;
    // Room is set aside only while the fuse icons are on. With the built sizes that is 40 + 8 =
    // 48, which leaves the text 72 of the 120 and moves it 24 to the right; with the icons off the
    // text gets all 120.
    const float reserved = icons->sceneObject().activeSelf() ? icons->sizeDelta().x + _spacing : 0.0f;
    eng::UiRect* textRect = text->sceneObject().getComponent<eng::UiRect>();
    const float whole = _percentageRect.get() != nullptr ? _percentageRect->sizeDelta().x : 0.0f;
    const float width = whole - reserved;
    if (textRect != nullptr) {
        textRect->setSizeDelta({width, textRect->sizeDelta().y});
        textRect->setAnchoredPosition({reserved * 0.5f, textRect->anchoredPosition().y});
    }
    // The icons sit just left of the text as it is drawn.
    const float rendered = text->preferredWidth();
    // Half of the text's unused width is added so the icons follow its drawn edge: for a text 50
    // wide in the sizes above, -48 + (72 - 50) / 2 = -37.
    icons->setAnchoredPosition({-reserved + (width - rendered) * 0.5f, icons->anchoredPosition().y});
}

}  // namespace VerrinGamePlatform::UI
