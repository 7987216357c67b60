#include "platform/UI/Shop/ShopBeetleBankBlock.h"

#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::UI {

void ShopBeetleBankBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopBeetleBankBlock>();
    block.Title = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.Description = BuildLabel(object, "Description", 0.5f, 0.3f);
    block.HCLabel = BuildLabel(object, "Saving", 0.5f, 0.6f);
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.PriceLabel = BuildLabel(button, "Price", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopBeetleBankBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    SetText(Title, Text(_itemData->Title));
    SetText(Description, Text(_itemData->Desc));
    SetText(PriceLabel, _itemData->GetTagFormattedRealPrice());
    DrawSaving();
}

void ShopBeetleBankBlock::RefreshBlock() {
    // The saving is paid out as the purchase is delivered: read it a moment later.
    DelayAction(REFRESH_DELAY, [this] { DrawSaving(); });
}

void ShopBeetleBankBlock::DrawSaving() {
    const std::int32_t saving = _playerInventory != nullptr ? _playerInventory->GetBeetleBankSaving() : 0;
    SetText(HCLabel, std::to_string(saving));
    SetUpBuyButtonInteractableStatus(saving > 0);
}

void ShopBeetleBankBlock::OnBuyButtonClicked() {
    if (!_itemData || _shopPurchaseManager == nullptr) return;
    // The purchase flow pays the saving at delivery, reading it then; the block only redraws, so a
    // delivery after this block went, or at the next start, pays exactly once.
    ConnectOnPurchase([this] { RefreshBlock(); });
    _shopPurchaseManager->TryPurchaseItem(_itemData);
}

}  // namespace VerrinGamePlatform::UI
