/*
 * Guides the player through serving one order on the customer page, in stages marked by flags.
 * TryStart waits for the points condition, _scheduled covers the shared delay, and TutorialStart
 * sets _begun and attaches the handlers. From then on the open and closed canvas handlers take
 * turns, while two signals from the wisp rules rebuild the guidance or end the lesson. EndTutorial
 * and CancelTutorial both hide the banner, restore the other orders if a Customer event is
 * running, and stop all listening before they report to the base class.
 */
#include "game/Tutorial/TutorialWispCustomerOrder.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "game/Tutorial/GardenStepWords.h"
#include "game/Tutorial/LifeCycleTutorialSteps.h"
#include "game/Tutorial/MiniEventStepWords.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/MiniEventCustomerPage.h"
#include "platform/UI/MiniEventOrder.h"
#include "platform/UI/MiniEventOrderItem.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Tutorials::BannerPositions;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;
using VerrinGamePlatform::UI::MiniEventOrder;

void TutorialWispCustomerOrder::onStart() {
    if (EventRunning(Managers(), MiniEventType::Capture)) {
        EndTutorial();
        return;
    }
    // Tried at once in case the condition already holds; if it does not, each event start and each
    // successful capture tries again.
    TryStart();
    if (_scheduled) return;
    _waiting.Listen<>(MessageIDs::OnMiniEventStarted, eng::bind(this, &TutorialWispCustomerOrder::TryStart));
    _waiting.Listen<>(MessageIDs::OnWispCaptureSuccess,
                      eng::bind(this, &TutorialWispCustomerOrder::TryStart));
}

void TutorialWispCustomerOrder::TryStart() {
    if (_scheduled || Ended() || !EventRunning(Managers(), MiniEventType::Customer)) return;
    const auto* rules = WispRules(Managers());
    if (rules == nullptr || !rules->CheckOrderItemPointsTotalForFirstMilestone()) return;
    // Set before the delay begins, so another call during the 1.5 s cannot start a second timer.
    _scheduled = true;
    _waiting.Clear();
    AfterSharedDelay(*this, StartDelay, [this] { TutorialStart(); });
}

void TutorialWispCustomerOrder::TutorialStart() {
    if (Ended() || _begun) return;
    auto* stand = WispStand(Managers());
    auto* page = stand != nullptr ? stand->CustomerPage() : nullptr;
    auto* rules = WispRules(Managers());
    if (page == nullptr || rules == nullptr) return;
    _begun = true;
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap},
                          {GuidanceTargetNames::WispStatusPanelButton, GuidanceActions::DisableInteractive}});
    // _canvas holds one listener at a time. Each canvas handler clears it and attaches its
    // counterpart, so opening and closing are handled strictly in turn.
    _canvas.Listen<>(MessageIDs::OnCustomerCanvasOpened,
                     eng::bind(this, &TutorialWispCustomerOrder::OnCustomerCanvasOpened));
    page->ForceShowMenu = true;
    // Kept for the later handlers, which read the page back through get() and test it for null
    // before use.
    _customerPage = eng::Ref<VerrinGamePlatform::UI::MiniEventCustomerPage>(*page);
    _wispMother = eng::Ref<VerrinGamePlatform::Entities::MiniEventEntity>(*stand);
    PanToStand(*this, *stand);
    MotherSpeaks(*this, *stand, "_MOTHER", false, 0.0f, false);
    ShowBanner();
    _listeners.Listen<>(MessageIDs::OnMiniEventEnded,
                        eng::bind(this, &TutorialWispCustomerOrder::CancelTutorial));
    _listeners.Listen<>(MessageIDs::OnMiniEventRewardClaimable,
                        eng::bind(this, &TutorialWispCustomerOrder::EndTutorial));
    // The number passed by the signals is not used. The connections are stored so that StopAll can
    // cut them.
    _orderCompleted = rules->OnOrderCompleted.connect([this](int) { HandleOrderComplete(); });
    _orderRefreshed = rules->OnOrderRefreshed.connect([this](int) { HandleOrderFinishedDragging(); });
}

void TutorialWispCustomerOrder::OnCustomerCanvasOpened() {
    if (Ended()) return;
    // The order matters: the top-up reads _firstEnable before the next line clears it, so the
    // first opening gives nothing and later ones can.
    EnsurePlayerHasSufficientOrderItems();
    _firstEnable = false;
    HandleOrderFinishedDragging();
    // Re-rolling stays off until RestoreOrders turns it on again.
    if (auto* page = _customerPage.get()) page->ToggleReRollOrderButtons(false);
    HideBanner();
    BannerPos = BannerPositions::MidBottom;
    ShowBanner(StepText(*this, "_MENU"));
    _canvas.Clear();
    _canvas.Listen<>(MessageIDs::OnCustomerCanvasClosed,
                     eng::bind(this, &TutorialWispCustomerOrder::OnCustomerCanvasClosed));
}

void TutorialWispCustomerOrder::OnCustomerCanvasClosed() {
    if (Ended()) return;
    // With the page closed, the pointer goes back to the stand, so the player is led to open the
    // page again.
    SetTasks(Managers(), {{GuidanceTargetNames::MiniEventEntity, GuidanceActions::Tap}});
    HideBanner();
    BannerPos = BannerPositions::MidUp;
    ShowBanner();
    _canvas.Clear();
    _canvas.Listen<>(MessageIDs::OnCustomerCanvasOpened,
                     eng::bind(this, &TutorialWispCustomerOrder::OnCustomerCanvasOpened));
}

// Finds the shortfall by striking held items off a list of unserved tiers, then adds one item for
// each entry left. For example, unserved tiers 0, 0, 2 with owned counts 1, 0, 3 lose one 0 and
// the 2; one 0 remains, so a single item of tier 0 is added.
void TutorialWispCustomerOrder::EnsurePlayerHasSufficientOrderItems() {
    // The first opening in the lesson deals the first orders from what the player holds.
    if (_firstEnable) return;
    auto* page = _customerPage.get();
    auto* inventory = Managers().playerInventory;
    auto* rules = WispRules(Managers());
    if (page == nullptr || inventory == nullptr || rules == nullptr) return;
    // The items of all the cards go into one list, since the player's stock is shared among the
    // orders. A tier asked for twice appears twice.
    std::vector<int> missing;
    for (const auto& card : page->GetCustomerOrderObjectList())
        if (const MiniEventOrder* order = card.get())
            for (const auto& [tier, served] : order->GetOrderItemDataList())
                if (!served) missing.push_back(tier);
    // The index is the tier and the value is the count held. A negative tier matches no index here
    // and is also passed over when items are added.
    const auto& owned = inventory->MiniEventGetOwnedOrderItemsList();
    for (std::size_t tier = 0; tier < owned.size(); ++tier)
        for (int held = owned[tier]; held > 0; --held) {
            auto at = std::find(missing.begin(), missing.end(), static_cast<int>(tier));
            // No order still wants this tier, so the rest of the held count is surplus.
            if (at == missing.end()) break;
            // Only one entry goes for each held item, so a tier wanted twice needs two items to be
            // covered.
            missing.erase(at);
        }
    // What is left is what the player lacks: one item for each, so the orders can be served.
    for (const int tier : missing)
        if (tier >= 0) inventory->MiniEventModifyOrderItems(tier, 1);
    // Called once, after all the additions, and not once for each item.
    rules->OnOrderItemsRefreshed();
}

// Runs at each opening of the page and again whenever the rules refresh an order, so it works from
// the page's current cards and not from saved choices.
void TutorialWispCustomerOrder::HandleOrderFinishedDragging() {
    if (Ended()) return;
    if (auto* layer = Managers().staticInterfaceLayer) layer->ToggleWispMotherStatusUIElements(false);
    auto* page = _customerPage.get();
    if (page == nullptr) return;
    page->InitialiseCustomerOrderUI();
    const auto& cards = page->GetCustomerOrderObjectList();
    // LessonOrder is 1, so at least two cards are needed for the lesson order to exist.
    if (cards.size() <= static_cast<std::size_t>(LessonOrder)) return;
    MiniEventOrder* lesson = cards[LessonOrder].get();
    if (lesson == nullptr) return;
    // Stays -1 when the lesson order has nothing left to serve. Otherwise the first unserved item
    // in list order is taken: with tier 3 served and tiers 1 and 2 unserved, the result is 1.
    int tier = -1;
    for (const auto& [itemTier, served] : lesson->GetOrderItemDataList())
        if (!served) {
            tier = itemTier;
            break;
        }
    if (tier == -1) return;
    // Reached only when the lesson order still needs an item, so the other cards are not put away
    // for nothing. RestoreOrders reverses this with the same index test, so the two loops must
    // change together.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (MiniEventOrder* card = cards[i].get();
            card != nullptr && i != static_cast<std::size_t>(LessonOrder)) {
            card->ToggleCollider(false);
            card->SetScaleNonVisible();
        }
    VerrinGamePlatform::UI::MiniEventOrderItem* slot = page->GetOrderItemSlotObject(tier);
    if (slot != nullptr && Managers().sceneTargetFactory != nullptr) {
        // The target is made on the item's slot and looks at the lesson order, which gives the
        // pointer both ends of the drag.
        auto& target = Managers().sceneTargetFactory->Create(slot->sceneObject(),
                                                             GuidanceTargetNames::WispOrderItemSlot);
        target.LookTarget(lesson->sceneObject());
    }
    if (auto* panel = Managers().guidancePanel) panel->SetGuidanceRoutineMinimumRatio(0.0f);
    SetTasks(Managers(), {{GuidanceTargetNames::WispOrderItemSlot, GuidanceActions::Routine}});
}

void TutorialWispCustomerOrder::HandleOrderComplete() {
    if (Ended()) return;
    if (auto* layer = Managers().staticInterfaceLayer) layer->ToggleWispMotherStatusUIElements(true);
    EndTutorial();
}

void TutorialWispCustomerOrder::RestoreOrders() {
    auto* page = _customerPage.get();
    if (page == nullptr) return;
    const auto& cards = page->GetCustomerOrderObjectList();
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (MiniEventOrder* card = cards[i].get();
            card != nullptr && i != static_cast<std::size_t>(LessonOrder)) {
            card->ToggleCollider(true);
            card->DelayRestoreScale();
        }
    page->ToggleReRollOrderButtons(true);
    page->ToggleOrderColliders(true);
}

// Called by both endings and by onDestroy, so it has to work at any stage, including before the
// signals are connected.
void TutorialWispCustomerOrder::StopAll() {
    _waiting.Clear();
    _listeners.Clear();
    _canvas.Clear();
    _orderCompleted.disconnect();
    _orderRefreshed.disconnect();
}

void TutorialWispCustomerOrder::EndTutorial() {
    if (Ended()) return;
    HideBanner();
    if (auto* layer = Managers().staticInterfaceLayer) layer->ignoreBlockerPresses = false;
    // The early exit for a Capture event in onStart also comes through here, with no page stored
    // and no orders to put back.
    if (EventRunning(Managers(), MiniEventType::Customer)) RestoreOrders();
    StopAll();
    TutorialFinish();
}

void TutorialWispCustomerOrder::CancelTutorial() {
    if (Ended()) return;
    if (auto* layer = Managers().staticInterfaceLayer) {
        layer->ToggleWispMotherStatusUIElements(true);
        layer->ignoreBlockerPresses = false;
    }
    HideBanner();
    if (EventRunning(Managers(), MiniEventType::Customer)) RestoreOrders();
    // Listening stops before the cancel is reported, so later messages and signals do not reach a
    // step that is over.
    StopAll();
    TutorialCancel();
}

}  // namespace Glissom::Tutorial
