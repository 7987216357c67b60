/*
 * Offer compares the player's HC with the price and opens one of two dialogs, handing the caller's
 * steps over as callbacks that outlive the call. The callbacks reach the root and the owner
 * through references checked when okay is pressed, so a screen gone by then does nothing. A
 * confirmed purchase ends in BuyAfterWait, which compares the balance a second time.
 */
#include "platform/UI/MiniEventHCPurchase.h"

#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/Task.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

// The arguments are taken by value because the dialog's callback may be gone before the wait ends.
eng::Task<> BuyAfterWait(Managers::PlayerInventory* inventory, int hcCost, MiniEventHCPurchase::Action buy) {
    co_await eng::delay(MiniEventHCPurchase::CONFIRM_WAIT);
    // The HC may have gone meanwhile.
    if (inventory->GetHC() >= hcCost && buy) buy();
}

}  // namespace

std::string MiniEventHCPurchase::Text(const std::string& key, const std::vector<std::string>& strings) const {
    if (localisation == nullptr) return key;
    return strings.empty() ? localisation->GetString(key) : localisation->GetString(key, strings);
}

void MiniEventHCPurchase::Offer(eng::Component& owner, int hcCost, const std::string& confirmText,
                                Action reopen, Action confirmed, Action buy) const {
    // Without a dialog manager or an inventory none of the three actions runs.
    if (dialogManager == nullptr || playerInventory == nullptr) return;
    // Holding exactly the price is enough: 50 HC against a cost of 50 goes on to the confirmation.
    if (playerInventory->GetHC() < hcCost) {
        dialogManager->OpenBasicDialog(
            Text("SHOP_CANTAFFORD_TEXT", {Text("HC_PLURAL")}),
            [held = root, reopen = std::move(reopen)] {
                StaticInterfaceLayer* layer = held.get();
                if (layer == nullptr) return;
                layer->SetCustomMenuCloseAction(reopen);
                layer->OpenShopMenu(Enumerations::ShopViewItemTypes::Unknown);
            },
            [] {}, nullptr);
        return;
    }
    dialogManager->OpenBasicDialog(
        confirmText,
        [held = eng::Ref<eng::Component>(&owner), inventory = playerInventory, hcCost,
         confirmed = std::move(confirmed), buy = std::move(buy)] {
            eng::Component* shown = held.get();
            if (shown == nullptr) return;
            if (confirmed) confirmed();
            Quorrel::Awaiting::Forget(shown->startTask(BuyAfterWait(inventory, hcCost, buy)));
        },
        [] {}, nullptr);
}

}  // namespace VerrinGamePlatform::UI
