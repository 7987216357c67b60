/*
 * Adds a full price and a real price to the parts and content of the single-item block. The two
 * texts come from the shop manager's original and discount records when the shown record is the
 * discounted one, and from the record's own value and real price otherwise. ShowBlock runs the
 * base first, because everything after it reads the record the base stored.
 */
#include "platform/UI/Shop/ShopCarpenterBeeBlock.h"

#include <utility>

#include "engine/Maths/FloatCompare.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void ShopCarpenterBeeBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopCarpenterBeeBlock>();
    BuildParts(object, block);
    block.FullPriceLabel = BuildLabel(object, "FullPrice", 0.3f, 0.2f);
    block.RealPriceLabel = BuildLabel(object, "RealPrice", 0.7f, 0.2f);
}

void ShopCarpenterBeeBlock::Init(ILocalisationProvider* localisationManager,
                                 Sprites::AssetLoader* assetLoader, Managers::ShopManager* shopManager,
                                 Managers::ShopPurchaseManager* shopPurchaseManager,
                                 IAudioController* audioController,
                                 Managers::PlayerInventory* playerInventory,
                                 IServerCommandFactory* serverCommandFactory,
                                 Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                                 Managers::RewardVideoManager* rewardVideoManager,
                                 StaticInterfaceLayer* staticInterfaceLayer) {
    // The layer is an optional dependency, so null is a normal input and leaves the reference as
    // it was.
    if (staticInterfaceLayer != nullptr)
        _staticInterfaceLayer = eng::Ref<StaticInterfaceLayer>(staticInterfaceLayer);
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
}

void ShopCarpenterBeeBlock::ShowBlock(Record itemData) {
    ShopItemSingleBlock::ShowBlock(std::move(itemData));
    // The argument was moved into the base call, so from here on only the stored record may be
    // read.
    if (!_itemData) return;
    const Managers::ShopViewItemDetail& record = *_itemData;
    using Types = Enumerations::ShopViewItemTypes;
    const auto discount =
        _shopManager != nullptr ? _shopManager->GetShopTypeDiscountItemDetail(Types::CarpenterBee) : nullptr;
    const auto original =
        _shopManager != nullptr ? _shopManager->GetShopTypeOriginalItemDetail(Types::CarpenterBee) : nullptr;
    Show(MoneyLabel, true);
    // Both records must exist and the pack IDs must match. A record with another pack ID, or a
    // block without a shop manager, takes the path below.
    if (discount && original && record.PackID() == discount->PackID()) {
        SetText(FullPriceLabel, original->GetTagFormattedRealPrice());
        SetText(RealPriceLabel, discount->GetTagFormattedRealPrice());
        Show(FullPriceLabel, true);
        Show(RealPriceLabel, true);
        return;
    }
    SetText(FullPriceLabel, record.GetTagFormattedValuePrice());
    SetText(RealPriceLabel, record.GetTagFormattedRealPrice());
    // With a value of 9.99 and a real price of 4.99 both labels show; prices equal within the
    // float tolerance hide both, although their texts are set.
    const bool discounted = !eng::approxEqual(record.ValueLocalCurrency, record.RealLocalCurrency);
    Show(FullPriceLabel, discounted);
    Show(RealPriceLabel, discounted);
}

}  // namespace VerrinGamePlatform::UI
