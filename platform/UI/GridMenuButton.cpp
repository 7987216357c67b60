/*
 * Drives one button of a grid: its look comes from a config, and callers then set icon, selection,
 * reticle, badge, level and resource costs separately. The parts are optional references, and a
 * missing one is skipped. The background's resting place is recorded once, before presses shift
 * it, and each press and release is placed relative to that record. The reticle flag is shared
 * state: it is set with the reticle and read again whenever the config is applied.
 */
#include "platform/UI/GridMenuButton.h"

#include <string>

#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/ResourceContainerTemplate.h"

namespace VerrinGamePlatform::UI {

namespace {

// Only a missing image is skipped; a null sprite is assigned and so clears the picture.
void SetButtonImage(const eng::Ref<eng::Image>& image, const std::shared_ptr<eng::Sprite>& sprite) {
    if (eng::Image* shown = image.get()) shown->sprite = sprite;
}

void ShowObject(eng::SceneObject* object, bool shown) {
    // Compares the object's own flag, so an object already in the wanted state is left untouched.
    if (object != nullptr && object->activeSelf() != shown) object->setActive(shown);
}

void ShowCost(const eng::Ref<eng::RichLabel>& label, int held, int price, eng::Color met, eng::Color notMet) {
    eng::RichLabel* shown = label.get();
    if (shown == nullptr) return;
    shown->text = std::to_string(held) + "/" + std::to_string(price);
    // Holding exactly the price counts as met: 5 of 5 gives "5/5" in the met colour, 4 of 5 gives
    // "4/5" in the other.
    shown->color = held < price ? notMet : met;
}

}  // namespace

// Only stores what it is given. The two lazy references are resolved when the resource details are
// shown, not here.
void GridMenuButton::Init(LevelIndicatorTemplate::Factory* levelIndicatorFactory, Sprites::AssetLoader* assetLoader,
                          eng::LazyRef<Managers::PlayerInventory> playerInventory,
                          eng::LazyRef<Managers::StorageManager> storageManager) {
    _levelIndicatorFactory = levelIndicatorFactory;
    _assetLoader = assetLoader;
    _playerInventory = std::move(playerInventory);
    _storageManager = std::move(storageManager);
}

void GridMenuButton::onCreate() {
    TakeConfigAndRestingPlace();
}

void GridMenuButton::onStart() {
    // A template built by code sets the parts after creating the component: they are read here then.
    TakeConfigAndRestingPlace();
}

void GridMenuButton::TakeConfigAndRestingPlace() {
    eng::Image* back = background.get();
    // Called from both onCreate and onStart. The latch is set only once a background exists, so a
    // call that comes too early changes nothing and the later one does the work. After that the
    // resting place is not read again, which keeps a pressed position from being recorded as the
    // home.
    if (_created || back == nullptr) return;
    _created = true;
    if (!ignoreConfig) UpdateButtonFromConfig();
    const eng::Vector3 at = back->sceneObject().transform().localPosition();
    startPosition = {at.x, at.y};
}

void GridMenuButton::UpdateButtonFromConfig() {
    const GridMenuButtonConfig* style = config.get();
    if (style == nullptr) return;
    // The reticle flag picks the sprite, so applying a config to a button under the reticle keeps
    // it highlighted.
    SetButtonImage(background, _isReticled ? style->highlightedSprite : style->backgroundSprite);
    SetButtonImage(selection, style->selectionSprite);
    SetButtonImage(reticle, style->reticleSprite);
    SetButtonImage(attentionBacking, style->attentionSprite);
    ShowObject(attentionContainer.get(), style->attentionEnabled);
    ShowObject(levelContainer.get(), style->levelEnabled);
    if (eng::RichLabel* label = attnLabel.get()) {
        label->font = style->attnFontAsset;
        label->sharedMaterial = style->attnFontMat;
        label->fontSizeMin = style->attnFontMin;
        label->fontSizeMax = style->attnFontMax;
        label->fontStyle = style->attnFontStyle;
    }
}

GridMenuButton& GridMenuButton::Setup(eng::SceneObject& parentTrans, std::shared_ptr<const GridMenuButtonConfig> newConfig) {
    // A null config keeps the current style. A given one is applied at once, even with
    // ignoreConfig set, since that flag is checked only for the first automatic styling.
    if (newConfig) {
        config = std::move(newConfig);
        UpdateButtonFromConfig();
    }
    eng::SceneObject& object = sceneObject();
    if (!object.activeInHierarchy()) object.setActive(true);
    // Only the first call attaches the button; later calls ignore the parent they are given.
    if (!_parentSet) {
        _parentSet = true;
        // The world position is read before the parent changes and written back after, so the
        // button does not jump on screen. The scale is then set to 1 relative to the new parent.
        const eng::Vector3 world = object.transform().position();
        object.setParent(&parentTrans);
        object.transform().setPosition(world);
        object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
    return *this;
}

void GridMenuButton::SetIcon(std::shared_ptr<eng::Sprite> sprite, std::optional<eng::Vector3> customIconScale) {
    eng::Image* shown = icon.get();
    if (shown == nullptr) return;
    shown->sprite = std::move(sprite);
    // Without a custom scale the icon returns to 1, so a scale set for an earlier icon does not
    // carry over to the next.
    shown->sceneObject().transform().setLocalScale(customIconScale.value_or(eng::Vector3{1.0f, 1.0f, 1.0f}));
}

void GridMenuButton::SetSelected(bool active) {
    if (eng::Image* frame = selection.get()) frame->sceneObject().setActive(active);
    _isSelected = active;
}

void GridMenuButton::SetReticle(bool active) {
    if (eng::Image* ring = reticle.get()) ring->sceneObject().setActive(active);
    // Replaces the config's background with a sprite fetched by name, until the config is next
    // applied. Without an asset loader the background stays, but the ring and the flag still
    // change.
    if (_assetLoader != nullptr)
        SetButtonImage(background, _assetLoader->GetButtonSprite(active ? "Slot_1x1_Activated" : "Slot_1x1"));
    _isReticled = active;
}

void GridMenuButton::SetAttentionQuantity(int quantity, bool enabled) {
    ShowObject(attentionContainer.get(), enabled);
    // The flag alone decides visibility: an enabled quantity of 0 shows "0", and a disabled badge
    // keeps its old text while hidden.
    if (!enabled) return;
    if (eng::RichLabel* label = attnLabel.get()) label->text = std::to_string(quantity);
}

void GridMenuButton::SetLevelIndicatorValue(int entCurrLevel, int entFuseLevel, bool enabled, bool remarkable,
                                            bool showFullLevel, bool showRemarkable) {
    eng::SceneObject* container = levelContainer.get();
    ShowObject(container, enabled);
    if (!enabled || container == nullptr) return;
    constexpr eng::Vector3 offset{-30.0f, -30.0f, 0.0f};
    LevelIndicatorTemplate* indicator = levelIndicator.get();
    // Three cases lead to a usable indicator. None yet: the factory makes one, which is stored for
    // later calls. One present but not set up: it is set up in place. One ready: it is used as it
    // is. The levels are loaded only after that.
    if (indicator == nullptr) {
        if (_levelIndicatorFactory == nullptr) return;
        indicator = &_levelIndicatorFactory->Create(*container, offset, _assetLoader);
        levelIndicator = *indicator;
    } else if (!indicator->setUpComplete()) {
        indicator->ManualSetUp(*container, offset, _assetLoader);
    }
    indicator->LoadLevelSprites(entCurrLevel, entFuseLevel, remarkable, showFullLevel, showRemarkable);
}

void GridMenuButton::ActivateOnMissionDetails(bool activate) {
    if (eng::SceneObject* marker = onMissionContainer.get()) marker->setActive(activate);
    // The marker and the icon's alpha change independently, so either part may be absent.
    if (eng::Image* shown = icon.get()) GraphicExtensions::SetAlpha(*shown, activate ? onMissionAlpha : standardAlpha);
}

void GridMenuButton::ActivateExpansionResourceDetails(bool activate, eng::Color expansionPriceMetColour,
                                                      eng::Color expansionPriceNotMetColour) {
    eng::SceneObject* container = ExpansionResourceContainer.get();
    ShowObject(container, activate);
    if (!activate) return;
    if (eng::Image* shown = icon.get()) shown->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    Managers::PlayerInventory* inventory = _playerInventory.get();
    Managers::StorageManager* storage = _storageManager.get();
    // The container has already been shown by now; if any source of the numbers is absent, its
    // labels keep their previous text.
    if (container == nullptr || inventory == nullptr || storage == nullptr) return;
    const ResourceContainerTemplate* costs = container->getComponentInChildren<ResourceContainerTemplate>(true);
    if (costs == nullptr) return;
    ShowResourceCosts(*costs, inventory->GetStorageInventory(), storage->GetNextResourcesCost(),
                      expansionPriceMetColour, expansionPriceNotMetColour);
}

void GridMenuButton::ShowResourceCosts(const ResourceContainerTemplate& costs, const Managers::StorageDataContainer& held,
                                       int price, eng::Color metColour, eng::Color notMetColour) {
    // One price is compared with each of the three counts. At price 7, holdings of 4, 10 and 7
    // read "4/7", "10/7" and "7/7", and only the first takes the unmet colour.
    ShowCost(costs.TwigLabel, held.ExpRsrcA, price, metColour, notMetColour);
    ShowCost(costs.LeafLabel, held.ExpRsrcB, price, metColour, notMetColour);
    ShowCost(costs.SapLabel, held.ExpRsrcC, price, metColour, notMetColour);
}

void GridMenuButton::onPointerDown(const eng::PointerEventData&) {
    // Offset from the recorded resting place, not from the current position, so repeated downs
    // without an up do not add together.
    MoveBackground(startPosition + pressOffset);
}

void GridMenuButton::onPointerUp(const eng::PointerEventData&) {
    // The background is put back before the callback runs, so the callback finds the button at
    // rest. An empty callback is skipped.
    MoveBackground(startPosition);
    if (OnButtonPress) OnButtonPress();
}

void GridMenuButton::MoveBackground(eng::Vector2 to) {
    // Only x and y are recorded, so every move sets the background's local z to 0.
    if (eng::Image* back = background.get()) back->sceneObject().transform().setLocalPosition({to.x, to.y, 0.0f});
}

}  // namespace VerrinGamePlatform::UI
