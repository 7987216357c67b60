#pragma once
// What the interface root and the world ask of the dialog manager, which comes with the dialog
// catalogue: the basic dialog with its text and up to three actions (each may be empty), and the
// dialogs that offer hard or soft currency when the player holds too little for a purchase or hurry, a
// notice without buttons, the thank-you after a purchase, the offer to switch to another mission, whose
// okay runs the callback, and the storage menu's dialogs: the multi-select explanation, the confirmation
// of a store or return, the slot purchase and the sale. The confirmation and the sale run onClosed once
// they close, whichever way (okay, cancel or a press outside).
// Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace VerrinGamePlatform::Data {
class EntityDataItem;
struct MissionDetail;
}  // namespace VerrinGamePlatform::Data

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
    // A notice whose close, by any of its ways, runs the action once. False when it could not open (a menu
    // shows or loads): then the action never runs, and the caller shows it again later.
    virtual bool OpenNoticeDialogWithCallback(const std::string& notice, Action onCloseAction) = 0;
    // The error panel with its title (none without one) and text; closing it does nothing more.
    virtual void OpenErrorDialogWithText(const std::optional<std::string>& title, const std::string& body) = 0;
    // A title, a text and an item's picture with its label.
    virtual void OpenBasicMilestone(const std::string& title, const std::string& description, const std::string& itemId,
                                    const std::string& itemText) = 0;
    virtual void OpenPurchaseThankYouDialog(const std::string& description, Action onCloseAction = nullptr) = 0;
    virtual void OpenSwitchMissionDialog(const Data::MissionDetail& missionDetail, Action callback) = 0;
    virtual void OpenStorageMultipleSelectDialog(const std::string& buttonName, const std::string& storeRelease,
                                                 Action callback) = 0;
    virtual void OpenStorageConfirmationDialog(const std::string& storeRelease, int numItemsSelected, Action callback,
                                               Action onClosed) = 0;
    void OpenStorageConfirmationDialog(const std::string& storeRelease, int numItemsSelected, Action callback) {
        OpenStorageConfirmationDialog(storeRelease, numItemsSelected, std::move(callback), nullptr);
    }
    virtual void OpenStorageBuyExpansionDialog(int expansionCost, Action callback) = 0;
    virtual void OpenSellEntityDialog(const Data::EntityDataItem& entityData, int amount,
                                      const std::string& currencyString, bool entityIsDiscovered, Action callback,
                                      bool isSpecialEntity, bool getNameFromID, Action onClosed) = 0;
};

}  // namespace VerrinGamePlatform::UI
