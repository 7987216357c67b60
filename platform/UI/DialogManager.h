#pragma once
// Opens every standard dialog of the game. Each Open… operation hands a view id and a set-up routine to
// the interface root (StaticInterfaceLayer::OpenDialog); the root loads the dialog's scene, stacks it
// and runs the set-up, which fills the view's texts, shows only what the dialog needs and wires its
// buttons. A dialog button never runs its action while its dialog is on screen: it removes its own
// listeners (so it fires once), plays the button sound, awaits the close of the topmost dialog and then
// runs the action. The first of a dialog's action presses (okay, cancel, a press outside with a close
// action) ends the others' listeners too, so a second tap while the dialog goes out runs nothing more.
// Errors use the root's error panel instead, outside the dialog stack.
//
// A plain object bound once per game scene. What a dialog needs lives in its set-up's and buttons'
// handlers, which go with the dialog's scene; every handler reaches the manager through a guard that
// reads as gone once the manager is, and its tasks end with the manager. Main thread only.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Delegate.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace eng {
class Button;
class SceneObject;
}  // namespace eng
namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
class ServerCommand;
}  // namespace Stagehold::ServerCommands
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class EntityDataItem;
struct MissionDetail;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class ShopViewItemDetail;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class BasicDialogView;
class BasicPromptView;

class DialogManager : public IDialogManager {
public:
    using ErrorType = StaticInterfaceLayer::ErrorType;
    using ILocalisationProvider = StaticInterfaceLayer::ILocalisationProvider;
    using IAudioController = StaticInterfaceLayer::IAudioController;
    using PlayerInventory = StaticInterfaceLayer::PlayerInventory;
    using Reference = StaticInterfaceLayer::Reference;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;
    using AssetLoader = Sprites::AssetLoader;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using EntityDataItem = Data::EntityDataItem;
    using MissionDetail = Data::MissionDetail;
    using ShopViewItemDetail = Managers::ShopViewItemDetail;
    using Setup = std::function<void(eng::SceneObject&)>;

    // The root is reached lazily (it is given this manager as it is made), and so are the inventory,
    // which only the sale and ad-token dialogs use, and the asset loader, bound after this manager.
    using Inject = eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Lazy<StaticInterfaceLayer>,
                             eng::Optional<ILocalisationProvider>, eng::Lazy<PlayerInventory>,
                             eng::Optional<Reference>, eng::Optional<EventBus>, eng::Lazy<AssetLoader>,
                             eng::Optional<IAudioController>, eng::Optional<IServerCommandFactory>,
                             eng::Optional<AnalyticsManager>>;

    DialogManager();
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;
    ~DialogManager() override;

    void Init(VGPGameConfiguration* gameConfiguration, eng::LazyRef<StaticInterfaceLayer> staticInterfaceLayer,
              ILocalisationProvider* localisationProvider, eng::LazyRef<PlayerInventory> playerInventory, Reference* reference,
              EventBus* eventBus, eng::LazyRef<AssetLoader> assetLoader, IAudioController* audioController,
              IServerCommandFactory* serverCommandFactory, AnalyticsManager* analyticsManager);

    // The general confirm dialog: okay and cancel show exactly when their actions are given; with a close
    // action a press outside closes the dialog and then runs it.
    void OpenBasicDialog(const std::string& text, Action confirmAction, Action cancelAction,
                         Action closeAction) override;

    // "SHOP_CANTAFFORD_TEXT" for a currency; okay closes it and then, when asked, opens the shop at the
    // currency's offers (hard currency, the exchange, or no scrolling for any other key).
    void OpenBuyHCDialog() override { OpenBuyCurrencyDialog("HC_PLURAL", true); }
    void OpenBuyHCDialog(bool openShopMenu) { OpenBuyCurrencyDialog("HC_PLURAL", openShopMenu); }
    void OpenBuySCDialog() override { OpenBuyCurrencyDialog("SC_PLURAL", true); }
    void OpenBuySCDialog(bool openShopMenu) { OpenBuyCurrencyDialog("SC_PLURAL", openShopMenu); }
    void OpenBuyCurrencyDialog(const std::string& currencyType, bool openShopMenu);

    // Notices: closed by the blocker only; by okay too; okay closes then runs the action, while a press
    // outside runs it at once.
    void OpenNoticeDialog(const std::string& notice) override;
    void OpenNoticeDialogButton(const std::string& notice);
    bool OpenNoticeDialogWithCallback(const std::string& notice, Action onCloseAction) override;
    // A text (or "SERVER_ERROR_TEXT_25" for an empty one) whose okay alone closes it.
    void OpenRestartDialog(Action callback, const std::string& text);
    // The apology after a save reset, with the hard currency given back; okay alone closes it.
    void OpenResetSaveDataDialog(int hcAmount, Action callback);
    // Texts whose okay closes the dialog and then runs the callback.
    void OpenBetaWarningDialog();
    void OpenStorageMultipleSelectDialog(const std::string& buttonName, const std::string& storeRelease,
                                         Action callback) override;
    using IDialogManager::OpenStorageConfirmationDialog;
    void OpenStorageConfirmationDialog(const std::string& storeRelease, int numItemsSelected, Action callback,
                                       Action onClosed) override;
    void OpenStorageBuyAbilityRechargeDialog(int rechargeCost, Action callback);
    void OpenLogoutDialog(Action callback);
    void OpenStorageBuyExpansionDialog(int expansionCost, Action callback) override;
    void OpenBeetleBankDialog(Action callback);
    // A confirm dialog locked for the given seconds of frame time: no buttons and no presses outside until
    // then, the loading bar showing instead.
    void OpenTimedDialog(const std::string& text, Action confirmAction, Action cancelAction, float lockDuration);
    // The goal's name under the title of a completed goal, without the icon.
    void OpenMeetNewGoalDialog(const std::string& goalName, Action callback);
    // The thank-you after a purchase; with a close action a press outside closes it and then runs it.
    void OpenPurchaseThankYouDialog(const std::string& description, Action onCloseAction = nullptr) override;
    // "STORAGE_SELL_FOR" with the entity's name, the amount and the currency's text; okay closes it and
    // then runs the callback; onClosed follows however it closes.
    void OpenSellEntityDialog(const EntityDataItem& entityData, int amount, const std::string& currencyString,
                              bool entityIsDiscovered, Action callback, bool isSpecialEntity, bool getNameFromID,
                              Action onClosed = nullptr) override;
    // The name a sale shows: a special creature's own key, "UNKNOWN_SPECIES" before discovery, the
    // species id's text, or its name without "moth" (else " Moth").
    std::string EntityNameForSale(const EntityDataItem& entityData, bool entityIsDiscovered, bool isSpecialEntity,
                                  bool getNameFromID);
    // The input field alone; okay hands its text to the callback after the close, or at once and with
    // the dialog left open when ignoreClose.
    void OpenEmailPromptDialog(std::function<void(const std::string&)> callback, bool ignoreClose);

    // Prompts: two buttons, each shown only with its action and closing the prompt before it.
    void OpenBasicPrompt(const std::string& description, const std::string& buttonText1, const std::string& buttonText2,
                         Action action1, Action action2);
    // The store-review question (its "ReviewPrompt" variation when the scene has one): no closes it, yes
    // closes it and then asks for the review.
    void OpenReviewPrompt(Action storeReview);
    // The prompt itself, or its variation of that object name shown in place of its root container.
    static BasicPromptView& CheckPromptVariation(const std::string& variationName, BasicPromptView& prompt);

    // A title, a text and an item's picture (a species as a silhouette) with its label; presses outside
    // close it.
    void OpenBasicMilestone(const std::string& title, const std::string& description, const std::string& itemId,
                            const std::string& itemText) override;
    void SetupBasicMilestone(eng::SceneObject& menu, const std::string& title, const std::string& description,
                             const std::string& itemId, const std::string& itemText);

    // The data-sharing choice: allow (only once the age gate allows personalised systems) or opt out,
    // each announced on the event bus after the close.
    void OpenManagePrivacyDialog();
    void SetupManagePrivacy(eng::SceneObject& menu);

    // The summary of the mission to switch to, with its price; okay closes it and then switches.
    void OpenSwitchMissionDialog(const MissionDetail& missionDetail, Action callback) override;
    void SetupSwitchMission(eng::SceneObject& menu, const MissionDetail& missionDetail, Action callback);

    // Watch, spend (when given, enabled only with enough tokens) and close; with a close action a hidden
    // video-hurry button closes the topmost dialog for as long as this dialog stays stacked.
    void OpenAdTokenDialog(Action watchAction, Action spendAction, Action closeAction, int tokenCost);
    void SetupAdTokenDialog(eng::SceneObject& menu, Action watchAction, Action spendAction, Action closeAction,
                            int tokenCost);

    // The three-step erase of the player's data: a warning, the list of games with a 5 s count, then the
    // press that closes the dialog and erases.
    void OpenEraseDataDialog();
    void SetupEraseData(eng::SceneObject& menu);

    // The glowbug hire offers, each button handing its offer to the callback; the dialog stays, and the
    // first hire ends every offer's button.
    void OpenGlowbugDialog(std::function<void(ShopViewItemDetail&)> hireGlowbugCallback,
                           std::vector<std::shared_ptr<ShopViewItemDetail>> details);
    void SetupGlowbug(eng::SceneObject& menu, std::function<void(ShopViewItemDetail&)> hireGlowbugCallback,
                      const std::vector<std::shared_ptr<ShopViewItemDetail>>& details);

    // Hard currency for soft: a slider of up to maxHC, a confirmation, then the exchange (logged as a
    // hard-currency sink) after both close.
    void OpenHC2SCDialog(std::function<void(int, int)> exchangeCallback, int exchangeRatio, std::int64_t maxHC);
    void SetupHC2SC(eng::SceneObject& menu, std::function<void(int, int)> exchangeCallback, int exchangeRatio,
                    std::int64_t maxHC);
    // The hard currency a slider value buys: rounded up to a whole number.
    static std::int64_t HCForSliderValue(float value, std::int64_t maxHC);

    // Sells (or recycles) some of one flower with a quantity slider; the sale runs while the dialog is up,
    // onFlowerSold after it has gone.
    void OpenSellFlowerDialog(const std::string& flowerID, Action onFlowerSold);
    void SetupSellFlower(eng::SceneObject& menu, const std::string& flowerID, Action onFlowerSold);
    // The quantity a slider value picks: the nearest whole number, halves to the even one.
    static int QuantityForSliderValue(float value);

    // The error panel, with a title when one is given.
    void OpenErrorDialogWithText(ErrorType errorType, Action onCloseCallBack, const std::optional<std::string>& title,
                                 const std::string& body);
    void OpenErrorDialogWithText(const std::optional<std::string>& title, const std::string& body) override {
        OpenErrorDialogWithText(ErrorType::None, nullptr, title, body);
    }
    // Why the command failed; closing the panel runs the command again one frame later.
    void DisplayServerError(ServerCommand& command);
    // The fatal panel with the restart text.
    void OpenErrorDialog(Action onCloseCallBack);

    // Shared set-up steps.
    void SetupDialog(eng::SceneObject& menu);
    void SetupBasicDialog(eng::SceneObject& menu);
    void SetupEraseDataDialog(eng::SceneObject& menu);
    void SetupSwitchMissionDialog(eng::SceneObject& menu);
    void SetupManagePrivacyDialog(eng::SceneObject& menu);
    void SetupPrompt(eng::SceneObject& menu);
    void SetupBasicPrompt(eng::SceneObject& menu) { SetupPrompt(menu); }
    void SetupShopDialog(eng::SceneObject& menu);

    // The button path: form 1 closes only; form 2 closes (when playClose) and then runs the action; form 3
    // runs the first action, closes, then runs the second. Each removes the button's listeners first.
    void ButtonCallBack(eng::Button& button);
    void ButtonCallBack(Action callback, eng::Button& button, bool playClose);
    void ButtonCallBack(Action callback1, Action callback2, eng::Button& button);
    void CallBack();
    void CallBack(Action callback, bool playClose);
    void CallBack(Action callback1, Action callback2);
    static void RemoveButtonListeners(eng::Button& button);
    void PlayButtonAudio();

private:
    // A handler that runs only while this manager lives.
    Action Guarded(std::function<void(DialogManager&)> body);
    // False when the interface root refused it (none, or a menu loading).
    bool Open(const std::string& viewId, Setup setup);
    std::string Text(const std::string& key) const;
    std::string Text(const std::string& key, const std::vector<std::string>& strings) const;
    // The blocker closes through the root, and so does the cancel button, without a sound.
    void SetupCancelCloses(eng::SceneObject& menu, eng::Button* cancel);
    // Replaces the button's listeners by one guarded handler.
    void Wire(eng::Button& button, std::function<void(DialogManager&)> body);
    // Hides the optional elements, shows the icon and the text, and sets the text's bottom padding.
    void LayOutBasic(BasicDialogView& view) const;
    // The error panel's art and spacing: the sliced error backing and the error icon from the view's
    // atlas (when it has one), the icon white at 160 by 160, the text padded 70 above and right, 10 left
    // and 50 below.
    static void LayOutErrorPanel(BasicDialogView& view);
    // The basic dialog's opening steps with its text; none when the scene has no basic dialog view.
    BasicDialogView* BasicSetup(eng::SceneObject& menu, const std::string& text);
    // The action buttons of one dialog (the blocker among them): the first press ends the listeners of
    // all, so a second tap, on the same button or another, runs no second action.
    using ButtonGroup = std::vector<eng::Ref<eng::Button>>;
    static ButtonGroup Group(std::initializer_list<eng::Button*> buttons);
    static void RemoveButtonListeners(const ButtonGroup& group);
    // Gives the button the action through the button path, or hides it without one.
    void WireOrHide(eng::Button* button, Action action, bool playClose, const ButtonGroup& group = {});
    // A press closes the dialog, then runs the action.
    void CloseThenRunOnPress(eng::Button* blocker, Action action, const ButtonGroup& group);
    // The basic dialog's okay, cancel and (with a close action) blocker, one action per dialog.
    void WireExclusive(eng::SceneObject& menu, BasicDialogView& view, Action confirmAction, Action cancelAction,
                       Action closeAction);
    void EraseAccountData();
    // A basic dialog with the text whose okay closes it and then runs the callback; optionally with the
    // cancel button hidden and presses outside ignored, and the layout refreshed.
    struct TextDialog {
        bool okayOnly = false;
        bool refreshLayout = false;
        // Run once the dialog has closed, by okay (after the callback), cancel or a press outside.
        Action closed = nullptr;
    };
    void OpenTextDialog(const std::string& text, Action callback, TextDialog options);
    eng::Task<> CallBackAsync(Action callback1, Action callback2, bool playClose);
    eng::Task<> CloseTopmost();
    eng::Task<> UnlockAfter(float seconds, eng::Ref<BasicDialogView> view);
    eng::Task<> RetryNextFrame(std::shared_ptr<ServerCommand> command);
    void Forget(eng::Task<> task);
    void StopClosingOnHiddenHurry();

    VGPGameConfiguration* _gameConfiguration = nullptr;
    eng::LazyRef<StaticInterfaceLayer> _staticInterfaceLayer;
    ILocalisationProvider* _localisationProvider = nullptr;
    eng::LazyRef<PlayerInventory> _playerInventory;
    Reference* _reference = nullptr;
    EventBus* _eventBus = nullptr;
    IAudioController* _audioController = nullptr;
    IServerCommandFactory* _serverCommandFactory = nullptr;
    eng::LazyRef<AssetLoader> _assetLoader;
    AnalyticsManager* _analyticsManager = nullptr;

    std::shared_ptr<DialogManager*> _self;
    eng::CancelSource _lifetime;
    eng::Delegate<> _closeOnHiddenHurry;
};

}  // namespace VerrinGamePlatform::UI
