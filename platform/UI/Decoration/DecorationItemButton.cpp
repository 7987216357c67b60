/*
 * Builds one piece's button and switches its marks, picture and press action. BuildTemplate lays
 * out the parts and leaves the pictures and marks hidden; InitDecorInfo then ties a button to a
 * piece, and ShowImage adds the picture later, once a sprite is there. The _isImageSet flag joins
 * the two, so a second InitDecorInfo keeps a picture already set. The state methods look up their
 * parts at use and pass over one that is unset or gone.
 */
#include "platform/UI/Decoration/DecorationItemButton.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::UI {

namespace {

void ItemShowObject(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

template <class T>
void ItemShowObjectOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

template <class T>
bool ItemShown(const eng::Ref<T>& component) {
    const T* found = component.get();
    return found != nullptr && found->sceneObject().activeSelf();
}

}  // namespace

void DecorationItemButton::BuildTemplate(eng::SceneObject& root) {
    root.addComponent<eng::UiRect>().setSizeDelta({200.0f, 200.0f});
    root.addComponent<eng::Image>();
    auto& item = root.addComponent<DecorationItemButton>();
    item.button = root.addComponent<eng::Button>();
    const auto image = [&root](const char* name, eng::Vector2 size) -> eng::Image& {
        auto& made = eng::UiBuilder::makeRect(root, name, {0.5f, 0.5f}, size).addComponent<eng::Image>();
        // The pictures lie over the root, so they take no pointer hits and leave those to the
        // root's own image.
        made.raycastTarget = false;
        return made;
    };
    item.decorIcon = image("DecorIcon", {180.0f, 180.0f});
    item.selectingEffect = image("SelectingEffect", {200.0f, 200.0f}).sceneObject();
    item.equipedEffect = image("EquipedEffect", {60.0f, 60.0f}).sceneObject();
    item.cooldownBacking = image("CooldownBacking", {200.0f, 200.0f});
    item.cooldownIcon = image("CooldownIcon", {60.0f, 60.0f});
    auto& label = eng::UiBuilder::makeRect(root, "DecorNameDebug", {0.5f, 0.1f}, {200.0f, 40.0f})
                      .addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    item.decorNameDebug = label;
    item.decorIcon->sceneObject().setActive(false);
    item.selectingEffect->setActive(false);
    item.equipedEffect->setActive(false);
    item.cooldownBacking->sceneObject().setActive(false);
    item.cooldownIcon->sceneObject().setActive(false);
}

void DecorationItemButton::InitDecorInfo(const Data::DecorData& decorItem, TapAction onTapAction) {
    _decorItem = decorItem;
    if (eng::RichLabel* label = decorNameDebug.get()) label->text = decorItem.decorID.value_or("");
    ChangeSelectingState(false);
    ChangeEquipState(false);
    // Hidden on a first call, as no sprite is set yet; on a repeated call a picture already loaded
    // stays visible.
    ItemShowObjectOf(decorIcon, _isImageSet);
    _onTap = std::move(onTapAction);
    eng::Button* pressed = button.get();
    // A repeated call replaces the piece and the action above but must not subscribe again, or one
    // click would run the action twice. With no button to listen to, _listening stays false, so a
    // later call can still subscribe.
    if (pressed == nullptr || _listening) return;
    _listening = true;
    // The handler holds a ref, not a bare pointer, so a click that arrives after this component is
    // gone does nothing.
    pressed->onClick += [self = eng::Ref<DecorationItemButton>(*this)] {
        if (DecorationItemButton* item = self.get()) item->Press();
    };
}

void DecorationItemButton::Press() {
    // A copy: the action may refresh the menu, which destroys this button.
    if (TapAction action = _onTap) action(Data::DecorData(_decorItem));
}

void DecorationItemButton::ShowImage(std::shared_ptr<eng::Sprite> sprite) {
    eng::Image* icon = decorIcon.get();
    if (icon == nullptr) return;
    icon->sprite = std::move(sprite);
    icon->sceneObject().setActive(true);
    // Set only when there was an icon to fill. Without one the flag stays false, and the menu's
    // next picture pass asks for the sprite again.
    _isImageSet = true;
}

void DecorationItemButton::ChangeEquipState(bool equipped) {
    ItemShowObject(equipedEffect, equipped);
}

void DecorationItemButton::ChangeSelectingState(bool selecting) {
    ItemShowObject(selectingEffect, selecting);
}

void DecorationItemButton::SetCooldown(bool coolingDown) {
    if (!cooldownIcon || !cooldownBacking) return;
    ItemShowObjectOf(cooldownIcon, coolingDown);
    ItemShowObjectOf(cooldownBacking, coolingDown);
}

bool DecorationItemButton::SelectionShown() const {
    const eng::SceneObject* mark = selectingEffect.get();
    return mark != nullptr && mark->activeSelf();
}

// Reading the icon alone is enough, since SetCooldown switches it together with its backing or
// changes neither.
bool DecorationItemButton::CooldownShown() const {
    return ItemShown(cooldownIcon);
}

}  // namespace VerrinGamePlatform::UI
