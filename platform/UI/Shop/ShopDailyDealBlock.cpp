/*
 * Shows one deal with its picture, texts, nominal value and price, and routes presses on its buy
 * button. ShowBlock lets the base store the record and then fills the parts that BuildParts made.
 * A press is checked against the player's hard currency before the base purchase handling sees it.
 */
#include "platform/UI/Shop/ShopDailyDealBlock.h"

#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/IDialogManager.h"

namespace VerrinGamePlatform::UI {

void ShopDailyDealBlock::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<ShopDailyDealBlock>());
}

// Takes the block by reference, apart from the component's creation, so that a derived kind can
// have the same parts built into its own component.
void ShopDailyDealBlock::BuildParts(eng::SceneObject& object, ShopDailyDealBlock& block) {
    block.ItemIcon = BuildImage(object, "ItemIcon", 0.5f, 0.6f);
    block.TitleLabel = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.DescLabel = BuildLabel(object, "Description", 0.5f, 0.35f);
    eng::SceneObject& value = *BuildPart(object, "ValuePrice", 0.5f, 0.25f).get();
    // The icon and number of the nominal value sit under this one object, so a single Show call
    // hides both when there is no value.
    block.ValuePrice = value;
    block.ValueCurrencyIcon = BuildImage(value, "CurrencyIcon", 0.2f, 0.5f);
    block.ValuePriceLabel = BuildLabel(value, "Price", 0.6f, 0.5f);
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.RealCurrencyIcon = BuildImage(button, "CurrencyIcon", 0.2f, 0.5f);
    block.RealPriceLabel = BuildLabel(button, "Price", 0.6f, 0.5f);
    block.SoldOutIcon = BuildPart(object, "SoldOut", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopDailyDealBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    SetText(TitleLabel, Text(record.Title));
    SetText(DescLabel, Text(record.Desc));
    Show(ValuePrice, record.ValueHC > 0.0f);
    // The cast drops the fraction: 250.9 reads "250".
    SetText(ValuePriceLabel, std::to_string(static_cast<std::int64_t>(record.ValueHC)));
    // A deal is priced in one currency, the other's price 0.
    SetText(RealPriceLabel, std::to_string(static_cast<std::int64_t>(record.PriceHC) + record.PriceSC));
    // Only the first content item gives the picture; with no contents the icon keeps what it had.
    if (!record.Contents.empty()) LoadItemSprite(ItemIcon, record.Contents.front().itemName);
    // A price of 30 hard currency picks the HC icon, and a PriceHC of 0 picks SC. The nominal
    // value gets the same icon as the price.
    const std::string currency(record.PriceHC < 1 ? Constants::VerrinConstants::SC
                                                  : Constants::VerrinConstants::HC);
    LoadItemSprite(ValueCurrencyIcon, currency);
    LoadItemSprite(RealCurrencyIcon, currency);
}

void ShopDailyDealBlock::RefreshBlock() {
    RefreshSoldOut(SoldOutIcon);
}

void ShopDailyDealBlock::UpdateBuyButtonStatus() {
    // Sold in the game's own currencies: the connection does not matter.
    SetBuyButtonStatus(_interactable);
}

void ShopDailyDealBlock::OnBuyButtonClicked() {
    // A price of 30 with 20 held ends here, even without a dialog manager. A soft-currency deal
    // has a PriceHC of 0, so a balance of 0 passes on to the base.
    if (_itemData && PlayerHC() < _itemData->PriceHC) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    ShopBlockBase::OnBuyButtonClicked();
}

}  // namespace VerrinGamePlatform::UI
