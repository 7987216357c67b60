// The customer orders page over the running Customer rules: drops onto overlapping and disabled drop
// areas, the timer pass over lapsed and running cooldowns, handlers once however often the page opens,
// a re-roll's refund, a completion's sequence (and its handler dropped with a stopped sequence), the
// slots shown for a moment by arriving particles, the closing by the event's status panel and the
// openings refused.
#include "platform/UI/MiniEventCustomerPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventOrder.h"
#include "platform/UI/MiniEventOrderItem.h"
#include "platform/UI/MiniEventOrderItemDisplay.h"
#include "tests/support/CustomerOrdersFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using VerrinGamePlatform::UI::MiniEventCustomerPage;
using VerrinGamePlatform::UI::MiniEventOrder;

// Puts the real page, its cards and its item slots over running order rules. The helpers drive it
// as a player would, while the checks read both the saved orders and what the labels show.
class MiniEventCustomerPageTest : public test::CustomerOrdersFixture {
protected:
    MiniEventCustomerPageTest() {
        StartCustomerEvent();
        // Without this step ShowPage refuses to open, and the tests would then examine a closed
        // page.
        inventory->CompleteTutorial("WISP_TUT_ORDERS");
        // The first orders were dealt: the tests set their own.
        orderData().MenuOpened = true;
        eng::SceneObject& entity = engine.createObject("MiniEventEntity");
        page = &MiniEventCustomerPage::Build(entity.createChild("CustomerCanvas"));
        page->Init(orders.get(), manager.get(), &time, inventory.get(), nullptr, &dialogs, nullptr, nullptr,
                   &texts, nullptr);
        page->ManualStart();
    }
    // The index is not checked here, so it has to name one of the page's cards. The tests use 0 to
    // 2.
    MiniEventOrder& card(int i) { return *page->GetCustomerOrderObjectList()[static_cast<std::size_t>(i)]; }
    // The centre is taken from the card's current bounds, so it stays right after a card has been
    // moved.
    eng::Vector3 centreOf(int i) {
        const eng::Rect r = card(i).GetBounds();
        return {r.x + r.width / 2, r.y + r.height / 2, 0.0f};
    }
    // A drop counts while a drag is running, so the drag is started first. The position is given
    // directly and no pointer input is needed.
    void Drop(int tier, eng::Vector3 at) {
        page->OnDragStarted(tier, nullptr);
        page->DropAt(at);
    }
    void Seconds(double seconds) { engine.tickSeconds(seconds, 1.0 / 60.0); }
    eng::Group& slots() { return *page->_orderItemCanvasGroup; }
    // Reads the label and not the inventory, so a slot that was not redrawn is noticed.
    std::string SlotCount(int tier) { return page->GetOrderItemSlotObject(tier)->_countLabel->text; }

    test::FakeLocalisationProvider texts;
    MiniEventCustomerPage* page = nullptr;
};

TEST_F(MiniEventCustomerPageTest, OfOverlappingDropAreasTheEarlierCardTakesTheItem) {
    SetOwned({5, 0, 0, 0, 0});
    for (int slot = 0; slot < 3; ++slot) SetOrder(slot, Order({2, 0, 0, 0, 0}));
    page->ShowPage();
    // Card 1 laid over card 0's right half.
    const eng::Rect first = card(0).GetBounds();
    // Card 1 now begins at the middle of card 0. A point just inside card 0's right edge lies on
    // both cards, and one 0.3 past that edge lies on card 1 alone.
    card(1).sceneObject().transform().setPosition(card(0).sceneObject().transform().position() +
                                                  eng::Vector3{first.width / 2, 0.0f, 0.0f});
    const eng::Vector3 shared{first.xMax() - 0.1f, first.y + first.height / 2, 0.0f};
    const eng::Vector3 onlySecond{first.xMax() + 0.3f, shared.y, 0.0f};
    const eng::Vector3 nowhere{first.x - 50.0f, shared.y, 0.0f};
    // The three points are checked before anything is dropped, so a layout change fails here and
    // not in the item counts below.
    ASSERT_EQ(page->DropTarget(shared), 0);
    ASSERT_EQ(page->DropTarget(onlySecond), 1);
    EXPECT_EQ(page->DropTarget(nowhere), -1);

    Drop(0, shared);
    Drop(0, onlySecond);
    Drop(0, nowhere);
    // Card 0 gets the shared drop though card 1 covers the same point. Of five items two are
    // served, and the third drop, on nothing, takes none, which leaves 3.
    EXPECT_EQ(Served(0)[0], 1);
    EXPECT_EQ(Served(1)[0], 1);
    EXPECT_EQ(Owned()[0], 3);
    EXPECT_EQ(SlotCount(0), "3");
    // An order for two of tier 0 is listed as two entries, one for each piece, and the served
    // piece comes first.
    EXPECT_EQ(card(0).GetOrderItemDataList(),
              (std::vector<MiniEventOrder::OrderItemEntry>{{0, true}, {0, false}}));
    EXPECT_EQ(card(0)._orderItemSlots[0]->FilledEffects(), 1) << "the served entry's effect";

    // A disabled drop area takes nothing, even where the later card lies under it.
    card(0).ToggleCollider(false);
    EXPECT_EQ(page->DropTarget(shared), 1);
    page->ToggleOrderColliders(false);
    // With every area off, the same point that card 1 took a moment ago finds no target, and the
    // item stays with the player.
    EXPECT_EQ(page->DropTarget(shared), -1);
    Drop(0, shared);
    EXPECT_EQ(Owned()[0], 3);
}

TEST_F(MiniEventCustomerPageTest, ALapsedStampIsClearedAtTheNextPassAndACoolingCardOpensWithTimeAndPrice) {
    // The stamp is the time at which the cooldown ends. One lies in the past, one 100 s ahead, and
    // the third order has none.
    SetOrder(0, Order({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, T0 - 5));  // ran out while the game was closed
    SetOrder(1, Order({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, T0 + 100));
    SetOrder(2, Order({0, 1, 0, 0, 0}));
    page->ShowPage();
    // No frame has run since the opening, so ShowPage itself makes the first pass. The running
    // stamp is shown in the same pass: 100 s read 00:01:40.
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, 0);
    EXPECT_TRUE(card(1)._coolDownDisplayRoot->activeSelf());
    EXPECT_EQ(card(1)._coolDownTimeLabel->text, "00:01:40");
    EXPECT_EQ(card(1)._hurryButton->PriceValue(), card(1).CurrentHurryCost());
    EXPECT_FALSE(card(2).CoolDownActive()) << "a stamp of 0 never ticks";
    // Long enough for three half-second passes and for the lapsed card to shrink and come back
    // with its order.
    Seconds(1.5);
    EXPECT_TRUE(card(0)._normalOrderDisplayRoot->activeSelf()) << "its order, once the card has come back";
    EXPECT_TRUE(card(0).ColliderEnabled());
    EXPECT_GE(page->TimerPasses(), 3) << "a pass each half second";
    // rfind with position 0 tests how the text starts. The last digit is left open, because it
    // depends on which pass wrote the label.
    EXPECT_EQ(card(1)._coolDownTimeLabel->text.rfind("00:01:3", 0), 0u) << "counted down with the clock";
}

TEST_F(MiniEventCustomerPageTest, ManyOpeningsLeaveEveryHandlerOnce) {
    // Starting the page again must not connect its handlers a second time. Neither must the paired
    // openings below, nor the two in a row without a hiding between them.
    page->ManualStart();
    page->ManualStart();
    for (int opening = 0; opening < 5; ++opening) {
        page->ShowPage();
        page->HidePage();
    }
    page->ShowPage();
    page->ShowPage();
    // A handler connected twice would run twice for a single event, so the counts are read
    // straight from the actions.
    EXPECT_EQ(orders->OnOrderRefreshed.count(), 1u);
    EXPECT_EQ(orders->OnOrderItemsRefreshed.count(), 1u);
    EXPECT_EQ(orders->OnOrderCompleted.count(), 1u);
    for (const auto& held : page->GetCustomerOrderObjectList()) {
        EXPECT_EQ(held->OnCooldownHurriedAction.count(), 1u);
        EXPECT_EQ(held->OnReRollPressedAction.count(), 1u);
    }
    for (int tier = 0; tier < 5; ++tier) {
        EXPECT_EQ(page->GetOrderItemSlotObject(tier)->OnDragStartedAction.count(), 1u);
        EXPECT_EQ(page->GetOrderItemSlotObject(tier)->OnDragEndedAction.count(), 1u);
    }
    // One completion reaches the card once.
    SetOwned({1, 0, 0, 0, 0});
    SetOrder(0, Order({1, 0, 0, 0, 0}));
    // The order was replaced in the data while the page is open, so the card has to be told to
    // draw it.
    page->RefreshCard(0);
    Drop(0, centreOf(0));
    // The completed order leaves a single handler waiting for the card to shrink. A second one
    // would bring in the new order twice.
    EXPECT_EQ(card(0).PendingScaledDownHandlers(), 1u);
    page->HidePage();
    // Hiding takes the page's handlers off the rules, so a closed page hears no refresh.
    EXPECT_EQ(orders->OnOrderRefreshed.count(), 0u);
}

TEST_F(MiniEventCustomerPageTest, AReRollGivesTheServedItemsBackAndTheCardReturnsCooling) {
    SetOwned({0, 0, 0, 0, 0});
    // Two of tier 0 and one of tier 2 are asked for, and one of each is already served. The player
    // owns nothing, so the slots can read 1 only through the refund.
    SetOrder(0, Order({2, 0, 1, 0, 0}, {1, 0, 1, 0, 0}));
    page->ShowPage();
    card(0)._reRollButton->Button()->invoke();
    // The re-roll waits for a dialog. The size is asserted before the first entry is used.
    ASSERT_EQ(dialogs.opened.size(), 1u);
    dialogs.opened[0].confirm();
    EXPECT_EQ(SlotCount(0), "1");
    EXPECT_EQ(SlotCount(2), "1");
    // The new order cools for 7200 s, two hours, so the label below starts with 01:59:5 after a
    // second and a half.
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, T0 + 7200);
    Seconds(1.5);
    EXPECT_TRUE(card(0)._coolDownDisplayRoot->activeSelf());
    EXPECT_FALSE(card(0).ColliderEnabled());
    EXPECT_EQ(card(0)._coolDownTimeLabel->text.rfind("01:59:5", 0), 0u) << card(0)._coolDownTimeLabel->text;
}

TEST_F(MiniEventCustomerPageTest,
       ACompletedOrderPaysShrinksAndReturnsWithTheNewOrderAndAStoppedSequenceForgetsIt) {
    // Two items are enough for the two completions in this test, one each.
    SetOwned({2, 0, 0, 0, 0});
    SetOrder(0, Order({1, 0, 0, 0, 0}));
    page->ShowPage();
    Drop(0, centreOf(0));
    // The points are there before a single frame has run. Payment belongs to the drop and not to
    // the card's animation, which is why a stopped sequence further down loses none.
    EXPECT_EQ(Points(), 1);
    EXPECT_FALSE(card(0).ColliderEnabled()) << "no drop while it completes";
    Seconds(1.0);
    EXPECT_TRUE(card(0).ColliderEnabled());
    const auto& replaced = orderData().CurrentCustomerOrders[0];
    int asked = 0;
    // The new order is not known in advance, so its amounts are added up. The card holds one entry
    // for each piece, so the sum is its expected length.
    for (int n : *replaced.RequiredOrderItemList) asked += n;
    EXPECT_EQ(card(0).GetOrderItemDataList().size(), static_cast<std::size_t>(asked))
        << "the new order drawn";

    // The page closed and switched off within 0.7 s of the next completion.
    Seconds(3.0);
    // A known order replaces the dealt one, so that a single item of tier 0 completes it.
    SetOrder(0, Order({1, 0, 0, 0, 0}));
    page->RefreshCard(0);
    Drop(0, centreOf(0));
    // The card has not finished shrinking yet, so its handler is still waiting when the page is
    // closed.
    Seconds(0.2);
    page->HidePage();
    page->sceneObject().setActive(false);
    // A handler left behind here would fire at the card's next shrinking and act for an order that
    // is long gone.
    EXPECT_EQ(card(0).PendingScaledDownHandlers(), 0u);
    page->sceneObject().setActive(true);
    page->ShowPage();
    int askedNow = 0;
    for (int n : *orderData().CurrentCustomerOrders[0].RequiredOrderItemList) askedNow += n;
    // The reopened page draws from the saved order, so the replacement appears although its
    // animation was cut short.
    EXPECT_EQ(card(0).GetOrderItemDataList().size(), static_cast<std::size_t>(askedNow));
    EXPECT_TRUE(card(0)._normalOrderDisplayRoot->activeSelf());
    EXPECT_EQ(Points(), 2);
}

TEST_F(MiniEventCustomerPageTest, ArrivingParticlesShowTheSlotsForAMomentUnlessThePageOpens) {
    SetOwned({3, 0, 0, 0, 0});
    // The page is closed at this point, and refreshing the counts must not bring its slots into
    // view.
    page->RefreshOrderItems();
    EXPECT_FALSE(slots().sceneObject().activeSelf());
    page->HandleEventPointObjectReachSlot(0, 1, 5, true);
    Seconds(0.3);
    EXPECT_TRUE(slots().sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(slots().alpha, 1.0f);
    EXPECT_EQ(SlotCount(0), "4") << "landed after 0.2 s";
    EXPECT_FLOAT_EQ(page->_customerCanvasGroup->alpha, 0.0f) << "only the slots appear";
    // The slots are still fully shown at 0.3 s. By 3.5 s in total the stay and the fade are over.
    Seconds(3.2);
    EXPECT_FALSE(slots().sceneObject().activeSelf()) << "faded out 3 s later";

    page->HandleEventPointObjectReachSlot(0, 1, 6, true);
    Seconds(1.0);
    // The opening falls inside the slots' short showing. The fade planned by the arrival has to be
    // dropped, otherwise it would hide the slots of an open page during the next four seconds.
    page->ShowPage();
    Seconds(4.0);
    EXPECT_TRUE(slots().sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(slots().alpha, 1.0f);
}

TEST_F(MiniEventCustomerPageTest, AClosedPageShowsNoDraggedItemAndOnlyTheEventsStatusPanelClosesIt) {
    page->OnDragStarted(0, nullptr);
    EXPECT_FALSE(page->IsDragging());
    EXPECT_FALSE(page->DraggedItem->sceneObject().activeSelf());

    page->ShowPage();
    auto& panels = VerrinGamePlatform::Managers::MessagePost<std::string>::Instance();
    using VerrinGamePlatform::Managers::MessageIDs;
    // Two panels of other entities close first. The message goes to every listener, so the page
    // has to compare the name it carries.
    panels.Broadcast(MessageIDs::OnEntityStatusClosed, std::string("EntityStatusButterfly"));
    panels.Broadcast(MessageIDs::OnEntityStatusClosed, std::string("EntityStatusWispBaby"));
    EXPECT_TRUE(page->PageShowing);
    panels.Broadcast(MessageIDs::OnEntityStatusClosed, std::string("EntityStatusMiniEventWisp"));
    EXPECT_FALSE(page->PageShowing);
    EXPECT_FALSE(page->ManualOpenedLock());
}

TEST_F(MiniEventCustomerPageTest, TheOrdersStepOrTheTutorialsForceOpensThePageAndTheFirstOpeningDeals) {
    // Takes back the step that the fixture completed, so the first ShowPage is refused.
    inventory->TutorialBucketData()->completelist.clear();
    page->ShowPage();
    EXPECT_FALSE(page->PageShowing) << "before the orders' step";
    page->ForceShowMenu = true;
    // Marks the orders as not dealt yet, so the forced opening is also the first one. Tier 4 is
    // the single tier owned, so the first order can be expected to ask for it.
    orderData().MenuOpened = false;
    SetOwned({0, 0, 0, 0, 1});
    page->ShowPage();
    EXPECT_TRUE(page->PageShowing);
    EXPECT_EQ((*orderData().CurrentCustomerOrders[0].RequiredOrderItemList)[4], 1)
        << "dealt from what is held";
}

}  // namespace
