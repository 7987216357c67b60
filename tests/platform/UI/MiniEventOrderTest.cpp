// One customer order card over the running Customer rules: its two faces, the hurry price and its
// spend-protected press across kills and a silent ledger, the serving effect's entry, refund taps, the
// re-roll dialog, the shared shrink-and-grow sequence and its one-time handlers; and, over a wisp atlas,
// that the newest drawing's pictures stay.
#include "platform/UI/MiniEventOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventOrderItemDisplay.h"
#include "tests/support/AssetLoaderFixture.h"
#include "tests/support/CustomerOrdersFixture.h"
#include "tests/support/FakeLocalisationProvider.h"

namespace {

using VerrinGamePlatform::UI::MiniEventOrder;
using Entries = std::vector<MiniEventOrder::OrderItemEntry>;

// The card is wired to the real order rules and inventory, with recording dialogs and a fake text
// provider. A cooldown's end travels from the card through OnCooldownHurriedAction to the rules,
// which then clear the saved time stamp.
class MiniEventOrderTest : public test::CustomerOrdersFixture {
protected:
    MiniEventOrderTest() {
        texts.texts = {{"MINI_EVENT_REROLL_TEXT", "A new order in {0} hours?"}};
        // 1 HC a minute of the priced wait.
        VerrinGamePlatform::Data::HurryTierItem tier;
        // One tier of 100000 steps of 60 s reaches 6000000 s, far past the longest wait priced
        // here (17281 s), so the rate stays the same in all tests.
        tier.numIterations = 100000;
        tier.seconds = 60;
        misc.miscDict->hurryTiers = {tier};
        StartCustomerEvent();
        eng::SceneObject& root = eng::UiBuilder::makeRoot(engine.activeScene(), "Page");
        card = &MiniEventOrder::Build(root, "Card", {0.5f, 0.5f});
        // The first argument is the asset loader. It is null here, so these tests check no
        // pictures; the fixture further down passes a real one.
        card->Init(nullptr, &dialogs, &texts, nullptr, inventory.get(), nullptr, orders.get());
        // What the page does with a cooldown's end.
        lapsed = card->OnCooldownHurriedAction.connect([this](int slot) {
            // The count rises before the rules are told. Without the call that follows, the card
            // would report the end but the order's saved TimeStamp would stay set.
            ++hurried;
            orders->OnCustomerOrderCooldownLapsed(slot);
        });
    }

    // Order 0 cooling down for `left` seconds, the card drawn with its cooldown face.
    void CoolingCard(std::int64_t left) {
        // The order of the steps matters: the rules get the running cooldown, UpdateTime puts the
        // card into cooldown, and only then is it drawn. Drawn first, it would take the normal
        // face.
        SetOrder(0, Order({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, T0 + left));
        card->UpdateTime(left, true);
        card->SetOrderItemUI(1, {{0, false}}, std::string(), 0);
    }
    VerrinGamePlatform::UI::InterfaceButton& hurry() { return *card->_hurryButton; }
    // Goes through the button itself, so the spend protection applies: nothing is charged until
    // its countdown has run out, which is why tests call Settle afterwards.
    void PressHurry() { hurry().Button()->invoke(); }
    // The protection's countdown runs out.
    void Settle(double seconds = 1.5) { engine.tickSeconds(seconds, 1.0 / 60.0); }
    // k is the place on the card, counted from 0, not the tier of the item shown there.
    VerrinGamePlatform::UI::MiniEventOrderItemDisplay& display(int k) { return *card->_orderItemSlots[k]; }
    float rootScale() { return card->_displayRoot->transform().localScale().x; }

    test::FakeLocalisationProvider texts;
    MiniEventOrder* card = nullptr;
    eng::Connection lapsed;
    // Counts the cooldown ends the card reports, including a time that simply runs down to zero,
    // not just paid hurries.
    int hurried = 0;
};

TEST_F(MiniEventOrderTest, TheHurryCostsAFifthOfTheTimeLeftRoundedUpAndTheLabelTellsTheTime) {
    struct Case {
        std::int64_t left;
        // The time left divided by five, rounded up: 6 / 5 = 1.2 gives 2, and 7170 / 5 gives 1434
        // exactly. Even one second left is priced as one second.
        int pricedSeconds;
        const char* label;
    };
    // The last case is one day and five seconds, which puts a day part in front of the hours in
    // the label.
    const Case cases[] = {{1, 1, "00:00:01"},       {5, 1, "00:00:05"},       {6, 2, "00:00:06"},
                          {7200, 1440, "02:00:00"}, {7170, 1434, "01:59:30"}, {86405, 17281, "1.00:00:05"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        card->UpdateTime(c.left, false);
        EXPECT_TRUE(card->CoolDownActive());
        EXPECT_EQ(card->CurrentHurryCost(), inventory->CalcHCForSeconds(c.pricedSeconds));
        EXPECT_EQ(hurry().PriceValue(), card->CurrentHurryCost());
        EXPECT_EQ(card->_coolDownTimeLabel->text, c.label);
    }
    // None of the positive times may report an end. The step to zero below reports exactly one,
    // without a press.
    EXPECT_EQ(hurried, 0);
    card->UpdateTime(0, false);
    EXPECT_FALSE(card->CoolDownActive());
    EXPECT_EQ(hurried, 1);
    EXPECT_EQ(card->_coolDownTimeLabel->text, "00:00:00");
}

TEST_F(MiniEventOrderTest, TheExactPriceHurriesAndOneHCLessOpensTheBuyHCDialog) {
    CoolingCard(7200);
    // 7200 s left are priced as 1440 s, which at 1 HC a minute makes 24 HC.
    const int price = card->CurrentHurryCost();
    // With a price of 0 the balance set below would be negative and the refusal would prove
    // nothing, so the test stops here.
    ASSERT_GT(price, 0);
    save.playerBucket.Inventory.fb = price - 1;
    PressHurry();
    Settle();
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_EQ(hc(), price - 1);
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, T0 + 7200) << "the cooldown runs on";
    EXPECT_FALSE(hurry().Interactable()) << "inert until drawn again";

    // Drawing the card again is what makes the button usable after a refused hurry. Without this
    // step the second press would do nothing.
    card->SetOrderItemUI(1, {{0, false}}, std::string(), 0);
    EXPECT_TRUE(hurry().Interactable());
    save.playerBucket.Inventory.fb = price;
    PressHurry();
    Settle();
    EXPECT_EQ(hc(), 0);
    // The stamp is cleared by the rules through the listener in the fixture, so this also checks
    // that the card reported the end.
    EXPECT_EQ(orderData().CurrentCustomerOrders[0].TimeStamp, 0);
    EXPECT_EQ(hurried, 1);
    // Still the one dialog from the first press: the exact price is enough.
    EXPECT_EQ(dialogs.buyHC, 1);
}

// The charge and the cooldown's end are one frame's change: every save holds both or neither, also
// while the ledger's server keeps its answers; pressing again, or after a kill, charges nothing more.
TEST_F(MiniEventOrderTest, AHurryPressedTwiceChargesOnce) {
    // The ledger takes calls but gives no answers until answerHeld(), so the charge has to show in
    // the save without waiting for a reply.
    ledger.holdAnswers = true;
    CoolingCard(3000);
    // 3000 s left are priced as 600 s, so 10 HC: the balance goes from 50 to 40.
    const int price = card->CurrentHurryCost();
    save.playerBucket.Inventory.fb = 50;
    std::vector<std::string> saves;
    // 150 frames at 60 a second make 2.5 s. The press at frame 1 has time to finish its countdown
    // before frame 100, and the presses at 100 and 101 then meet a cooldown that is already over.
    for (int frame = 0; frame < 150; ++frame) {
        // Taken before the frame's press and tick, so each string is what a kill at that point
        // would leave behind.
        saves.push_back(save.ToJson());
        if (frame == 1 || frame == 100 || frame == 101) PressHurry();
        engine.tickFrames(1, 1.0 / 60.0);
    }
    saves.push_back(save.ToJson());
    EXPECT_EQ(hc(), 50 - price);
    EXPECT_EQ(hurried, 1);
    bool sawBefore = false, sawAfter = false;
    for (const std::string& json : saves) {
        VerrinGamePlatform::Data::VerrinGameSaveData loaded;
        loaded.FromJsonOverwrite(json);
        // A missing balance reads as 0, which fits neither 50 nor 40, so a save that lost the
        // amount fails the check below.
        const std::int64_t held = loaded.playerBucket.Inventory.fb.value_or(0);
        const std::int64_t stamp = loaded.miniEventTarsuBucket.orderData.CurrentCustomerOrders[0].TimeStamp;
        const bool before = held == 50 && stamp == T0 + 3000;
        const bool after = held == 50 - price && stamp == 0;
        // Mixed states fail here: 40 HC with the stamp still set would be a charge without a
        // hurry, and 50 HC with stamp 0 a hurry without a charge.
        ASSERT_TRUE(before || after) << held << " " << stamp;
        (before ? sawBefore : sawAfter) = true;
    }
    // Both states must turn up, or the loop would have missed the moment of the charge and the
    // check above would say little.
    EXPECT_TRUE(sawBefore && sawAfter);
    // The held answers are let go before the calls are counted, so a spend sent again on a late
    // answer would show up as well.
    ledger.answerHeld();
    int spends = 0;
    for (const auto& call : ledgerCalls())
        spends += call.kind == "spend" && call.text == "MiniEventOrderCooldownHurried";
    EXPECT_EQ(spends, 1);

    // Killed during the protection's countdown: the card goes with the scene and nothing is charged.
    SetOrder(1, Order({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, T0 + 600));
    card->UpdateTime(600, false);
    // The last argument moves the card from order 0 to order 1, so the press below concerns the
    // new cooldown.
    card->SetOrderItemUI(1, {{0, false}}, std::string(), 1);
    PressHurry();
    // 0.3 s is well inside the countdown. After the card is destroyed, 2 s more would be enough
    // for a countdown that had outlived it to charge.
    engine.tickSeconds(0.3);
    card->sceneObject().destroy();
    Settle(2.0);
    EXPECT_EQ(hc(), 50 - price);
    EXPECT_EQ(orderData().CurrentCustomerOrders[1].TimeStamp, T0 + 600);
}

TEST_F(MiniEventOrderTest, AHurryOfACooldownThatEndedMeanwhileChargesNothing) {
    CoolingCard(100);
    save.playerBucket.Inventory.fb = 50;
    // The rules end the cooldown directly, behind the card's back, so the card still believes it
    // is cooling down.
    orders->OnCustomerOrderCooldownLapsed(0);
    // Called directly, as the end of the protection would call it. It has to look at the order's
    // state in the rules and not at the card's own; the 50 HC would cover the price, so the
    // balance is not what stops it.
    card->HurryConfirm();
    EXPECT_EQ(hc(), 50);
    EXPECT_EQ(hurried, 0);
}

TEST_F(MiniEventOrderTest, DrawingInCooldownKeepsItemsPointsAndCustomerAndTakesNoDrop) {
    // The arguments are the points, the items as pairs of tier and served state, the customer and
    // the order's slot. Two items fill places 0 and 1, so place 2 is hidden.
    card->SetOrderItemUI(12, {{0, true}, {2, false}}, std::string(), 2);
    EXPECT_EQ(card->_pointsLabel->text, "+12");
    EXPECT_TRUE(card->ColliderEnabled());
    EXPECT_TRUE(card->_normalOrderDisplayRoot->activeSelf());
    EXPECT_TRUE(display(0).sceneObject().activeSelf());
    EXPECT_FALSE(display(2).sceneObject().activeSelf()) << "places beyond the list are hidden";

    card->UpdateTime(100, false);
    // Different points, items and customer are passed on purpose: in cooldown the card must keep
    // what it had and change just its face.
    card->SetOrderItemUI(99, {{4, false}}, std::string("other"), 2);
    EXPECT_EQ(card->_pointsLabel->text, "+12");
    EXPECT_EQ(card->GetOrderItemDataList(), (Entries{{0, true}, {2, false}}));
    EXPECT_FALSE(card->ColliderEnabled());
    EXPECT_FALSE(card->_normalOrderDisplayRoot->activeSelf());
    EXPECT_TRUE(card->_coolDownDisplayRoot->activeSelf());
    const eng::Rect bounds = card->GetBounds();
    // The middle of the card's own bounds is surely inside them, so the refusal comes from the
    // cooldown and not from the position.
    EXPECT_FALSE(card->TakesDropAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2}));
}

TEST_F(MiniEventOrderTest, ASecondServedItemOfATierPlaysItsEffectOnTheSecondEntry) {
    card->SetOrderItemUI(5, {{0, true}, {0, false}, {3, false}}, std::string(), 0);
    // The argument is a tier. The effect goes to the last served entry of that tier: place 0 while
    // one is served, place 1 once both are.
    card->FireParticlesAtOrderItem(0);
    EXPECT_EQ(display(0).FilledEffects(), 1);
    card->SetOrderItemUI(5, {{0, true}, {0, true}, {3, false}}, std::string(), 0);
    card->FireParticlesAtOrderItem(0);
    // FilledEffects adds up over the test, so a 1 here means the second call did not play on place
    // 0 again.
    EXPECT_EQ(display(0).FilledEffects(), 1);
    EXPECT_EQ(display(1).FilledEffects(), 1);
    card->FireParticlesAtOrderItem(3);  // nothing of the tier served
    EXPECT_EQ(display(2).FilledEffects(), 0);
}

TEST_F(MiniEventOrderTest, AServedItemTapsBackUntilItsOrderCompletes) {
    SetOwned({0, 0, 0, 0, 0});
    // The order wants two of tier 0 and has one. Tapping the served one moves it back: served goes
    // from 1 to 0 and owned from 0 to 1.
    SetOrder(0, Order({2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}));
    card->SetOrderItemUI(2, {{0, true}, {0, false}}, std::string(), 0);
    display(1)._button->invoke();  // not served: the tap does nothing
    EXPECT_EQ(Owned()[0], 0);
    display(0)._button->invoke();
    EXPECT_EQ(Owned()[0], 1);
    EXPECT_EQ(Served(0)[0], 0);

    card->SetOrderItemUI(2, {{0, true}, {0, true}}, std::string(), 0);
    // From completion on, neither served item may be taken back and the card accepts no drop,
    // although both places are still drawn as served.
    card->HandleOrderComplete();
    EXPECT_FALSE(card->ColliderEnabled());
    EXPECT_FALSE(display(0)._button->interactable);
    EXPECT_FALSE(display(1)._button->interactable);
}

TEST_F(MiniEventOrderTest, AConfirmedReRollReportsOnceAndComesBackAfterAShortPauseWithTheCooldownFace) {
    std::vector<int> reRolls;
    const eng::Connection told =
        card->OnReRollPressedAction.connect([&reRolls](int slot) { reRolls.push_back(slot); });
    card->SetOrderItemUI(4, {{1, false}}, std::string(), 1);
    card->_reRollButton->Button()->invoke();
    // Stops the test when no dialog was opened, since the lines below read the first one.
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "A new order in 2 hours?");
    EXPECT_FALSE(dialogs.opened[0].cancel) << "cancelling does nothing";
    EXPECT_TRUE(reRolls.empty());

    int shrunk = 0;
    // Adding up the points instead of counting calls lets one number check both: 4 means one call
    // with the order's 4 points, a second call would make it 8.
    card->AddScaledDownOnce([&shrunk](eng::Vector3, int points) { shrunk += points; });
    dialogs.opened[0].confirm();
    EXPECT_EQ(reRolls, (std::vector<int>{1}));
    // The cooldown starts at the confirmation itself, before any frame of the shrinking.
    EXPECT_TRUE(card->CoolDownActive());
    engine.tickSeconds(0.75, 1.0 / 60.0);
    EXPECT_EQ(shrunk, 4) << "at zero size, with the order's points";
    EXPECT_NEAR(rootScale(), 0.0f, 0.05f);
    // 1.25 s in all, which covers the shrinking, the short pause and the growing.
    engine.tickSeconds(0.5, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(rootScale(), 1.0f) << "0.1 s at zero size, then 0.3 s back";
    EXPECT_EQ(card->PendingScaledDownHandlers(), 0u);
    // The drawing after the sequence must pick the cooldown face, even though it is handed a
    // normal list of items.
    card->SetOrderItemUI(4, {{1, false}}, std::string(), 1);
    EXPECT_TRUE(card->_coolDownDisplayRoot->activeSelf());
}

TEST_F(MiniEventOrderTest, ACompletionPausesAtZeroSizeWithRaysAndACancelledSequenceDropsItsHandlers) {
    card->SetOrderItemUI(9, {{0, true}}, std::string(), 0);
    int shrunk = 0;
    card->AddScaledDownOnce([&shrunk](eng::Vector3, int) { ++shrunk; });
    card->HandleOrderComplete();
    // The times are counted from the completion: at 1.0 s the card has shrunk and the handler has
    // run, at 2.0 s it still rests at zero size, and at 3.2 s it is back at full size with the
    // rays gone.
    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_EQ(shrunk, 1);
    EXPECT_GT(card->_rays->color.a, 0.5f);
    engine.tickSeconds(1.0, 1.0 / 60.0);
    EXPECT_NEAR(rootScale(), 0.0f, 0.01f) << "1.7 s at zero size";
    engine.tickSeconds(1.2, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(rootScale(), 1.0f);
    EXPECT_FLOAT_EQ(card->_rays->color.a, 0.0f);

    // The page closes mid-sequence: the waiting handler goes with the sequence.
    card->AddScaledDownOnce([&shrunk](eng::Vector3, int) { ++shrunk; });
    card->HandleOrderComplete();
    // 0.2 s is too early for the handler to have run, so it is still waiting when the card is
    // hidden.
    engine.tickSeconds(0.2, 1.0 / 60.0);
    card->sceneObject().setActive(false);
    EXPECT_EQ(card->PendingScaledDownHandlers(), 0u);
    // Hiding puts back scale and collider at once; otherwise the card would reappear half shrunk
    // and refuse drops.
    EXPECT_FLOAT_EQ(rootScale(), 1.0f);
    EXPECT_TRUE(card->ColliderEnabled());
    card->sceneObject().setActive(true);
    // Long enough for the handler's moment in a full sequence, so a count still at 1 shows that
    // reopening does not resume the cancelled one.
    engine.tickSeconds(3.0, 1.0 / 60.0);
    EXPECT_EQ(shrunk, 1);
}

// ---- Pictures ----

class MiniEventOrderPicturesTest : public test::AssetLoaderFixture {
protected:
    void SetUp() override {
        // The pictures of tiers 0, 2 and 4, the ones the two drawings below ask for. Apart from
        // the loader the card gets null for everything, which is enough for drawing.
        addAtlas(address("miniEventWispPath"), {"common_orderItem", "rare_orderItem", "legendary_orderItem"});
        start();
        card = &MiniEventOrder::Build(engine.createObject("Page"), "Card", {0.5f, 0.5f});
        card->Init(&loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    std::string icon(int k) { return nameOf(card->_orderItemSlots[k]->_icon->sprite); }
    MiniEventOrder* card = nullptr;
};

TEST_F(MiniEventOrderPicturesTest, TheNewestDrawingsPicturesStay) {
    // Two drawings with no tick between them: the first asks for tier 4 on both places, the second
    // for tiers 0 and 2. Pictures of the first that arrive late must not replace those of the
    // second.
    card->SetOrderItemUI(40, {{4, false}, {4, false}}, std::string(), 0);
    card->SetOrderItemUI(3, {{0, true}, {2, false}}, std::string(), 0);
    engine.tickSeconds(0.25);
    EXPECT_EQ(icon(0), "common_orderItem");
    EXPECT_EQ(icon(1), "rare_orderItem");
    // The shadow has to follow the icon, or it would keep the outline of another tier.
    EXPECT_EQ(card->_orderItemSlots[0]->_shadow->sprite, card->_orderItemSlots[0]->_icon->sprite);
    EXPECT_TRUE(card->_orderItemSlots[0]->Completed());
    EXPECT_FALSE(card->_orderItemSlots[1]->Completed());
}

}  // namespace
