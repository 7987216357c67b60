/*
 * Offers the exchange of hard for soft currency through a single button. A press opens the
 * buy-currency dialog when the player holds no hard currency, and otherwise the exchange dialog,
 * whose callback hands the chosen amounts to the purchase manager. The press is handled entirely
 * here, without the base's purchase handling.
 */
#include "platform/UI/Shop/ShopHC2SCBlock.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/UI/DialogManager.h"

namespace VerrinGamePlatform::UI {

void ShopHC2SCBlock::BuildTemplate(eng::SceneObject& object) {
    auto& block = object.addComponent<ShopHC2SCBlock>();
    BuildBuyButton(object, block, true);
}

void ShopHC2SCBlock::Init(ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
                          Managers::ShopManager* shopManager,
                          Managers::ShopPurchaseManager* shopPurchaseManager,
                          IAudioController* audioController, Managers::PlayerInventory* playerInventory,
                          IServerCommandFactory* serverCommandFactory,
                          Stagehold::IPlatformServer* platformServer, IDialogManager* dialogManager,
                          Managers::RewardVideoManager* rewardVideoManager, DialogManager* exchangeDialogs) {
    // This is the concrete dialog manager, kept beside the base's interface pointer because the
    // exchange dialog is opened through it.
    _exchangeDialogs = exchangeDialogs;
    ShopBlockBase::Init(localisationManager, assetLoader, shopManager, shopPurchaseManager, audioController,
                        playerInventory, serverCommandFactory, platformServer, dialogManager,
                        rewardVideoManager);
}

void ShopHC2SCBlock::UpdateBuyButtonStatus() {
    // Only the block's own interactable flag counts; the connection is not consulted.
    SetBuyButtonStatus(_interactable);
}

void ShopHC2SCBlock::OnBuyButtonClicked() {
    PlayButtonAudio();
    const std::int64_t hc = PlayerHC();
    if (hc <= 0) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // The exchange needs all three services; if one is absent, the press has no effect beyond its
    // sound.
    if (_exchangeDialogs == nullptr || _playerInventory == nullptr || _shopPurchaseManager == nullptr) return;
    // A local copy lets the callback capture the manager alone. Naming the member inside it would
    // capture this block, which may be gone when the player confirms.
    Managers::ShopPurchaseManager* purchases = _shopPurchaseManager;
    // The flow outlives the shop's menus: it is a service of the game scene, as the dialog manager is.
    _exchangeDialogs->OpenHC2SCDialog(
        [purchases](int hcNum, int scNum) { purchases->ExchangeHC2SC(hcNum, scNum); },
        _playerInventory->GetHC2SCRatio(), std::min<std::int64_t>(hc, MAX_HC));
}

void ShopHC2SCBlock::Dispose() {
    _exchangeDialogs = nullptr;
    ShopBlockBase::Dispose();
}

}  // namespace VerrinGamePlatform::UI
