#pragma once
// How the mini-event screens sell for HC. With less HC than the price: the can't-afford dialog, whose
// okay sets the interface root's custom close action to the screen's own reopening and opens the shop
// without scrolling, so closing the shop brings the same screen back. Otherwise: the confirmation; its
// okay runs the screen's `confirmed` step at once (a button made inert), then, after 0.1 s of game time,
// `buy` only if the player still holds the price. Cancel closes either dialog and changes nothing. The
// wait is the owner's task and ends with it. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"

namespace eng {
class Component;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class StaticInterfaceLayer;

class MiniEventHCPurchase {
public:
    using Action = std::function<void()>;
    static constexpr double CONFIRM_WAIT = 0.1;

    IDialogManager* dialogManager = nullptr;
    Quorrel::Groundwell::Localisation::ILocalisationProvider* localisation = nullptr;
    Managers::PlayerInventory* playerInventory = nullptr;
    eng::Ref<StaticInterfaceLayer> root;

    void Offer(eng::Component& owner, int hcCost, const std::string& confirmText, Action reopen,
               Action confirmed, Action buy) const;
    // The text of the key, or the key without a localisation.
    std::string Text(const std::string& key, const std::vector<std::string>& strings = {}) const;
};

}  // namespace VerrinGamePlatform::UI
