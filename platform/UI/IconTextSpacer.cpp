/*
 * Measures the container, the icon and the rendered text, lets IconTextSpacing work out the
 * places, and writes them back to the text's and icon's rectangles. This happens on request and,
 * once onStart has connected, at each reported text change.
 */
#include "platform/UI/IconTextSpacer.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/IconTextSpacing.h"

namespace VerrinGamePlatform::UI {

namespace {
eng::UiRect* RectOf(const eng::Component* component) {
    return component != nullptr ? component->sceneObject().getComponent<eng::UiRect>() : nullptr;
}
}  // namespace

void IconTextSpacer::onStart() {
    // Text reported before this connection causes no layout, so a caller needing one earlier calls
    // UpdateSpacing itself.
    if (auto* localised = localisedText.get())
        _textUpdated = localised->OnTextUpdated.connect([this] { UpdateSpacing(); });
}

void IconTextSpacer::UpdateSpacing() {
    const eng::UiRect* container = rectTransform.get();
    eng::RichLabel* label = text.get();
    eng::UiRect* textRect = RectOf(label);
    if (container == nullptr || textRect == nullptr) return;
    eng::Image* icon = iconImage.get();
    eng::UiRect* iconRect = RectOf(icon);
    // An inactive icon counts as absent: its width goes in as 0 and its rectangle stays where it
    // was.
    const bool iconShown = iconRect != nullptr && icon->sceneObject().activeSelf();
    const float iconWidth = iconShown ? iconRect->size().x : 0.0f;
    const eng::IconTextPlacement placed = eng::IconTextSpacing::place(
        container->size(), iconShown, iconWidth, spacing, eng::IconTextSpacing::renderedWidth(*label));
    textRect->setSizeDelta(placed.textSize);
    // Only x is computed here; text and icon both keep their own y.
    textRect->setAnchoredPosition({placed.textX, textRect->anchoredPosition().y});
    if (iconShown) iconRect->setAnchoredPosition({placed.iconX, iconRect->anchoredPosition().y});
}

void IconTextSpacer::UpdateSpacingIfNotNull(const eng::Ref<IconTextSpacer>& spacer) {
    if (IconTextSpacer* still = spacer.get()) still->UpdateSpacing();
}

void IconTextSpacer::UpdateSpacingIfNotNull(const std::vector<eng::Ref<IconTextSpacer>>& spacers) {
    for (const eng::Ref<IconTextSpacer>& spacer : spacers) UpdateSpacingIfNotNull(spacer);
}

}  // namespace VerrinGamePlatform::UI
