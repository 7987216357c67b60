/*
 * Fills an ad-token block from its record: the base's ShowBlock binds the record and runs
 * RefreshBlock, whose sold-out check ends in this kind's UpdateBuyButtonStatus, and the texts,
 * price and picture are set after that.
 */
#include "platform/UI/Shop/ShopAdTokenBlock.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::UI {

void ShopAdTokenBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopAdTokenBlock>();
    block.ItemIcon = BuildImage(object, "ItemIcon", 0.5f, 0.6f);
    block.TitleLabel = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.DescLabel = BuildLabel(object, "Description", 0.5f, 0.3f);
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.PriceLabel = BuildLabel(button, "Price", 0.5f, 0.5f);
    block.SoldOutIcon = BuildPart(object, "SoldOut", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopAdTokenBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    SetText(TitleLabel, Text(_itemData->Title));
    SetText(DescLabel, Text(_itemData->Desc));
    SetText(PriceLabel, _itemData->GetTagFormattedRealPrice());
    LoadShopSprite(ItemIcon, _itemData->FGImage);
}

void ShopAdTokenBlock::RefreshBlock() {
    RefreshSoldOut(SoldOutIcon);
}

// Leaves out _isOnline, which the base's version also demands: with _interactable true and
// _isOnline false the base would disable the button, while this keeps it enabled.
void ShopAdTokenBlock::UpdateBuyButtonStatus() {
    SetBuyButtonStatus(_interactable);
}

}  // namespace VerrinGamePlatform::UI
