/*
 * Opens dialogs, prompts and error panels through the interface root, and fills and wires each
 * scene when the root hands it over. An opening method passes a setup to Open; the setup resets
 * what a cached scene kept, sets the texts and attaches the presses. An answer typically detaches
 * the buttons it competes with, closes the topmost dialog and then runs the caller's action, all
 * by way of CallBackAsync. Handlers that may outlive the manager reach it through the weak side of
 * _self, and tasks given to its own Forget end with _lifetime. Error panels have their own opening
 * and closing calls on the root.
 */
#include "platform/UI/DialogManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "Gatewise/Core/ErrorLogging/LocalisationHelper.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/ServerCommandSystem/Commands/EraseAccountData.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Data/Reference.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/AdTokenDialogView.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/BasicMilestoneView.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/ManagePrivacyDialogView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/PurchaseThankYouView.h"
#include "platform/UI/Shop/ShopDialog.h"
#include "platform/UI/SwitchMissionDialog/SwitchMissionDialogView.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

using Enumerations::ShopViewItemTypes;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// Switches the whole object that carries the part, not the component alone, and skips a part the
// layout does not have, so callers need no null checks for optional elements.
template <class T>
void SetShown(const eng::Ref<T>& part, bool shown) {
    if (T* held = part.get()) held->sceneObject().setActive(shown);
}

void SetShown(const eng::Ref<eng::SceneObject>& part, bool shown) {
    if (eng::SceneObject* held = part.get()) held->setActive(shown);
}

// The engine button on the same object as an interface button.
eng::Button* EngineButton(const eng::Ref<InterfaceButton>& button) {
    InterfaceButton* held = button.get();
    return held != nullptr ? held->sceneObject().getComponent<eng::Button>() : nullptr;
}

// The engine button of a view's blocker image, when it has one.
eng::Button* BlockerButton(eng::SceneObject& menu) {
    // The blocker belongs to the common view type, so this serves dialogs of different kinds.
    // Without a view, an image or a button on that image the result is null, and callers leave the
    // blocker alone.
    const UIViewVGP* view = menu.getComponent<UIViewVGP>();
    if (view == nullptr) return nullptr;
    eng::Image* blocker = view->blocker.get();
    return blocker != nullptr ? blocker->sceneObject().getComponent<eng::Button>() : nullptr;
}

// The search goes on behind the inserted text, so a replacement that contains the mark is not
// expanded again: putting "{0}!" for "{0}" in "a{0}" gives "a{0}!" and ends. An empty mark would
// be found at every position and is turned away first.
std::string ReplaceAll(std::string text, const std::string& mark, const std::string& with) {
    if (mark.empty()) return text;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

ShopViewItemTypes ShopItemFor(const std::string& currencyType) {
    if (currencyType == "HC_PLURAL") return ShopViewItemTypes::HardCoin;
    if (currencyType == "SC_PLURAL") return ShopViewItemTypes::HC2SC;
    return ShopViewItemTypes::Unknown;
}

// Lays the scene's root container out again at once.
void RefreshLayout(const UIViewVGP& view) {
    if (eng::SceneObject* root = view.rootContainer.get())
        if (auto* rect = root->getComponent<eng::UiRect>()) rect->refreshLayout();
}

// The vertical layout of the dialog's text container, or null.
eng::VerticalLayout* TextContainerLayout(const BasicDialogView& view) {
    eng::SceneObject* container = view.textContainer.get();
    return container != nullptr ? container->getComponent<eng::VerticalLayout>() : nullptr;
}

void SetTextBottomPadding(const BasicDialogView& view, float bottom) {
    if (eng::VerticalLayout* layout = TextContainerLayout(view)) layout->padding.bottom = bottom;
}

template <class T>
void SetText(const eng::Ref<T>& label, const std::string& text) {
    if (T* held = label.get()) held->text = text;
}

constexpr const char* kBasicDialog = "BASIC_DIALOG";
constexpr const char* kBasicPrompt = "BASIC_PROMPT";
constexpr const char* kShopDialog = "SHOP_DIALOG";

}  // namespace

// _self is a shared cell holding the manager's address. Handlers keep weak pointers to the cell,
// and these expire when the manager is destroyed, however long a cached scene keeps its listeners.
DialogManager::DialogManager() : _self(std::make_shared<DialogManager*>(this)) {}

// The message post holds a listener outside this object, so that is taken back first; the cancel
// then ends the tasks that Forget tied to this lifetime.
DialogManager::~DialogManager() {
    StopClosingOnHiddenHurry();
    _lifetime.cancel();
}

// Nothing is resolved here: the lazy references are asked at use, where get() may still give null,
// so methods that call through the root, the inventory or the loader check first.
void DialogManager::Init(VGPGameConfiguration* gameConfiguration, eng::LazyRef<StaticInterfaceLayer> staticInterfaceLayer,
                         ILocalisationProvider* localisationProvider, eng::LazyRef<PlayerInventory> playerInventory,
                         Reference* reference, EventBus* eventBus, eng::LazyRef<AssetLoader> assetLoader,
                         IAudioController* audioController, IServerCommandFactory* serverCommandFactory,
                         AnalyticsManager* analyticsManager) {
    _gameConfiguration = gameConfiguration;
    _staticInterfaceLayer = std::move(staticInterfaceLayer);
    _localisationProvider = localisationProvider;
    _playerInventory = std::move(playerInventory);
    _reference = reference;
    _eventBus = eventBus;
    _audioController = audioController;
    _serverCommandFactory = serverCommandFactory;
    _assetLoader = std::move(assetLoader);
    _analyticsManager = analyticsManager;
}

// Plumbing.

DialogManager::Action DialogManager::Guarded(std::function<void(DialogManager&)> body) {
    // Wraps a body so that it runs only while the manager lives. The lock keeps the cell alive
    // during the call, not the manager itself, so a body must not touch the manager after
    // something in it has destroyed it.
    std::weak_ptr<DialogManager*> weak = _self;
    return [weak, body = std::move(body)] {
        if (const std::shared_ptr<DialogManager*> self = weak.lock()) body(**self);
    };
}

// Returns the root's answer, or false without a root. The weak check comes just before the setup
// runs, which is why setups may capture this directly. The handlers they leave on buttons run
// later and have to go through Guarded, Wire or a weak check of their own.
bool DialogManager::Open(const std::string& viewId, Setup setup) {
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (root == nullptr) {
        eng::logWarning("[DialogManager] No interface root; " + viewId + " not opened");
        return false;
    }
    std::weak_ptr<DialogManager*> weak = _self;
    return root->OpenDialog(viewId, [weak, setup = std::move(setup)](eng::SceneObject& menu) {
        if (weak.lock() && setup) setup(menu);
    });
}

std::string DialogManager::Text(const std::string& key) const {
    if (_localisationProvider == nullptr) {
        eng::logWarning("[DialogManager] No localisation; the key " + key + " shows as it is");
        return key;
    }
    return _localisationProvider->GetString(key);
}

// Falls back to the one-argument form, which logs and returns the key; the strings to fill in are
// then dropped.
std::string DialogManager::Text(const std::string& key, const std::vector<std::string>& strings) const {
    if (_localisationProvider == nullptr) return Text(key);
    return _localisationProvider->GetString(key, strings);
}

// Leaves the button with exactly one handler. A cached dialog therefore does not collect one per
// opening, and a later Wire in the same setup overrides an earlier one, as when WireExclusive
// takes cancel over from SetupBasicDialog.
void DialogManager::Wire(eng::Button& button, std::function<void(DialogManager&)> body) {
    RemoveButtonListeners(button);
    // While a menu scene unloads the root refuses every close. A press then would take the dialog's
    // listeners with it and leave the dialog on screen with buttons that do nothing: it is let pass, and
    // the next press, once the unload is through, does what this one would have.
    button.onClick += Guarded([body = std::move(body)](DialogManager& self) {
        // The lock is read at the press and not at wiring, since an unload may begin while the
        // dialog is up. With no root or no menu controller the press goes through.
        const StaticInterfaceLayer* root = self._staticInterfaceLayer.get();
        const MenuSceneController* menus = root != nullptr ? root->MenuScenes() : nullptr;
        if (menus != nullptr && menus->MenuUnLoadingLockActive) return;
        body(self);
    });
}

// Adds a lifetime to the free function of the same name. The token goes on before the task is
// released, so a close still awaited when the manager is destroyed does not resume into it.
void DialogManager::Forget(eng::Task<> task) {
    task.endWith(_lifetime.token());
    Quorrel::Awaiting::Forget(std::move(task));
}

void DialogManager::RemoveButtonListeners(eng::Button& button) { button.onClick.clear(); }

void DialogManager::PlayButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("GUI/Button_Activate");
}

// The button path.

void DialogManager::ButtonCallBack(eng::Button& button) {
    // The listeners go before the close starts: the dialog can still be pressed until the awaited
    // close ends, and a second press would close the dialog beneath it as well.
    RemoveButtonListeners(button);
    PlayButtonAudio();
    CallBack();
}

// With playClose the callback waits for the close. Without it the callback runs with the dialog
// still open, though this button has already lost its listeners.
void DialogManager::ButtonCallBack(Action callback, eng::Button& button, bool playClose) {
    RemoveButtonListeners(button);
    PlayButtonAudio();
    CallBack(std::move(callback), playClose);
}

void DialogManager::ButtonCallBack(Action callback1, Action callback2, eng::Button& button) {
    RemoveButtonListeners(button);
    PlayButtonAudio();
    CallBack(std::move(callback1), std::move(callback2));
}

void DialogManager::CallBack() { Forget(CallBackAsync({}, {}, true)); }

void DialogManager::CallBack(Action callback, bool playClose) { Forget(CallBackAsync({}, std::move(callback), playClose)); }

void DialogManager::CallBack(Action callback1, Action callback2) {
    Forget(CallBackAsync(std::move(callback1), std::move(callback2), true));
}

// The order is fixed: callback1 with the dialog still up, then the close, then callback2. The
// close is awaited because callback2 may open the next dialog, which CloseTopmost would otherwise
// take down in place of this one. If the manager is destroyed during the wait, callback2 is
// dropped with the task.
eng::Task<> DialogManager::CallBackAsync(Action callback1, Action callback2, bool playClose) {
    if (callback1) callback1();
    if (playClose) co_await CloseTopmost();
    if (callback2) callback2();
}

eng::Task<> DialogManager::CloseTopmost() {
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    // A missing root ends the step normally, so the callback2 of the waiting caller still runs.
    if (root == nullptr) co_return;
    co_await root->startTask(root->CloseTopmostDialog());
}

// Shared set-up steps.

void DialogManager::SetupDialog(eng::SceneObject& menu) {
    // By default a tap outside the dialog is handed to the root, which decides what it does.
    // Setups that need an action of their own rewire the blocker afterwards, so this has to run
    // first.
    if (eng::Button* blocker = BlockerButton(menu))
        Wire(*blocker, [](DialogManager& self) {
            if (StaticInterfaceLayer* root = self._staticInterfaceLayer.get()) root->BlockerPressed();
        });
}

// Adds a default cancel to the default blocker. Both go to the root's BlockerPressed, but only
// cancel plays the button sound. The error panel uses this as well, although it is not opened
// through Open.
void DialogManager::SetupBasicDialog(eng::SceneObject& menu) {
    SetupDialog(menu);
    BasicDialogView* view = menu.getComponent<BasicDialogView>();
    if (view == nullptr) return;
    if (eng::Button* cancel = view->cancelButton.get())
        Wire(*cancel, [](DialogManager& self) {
            if (StaticInterfaceLayer* root = self._staticInterfaceLayer.get()) root->BlockerPressed();
            self.PlayButtonAudio();
        });
}

// For views whose cancel is an interface button; the caller looks the engine button up and may
// pass null. Unlike the cancel of SetupBasicDialog, this one plays no sound of its own.
void DialogManager::SetupCancelCloses(eng::SceneObject& menu, eng::Button* cancel) {
    SetupDialog(menu);
    if (cancel != nullptr)
        Wire(*cancel, [](DialogManager& self) {
            if (StaticInterfaceLayer* root = self._staticInterfaceLayer.get()) root->BlockerPressed();
        });
}

void DialogManager::SetupEraseDataDialog(eng::SceneObject& menu) {
    const auto* view = menu.getComponent<EraseDataDialogView>();
    SetupCancelCloses(menu, view != nullptr ? EngineButton(view->cancelButton) : nullptr);
}

void DialogManager::SetupSwitchMissionDialog(eng::SceneObject& menu) {
    const auto* view = menu.getComponent<SwitchMissionDialogView>();
    SetupCancelCloses(menu, view != nullptr ? EngineButton(view->cancelButton) : nullptr);
}

void DialogManager::SetupManagePrivacyDialog(eng::SceneObject& menu) { SetupDialog(menu); }

void DialogManager::SetupPrompt(eng::SceneObject& menu) {
    const auto* view = menu.getComponent<UIViewVGP>();
    // Puts the container back at its anchor in case an earlier showing left it moved. SetupDialog
    // is not called, so a prompt's blocker gets no handler here.
    if (eng::SceneObject* root = view != nullptr ? view->rootContainer.get() : nullptr)
        if (auto* rect = root->getComponent<eng::UiRect>()) rect->setAnchoredPosition({0, 0});
    // The scene stays cached: a variation chosen at an earlier opening gives the main layout back.
    if (const auto* prompt = menu.getComponent<BasicPromptView>()) {
        if (eng::SceneObject* main = prompt->rootContainer.get()) main->setActive(true);
        for (const eng::Ref<BasicPromptView>& each : prompt->promptVariations)
            if (BasicPromptView* variation = each.get()) variation->sceneObject().setActive(false);
    }
}

void DialogManager::SetupShopDialog(eng::SceneObject& menu) {
    auto* view = menu.getComponent<ShopDialog>();
    if (view == nullptr) return;
    if (eng::SceneObject* root = view->rootContainer.get())
        if (auto* rect = root->getComponent<eng::UiRect>()) rect->setAnchoredPosition({0, 0});
    // Both panels are hidden and the caller then activates the one it fills. Without this the
    // cached scene could still show the panel of the last opening beside the new one.
    SetShown(view->HC2SC, false);
    SetShown(view->Glowbug, false);
    SetupDialog(menu);
}

void DialogManager::LayOutBasic(BasicDialogView& view) const {
    // Hiding has to come first, or it would undo the icon and the description. Extras such as the
    // slider or the loading bar are shown by their own setups after this, and a setup that needs
    // another bottom padding replaces the 50.
    view.HideAllOptionalElements();
    SetShown(view.icon, true);
    SetShown(view.description, true);
    SetTextBottomPadding(view, 50.0f);
}

// The basic dialog and its family.

DialogManager::ButtonGroup DialogManager::Group(std::initializer_list<eng::Button*> buttons) {
    // The group holds references, not raw pointers, because press handlers keep it long after the
    // setup; buttons the layout lacks are left out.
    ButtonGroup group;
    for (eng::Button* button : buttons)
        if (button != nullptr) group.emplace_back(button);
    return group;
}

void DialogManager::RemoveButtonListeners(const ButtonGroup& group) {
    for (const eng::Ref<eng::Button>& each : group)
        if (eng::Button* button = each.get()) RemoveButtonListeners(*button);
}

// A null action means that the answer is not offered, and its button is hidden. A caller that
// wants a button that only closes passes an empty lambda instead. With playClose set the action
// runs after the close.
void DialogManager::WireOrHide(eng::Button* button, Action action, bool playClose, const ButtonGroup& group) {
    if (button == nullptr) return;
    if (!action) {
        button->sceneObject().setActive(false);
        return;
    }
    const eng::Ref<eng::Button> held(button);
    // The whole group loses its listeners before the close starts, so two answers cannot both run,
    // such as okay and then cancel while the dialog is still going out. Without a group only the
    // pressed button is cleared, in ButtonCallBack.
    Wire(*button, [action = std::move(action), held, playClose, group](DialogManager& self) {
        eng::Button* pressed = held.get();
        if (pressed == nullptr) return;
        RemoveButtonListeners(group);
        self.ButtonCallBack(action, *pressed, playClose);
    });
}

// Differs from WireOrHide in that it plays no sound and does not hide the button, and the button
// need not be in the group, because it is cleared on its own. It closes through CallBack, not
// through the root's BlockerPressed, so that the action waits for the close.
void DialogManager::CloseThenRunOnPress(eng::Button* blocker, Action action, const ButtonGroup& group) {
    if (blocker == nullptr) return;
    const eng::Ref<eng::Button> held(blocker);
    Wire(*blocker, [action = std::move(action), held, group](DialogManager& self) {
        if (eng::Button* pressed = held.get()) RemoveButtonListeners(*pressed);
        RemoveButtonListeners(group);
        self.CallBack(action, true);
    });
}

// A null confirm or cancel hides that button; a null closeAction leaves the blocker with the
// default press from SetupDialog.
void DialogManager::OpenBasicDialog(const std::string& text, Action confirmAction, Action cancelAction,
                                    Action closeAction) {
    Open(kBasicDialog, [this, text, confirmAction, cancelAction, closeAction](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, text);
        if (view == nullptr) return;
        WireExclusive(menu, *view, confirmAction, cancelAction, closeAction);
    });
}

void DialogManager::WireExclusive(eng::SceneObject& menu, BasicDialogView& view, Action confirmAction,
                                  Action cancelAction, Action closeAction) {
    eng::Button* blocker = BlockerButton(menu);
    // The ways out share one group, so an answer takes the others' listeners away. The blocker
    // belongs to it even without a closeAction: its default handler is then cleared by an answer
    // too.
    const ButtonGroup group = Group({view.okayButton.get(), view.cancelButton.get(), blocker});
    WireOrHide(view.okayButton.get(), std::move(confirmAction), true, group);
    WireOrHide(view.cancelButton.get(), std::move(cancelAction), true, group);
    if (closeAction) CloseThenRunOnPress(blocker, std::move(closeAction), group);
}

// Returns the view for further wiring, or null when the scene has none. Callers change what is
// visible only after this, since LayOutBasic resets it.
BasicDialogView* DialogManager::BasicSetup(eng::SceneObject& menu, const std::string& text) {
    SetupBasicDialog(menu);
    BasicDialogView* view = menu.getComponent<BasicDialogView>();
    if (view == nullptr) return nullptr;
    if (eng::Label* description = view->description.get()) description->text = text;
    LayOutBasic(*view);
    return view;
}

void DialogManager::OpenBuyCurrencyDialog(const std::string& currencyType, bool openShopMenu) {
    // The currency key does two jobs: Text turns it into the name in the sentence, and ShopItemFor
    // into the shop's item type, for instance "HC_PLURAL" into HardCoin.
    const std::string text = ReplaceAll(Text("SHOP_CANTAFFORD_TEXT"), "{0}", Text(currencyType));
    const ShopViewItemTypes item = ShopItemFor(currencyType);
    Open(kBasicDialog, [this, text, item, openShopMenu](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, text);
        if (view == nullptr) return;
        // Okay closes first and the shop menu opens afterwards. With openShopMenu false the button
        // still shows and only closes, because the action passed is not null.
        WireOrHide(view->okayButton.get(), Guarded([item, openShopMenu](DialogManager& self) {
                       if (!openShopMenu) return;
                       if (StaticInterfaceLayer* root = self._staticInterfaceLayer.get()) root->OpenShopMenu(item);
                   }),
                   true);
        SetShown(view->cancelButton, true);
    });
}

void DialogManager::OpenNoticeDialog(const std::string& notice) {
    Open(kBasicDialog, [this, notice](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, notice);
        if (view == nullptr) return;
        SetShown(view->okayButton, false);
        SetShown(view->cancelButton, false);
    });
}

void DialogManager::OpenNoticeDialogButton(const std::string& notice) {
    Open(kBasicDialog, [this, notice](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, notice);
        if (view == nullptr) return;
        if (eng::Button* okay = view->okayButton.get()) {
            const eng::Ref<eng::Button> held(okay);
            // This takes the ButtonCallBack that only closes; WireOrHide with a null action would
            // hide the button.
            Wire(*okay, [held](DialogManager& self) {
                if (eng::Button* pressed = held.get()) self.ButtonCallBack(*pressed);
            });
        }
        SetShown(view->cancelButton, false);
    });
}

bool DialogManager::OpenNoticeDialogWithCallback(const std::string& notice, Action onCloseAction) {
    // A notice waits while a menu shows or the layers change: a menu's own loads and closes would take
    // the dialog away with its action unrun. The caller shows it again later.
    if (const StaticInterfaceLayer* root = _staticInterfaceLayer.get();
        root != nullptr && (!root->NoMenuShowing() || root->ChangingLayer()))
        return false;
    // From here the result is Open's, so false can also mean that there is no root or that the
    // root turned the dialog down.
    return Open(kBasicDialog, [this, notice, onCloseAction](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, notice);
        if (view == nullptr) return;
        eng::Button* blocker = BlockerButton(menu);
        const ButtonGroup group = Group({view->okayButton.get(), blocker});
        WireOrHide(view->okayButton.get(), onCloseAction, true, group);
        SetShown(view->cancelButton, false);
        if (blocker != nullptr)
            Wire(*blocker, [onCloseAction, group](DialogManager& self) {
                // The group goes first, so that okay cannot run the action a second time. On this
                // path the action follows BlockerPressed directly, while okay runs it after the
                // awaited close.
                RemoveButtonListeners(group);
                if (StaticInterfaceLayer* root = self._staticInterfaceLayer.get()) root->BlockerPressed();
                if (onCloseAction) onCloseAction();
            });
    });
}

// With options.closed set, this wires the ways out itself and returns, so okayOnly and
// refreshLayout have no effect together with it. Otherwise cancel and the blocker keep their
// default presses, unless okayOnly takes them away.
void DialogManager::OpenTextDialog(const std::string& text, Action callback, TextDialog options) {
    Open(kBasicDialog, [this, text, callback, options](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, text);
        if (view == nullptr) return;
        if (options.closed) {
            // Every way out runs the closing action, once.
            const Action closed = options.closed;
            // Okay has to run both, the callback first and the closing action second, in one
            // handler after the close. Cancel and the blocker run the closing action alone.
            const Action okay = [callback, closed] {
                if (callback) callback();
                closed();
            };
            WireExclusive(menu, *view, okay, closed, closed);
            return;
        }
        WireOrHide(view->okayButton.get(), callback ? callback : Action([] {}), true);
        // Okay becomes the only answer: cancel is hidden, and the default blocker handler from
        // SetupDialog is removed, so a tap outside no longer reaches the root from here.
        if (options.okayOnly) {
            SetShown(view->cancelButton, false);
            if (eng::Button* blocker = BlockerButton(menu)) RemoveButtonListeners(*blocker);
        }
        if (options.refreshLayout) view->ForceCanvasUpdate();
    });
}

void DialogManager::OpenRestartDialog(Action callback, const std::string& text) {
    OpenTextDialog(text.empty() ? Text("SERVER_ERROR_TEXT_25") : text, std::move(callback), {.okayOnly = true});
}

void DialogManager::OpenResetSaveDataDialog(int hcAmount, Action callback) {
    // Not localised: the apology was only ever written in English.
    const std::string text =
        "Corvane is an ever-changing protoype, and sometimes new features require us to "
        "reset existing save data. \n\nSorry about this! Here is " +
        std::to_string(hcAmount) +
        " VarEduzudi so you can get quickly "
        "back to your old level. \n\nThanks so much for playing!!";
    OpenTextDialog(text, std::move(callback), {.okayOnly = true});
}

void DialogManager::OpenBetaWarningDialog() { OpenNoticeDialogButton(Text("BETA_WARNING")); }

void DialogManager::OpenStorageMultipleSelectDialog(const std::string& buttonName, const std::string& storeRelease,
                                                    Action callback) {
    // Both arguments are localisation keys, looked up before they go in. The marks are filled one
    // after the other, so a {1} inside the first inserted text would be filled as well.
    const std::string text =
        ReplaceAll(ReplaceAll(Text("STORAGE_MULTISELECT"), "{0}", Text(buttonName)), "{1}", Text(storeRelease));
    OpenTextDialog(text, std::move(callback), {});
}

void DialogManager::OpenStorageConfirmationDialog(const std::string& storeRelease, int numItemsSelected, Action callback,
                                                  Action onClosed) {
    // The release is looked up as a key while the count goes in as digits: 3 selected puts "3" at
    // {1}.
    const std::string text = ReplaceAll(ReplaceAll(Text("STORAGE_MULTISELECT_CONFIRMATION"), "{0}", Text(storeRelease)),
                                        "{1}", std::to_string(numItemsSelected));
    OpenTextDialog(text, std::move(callback), {.closed = std::move(onClosed)});
}

void DialogManager::OpenStorageBuyAbilityRechargeDialog(int rechargeCost, Action callback) {
    OpenTextDialog(eng::format(Text("ABILITY_MAKE_READY"), rechargeCost, Text("HC_STRING")), std::move(callback), {});
}

void DialogManager::OpenLogoutDialog(Action callback) {
    OpenTextDialog(Text("ERROR_TEXT_27"), std::move(callback), {.refreshLayout = true});
}

void DialogManager::OpenStorageBuyExpansionDialog(int expansionCost, Action callback) {
    const std::string text =
        ReplaceAll(ReplaceAll(Text("STORAGE_BUYMORE"), "{0}", std::to_string(expansionCost)), "{1}", Text("HC_PLURAL"));
    OpenTextDialog(text, std::move(callback), {});
}

void DialogManager::OpenBeetleBankDialog(Action callback) {
    OpenTextDialog(Text("BEETLE_BANK_DESC"), std::move(callback), {.refreshLayout = true});
}

void DialogManager::OpenTimedDialog(const std::string& text, Action confirmAction, Action cancelAction,
                                    float lockDuration) {
    Open(kBasicDialog, [this, text, confirmAction, cancelAction, lockDuration](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, text);
        if (view == nullptr) return;
        // The buttons are wired before they are hidden, so the unlock has only to show them. The
        // null closeAction leaves the blocker with its default press, and the root's
        // ignoreBlockerPresses is set below until the time is up.
        WireExclusive(menu, *view, confirmAction, cancelAction, nullptr);
        if (auto* canvas = menu.getComponent<eng::Canvas>()) canvas->sortingOrder = 100;
        if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->ignoreBlockerPresses = true;
        SetShown(view->okayButton, false);
        SetShown(view->cancelButton, false);
        SetShown(view->loadingBar, true);
        Forget(UnlockAfter(lockDuration, eng::Ref<BasicDialogView>(view)));
    });
}

eng::Task<> DialogManager::UnlockAfter(float seconds, eng::Ref<BasicDialogView> view) {
    co_await eng::delay(seconds);
    // The root's flag is given back before the view is looked at. In the reverse order the early
    // return for a dialog that is gone would leave the flag set for the dialogs that follow.
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->ignoreBlockerPresses = false;
    BasicDialogView* shown = view.get();
    if (shown == nullptr) co_return;
    SetShown(shown->okayButton, true);
    SetShown(shown->cancelButton, true);
    SetShown(shown->loadingBar, false);
}

void DialogManager::OpenMeetNewGoalDialog(const std::string& goalName, Action callback) {
    const std::string text =
        eng::format("<style=\"Title\">{0}</style>\n<style=\"Normal\"><align=\"center\">{1}</align></style>",
                    Text("GOAL_COMPLETE"), goalName);
    Open(kBasicDialog, [this, text, callback](eng::SceneObject& menu) {
        BasicDialogView* view = BasicSetup(menu, text);
        if (view == nullptr) return;
        // Has to follow BasicSetup, whose LayOutBasic turns the icon on.
        SetShown(view->icon, false);
        WireOrHide(view->okayButton.get(), callback ? callback : Action([] {}), true);
    });
}

void DialogManager::OpenPurchaseThankYouDialog(const std::string& description, Action onCloseAction) {
    Open("PURCHASE_THANKYOU", [this, description, onCloseAction](eng::SceneObject& menu) {
        SetupBasicDialog(menu);
        // The view may sit on a child of the menu, hence the search. It writes its own
        // description, so BasicSetup is not used. Without an onCloseAction the blocker keeps the
        // default press from SetupDialog.
        PurchaseThankYouView* view = menu.getComponentInChildren<PurchaseThankYouView>(true);
        if (view == nullptr) return;
        view->Setup(description);
        if (onCloseAction) CloseThenRunOnPress(BlockerButton(menu), onCloseAction, {});
    });
}

// The sale of a stored creature.

std::string DialogManager::EntityNameForSale(const EntityDataItem& entityData, bool entityIsDiscovered,
                                             bool isSpecialEntity, bool getNameFromID) {
    // The order of the cases matters. A special entity is named by its id as a key, whether
    // discovered or not; an undiscovered one then stops at the unknown text, before the species
    // look-up could reveal its name.
    const std::string speciesID = entityData.speciesIdentifier.value_or("");
    if (isSpecialEntity) return Text(speciesID);
    if (!entityIsDiscovered) return Text("UNKNOWN_SPECIES");
    const std::shared_ptr<Data::SpeciesItem> species = _reference != nullptr ? _reference->GetSpecies(speciesID) : nullptr;
    if (species == nullptr) {
        eng::logWarning("[DialogManager] No species " + speciesID + " to name in the sale");
        return speciesID;
    }
    if (getNameFromID) return Text(species->id);
    // The search is case-sensitive: Hawkmoth takes the first branch and Luna Moth the second,
    // where the mark includes the space before the word. A name with neither comes back unchanged.
    if (species->name.find("moth") != std::string::npos) return ReplaceAll(species->name, "moth", "");
    return ReplaceAll(species->name, " Moth", "");
}

void DialogManager::OpenSellEntityDialog(const EntityDataItem& entityData, int amount, const std::string& currencyString,
                                         bool entityIsDiscovered, Action callback, bool isSpecialEntity,
                                         bool getNameFromID, Action onClosed) {
    const std::string name = EntityNameForSale(entityData, entityIsDiscovered, isSpecialEntity, getNameFromID);
    const std::string text = ReplaceAll(
        ReplaceAll(ReplaceAll(Text("STORAGE_SELL_FOR"), "{0}", name), "{1}", std::to_string(amount)), "{2}",
        Text(currencyString));
    OpenTextDialog(text, std::move(callback), {.closed = std::move(onClosed)});
}

// The e-mail prompt.

void DialogManager::OpenEmailPromptDialog(std::function<void(const std::string&)> callback, bool ignoreClose) {
    Open(kBasicDialog, [this, callback, ignoreClose](eng::SceneObject& menu) {
        SetupBasicDialog(menu);
        BasicDialogView* view = menu.getComponent<BasicDialogView>();
        if (view == nullptr) return;
        // BasicSetup is not used, since it would set a description and show it with the icon; this
        // dialog shows the input field instead.
        view->HideAllOptionalElements();
        SetShown(view->inputField, true);
        SetText(view->inputPlaceholder, Text("ENTER_EMAIL"));
        eng::Button* okay = view->okayButton.get();
        if (okay == nullptr) return;
        // The address is read at the press: once the dialog has closed its field is gone.
        const eng::Ref<eng::TextInput> input = view->inputField;
        const eng::Ref<eng::Button> held(okay);
        Wire(*okay, [callback, input, held, ignoreClose](DialogManager& self) {
            eng::Button* pressed = held.get();
            if (pressed == nullptr) return;
            const eng::TextInput* field = input.get();
            const std::string email = field != nullptr ? field->text() : std::string();
            // ignoreClose becomes a false playClose: the callback then gets the text with the
            // dialog still open, and closing it is left to the caller.
            self.ButtonCallBack([callback, email] { if (callback) callback(email); }, *pressed, !ignoreClose);
        });
    });
}

// Prompts.

BasicPromptView& DialogManager::CheckPromptVariation(const std::string& variationName, BasicPromptView& prompt) {
    // Variations are found by the name of their object, and references that are gone are skipped.
    // On a match the main layout is hidden and the variation's own view returned. With no match
    // the base prompt comes back, so callers fill in whichever one they get and have no null to
    // handle.
    for (const eng::Ref<BasicPromptView>& each : prompt.promptVariations) {
        BasicPromptView* variation = each.get();
        if (variation == nullptr || variation->sceneObject().name() != variationName) continue;
        if (eng::SceneObject* root = prompt.rootContainer.get()) root->setActive(false);
        variation->sceneObject().setActive(true);
        return *variation;
    }
    return prompt;
}

void DialogManager::OpenBasicPrompt(const std::string& description, const std::string& buttonText1,
                                    const std::string& buttonText2, Action action1, Action action2) {
    Open(kBasicPrompt, [this, description, buttonText1, buttonText2, action1, action2](eng::SceneObject& menu) {
        SetupPrompt(menu);
        BasicPromptView* prompt = menu.getComponent<BasicPromptView>();
        if (prompt == nullptr) return;
        SetText(prompt->description, description);
        if (!buttonText1.empty()) SetText(prompt->buttonText1, buttonText1);
        if (!buttonText2.empty()) SetText(prompt->buttonText2, buttonText2);
        // Both buttons are in the group, so the first answer pressed is the only one that runs.
        const ButtonGroup group = Group({prompt->button1.get(), prompt->button2.get()});
        WireOrHide(prompt->button1.get(), action1, true, group);
        WireOrHide(prompt->button2.get(), action2, true, group);
    });
}

void DialogManager::OpenReviewPrompt(Action storeReview) {
    Open(kBasicPrompt, [this, storeReview](eng::SceneObject& menu) {
        SetupPrompt(menu);
        BasicPromptView* base = menu.getComponent<BasicPromptView>();
        if (base == nullptr) return;
        BasicPromptView& prompt = CheckPromptVariation("ReviewPrompt", *base);
        // From here on the parts are taken from the returned view: a variation has labels and
        // buttons of its own, and writing to base would change the layout just hidden.
        SetText(prompt.title, Text("REVIEW_TITLE"));
        SetText(prompt.buttonText1, Text("REVIEW_NO"));
        SetText(prompt.buttonText2, Text("REVIEW_YES"));
        SetText(prompt.description, Text("REVIEW_DESC"));
        // No only closes: the button path with nothing to run after the close.
        const ButtonGroup group = Group({prompt.button1.get(), prompt.button2.get()});
        WireOrHide(prompt.button1.get(), Action([] {}), true, group);
        WireOrHide(prompt.button2.get(), storeReview ? storeReview : Action([] {}), true, group);
    });
}

// The milestone.

void DialogManager::OpenBasicMilestone(const std::string& title, const std::string& description, const std::string& itemId,
                                       const std::string& itemText) {
    Open("BASIC_MILESTONE", [this, title, description, itemId, itemText](eng::SceneObject& menu) {
        SetupBasicMilestone(menu, title, description, itemId, itemText);
    });
}

void DialogManager::SetupBasicMilestone(eng::SceneObject& menu, const std::string& title, const std::string& description,
                                        const std::string& itemId, const std::string& itemText) {
    SetupDialog(menu);
    auto* view = menu.getComponent<BasicMilestoneView>();
    if (view == nullptr) return;
    SetText(view->title, title);
    SetText(view->description, description);
    SetText(view->itemLabel, itemText);
    view->Init(_assetLoader.get(), _reference);
    // Released without the manager's token: unlike the tasks given to its own Forget, this load is
    // not cancelled by the manager's destructor.
    Quorrel::Awaiting::Forget(view->SetImageItem(itemId, true));
}

// The data-sharing choice.

void DialogManager::OpenManagePrivacyDialog() {
    Open("MANAGE_PRIVACY", [this](eng::SceneObject& menu) { SetupManagePrivacy(menu); });
}

void DialogManager::SetupManagePrivacy(eng::SceneObject& menu) {
    SetupManagePrivacyDialog(menu);
    auto* view = menu.getComponent<ManagePrivacyDialogView>();
    if (view == nullptr) return;
    using Gatewise::Managers::PrivacyStartupState;
    eng::Button* allow = EngineButton(view->allowButton);
    eng::Button* optOut = EngineButton(view->optOutButton);
    if (allow != nullptr) {
        RemoveButtonListeners(*allow);
        // Allowing needs both the finished age gate and an age that permits it, and the state is
        // read anew at each set-up. Opting out carries no such condition.
        allow->interactable = PrivacyStartupState::HasCompletedAgeGate() && PrivacyStartupState::AgeAllowsPersonalizedSystems();
    }
    if (optOut != nullptr) RemoveButtonListeners(*optOut);
    SetText(view->title, Text("CCPA_TITLE"));
    SetText(view->desc, Text("CCPA_BODY"));
    if (InterfaceButton* button = view->optOutButton.get()) button->SetInternalLabel(Text("CCPA_DENY"));
    if (InterfaceButton* button = view->allowButton.get()) button->SetInternalLabel(Text("CCPA_ALLOW"));
    RefreshLayout(*view);
    // Makes the closing action for an event. This lambda uses the manager directly, but only
    // during set-up; what it returns is guarded, so the event is fired after the close only if the
    // manager still lives and has a bus.
    auto announce = [this](GlobalEventType event) {
        return Guarded([event](DialogManager& self) {
            if (self._eventBus != nullptr) self._eventBus->FireEvent(event);
        });
    };
    // Giving and revoking consent exclude each other, so the buttons share a group. The blocker
    // keeps its default press, and that handler fires neither event.
    const ButtonGroup group = Group({allow, optOut});
    WireOrHide(allow, announce(GlobalEventType::DataSharingConsentGiven), true, group);
    WireOrHide(optOut, announce(GlobalEventType::DataSharingConsentRevoked), true, group);
}

// The mission switch.

void DialogManager::OpenSwitchMissionDialog(const MissionDetail& missionDetail, Action callback) {
    Open("SWITCH_MISSION", [this, missionDetail, callback](eng::SceneObject& menu) {
        SetupSwitchMission(menu, missionDetail, callback);
    });
}

void DialogManager::SetupSwitchMission(eng::SceneObject& menu, const MissionDetail& missionDetail, Action callback) {
    SetupSwitchMissionDialog(menu);
    auto* view = menu.getComponent<SwitchMissionDialogView>();
    if (view == nullptr) return;
    SetText(view->title, missionDetail.Title);
    auto time = [this](int seconds) {
        return _localisationProvider != nullptr
                   ? _localisationProvider->TimeSpanToLocalisedShortString(eng::TimeSpan::FromSeconds(seconds), true)
                   : std::to_string(seconds);
    };
    std::optional<std::string> before;
    // The original time is passed only when it differs: 3600 against 1800 passes both, while 1800
    // against 1800 leaves before empty.
    if (missionDetail.OriginalDuration != missionDetail.RealDuration) before = time(missionDetail.OriginalDuration);
    view->SetMissionTimeText(time(missionDetail.RealDuration), before);
    // The unit follows the real cost and not the original one: a cost of 5 reduced to 1 takes the
    // "HC_1_STRING" key.
    const std::string suffix = Text(missionDetail.RealCost > 1 ? "HC_STRING" : "HC_1_STRING");
    SetText(view->desc,
            Text("MISSION_SET_AS", view->ProcessCostStrings(missionDetail.OriginalCost, missionDetail.RealCost, suffix)));
    SetText(view->timeTitle, Text("MISSION_TIME"));
    SetText(view->difficultyTitle, Text("MISSION_DIFFICULTY"));
    SetText(view->rewardTitle, Text("MISSION_REWARD"));
    // The load gets the view's destroy token, because it writes to the view's icon and so has to
    // follow the view's lifetime, not the manager's.
    if (AssetLoader* loader = _assetLoader.get())
        loader->SetItemSprite(view->rewardIcon, missionDetail.Reward, view->destroyToken(), true);
    if (_reference != nullptr)
        SetText(view->rewardDesc, _reference->GetLocalisedNameForItem(std::optional<std::string>(missionDetail.Reward)));
    view->SetDifficulty(missionDetail.Level);
    WireOrHide(EngineButton(view->okayButton), callback ? callback : Action([] {}), true);
}

// The ad-token dialog.

void DialogManager::OpenAdTokenDialog(Action watchAction, Action spendAction, Action closeAction, int tokenCost) {
    Open("AD_TOKEN_DIALOG", [this, watchAction, spendAction, closeAction, tokenCost](eng::SceneObject& menu) {
        SetupAdTokenDialog(menu, watchAction, spendAction, closeAction, tokenCost);
    });
}

void DialogManager::SetupAdTokenDialog(eng::SceneObject& menu, Action watchAction, Action spendAction,
                                       Action closeAction, int tokenCost) {
    SetupBasicDialog(menu);
    auto* view = menu.getComponent<AdTokenDialogView>();
    if (view == nullptr) return;
    eng::Button* blocker = BlockerButton(menu);
    eng::Button* cancel = EngineButton(view->cancelButton);
    // The group is built from every button of the dialog before any is wired, so watching,
    // spending and closing detach one another.
    const ButtonGroup group = Group({EngineButton(view->watchButton), EngineButton(view->spendButton), cancel, blocker});
    WireOrHide(EngineButton(view->watchButton), watchAction ? watchAction : Action([] {}), true, group);
    if (InterfaceButton* spend = view->spendButton.get()) {
        if (spendAction) {
            WireOrHide(EngineButton(view->spendButton), spendAction, true, group);
            if (eng::RichLabel* cost = spend->costLabel.get()) cost->text = std::to_string(tokenCost);
            SetShown(spend->attentionContainer, true);
            const Data::RewardVideoBucket* bucket =
                _playerInventory ? _playerInventory->RewardVideoData() : nullptr;
            // The count is known only once the bucket holds one.
            const bool known = bucket != nullptr && bucket->AdTokenQuantity.has_value();
            const std::int32_t tokens = known ? *bucket->AdTokenQuantity : 0;
            if (eng::RichLabel* count = spend->attnLabel.get())
                count->text = known ? std::to_string(tokens) : "";
            // An unknown count is treated as too few. With a cost of 3, a count of 2 leaves the
            // button off and a count of 3 turns it on.
            spend->SetInteractable(known && tokens >= tokenCost, true);
        } else {
            spend->sceneObject().setActive(false);
        }
    }
    // Without a closeAction the set-up ends here: the blocker keeps its default press, and no new
    // listener for hidden hurry buttons is registered.
    if (!closeAction) return;
    CloseThenRunOnPress(blocker, closeAction, group);
    CloseThenRunOnPress(cancel, closeAction, group);
    // A hidden video-hurry button closes the topmost dialog, but only while this dialog is still
    // stacked: once it has gone the subscription goes too, so later hurries close nothing.
    StopClosingOnHiddenHurry();
    // The old registration was taken back first, because Unlisten needs the delegate that Listen
    // was given, and overwriting the member would lose it. The dialog is held by reference, so the
    // handler can tell whether it still exists.
    const eng::Ref<eng::SceneObject> dialog(&menu);
    _closeOnHiddenHurry = eng::Delegate<>(Guarded([dialog](DialogManager& self) {
        StaticInterfaceLayer* root = self._staticInterfaceLayer.get();
        eng::SceneObject* open = dialog.get();
        // The object alone proves little, since a cached scene can exist without being open; it
        // must also be active and in the stack before the topmost dialog is closed.
        if (root != nullptr && open != nullptr && open->activeSelf() && root->IsInDialogStack(*open))
            self.CallBack();
        else
            self.StopClosingOnHiddenHurry();
    }));
    MessagePost<>::Instance().Listen(MessageIDs::HurryButtonHidden, _closeOnHiddenHurry);
}

void DialogManager::StopClosingOnHiddenHurry() {
    // With nothing registered this does nothing, so the destructor, a new opening and the listener
    // itself can all call it.
    if (!_closeOnHiddenHurry) return;
    MessagePost<>::Instance().Unlisten(MessageIDs::HurryButtonHidden, _closeOnHiddenHurry);
    _closeOnHiddenHurry = nullptr;
}

// The erase-data dialog.

void DialogManager::OpenEraseDataDialog() {
    Open("ERASE_DATA", [this](eng::SceneObject& menu) { SetupEraseData(menu); });
}

void DialogManager::SetupEraseData(eng::SceneObject& menu) {
    SetupEraseDataDialog(menu);
    auto* view = menu.getComponent<EraseDataDialogView>();
    if (view == nullptr) return;
    eng::Button* okay = EngineButton(view->okayButton);
    // A listener left from an earlier opening carries a mode of its own and would answer beside
    // the new one.
    if (okay != nullptr) RemoveButtonListeners(*okay);
    if (InterfaceButton* cancel = view->cancelButton.get()) cancel->SetInternalLabel(Text("BACK_TO_SAFETY"));
    SetText(view->desc, Text("ERASE_DATA_WARNING"));
    SetText(view->title, Text("ERASE_DATA"));
    if (InterfaceButton* button = view->okayButton.get()) button->SetExternalLabel(Text("ERASE_DATA"));
    RefreshLayout(*view);
    if (okay == nullptr) return;
    // 0 warning, 2 counting down, 3 armed, 4 erasing.
    auto mode = std::make_shared<int>(0);
    const eng::Ref<EraseDataDialogView> held(view);
    // The listener stays on after a press, because one button answers several and the mode decides
    // what each does. A press at 0 starts the count and sets 2; presses at 2 only sound; the end
    // of the count sets 3; the next press sets 4 and closes.
    okay->onClick += Guarded([mode, held](DialogManager& self) {
        self.PlayButtonAudio();
        EraseDataDialogView* shown = held.get();
        if (*mode == 0 && shown != nullptr) {
            if (InterfaceButton* cancel = shown->cancelButton.get()) cancel->SetInternalLabel(self.Text("CANCEL"));
            std::string desc = self.Text("ERASE_DATA_ALL_GAMES") + "\n";
            for (const char* game : {"APP_NAME", "CORVANE", "WAVENDEL", "WHISKARO", "NESTORY", "KINDLEWOOD", "NOCTERRA"})
                desc += "\n   • " + self.Text(game);
            desc += "\n\n" + self.Text("ERASE_DATA_FINAL_CONFIRMATION");
            SetText(shown->desc, desc);
            *mode = 2;
            // The mode is already 2 when the count begins, so a callback that came at once would
            // not be overwritten. The counter and the button share the mode through its shared
            // pointer.
            shown->StartCounter(5, [mode] { *mode = 3; });
        } else if (*mode == 3) {
            // Erasing: a second press while the dialog goes out only plays the sound.
            *mode = 4;
            // The request is sent after the dialog has closed, so the panel or notice that reports
            // the result cannot be closed in its place.
            self.CallBack(self.Guarded([](DialogManager& manager) { manager.EraseAccountData(); }), true);
        }
    });
}

void DialogManager::EraseAccountData() {
    if (_serverCommandFactory == nullptr) {
        eng::logWarning("[DialogManager] No server command factory; the data is not erased");
        return;
    }
    // Success is reported on an error panel of the fatal type, and the restart with logout waits
    // until that panel is closed.
    auto onSuccess = Guarded([](DialogManager& self) {
        eng::logInfo("data reset successful");
        self.OpenErrorDialogWithText(ErrorType::Fatal, self.Guarded([](DialogManager& manager) {
            if (manager._eventBus != nullptr)
                manager._eventBus->FireEvent(Quorrel::Groundwell::Core::Events::GlobalEventType::RestartWithLogout);
        }),
                                     std::nullopt, self.Text("ERASE_DATA_SUCCESS"));
    });
    // The failure handler needs the command for its error codes, which a Guarded body does not
    // receive, so it makes the same weak check by hand.
    std::weak_ptr<DialogManager*> weak = _self;
    auto onFail = [weak](ServerCommand& command) {
        const std::shared_ptr<DialogManager*> self = weak.lock();
        if (!self) return;
        eng::logInfo("data reset unsuccessful");
        // The list can be null or empty, and front() is read only after both checks. Just the
        // first code goes into the key: 12 looks up "SERVER_ERROR_NAME_12".
        const std::vector<std::int32_t>* errors = command.ServerErrors();
        const std::string code = errors != nullptr && !errors->empty() ? std::to_string(errors->front()) : "";
        (*self)->OpenNoticeDialog((*self)->Text("SERVER_ERROR_NAME_" + code));
    };
    // The factory may return nothing; no request is then executed.
    if (auto command = _serverCommandFactory->EraseAccountData([onSuccess](ServerCommand&) { onSuccess(); }, onFail))
        command->Execute();
}

// The exchange of hard for soft currency.

std::int64_t DialogManager::HCForSliderValue(float value, std::int64_t maxHC) {
    // Rounds up, so that a small move of the slider already gives one unit: 0.5 of 25 is 12.5 and
    // gives 13, while 0 gives 0 and 1 gives the full 25. The value has to lie between 0 and 1 for
    // the result to stay within maxHC. The product is taken in double because float holds whole
    // numbers exactly only up to 16777216.
    return static_cast<std::int64_t>(std::ceil(static_cast<double>(value) * static_cast<double>(maxHC)));
}

void DialogManager::OpenHC2SCDialog(std::function<void(int, int)> exchangeCallback, int exchangeRatio,
                                    std::int64_t maxHC) {
    Open(kShopDialog, [this, exchangeCallback, exchangeRatio, maxHC](eng::SceneObject& menu) {
        SetupHC2SC(menu, exchangeCallback, exchangeRatio, maxHC);
    });
}

void DialogManager::SetupHC2SC(eng::SceneObject& menu, std::function<void(int, int)> exchangeCallback,
                               int exchangeRatio, std::int64_t maxHC) {
    SetupShopDialog(menu);
    auto* view = menu.getComponent<ShopDialog>();
    HC2SCDialog* panel = view != nullptr ? view->HC2SC.get() : nullptr;
    if (panel == nullptr) return;

    struct Amounts {
        std::int64_t hc = 0, sc = 0;
    };
    // The slider and the buy button share these amounts. They start at 0 with each set-up, in step
    // with the labels, the slider and the disabled buy button below.
    auto amounts = std::make_shared<Amounts>();
    auto show = [](const eng::Ref<eng::RichLabel>& label, std::int64_t value) {
        SetText(label, eng::format("{0:#,##0}", value));
    };
    show(panel->SCLabel, 0);
    show(panel->HCLabel, 0);
    panel->SetUpBuyButtonInteractableStatus(false);
    panel->sceneObject().setActive(true);
    const eng::Ref<HC2SCDialog> held(panel);
    if (eng::Slider* slider = panel->ExchangeSlide.get()) {
        // Set without notice, so that a listener from the last opening, cleared just after, does
        // not run for this reset.
        slider->setValueWithoutNotify(0.0f);
        slider->onValueChanged.clear();
        slider->onValueChanged += [amounts, held, show, exchangeRatio, maxHC](float value) {
            HC2SCDialog* shown = held.get();
            if (shown == nullptr) return;
            // The second amount follows from the rounded first one and not from the slider, so the
            // pair fits the ratio: 13 at a ratio of 10 gives 130. Zero keeps buying off.
            amounts->hc = HCForSliderValue(value, maxHC);
            amounts->sc = amounts->hc * exchangeRatio;
            show(shown->HCLabel, amounts->hc);
            show(shown->SCLabel, amounts->sc);
            shown->SetUpBuyButtonInteractableStatus(amounts->hc != 0);
            shown->CheckToUpdateCurrencyImage(value);
        };
    }
    eng::Button* buy = panel->BuyButton.get();
    if (buy == nullptr) return;
    RemoveButtonListeners(*buy);
    buy->onClick += Guarded([amounts, exchangeCallback](DialogManager& self) {
        self.PlayButtonAudio();
        const bool one = amounts->hc < 2;
        const std::string text =
            self.Text("SHOP_CANAFFORD_TEXT", {eng::format("{0:#,##0}", amounts->sc), self.Text(one ? "SC_1_STRING" : "SC_PLURAL"),
                                              eng::format("{0:#,##0}", amounts->hc), self.Text(one ? "HC_1_STRING" : "HC_PLURAL")});
        // Copies the numbers named in the confirmation, so the exchange uses these even if the
        // shared amounts change before okay is pressed.
        const std::int64_t hc = amounts->hc, sc = amounts->sc;
        Action exchange = self.Guarded([exchangeCallback, hc, sc](DialogManager& manager) {
            if (exchangeCallback) exchangeCallback(static_cast<int>(hc), static_cast<int>(sc));
            if (manager._analyticsManager != nullptr)
                Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
                    *manager._analyticsManager, static_cast<int>(hc), "HCToSC", {});
        });
        // Two dialogs are stacked here. Okay closes the confirmation, then this action's CallBack
        // closes the shop dialog below it, and the exchange runs last. The null cancel hides that
        // button, and a tap on the blocker closes both dialogs without exchanging.
        self.OpenBasicDialog(text, self.Guarded([exchange](DialogManager& manager) { manager.CallBack(exchange, true); }),
                             nullptr, self.Guarded([](DialogManager& manager) { manager.CallBack(); }));
    });
}

// The glowbug hire.

void DialogManager::OpenGlowbugDialog(std::function<void(ShopViewItemDetail&)> hireGlowbugCallback,
                                      std::vector<std::shared_ptr<ShopViewItemDetail>> details) {
    Open(kShopDialog, [this, hireGlowbugCallback, details](eng::SceneObject& menu) {
        SetupGlowbug(menu, hireGlowbugCallback, details);
    });
}

void DialogManager::SetupGlowbug(eng::SceneObject& menu, std::function<void(ShopViewItemDetail&)> hireGlowbugCallback,
                                 const std::vector<std::shared_ptr<ShopViewItemDetail>>& details) {
    SetupShopDialog(menu);
    auto* view = menu.getComponent<ShopDialog>();
    GlowbugDialog* panel = view != nullptr ? view->Glowbug.get() : nullptr;
    if (panel == nullptr) return;
    panel->sceneObject().setActive(true);
    const std::vector<eng::Ref<eng::Button>> buttons = panel->WMSAHireButtons;
    if (details.size() > buttons.size())
        eng::logWarning("[DialogManager] The glowbug panel has " + std::to_string(buttons.size()) + " hire buttons; " +
                        std::to_string(details.size() - buttons.size()) + " offers are not shown");
    // Offers and buttons are paired by index up to the end of the shorter list: 4 offers on 3
    // buttons fill 3, and the log above counts 1 as not shown. The price labels are a separate
    // list with a length check of their own.
    for (std::size_t i = 0; i < details.size() && i < buttons.size(); ++i) {
        const std::shared_ptr<ShopViewItemDetail>& detail = details[i];
        if (i < panel->WMSAHirePriceLabels.size() && detail)
            SetText(panel->WMSAHirePriceLabels[i], eng::format("${0}", detail->RealUSD));
        eng::Button* hire = buttons[i].get();
        if (hire == nullptr) continue;
        RemoveButtonListeners(*hire);
        // Without a callback or an offer the button is left with no listener. A hire does not
        // close the dialog from here; that is up to the callback.
        if (!hireGlowbugCallback || !detail) continue;
        // One hire per dialog: a second tap, on this offer or another, would start a second purchase.
        hire->onClick += Guarded([hireGlowbugCallback, detail, buttons](DialogManager&) {
            for (const eng::Ref<eng::Button>& each : buttons)
                if (eng::Button* button = each.get()) RemoveButtonListeners(*button);
            hireGlowbugCallback(*detail);
        });
    }
}

// The flower sale.

int DialogManager::QuantityForSliderValue(float value) { return static_cast<int>(std::nearbyint(value)); }

void DialogManager::OpenSellFlowerDialog(const std::string& flowerID, Action onFlowerSold) {
    Open(kBasicDialog, [this, flowerID, onFlowerSold](eng::SceneObject& menu) { SetupSellFlower(menu, flowerID, onFlowerSold); });
}

void DialogManager::SetupSellFlower(eng::SceneObject& menu, const std::string& flowerID, Action onFlowerSold) {
    SetupBasicDialog(menu);
    BasicDialogView* view = menu.getComponent<BasicDialogView>();
    if (view == nullptr) return;
    LayOutBasic(*view);
    // Shown only after LayOutBasic, whose hiding would take it away again. When no more than one
    // flower is owned it is switched off further down.
    SetShown(view->slider, true);
    int owned = 0;
    if (_playerInventory) {
        const auto flowers = _playerInventory->GetFlowerInventory();
        if (auto found = flowers.find(flowerID); found != flowers.end()) owned = found->second;
    }
    // Decided once per set-up and used for the value, the currency name, the texts and the credit,
    // so that what is shown and what is paid agree.
    const bool recycle = _gameConfiguration != nullptr && _gameConfiguration->Gameplay() &&
                         _gameConfiguration->Gameplay()->SellSummonItemsForFragments();
    const int value = _reference == nullptr ? 0
                      : recycle             ? _reference->GetRecycleValueForFlowerID(flowerID)
                                            : _reference->GetSellValueForFlowerID(flowerID);
    const std::string currency = recycle                 ? Text("RECYCLE_CURRENCY_PLURAL")
                                 : _reference != nullptr ? _reference->GetLocalisedNameForItem(std::optional<std::string>("SC"))
                                                         : std::string("SC");
    const eng::Ref<BasicDialogView> held(view);
    // Takes the manager as an argument and does not capture it, since the slider calls this long
    // after the set-up. With 3 of several chosen at a value of 20, the text names 3 and 60. Owning
    // exactly one uses a text without a count.
    auto describe = [held, owned, recycle, value, currency](DialogManager& self, int n) {
        BasicDialogView* shown = held.get();
        eng::Label* label = shown != nullptr ? shown->description.get() : nullptr;
        if (label == nullptr) return;
        if (owned == 1)
            label->text = eng::format(self.Text(recycle ? "RECYCLE_FLOWER" : "SELL_FLOWER"), n * value, currency);
        else
            label->text = eng::format(self.Text(recycle ? "RECYCLE_FLOWERS" : "SELL_FLOWERS"),
                                      std::to_string(n) + " " + self.Text(n == 1 ? "SELL_FLOWER_NON" : "SELL_FLOWER_PLURAL"),
                                      n * value, currency);
    };
    describe(*this, 1);
    if (eng::Slider* slider = view->slider.get()) {
        if (owned > 1) {
            // The range runs from 1 to the owned number, so the slider cannot ask for more than
            // the stock. The value is set without notice, as the text for 1 is already in place.
            slider->setMinValue(1.0f);
            slider->setMaxValue(static_cast<float>(owned));
            slider->setValueWithoutNotify(1.0f);
            // Room for the slider under the text.
            SetTextBottomPadding(*view, 125.0f);
        } else {
            slider->sceneObject().setActive(false);
        }
    }
    auto quantity = std::make_shared<int>(1);
    // The slider moves in fractions, and QuantityForSliderValue rounds to the nearest whole
    // number, with halves to the even one in the default rounding mode: 2.4 and 2.5 give 2, and
    // 3.5 gives 4. The text is rebuilt only when that number changes.
    view->AddOnSliderValueChanged([weak = std::weak_ptr<DialogManager*>(_self), quantity, describe](float v) {
        const std::shared_ptr<DialogManager*> self = weak.lock();
        const int n = QuantityForSliderValue(v);
        if (!self || n == *quantity) return;
        *quantity = n;
        describe(**self, n);
    });
    eng::Button* okay = view->okayButton.get();
    if (okay == nullptr) return;
    const eng::Ref<eng::Button> heldOkay(okay);
    Wire(*okay, [flowerID, quantity, recycle, value, onFlowerSold, heldOkay](DialogManager& self) {
        eng::Button* pressed = heldOkay.get();
        if (pressed == nullptr) return;
        // Takes the flowers out, then credits quantity times value, as fragments when recycling
        // and through ModifySC otherwise: 3 at a value of 20 removes 3 and adds 60. The quantity
        // is read when this runs, so it is the slider's latest.
        Action sell = self.Guarded([flowerID, quantity, recycle, value](DialogManager& manager) {
            PlayerInventory* inventory = manager._playerInventory.get();
            if (inventory == nullptr) return;
            inventory->ModifyFlowerInventory(flowerID, -*quantity);
            if (recycle)
                inventory->SetSummonItemFragments(inventory->SummonItemFragments() + *quantity * value);
            else
                inventory->ModifySC(static_cast<std::int64_t>(*quantity) * value, {}, false);
        });
        // The sale runs before the close and onFlowerSold after it, so the caller's action already
        // finds the changed inventory.
        self.ButtonCallBack(sell, onFlowerSold, *pressed);
    });
}

// The error panel.

void DialogManager::OpenErrorDialogWithText(ErrorType errorType, Action onCloseCallBack,
                                            const std::optional<std::string>& title, const std::string& body) {
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (root == nullptr) return;
    const std::string text = title ? "<style=\"Title\"><align=\"left\">" + *title + "</align></style>\n<style=\"Normal\">" + body
                                   : "<style=\"Normal\">" + body;
    // Okay and the blocker share this close. The blocker's listeners go first, so that it cannot
    // be entered again through them, and the caller's action comes last. It plays no sound itself;
    // the okay handler adds that.
    Action close = Guarded([onCloseCallBack](DialogManager& self) {
        StaticInterfaceLayer* layer = self._staticInterfaceLayer.get();
        if (layer == nullptr) return;
        layer->CleanBlockerListeners();
        layer->CloseTopmostErrorPanel();
        if (onCloseCallBack) onCloseCallBack();
    });
    std::weak_ptr<DialogManager*> weak = _self;
    Quorrel::Awaiting::Forget(root->startTask(root->OpenErrorPanel(errorType, [weak, text, close](eng::SceneObject& panel) {
        const std::shared_ptr<DialogManager*> self = weak.lock();
        if (!self) return;
        DialogManager& manager = **self;
        // Gives the blocker its press to the root's BlockerPressed; the panel's own close is added
        // to the root's blocker event further down. Cancel is wired here too, but hidden below.
        manager.SetupBasicDialog(panel);
        BasicDialogView* view = panel.getComponent<BasicDialogView>();
        if (view != nullptr) {
            if (eng::Label* description = view->description.get()) {
                description->text = text;
                description->color = eng::Color{1, 1, 1, 1};
                eng::SceneObject& placed = description->sceneObject();
                if (auto* rect = placed.getComponent<eng::UiRect>()) rect->setSizeDelta({550.0f, 340.0f});
                placed.transform().setLocalPosition({527.0f, -170.0f, 0.0f});
            }
            view->HideAllOptionalElements();
            SetShown(view->icon, true);
            SetShown(view->description, true);
            SetShown(view->okayButton, true);
            SetShown(view->background, true);
            SetShown(view->cancelButton, false);
            LayOutErrorPanel(*view);
            if (eng::Button* okay = view->okayButton.get())
                manager.Wire(*okay, [close](DialogManager& owner) {
                    owner.PlayButtonAudio();
                    close();
                });
        }
        if (StaticInterfaceLayer* layer = manager._staticInterfaceLayer.get()) {
            // The event is static and so not tied to one panel. Handlers of an earlier panel are
            // removed before this close is added, or one tap could run several closes.
            layer->CleanBlockerListeners();
            StaticInterfaceLayer::OnBlockerPressed() += close;
        }
    })));
}

void DialogManager::LayOutErrorPanel(BasicDialogView& view) {
    // Without the atlas the pictures stay as the scene has them, while the type, colour, size and
    // padding are still set.
    const eng::SpriteAtlas* atlas = view.SystemDialogSpriteAtlas.get();
    if (eng::Image* background = view.background.get()) {
        if (atlas != nullptr) background->sprite = atlas->getSprite("dialog_error_sliced");
        background->type = eng::Image::Type::Sliced;
    }
    if (eng::Image* icon = view.icon.get()) {
        if (atlas != nullptr) icon->sprite = atlas->getSprite("icon_error");
        icon->color = eng::Color{1, 1, 1, 1};
        if (auto* rect = icon->sceneObject().getComponent<eng::UiRect>())
            rect->setSizeDelta({160.0f, 160.0f});
    }
    if (eng::VerticalLayout* layout = TextContainerLayout(view))
        layout->padding = {10.0f, 70.0f, 70.0f, 50.0f};
}

void DialogManager::DisplayServerError(ServerCommand& command) {
    const std::string key = Gatewise::LocalisationHelper::GetLocalisedServerErrorKey(command);
    const std::string body = Text(key);
    // A missing text is only logged; the panel opens all the same with what the look-up returned.
    if (_localisationProvider != nullptr && !_localisationProvider->DoesKeyExist(key))
        eng::logWarning("[DialogManager] The server error text " + key + " is missing");
    // The panel's close keeps the command alive for its retry.
    std::shared_ptr<ServerCommand> held = command.weak_from_this().lock();
    // A command that no shared pointer owns locks to null, and the panel then closes without a
    // retry. Otherwise the command is sent again only after the panel has been closed.
    OpenErrorDialogWithText(ErrorType::Server, Guarded([held](DialogManager& self) {
                                if (held) self.Forget(self.RetryNextFrame(held));
                            }),
                            std::nullopt, body);
}

eng::Task<> DialogManager::RetryNextFrame(std::shared_ptr<ServerCommand> command) {
    // The closing action that starts this runs in the same call as the panel's close. The frame's
    // wait lets that call finish before the command runs again and can fail into a new panel.
    co_await eng::nextFrame();
    command->Execute();
}

void DialogManager::OpenErrorDialog(Action onCloseCallBack) {
    const std::string title = Text("ERROR_TITLE_24") + "\n";
    const std::string text = Text("ERROR_TEXT_1") + "\n\n" + Text("RESTARTGAME") + "\n\n";
    const std::string body = ReplaceAll(ReplaceAll(text, "{0}", title), "{1}", text);
    OpenErrorDialogWithText(ErrorType::Fatal, std::move(onCloseCallBack), title, body);
}

}  // namespace VerrinGamePlatform::UI
