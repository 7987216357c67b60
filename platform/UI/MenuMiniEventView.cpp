/*
 * Runs the event menu: it switches between a garden page and a reward page, and shows opened packs
 * and claimed rewards in a shared panel. An opening goes through ShowGardenView or ShowRewardView,
 * which reset everything with InitPagesBeforeShowing and then call EnterPage, the one place where
 * a page becomes the showing one. _currentPageType, _previousPageType and _showingPage carry the
 * state that tabs, title, milestone blocks and the backing press read. EnterPage and the garden
 * opening add listeners that HidePagesBeforeClosing and OnHideSelf remove again. Capture and
 * Customer events, told apart by WispEvent, have no garden page and take their own path when
 * opening and closing. Callbacks that run later hold an eng::Ref and check it, as the view may be
 * gone by then.
 */
#include "platform/UI/MenuMiniEventView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Configuration/UISettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/MiniEventSeedTypes.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MiniEventGiftMilestoneBlock.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventPage.h"
#include "platform/UI/MiniEventSeedItem.h"
#include "platform/UI/MiniEventUIVariantController.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ThemeGroup.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace VerrinGamePlatform::UI {

namespace {

using Enumerations::MiniEventSeedPackTypes;
using Managers::MessageIDs;
using Managers::MessagePost;

// An empty reference is ignored, so a layout may leave out parts without each caller testing for
// them.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

// Switches the whole scene object that owns the component, not just the component.
template <class T>
void ShowObjectOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

}  // namespace

// Stores the services, then wires pages, buttons and event signals. Most services are tested for
// null where they are used, so the menu still works in part when some are missing.
void MenuMiniEventView::Init(
    Configuration::VGPGameConfiguration* gameConfig, Managers::MiniEventManager* miniEventManager,
    StaticInterfaceLayer* staticInterfaceLayer, Quorrel::Audio::IAudioController* audioController,
    Gatewise::CoroutineManager* coroutineManager, Data::Reference* reference, IDialogManager* dialogManager,
    Quorrel::Groundwell::Localisation::ILocalisationProvider* localisationProvider,
    Managers::MiniEventGardenSubmanager* gardenEventManager,
    TopLeftButtonsLayerTemplate* topLeftButtonsLayerTemplate, Sprites::AssetLoader* assetLoader) {
    _gameConfig = gameConfig;
    _miniEventManager = miniEventManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _audioController = audioController;
    // The scene's orientation handler is a scene object the game scene may lack: the root has it or none.
    Managers::OrientationHandler* orientationHandler =
        staticInterfaceLayer != nullptr ? staticInterfaceLayer->GetOrientationHandler() : nullptr;
    _orientationHandler = orientationHandler;
    _coroutineManager = coroutineManager;
    _reference = reference;
    _dialogManager = dialogManager;
    _localisationProvider = localisationProvider;
    _gardenEventManager = gardenEventManager;
    _topLeftButtonsLayerTemplate = topLeftButtonsLayerTemplate;
    _assetLoader = assetLoader;

    // InitPagesBeforeShowing and HidePagesBeforeClosing walk this list, so a page left out of it
    // would never be hidden by them.
    _allPages = {GardenPage, RewardPage};
    for (const eng::Ref<MiniEventPage>& held : _allPages)
        if (MiniEventPage* page = held.get()) page->Init(audioController);
    if (MiniEventOpenPackAnim* panel = OpenPackAnimPanel.get())
        panel->Init(localisationProvider, reference, audioController, assetLoader);
    // Both deals buttons share one handler, and so do both tab buttons below. With addUnique a
    // repeated Init does not attach the handler twice.
    for (const eng::Ref<eng::Button>* deals : {&GardenDealsButton, &SpiritDealsButton})
        if (eng::Button* button = deals->get())
            button->onClick.addUnique(eng::bind(this, &MenuMiniEventView::OnButtonGardenDealsClicked));
    for (const eng::Ref<eng::Button>* tab : {&ChangeTabButton, &AlternateRewardsMenuChangeTabButton})
        if (eng::Button* button = tab->get())
            button->onClick.addUnique(eng::bind(this, &MenuMiniEventView::OnButtonChangeTabsClicked));
    // Connections: one each, and none once the view or the event's side goes.
    if (_miniEventManager != nullptr) {
        _rewardClaimed = _miniEventManager->OnRewardClaimedAction.connect(
            eng::bind(this, &MenuMiniEventView::OnRewardClaimedHandle));
        _eventEnded = _miniEventManager->OnMiniEventEnded.connect(
            eng::bind(this, &MenuMiniEventView::OnMiniEventEnded));
    }
    if (_gardenEventManager != nullptr)
        _packOpened = _gardenEventManager->OnSeedPackOpenedAction.connect(
            eng::bind(this, &MenuMiniEventView::OnPackOpenedHandle));
    if (orientationHandler != nullptr)
        _orientationChanged = orientationHandler->OnOrientationChange.connect(
            eng::bind(this, &MenuMiniEventView::OnOrientationChange));

    // An animated menu is parked off screen. Without an animator only the Capture and Customer
    // events hide the root here, and OnMenuOpen shows it again.
    if (Animator)
        LoadOffScreen();
    else if (WispEvent())
        ShowRootContainer(false);
    if (MiniEventUIVariantController* variants = _miniEventUIVariantController.get())
        variants->ManualStart(_miniEventManager, _assetLoader);
    if (ThemeGroup* theme = _mainThemeGroup.get(); theme != nullptr && _miniEventManager != nullptr)
        theme->SetTheme(_miniEventManager->GetMiniEventDecorationVariant());
}

// A player who already owns packs of this type finds the pack panel shown at the start.
// ShowGardenView and ShowRewardView hide it again through InitPagesBeforeShowing(true).
void MenuMiniEventView::onStart() {
    BasicView::onStart();
    if (_gardenEventManager != nullptr &&
        _gardenEventManager->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA) > 0)
        ShowObjectOf(OpenPackAnimPanel, true);
}

// Null before the first page is entered and again after HidePagesBeforeClosing.
MiniEventPage* MenuMiniEventView::ShowingPage() const {
    return _showingPage.get();
}

// True for Capture and Customer. Without an event manager the answer is false, so the menu falls
// back to the garden layout.
bool MenuMiniEventView::WispEvent() const {
    if (_miniEventManager == nullptr) return false;
    const Data::MiniEventType type = _miniEventManager->ActiveType();
    return type == Data::MiniEventType::Capture || type == Data::MiniEventType::Customer;
}

// ---- Opening ----

void MenuMiniEventView::ShowDefaultView() {
    if (!WispEvent()) {
        ShowGardenView();
        return;
    }
    ShowRewardView();
}

void MenuMiniEventView::ShowRewardView() {
    // Set before the reset, because InitPagesBeforeShowing picks the tab buttons by it. EnterPage
    // then copies it into _previousPageType, so a directly opened reward page has Reward as its
    // previous page and HandleBackingPressed closes the menu instead of going to the garden.
    _currentPageType = MiniEventPageTypes::Reward;
    InitPagesBeforeShowing(true);
    EnterPage(RewardPage.get());
}

// Only this opening listens for planted seeds and claimed free packs. OnHideSelf stops both and
// reports the outcome.
void MenuMiniEventView::ShowGardenView() {
    MessagePost<>::Instance().Listen(MessageIDs::OnSeedPlanted,
                                     eng::bind(this, &MenuMiniEventView::OnSeedPlanted));
    MessagePost<>::Instance().Listen(MessageIDs::OnFreeSeedPackClaimed,
                                     eng::bind(this, &MenuMiniEventView::OnFreeSeedPackClaimed));
    _currentPageType = MiniEventPageTypes::Garden;
    InitPagesBeforeShowing(true);
    EnterPage(GardenPage.get());
}

// The currency display is shrunk under the same configuration test that OnHideSelf uses to restore
// it; the two conditions have to stay alike or the display could remain small.
void MenuMiniEventView::OnMenuOpen(bool) {
    ++_openings;
    ShowRootContainer(true);
    if (_gameConfig != nullptr && _gameConfig->UI() && _gameConfig->UI()->ShrinkCurrencyDisplayInMenus())
        if (TopLeftButtonsLayerTemplate* hud = _topLeftButtonsLayerTemplate.get())
            hud->ShrinkCurrencyDisplays(true);
}

void MenuMiniEventView::ShowRootContainer(bool shown) {
    Show(rootContainer, shown);
}

// Brings the menu to a state with no page showing, ready for EnterPage. The flag is true for a
// fresh opening, which also hides the pack panel, and false for a refresh, which leaves that panel
// as it is.
void MenuMiniEventView::InitPagesBeforeShowing(bool forceCloseOpenPackPanel) {
    if (!forceCloseOpenPackPanel || Animator) ShowRootContainer(true);
    for (const eng::Ref<MiniEventPage>& held : _allPages)
        if (MiniEventPage* page = held.get()) {
            page->HidePage();
            page->UpdateButtonVisibility();
        }
    // Has to be cleared, or EnterPage would take the page just hidden for the showing one and
    // return without showing it.
    _showingPage = nullptr;
    if (forceCloseOpenPackPanel) ShowObjectOf(OpenPackAnimPanel, false);
    const bool dealsNew = _miniEventManager != nullptr && !_miniEventManager->IsEventDealsViewed();
    Show(GardenDealsAttention, dealsNew);
    Show(SpiritDealsAttention, dealsNew);
    HandleChangeTabButtonSwitching();
    const bool wisp = WispEvent();
    Show(_standardMenuBackingObject, wisp);
    Show(_fullScreenBackingObject, !wisp);
    // Comes last so that it overrides the ShowRootContainer call at the top: without an animator
    // these events end the reset with the root hidden.
    if (wisp && !Animator) ShowRootContainer(false);
}

// Makes the given page the showing one and updates all that depends on it. A null page or the one
// already showing changes nothing, so repeated calls neither reload the page nor overwrite
// _previousPageType.
void MenuMiniEventView::EnterPage(MiniEventPage* page) {
    if (page == nullptr || page == _showingPage.get()) return;
    if (MiniEventPage* shown = _showingPage.get()) shown->HidePage();
    // The old type is saved before the new one is set, and the new one is set before the tab
    // buttons, title and milestone blocks are updated, since they all read _currentPageType.
    _previousPageType = _currentPageType;
    _currentPageType = page == GardenPage.get() ? MiniEventPageTypes::Garden : MiniEventPageTypes::Reward;
    HandleChangeTabButtonSwitching();
    page->ShowPage();
    // UpdateChangeTabText reads _showingPage, so this assignment must come before that call.
    _showingPage = page;
    SetupPrestigeVisuals();
    UpdateChangeTabText();
    RefreshMilestoneBlock();
    OnMiniEventPageShow();
    // Sent once the page and its visuals are in place, so a listener that asks for ShowingPage
    // gets the new page.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventPageChanged);
    // Replacing the connection and listening with an equal handler keep each of them once.
    if (_miniEventManager != nullptr)
        _pointsChanged = _miniEventManager->OnPointsChangedAction.connect(eng::bind(
            this, static_cast<void (MenuMiniEventView::*)(int, int)>(&MenuMiniEventView::SetPrestigeXPText)));
    MessagePost<>::Instance().Listen(MessageIDs::OnMiniEventCompleted,
                                     eng::bind(this, &MenuMiniEventView::RefreshCurrentPage));
}

// Hides and enters the current page again, so its contents and the completion visuals are rebuilt.
// HidePagesBeforeClosing removes this handler, which keeps a completed event from reopening a page
// in a closed menu.
void MenuMiniEventView::RefreshCurrentPage() {
    InitPagesBeforeShowing(false);
    EnterPage(_currentPageType == MiniEventPageTypes::Garden ? GardenPage.get() : RewardPage.get());
}

// Hides both blocks before showing one, so two are never visible together. The alternate block is
// used on the garden page if the layout has it; the reward page and layouts without it use the
// standard block.
void MenuMiniEventView::RefreshMilestoneBlock() {
    MiniEventGiftMilestoneBlock* standard = GiftMilestoneBlock.get();
    MiniEventGiftMilestoneBlock* alternate = AlternateGardenGiftMilestoneBlock.get();
    if (standard != nullptr) standard->HideBlock();
    if (alternate != nullptr) alternate->HideBlock();
    MiniEventGiftMilestoneBlock* chosen =
        alternate != nullptr && _currentPageType == MiniEventPageTypes::Garden ? alternate : standard;
    if (chosen != nullptr) chosen->ShowBlock();
}

// ---- Tabs, title and prestige ----

void MenuMiniEventView::OnButtonChangeTabsClicked() {
    // Anything other than the garden page leads to the garden, including the state where no page
    // is showing.
    EnterPage(_showingPage.get() == GardenPage.get() ? RewardPage.get() : GardenPage.get());
    PlayAudio("GUI/Button_Activate");
}

void MenuMiniEventView::UpdateChangeTabText() {
    // The label names the page the button leads to, not the one on screen.
    const std::string text = Localise(_showingPage.get() == GardenPage.get() ? "TO_REWARDS" : "TO_GARDEN");
    if (eng::RichLabel* label = ChangeTabText.get()) label->text = text;
    if (eng::RichLabel* label = AlternateRewardsMenuChangeTabText.get()) label->text = text;
}

// Handles three layouts: events without tabs hide every tab button, a layout with one button keeps
// it on both pages, and a layout with an alternate button shows that one on the reward page and
// the standard one on the garden page.
void MenuMiniEventView::HandleChangeTabButtonSwitching() {
    if (WispEvent()) {
        // Those events have no garden page to switch to.
        ShowObjectOf(ChangeTabButton, false);
        ShowObjectOf(ChangeTabText, false);
        ShowObjectOf(AlternateRewardsMenuChangeTabButton, false);
        return;
    }
    if (!AlternateRewardsMenuChangeTabButton) {
        ShowObjectOf(ChangeTabButton, true);
        ShowObjectOf(ChangeTabText, true);
        return;
    }
    const bool reward = _currentPageType == MiniEventPageTypes::Reward;
    ShowObjectOf(AlternateRewardsMenuChangeTabButton, reward);
    ShowObjectOf(ChangeTabButton, !reward);
    ShowObjectOf(ChangeTabText, !reward);
    SetTitleText();
}

void MenuMiniEventView::SetupPrestigeVisuals() {
    SetTitleText();
    SetPrestigeXPText();
    SetupRewardsCompleted();
}

void MenuMiniEventView::SetTitleText() {
    eng::RichLabel* title = _titleText.get();
    if (title == nullptr) return;
    // This game's reward page keeps the title of its layout.
    if (_currentPageType == MiniEventPageTypes::Garden) title->text = Localise(_gardenEventTitleKey);
}

// For 1.15f the stored value is about 1.14999998, which gives 14.999998 after the subtraction and
// scaling. Adding 0.001 lifts it to 15.000998 and the floor is 15; without the addition the result
// would be 14.
int MenuMiniEventView::PrestigePercent(float multiplier) {
    // Truncated, but not below what the multiplier stands for: 1.15f is a hair under 1.15.
    return static_cast<int>(std::floor((static_cast<double>(multiplier) - 1.0) * 100.0 + 1e-3));
}

// Matches the points signal. The two values are ignored because the text is worked out afresh from
// the manager.
void MenuMiniEventView::SetPrestigeXPText(int, int) {
    SetPrestigeXPText();
}

void MenuMiniEventView::SetPrestigeXPText() {
    const bool shown = _miniEventManager != nullptr && _miniEventManager->ShowPrestigeChanges() &&
                       _miniEventManager->Prestiged();
    // The multiplier is read only when shown is true, which also guarantees that the manager is
    // not null.
    const std::string text =
        shown ? Localise("EXTRA_DIFFICULTY",
                         {std::to_string(PrestigePercent(_miniEventManager->GetCurrentPrestigeMultiplier()))})
              : std::string();
    for (const eng::Ref<eng::RichLabel>& held : _prestigeMultiplierTexts)
        if (eng::RichLabel* label = held.get()) {
            // Labels are switched off when there is no prestige bonus, and their old text is left
            // alone as nobody sees it.
            label->sceneObject().setActive(shown);
            if (shown) label->text = text;
        }
}

// The badge, the experience mark and the accent colour all follow one condition: prestige changes
// are enabled and the event is completed.
void MenuMiniEventView::SetupRewardsCompleted() {
    const bool completed = _miniEventManager != nullptr && _miniEventManager->ShowPrestigeChanges() &&
                           _miniEventManager->IsMiniEventCompleted();
    Show(_completeBadge, completed);
    Show(_completeXPIncrease, completed);
    const eng::Color accent = completed ? PAGE_ACCENT_COLOUR_PRESTIGE : PAGE_ACCENT_COLOUR_NORMAL;
    for (const eng::Ref<eng::Image>& held : _accentImages)
        if (eng::Image* image = held.get()) image->color = accent;
    if (!completed) return;
    for (const eng::Ref<eng::RichLabel>& held : _accentTexts)
        if (eng::RichLabel* label = held.get()) label->color = PAGE_ACCENT_COLOUR_PRESTIGE;
}

// ---- Packs and claims ----

void MenuMiniEventView::OnPackOpenedHandle(MiniEventSeedPackTypes packType,
                                           const std::vector<int>& seedList) {
    MiniEventOpenPackAnim* panel = OpenPackAnimPanel.get();
    if (panel == nullptr) return;
    std::vector<std::string> rewards;
    rewards.reserve(seedList.size());
    for (int seed : seedList) rewards.push_back(std::string(MiniEventSeedItem::SeedTypeName(seed)) + "_seed");
    // Every type other than seedPackB is presented as pack A.
    const auto rewardType = packType == MiniEventSeedPackTypes::seedPackB
                                ? MiniEventOpenPackAnim::RewardType::SEEDPACK_B
                                : MiniEventOpenPackAnim::RewardType::SEEDPACK_A;
    const int left = _gardenEventManager != nullptr ? _gardenEventManager->GetOwnedSeedPackNum(packType) : 0;
    // Each finished opening opens the next pack of the type, which comes back here.
    panel->ShowMiniEventRewardPanel(
        rewardType, std::move(rewards),
        [held = eng::Ref<MenuMiniEventView>(this), packType] {
            MenuMiniEventView* view = held.get();
            if (view == nullptr || view->_gardenEventManager == nullptr) return;
            // The count is asked again when the panel finishes, not taken from the value captured
            // at opening, so packs gained or used meanwhile are respected. The chain ends at zero.
            if (view->_gardenEventManager->GetOwnedSeedPackNum(packType) > 0)
                view->_gardenEventManager->OpenPack(packType);
        },
        left);
}

// Chooses how a claim is presented and what follows once the panel is done. An egg that fits is
// handed to the event manager and the menu closes; one that does not fit leads to a dialog about
// storage, and the menu stays open.
void MenuMiniEventView::OnRewardClaimedHandle(const std::vector<std::string>& rewardList, bool lastReward) {
    bool hasEgg = false;
    if (_reference != nullptr) {
        std::vector<std::string> groups;
        hasEgg = std::any_of(rewardList.begin(), rewardList.end(), [&](const std::string& item) {
            return _reference->GetCategoryForItem(item, groups) == Enumerations::SheetItemCategories::Egg_ID;
        });
    }
    bool dialogDue = false;
    auto rewardType = MiniEventOpenPackAnim::RewardType::MILESTONE_GIFT;
    if (hasEgg) {
        const StaticInterfaceLayer* root = _staticInterfaceLayer.get();
        // Without an interface root the egg is treated as fitting. The listener is added before
        // the panel is shown, so that the egg's identifier can be cached by the time the callback
        // needs it.
        if (root == nullptr || root->EggFitsInGarden())
            MessagePost<std::string>::Instance().Listen(
                MessageIDs::OnEggGifted, eng::bind(this, &MenuMiniEventView::OnEggGifted), true);
        else
            dialogDue = true;
        rewardType = MiniEventOpenPackAnim::RewardType::MILESTONE_EGG;
    }
    // The last reward's look wins over the egg's, but hasEgg and dialogDue are kept, so a final
    // reward containing an egg still gets the egg's follow-up.
    if (lastReward) rewardType = MiniEventOpenPackAnim::RewardType::REWARD_SPECIAL;
    if (MiniEventOpenPackAnim* panel = OpenPackAnimPanel.get())
        panel->ShowMiniEventRewardPanel(
            rewardType, rewardList,
            [held = eng::Ref<MenuMiniEventView>(this), dialogDue, hasEgg] {
                MenuMiniEventView* view = held.get();
                if (view == nullptr) return;
                if (dialogDue) {
                    if (view->_dialogManager != nullptr)
                        view->_dialogManager->OpenBasicDialog(
                            view->Localise("MINI_EVENT_EGG_IN_STORAGE"), [] {}, nullptr, nullptr);
                } else if (hasEgg) {
                    view->HandleEventEggRewarded();
                }
            },
            -1);
    PlayAudio("GUI/Button_Activate");
}

void MenuMiniEventView::OnEggGifted(std::string eggID) {
    _cachedRewardedEggID = std::move(eggID);
}

// The cached identifier is passed on before the menu closes and cleared at the end, so a later
// claim cannot hand over the previous egg.
void MenuMiniEventView::HandleEventEggRewarded() {
    if (_miniEventManager != nullptr) _miniEventManager->HandleEventEggRewarded(_cachedRewardedEggID);
    OnButtonCloseClicked();
    _cachedRewardedEggID.clear();
}

// ---- Deals and closing ----

void MenuMiniEventView::OnButtonGardenDealsClicked() {
    PlayAudio("GUI/Button_Activate");
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) {
        // Noted at the click, because closing this menu resets _showingPage and the action runs
        // only when the shop is closed. It decides whether the player returns to the garden page
        // or to the event's own view.
        const bool garden = _showingPage && _showingPage.get() == GardenPage.get();
        root->SetCustomMenuCloseAction([held = eng::Ref<StaticInterfaceLayer>(root), garden] {
            StaticInterfaceLayer* layer = held.get();
            if (layer == nullptr) return;
            if (garden)
                layer->OpenMiniEventGardenView();
            else
                layer->OpenMiniEventView();
        });
        // The close action is set before the shop opens, so it is already in place however soon
        // the shop is closed.
        root->OpenShopMenu(Enumerations::ShopViewItemTypes::Unknown);
    }
    Show(GardenDealsAttention, false);
    if (_miniEventManager != nullptr) _miniEventManager->ViewEventDeals();
}

void MenuMiniEventView::OnButtonCloseClicked() {
    PlayAudio("GUI/Button_Activate");
    PlayAudio("GUI/Menu_Close");
    CloseMenu();
}

void MenuMiniEventView::CloseMenu() {
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
    // Capture and Customer events stop here and leave their pages alone; the page cleanup for them
    // is done in OnHideSelf.
    if (WispEvent()) return;
    HidePagesBeforeClosing();
    if (!Animator) ShowRootContainer(false);
}

// Works as a step back. Garden followed by Reward makes the first press return to the garden; that
// switch sets the previous type to Reward and the current one to Garden, so the next press closes
// the menu.
void MenuMiniEventView::HandleBackingPressed() {
    if (_currentPageType == MiniEventPageTypes::Reward && _previousPageType == MiniEventPageTypes::Garden) {
        OnButtonChangeTabsClicked();
        return;
    }
    OnButtonCloseClicked();
}

void MenuMiniEventView::OnMiniEventEnded() {
    // Only an open menu closes: the blocker would otherwise close whatever else is on screen.
    if (!sceneObject().activeInHierarchy()) return;
    HidePagesBeforeClosing();
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

// Undoes what EnterPage and a claimed egg set up: pages, milestone blocks, the points connection
// and the listeners. One closing can run it twice, through CloseMenu and OnHideSelf, so each step
// has to tolerate being repeated.
void MenuMiniEventView::HidePagesBeforeClosing() {
    for (const eng::Ref<MiniEventPage>& held : _allPages)
        if (MiniEventPage* page = held.get()) page->HidePage();
    ShowObjectOf(OpenPackAnimPanel, false);
    // Cleared before the broadcast below, so listeners that ask for the page find none.
    _showingPage = nullptr;
    if (MiniEventGiftMilestoneBlock* block = GiftMilestoneBlock.get()) block->HideBlock();
    if (MiniEventGiftMilestoneBlock* block = AlternateGardenGiftMilestoneBlock.get()) block->HideBlock();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnMiniEventPageChanged);
    _pointsChanged.disconnect();
    // The handler is bound afresh with the same object and method as in EnterPage, since removal
    // relies on the two comparing equal.
    MessagePost<>::Instance().Unlisten(MessageIDs::OnMiniEventCompleted,
                                       eng::bind(this, &MenuMiniEventView::RefreshCurrentPage));
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnEggGifted,
                                                  eng::bind(this, &MenuMiniEventView::OnEggGifted));
}

void MenuMiniEventView::OnHideSelf() {
    BasicView::OnHideSelf();
    if (_gameConfig != nullptr && _gameConfig->UI() && _gameConfig->UI()->ShrinkCurrencyDisplayInMenus())
        if (TopLeftButtonsLayerTemplate* hud = _topLeftButtonsLayerTemplate.get())
            hud->ShrinkCurrencyDisplays(false);
    MessagePost<>::Instance().Unlisten(MessageIDs::OnSeedPlanted,
                                       eng::bind(this, &MenuMiniEventView::OnSeedPlanted));
    MessagePost<>::Instance().Unlisten(MessageIDs::OnFreeSeedPackClaimed,
                                       eng::bind(this, &MenuMiniEventView::OnFreeSeedPackClaimed));
    // Reports whether a seed was planted or a free pack claimed during this opening. The flags are
    // reset only after the broadcast, so the next opening starts from false.
    MessagePost<bool, bool>::Instance().Broadcast(MessageIDs::OnMiniEventWorkStarted, _seedPlanted,
                                                  _freeSeedPackClaimed);
    _seedPlanted = false;
    _freeSeedPackClaimed = false;
    OnMiniEventPageHide();
    HidePagesBeforeClosing();
}

// ---- Backing ----

void MenuMiniEventView::OnOrientationChange(Managers::Orientation) {
    Gatewise::CoroutineManager* runner = _coroutineManager.get();
    if (runner == nullptr) return;
    // ResizeBacking reads the display and canvas when the delayed action runs, not at the moment
    // the orientation signal arrives. Without a runner the backing keeps its size.
    runner->RunActionAfterDelay(
        [held = eng::Ref<MenuMiniEventView>(this)] {
            if (MenuMiniEventView* view = held.get()) view->ResizeBacking();
        },
        0.1f, true);
}

// Scales the backing to cover the display while keeping its proportions. With a panel of 1000 by
// 2000, a display of 1500 by 2400 and a canvas scale of 2, the factor is max(1.5, 1.2) = 1.5 and
// the new size is 750 by 1500 canvas units, or 1500 by 3000 pixels. Running it again yields the
// same size.
void MenuMiniEventView::ResizeBacking() {
    eng::UiRect* panel = BackingImagePanel.get();
    const eng::Canvas* canvas =
        panel != nullptr ? panel->sceneObject().getComponentInParent<eng::Canvas>() : nullptr;
    if (panel == nullptr || canvas == nullptr) return;
    const eng::Vector2 size = panel->sizeDelta();
    const float scale = canvas->scaleFactor();
    // All three values are used as divisors, so a panel or canvas without a positive size is left
    // as it is.
    if (size.x <= 0.0f || size.y <= 0.0f || scale <= 0.0f) return;
    // The larger ratio is taken so that both sides are covered; the smaller one would leave a
    // strip uncovered along one side.
    const float k = std::max(static_cast<float>(eng::display().width()) / size.x,
                             static_cast<float>(eng::display().height()) / size.y);
    panel->setSizeDelta({size.x * k / scale, size.y * k / scale});
}

// ---- Helpers ----

std::string MenuMiniEventView::Localise(const std::string& key) const {
    // Without a provider the key is shown as it stands; the overload below does the same and drops
    // its arguments.
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

std::string MenuMiniEventView::Localise(const std::string& key,
                                        const std::vector<std::string>& arguments) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key, arguments) : key;
}

void MenuMiniEventView::PlayAudio(const char* audioEvent) const {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(audioEvent);
}

}  // namespace VerrinGamePlatform::UI
