/*
 * Fills one summary item from the end record according to its type. Rarity counts and milestones
 * become a number, while the species and the extra reward load sprites and are marked as obtained
 * or not. SetupStatItem starts SetUp as a task; SetUp clears the marks and the number, then picks
 * the case, leaving the two species to ShowReward. The type must be set and Init called before
 * setup, since the one selects the case and the other supplies the loader.
 */
#include "platform/UI/MiniEventSummaryStatItem.h"

#include <string>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

void MiniEventSummaryStatItem::SetupStatItem(const Managers::MiniEventEndData& miniEventEndData) {
    Quorrel::Awaiting::Forget(startTask(SetUp(miniEventEndData)));
}

// The record is a copy, so the caller's may change or go away while the sprites load.
eng::Task<> MiniEventSummaryStatItem::SetUp(Managers::MiniEventEndData record) {
    // Both marks and the number are cleared first, so a case has to turn on just the parts it
    // uses: a count leaves the marks off, and a reward leaves the number off.
    BookParts::Show(_acquiredImage, false);
    BookParts::Show(_notAcquiredImage, false);
    BookParts::ShowPart(_quantityLabel, false);
    using T = StatItemTypeEnum;
    switch (_statItemType) {
        case T::Common:
            // The rarity counts take the prefix, so a count of 3 reads "x3".
            SetItemQuantityLabel(record.CommonCount, true);
            break;
        case T::Uncommon:
            SetItemQuantityLabel(record.UncommonCount, true);
            break;
        case T::Rare:
            SetItemQuantityLabel(record.RareCount, true);
            break;
        case T::Epic:
            SetItemQuantityLabel(record.EpicCount, true);
            break;
        case T::Legendary:
            SetItemQuantityLabel(record.LegendaryCount, true);
            break;
        case T::Milestones:
            // Milestones go without the prefix: 2 reads "2".
            SetItemQuantityLabel(record.AchievedMilestones, false);
            break;
        case T::Species1:
            // Awaited, so that the loads stay part of this task and their failure reaches the
            // Forget in SetupStatItem.
            co_await ShowReward(record.Species1ID, record.Species1Achieved);
            break;
        case T::Species2:
            co_await ShowReward(record.Species2ID, record.Species2Achieved);
            break;
        case T::ExtraReward: {
            // Written both ways: an empty ID hides the whole item, and a filled one turns it on.
            sceneObject().setActive(!record.ExtraRewardID.empty());
            if (record.ExtraRewardID.empty()) break;
            std::shared_ptr<eng::Sprite> sprite;
            if (_assetLoader != nullptr)
                sprite = co_await _assetLoader->GetDecorationSprite(record.ExtraRewardID, destroyToken());
            SetItemIconSprite(std::move(sprite), record.ExtraRewardAchieved);
            SetAchievedImage(record.ExtraRewardAchieved);
            break;
        }
        default:
            // A layout fault of this item alone: the other items and the view go on.
            eng::logWarning(InvalidTypeMessage);
            break;
    }
}

// Runs two loads one after the other. The icon and the mark are set as soon as the butterfly
// sprite arrives, so the item can be read before the egg sprite for the backing is there.
eng::Task<> MiniEventSummaryStatItem::ShowReward(std::string speciesID, bool achieved) {
    sceneObject().setActive(!speciesID.empty());
    if (speciesID.empty()) co_return;
    std::shared_ptr<eng::Sprite> adult;
    if (_assetLoader != nullptr)
        adult = co_await _assetLoader->GetSmallButterflySprite(speciesID, destroyToken());
    SetItemIconSprite(std::move(adult), achieved);
    SetAchievedImage(achieved);
    // Without a loader the icon and mark are still set above, but the backing keeps the sprite it
    // had.
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> egg =
        co_await _assetLoader->GetMiniEventEggSprite(speciesID, destroyToken());
    if (eng::Image* backing = _acquiredImageBacking.get()) backing->sprite = std::move(egg);
}

// The shadow takes a copy before the icon takes over the pointer; the other way round, the shadow
// would receive a null sprite.
void MiniEventSummaryStatItem::SetItemIconSprite(std::shared_ptr<eng::Sprite> sprite, bool achieved) {
    if (eng::Image* shadow = _iconShadow.get()) {
        shadow->setEnabled(achieved);
        shadow->sprite = sprite;
    }
    if (eng::Image* icon = _iconImage.get()) {
        icon->setEnabled(true);
        icon->sprite = std::move(sprite);
        // An unobtained reward is tinted black at alpha 140/255, about 0.55, and has its shadow
        // switched off above.
        icon->color = achieved ? ACTIVE_COLOR : COLOR_UNACHIEVED;
    }
}

void MiniEventSummaryStatItem::SetItemQuantityLabel(int quantity, bool prefix) {
    eng::RichLabel* label = _quantityLabel.get();
    if (label == nullptr) return;
    // SetUp hid the label at its start, so writing the text alone would leave the number out of
    // sight.
    label->sceneObject().setActive(true);
    label->text = (prefix ? "x" : "") + std::to_string(quantity);
}

void MiniEventSummaryStatItem::SetAchievedImage(bool achieved) {
    BookParts::Show(_acquiredImage, achieved);
    BookParts::Show(_notAcquiredImage, !achieved);
}

MiniEventSummaryStatItem& MiniEventSummaryStatItem::Build(eng::SceneObject& parent, StatItemTypeEnum type) {
    // The type's number goes into the object's name: Species1 gives "StatItem7".
    eng::SceneObject& root = eng::UiBuilder::makeRect(
        parent, "StatItem" + std::to_string(static_cast<int>(type)), {0.5f, 0.5f}, {150, 150});
    auto& item = root.addComponent<MiniEventSummaryStatItem>();
    // Without this the type would stay Undefined and SetUp would end in its default case.
    item._statItemType = type;
    const auto image = [&root](const char* name) {
        return eng::Ref<eng::Image>(
            eng::UiBuilder::makeRect(root, name, {0.5f, 0.55f}, {110, 110}).addComponent<eng::Image>());
    };
    // Backing, shadow and icon share one position and size, so the order they are made in decides
    // which lies in front: the icon, made last.
    item._acquiredImageBacking = image("Backing");
    item._iconShadow = image("Shadow");
    item._iconImage = image("Icon");
    auto& quantity =
        eng::UiBuilder::makeRect(root, "Quantity", {0.5f, 0.1f}, {150, 40}).addComponent<eng::RichLabel>();
    quantity.raycastTarget = false;
    item._quantityLabel = quantity;
    // The two marks occupy the same spot, which works because SetAchievedImage turns one off
    // whenever it turns the other on.
    item._acquiredImage = eng::UiBuilder::makeRect(root, "Acquired", {0.85f, 0.85f}, {40, 40});
    item._notAcquiredImage = eng::UiBuilder::makeRect(root, "NotAcquired", {0.85f, 0.85f}, {40, 40});
    return item;
}

}  // namespace VerrinGamePlatform::UI
