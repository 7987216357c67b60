// The visiting butterfly, started by hand (this game never starts it): when one may come, which species,
// its stay and its restoring from the save, the egg's price and its purchase, and the 2 s update.
#include "platform/Managers/VisitingEntityManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "tests/support/RulesFixture.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingDialogManager.h"

namespace {
namespace visitor_test {

using VerrinGamePlatform::Managers::VisitingEntityManager;

// Times are whole epoch seconds in 64 bits. kArrival is where the fixture sets the fake clock, and
// the tests count their offsets from it.
constexpr std::int64_t kArrival = 1'700'000'000;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// Eggs at half price, so the buffed cost differs from the plain one.
class HalfPriceEggs : public test::RecordingBuffManager {
public:
    // With a lay cost of 5 this gives 2.5, a fraction, so the price test can also tell where the
    // rounding takes place.
    float GetMultiplierEggLayPrice() const override { return 0.5f; }
};

// One manager wired to fakes and an in-memory save, with its events recorded in vectors. Moving
// the clock alone changes nothing: a test calls ManualStart or UpdateVisitor itself, or ticks the
// engine so that the manager's own loop does it. The constructor does not start the manager, so
// each test can prepare counters, score and save first.
class VisitingEntityManagerTest : public test::RulesFixture {
protected:
    VisitingEntityManagerTest() {
        // E01 and E02: calendar event sets; N01: a normal set.
        table<SetDetailsItem>().items = {MakeSet("E01", 1, 2), MakeSet("E02", 2, 2), MakeSet("N01", 3, 1)};
        // Each species then costs 1 x 5 = 5 to lay before the buff.
        for (const auto& set : table<SetDetailsItem>().items) set->layMulti = 5;
        table<SpeciesItem>().items = {Species("e11", "E01"), Species("e12", "E01"), Species("e21", "E02"),
                                      Species("n31", "N01")};
        // The half-price buff goes in here, so the lay costs from the reference are already
        // buffed.
        tables.init(reference, &misc, nullptr, &halfPrice);
        reference.ManualStart();
        time.SetEpoch(kArrival);
        // Exactly the lowest score at which a visitor may come, so the other tests are not held
        // back by the score gate.
        inventory->SetPlayerScore(300);
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        texts.texts = {{"LAY_SPECIAL", "Lay one for {0} {1}?"}, {"HC_PLURAL", "gems"}};
        // This manager gets the coroutine runner and so can run its own timed update. The managers
        // that two tests build locally get an empty one and are driven by direct calls alone.
        visitors.Init(&configuration, inventory.get(), &time, &miniEvents, &reference, runner, {}, &registry,
                      {}, &dialogs, {}, &analytics, &texts, {}, &rules);
        Listen(visitors);
        subscriptions.push_back(visitors.OnVisitorLayRequested.connect([this] { ++layRequests; }));
    }

    // Both event vectors are shared by every manager passed in, so a test that uses several
    // managers clears them between cases.
    void Listen(VisitingEntityManager& manager) {
        subscriptions.push_back(
            manager.OnVisitorCreated.connect([this](const std::string& id) { created.push_back(id); }));
        subscriptions.push_back(
            manager.OnVisitorDestroyed.connect([this](const std::string& id) { destroyed.push_back(id); }));
    }

    void At(std::int64_t timestamp) { time.SetEpoch(timestamp); }
    // Writes both halves of a saved visit. An empty id with an arrival time stands for a visit
    // that is over but whose cool-down still counts from that time.
    void Saved(const std::string& id, std::int64_t arrival) {
        inventory->SetVisitingEntityID(id);
        inventory->SetVisitingEntityStartTimestamp(arrival);
    }
    // Puts the balance straight into the save bucket, so setting it up is no purchase or reward
    // and hc() reads it back.
    void Hc(std::int64_t amount) { save.playerBucket.Inventory.fb = amount; }

    HalfPriceEggs halfPrice;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    Gatewise::CoroutineManager* runner = nullptr;
    test::FakeLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    VisitingEntityManager visitors;
    std::vector<std::string> created, destroyed;
    int layRequests = 0;
    // Declared last and so destroyed first: the connections go before the manager and before the
    // vectors their callbacks write to.
    std::vector<eng::Connection> subscriptions;
};

// The score is checked on each attempt, not only at the start. At 299 neither 30 nor 90 days since
// the last arrival bring anyone; raising it to 300 at the same instant lets the next update create
// the visitor.
TEST_F(VisitingEntityManagerTest, NoVisitorComesBelowAScoreOf300HoweverLongTheCoolDownHasRun) {
    Counters("e11").numMatured = 1;  // E01 partly discovered
    inventory->SetPlayerScore(299);
    Saved("", kArrival - 30 * kDay);
    visitors.ManualStart();
    At(kArrival + 60 * kDay);
    visitors.UpdateVisitor();
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_TRUE(created.empty());
    inventory->SetPlayerScore(300);
    visitors.UpdateVisitor();
    // E01 holds e11 and e12 and only e11 has matured, so e12 is the one species left to choose and
    // no random pick can change the result.
    EXPECT_EQ(visitors.CurrentVisitorID, "e12");
    EXPECT_EQ(created, std::vector<std::string>{"e12"});
    EXPECT_EQ(inventory->GetVisitingEntityID(), "e12");
    // The new arrival replaces the saved one and is the moment of the update, not the moment at
    // which the cool-down ran out.
    EXPECT_EQ(inventory->GetVisitingEntityStartTimestamp(), kArrival + 60 * kDay);
    EXPECT_EQ(visitors.GetTimeLeftOnCurrentVisitor(), kHour);
}

// The wait is three days plus the visit's hour, 259200 + 3600 = 262800 s from the arrival. A
// purchase halves only the days: 129600 + 3600 = 133200 s.
TEST_F(VisitingEntityManagerTest, TheCoolDownCountsFromTheArrivalAndIsHalvedAfterAPurchase) {
    Counters("e11").numMatured = 1;
    struct Case {
        bool purchased;
        std::int64_t after;
        bool comes;
    };
    // The fourth row is exactly half of the whole wait, 131400 s, and must still bring nobody,
    // which shows that the hour is not halved. The second and third rows lie one second apart
    // around the full limit.
    const std::vector<Case> cases = {{false, 3 * kDay + kHour / 2, false},
                                     {false, 3 * kDay + kHour - 1, false},
                                     {false, 3 * kDay + kHour, true},
                                     {true, 3 * kDay / 2 + kHour / 2, false},
                                     {true, 3 * kDay / 2 + kHour, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.purchased ? "bought " : "not bought ") << c.after);
        // A new manager for each case, because the purchase flag lives in the manager and would
        // otherwise shorten the wait of the next case.
        VisitingEntityManager manager;
        manager.Init(&configuration, inventory.get(), &time, &miniEvents, &reference, {}, {}, &registry, {},
                     &dialogs, {}, &analytics, &texts, {}, &rules);
        // An arrival of 0 lies so far back that any cool-down is over, so ManualStart can create
        // the visitor itself.
        Saved("", 0);
        At(kArrival);
        manager.ManualStart();
        ASSERT_EQ(manager.CurrentVisitorID, "e12") << "the first visitor comes at once";
        if (c.purchased) {
            Hc(1000);
            // The returned task is dropped, yet the visit must be over at the check below with no
            // engine tick between, so the purchase has to run to its end inside this call.
            Quorrel::Awaiting::Forget(manager.ExecutePurchaseSequenceAsync("e12", 6));
        } else {
            // Without a purchase the visit has to run out first. It ends at the hour, and the
            // cool-down goes on counting from kArrival, not from this moment.
            At(kArrival + kHour);
            manager.UpdateVisitor();
        }
        ASSERT_FALSE(manager.IsVisitingEntityActive());
        At(kArrival + c.after);
        manager.UpdateVisitor();
        EXPECT_EQ(manager.IsVisitingEntityActive(), c.comes);
    }
}

// The manager starts with an empty visitor id and a known arrival. One and a half days plus an
// hour would be enough after a purchase, but a fresh manager cannot know of one and so waits the
// full three days plus an hour.
TEST_F(VisitingEntityManagerTest, AfterARestartTheLongerCoolDownAppliesFromTheSavedArrival) {
    Counters("e11").numMatured = 1;
    Saved("", kArrival);
    At(kArrival + 3 * kDay / 2 + kHour);
    visitors.ManualStart();
    EXPECT_FALSE(visitors.IsVisitingEntityActive()) << "whether it was bought is not saved";
    At(kArrival + 3 * kDay + kHour);
    visitors.UpdateVisitor();
    EXPECT_TRUE(visitors.IsVisitingEntityActive());
}

// The choice has two steps. A set counts as partly discovered by numMatured and then offers its
// species that have not matured. If there is no such set, highestLevelReached decides, and event
// species still at level 0 are eligible.
TEST_F(VisitingEntityManagerTest, TheVisitorIsAnUndiscoveredSpeciesOfAPartlyDiscoveredEventSet) {
    struct Case {
        std::vector<std::string> matured;
        std::vector<std::string> ownedAboveZero;
        std::string visitor;
    };
    const std::vector<Case> cases = {
        // E01 partly discovered: its missing species.
        {{"e11"}, {}, "e12"},
        // No event set partly discovered (E01 complete, E02 untouched): an event species never owned above
        // level 0; a normal set's species never comes.
        {{"e11", "e12"}, {"e11", "e12"}, "e21"},
        // Every event species owned above level 0: nobody.
        {{"e11", "e12", "e21"}, {"e11", "e12", "e21"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitor);
        // The counters outlast a case, so all four species are reset before the row's own values
        // go in.
        for (const char* id : {"e11", "e12", "e21", "n31"}) {
            Counters(id).numMatured = 0;
            Counters(id).highestLevelReached = 0;
        }
        for (const auto& id : c.matured) Counters(id).numMatured = 1;
        for (const auto& id : c.ownedAboveZero) Counters(id).highestLevelReached = 2;
        // Scripts up to two random picks as index 0, the first candidate. Draws left over are
        // cleared after the call so that they cannot leak into the next case.
        rng.queueInts({0, 0});
        EXPECT_EQ(visitors.GetLegalVisitorIfPossible(), c.visitor);
        rng.clearScript();
    }
}

// Without a mini event e12 is chosen from the partly discovered E01. Once E01 belongs to the
// running event, that step has no set left.
TEST_F(VisitingEntityManagerTest, ARunningMiniEventsSetIsNeverTheVisitorsSet) {
    Counters("e11").numMatured = 1;
    Counters("e21").highestLevelReached = 2;  // not a fallback either
    EXPECT_EQ(visitors.GetLegalVisitorIfPossible(), "e12");
    // No level was raised for e12, so the fallback would still accept it by level alone. The empty
    // result shows that the event's set is excluded there too.
    miniEvents.currentSet = "E01";
    EXPECT_EQ(visitors.GetLegalVisitorIfPossible(), "") << "neither as a candidate set nor among the others";
}

// The stay is one hour with the end excluded: at 3599 s one second is left, at 3600 s the visit is
// over. The id is cleared but the arrival is kept, because the cool-down is measured from it.
TEST_F(VisitingEntityManagerTest, AVisitLeavesAfterItsHourWithTheDestroyedEventAndKeepsItsArrival) {
    Counters("e11").numMatured = 1;
    visitors.ManualStart();
    ASSERT_TRUE(visitors.IsVisitingEntityActive());
    At(kArrival + kHour - 1);
    visitors.UpdateVisitor();
    EXPECT_EQ(visitors.GetTimeLeftOnCurrentVisitor(), 1);
    EXPECT_TRUE(destroyed.empty());
    At(kArrival + kHour);
    // The update that ends the visit brings no successor, since only one hour of the cool-down has
    // passed.
    visitors.UpdateVisitor();
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_EQ(destroyed, std::vector<std::string>{"e12"});
    EXPECT_EQ(inventory->GetVisitingEntityID(), "");
    EXPECT_EQ(inventory->GetVisitingEntityStartTimestamp(), kArrival);
    EXPECT_EQ(visitors.GetTimeLeftOnCurrentVisitor(), 0);
}

// Half an hour after the arrival the saved visitor is restored and announced as created. After
// five hours it is only announced as destroyed, with no created event before it. Both ways the
// manager takes over the saved arrival.
TEST_F(VisitingEntityManagerTest, ASavedVisitorIsRestoredOrExpiredAtTheStart) {
    struct Case {
        std::int64_t now;
        bool stays;
    };
    for (const Case& c : {Case{kArrival + kHour / 2, true}, Case{kArrival + 5 * kHour, false}}) {
        SCOPED_TRACE(c.now);
        created.clear();
        destroyed.clear();
        VisitingEntityManager manager;
        manager.Init(&configuration, inventory.get(), &time, &miniEvents, &reference, {}, {}, &registry, {},
                     &dialogs, {}, &analytics, &texts, {}, &rules);
        // Must come before ManualStart, which raises the created or destroyed event during the
        // call.
        Listen(manager);
        Saved("e21", kArrival);
        At(c.now);
        manager.ManualStart();
        EXPECT_EQ(manager.IsVisitingEntityActive(), c.stays);
        EXPECT_EQ(created, c.stays ? std::vector<std::string>{"e21"} : std::vector<std::string>{});
        EXPECT_EQ(destroyed, c.stays ? std::vector<std::string>{} : std::vector<std::string>{"e21"});
        EXPECT_EQ(inventory->GetVisitingEntityID(), c.stays ? "e21" : "");
        EXPECT_EQ(manager.LastVisitorStartTime, kArrival);
    }
}

// Five hours is well past the stay, so a known species would be cleared from the save and reported
// as destroyed. An id missing from the species table is left as it is, and raises neither event.
TEST_F(VisitingEntityManagerTest, ASavedStayOfAnUnknownSpeciesStaysInTheSaveAndIsLogged) {
    Saved("zz9", kArrival);
    At(kArrival + 5 * kHour);
    visitors.ManualStart();
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(inventory->GetVisitingEntityID(), "zz9");
    EXPECT_EQ(inventory->GetVisitingEntityStartTimestamp(), kArrival);
    EXPECT_TRUE(capture.contains("The saved visitor zz9 is not a known species"));
    EXPECT_EQ(visitors.LastVisitorStartTime, kArrival) << "its arrival still drives the cool-down";
}

TEST_F(VisitingEntityManagerTest, TheEggPriceIsTwiceTheBuffedLayCost) {
    // Lay cost 1 x 5, halved by the buff and rounded up: 3; twice that is 6 (not 5, nor 10).
    EXPECT_EQ(reference.GetLayCostForID("e12", true), 3);
    EXPECT_EQ(visitors.GetSpecialVisitorLayCost("e12"), 6);
    // The settings change after Init and the next price follows them, so the multiplier is read on
    // each call. It applies to the rounded cost: 3 x 3 = 9, where 2.5 x 3 rounded up would give 8.
    configuration.SetVisitingEntitySettings([] {
        VerrinGamePlatform::Configuration::VisitorSettings settings;
        settings.visitorEggCostMulti = 3;
        return settings;
    }());
    EXPECT_EQ(visitors.GetSpecialVisitorLayCost("e12"), 9);
}

// The balance of 5 is one gem short of the price of 6. The check comes before the confirmation, so
// only the buy-gems dialog opens, and the visit goes on so that the player can return to it.
TEST_F(VisitingEntityManagerTest, TheOfferAsksForMoreGemsWhenThePlayerCannotPayAndChargesNothing) {
    Counters("e11").numMatured = 1;
    visitors.ManualStart();
    Hc(5);
    visitors.BuyVisitorEgg("e12", 6);
    EXPECT_EQ(dialogs.buyHC, 1);
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(hc(), 5);
    EXPECT_TRUE(visitors.IsVisitingEntityActive());
}

// BuyVisitorEgg only opens a dialog; the charge comes when it is confirmed. The visitor is checked
// again at that point, which is what turns away a second confirmation.
TEST_F(VisitingEntityManagerTest, AConfirmedPurchaseChargesOnceEndsTheVisitAndAsksForTheEggOnce) {
    Counters("e11").numMatured = 1;
    visitors.ManualStart();
    Hc(10);
    visitors.BuyVisitorEgg("e12", 6);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "Lay one for 6 gems?");
    // Two offers confirmed (a second tap, a second dialog): one egg, one charge.
    visitors.BuyVisitorEgg("e12", 6);
    ASSERT_EQ(dialogs.opened.size(), 2u);
    // The first confirmation takes 6 of the 10 gems and ends the visit. The second could not be
    // paid from the remaining 4 either, so the log line checked below shows that it failed for
    // want of a visitor, not of gems.
    dialogs.opened[0].confirm();
    dialogs.opened[1].confirm();
    EXPECT_EQ(hc(), 4);
    EXPECT_EQ(layRequests, 1) << "the egg is asked for with the payment";
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_TRUE(visitors.WasLastSuccessful);
    EXPECT_EQ(inventory->GetVisitingEntityID(), "");
    EXPECT_TRUE(destroyed.empty()) << "a bought visit raises no destroyed event";
    EXPECT_TRUE(capture.contains("No visitor e12 to buy an egg of; nothing charged"));
    EXPECT_EQ(EventCount("HCSink"), 1);
}

// Two clocks are at work: At moves the time that decides whether a visit is over, while the ticks
// move the frame time that decides when the manager looks.
TEST_F(VisitingEntityManagerTest, TheUpdateRunsEveryTwoSecondsOfFrameTimeUntilCleanUp) {
    Counters("e11").numMatured = 1;
    visitors.ManualStart();
    ASSERT_TRUE(visitors.IsVisitingEntityActive());
    At(kArrival + kHour);
    // The visit is already over by the clock, but 1.5 s of frames do not reach the interval. The
    // 0.6 s below make it 2.1 s.
    engine.tickSeconds(1.5, 0.1);
    EXPECT_TRUE(visitors.IsVisitingEntityActive()) << "not yet two seconds";
    engine.tickSeconds(0.6, 0.1);
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_EQ(destroyed.size(), 1u);

    visitors.CleanupManager();
    // Ten days are well past the cool-down of three days and an hour, so an update still running
    // would create a second visitor within these 5 s.
    At(kArrival + 10 * kDay);
    engine.tickSeconds(5.0, 0.1);
    EXPECT_FALSE(visitors.IsVisitingEntityActive()) << "stopped: nothing is queued";
    EXPECT_EQ(created.size(), 1u);
}

// The saved visit is within its hour and would be restored by ManualStart. Until then the manager
// ignores the save and the offer opens neither of the two dialogs.
TEST_F(VisitingEntityManagerTest, BeforeItsStartNothingIsRestoredAndTheOfferDoesNothing) {
    Saved("e21", kArrival);
    EXPECT_FALSE(visitors.IsVisitingEntityActive());
    EXPECT_EQ(visitors.GetTimeLeftOnCurrentVisitor(), 0);
    visitors.OpenVisitorOfferMenu();
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(dialogs.buyHC, 0);
}

}  // namespace visitor_test
}  // namespace
