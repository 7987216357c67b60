#pragma once
// The bumblebee's block: its hard-currency price scaled by the bee-price buff, with the unbuffed price
// beside it while a buff applies. Buyable online while no glowbug tier is bought. Its purchase charges
// the buffed price by lending it to the record, whose own price comes back whether the purchase is
// confirmed, cancelled or closed.
#include <cstdint>
#include <memory>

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

    using Inject = InjectWith<eng::Optional<StaticInterfaceLayer>, eng::Optional<Managers::BuffManager>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              StaticInterfaceLayer* staticInterfaceLayer, Managers::BuffManager* buffManager);

    eng::Ref<eng::RichLabel> Title, Description, OldPriceLabel, PriceLabel;

    void ShowBlock(Record itemData) override;
    void RefreshBlock() override;
    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;

    // The bee-price buff's multiplier; 1 without a buff manager.
    float PriceMultiplier() const;
    // The price the purchase charges: the whole part of multiplier x PriceHC.
    std::int32_t BuffedPrice() const;

    void Dispose() override;

private:
    // The record's own price while buffed prices are lent to it, put back when the last open purchase
    // settles. Held by the purchase's actions too, so a menu closed under the confirmation still has the
    // price put back.
    struct PriceLoan {
        std::int32_t ownPrice = 0;
        int open = 0;
    };
    // The record's price without a lend.
    std::int32_t OwnPrice() const;

    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::BuffManager* _buffManager = nullptr;
    std::shared_ptr<PriceLoan> _loan = std::make_shared<PriceLoan>();
};

}  // namespace VerrinGamePlatform::UI
