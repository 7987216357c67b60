/*
 * Creates the offer's labels and button in code and rewrites their texts from the record at each
 * showing. Injection keeps the optional layer here and hands the other services to the base, whose
 * show stores the record that the texts are read from. The purchase handler reaches the layer
 * through its own reference, not through the block.
 */
#include "platform/UI/Shop/ShopHCEntityBlock.h"

#include <utility>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void ShopHCEntityBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopHCEntityBlock>();
    block.Title = BuildLabel(object, "Title", 0.5f, 0.9f);
    block.Description = BuildLabel(object, "Description", 0.5f, 0.4f);
    block.ValueLabel = BuildLabel(object, "Value", 0.5f, 0.25f);
    // The price label is a child of the button rather than of the panel, so it is placed relative
    // to the button.
    eng::SceneObject& button = BuildBuyButton(object, block, true);
    block.PriceLabel = BuildLabel(button, "Price", 0.5f, 0.5f);
}

void ShopHCEntityBlock::Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
                             Managers::ShopManager* shopManager,
                             Managers::ShopPurchaseManager* shopPurchaseManager,
                             IAudioController* audioController, Managers::PlayerInventory* playerInventory,
                             IServerCommandFactory* serverCommandFactory,
                             Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                             Managers::RewardVideoManager* rewardVideoManager,
                             StaticInterfaceLayer* staticInterfaceLayer) {
    // Without a layer the reference stays empty, and a purchase then closes nothing.
    if (staticInterfaceLayer != nullptr)
        _staticInterfaceLayer = eng::Ref<StaticInterfaceLayer>(staticInterfaceLayer);
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
}

void ShopHCEntityBlock::ShowBlock(Record itemData) {
    ShopBlockBase::ShowBlock(std::move(itemData));
    // The argument was moved into the base, so only the stored record can be read from here on.
    // With none, the labels keep their texts and no purchase handler is connected.
    if (!_itemData) return;
    SetText(Title, Text(_itemData->Title));
    SetText(Description, Text(_itemData->Desc));
    SetText(PriceLabel, _itemData->GetTagFormattedRealPrice());
    SetText(ValueLabel, Text(BUNDLE_VALUE_TEXT, {_itemData->GetFormattedValuePrice()}));
    // A hire bought closes the open layer.
    const eng::Ref<StaticInterfaceLayer> layer = _staticInterfaceLayer;
    // The lambda copies the reference and resolves it only when a purchase arrives.
    ConnectOnPurchase([layer] {
        if (StaticInterfaceLayer* root = layer.get()) root->BlockerPressed();
    });
}

void ShopHCEntityBlock::RefreshBlock() {
    WantNoGlowbugTierAfter(REFRESH_DELAY);
}

}  // namespace VerrinGamePlatform::UI
