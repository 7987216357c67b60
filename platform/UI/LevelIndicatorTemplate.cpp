/*
 * Hangs a row of level pips under a slot's container and picks a sprite for each pip from the
 * creature's levels. Setup or ManualSetUp comes first, because it stores the asset loader that
 * LoadLevelSprites draws from; without a loader the pips are enabled with a null sprite.
 * LoadLevelSprites can be called again at any time, since it starts by switching off the existing
 * images.
 */
#include "platform/UI/LevelIndicatorTemplate.h"

#include <string>

#include "engine/Logging/Log.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

namespace {

// Under a new parent at the same place in the world.
void ParentKeepingWorld(eng::SceneObject& object, eng::SceneObject& parent) {
    const eng::Vector3 world = object.transform().position();
    object.setParent(&parent);
    object.transform().setPosition(world);
}

// An object without a UiRect is left where it is, so in Setup such a root keeps its former world
// position.
void SetAnchored(eng::SceneObject& object, eng::Vector2 at) {
    if (eng::UiRect* rect = object.getComponent<eng::UiRect>()) rect->setAnchoredPosition(at);
}

}  // namespace

LevelIndicatorTemplate& LevelIndicatorTemplate::Setup(eng::SceneObject& parentTrans, eng::Vector3 offset,
                                                      Sprites::AssetLoader* assetLoader) {
    _assetLoader = assetLoader;
    eng::SceneObject& indicator = sceneObject();
    // The template's parent, when it has one, is what moves; the indicator then stays centred in
    // it at 0.7 scale.
    eng::SceneObject& root = indicator.parent() != nullptr ? *indicator.parent() : indicator;
    root.setActive(true);
    ParentKeepingWorld(root, parentTrans);
    root.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    SetAnchored(root, {offset.x, offset.y});
    if (&root != &indicator) {
        indicator.transform().setLocalScale({0.7f, 0.7f, 0.7f});
        SetAnchored(indicator, {0.0f, 0.0f});
    }
    return *this;
}

void LevelIndicatorTemplate::ManualSetUp(eng::SceneObject& parentTrans, eng::Vector3 offset,
                                         Sprites::AssetLoader* assetLoader) {
    // Later calls ignore their arguments, even a different loader. Setup itself leaves the flag
    // unset.
    if (!_setUpComplete) Setup(parentTrans, offset, assetLoader);
    _setUpComplete = true;
}

void LevelIndicatorTemplate::LoadLevelSprites(int entCurrLevel, int entFuseLevel, bool remarkable, bool showFullLevel,
                                              bool showRemarkable) {
    constexpr int N = Constants::VerrinConstants::butterflyMaxLevel;
    // Both early returns below light only pip N, so pips from a previous call must be off by then.
    for (const eng::Ref<eng::Image>& slot : LevelIndicatorSlots)
        if (eng::Image* image = slot.get()) image->setEnabled(false);
    // Remarkable wins over full level when both apply.
    if (remarkable && showRemarkable) {
        EnableSlot(N, _assetLoader != nullptr ? _assetLoader->GetRemarkableLevelIndicatorSprite() : nullptr);
        return;
    }
    if (showFullLevel && entCurrLevel >= N) {
        EnableSlot(N, _assetLoader != nullptr ? _assetLoader->GetFullLevelIndicatorSprite() : nullptr);
        return;
    }
    for (int i = 1; i <= N; ++i) {
        // Empty reaches one pip past the fuse level: with current 2 and fuse 3, pips 1 and 2 are
        // full, 3 and 4 empty, and 5 onwards locked.
        const Sprites::LevelLockState state = i <= entCurrLevel       ? Sprites::LevelLockState::Full
                                              : i - 1 <= entFuseLevel ? Sprites::LevelLockState::Empty
                                                                      : Sprites::LevelLockState::Locked;
        EnableSlot(i, _assetLoader != nullptr ? _assetLoader->GetLevelIndicatorSprite(state, i) : nullptr);
    }
}

// Pip numbers start at 1, so pip 1 is slot 0. A number outside the list is logged, while an unset
// slot is skipped silently.
void LevelIndicatorTemplate::EnableSlot(int number, std::shared_ptr<eng::Sprite> sprite) {
    if (number < 1 || number > static_cast<int>(LevelIndicatorSlots.size())) {
        eng::logError("[LevelIndicatorTemplate] The template has no pip " + std::to_string(number), this);
        return;
    }
    eng::Image* image = LevelIndicatorSlots[static_cast<std::size_t>(number - 1)].get();
    if (image == nullptr) return;
    image->setEnabled(true);
    image->sprite = std::move(sprite);
}

}  // namespace VerrinGamePlatform::UI
