#pragma once
// The glowbug offer's block: title, description, real price and the bundle's worth; buyable online while
// no glowbug tier is bought. A purchase closes the open layer.
#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class ShopHCEntityBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopHCEntityBlock> {};
    static constexpr const char* TemplateName = "ShopHCEntityBlock";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr float REFRESH_DELAY = 0.1f;
    static constexpr const char* BUNDLE_VALUE_TEXT = "BUNDLE_VALUE";

    using Inject = InjectWith<eng::Optional<StaticInterfaceLayer>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              StaticInterfaceLayer* staticInterfaceLayer);

    eng::Ref<eng::RichLabel> Title, Description, PriceLabel, ValueLabel;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;

private:
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
};

}  // namespace VerrinGamePlatform::UI
