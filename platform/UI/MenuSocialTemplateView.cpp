/*
 * Builds the social menu's objects and runs its level half: the progress bar, the next prize, the
 * level-up and the prize track. Build makes the objects, Init hands over the services, and the
 * first enable with those services present fills in the display. Points enter through
 * GiveRewardPoints, which passes them to the social points manager and then has HandleXPGainUI
 * start a routine that moves the bar. A level-up takes a second path through HandleLevelUp and,
 * half a second later, AfterLevelUp, which redraws the bar, the prize and the track. These paths
 * meet in _socialXPCached, the points last shown, and _targetXPFillPercent, the fill being aimed
 * for.
 */
#include "platform/UI/MenuSocialTemplateView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Runtime/Engine.h"
#include "engine/UI/Button.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiBuilder.h"
#include "platform-server/IPlatformServer.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/OnOffGraphicTinter.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "platform/UI/RaritySettableGroup.h"
#include "platform/UI/SocialPrizeContainer.h"
#include "platform/UI/SpinnerUI.h"

namespace VerrinGamePlatform::UI {

using Enumerations::Rarity;

namespace {

// Does nothing for an empty or expired handle, so layout parts that were never assigned can be
// passed freely.
void ShowSocialObject(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

}  // namespace

MenuSocialTemplateView& MenuSocialTemplateView::Build(eng::SceneObject& parent, bool friends) {
    eng::SceneObject& root =
        eng::UiBuilder::makeRect(parent, "MenuSocialTemplateView", {0.5f, 0.5f}, {900.0f, 1400.0f});
    // The view is a component of the root object, so it goes when that object goes. Services are
    // not set here; Init must follow before the bar or prizes show anything.
    auto& view = root.addComponent<MenuSocialTemplateView>();
    eng::SceneObject& bar = eng::UiBuilder::makeRect(root, "SocialXPBar", {0.5f, 0.8f}, {600.0f, 60.0f});
    view.SocialXPBarFill =
        eng::UiBuilder::makeRect(bar, "Fill", {0.5f, 0.5f}, {600.0f, 60.0f}).addComponent<eng::Image>();
    // The mask starts with no width at the bar's left edge; SetFill widens it to match the fill.
    view.SocialXPBarMask =
        eng::UiBuilder::makeRect(bar, "Mask", {0.0f, 0.5f}, {0.0f, 60.0f}).getComponent<eng::UiRect>();
    view.SocialXPBarLabel =
        eng::UiBuilder::makeRect(bar, "Label", {0.5f, 0.5f}, {600.0f, 60.0f}).addComponent<eng::RichLabel>();
    eng::SceneObject& prize = eng::UiBuilder::makeRect(root, "NextReward", {0.85f, 0.8f}, {160.0f, 160.0f});
    view._nextRewardParent = prize;
    view.NextPrizeText = eng::UiBuilder::makeRect(prize, "NextPrizeText", {0.5f, 1.0f}, {160.0f, 30.0f});
    view.SocialPrizeImage = eng::UiBuilder::makeRect(prize, "PrizeImage", {0.5f, 0.5f}, {120.0f, 120.0f})
                                .addComponent<eng::Image>();
    view.SocialPrizeLabel = eng::UiBuilder::makeRect(prize, "PrizeLabel", {0.5f, 0.0f}, {160.0f, 30.0f})
                                .addComponent<eng::RichLabel>();
    view.PrizeMilestoneShine =
        eng::UiBuilder::makeRect(prize, "Shine", {0.5f, 0.5f}, {160.0f, 160.0f}).addComponent<SpinnerUI>();
    view.PrizeScrollView = eng::UiBuilder::makeRect(root, "PrizeScrollView", {0.5f, 0.4f}, {800.0f, 700.0f});
    if (friends) BuildFriends(view, root);
    return view;
}

// Adds the tabs and pages to a view that Build has already laid out. Order matters: the select
// tabs must exist before tabButton dereferences them, and the refresh and send buttons before the
// icon and cost that hang off their objects.
void MenuSocialTemplateView::BuildFriends(MenuSocialTemplateView& view, eng::SceneObject& root) {
    const eng::Ref<MenuSocialTemplateView> held(&view);
    const auto button = [&](eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                            void (MenuSocialTemplateView::*press)()) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {220.0f, 110.0f});
        object.addComponent<eng::Image>();
        auto& made = object.addComponent<eng::Button>();
        eng::UiBuilder::makeRichLabel(object, "Label", {0.5f, 0.5f}, {200.0f, 90.0f});
        // The handler keeps a handle, not a reference, and looks the view up on each press, so a
        // press after the view has gone does nothing.
        made.onClick += [held, press] {
            if (MenuSocialTemplateView* shown = held.get()) (shown->*press)();
        };
        return eng::Ref<eng::Button>(&made);
    };
    // The tab buttons along the top, each over its page.
    eng::SceneObject& tabs = eng::UiBuilder::makeRect(root, "Tabs", {0.5f, 0.95f}, {900.0f, 100.0f});
    view.AddFriendsSelectTab = eng::UiBuilder::makeRect(tabs, "AddFriendsSelectTab", {0.2f, 0.5f}, {280.0f, 90.0f});
    view.ActivitySelectTab = eng::UiBuilder::makeRect(tabs, "ActivitySelectTab", {0.5f, 0.5f}, {280.0f, 90.0f});
    view.PrizesSelectTab = eng::UiBuilder::makeRect(tabs, "PrizesSelectTab", {0.8f, 0.5f}, {280.0f, 90.0f});
    for (eng::SceneObject* tab : {view.AddFriendsSelectTab.get(), view.ActivitySelectTab.get(), view.PrizesSelectTab.get()})
        tab->addComponent<eng::Image>();
    const auto tabButton = [&](const eng::Ref<eng::SceneObject>& tab, void (MenuSocialTemplateView::*press)()) {
        auto& made = tab->addComponent<eng::Button>();
        made.onClick += [held, press] {
            if (MenuSocialTemplateView* shown = held.get()) (shown->*press)();
        };
    };
    tabButton(view.AddFriendsSelectTab, &MenuSocialTemplateView::DisplayAddFriendTab);
    tabButton(view.ActivitySelectTab, &MenuSocialTemplateView::DisplayActivityTab);
    tabButton(view.PrizesSelectTab, &MenuSocialTemplateView::DisplayPrizeTab);

    eng::SceneObject& page = eng::UiBuilder::makeRect(root, "AddFriendsTab", {0.5f, 0.35f}, {900.0f, 900.0f});
    view.AddFriendsTab = page;
    view.ActivityTab = eng::UiBuilder::makeRect(root, "ActivityTab", {0.5f, 0.35f}, {900.0f, 900.0f});
    eng::SceneObject& prizes = eng::UiBuilder::makeRect(root, "PrizesTab", {0.5f, 0.35f}, {900.0f, 900.0f});
    view.PrizesTab = prizes;
    // Build put the prize track straight under the root. With tabs it moves into the prizes page,
    // so it is shown and hidden with that page.
    if (eng::SceneObject* track = view.PrizeScrollView.get()) track->setParent(&prizes, false);

    view.genCodeText = eng::UiBuilder::makeRichLabel(page, "GenCodeText", {0.3f, 0.95f}, {500.0f, 80.0f});
    view.genCodeButton = button(page, "GenCodeButton", {0.8f, 0.95f}, &MenuSocialTemplateView::OnGenCodePressed);
    view.enterCodeText = eng::UiBuilder::makeRichLabel(page, "EnterCodeText", {0.3f, 0.85f}, {500.0f, 60.0f});
    eng::SceneObject& input = eng::UiBuilder::makeRect(page, "AddFriendInputField", {0.4f, 0.78f}, {560.0f, 90.0f});
    input.addComponent<eng::Image>();
    view.addFriendInputField = input.addComponent<eng::TextInput>();
    view.addFriendCodeButton =
        button(page, "AddFriendCodeButton", {0.85f, 0.78f}, &MenuSocialTemplateView::OnAddFriendPressed);
    view.numFriendsLabel = eng::UiBuilder::makeRichLabel(page, "NumFriends", {0.15f, 0.7f}, {200.0f, 60.0f});
    view.refreshFriendButton = button(page, "RefreshFriendButton", {0.85f, 0.7f}, &MenuSocialTemplateView::OnRefreshPressed);
    // The icon is placed under the button's parent, at the button's own anchor, so it lies over
    // the button without being its child.
    view.RefreshIcon = eng::UiBuilder::makeRect(*view.refreshFriendButton->sceneObject().parent(), "RefreshIcon",
                                                {0.85f, 0.7f}, {60.0f, 60.0f});
    view.content = eng::UiBuilder::makeRect(page, "Content", {0.5f, 0.4f}, {880.0f, 500.0f});
    view.sendGiftButton = button(page, "SendGiftButton", {0.2f, 0.06f}, &MenuSocialTemplateView::OnSendGiftPressed);
    eng::SceneObject& send = view.sendGiftButton->sceneObject();
    view.sendGiftBacking = send.getComponent<eng::Image>();
    view.sendGiftAttentionLabel = eng::UiBuilder::makeRichLabel(send, "Attention", {0.95f, 0.95f}, {60.0f, 60.0f});
    eng::SceneObject& cost = eng::UiBuilder::makeRect(send, "Cost", {0.5f, 0.1f}, {120.0f, 40.0f});
    view.sendGiftCostContainer = cost;
    view.sendGiftCostLabel = eng::UiBuilder::makeRichLabel(cost, "CostLabel", {0.5f, 0.5f}, {120.0f, 40.0f});
    cost.setActive(false);
    view.removeFriendButton =
        button(page, "RemoveFriendButton", {0.5f, 0.06f}, &MenuSocialTemplateView::OnRemoveFriendPressed);
    view.editButton = button(page, "EditButton", {0.8f, 0.06f}, &MenuSocialTemplateView::OnEditPresed);
    // Only the add-friends page stays active, matching the tab that the first onEnable opens.
    view.ActivityTab->setActive(false);
    prizes.setActive(false);
}

// Gives the refresh button a handler without parameters, as the button helper's member pointer
// requires, and marks the refresh as coming from a press.
void MenuSocialTemplateView::OnRefreshPressed() {
    OnRefreshFriendPressed(true);
}

// Stores plain pointers and owns none of them. Only the points manager is required; the rest may
// be null, in which case text falls back to its key, the prize picture is not loaded and the score
// is left alone.
void MenuSocialTemplateView::Init(Managers::SocialPointsManager& socialPointsManager,
                                  Managers::PlayerInventory* playerInventory,
                                  ILocalisationProvider* localisationManager,
                                  Sprites::AssetLoader* assetLoader, DialogManager* dialogManager,
                                  IServerCommandFactory* serverCommandFactory, Managers::GiftManager* giftManager,
                                  IDialogManager* dialogs, TimeManager* timeManager,
                                  Managers::IBuffManager* buffManager, Stagehold::IPlatformServer* platformServer,
                                  StaticInterfaceLayer* staticInterfaceLayer,
                                  SocialMenuFriendContainerTemplate::Factory* rowFactory) {
    _socialPointsManager = &socialPointsManager;
    _playerInventory = playerInventory;
    _localisationManager = localisationManager;
    _assetLoader = assetLoader;
    _dialogManager = dialogManager;
    _serverCommandFactory = serverCommandFactory;
    _giftManager = giftManager;
    _dialogs = dialogs;
    _timeManager = timeManager;
    _buffManager = buffManager;
    _platformServer = platformServer;
    _staticInterfaceLayer = staticInterfaceLayer;
    _rowFactory = rowFactory;
    // Keeps the tab's resting height as built, so the layout must exist before Init; without the
    // tab the value stays 0.
    if (eng::SceneObject* tab = AddFriendsSelectTab.get()) _defaultTabY = tab->transform().localPosition().y;
}

// Each half has its own first-time flag, set only once its service is there. An enable that comes
// before Init therefore uses up neither flag, and a later enable still does the set-up.
void MenuSocialTemplateView::onEnable() {
    UIViewVGP::onEnable();
    if (!_friendsShownOnce && _platformServer != nullptr) {
        _friendsShownOnce = true;
        _platformServer->Subscribe(this);
        _subscribed = true;
        SetUpRemoveButtonInteractableStatus(false);
        SetUpEditButtonInteractableStatus(false);
        SetUpSendButtonInteractableStatus(false);
        ApplyButtonStates();
        if (_showSelfOutsideList) {
            SetText(_myLevel, std::string());
            SetText(_myScore, std::string());
        }
        DisplayAddFriendTab();
    }
    if (_shownOnce || _socialPointsManager == nullptr) return;
    _shownOnce = true;
    Quorrel::Awaiting::Forget(startTask(InitialisePrizeMilestoneDisplay()));
}

// Dispose may already have run from the container's teardown. Running it again is harmless because
// the first call clears both the subscription flag and the server pointer.
void MenuSocialTemplateView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void MenuSocialTemplateView::Dispose() {
    // Must come before the pointer is cleared below, or the server would keep a subscriber that is
    // going away.
    if (_subscribed && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribed = false;
    _platformServer = nullptr;
    _serverCommandFactory = nullptr;
    _giftManager = nullptr;
    _dialogs = nullptr;
    _staticInterfaceLayer = nullptr;
    _rowFactory = nullptr;
}

void MenuSocialTemplateView::onDisable() {
    UIViewVGP::onDisable();
    // The routines stop with the view; a fill that stopped part-way is not waited for.
    BarFillRoutine.reset();
    // Dropping both handles also keeps the next HandleXPGainUI from trying to stop a routine that
    // has already ended with the view.
    _scaleCoroutine.reset();
}

// Without a localisation provider the key itself is returned, so labels and dialogs show the key
// rather than nothing.
std::string MenuSocialTemplateView::Localise(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void MenuSocialTemplateView::SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* found = label.get()) found->text = text;
}

// Keeps the address of the manager's own list, taken once, so the list must stay in place as long
// as this view uses it. With no manager the pointer stays null, which is why callers test the
// manager before reading the list.
void MenuSocialTemplateView::TakeRewards() {
    if (_pointRewards == nullptr && _socialPointsManager != nullptr)
        _pointRewards = &_socialPointsManager->GetSocialRewardList();
}

void MenuSocialTemplateView::SetFill(float fill) {
    eng::Image* image = SocialXPBarFill.get();
    if (image == nullptr) return;
    image->setFillAmount(fill);
    eng::UiRect* mask = SocialXPBarMask.get();
    const eng::UiRect* full = image->sceneObject().getComponent<eng::UiRect>();
    // The mask's width follows the fill the image reports back, and its height is kept. On the 600
    // wide bar a fill of 0.25 gives a mask 150 wide.
    if (mask != nullptr && full != nullptr)
        mask->setSizeDelta({image->fillAmount() * full->size().x, mask->sizeDelta().y});
}

// Draws the bar and next prize at once, without animation, from the manager's current values. The
// level doubles as an index into the reward list, so the next prize is row level + 1. With 30
// points of 120 the fill is 0.25 and the label "30/120"; on the last row the fill is 1 and the
// label "MAX".
eng::Task<> MenuSocialTemplateView::InitialisePrizeMilestoneDisplay() {
    if (SocialXPBarFill.get() == nullptr || SocialPrizeImage.get() == nullptr ||
        SocialPrizeLabel.get() == nullptr || SocialXPBarLabel.get() == nullptr ||
        _socialPointsManager == nullptr)
        co_return;
    TakeRewards();
    const std::int32_t level = _socialPointsManager->GetSocialScore();
    std::int32_t points = _socialPointsManager->GetCurrentSocialLevelXP();
    // Signed on purpose: for an empty list rows - 1 is -1, so level 0 counts as the top and no row
    // is read. An unsigned size would wrap round to a huge number.
    const auto rows = static_cast<std::int32_t>(_pointRewards->size());
    const bool belowTop = level < rows - 1;
    // Resets the starting point for the next gain. After a level-up this replaces the full level's
    // points, so the following increment is measured from the new level.
    _socialXPCached = static_cast<float>(points);
    std::int32_t need = 0;
    std::string item;
    std::string prizeText;
    if (belowTop) {
        const auto& next = (*_pointRewards)[static_cast<std::size_t>(level) + 1];
        need = _socialPointsManager->GetXpNeededToLevelUp();
        item = next.RewardItems.first;
        prizeText = _socialPointsManager->GetRewardString(level + 1);
    } else {
        points = 0;
    }
    // At the top need is still 0, so this test both draws the full bar and avoids a division by
    // zero.
    SetFill(need < 1 ? 1.0f : static_cast<float>(points) / static_cast<float>(need));
    SetText(SocialXPBarLabel, belowTop ? std::to_string(points) + "/" + std::to_string(need) : "MAX");
    SetText(SocialPrizeLabel, belowTop ? prizeText : std::string());
    if (_showSelfOutsideList) UpdateLevelDisplays();
    if (SpinnerUI* shine = PrizeMilestoneShine.get()) shine->StartSpinner();
    if (!belowTop) {
        ShowSocialObject(NextPrizeText, false);
        if (_hidePrizeDisplayOnceExhausted) {
            ShowSocialObject(_nextRewardParent, false);
            if (eng::Image* image = SocialPrizeImage.get()) image->sceneObject().setActive(false);
        }
        co_return;
    }
    co_await LoadPrizeSprite(std::move(item));
}

// Takes the item by value because the text must outlive the awaits below. The item's text picks
// the loader, with case respected: "butterfly" is tested first, then "DECOR", and anything else
// loads as an ordinary item.
eng::Task<> MenuSocialTemplateView::LoadPrizeSprite(std::string item) {
    // Clears the tint first, so a silhouette colour left by an earlier species prize does not
    // darken the next one.
    if (eng::Image* image = SocialPrizeImage.get()) image->color = eng::Color{};
    if (_assetLoader == nullptr || item.empty()) co_return;
    const bool species = item.find("butterfly") != std::string::npos;
    std::shared_ptr<eng::Sprite> sprite;
    if (species)
        sprite = co_await _assetLoader->GetSmallButterflySprite(
            Managers::SocialPointsManager::RewardTarget(item), destroyToken());
    else if (item.find("DECOR") != std::string::npos)
        sprite = co_await _assetLoader->GetDecorationSprite(Managers::SocialPointsManager::RewardTarget(item),
                                                            destroyToken());
    else
        sprite = co_await _assetLoader->GetItemSprite(item, destroyToken());
    // Looked up again because the image may have been destroyed while the sprite loaded. A load
    // that yields no sprite leaves the old picture in place.
    eng::Image* image = SocialPrizeImage.get();
    if (image == nullptr || sprite == nullptr) co_return;
    image->sprite = std::move(sprite);
    // A species prize shows as its silhouette until it is won.
    if (species) image->color = SocialPrizeSilhouetteColor;
}

// Animates from the points last shown to the current ones. With 30 cached, 45 current and 120
// needed, the increment is 15 and the target 0.375. While the view is inactive nothing changes,
// the cached points included.
void MenuSocialTemplateView::HandleXPGainUI(bool handleLevelUpUI) {
    if (!sceneObject().activeInHierarchy() || _socialPointsManager == nullptr) return;
    std::int32_t points = _socialPointsManager->GetCurrentSocialLevelXP();
    std::int32_t need = _socialPointsManager->GetXpNeededToLevelUp();
    if (points < 1) {
        // A level just completed with nothing over: the bar shows that level full first.
        points = need = _socialPointsManager->GetPreviousXPNeededToLevelUp();
        if (handleLevelUpUI) HandleLevelUp();
    }
    if (need == 0) return;
    SetText(SocialXPBarLabel, std::to_string(points) + "/" + std::to_string(need));
    const float increment = static_cast<float>(points) - _socialXPCached;
    _socialXPCached = static_cast<float>(points);
    _targetXPFillPercent = static_cast<float>(points) / static_cast<float>(need);
    if (_enableScaleRoutine) {
        if (_scaleCoroutine) {
            // A pop cut short leaves the objects enlarged, so they return to the default scale
            // before a new one starts.
            for (const auto& object : _scaleObjects)
                if (eng::SceneObject* found = object.get())
                    found->transform().setLocalScale(_defaultSocialBarScale);
            stopRoutine(*_scaleCoroutine);
            _scaleCoroutine.reset();
        }
        _scaleCoroutine = startRoutine(PopScale());
    }
    // Only one fill may run, since two would both add their steps to the same image.
    if (BarFillRoutine) stopRoutine(*BarFillRoutine);
    BarFillRoutine.reset();
    BarFillRoutine = startRoutine(FillBar(increment, static_cast<float>(need)));
}

// Moves the bar by a fixed step each frame so that a gain takes about one second, whatever its
// size. At 0.02 s a frame, 15 points of 120 give a step of 0.0025, which covers the 0.125 gap in
// 50 frames. The last step may pass the target by less than one step.
eng::Routine MenuSocialTemplateView::FillBar(float increment, float need) {
    // The step is fixed by the first frame's time; the wait lets the caller keep the handle first.
    co_yield nullptr;
    const float step = eng::engine().time().delta * increment / need;
    eng::Image* image = SocialXPBarFill.get();
    if (image == nullptr) {
        BarFillRoutine.reset();
        co_return;
    }
    // Written as a negation so that a step that is not a number lands here too. A first frame with
    // zero elapsed time also jumps straight to the target.
    if (!(step > 0.0f)) {
        // Points unchanged or fewer than shown: a step that never reaches the target is not taken.
        SetFill(_targetXPFillPercent);
        BarFillRoutine.reset();
        co_return;
    }
    // The target is read afresh on each pass, so AfterLevelUp can end a running fill by setting it
    // to 0.
    while (image->fillAmount() < _targetXPFillPercent) {
        SetFill(image->fillAmount() + step);
        co_yield nullptr;
        image = SocialXPBarFill.get();
        if (image == nullptr) break;
    }
    BarFillRoutine.reset();
}

// Starts the objects enlarged and eases them back to their default scale along a quarter sine
// wave. With the default 1.2 and a time of 1, the factor is 1.2 at the start and about 1.06 at
// half a second. The loop lasts one second whatever _scaleAnimationTime is; a time of 0 or less
// gives the default scale at once.
eng::Routine MenuSocialTemplateView::PopScale() {
    float t = 0.0f;
    while (t < 1.0f) {
        const float u = std::clamp(_scaleAnimationTime > 0.0f ? t / _scaleAnimationTime : 1.0f, 0.0f, 1.0f);
        const float e = std::sin(u * std::numbers::pi_v<float> / 2.0f);
        const float scale = _scalePopScalar + e * (1.0f - _scalePopScalar);
        // Scales from the stored default, not from the current scale, so repeated pops do not
        // build up.
        for (const auto& object : _scaleObjects)
            if (eng::SceneObject* found = object.get())
                found->transform().setLocalScale(_defaultSocialBarScale * scale);
        co_yield nullptr;
        t += eng::engine().time().delta;
    }
    _scaleCoroutine.reset();
}

// The delayed redraw is started before any of the tests, so the bar and track move on to the new
// level even when no dialog is wanted or available.
void MenuSocialTemplateView::HandleLevelUp() {
    startRoutine(AfterLevelUp());
    // The interface given to Init wins; the concrete dialog manager serves when there is none.
    IDialogManager* dialogs = _dialogs != nullptr ? _dialogs : static_cast<IDialogManager*>(_dialogManager);
    if (!_showMilestoneDialogOnLevelUp || dialogs == nullptr || _socialPointsManager == nullptr) return;
    TakeRewards();
    // The dialog names the prize of the level just reached, so it reads the row at level itself,
    // while the bar's prize display reads level + 1.
    const std::int32_t level = _socialPointsManager->GetSocialScore();
    if (level < 0 || static_cast<std::size_t>(level) >= _pointRewards->size()) return;
    dialogs->OpenBasicMilestone(Localise("SOCIAL_LEVEL_MILESTONE_TITLE"),
                                       Localise("SOCIAL_LEVEL_MILESTONE_DESCRIPTION"),
                                       (*_pointRewards)[static_cast<std::size_t>(level)].RewardItems.first,
                                       _socialPointsManager->GetRewardString(level));
}

// Leaves the full bar on view for half a second, then redraws everything for the new level.
eng::Routine MenuSocialTemplateView::AfterLevelUp() {
    eng::WaitForSeconds wait{0.5f};
    co_yield std::move(wait);
    // A fill takes about a second and may still be running here. A target of 0 makes it stop at
    // its next check, instead of pushing the redrawn bar on towards the old target.
    _targetXPFillPercent = 0.0f;
    Quorrel::Awaiting::Forget(startTask(InitialisePrizeMilestoneDisplay()));
    HandlePrizeDisplay();
}

// Without a UI update no level-up callback is passed either, so the caller must bring the bar and
// any level-up up to date itself, for instance with HandleXPGainUI(true).
void MenuSocialTemplateView::GiveRewardPoints(std::int32_t rewardPointCount, bool handleUIUpdate) {
    if (_socialPointsManager == nullptr) return;
    if (!handleUIUpdate) {
        _socialPointsManager->IncreaseSocialXP(rewardPointCount, nullptr);
        return;
    }
    // Held by handle: a level-up reported after the view has gone is skipped.
    const eng::Ref<MenuSocialTemplateView> self(*this);
    _socialPointsManager->IncreaseSocialXP(rewardPointCount, [self] {
        if (MenuSocialTemplateView* view = self.get()) view->HandleLevelUp();
    });
    // False because the callback above already handles a level-up; true would start the redraw and
    // the dialog twice.
    HandleXPGainUI(false);
}

void MenuSocialTemplateView::GiveRewardPointDebug() {
    GiveRewardPoints(1, true);
}

void MenuSocialTemplateView::GiveRewardPointDebug100() {
    GiveRewardPoints(100, true);
}

void MenuSocialTemplateView::DisplayPrizeTab() {
    // The page exists only when the friends half was built. Without it there is no tab to switch,
    // but the track is still filled.
    if (PrizesTab.get() != nullptr) SwitchTab(PrizesTab, PrizesSelectTab);
    HandlePrizeDisplay();
}

bool MenuSocialTemplateView::IsPrizeRevealed(std::int32_t row, std::int32_t level) {
    // Integer division finds the start of the level's block of five. At level 7 that is 5, plus 5
    // gives 10, so row 10 is revealed and row 11 is not; level 0 reveals rows 1 to 5.
    return row <= level / 5 * 5 + 5;
}

// Creates the containers once and only refills them on later calls, so it can be called after
// every level change. Row 0 of the reward list gets no container, which is why row n sits at index
// n - 1.
void MenuSocialTemplateView::HandlePrizeDisplay() {
    if (_socialPointsManager == nullptr) return;
    TakeRewards();
    const auto rows = static_cast<std::int32_t>(_pointRewards->size());
    if (_prizeViewObjects.empty() && rows > 1) {
        eng::SceneObject* parent = PrizeScrollView.get();
        if (parent == nullptr) return;
        for (std::int32_t row = 1; row < rows; ++row) {
            SocialPrizeContainer& made = SocialPrizeContainer::Build(*parent);
            made.sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
            _prizeViewObjects.emplace_back(made);
        }
    }
    const std::int32_t level = _socialPointsManager->GetSocialScore();
    for (std::int32_t row = 1; row < rows && static_cast<std::size_t>(row) <= _prizeViewObjects.size();
         ++row) {
        SocialPrizeContainer* container = _prizeViewObjects[static_cast<std::size_t>(row) - 1].get();
        if (container == nullptr) continue;
        const bool revealed = IsPrizeRevealed(row, level);
        container->SetUp(row <= level, revealed ? _socialPointsManager->GetRewardString(row) : "???",
                         row % 5 == 0, revealed ? std::to_string(row) : std::string(), row == rows - 1);
    }
}

// Bands are closed below and open above: 1 to 9 is Uncommon, 10 already Rare, 20 Epic, and 30 and
// up Legendary. Common is left for levels below 1.
Rarity MenuSocialTemplateView::LevelRarity(std::int32_t level) {
    if (level < 1) return Rarity::Common;
    if (level < 10) return Rarity::Uncommon;
    if (level < 20) return Rarity::Rare;
    if (level < 30) return Rarity::Epic;
    return Rarity::Legendary;
}

void MenuSocialTemplateView::UpdateLevelDisplays() {
    if (!_showSelfOutsideList || _socialPointsManager == nullptr) return;
    const std::int32_t level = _socialPointsManager->GetSocialScore();
    if (_playerInventory != nullptr) SetText(_myScore, std::to_string(_playerInventory->Score()));
    SetText(_myLevel, std::to_string(level));
    if (RaritySettableGroup* group = _myProfileRarityGroup.get()) group->SetRarity(LevelRarity(level));
    // This limit is separate from the rarity bands: levels 30 to 39 have the Legendary colour but
    // keep the basic backing. Exactly one of the two backings is asked to show.
    const bool top = level >= 40;
    ShowSocialObject(_basicLevelBacking, !top);
    ShowSocialObject(_maxLevelBacking, top);
    if (OnOffGraphicTinter* tinter = _levelTextTinter.get()) tinter->Set(top);
    if (OnOffSpriteSwitcher* switcher = _progressBarSpriteSwitcher.get()) switcher->Set(top);
}

}  // namespace VerrinGamePlatform::UI
