/*
 * Builds a currency pack's panel and fills it at each showing from the record and from the shop
 * manager's count of packs bought. The base stores the record first, then the texts, marks and
 * picture follow. The press is connected at the first showing that has both a record and a button.
 */
#include "platform/UI/Shop/ShopHardCoinBlock.h"

#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"

namespace VerrinGamePlatform::UI {

void ShopHardCoinBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopHardCoinBlock>();
    block.ItemIcon = BuildImage(object, "ItemIcon", 0.5f, 0.6f);
    block.ItemNum = BuildLabel(object, "Amount", 0.5f, 0.85f);
    block.DoubleBonus = BuildPart(object, "DoubleBonus", 0.8f, 0.85f);
    block.GiftACContainer = BuildPart(object, "GiftAC", 0.2f, 0.85f);
    BuildLabel(*block.GiftACContainer.get(), "Count", 0.5f, 0.5f);
    // This kind wires its press itself as it is shown.
    eng::SceneObject& button = BuildBuyButton(object, block, false);
    block.PriceLabel = BuildLabel(button, "Price", 0.5f, 0.5f);
    block.SheenEffect = BuildPart(object, "Sheen", 0.5f, 0.5f);
}

void ShopHardCoinBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    // The cast makes the amount a whole number without decimals.
    SetText(ItemNum, std::to_string(static_cast<std::int64_t>(record.ValueHC)));
    SetText(PriceLabel, record.GetTagFormattedRealPrice());
    // The bonus and the badge are opposites: with 0 packs bought the bonus shows, with 1 the badge
    // does. Without a shop manager none counts as bought.
    const bool anyBought = _shopManager != nullptr && _shopManager->HCPurchasedNum() > 0;
    Show(DoubleBonus, !anyBought);
    // Until the menu refreshes the badge, it shows once a hard-currency pack has been bought.
    Show(GiftACContainer, anyBought);
    LoadShopSprite(ItemIcon, record.FGImage);
    // Once, however often the block is shown.
    if (eng::Button* button = BuyButton.get(); button != nullptr && !_pressConnection.connected()) {
        // The handler holds a reference rather than a bare pointer and checks it at each press.
        const eng::Ref<ShopHardCoinBlock> self(this);
        _pressConnection = button->onClick.connect([self] {
            if (ShopHardCoinBlock* block = self.get()) block->OnBuyButtonClicked();
        });
    }
}

}  // namespace VerrinGamePlatform::UI
