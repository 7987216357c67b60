#pragma once
// What the interface root and the world ask of the dialog manager, which comes with the dialog
// catalogue: the basic dialog with its text and up to three actions (each may be empty), and the
// dialogs that offer hard or soft currency when the player holds too little for a purchase or hurry, a
// notice without buttons, the thank-you after a purchase, and the offer to switch to another mission,
// whose okay runs the callback.
// Main thread only.
#include <functional>
#include <string>

namespace VerrinGamePlatform::Data {
struct MissionDetail;
}

namespace VerrinGamePlatform::UI {

class IDialogManager {
public:
    using Action = std::function<void()>;
    virtual ~IDialogManager() = default;
    virtual void OpenBasicDialog(const std::string& text, Action confirmAction, Action cancelAction,
                                 Action closeAction) = 0;
    virtual void OpenBuyHCDialog() = 0;
    virtual void OpenBuySCDialog() = 0;
    virtual void OpenNoticeDialog(const std::string& notice) = 0;
    // A notice whose close, by any of its ways, runs the action once.
    virtual void OpenNoticeDialogWithCallback(const std::string& notice, Action onCloseAction) = 0;
    virtual void OpenPurchaseThankYouDialog(const std::string& description, Action onCloseAction = nullptr) = 0;
    virtual void OpenSwitchMissionDialog(const Data::MissionDetail& missionDetail, Action callback) = 0;
};

}  // namespace VerrinGamePlatform::UI
