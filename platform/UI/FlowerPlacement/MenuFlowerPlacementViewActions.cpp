// The flower placement menu's bottom bar: buy, fuse with its flight, sell or recycle, place and clear; the
// summon cycle's hold on placing, and the fragment counter.
#include <algorithm>
#include <cmath>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

constexpr float kFuseFlightSeconds = 0.5f;
constexpr float kNextFusableDelay = 0.1f;

// Takes a held component that may be unassigned or gone and does nothing then. It needs a type
// with sceneObject(), which is why sellContainer, itself a scene object, is switched directly in
// SetViewNoneSelected.
template <class T>
void ShowBarPart(const eng::Ref<T>& held, bool shown) {
    if (T* part = held.get()) part->sceneObject().setActive(shown);
}

}  // namespace

// ---- The bar ----

void MenuFlowerPlacementView::UpdateBottomButtons() {
    // Works the whole bar out again from the selection, the stock and the slot, so handlers call
    // it last, after they have changed any of these.
    const FlowerPtr flower = Selected();
    if (!flower) {
        SetViewNoneSelected();
        return;
    }
    // A missing service falls back to a neutral answer: no inventory counts as none owned, no
    // reference as no higher tier, and no summon manager as a flower valid for the summon.
    const int count = _playerInventory != nullptr ? _playerInventory->GetFlowerCountInInventory(*flower) : 0;
    const FlowerPtr upgrade = _reference != nullptr ? _reference->GetUpgradedFlower(*flower) : nullptr;
    const bool valid = _summonManager == nullptr || _summonManager->CheckFlowerValidForCurrentSummon(*flower);
    ShowBarPart(warningLabel, !valid);
    SetBottomButtonActive(buyButton.get(), true);
    // Fusing needs a higher tier to exist and a pair to spend: with two owned the button is on,
    // with one, or at the top tier, it is off.
    SetBottomButtonActive(fuseButton.get(), upgrade != nullptr && count > 1);
    SetBottomButtonActive(sellButton.get(), count > 0);
    // In fragment mode the sell button carries the recycle value as its label, and 0 when none are
    // owned, matching its disabled state above.
    if (FragmentMode())
        if (InterfaceButton* sell = sellButton.get())
            sell->SetCostLabel(count < 1 || _reference == nullptr
                                   ? 0
                                   : _reference->GetRecycleValueForFlowerID(flower->flowerID));
    InterfaceButton* place = placeButton.get();
    // A flower outside the tutorial's list can still be selected, but not placed. The return comes
    // before the slot lookup, so the place button's sprite and label stay as they were.
    if (IsTutorialActive && std::find(validTutorialFlowers.begin(), validTutorialFlowers.end(),
                                      flower->flowerID) == validTutorialFlowers.end()) {
        SetBottomButtonActive(place, false);
        return;
    }
    // The summon manager is asked what is in the slot, not the view's own _placedFlowers, so the
    // button follows the real slot. OnPlaceButtonPressed makes the same check, which keeps the
    // label and the action in step.
    FlowerPtr inSlot;
    const bool placed = _summonManager != nullptr &&
                        _summonManager->TryGetPlacedFlower(_currentTab, inSlot) && inSlot &&
                        inSlot->flowerID == flower->flowerID;
    if (place != nullptr) {
        if (_assetLoader != nullptr)
            place->ChangeBackGroundSprite(_assetLoader->GetButtonSprite(placed ? "Clear" : "Place"));
        place->SetExternalLabel(Text(placed ? "CLEAR" : "PLACE"));
    }
    if (placed) {
        // Clearing needs neither stock nor validity: with the last copy in the slot and a count of
        // 0 the button still reads CLEAR and works. Just the summon hold, PlaceButtonActive, turns
        // it off.
        SetBottomButtonActive(place, PlaceButtonActive);
        ShowBarPart(warningLabel, false);
        return;
    }
    // Placing needs all three: a flower valid for the current summon, at least one in stock, and
    // no summon hold. A valid flower with a count of 0 leaves the button off.
    SetBottomButtonActive(place, valid && count >= 1 && PlaceButtonActive);
}

// The state of a tab with no selected flower: the description parts and the warning are hidden,
// and the four bar buttons are dimmed and disabled.
void MenuFlowerPlacementView::SetViewNoneSelected() {
    ShowBarPart(itemTitle, false);
    ShowBarPart(itemDescription, false);
    ShowBarPart(itemIcon, false);
    if (eng::SceneObject* sell = sellContainer.get()) sell->setActive(false);
    ShowBarPart(warningLabel, false);
    if (FragmentMode())
        if (InterfaceButton* sell = sellButton.get()) sell->SetCostLabel(0);
    for (InterfaceButton* button : {buyButton.get(), fuseButton.get(), sellButton.get(), placeButton.get()})
        SetBottomButtonActive(button, false);
}

// Accepts null, so callers can pass an unassigned button's get() unchecked. The interactable flag
// set here is what the press handlers test first, so a disabled button's press has no effect even
// when the handler is called directly.
void MenuFlowerPlacementView::SetBottomButtonActive(InterfaceButton* button, bool active) {
    if (button == nullptr) return;
    const float alpha = active ? 1.0f : 0.5f;
    if (eng::Image* back = button->background.get()) GraphicExtensions::SetAlpha(*back, alpha);
    if (eng::Image* icon = button->icon.get()) GraphicExtensions::SetAlpha(*icon, alpha);
    if (eng::RichLabel* label = button->externalLabel.get()) GraphicExtensions::SetAlpha(*label, alpha);
    button->SetInteractable(active, false);
    // The buy button alone has its cost container switched along with its state.
    if (button == buyButton.get()) button->ActivateCostContainer(active);
}

// ---- Buying ----

void MenuFlowerPlacementView::OnBuyButtonPressed() {
    // Runs the purchase in one go: check the balance, charge, log, add the flower, redraw. Nothing
    // has been changed before the balance check, so the early returns leave the currency and the
    // stock untouched.
    InterfaceButton* buy = buyButton.get();
    const FlowerPtr flower = Selected();
    if (buy == nullptr || !buy->Interactable() || !flower || _playerInventory == nullptr ||
        _reference == nullptr)
        return;
    // The balance at the confirmation, so a countdown that outlived a spend elsewhere buys nothing.
    const int price = _reference->GetBuyValueForFlower(*flower, true);
    // A balance equal to the price is enough: with a price of 5, a balance of 5 buys and a balance
    // of 4 opens the currency dialog instead.
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // ModifyHC takes a signed change, so the price is negated here, while the analytics sink below
    // gets it as a positive amount.
    _playerInventory->ModifyHC(-price, "buyAttractFlower__ id: " + flower->flowerID, 1);
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"FlowerID", flower->flowerID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analyticsManager, price, "BuyAttractFlower", parameters);
    }
    _playerInventory->ModifyFlowerInventory(*flower, 1);
    UpdateButtonOf(flower->flowerID);
    UpdateDescriptionPanel();
    UpdateBottomButtons();
    // The confirmation button is spent with the purchase: its handlers are removed and it is
    // hidden, so a leftover click cannot buy again.
    if (eng::Button* protection = spendProtectionButton.get()) {
        protection->onClick.clear();
        protection->sceneObject().setActive(false);
    }
    PlayAudio("Player/Receive_Reward");
}

// ---- Fusing ----

void MenuFlowerPlacementView::OnFuseButtonPressed() {
    // The stock changes at once in FuseFlower and the flight is only decoration, so cutting the
    // flight short or skipping it loses nothing. The local flower keeps the source item alive and
    // known after SelectFlower has moved the selection to the result.
    InterfaceButton* fuse = fuseButton.get();
    if (fuse == nullptr || !fuse->Interactable()) return;
    PlayAudio(BUTTON_AUDIO);
    const FlowerPtr flower = Selected();
    if (!flower || _playerInventory == nullptr) return;
    if (_playerInventory->GetFlowerCountInInventory(*flower) < 1) return;
    const FlowerPtr result = _playerInventory->FuseFlower(*flower, 1);
    if (!result) return;
    // When no further pair is left, the selection moves on to the result. Starting from three, a
    // fused pair leaves one, so it moves; starting from four, two remain and the source stays
    // selected for another press.
    if (_playerInventory->GetFlowerCountInInventory(*flower) <= 1) SelectFlower(result);
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_FuseSummonFlower);
    // The percentage is a float, so it is compared with a tolerance; a full 1.0 also broadcasts
    // the max-flower goal and picks the other sound at the end.
    const bool top = eng::approxEqual(result->percentage, 1.0f);
    if (top) MessagePost<>::Instance().Broadcast(MessageIDs::Goal_MaxSummonFlower);
    // A fused flower that sits in this tab's slot is taken out of it. An empty slot gives an empty
    // optional, which never equals an ID.
    if (PlacedFlowerID(_currentTab) == flower->flowerID) ClearFlowerFromIncubator(flower);
    UpdateButtonOf(flower->flowerID);
    // ButtonOf finds buttons on the current tab and returns null otherwise; without both ends
    // there is no flight, but the redraws below still run.
    GridMenuButton* from = ButtonOf(flower->flowerID);
    GridMenuButton* to = ButtonOf(result->flowerID);
    if (from != nullptr && to != nullptr) {
        const eng::Image* icon = from->icon.get();
        SetupFlowerFuseAnimation(*from, *to, icon != nullptr ? icon->sprite : nullptr);
    }
    UpdateButtonOf(result->flowerID);
    UpdateDescriptionPanel();
    UpdateBottomButtons();
    PlayAudio(top ? "Flower/Flower_FuseTo100" : "Flower/Flower_Fuse");
}

// Walks up the tiers from the given flower, itself included, to the first one owned at least
// twice. With counts of 1, 0 and 3 it returns the third; it returns null when the chain ends
// without a pair, or for a null flower. The upgrade chain must not loop, or this would not end.
std::shared_ptr<Data::SummonFlowerItem> MenuFlowerPlacementView::GetNextFusableFlower(
    const FlowerPtr& flower) const {
    if (_playerInventory == nullptr || _reference == nullptr) return nullptr;
    FlowerPtr next = flower;
    while (next && _playerInventory->GetFlowerCountInInventory(*next) <= 1)
        next = _reference->GetUpgradedFlower(*next);
    return next;
}

// The target is chosen now and selected after the delay, so stock changes in between do not alter
// the choice. The callback holds a Ref instead of a raw this and looks the view up again when it
// fires, as the view may be gone by then.
void MenuFlowerPlacementView::SelectNextFusableFlower() {
    const FlowerPtr next = GetNextFusableFlower(Selected());
    if (!next) return;
    const eng::Ref<MenuFlowerPlacementView> self(this);
    auto select = [self, next] {
        if (MenuFlowerPlacementView* view = self.get()) view->SelectFlower(next);
    };
    if (_coroutineManager != nullptr)
        _coroutineManager->RunActionAfterDelay(std::move(select), kNextFusableDelay);
    else
        startRoutine(Utilities::CoroutineUtils::DelayAction(kNextFusableDelay, std::move(select)));
}

// Launches two icons from the start button's position, one under each button's parent, with
// opposite arc signs so that their paths mirror each other. Without a template there is no flight.
void MenuFlowerPlacementView::SetupFlowerFuseAnimation(GridMenuButton& startButton, GridMenuButton& endButton,
                                                       std::shared_ptr<eng::Sprite> icon) {
    if (!fuseIconTemplate) return;
    const eng::Vector3 start = startButton.sceneObject().transform().localPosition();
    const eng::Vector3 end = endButton.sceneObject().transform().localPosition();
    const eng::Ref<eng::SceneObject> target(endButton.sceneObject());
    const eng::Ref<MenuFlowerPlacementView> self(this);
    const float sides[] = {-1.0f, 1.0f};
    eng::SceneObject* parents[] = {startButton.sceneObject().parent(), endButton.sceneObject().parent()};
    for (int i = 0; i < 2; ++i) {
        if (parents[i] == nullptr) continue;
        eng::SceneObject& made = parents[i]->createChild(fuseIconTemplate.name);
        fuseIconTemplate.build(made);
        made.transform().setLocalPosition(start);
        made.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* image = made.getComponentInChildren<eng::Image>(true)) image->sprite = icon;
        const eng::Ref<eng::SceneObject> flying(made);
        _fuseFlowerAnimationObjects.push_back(flying);
        // Runs when an icon lands, so a fuse with two landing icons plays the particle effect
        // twice. The view, the target button and the icon are all looked up again, because a row
        // can be dropped or the view destroyed during the flight.
        auto arrived = [self, flying, target] {
            MenuFlowerPlacementView* view = self.get();
            if (view == nullptr) return;
            if (eng::SceneObject* at = target.get(); at != nullptr && view->_particleEffectAction)
                view->_particleEffectAction(at->transform(), eng::Vector3{});
            auto& list = view->_fuseFlowerAnimationObjects;
            // The icon leaves the list before it is destroyed, so EndFuseAnimations does not find
            // it there and FuseIconsFlying counts only those still in the air.
            list.erase(std::remove(list.begin(), list.end(), flying), list.end());
            if (eng::SceneObject* object = flying.get()) object->destroy();
        };
        // The arc is a third of the horizontal distance: buttons 300 apart give a height of 100.
        // When the target lies to the left the height is negative, which merely swaps the two
        // mirrored paths.
        _fuseRoutines.push_back(startRoutine(MoveToHorizontalPositionQuadratically(
            flying, kFuseFlightSeconds, start, end, (end.x - start.x) / 3.0f, std::move(arrived), nullptr,
            sides[i])));
    }
}

// Moves x from start to end over the whole duration while y goes out to height * sign in the first
// half and back to start.y in the second. With a duration of 0.5, a height of 100 and a sign of 1,
// the icon is 100 above its start at about 0.25 s. Only end.x is read from end, and z is kept from
// the object.
eng::Routine MenuFlowerPlacementView::MoveToHorizontalPositionQuadratically(
    eng::Ref<eng::SceneObject> object, float duration, eng::Vector3 start, eng::Vector3 end, float height,
    Action onComplete, std::function<float(float)> easing, float sign) {
    if (object.get() == nullptr) co_return;
    float t1 = 0.0f, t2 = 0.0f;
    bool flipped = false;
    eng::Vector3 from = start;
    while (true) {
        co_yield nullptr;
        eng::SceneObject* moved = object.get();
        // The object may have been destroyed while the routine waited for the frame; the routine
        // then ends without calling onComplete.
        if (moved == nullptr) co_return;
        const float dt = eng::engine().time().delta;
        t1 += dt;
        t2 += dt;
        float across = Easing::Exponential::In(std::clamp(t1 / duration, 0.0f, 1.0f));
        if (easing) across = easing(across);
        float up = Easing::Quadratic::In(std::clamp(2.0f * t2 / duration, 0.0f, 1.0f));
        // At half time the peak becomes the new base, the sign turns and the vertical clock
        // restarts. Setting up to 0 puts this frame exactly on the peak; otherwise the old value
        // of up would be applied from the new base.
        if (!flipped && t2 > duration * 0.5f) {
            flipped = true;
            from.y = start.y + height * sign;
            sign = -sign;
            t2 = 0.0f;
            up = 0.0f;
        }
        const float z = moved->transform().localPosition().z;
        moved->transform().setLocalPosition(
            {from.x + across * (end.x - from.x), from.y + sign * (up * height), z});
        if (t1 >= duration) {
            // The callback may destroy the object, so it comes after the last move and the routine
            // ends straight after it.
            if (onComplete) onComplete();
            co_return;
        }
    }
}

// Stops the routines before destroying the icons, so no landing callback or particle effect
// follows. A landing removes its icon from the list but not its handle, so stopRoutine can be
// given handles of routines that have already finished.
void MenuFlowerPlacementView::EndFuseAnimations() {
    for (const eng::RoutineHandle& routine : _fuseRoutines) stopRoutine(routine);
    _fuseRoutines.clear();
    for (const eng::Ref<eng::SceneObject>& held : _fuseFlowerAnimationObjects)
        if (eng::SceneObject* object = held.get()) object->destroy();
    _fuseFlowerAnimationObjects.clear();
}

void MenuFlowerPlacementView::OnHideSelf() {
    BasicView::OnHideSelf();
    EndFuseAnimations();
}

// ---- Placing ----

void MenuFlowerPlacementView::OnPlaceButtonPressed() {
    InterfaceButton* place = placeButton.get();
    if (place == nullptr || !place->Interactable()) return;
    PlayAudio(BUTTON_AUDIO);
    const FlowerPtr flower = Selected();
    if (!flower) return;
    // The button is a toggle: the selected flower is cleared if it is the one in the slot, and
    // placed otherwise, replacing whatever was there.
    FlowerPtr inSlot;
    if (_summonManager != nullptr && _summonManager->TryGetPlacedFlower(_currentTab, inSlot) && inSlot &&
        inSlot->flowerID == flower->flowerID)
        ClearFlowerFromIncubator(flower);
    else
        PlaceFlowerInIncubator(flower);
    UpdateBottomButtons();
}

void MenuFlowerPlacementView::PlaceFlowerInIncubator(const FlowerPtr& flower) {
    _placedFlowers[_currentTab] = flower;
    if (_summonManager != nullptr) {
        // The slot is emptied before the new flower goes in. The whole tab is redrawn afterwards,
        // since the flower that was replaced changes its look as well as the new one.
        _summonManager->RemoveFlower(_currentTab);
        _summonManager->PlaceFlower(_currentTab, flower);
    }
    UpdateButtons(_currentTab);
}

// Drops both the view's copy and the manager's entry, as leaving one would make PlacedFlowerID and
// the slot disagree. One button's redraw is enough here because no other flower takes the slot.
void MenuFlowerPlacementView::ClearFlowerFromIncubator(const FlowerPtr& flower) {
    _placedFlowers.erase(_currentTab);
    if (_summonManager != nullptr) _summonManager->RemoveFlower(_currentTab);
    if (flower) UpdateButtonOf(flower->flowerID);
    PlayAudio(BUTTON_AUDIO);
}

// ---- Selling ----

void MenuFlowerPlacementView::OnSellButtonPressed() {
    InterfaceButton* sell = sellButton.get();
    if (sell == nullptr || !sell->Interactable()) return;
    PlayAudio(BUTTON_AUDIO);
    const FlowerPtr flower = Selected();
    if (!flower || _playerInventory == nullptr || _dialogManager == nullptr) return;
    // The dialog opens only for a flower the inventory has an entry for. The sale is finished
    // later through the callback, which looks the view up again in case it has gone.
    if (!_playerInventory->GetFlowerInventory().contains(flower->flowerID)) return;
    const eng::Ref<MenuFlowerPlacementView> self(this);
    _dialogManager->OpenSellFlowerDialog(flower->flowerID, [self] {
        if (MenuFlowerPlacementView* view = self.get()) view->OnFlowerSold();
    });
}

void MenuFlowerPlacementView::OnFlowerSold() {
    // The selection is read again when the dialog reports back, not carried over from the press.
    const FlowerPtr flower = Selected();
    if (!flower) return;
    // While a summon holds placing, the slot is left alone; otherwise a sold flower that is in the
    // slot is taken out.
    if (PlaceButtonActive && PlacedFlowerID(_currentTab) == flower->flowerID)
        ClearFlowerFromIncubator(flower);
    UpdateButtonOf(flower->flowerID);
    UpdateDescriptionPanel();
    UpdateBottomButtons();
    RefreshFragmentDisplay(false);
}

// ---- The fragment counter ----

void MenuFlowerPlacementView::RefreshFragmentDisplay(bool instant) {
    if (!FragmentMode() || fragmentHolder.get() == nullptr) return;
    // The running count is stopped first, or two tweens would write the same label. The new one
    // starts from the number on show: a count from 40 to 100 stopped at 70, with the total now
    // 130, goes on from 70 to 130.
    _fragmentTextSequence.kill();
    const int target = _playerInventory != nullptr ? _playerInventory->SummonItemFragments() : 0;
    if (instant) {
        WriteFragments(target);
        return;
    }
    const eng::Ref<MenuFlowerPlacementView> self(this);
    // The tween's getter and setter share this float and run after this function has returned, so
    // it lives on the heap with shared ownership.
    auto shown = std::make_shared<float>(static_cast<float>(_fragmentTotalShowing));
    _fragmentTextSequence = eng::Tween::to([shown] { return *shown; },
                                           [self, shown](float value) {
                                               *shown = value;
                                               if (MenuFlowerPlacementView* view = self.get())
                                                   view->WriteFragments(static_cast<int>(value));
                                           },
                                           static_cast<float>(target), _fragmentTextUpdateDuration)
                                .setEase(eng::Ease::InOutQuad)
                                .onComplete([self, target] {
                                    if (MenuFlowerPlacementView* view = self.get())
                                        view->WriteFragments(target);
                                });
}

void MenuFlowerPlacementView::WriteFragments(int shown) {
    // Remembers the number on show as the next count's starting point. The spacing is updated
    // after the text, because it depends on the new text.
    _fragmentTotalShowing = shown;
    if (eng::RichLabel* label = fragmentText.get()) label->text = std::to_string(shown);
    IconTextSpacer::UpdateSpacingIfNotNull(fragmentSpacer);
}

// ---- The summon cycle ----

void MenuFlowerPlacementView::OnIncubatorSummon(std::string) {
    PlaceButtonActive = false;
    UpdateBottomButtons();
}

// Keeps the egg's ID so that OnEggHatched can tell this summon's egg from another.
void MenuFlowerPlacementView::OnEggSummoned(std::string eggID) {
    _lastSummonedGUID = std::move(eggID);
    ClearUI();
}

void MenuFlowerPlacementView::OnEggHatched(std::string eggID) {
    // A different egg's hatching is ignored and the hold stays: after summoning A, a hatch of B
    // changes nothing. An empty ID is accepted as a match for any egg.
    if (!eggID.empty() && eggID != _lastSummonedGUID) return;
    PlaceButtonActive = true;
    SetCachedFlowerReferences();
    UpdateBottomButtons();
}

}  // namespace VerrinGamePlatform::UI
