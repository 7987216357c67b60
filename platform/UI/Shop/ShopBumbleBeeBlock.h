#pragma once
// The bumblebee's block: its hard-currency price scaled by the bee-price buff, with the unbuffed price
// beside it while a buff applies. Buyable online while no glowbug tier is bought. Its purchase charges
// the buffed price by lending it to the record, whose own price comes back whether the purchase is
// confirmed, cancelled or closed.
#include <cstdint>
#include <optional>

#include "engine/Objects/Ref.h"
#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::Managers {
class BuffManager;
}

namespace VerrinGamePlatform::UI {

class StaticInterfaceLayer;

class ShopBumbleBeeBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopBumbleBeeBlock> {};
    static constexpr const char* TemplateName = "ShopBumbleBeeBlock";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr float REFRESH_DELAY = 0.1f;

    using Inject =
        eng::Deps<eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<Managers::ShopManager>, eng::Optional<Managers::ShopPurchaseManager>,
                  eng::Optional<IAudioController>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<Stagehold::IServerCommandFactory>, eng::Optional<Stagehold::IPlatformServer>,
                  eng::Optional<DialogManager>, eng::Optional<Managers::RewardVideoManager>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<Managers::BuffManager>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              Stagehold::IServerCommandFactory* serverCommandFactory,
              Stagehold::IPlatformServer* platformServer, DialogManager* dialogManager,
              Managers::RewardVideoManager* rewardVideoManager, StaticInterfaceLayer* staticInterfaceLayer,
              Managers::BuffManager* buffManager);

    eng::Ref<eng::RichLabel> Title, Description, OldPriceLabel, PriceLabel;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;
    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;

    // The bee-price buff's multiplier; 1 without a buff manager.
    float PriceMultiplier() const;
    // The price the purchase charges: the whole part of multiplier x PriceHC.
    std::int32_t BuffedPrice() const;

private:
    void RestorePrice();

    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::BuffManager* _buffManager = nullptr;
    // The record's own price while the buffed one is lent to it.
    std::optional<std::int32_t> _lentFrom;
};

}  // namespace VerrinGamePlatform::UI
