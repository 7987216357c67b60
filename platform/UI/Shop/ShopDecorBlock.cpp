/*
 * Shows a decoration offer that runs for a fixed span from its first showing. ShowBlock settles
 * the start time, and SecondsLeft derives the remaining time from it, the span for decorations and
 * the time manager's clock. Both ShowBlock and RefreshBlock deactivate the scene object when that
 * remainder falls below one second, so the offer's end is noticed only when one of them runs.
 */
#include "platform/UI/Shop/ShopDecorBlock.h"

#include <utility>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::UI {

namespace {
constexpr std::int64_t kDecorBlockSecondsPerDay = 86400;
constexpr std::int64_t kDecorBlockSecondsPerHour = 3600;
}  // namespace

void ShopDecorBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopDecorBlock>();
    block.DecorIcon = BuildImage(object, "DecorIcon", 0.5f, 0.6f);
    block.DecorNameLabel = BuildLabel(object, "Name", 0.5f, 0.9f);
    block.DecorDescLabel = BuildLabel(object, "Description", 0.5f, 0.35f);
    block.TimeLeftLabel = BuildLabel(object, "TimeLeft", 0.5f, 0.8f);
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    // The currency icon and price are children of the buy button, so they are placed relative to
    // it and not to the block.
    block.CurrencyIcon = BuildImage(button, "CurrencyIcon", 0.2f, 0.5f);
    block.CurrencyNumLabel = BuildLabel(button, "Price", 0.6f, 0.5f);
    block.SoldOutIcon = BuildPart(object, "SoldOut", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopDecorBlock::Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
                          Managers::ShopManager* shopManager,
                          Managers::ShopPurchaseManager* shopPurchaseManager,
                          IAudioController* audioController, Managers::PlayerInventory* playerInventory,
                          IServerCommandFactory* serverCommandFactory,
                          Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                          Managers::RewardVideoManager* rewardVideoManager, TimeManager* timeManager) {
    _timeManager = timeManager;
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
}

// Expects at least 1 second. For example, 5400 gives "2h", and 95400 leaves 9000 after one whole
// day, which gives "1d 3h".
std::string ShopDecorBlock::TimeLeftText(std::int64_t secondsLeft) {
    // Whole hours, rounded up.
    const std::int64_t hours = (secondsLeft % kDecorBlockSecondsPerDay) / kDecorBlockSecondsPerHour + 1;
    if (secondsLeft < kDecorBlockSecondsPerDay) return std::to_string(hours) + "h";
    return std::to_string(secondsLeft / kDecorBlockSecondsPerDay) + "d " + std::to_string(hours) + "h";
}

std::int64_t ShopDecorBlock::SecondsLeft() const {
    // A start time of -1 means that no record has been shown yet. Without a time manager there is
    // no clock to compare with, and the offer counts as having no time left.
    if (_firstShownTimeStamp == -1 || _timeManager == nullptr) return 0;
    // With a span of 86400, a first showing at 1000 and a clock at 80000, 7400 seconds are left.
    return Managers::ShopManager::GetTimeSpan(Enumerations::ShopViewItemTypes::Decor) + _firstShownTimeStamp -
           _timeManager->GetCurrentTimestamp();
}

void ShopDecorBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    SetText(DecorNameLabel, Text(record.Title));
    SetText(DecorDescLabel, Text(record.Desc));
    if (UseDynamicDecorImage) LoadItemSprite(DecorIcon, record.FGImage);
    // A real-money price is a formatted text of its own, so the currency icon is hidden for it;
    // otherwise the plain PriceHC number stands beside the icon.
    const bool realMoney = record.RealLocalCurrency > 0.0f;
    Show(CurrencyIcon, !realMoney);
    SetText(CurrencyNumLabel, realMoney ? record.GetTagFormattedRealPrice() : std::to_string(record.PriceHC));
    // A record never shown before starts its offer now.
    const std::int64_t shown = record.FirstShownTimestamp();
    // A positive stored time wins, so showing the block again does not restart the offer. The
    // clock is used only when the record has none.
    _firstShownTimeStamp = shown > 0 || _timeManager == nullptr ? shown : _timeManager->GetCurrentTimestamp();
    const std::int64_t left = SecondsLeft();
    // The start time must be set before this check. Without a time manager the remainder is 0, so
    // the block hides here and the count-down text stays untouched.
    if (left < 1) {
        sceneObject().setActive(false);
        return;
    }
    SetText(TimeLeftLabel, Text(COUNTDOWN_TEXT, {TimeLeftText(left)}));
}

void ShopDecorBlock::RefreshBlock() {
    RefreshSoldOut(SoldOutIcon);
    // The test for -1 keeps a block that has not shown a record from being hidden, since
    // SecondsLeft gives 0 for it too.
    if (_firstShownTimeStamp != -1 && SecondsLeft() < 1) sceneObject().setActive(false);
}

void ShopDecorBlock::Dispose() {
    // From here on SecondsLeft returns 0, as it no longer has a clock.
    _timeManager = nullptr;
    ShopBlockBase::Dispose();
}

}  // namespace VerrinGamePlatform::UI
