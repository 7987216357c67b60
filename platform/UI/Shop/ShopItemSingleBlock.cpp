/*
 * Builds and fills the block for one item. BuildTemplate adds the component and BuildParts gives
 * it its parts; ShowBlock later binds a record through the base class and writes texts, price and
 * pictures into those parts.
 */
#include "platform/UI/Shop/ShopItemSingleBlock.h"

#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::UI {

void ShopItemSingleBlock::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<ShopItemSingleBlock>());
}

void ShopItemSingleBlock::BuildParts(eng::SceneObject& object, ShopItemSingleBlock& block) {
    block.BackingImage = BuildImage(object, "Backing", 0.5f, 0.5f);
    block.ItemIcon = BuildImage(object, "ItemIcon", 0.5f, 0.6f);
    block.TitleLabel = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.DescLabel = BuildLabel(object, "Description", 0.5f, 0.3f);
    // The button comes before the price labels because both are built as its children. They lie
    // almost on top of each other, and ShowBlock shows one of them at a time.
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.MoneyLabel = BuildLabel(button, "MoneyLabel", 0.5f, 0.5f);
    block.HCLabel = BuildLabel(button, "HCLabel", 0.6f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopItemSingleBlock::ShowBlock(Record itemData) {
    // The record is moved into the base call, so from here on it is read back from _itemData,
    // which may be empty.
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    SetText(TitleLabel, Text(record.Title));
    SetText(DescLabel, Text(record.Desc));
    // A real price above zero decides the currency: 4.99 shows the money label, while 0 with a
    // PriceHC of 50 shows "50" in the other label.
    const bool realMoney = record.RealLocalCurrency > 0.0f;
    Show(MoneyLabel, realMoney);
    Show(HCLabel, !realMoney);
    if (realMoney)
        SetText(MoneyLabel, record.GetTagFormattedRealPrice());
    else
        SetText(HCLabel, std::to_string(record.PriceHC));
    // An empty picture name starts no load and leaves the sprite as it is; the same goes for the
    // backing.
    if (!record.FGImage.empty()) LoadShopSprite(ItemIcon, record.FGImage);
    if (!record.BGImage.empty()) LoadPanelSprite(BackingImage, record.BGImage);
}

}  // namespace VerrinGamePlatform::UI
