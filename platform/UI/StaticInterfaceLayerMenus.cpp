// The interface root's menu openers: each drops its request while a layer change or a menu load is
// under way (a few named openers come also during one of the two), loads (or re-shows) the menu's scene
// through the menu-scene controller, sets its view up and queues the menu as the next layer.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/UI/LoginQuorrelView.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform/Managers/MiniEventEndData.h"
#include "platform/UI/CalendarView/MenuCalendarView.h"
#include "platform/UI/EditBondedName/EditBondedNameView.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"
#include "platform/UI/EditRemarkableName/EditRemarkableNameView.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/MenuBuff/MenuBuffView.h"
#include "platform/UI/MenuConnectView.h"
#include "platform/UI/MenuDebugTemplateView.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/MenuEventBonusChestView.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/Shop/MenuHCEntityView.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/MenuMiniEventEndOfferView.h"
#include "platform/UI/MenuMiniEventEndSummaryView.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/MenuSettingsSplashView.h"
#include "platform/UI/MenuSocialTemplateView.h"
#include "platform/UI/Shelf/MenuShelfTemplateView.h"
#include "platform/UI/MenuSettingsView.h"
#include "platform/UI/Shop/MenuShopOfferView.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/MenuVideoChest/MenuVideoChestTemplateView.h"
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/VideoMenu/MenuVideoTemplateView.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"

namespace VerrinGamePlatform::UI {

namespace {

// A menu's set-up that runs on its view of the given type, when the loaded menu has one.
template <class View, class SetUp>
std::function<void(eng::SceneObject&)> OnView(SetUp setUp) {
    // The set-up is held by value because the callback can run after the opener has returned. A
    // menu without a View is not an error here: the set-up is skipped, and LoadAndQueueMenu still
    // queues the menu.
    return [setUp = std::move(setUp)](eng::SceneObject& menu) mutable {
        if (View* view = menu.getComponentInChildren<View>(true)) setUp(*view);
    };
}

// The book's opening of one page by its id.
std::function<void(eng::SceneObject&)> BookPage(void (MenuBookTemplateView::*openPage)(const std::string&),
                                                std::string id) {
    // The page function is passed as a member pointer, so one helper serves the sets, species,
    // mission and how-to pages. The id is copied into the callback because the book loads after a
    // delay, when the caller's string may be gone.
    return OnView<MenuBookTemplateView>([openPage, id = std::move(id)](MenuBookTemplateView& book) { (book.*openPage)(id); });
}

}  // namespace

// A missing controller counts as a load under way. Openers rely on this: once past this check they
// use _menuSceneController without testing it again, so the null case must keep answering true.
bool StaticInterfaceLayer::MenuLoadUnderWay() const {
    return _menuSceneController == nullptr || _menuSceneController->LoadingScene;
}

// The usual guard of an opener. A refused request is dropped, not stored, so nothing opens later
// on its behalf. Openers that may come during a layer change call MenuLoadUnderWay alone instead.
bool StaticInterfaceLayer::MenuRequestRefused() const { return _changingLayer || MenuLoadUnderWay(); }

// Shared path of most openers. The caller must have passed one of the two guards first, since the
// controller is used here unchecked. The set-up runs before the menu is queued, so the view is
// filled by the time SetQueuedLayer gets it. Openers that need another order, such as the book and
// the mini event, call LoadMenuScene themselves.
void StaticInterfaceLayer::LoadAndQueueMenu(const std::string& key, std::function<void(eng::SceneObject&)> setup,
                                            bool keepSlideFlag) {
    // OpenMiniEvent can leave this flag true. Without the reset the next ordinary menu would
    // inherit it. Callers that pass keepSlideFlag want exactly that inherited value.
    if (!keepSlideFlag) _animateInInstantly = false;
    // The callback holds a reference it can test rather than a bare this, because the root may be
    // gone when the scene arrives.
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene(key, [self, setup = std::move(setup)](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // OpenPlainMenu passes an empty function, and calling an empty std::function throws, hence
        // the test.
        if (setup) setup(menu);
        root->SetQueuedLayer(&menu);
    });
}

// Has two paths. A shop that is already showing is just scrolled to the wanted item and is neither
// reloaded nor queued again. Otherwise the scene is loaded, scrolled and refreshed. Both paths sit
// behind the guard, so even the scroll is dropped during a layer change or a load.
void StaticInterfaceLayer::OpenShopMenu(Enumerations::ShopViewItemTypes itemType) {
    if (MenuRequestRefused()) return;
    using Enumerations::ShopViewItemTypes;
    Quorrel::Groundwell::UI::UIViewBase* showing = nullptr;
    // The controller reports the showing view through the out parameter. The pointer is still
    // tested below, so a showing menu without a usable view ends the request quietly instead of
    // loading the shop a second time.
    if (_menuSceneController->IsMenuShowing("SHOP", &showing)) {
        MenuShopView* shop = showing != nullptr ? showing->sceneObject().getComponentInChildren<MenuShopView>(true) : nullptr;
        // Unknown means no particular item was asked for, and the list stays where the player left
        // it.
        if (shop != nullptr && itemType != ShopViewItemTypes::Unknown) shop->SetScrollviewToShopItem(itemType, false);
        return;
    }
    // Captured for the refresh-failure handler below, which stays on the shop view after this
    // opening and may run at a much later time.
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("SHOP", [self, itemType](eng::SceneObject& menu) {
        MenuShopView* shop = menu.getComponentInChildren<MenuShopView>(true);
        if (shop == nullptr) return;
        // A handler that is already set is kept. The controller can show the same scene again, and
        // the handler from the first opening still does the same work.
        if (!shop->OnFailedToRefresh)
            shop->OnFailedToRefresh = [self] {
                if (StaticInterfaceLayer* root = self.get()) root->OpenBottomButtons();
            };
        // The scroll target is given before RefreshMenu, and the flag differs from the
        // already-showing path above: true for a fresh load, false for a shop on screen.
        if (itemType != ShopViewItemTypes::Unknown) shop->SetScrollviewToShopItem(itemType, true);
        shop->RefreshMenu(true);
    });
}

// For menus whose view needs nothing from the root. The empty set-up makes LoadAndQueueMenu go
// straight from loading to queueing.
void StaticInterfaceLayer::OpenPlainMenu(const std::string& key) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu(key, {});
}

void StaticInterfaceLayer::OpenCalendarMenu() {
    if (MenuRequestRefused()) return;
    // The particle action is read through this reference when the menu has loaded, so the view
    // gets the value set at that moment and not the one from the time of the request.
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("CALENDAR", OnView<MenuCalendarView>([self](MenuCalendarView& view) {
                         view.ShowMenu();
                         if (StaticInterfaceLayer* root = self.get())
                             view.SetUpParticleEffect(root->_menuBookParticleEffectAction);
                     }));
}

void StaticInterfaceLayer::OpenEntityStorageMenu() {
    if (MenuRequestRefused()) return;
    // The tab is refreshed on each opening, since a re-shown scene may still hold what it
    // displayed last time.
    LoadAndQueueMenu("STORAGE", OnView<MenuStorageTemplateView>([](MenuStorageTemplateView& view) { view.RefreshTab(); }));
}

void StaticInterfaceLayer::OpenShelfMenu() {
    // The shelf's menu comes also while a layer changes.
    if (MenuLoadUnderWay()) return;
    // With just the load check made, the request can be accepted while _changingLayer is set.
    // Swapping in MenuRequestRefused would silently drop those requests.
    LoadAndQueueMenu("SHELF", OnView<MenuShelfTemplateView>([](MenuShelfTemplateView& view) { view.RefreshMenu(); }));
}

// The id arrives by reference and the handler by value. Both end up owned by the callback, because
// neither the caller's string nor this frame has to exist when the scene is ready.
void StaticInterfaceLayer::OpenSpecialVisitorOfferMenu(const std::string& visitorSpeciesID, Action onBuyClick) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("VISITING_ENTITY", OnView<MenuVisitingEntityView>(
                                            [visitorSpeciesID, onBuyClick = std::move(onBuyClick)](auto& view) {
                                                view.SetUp(visitorSpeciesID, onBuyClick);
                                            }));
}

void StaticInterfaceLayer::OpenEditDisplayNameMenu() {
    if (MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("EDIT_DISPLAYNAME", OnView<EditDisplayNameView>([self](EditDisplayNameView& view) {
                         // The actions are assigned before RefreshMenu so that the refresh already
                         // works with them. They are read from the root at load time, so entries
                         // added to friendsCustomActions after the request are included.
                         if (StaticInterfaceLayer* root = self.get()) view.customActions = root->friendsCustomActions;
                         view.RefreshMenu();
                     }));
}

void StaticInterfaceLayer::OpenSocialMenu() {
    if (MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("SOCIAL", OnView<MenuSocialTemplateView>([self](MenuSocialTemplateView& view) {
                         // Same order as for the display name: actions first, then ShowMenu, so
                         // that the view does not come up with the actions of an earlier opening.
                         if (StaticInterfaceLayer* root = self.get()) view.customActions = root->friendsCustomActions;
                         view.ShowMenu();
                     }));
}

// The done handler and the starting name travel together into SetUp, which replaces what an
// earlier opening of the same scene left in the view.
void StaticInterfaceLayer::OpenEditBondedNameMenu(NameAction onDoneButton, const std::string& bondedName) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("EDIT_BONDEDNAME", OnView<EditBondedNameView>([onDoneButton = std::move(onDoneButton),
                                                                    bondedName](auto& view) {
                         view.SetUp(onDoneButton, bondedName);
                     }));
}

// Mirrors OpenEditBondedNameMenu with a scene and view of its own. The two views are separate
// types, so a change to one SetUp does not carry over to the other.
void StaticInterfaceLayer::OpenEditRemarkableNameMenu(NameAction onDoneButton, const std::string& bondedName) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("EDIT_REMARKABLENAME", OnView<EditRemarkableNameView>([onDoneButton = std::move(onDoneButton),
                                                                            bondedName](auto& view) {
                         view.SetUp(onDoneButton, bondedName);
                     }));
}

void StaticInterfaceLayer::OpenBuffMenu(const Data::BuffItem& buffItem) {
    // The buff's menu comes also while a layer changes.
    if (MenuLoadUnderWay()) return;
    // The item is copied into the callback. The caller's buffItem is a reference and may have
    // changed or gone when the scene has loaded.
    LoadAndQueueMenu("MENU_BUFF", OnView<MenuBuffView>([buffItem](auto& view) { view.SetUp(buffItem); }));
}

void StaticInterfaceLayer::OpenDebugMenu(ActionsByName customActions) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("DEBUG_MENU", OnView<MenuDebugTemplateView>([customActions = std::move(customActions)](auto& view) {
                         // The whole map is replaced, so actions from an earlier opening do not
                         // linger beside the new ones.
                         view.customActions = customActions;
                     }));
}

// Both sources are functions called when the menu has loaded, so the labels show the values of
// that moment. Either may be empty, and its label is then left untouched.
void StaticInterfaceLayer::OpenSettingsMenu(StringSource getUserID, StringSource getBuildInfo) {
    if (MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("SETTINGS", OnView<MenuSettingsView>([self, getUserID = std::move(getUserID),
                                                           getBuildInfo = std::move(getBuildInfo)](auto& view) {
                         // A source that returns "42" gives the label "ID:42".
                         if (getUserID) view.userIdLabel = "ID:" + getUserID();
                         // Leaves just this set-up. The menu is still queued by LoadAndQueueMenu,
                         // with its build label unchanged.
                         if (!getBuildInfo) return;
                         StaticInterfaceLayer* root = self.get();
                         ILocalisationProvider* texts = root != nullptr ? root->_localisationProvider : nullptr;
                         // With a localisation provider the build info is the one argument of the
                         // "BUILD" text. Without a provider the label is put together in place, so
                         // a source returning "abc" gives "BUILD abc".
                         view.buildLabel = texts != nullptr ? texts->GetString("BUILD", {getBuildInfo()})
                                                            : "BUILD " + getBuildInfo();
                     }));
}

// Unlike OpenSettingsMenu, the two sources are handed to the view uncalled, so the view decides
// when to ask for the values and must cope with an empty function.
void StaticInterfaceLayer::OpenSettingsSplashscreen(ActionsByName customActions, StringSource getUserID,
                                                    StringSource getBuildInfo) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("SETTINGS_SPLASH",
                     OnView<MenuSettingsSplashView>([customActions = std::move(customActions),
                                                     getUserID = std::move(getUserID),
                                                     getBuildInfo = std::move(getBuildInfo)](auto& view) {
                         view.customActions = customActions;
                         view.getUserID = getUserID;
                         view.getBuildInfo = getBuildInfo;
                     }));
}

void StaticInterfaceLayer::OpenPollenFlowerMenu(std::function<void(int, int, int)> onShiftButton,
                                                std::function<void(int)> onUpgradeButton, int flowerLevel,
                                                int shiftCostMultiplier) {
    // The tutorial check stands first and therefore runs even when a menu is already loading. A
    // blocked flower ends the request without any feedback from here.
    if (IsBlockedByTutorial("TYPE_POLLENFLOWER") || MenuRequestRefused()) return;
    LoadAndQueueMenu("POLLEN", OnView<MenuPollenView>([onShiftButton = std::move(onShiftButton),
                                                       onUpgradeButton = std::move(onUpgradeButton), flowerLevel,
                                                       shiftCostMultiplier](auto& view) {
                         view.SetUp(onShiftButton, onUpgradeButton, flowerLevel, shiftCostMultiplier);
                     }));
}

// The other two overloads end here, so the tutorial check and the menu guard are made once, in
// this one. tabAction picks the tab and may be empty, in which case no tab is chosen here.
void StaticInterfaceLayer::OpenFlowerPlacementMenu(std::function<void(MenuFlowerPlacementView&)> tabAction,
                                                   bool eggInIncubator) {
    if (IsBlockedByTutorial("TYPE_FLOWERSPOT") || MenuRequestRefused()) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    LoadAndQueueMenu("FLOWER_PLACEMENT", OnView<MenuFlowerPlacementView>([self, tabAction = std::move(tabAction),
                                                                          eggInIncubator](auto& view) {
                         // An egg in the incubator switches the place button off. This is set
                         // before the tab opens and before RefreshUI, so that both see the right
                         // state.
                         view.PlaceButtonActive = !eggInIncubator;
                         if (tabAction) tabAction(view);
                         view.RefreshUI();
                         if (StaticInterfaceLayer* root = self.get())
                             view.SetUpParticleEffect(root->_menuBookParticleEffectAction);
                     }));
}

void StaticInterfaceLayer::OpenFlowerPlacementMenu(bool eggInIncubator, const std::string& tabToOpen) {
    // Passing the lambda first and the flag second selects the std::function overload. The tab
    // name is copied into the lambda, as it is used once the scene has loaded.
    OpenFlowerPlacementMenu([tabToOpen](MenuFlowerPlacementView& view) { view.OpenMenuToTab(tabToOpen); },
                            eggInIncubator);
}

void StaticInterfaceLayer::OpenFlowerPlacementMenu(bool eggInIncubator, Enumerations::SummonFlowerType tabToOpen) {
    // Same as the overload by name, with the tab given as an enum value. OpenMenuToTab is
    // overloaded for both kinds.
    OpenFlowerPlacementMenu([tabToOpen](MenuFlowerPlacementView& view) { view.OpenMenuToTab(tabToOpen); },
                            eggInIncubator);
}

void StaticInterfaceLayer::OpenDecorationMenu(const std::string& decorSlotGUID, Action onChangeDecorAction,
                                              Action onCloseMenuAction, bool openedFromHUD) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("DECORATION", OnView<MenuDecorationView>([decorSlotGUID, onChangeDecorAction = std::move(onChangeDecorAction),
                                                               onCloseMenuAction = std::move(onCloseMenuAction),
                                                               openedFromHUD](auto& view) {
                         // Handlers passed along with openedFromHUD are ignored, and the view's
                         // two handlers stay as they were. In the other case they are assigned
                         // before ShowMenu, so they are in place when the view comes up.
                         if (!openedFromHUD) {
                             view.OnChangeDecorAction = onChangeDecorAction;
                             view.OnCloseMenuAction = onCloseMenuAction;
                         }
                         view.ShowMenu(decorSlotGUID, openedFromHUD);
                     }));
}

// The three lists are taken by value and moved into the callback, so a caller that moves its
// vectors in pays for no copy. They reach OnMenuOpen in the order given and are not reordered or
// filtered.
void StaticInterfaceLayer::OpenMiniEventBonusChestView(int hcCost, std::vector<int> chances, std::vector<int> amounts,
                                                       std::vector<std::string> items) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("MINIEVENT_BONUS_CHEST",
                     OnView<MenuEventBonusChestView>([hcCost, chances = std::move(chances), amounts = std::move(amounts),
                                                      items = std::move(items)](auto& view) {
                         view.OnMenuOpen(hcCost, chances, amounts, items);
                     }));
}

// The item, the text key and the buy handler are kept together in the callback and given to SetUp
// in one call, so the view does not show one offer with the handler of another.
void StaticInterfaceLayer::OpenShopOfferMenu(ShopItem shopItem, const std::string& displayTextKey, Action onBuyClick) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("SHOP_OFFER", OnView<MenuShopOfferView>([shopItem = std::move(shopItem), displayTextKey,
                                                              onBuyClick = std::move(onBuyClick)](auto& view) {
                         view.SetUp(shopItem, displayTextKey, onBuyClick);
                     }));
}

// Shares the HC_ENTITY scene with OpenHCEntityInfoMenu. As the scene can be re-shown, each of the
// two must run its own set-up on every opening, or the view would keep the other's content.
void StaticInterfaceLayer::OpenHCEntityDiscountMenu(ShopItem shopItemDiscount, ShopItem shopItemOriginal,
                                                    Action onHireClick) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("HC_ENTITY", OnView<MenuHCEntityView>([shopItemDiscount = std::move(shopItemDiscount),
                                                            shopItemOriginal = std::move(shopItemOriginal),
                                                            onHireClick = std::move(onHireClick)](auto& view) {
                         view.SetUpDiscount(shopItemDiscount, shopItemOriginal, onHireClick);
                     }));
}

void StaticInterfaceLayer::OpenHCEntityInfoMenu() {
    if (MenuRequestRefused()) return;
    // SetUpInfo is the counterpart of SetUpDiscount on the same view and takes no items and no
    // handler.
    LoadAndQueueMenu("HC_ENTITY", OnView<MenuHCEntityView>([](auto& view) { view.SetUpInfo(); }));
}

void StaticInterfaceLayer::OpenVideoChestMenu(const Stagehold::MailAttachment& reward, Action onRewardClaimed) {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("VIDEO_CHEST", OnView<MenuVideoChestTemplateView>(
                                        [reward, onRewardClaimed = std::move(onRewardClaimed)](auto& view) {
                                            // The reward and its claim handler go in before
                                            // OnMenuOpen, which starts the view and can then rely
                                            // on them.
                                            view.SetUpVideoChestRewards(reward, onRewardClaimed);
                                            view.OnMenuOpen();
                                        }));
}

void StaticInterfaceLayer::OpenVideoMenu() {
    if (MenuRequestRefused()) return;
    LoadAndQueueMenu("VIDEO", OnView<MenuVideoTemplateView>([](auto& view) { view.OnMenuOpen(); }));
}

void StaticInterfaceLayer::OpenMiniEventEndOfferView(const Managers::MiniEventEndData& endData) {
    if (MenuRequestRefused()) return;
    // The trailing true leaves _animateInInstantly as the previous opener set it. After
    // OpenMiniEvent with instant true, for example, this view is queued with the flag still true.
    LoadAndQueueMenu("MINIEVENT_END_OFFER",
                     OnView<MenuMiniEventEndOfferView>([endData](auto& view) { view.Setup(endData); }), true);
}

void StaticInterfaceLayer::OpenMiniEventEndSummaryView(const Managers::MiniEventEndData& endData) {
    if (MenuRequestRefused()) return;
    // Keeps the slide flag for the same reason as the end offer. The end data is copied, since the
    // caller's reference need not outlast the load.
    LoadAndQueueMenu("MINIEVENT_END_SUMMARY",
                     OnView<MenuMiniEventEndSummaryView>([endData](auto& view) { view.Setup(endData); }), true);
}

// What one opening of the login screen was asked for. It is held by a shared pointer because the
// task and the three signal handlers all use it, and each of them may outlive the call that
// created it.
struct StaticInterfaceLayer::LoginQuorrelOpening {
    std::optional<std::string> unconfirmedEmail;
    Action onCloseAction;
    QuorrelLoggedInAction onQuorrelLoggedIn;
    AppleLoggedInAction onAppleLoggedIn;
    bool forceOpen = false;
};

// Stands apart from LoadAndQueueMenu because queueing has to wait for a task that may first hide
// the account menu. The layer-change check holds for forced openings too.
void StaticInterfaceLayer::OpenLoginQuorrelView(const std::optional<std::string>& unconfirmedEmail,
                                                Action onCloseAction, QuorrelLoggedInAction onQuorrelLoggedIn,
                                                AppleLoggedInAction onAppleLoggedIn, bool forceOpen) {
    // Forced, the screen comes also while another menu scene loads.
    if (_changingLayer || _menuSceneController == nullptr) return;
    if (!forceOpen && _menuSceneController->LoadingScene) return;
    _animateInInstantly = false;
    auto opening = std::make_shared<LoginQuorrelOpening>(LoginQuorrelOpening{
        unconfirmedEmail, std::move(onCloseAction), std::move(onQuorrelLoggedIn), std::move(onAppleLoggedIn), forceOpen});
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("LOGIN_QUORREL", [self, opening](eng::SceneObject& menu) {
        // The set-up can suspend, so it runs as a task of the root and nobody waits for its
        // result. The menu is wrapped in a reference that can be tested again after the
        // suspension.
        if (StaticInterfaceLayer* root = self.get())
            Quorrel::Awaiting::Forget(root->startTask(root->ShowLoginQuorrelView(eng::Ref<eng::SceneObject>(menu), opening)));
    });
}

eng::Task<> StaticInterfaceLayer::ShowLoginQuorrelView(eng::Ref<eng::SceneObject> menu,
                                                       std::shared_ptr<LoginQuorrelOpening> opening) {
    using Gatewise::UI::LoginQuorrelView;
    // Held as a reference and not a bare pointer, because the view can disappear while the account
    // menu is being unloaded.
    eng::Ref<LoginQuorrelView> view = menu ? menu->getComponentInChildren<LoginQuorrelView>(true) : nullptr;
    if (!view) co_return;
    // Forced, the screen replaces the account menu, hidden first (when it shows: hiding a menu never
    // opened only logs a complaint).
    if (opening->forceOpen && _menuSceneController != nullptr && _menuSceneController->IsMenuShowing("CONNECT"))
        co_await _menuSceneController->UnloadMenuScene("CONNECT", false);
    // Both are looked at again after the possible wait above. Everything from here to the end runs
    // without another suspension, so the plain pointer is enough.
    LoginQuorrelView* screen = view.get();
    if (screen == nullptr || !menu) co_return;

    // The cached screen keeps one opening's handlers: an earlier opening's go, so that a token reaches
    // only this opener, once.
    _loginQuorrelConnections.clear();
    const eng::Ref<StaticInterfaceLayer> self(this);
    // The close handler is the first connection; it ends itself when it runs.
    _loginQuorrelConnections.push_back(screen->OnClosed.connect([self, opening] {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // Disconnecting the front entry makes a second close signal do nothing. The two login
        // connections behind it stay until the next opening clears the list. Code that connects
        // something ahead of the close handler would break this.
        if (!root->_loginQuorrelConnections.empty()) root->_loginQuorrelConnections.front().disconnect();
        // The opener's own handler runs before the root moves on, so it still finds the root as it
        // was when the screen closed.
        if (opening->onCloseAction) opening->onCloseAction();
        // A forced screen has hidden the account menu, so closing goes to the bottom buttons.
        // Otherwise the player returns to the account menu, with no pending email and no closing
        // action. That call has its own guard and may be refused.
        if (opening->forceOpen)
            root->OpenBottomButtons();
        else
            root->OpenConnectAccountMenu(std::nullopt, false, nullptr);
    }));
    _loginQuorrelConnections.push_back(screen->OnReceivedQuorrelAccessToken.connect(
        [opening](const std::string& email, const std::string& tokenType, const std::string& accessToken,
                  const std::string& refreshToken, std::int64_t expiry) {
            // The handlers are optional. The signal's arguments are passed on in the same order
            // and nothing is stored here.
            if (opening->onQuorrelLoggedIn) opening->onQuorrelLoggedIn(email, tokenType, accessToken, refreshToken, expiry);
        }));
    _loginQuorrelConnections.push_back(screen->OnReceivedAppleLoginAuth.connect(
        [opening](const std::string& token, const std::string& accountID, const std::string& profileName,
                  const std::string& email) {
            if (opening->onAppleLoggedIn) opening->onAppleLoggedIn(token, accountID, profileName, email);
        }));
    // Shown after all handlers are connected, so that a signal raised while the view starts up is
    // already heard.
    screen->ShowView(opening->unconfirmedEmail);
    SetQueuedLayer(menu.get());
}

// Does not use LoadAndQueueMenu, as queueing depends on loadStraightToQuorrelView and comes before
// the set-up. It also serves as the way back from an unforced login screen.
void StaticInterfaceLayer::OpenConnectAccountMenu(const std::optional<std::string>& unconfirmedEmail,
                                                  bool loadStraightToQuorrelView, Action onClosedAction) {
    if (MenuRequestRefused()) return;
    _animateInInstantly = false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("CONNECT", [self, unconfirmedEmail, loadStraightToQuorrelView,
                                                    onClosedAction = std::move(onClosedAction)](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // When going straight to the login view, the account menu is loaded and set up but not
        // queued from here, so it does not become the next layer through this call.
        if (!loadStraightToQuorrelView) root->SetQueuedLayer(&menu);
        if (MenuConnectView* view = menu.getComponentInChildren<MenuConnectView>(true)) {
            // The flag and the closing action are set before Show, which may depend on them. Both
            // are overwritten on each opening, so a null action clears the one from last time.
            view->LoadStraightToQuorrelView = loadStraightToQuorrelView;
            view->OnClosedAction = onClosedAction;
            view->Show(unconfirmedEmail);
        }
    });
}

void StaticInterfaceLayer::OpenBook(float delay) {
    // The plain opening differs from the page openings just in its last step: the book is
    // refreshed instead of being turned to a page. The delay, the guard and the loading are
    // shared.
    OpenBookAfter(delay, OnView<MenuBookTemplateView>([](MenuBookTemplateView& book) { book.RefreshMenuBook(); }));
}

void StaticInterfaceLayer::OpenBookSetsPage(const std::string& setOrSpeciesID, float delay) {
    // The id may name a set or a species. Telling them apart is left to OpenSetsPageByID.
    OpenBookAfter(delay, BookPage(&MenuBookTemplateView::OpenSetsPageByID, setOrSpeciesID));
}

void StaticInterfaceLayer::OpenBookSpeciesPage(const std::string& speciesID, float delay) {
    OpenBookAfter(delay, BookPage(&MenuBookTemplateView::OpenSpeciesPageBySpeciesID, speciesID));
}

void StaticInterfaceLayer::OpenBookMissionPage(const std::string& missionID, float delay) {
    OpenBookAfter(delay, BookPage(&MenuBookTemplateView::OpenMissionPageByMissionID, missionID));
}

void StaticInterfaceLayer::OpenBookHowToPlayPage(const std::string& pageID, float delay) {
    OpenBookAfter(delay, BookPage(&MenuBookTemplateView::OpenHowToPageByPageID, pageID));
}

void StaticInterfaceLayer::OpenBookAfter(float delay, std::function<void(eng::SceneObject&)> openPage) {
    // Checked only now: the book opens after its delay even when another menu came meanwhile.
    if (MenuRequestRefused()) return;
    // Even a delay of 0 goes through the routine and its wait, so the book is not loaded within
    // the caller's own call.
    startRoutine(BookAfter(delay, std::move(openPage)));
}

// The page function is a by-value parameter, so it lives in the coroutine frame across the wait. A
// reference would dangle as soon as OpenBookAfter returned.
eng::Routine StaticInterfaceLayer::BookAfter(float delay, std::function<void(eng::SceneObject&)> openPage) {
    eng::WaitForSeconds wait{delay};
    co_yield std::move(wait);
    // No second check: the book opens even when another menu came meanwhile.
    if (_menuSceneController == nullptr) co_return;
    // Cleared after the wait and not before it, since a menu opened during the delay may have set
    // the flag.
    _animateInInstantly = false;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("BOOK", [self, openPage = std::move(openPage)](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // The section actions go in first, ahead of queueing and page opening, so a species page
        // opened below already has its egg and particle actions.
        if (auto* book = menu.getComponentInChildren<MenuBookTemplateView>(true))
            book->SetUpSpeciesSectionActions(root->_menuBookCreateEggAction, root->_menuBookParticleEffectAction);
        // The front page is refreshed, or the page opened, once the menu is queued.
        root->SetQueuedLayer(&menu);
        if (openPage) openPage(menu);
    });
}

// Opens the book on a sets page when no menu is showing and then calls onComplete after a further
// delay. When a menu is showing or a layer is changing, the book is skipped and onComplete runs at
// once, so a caller that chains on it is not held up.
void StaticInterfaceLayer::OpenBookToSetsPage(const std::string& speciesID, float delayBook, Action onComplete,
                                              float delayOnComplete) {
    if (_changingLayer || !NoMenuShowing()) {
        if (onComplete) onComplete();
        return;
    }
    if (MenuLoadUnderWay()) return;
    startRoutine(BookToSetsPage(speciesID, delayBook, std::move(onComplete), delayOnComplete));
}

eng::Routine StaticInterfaceLayer::BookToSetsPage(std::string speciesID, float delayBook, Action onComplete,
                                                  float delayOnComplete) {
    eng::WaitForSeconds wait{delayBook};
    co_yield std::move(wait);
    // Checked again because a menu can have opened during delayBook. As in the first check, the
    // caller is told right away and the book is left out.
    if (!NoMenuShowing()) {
        if (onComplete) onComplete();
        co_return;
    }
    // The waiting is already done, hence the delay of 0. This call makes its own guard check and
    // starts its own routine, so the book is not yet open when it returns.
    OpenBookSetsPage(speciesID, 0.0f);
    if (!onComplete) co_return;
    // Counted from the request, not from the moment the book is visible. With delayBook 1 and
    // delayOnComplete 2, onComplete runs about 3 seconds after the start, however long the scene
    // takes to load.
    eng::WaitForSeconds after{delayOnComplete};
    co_yield std::move(after);
    onComplete();
}

void StaticInterfaceLayer::OpenMiniEventView() {
    // Without an activeMiniEventType function the event counts as not being a capture, so the menu
    // opens with instant true. A capture event gives instant false.
    const bool capture = activeMiniEventType && activeMiniEventType() == Data::MiniEventType::Capture;
    OpenMiniEvent(MiniEventPage::Default, !capture);
}

// The garden page passes true whatever event type is active.
void StaticInterfaceLayer::OpenMiniEventGardenView() { OpenMiniEvent(MiniEventPage::Garden, true); }

void StaticInterfaceLayer::OpenMiniEventRewardView() {
    // Same rule as the default view: a capture event slides in, any other case sets the instant
    // flag.
    const bool capture = activeMiniEventType && activeMiniEventType() == Data::MiniEventType::Capture;
    OpenMiniEvent(MiniEventPage::Reward, !capture);
}

void StaticInterfaceLayer::OpenMiniEvent(MiniEventPage page, bool instant) {
    if (MenuRequestRefused()) return;
    // Set after the guard, so a refused request does not disturb the flag for the menu that is on
    // its way. The end views read this value later through keepSlideFlag.
    _animateInInstantly = instant;
    const eng::Ref<StaticInterfaceLayer> self(this);
    _menuSceneController->LoadMenuScene("MINIEVENT", [self, page](eng::SceneObject& menu) {
        StaticInterfaceLayer* root = self.get();
        if (root == nullptr) return;
        // Queued before the page is chosen, the reverse of LoadAndQueueMenu, and queued even when
        // the scene has no mini event view.
        root->SetQueuedLayer(&menu);
        MenuMiniEventView* view = menu.getComponentInChildren<MenuMiniEventView>(true);
        if (view == nullptr) return;
        if (page == MiniEventPage::Garden)
            view->ShowGardenView();
        else if (page == MiniEventPage::Reward)
            view->ShowRewardView();
        else
            view->ShowDefaultView();
        const bool garden = page == MiniEventPage::Garden;
        // With an Animator on the view, OnMenuOpen can run right away. Without one it is left to
        // _onMenuReadyToAnimate, which replaces any action waiting there.
        if (view->Animator) {
            view->OnMenuOpen(garden);
            return;
        }
        // Started as the menu begins to slide in, once; the spent action stays empty rather than
        // free itself while it runs.
        root->_onMenuReadyToAnimate = [held = eng::Ref<MenuMiniEventView>(view), garden]() mutable {
            // The view is tested when the action runs, because the menu may be gone between
            // queueing and sliding in.
            if (MenuMiniEventView* shown = held.get()) shown->OnMenuOpen(garden);
            held = nullptr;
        };
    });
}

void StaticInterfaceLayer::OpenWebView(ShelfPages page, const std::string& userID) {
    // Checked before the menu guard: without a server, a network or an online session the request
    // ends with no change to the interface.
    if (_platformServer == nullptr || !_platformServer->IsDeviceConnectedToANetwork() || !_platformServer->IsOnline())
        return;
    if (MenuRequestRefused()) return;
    // Comes after every check above, so a refused request does not leave the chrome hidden.
    SetShelfChromeHidden(true);
    if (ShelfSceneLauncher* launcher = GetShelfLauncher(userID)) launcher->Open(ToShelfPage(page));
}

void StaticInterfaceLayer::CloseMenusAndOpenWebView(ShelfPages page, const std::string& userID) {
    // A pending opening is stopped first, so two quick requests end in one shelf page, the later
    // one. The menus are then closed, and the new wait starts after that.
    if (_shelfOpenRoutine) stopRoutine(*_shelfOpenRoutine);
    _shelfOpenRoutine.reset();
    OpenBottomButtons();
    _shelfOpenRoutine = startRoutine(WebViewAfterMenusClosed(page, userID));
}

// Waits half a second after OpenBottomButtons before it looks at the interface. The user id is a
// by-value parameter because the caller's string need not last that long.
eng::Routine StaticInterfaceLayer::WebViewAfterMenusClosed(ShelfPages page, std::string userID) {
    eng::WaitForSeconds wait{0.5f};
    co_yield std::move(wait);
    // The handle is dropped once the wait is over, so a later CloseMenusAndOpenWebView does not
    // try to stop a routine that has finished.
    _shelfOpenRoutine.reset();
    // Another menu or a layer change that came meanwhile wins over the shelf.
    if (_changingLayer || MenuLoadUnderWay() || !NoLayerShowing()) co_return;
    // OpenWebView repeats the connection checks, so a network lost during the wait still drops the
    // request.
    OpenWebView(page, userID);
}

std::unique_ptr<ShelfHostAdapter> StaticInterfaceLayer::CreateShelfAdapter() {
    // Works on a copy of the configured services. The shared set stays as it was, and each new
    // adapter wraps the configured alive check itself, not the wrapper made for an earlier
    // adapter.
    ShelfHostAdapter::Services services = shelfHostServices;
    services.playerInventory = _playerInventory;
    services.dialogManager = _dialogManager;
    services.orientationHandler = _orientationHandler;
    services.localisationProvider = _localisationProvider;
    const eng::Ref<StaticInterfaceLayer> self(this);
    // The host counts as alive while the root exists and the configured check, if there is one,
    // agrees. The root is tested first, so the other check is not asked once the root has gone.
    services.alive = [self, scene = std::move(services.alive)] {
        return self.get() != nullptr && (!scene || scene());
    };
    // The closing callback goes through the same testable reference, since the adapter may outlast
    // the root.
    return std::make_unique<ShelfHostAdapter>(services, _shelfUserId, [self] {
        if (StaticInterfaceLayer* root = self.get()) root->CloseShelf();
    });
}

void StaticInterfaceLayer::PreloadWebView(ShelfPages page) {
    if (_webViewPreloadRequested) return;
    // Set before any work is done, so the preload is tried once per root, even if no launcher can
    // be had at that time.
    _webViewPreloadRequested = true;
    std::string userID;
    // The entry may be missing or hold an empty function, and calling the latter would throw. In
    // both cases userID stays empty.
    if (auto found = friendsCustomActions.find("getUserID"); found != friendsCustomActions.end() && found->second)
        userID = found->second("");
    if (ShelfSceneLauncher* launcher = GetShelfLauncher(userID)) launcher->Preload(ToShelfPage(page));
}

}  // namespace VerrinGamePlatform::UI
