/*
 * Runs the calendar menu and the daily claim from tap to landed coins. Init stores the services,
 * finds the three panels and gives the grid a callback that leads to OnClaimRewardHandle. That
 * method asks the manager to pay, then starts HandleBeetleBankAnimation, whose two flights each
 * end in OnCoinArrived, where the bank's label catches up with the savings. The coins are tracked
 * in _hcPrefabList until the menu is disabled, and Dispose drops the services for the panels and
 * the view alike.
 */
#include "platform/UI/CalendarView/MenuCalendarView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/UI/CalendarView/CalendarDayNode.h"
#include "platform/UI/CalendarView/MenuCalendarDateView.h"
#include "platform/UI/CalendarView/MenuCalendarOverPanelAnim.h"
#include "platform/UI/CalendarView/MenuCalendarRewardView.h"
#include "platform/UI/CalendarView/MenuCalendarSocialMediaView.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Managers::CalendarManager;

void MenuCalendarView::Init(Managers::CalendarManager* calendarManager, DialogManager* dialogManager,
                            Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisationManager,
                            StaticInterfaceLayer* staticInterfaceLayer, Managers::PlayerInventory* inventory,
                            Managers::LunarPhaseManager* lunarPhaseManager,
                            Managers::ZodiacPhaseManager* zodiacPhaseManager,
                            IAudioController* audioController, Stagehold::IPlatformServer* platformServer) {
    _calendarManager = calendarManager;
    _dialogManager = dialogManager;
    _assetLoader = assetLoader;
    _localisationProvider = localisationManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _playerInventory = inventory;
    _audioController = audioController;
    _platformServer = platformServer;
    // The panels are looked up once, so they must already hang under this object when Init runs.
    // One that isn't found stays null, and every later use checks for that.
    _rewardView = sceneObject().getComponentInChildren<MenuCalendarRewardView>(true);
    _dateView = sceneObject().getComponentInChildren<MenuCalendarDateView>(true);
    _socialMediaView = sceneObject().getComponentInChildren<MenuCalendarSocialMediaView>(true);
    if (MenuCalendarRewardView* reward = _rewardView.get())
        reward->InitView(calendarManager, dialogManager, localisationManager, audioController);
    if (MenuCalendarDateView* grid = _dateView.get()) {
        // The grid keeps this callback, so it holds a Ref and not this: a tap after the view is
        // gone resolves to null and does nothing.
        const eng::Ref<MenuCalendarView> self(this);
        grid->InitView(calendarManager, assetLoader, lunarPhaseManager, zodiacPhaseManager,
                       [self](eng::Vector3 at) {
                           if (MenuCalendarView* view = self.get()) view->OnClaimRewardHandle(at);
                       });
    }
    if (MenuCalendarSocialMediaView* social = _socialMediaView.get())
        social->InitView(calendarManager, localisationManager, platformServer);
}

MenuCalendarRewardView* MenuCalendarView::RewardView() const {
    return _rewardView.get();
}
MenuCalendarDateView* MenuCalendarView::DateView() const {
    return _dateView.get();
}
MenuCalendarSocialMediaView* MenuCalendarView::SocialMediaView() const {
    return _socialMediaView.get();
}

void MenuCalendarView::ShowMenu() {
    if (MenuCalendarRewardView* reward = _rewardView.get()) reward->RefreshView(true);
    if (MenuCalendarDateView* grid = _dateView.get()) grid->RefreshView(0);
}

void MenuCalendarView::OnHideSelf() {
    if (MenuCalendarRewardView* reward = _rewardView.get()) reward->OnHideView();
    if (MenuCalendarDateView* grid = _dateView.get()) grid->OnHideView();
    if (eng::SceneObject* container = _currencyParticleContainer.get())
        for (const auto& child : container->children()) child->destroy();
}

void MenuCalendarView::onDisable() {
    DestroyCoins();
    UIViewVGP::onDisable();
}

void MenuCalendarView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void MenuCalendarView::Dispose() {
    // The panels let go of their services before the view clears its own pointers. The panel Refs
    // stay set, so a second call, from onDestroy after the container's, reaches the panels again
    // and they must accept that.
    if (MenuCalendarRewardView* reward = _rewardView.get()) reward->Dispose();
    if (MenuCalendarDateView* grid = _dateView.get()) grid->Dispose();
    if (MenuCalendarSocialMediaView* social = _socialMediaView.get()) social->Dispose();
    _calendarManager = nullptr;
    _dialogManager = nullptr;
    _assetLoader = nullptr;
    _localisationProvider = nullptr;
    _staticInterfaceLayer = nullptr;
    _playerInventory = nullptr;
    _audioController = nullptr;
    _platformServer = nullptr;
    _particleEffectAction = nullptr;
}

void MenuCalendarView::DestroyCoins() {
    // Coins that have landed were destroyed in OnCoinArrived but their entries remain in the list
    // until this point, hence the check on each Ref.
    for (const eng::Ref<eng::SceneObject>& coin : _hcPrefabList)
        if (eng::SceneObject* object = coin.get()) object->destroy();
    _hcPrefabList.clear();
}

std::size_t MenuCalendarView::CoinsInFlight() const {
    // The list's size would be too high, since landed coins keep their entries: with two launched
    // and one landed the list holds 2 and this returns 1. A coin already marked for destruction is
    // not counted either.
    return static_cast<std::size_t>(
        std::count_if(_hcPrefabList.begin(), _hcPrefabList.end(), [](const auto& coin) {
            const eng::SceneObject* object = coin.get();
            return object != nullptr && !object->isPendingDestroy();
        }));
}

void MenuCalendarView::OnClaimRewardHandle(eng::Vector3 claimPos) {
    CalendarManager* calendar = _calendarManager;
    if (calendar == nullptr) return;
    MenuCalendarDateView* grid = _dateView.get();
    // Claimed already (another tap, another path since the grid was drawn): nothing to show; the cell
    // shows the record again.
    if (calendar->HasTodayRewardClaimed()) {
        if (grid != nullptr) grid->RefreshTodayNode();
        return;
    }
    // Kept as the coins' starting point for the case where the grid has no node for today.
    _lastClaimPos = claimPos;
    MenuCalendarOverPanelAnim* overlay = OverPanelAnim.get();
    if (overlay != nullptr) {
        // The amount is worked out before the claim, while today is not yet recorded, so today is
        // added by hand: a streak of 4 gives CalcRewardCoins(5).
        if (eng::RichLabel* label = overlay->SCLabel.get())
            label->text =
                std::to_string(calendar->CalcRewardCoins(calendar->GetLoginStreakDays(false, true) + 1));
        overlay->PlayReward(claimPos, claimPos + eng::Vector3{0.0f, 10.0f, 0.0f}, {});
    }
    calendar->ClaimTodayReward(_currencyParticleContainer, claimPos);
    // The outcome is read back from the manager's record, not assumed from the call. The overlay
    // is already playing by now, so a refusal has to clean it up.
    if (!calendar->HasTodayRewardClaimed()) {
        // Refused (the calendar has not started): no reward to show.
        if (overlay != nullptr) overlay->Cleanup();
        if (grid != nullptr) grid->RefreshTodayNode();
        return;
    }
    ++_claims;
    if (grid != nullptr) grid->RefreshTodayNode();
    HandleBeetleBankAnimation();
    // Passing false here, unlike the true used where the label must show the new savings at once,
    // leaves the count to the arriving coins.
    if (MenuCalendarRewardView* reward = _rewardView.get()) reward->RefreshView(false);
    if (grid != nullptr) grid->BringTodayNodeToTop(true);
}

std::pair<eng::Vector3, eng::Vector3> MenuCalendarView::CreateBezierControlPoints(eng::Vector3 p1,
                                                                                  eng::Vector3 p2) const {
    // The caller passes the end as p1 and the start as p2, so both control points lie beside the
    // start, one on each side. At a distance of 1000 and the default 0.3 the height is 300, giving
    // start.x - 300 for the first coin and start.x + 300 for the second: they fan out and meet at
    // the bank.
    const float height = (p1 - p2).magnitude() * _arcHeightPercentage;
    return {p2 + eng::Vector3{-height, 0.0f, 0.0f}, p2 + eng::Vector3{height, 0.0f, 0.0f}};
}

void MenuCalendarView::HandleBeetleBankAnimation() {
    eng::SceneObject* target = _animTarget.get();
    if (_calendarManager == nullptr) return;
    // A flight needs the template, the sprite and the target together; lacking any one, no coin is
    // created at all.
    if (!_animatedHCPrefab || _hardCurrencySprite == nullptr || target == nullptr) {
        // No coins to fly: the label shows at once what the claim saved.
        if (MenuCalendarRewardView* reward = _rewardView.get()) reward->RefreshView(true);
        return;
    }
    const CalendarDayNode* today = _dateView ? _dateView->GetTodayGridNode() : nullptr;
    const eng::Vector3 from = today != nullptr ? today->sceneObject().transform().position() : _lastClaimPos;
    eng::SceneObject* coins[2] = {};
    for (eng::SceneObject*& coin : coins) {
        coin = &eng::engine().createObject(_animatedHCPrefab.name);
        _animatedHCPrefab.build(*coin);
        // Listed as soon as it is built, so DestroyCoins can reach it if the menu is disabled
        // mid-flight.
        _hcPrefabList.emplace_back(*coin);
        if (eng::Image* image = coin->getComponentInChildren<eng::Image>(true))
            image->sprite = _hardCurrencySprite;
        coin->transform().setPosition(from);
        coin->setParent(&sceneObject(), true);
    }
    const eng::Vector3 end = target->transform().position();
    const eng::Vector3 start = coins[0]->transform().position();
    const auto [control1, control2] = CreateBezierControlPoints(end, start);
    // The claim saved the coins already; the flight shows them arriving, counting from the savings before.
    const int initialSavings = _calendarManager->BeetleBankSavingsBeforeClaim();
    const eng::Ref<MenuCalendarView> self(this);
    // The second coin flies 0.2 longer (0.9 and 1.1 by default), so coin 0 lands first.
    // OnCoinArrived relies on that order: the first arrival adds one, the second shows the final
    // figure.
    const float times[2] = {_hcAnimationTime, _hcAnimationTime + 0.2f};
    const eng::Vector3 controls[2] = {control1, control2};
    for (int i = 0; i < 2; ++i) {
        const eng::Ref<eng::SceneObject> coin(*coins[i]);
        // The starting savings are captured by value, so a later change in the manager can't shift
        // this flight's count.
        eng::Tween::moveBezier(coin, controls[i], end, times[i]).onComplete([self, i, initialSavings, coin] {
            if (MenuCalendarView* view = self.get()) view->OnCoinArrived(i, initialSavings, coin);
        });
    }
}

void MenuCalendarView::OnCoinArrived(int coin, int initialSavings, eng::Ref<eng::SceneObject> coinObject) {
    MenuCalendarRewardView* reward = _rewardView.get();
    // Savings are read after the claim, so a claim that just fills the bank already counts as
    // full. After Dispose the manager is null and this is false, but the full-bank display then
    // returns early because its layer is null too.
    const bool belowCap = _calendarManager != nullptr &&
                          _calendarManager->GetBeetleBankSavings() < CalendarManager::MAX_BEETLE_BANK_SAVINGS;
    if (coin == 0) {
        if (belowCap) {
            if (reward != nullptr) reward->PlayBeetlebankButtonFirstAnimation();
        } else {
            ShowMaxBankSavingsReachedDisplay();
        }
        if (_audioController != nullptr) _audioController->PlayAudioEvent(RECEIVE_HC_AUDIO);
        // Savings of 3 before the claim show 4 here; savings already at the cap stay there, as min
        // holds back the extra one.
        if (reward != nullptr)
            reward->SetBeetleBankSavingsLabel(
                std::min(initialSavings + 1, CalendarManager::MAX_BEETLE_BANK_SAVINGS));
    } else {
        if (belowCap && reward != nullptr) {
            reward->PlayBeetlebankButtonSecondAnimation();
            if (_particleEffectAction)
                if (eng::Image* rays = reward->BeetleBankRays.get())
                    _particleEffectAction(rays->sceneObject().transform(), eng::Vector3{});
        }
        // Runs whether or not the bank is full: it replaces the counted figure with the manager's
        // real savings.
        if (reward != nullptr) reward->RefreshView(true);
    }
    if (eng::SceneObject* object = coinObject.get()) object->destroy();
}

void MenuCalendarView::ShowMaxBankSavingsReachedDisplay() {
    MenuCalendarRewardView* reward = _rewardView.get();
    eng::Button* button = reward != nullptr ? reward->BeetleBankButton.get() : nullptr;
    // The tooltip is anchored to the bank's button, so without the button or the layer there is
    // nowhere to show it. A missing provider only costs the translation: the key is shown.
    if (_staticInterfaceLayer == nullptr || button == nullptr) return;
    const std::string text = _localisationProvider != nullptr
                                 ? _localisationProvider->GetString("BEETLEBANK_FULL")
                                 : "BEETLEBANK_FULL";
    _staticInterfaceLayer->CreateToolTip(button->sceneObject(), text,
                                         {0.0f, static_cast<float>(_beetlebankToastOffset)}, false);
}

}  // namespace VerrinGamePlatform::UI
