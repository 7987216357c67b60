/*
 * Draws a seed item and turns presses on it into drag signals. RefreshRow pairs items with seed
 * types by position and calls RefreshItem, which stores the type and count, writes both labels at
 * once and starts LoadIcon as a task. LoadIcon sets the picture, the fade and the pressed look
 * when the load ends, provided no later redraw has begun. The press handlers read the stored count
 * and the sprite then on the icon, so RefreshItem must run before a drag can start.
 */
#include "platform/UI/MiniEventSeedItem.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Enumerations/MiniEventSeedTypes.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/ButtonDownStateHandler.h"

namespace VerrinGamePlatform::UI {

const char* MiniEventSeedItem::SeedTypeName(int seedType) {
    using Enumerations::MiniEventSeedTypes;
    // Both common and a value outside the enum leave the switch for the last return, so the result
    // is never null and RefreshItem can append "_seed" to it: rare gives "rare_seed".
    switch (static_cast<MiniEventSeedTypes>(seedType)) {
        case MiniEventSeedTypes::uncommon:
            return "uncommon";
        case MiniEventSeedTypes::rare:
            return "rare";
        case MiniEventSeedTypes::epic:
            return "epic";
        case MiniEventSeedTypes::legendary:
            return "legendary";
        case MiniEventSeedTypes::common:
            break;
    }
    return "common";
}

MiniEventSeedItem& MiniEventSeedItem::Build(eng::SceneObject& parent, const std::string& name,
                                            eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {160.0f, 200.0f});
    auto& item = object.addComponent<MiniEventSeedItem>();
    eng::SceneObject& icon = eng::UiBuilder::makeRect(object, "SeedIcon", {0.5f, 0.55f}, {140.0f, 140.0f});
    item.SeedIcon = icon.addComponent<eng::Image>();
    auto& pressed = object.addComponent<ButtonDownStateHandler>();
    pressed.buttonTransform = icon;
    item._buttonDownStateHandler = pressed;
    // The item's own rectangle takes the press; its parts let it through.
    object.addComponent<eng::Image>().color = eng::Color{1.0f, 1.0f, 1.0f, 0.0f};
    item.SeedIcon->raycastTarget = false;
    // Each pair holds the address of the field to fill and the height of its text; comparing that
    // address picks the object's name.
    for (const auto& [label, at] : {std::pair{&item.SeedNum, 0.08f}, std::pair{&item.GivenPoints, 0.95f}}) {
        auto& text = eng::UiBuilder::makeRect(object, label == &item.SeedNum ? "SeedNum" : "GivenPoints",
                                              {0.5f, at}, {160.0f, 40.0f})
                         .addComponent<eng::RichLabel>();
        text.raycastTarget = false;
        *label = text;
    }
    return item;
}

void MiniEventSeedItem::RefreshRow(const std::vector<eng::Ref<MiniEventSeedItem>>& items,
                                   const Managers::MiniEventGardenSubmanager& rules) {
    const auto& types = Managers::MiniEventGardenSubmanager::AllSeedTypes;
    // Stops at the shorter list: three items against five types would draw the first three types.
    // A null item is skipped, and later items keep the type of their own position.
    for (std::size_t i = 0; i < items.size() && i < types.size(); ++i)
        if (MiniEventSeedItem* item = items[i].get()) {
            const int type = static_cast<int>(types[i]);
            item->RefreshItem(type, rules.GetOwnedSeedNum(type), rules.SeedPoints(type));
        }
}

void MiniEventSeedItem::RefreshItem(int seedIndex, int seedNum, int rewardPoints) {
    _seedIndex = seedIndex;
    _seedNum = seedNum;
    if (eng::RichLabel* label = SeedNum.get()) label->text = std::to_string(seedNum);
    if (eng::RichLabel* label = GivenPoints.get()) label->text = "+" + std::to_string(rewardPoints);
    // The increment gives this redraw its own number and makes earlier ones stale. With loads 1
    // and 2 running, load 1 finds _load at 2 and applies nothing, whichever ends first.
    Quorrel::Awaiting::Forget(startTask(LoadIcon(std::string(SeedTypeName(seedIndex)) + "_seed", ++_load)));
}

// The name is taken by value because the coroutine outlives the temporary string RefreshItem
// builds.
eng::Task<> MiniEventSeedItem::LoadIcon(std::string spriteName, std::uint32_t load) {
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) {
        try {
            sprite = co_await _assetLoader->GetMiniEventSeedSprite(spriteName, destroyToken());
        } catch (const eng::OperationCanceledException&) {
            // Rethrown so that a cancelled load ends here; a failed one goes on below and clears
            // the icon.
            throw;
        } catch (const std::exception& error) {
            eng::logError("[MiniEventSeedItem] The seed picture " + spriteName +
                          " did not load: " + error.what());
        }
    }
    if (load != _load) co_return;
    // The count still belongs to this load, since RefreshItem changes it and _load together. The
    // fade and the pressed look are set even without a loader or a picture.
    const bool owned = _seedNum >= 1;
    if (eng::Image* icon = SeedIcon.get()) {
        icon->sprite = std::move(sprite);
        icon->color = eng::Color{1.0f, 1.0f, 1.0f, owned ? 1.0f : EMPTY_ALPHA};
    }
    if (ButtonDownStateHandler* pressed = _buttonDownStateHandler.get()) pressed->DisableDownState(!owned);
}

void MiniEventSeedItem::OnDragStarted() {
    if (_seedNum < 1) return;
    const eng::Image* icon = SeedIcon.get();
    // Listeners get a null sprite when the icon is gone or holds no picture.
    OnDragStartedAction(_seedIndex, icon != nullptr ? icon->sprite : nullptr);
}

void MiniEventSeedItem::OnDragEnded() {
    if (_seedNum < 1) return;
    OnDragEndedAction();
}

void MiniEventSeedItem::onPointerDown(const eng::PointerEventData&) {
    OnDragStarted();
}
void MiniEventSeedItem::onPointerUp(const eng::PointerEventData&) {
    OnDragEnded();
}

}  // namespace VerrinGamePlatform::UI
