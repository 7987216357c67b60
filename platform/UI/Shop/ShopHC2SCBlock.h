#pragma once
// The currency exchange's entry (made without a record): its press opens the exchange dialog, offering
// at most MAX_HC of the player's hard currency, or the buy-currency dialog when the player has none.
// Its button ignores the connection.
#include <cstdint>

#include "platform/UI/Shop/ShopBlockBase.h"

namespace VerrinGamePlatform::UI {

class DialogManager;

class ShopHC2SCBlock : public ShopBlockBase {
public:
    class Factory : public ShopBlockBase::FactoryOf<ShopHC2SCBlock> {};
    static constexpr const char* TemplateName = "ShopHC2SCBlock";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr std::int32_t MAX_HC = 200;

    // The exchange dialog comes from the dialog manager itself.
    using Inject = InjectWith<eng::Optional<DialogManager>>;
    void Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              Managers::ShopManager* shopManager, Managers::ShopPurchaseManager* shopPurchaseManager,
              IAudioController* audioController, Managers::PlayerInventory* playerInventory,
              IServerCommandFactory* serverCommandFactory, Stagehold::IPlatformServer* platformServer,
              IDialogManager* dialogManager, Managers::RewardVideoManager* rewardVideoManager,
              DialogManager* exchangeDialogs);

    void UpdateBuyButtonStatus() override;
    using ShopBlockBase::OnBuyButtonClicked;
    void OnBuyButtonClicked() override;

    void Dispose() override;

private:
    DialogManager* _exchangeDialogs = nullptr;
};

}  // namespace VerrinGamePlatform::UI
