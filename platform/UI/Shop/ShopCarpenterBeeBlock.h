#pragma once
// The carpenter bee's block: the single-item block with a struck-through full price beside the real
// one, from the catalogue's discount pair when this block shows the discounted record.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopItemSingleBlock.h"

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class ShopCarpenterBeeBlock : public ShopItemSingleBlock {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopCarpenterBeeBlock> {};
    static constexpr const char* TemplateName = "ShopCarpenterBeeBlock";
    static void BuildTemplate(eng::SceneObject& object);

    using Inject = InjectWith<eng::Optional<StaticInterfaceLayer>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              StaticInterfaceLayer* staticInterfaceLayer);

    eng::Ref<eng::RichLabel> FullPriceLabel, RealPriceLabel;

    void ShowBlock(Record itemData) override;

private:
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
};

}  // namespace VerrinGamePlatform::UI
