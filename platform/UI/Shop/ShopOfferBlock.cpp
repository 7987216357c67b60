/*
 * Draws a pack offer as coroutines that pause while pictures load. SetUp binds a record, connects
 * to its OnRefresh, waits for a full redraw and then wires the buy button. Redraws can overlap,
 * because a signal or a new set-up may start one while another waits. Each therefore takes a run
 * number from BeginRun and hands it to SetLoaded, and stops when that returns false.
 */
#include "platform/UI/Shop/ShopOfferBlock.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

void ShopOfferBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopOfferBlock>();
    BuildParts(object, block, 4);
    block.PercentContainer = BuildPart(object, "PercentContainer", 0.85f, 0.85f);
    block.PercentIcon = BuildImage(*block.PercentContainer.get(), "PercentIcon", 0.5f, 0.5f);
    block.PercentLabel = BuildLabel(*block.PercentContainer.get(), "PercentLabel", 0.5f, 0.5f);
}

eng::Task<> ShopOfferBlock::SetUp(Record record, Action onBuyClick) {
    eng::Task<> task = startTask(RunSetUp(std::move(record), std::move(onBuyClick)));
    return task;
}

eng::Task<> ShopOfferBlock::RunSetUp(Record record, Action onBuyClick) {
    _itemData = record;
    // One redraw handler on the shown record, this block's own: a new set-up replaces it.
    _onRefreshConnection = {};
    if (record) {
        // The handler holds a Ref instead of a bare this, so a signal that comes after the block
        // is gone finds null and does nothing.
        const eng::Ref<ShopOfferBlock> self(this);
        _onRefreshConnection = record->OnRefresh.connect([self] {
            if (ShopOfferBlock* block = self.get()) block->OnRefresh();
        });
    }
    co_await Refresh();
    // A later set-up took over while this one drew.
    if (!record || _itemData != record) co_return;
    Show(SheenEffect, record->FirstShownTimestamp() == 0);
    if (eng::Button* button = BuyButton.get()) {
        // Clearing first keeps one listener after repeated set-ups; otherwise one press would run
        // several buy actions.
        button->onClick.clear();
        const eng::Ref<ShopOfferBlock> self(this);
        button->onClick += [self, onBuyClick = std::move(onBuyClick)] {
            if (ShopOfferBlock* block = self.get()) block->PlayButtonAudio();
            if (onBuyClick) onBuyClick();
        };
    }
}

eng::Task<> ShopOfferBlock::Refresh() {
    // The newest draw is kept in _drawing, and the caller gets the same task to wait on.
    _drawing = startTask(RunRefresh());
    return _drawing;
}

void ShopOfferBlock::OnRefresh() {
    Quorrel::Awaiting::Forget(Refresh());
}

eng::Task<> ShopOfferBlock::RunRefresh() {
    const int run = BeginRun();
    // A local copy, so that this run keeps to one record even if _itemData is rebound while it
    // waits.
    const Record record = _itemData;
    if (!record) co_return;

    Show(LimitIcon, record->IsLimited());
    const bool soldOut = IsPackSoldOut();
    Show(SoldOutIcon, soldOut);
    SetUpBuyButtonInteractableStatus(!soldOut);

    SetText(Title, Text(record->Title));
    // An empty description hides its holder and leaves the old text in the hidden label.
    Show(DescObj, !record->Desc.empty());
    if (!record->Desc.empty()) SetText(Description, Text(record->Desc));

    // The worth as a bundle's value, or struck out beside the real price.
    Show(FullPriceCrossOut, !record->ShowValueText);
    SetText(FullPriceLabel, record->ShowValueText
                                ? Text(BUNDLE_VALUE_TEXT, {record->GetFormattedValuePrice()})
                                : record->GetTagFormattedValuePrice());
    SetText(RealPriceLabel, record->GetTagFormattedRealPrice());

    // Texts are already in place before the first wait. The pictures then load one after another:
    // item, backing, then the content slots in order. An empty name is skipped without ending the
    // run.
    if (_assetLoader != nullptr && !record->FGImage.empty() &&
        !co_await SetLoaded(ItemIcon, _assetLoader->GetShopSprite(record->FGImage, destroyToken()), run))
        co_return;
    if (_assetLoader != nullptr && !record->BGImage.empty() &&
        !co_await SetLoaded(PanelBacking, _assetLoader->GetPanelSprite(record->BGImage, destroyToken()), run))
        co_return;

    const std::vector<Data::ShopPackContent>& contents = record->Contents;
    for (std::size_t i = 0; i < ShopItems.size(); ++i) {
        // The loop goes over the slots, not the contents. Indexing contents[i] below relies on
        // DrawSlot giving null for a slot that has no content.
        MenuShopItem* slot = DrawSlot(i, contents);
        if (slot == nullptr) continue;
        if (_assetLoader != nullptr) {
            // Shown once its picture is there.
            slot->sceneObject().setActive(false);
            if (!co_await SetLoaded(slot->ItemIcon,
                                    _assetLoader->GetItemSprite(contents[i].itemName, destroyToken()), run))
                co_return;
        }
        // The slot is fetched again because it may have been destroyed during the wait. Without an
        // asset loader it is shown at once, with no picture set.
        if (MenuShopItem* loaded = ShopItems[i].get()) loaded->sceneObject().setActive(true);
    }
}

}  // namespace VerrinGamePlatform::UI
