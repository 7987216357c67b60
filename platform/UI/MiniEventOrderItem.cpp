/*
 * Draws one item slot from the count and tier handed to RefreshOrderItem, and turns presses,
 * releases and landing particles into signals, sounds and effects. A refresh stores the values and
 * Redraw applies them, starting the icon load if none has run. Pointer events go through
 * OnDragStarted and OnDragEnded, which read the same _itemCount that landing particles raise
 * between refreshes. Disabling the slot clears the running effects and its button; the next
 * refresh makes the button interactable again.
 */
#include "platform/UI/MiniEventOrderItem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Particles/UIParticles.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/MiniEventOrderItemDisplay.h"

namespace VerrinGamePlatform::UI {

MiniEventOrderItem& MiniEventOrderItem::Build(eng::SceneObject& parent, const std::string& name,
                                              eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {120.0f, 150.0f});
    auto& slot = object.addComponent<MiniEventOrderItem>();
    // The slot's own rectangle takes the press; its parts let it through.
    object.addComponent<eng::Image>().color = eng::Color{1.0f, 1.0f, 1.0f, 0.0f};
    slot._button = object.addComponent<eng::Button>();
    eng::SceneObject& rays = eng::UiBuilder::makeRect(object, "Rays", {0.5f, 0.6f}, {170.0f, 170.0f});
    auto& raysImage = rays.addComponent<eng::Image>();
    // Starts transparent, the same resting state onDisable returns the rays to.
    raysImage.color.a = 0.0f;
    raysImage.raycastTarget = false;
    slot._rays = raysImage;
    eng::SceneObject& icon = eng::UiBuilder::makeRect(object, "Icon", {0.5f, 0.6f}, {100.0f, 100.0f});
    auto& iconImage = icon.addComponent<eng::Image>();
    iconImage.raycastTarget = false;
    slot._icon = iconImage;
    auto& pressed = object.addComponent<ButtonDownStateHandler>();
    // The pressed look acts on the icon's transform, so the count and the rays are not its target.
    pressed.buttonTransform = icon;
    slot._buttonDownStateHandler = pressed;
    auto& count = eng::UiBuilder::makeRect(object, "Count", {0.5f, 0.1f}, {120.0f, 40.0f})
                      .addComponent<eng::RichLabel>();
    count.raycastTarget = false;
    slot._countLabel = count;
    auto& fuse = eng::UiBuilder::makeRect(object, "FuseToolTip", {0.5f, 1.1f}, {160.0f, 40.0f})
                     .addComponent<eng::RichLabel>();
    fuse.raycastTarget = false;
    fuse.sceneObject().setActive(false);
    slot._fuseToolTip = fuse;
    eng::SceneObject& burst = eng::UiBuilder::makeRect(object, "Particles", {0.5f, 0.6f}, {0.0f, 0.0f});
    slot._particles = burst.addComponent<Particles::UIParticles>();
    burst.setActive(false);
    return slot;
}

// Either pointer may be null: without a loader the icon load finishes with no picture, and without
// an audio controller the slot is silent. The loader has to be here before the first
// RefreshOrderItem, because a load that finished empty is not repeated.
void MiniEventOrderItem::Init(Sprites::AssetLoader* assetLoader, IAudioController* audioController) {
    _assetLoader = assetLoader;
    _audioController = audioController;
}

void MiniEventOrderItem::RefreshOrderItem(int count, int index, bool canFuse) {
    _itemCount = count;
    _itemIndex = index;
    _canFuse = canFuse;
    Redraw();
}

void MiniEventOrderItem::Redraw() {
    // Two flags are needed: _iconLoading keeps a refresh during the await from starting a second
    // load, and _iconSet keeps later ones from loading again. The picture therefore belongs to the
    // index of the first refresh, and a later index does not change it.
    if (!_iconSet && !_iconLoading) {
        _iconLoading = true;
        Quorrel::Awaiting::Forget(
            startTask(LoadIcon(Managers::IMiniEventWispSubmanager::TierName(_itemIndex) + "_orderItem")));
    }
    DrawCount();
    if (ButtonDownStateHandler* pressed = _buttonDownStateHandler.get())
        pressed->DisableDownState(_itemCount < 1);
    // Undoes the switch-off in onDisable, so a slot that was disabled needs a refresh before its
    // button is interactable again.
    if (eng::Button* button = _button.get()) button->interactable = true;
    // No fusing in this game.
    if (eng::RichLabel* fuse = _fuseToolTip.get()) fuse->sceneObject().setActive(false);
}

void MiniEventOrderItem::DrawCount() {
    if (eng::Image* icon = _icon.get()) icon->color.a = _itemCount > 0 ? 1.0f : _noItemAlpha;
    if (eng::RichLabel* label = _countLabel.get()) label->text = std::to_string(_itemCount);
}

eng::Task<> MiniEventOrderItem::LoadIcon(std::string spriteName) {
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) {
        try {
            sprite = co_await _assetLoader->GetMiniEventOrderItemSprite(spriteName, destroyToken());
        } catch (const eng::OperationCanceledException&) {
            // Cancellation is passed on before the general handler can log it as a failed load;
            // the flags and the icon stay untouched.
            throw;
        } catch (const std::exception& error) {
            eng::logError("[MiniEventOrderItem] The order item picture " + spriteName +
                          " did not load: " + error.what());
        }
    }
    // Reached after a failure or without a loader too: the sprite is then null, the slot counts as
    // set and no retry follows.
    _iconLoading = false;
    _iconSet = true;
    if (eng::Image* icon = _icon.get()) icon->sprite = std::move(sprite);
}

void MiniEventOrderItem::OnDragStarted() {
    if (_itemCount <= 0) return;
    OnDragStartedAction(_itemIndex, GetIconSprite());
    PlayAudio("GUI/Button_Activate");
}

void MiniEventOrderItem::OnDragEnded() {
    // Same test as at the start, so releasing an empty slot raises no end signal.
    if (_itemCount <= 0) return;
    OnDragEndedAction();
}

void MiniEventOrderItem::onPointerDown(const eng::PointerEventData&) {
    OnDragStarted();
}

void MiniEventOrderItem::onPointerUp(const eng::PointerEventData&) {
    OnDragEnded();
}

// Null when there is no icon image or its sprite has not been assigned yet, so handlers of
// OnDragStartedAction can receive a null sprite.
std::shared_ptr<eng::Sprite> MiniEventOrderItem::GetIconSprite() const {
    const eng::Image* icon = _icon.get();
    return icon != nullptr ? icon->sprite : nullptr;
}

// With a count of 3, particleCount 3 and maxCount 5, the landings show 4, 5 and 5: the first
// flashes the rays, the third fires the burst and resets _itemsHit for the next capture. With
// particleCount 1 the single landing counts as the last, so it bursts without rays.
void MiniEventOrderItem::HandleEventPointsObjectReachedSlot(int particleCount, int maxCount) {
    ++_itemCount;
    ++_itemsHit;
    _itemCount = std::min(_itemCount, maxCount);
    // A hidden slot still keeps its count up to date, but draws and plays nothing.
    if (!sceneObject().activeInHierarchy()) return;
    DrawCount();
    PlayAudio("WispEvent/PointsReachSlot");
    if (_itemsHit >= particleCount) {
        FireParticles();
        _itemsHit = 0;
    } else if (_itemsHit == 1) {
        MiniEventOrderItemDisplay::FlashRays(*this, _rays);
    }
}

void MiniEventOrderItem::FireParticles() {
    if (MiniEventOrderItemDisplay::ReplayBurst(_particles)) PlayAudio("WispEvent/PointsReachCount");
}

void MiniEventOrderItem::PlayAudio(const char* id) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(id);
}

void MiniEventOrderItem::onDisable() {
    if (Particles::UIParticles* particles = _particles.get()) particles->sceneObject().setActive(false);
    _itemsHit = 0;
    if (eng::Image* rays = _rays.get()) rays->color.a = 0.0f;
    // Stopped routines can no longer fade anything out, which is why the rays' alpha is zeroed
    // directly.
    stopAllRoutines();
    if (eng::Button* button = _button.get()) button->interactable = false;
}

}  // namespace VerrinGamePlatform::UI
