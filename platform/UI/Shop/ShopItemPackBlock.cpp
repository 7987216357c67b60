/*
 * Draws a pack from its record in resumable steps and, for a global pack, keeps a stock count that
 * purchases lower. Showing a record clears the old count, lets the base store the record, then
 * sets up the count or the time text. A redraw takes a new run number, writes marks and texts at
 * once, and then awaits the pictures one by one, checking its number after each. The count is
 * shared: the purchase handler lowers it, and the redraw reads it for the sold-out state and the
 * description.
 */
#include "platform/UI/Shop/ShopItemPackBlock.h"

#include <memory>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/PublicCounterIncrement.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Json/ScalarBinders.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

namespace {
using CLog = Quorrel::Groundwell::Log::CLog;
// The plain template's slot count; a derived block passes its own number to BuildParts.
constexpr int PackBlockSlots = 5;
}  // namespace

void ShopItemPackBlock::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<ShopItemPackBlock>(), PackBlockSlots);
}

void ShopItemPackBlock::BuildParts(eng::SceneObject& object, ShopItemPackBlock& block, int slots) {
    block.PanelBacking = BuildImage(object, "PanelBacking", 0.5f, 0.5f);
    block.ItemIcon = BuildImage(object, "ItemIcon", 0.5f, 0.7f);
    block.Title = BuildLabel(object, "Title", 0.5f, 0.95f);
    block.LimitIcon = BuildPart(object, "LimitIcon", 0.1f, 0.9f);
    block.SoldOutIcon = BuildPart(object, "SoldOutIcon", 0.5f, 0.5f);
    block.DescObj = BuildPart(object, "DescObj", 0.5f, 0.85f);
    block.Description = BuildLabel(*block.DescObj.get(), "Description", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
    block.GiftACContainer = BuildPart(object, "GiftAC", 0.9f, 0.9f);
    BuildLabel(*block.GiftACContainer.get(), "GiftACLabel", 0.5f, 0.5f);
    // These marks start hidden and wait for a record or a caller to show them; the description's
    // holder starts visible.
    for (const eng::Ref<eng::SceneObject>& hidden :
         {block.LimitIcon, block.SoldOutIcon, block.SheenEffect, block.GiftACContainer})
        hidden.get()->setActive(false);
    eng::SceneObject& contents = eng::UiBuilder::makeRect(object, "Contents", {0.5f, 0.4f}, {900, 200});
    for (int i = 0; i < slots; ++i) {
        // Spreads the slot centres evenly over the row: with five slots they lie at 0.1, 0.3, 0.5,
        // 0.7 and 0.9 of its width.
        eng::SceneObject& slot =
            eng::UiBuilder::makeRect(contents, "ShopItem_" + std::to_string(i),
                                     {(i + 0.5f) / static_cast<float>(slots), 0.5f}, {160, 200});
        auto& item = slot.addComponent<MenuShopItem>();
        item.ItemIcon = BuildImage(slot, "ItemIcon", 0.5f, 0.65f);
        item.ItemName = BuildLabel(slot, "ItemName", 0.5f, 0.15f);
        // The order of adding matters, because slot i later shows content i.
        block.ShopItems.emplace_back(item);
    }
    block.FullPriceLabel = BuildLabel(object, "FullPriceLabel", 0.5f, 0.2f);
    block.FullPriceCrossOut = BuildImage(object, "FullPriceCrossOut", 0.5f, 0.2f);
    BuildBuyButton(object, block, true);
    block.RealPriceLabel = BuildLabel(object, "RealPriceLabel", 0.5f, 0.1f);
}

void ShopItemPackBlock::ShowBlock(Record itemData) {
    // A shown record's stock is read afresh from it: a reused block forgets what it counted before.
    _globalQuantityRemaining.reset();
    ShopBlockBase::ShowBlock(std::move(itemData));
    SetUpGlobalPack();
}

void ShopItemPackBlock::RefreshBlock() {
    // Each redraw raises the run number, so an older one still waiting for a picture gives up when
    // that load returns.
    _drawing = startTask(Draw());
    Quorrel::Awaiting::Forget(_drawing);
}

eng::Task<> ShopItemPackBlock::Draw() {
    co_await RefreshPack();
}

// Starts all loads at once, whereas the redraw awaits them in turn. Contents beyond the last slot
// are not loaded, as they are never drawn.
void ShopItemPackBlock::PreloadSprites() {
    if (_assetLoader == nullptr || !_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    // Each load fills the loader's cache; the redraw's own loads then find the pictures there.
    Quorrel::Awaiting::Forget(_assetLoader->GetShopSprite(record.FGImage, destroyToken()));
    Quorrel::Awaiting::Forget(_assetLoader->GetPanelSprite(record.BGImage, destroyToken()));
    for (std::size_t i = 0; i < record.Contents.size() && i < ShopItems.size(); ++i)
        Quorrel::Awaiting::Forget(_assetLoader->GetItemSprite(record.Contents[i].itemName, destroyToken()));
}

// Either source is enough: when the block's count falls from 1 to 0 the pack is sold out, even if
// the record does not say so yet.
bool ShopItemPackBlock::IsPackSoldOut() const {
    return (_itemData && _itemData->IsSoldOut()) ||
           (_globalQuantityRemaining && *_globalQuantityRemaining < 1);
}

std::string ShopItemPackBlock::Text(const std::string& key, const std::vector<std::string>& args) const {
    // Without a provider the key itself is shown and the arguments are dropped.
    return _localisationManager != nullptr ? _localisationManager->GetString(key, args) : key;
}

eng::Task<bool> ShopItemPackBlock::RefreshPack() {
    const int run = BeginRun();
    // All later steps read this copy, so a record that changes during a load cannot mix two packs
    // in one drawing.
    const Record record = _itemData;
    if (!record) co_return false;
    PreloadSprites();

    Show(LimitIcon, record->IsLimited());
    const bool soldOut = IsPackSoldOut();
    Show(SoldOutIcon, soldOut);
    SetUpBuyButtonInteractableStatus(!soldOut);

    SetText(Title, Text(record->Title));

    const bool validGlobalPack =
        _shopManager != nullptr && _shopManager->ValidGlobalPacks().contains(record->PackID());
    if (validGlobalPack) {
        // The count this block lowered on purchases wins over the record's, read when the shop opened.
        const std::optional<std::int32_t> left =
            _globalQuantityRemaining ? _globalQuantityRemaining : record->GlobalQuantityRemaining();
        Show(DescObj, !(left && *left < 1));
        // A global pack without a count keeps the text already there, so the time left or
        // last-chance text from SetUpGlobalPack survives the redraw.
        if (left) SetText(Description, Text(GLOBAL_COUNT_TEXT, {std::to_string(*left)}));
    } else if (record->IsGlobalPack) {
        SetText(Description, Text(LAST_CHANCE_TEXT));
    } else if (record->Desc.empty()) {
        Show(DescObj, false);
    } else {
        Show(DescObj, true);
        SetText(Description, Text(record->Desc));
    }
    // Comes after the branches above so that the one-time text wins over whichever description
    // they chose.
    if (record->MaxNumPurchased == 1) {
        Show(DescObj, true);
        SetText(Description, Text(ONE_TIME_TEXT));
    }

    SetText(FullPriceLabel, Text(BUNDLE_VALUE_TEXT, {record->GetFormattedValuePrice()}));
    SetText(RealPriceLabel, record->GetTagFormattedRealPrice());

    if (_assetLoader != nullptr) {
        // The texts and marks are already in place here, so a slow picture does not hold them
        // back. An overtaken redraw must leave at once, or it would draw over the newer one.
        if (!co_await SetLoaded(ItemIcon, _assetLoader->GetShopSprite(record->FGImage, destroyToken()), run))
            co_return false;
        if (!record->BGImage.empty() &&
            !co_await SetLoaded(PanelBacking, _assetLoader->GetPanelSprite(record->BGImage, destroyToken()),
                                run))
            co_return false;
    }

    const std::vector<Data::ShopPackContent>& contents = record->Contents;
    // Goes over the slots, not the contents, so that unused slots get hidden. With 3 contents and
    // 5 slots, 0 to 2 are filled and 3 and 4 hidden; with 7 contents the last two are not drawn.
    for (std::size_t i = 0; i < ShopItems.size(); ++i) {
        MenuShopItem* slot = DrawSlot(i, contents);
        if (slot == nullptr) continue;
        slot->sceneObject().setActive(true);
        // Indexing the contents is in range, because DrawSlot returns a slot only when i is below
        // their count.
        if (_assetLoader != nullptr &&
            !co_await SetLoaded(slot->ItemIcon,
                                _assetLoader->GetItemSprite(contents[i].itemName, destroyToken()), run))
            co_return false;
    }

    // The description takes the slot after the last content, when the template has one.
    if (!record->Desc.empty() && record->Desc != "-" && contents.size() < ShopItems.size()) {
        // With 3 contents this is slot 3, which the loop above has just hidden, so it must be made
        // active again. A full row leaves no place for the text, and "-" counts as no description.
        if (MenuShopItem* slot = ShopItems[contents.size()].get()) {
            slot->sceneObject().setActive(true);
            SetText(slot->ItemName, Text(record->Desc));
            Show(slot->ItemIcon, false);
        }
    }
    co_return true;
}

eng::Task<bool> ShopItemPackBlock::SetLoaded(eng::Ref<eng::Image> image, SpriteTask load, int run) {
    std::shared_ptr<eng::Sprite> sprite = co_await load;
    // The check must follow the await, since a newer redraw may have started during the load.
    if (!IsCurrentRun(run)) co_return false;
    if (eng::Image* shown = image.get()) shown->sprite = std::move(sprite);
    co_return true;
}

MenuShopItem* ShopItemPackBlock::DrawSlot(std::size_t index,
                                          const std::vector<Data::ShopPackContent>& contents) {
    MenuShopItem* slot = ShopItems[index].get();
    if (slot == nullptr) return nullptr;
    if (index >= contents.size()) {
        slot->sceneObject().setActive(false);
        return nullptr;
    }
    // An earlier redraw may have hidden this icon when the slot held the description.
    Show(slot->ItemIcon, true);
    SetText(slot->ItemName, _shopManager != nullptr ? _shopManager->GetShopPackContentName(contents[index])
                                                    : contents[index].itemName);
    return slot;
}

// Does nothing for a pack that is not among the valid global ones. Without a count it writes the
// time text once, at showing; with a count it keeps the number and listens for purchases.
void ShopItemPackBlock::SetUpGlobalPack() {
    if (!_itemData || _shopManager == nullptr) return;
    const auto& globalPacks = _shopManager->ValidGlobalPacks();
    const auto found = globalPacks.find(_itemData->PackID());
    if (found == globalPacks.end()) return;
    const std::optional<std::int32_t> remaining = _itemData->GlobalQuantityRemaining();
    if (!remaining) {
        // The time left as the calendar gave it when last read, less the second the shop took to open.
        const std::int32_t secondsLeft = found->second.secondsRemaining - 1;
        // 121 seconds remaining become 120 here and still show the time, while 120 become 119 and
        // show the last-chance text.
        if (secondsLeft < LAST_CHANCE_SECONDS) {
            SetText(Description, Text(LAST_CHANCE_TEXT));
        } else {
            const std::string timeLeft = _localisationManager != nullptr
                                             ? _localisationManager->TimeSpanToLocalisedMediumString(
                                                   eng::TimeSpan::FromSeconds(secondsLeft), false, false)
                                             : std::to_string(secondsLeft);
            SetText(Description, Text(GLOBAL_TIME_TEXT, {timeLeft}));
        }
        return;
    }
    _globalQuantityRemaining = remaining;
    ConnectOnPurchase([this] { OnGlobalPackPurchased(); });
}

void ShopItemPackBlock::OnGlobalPackPurchased() {
    // A handler of an earlier showing of the same record, whose pack no longer counts a stock, counts
    // nothing.
    if (!_globalQuantityRemaining) return;
    CLog::Log("[ShopManager] limited pack OnPurchaseHandler");
    // A purchase at 3 leaves 2 and only changes the text. One at 1 leaves 0, which also marks the
    // pack sold out, disables the button and hides the description.
    const std::int32_t left = --*_globalQuantityRemaining;
    SetText(Description, Text(GLOBAL_COUNT_TEXT, {std::to_string(left)}));
    if (left < 1) {
        Show(SoldOutIcon, true);
        SetUpBuyButtonInteractableStatus(false);
        Show(DescObj, false);
    }
    IncrementPublicCounter();
}

void ShopItemPackBlock::IncrementPublicCounter() const {
    // The counter is named by game type and pack ID joined with a dot. The record must be present,
    // as its ID is read unchecked.
    const std::string counterName = eng::format(
        "{0}.{1}", eng::json::detail::enumName(Constants::VerrinConstants::GAME_TYPE), _itemData->PackID());
    if (_serverCommandFactory == nullptr) {
        CLog::Log("[ShopManager] increment public counter:" + counterName + " failure");
        return;
    }
    // Both callbacks copy the name, because the answer may come after this method has returned and
    // its local string is gone.
    auto command = _serverCommandFactory->PublicCounterIncrement(
        counterName, 1,
        [counterName](Stagehold::ServerCommands::ServerCommand&) {
            CLog::Log("[ShopManager] increment public counter:" + counterName + " success");
        },
        [counterName](Stagehold::ServerCommands::ServerCommand&) {
            CLog::Log("[ShopManager] increment public counter:" + counterName + " failure");
        });
    if (!command) return;
    // Nothing waits on the answer: a failure only logs, and never asks the player to retry.
    command->NNoisyRetries = 0;
    command->Execute();
}

}  // namespace VerrinGamePlatform::UI
