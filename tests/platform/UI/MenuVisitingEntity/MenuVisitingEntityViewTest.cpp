// The visitor's offer over the visiting butterfly's rules, started by hand as this game never starts
// them: the species, its set, rarity and size, the egg's price, the count-down and the buy action.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Managers/VisitingEntityManager.h"
#include "platform/UI/MenuVisitingEntity/MenuVisitingEntityView.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingDialogManager.h"
#include "tests/support/RulesFixture.h"

namespace {
namespace visitor_offer_test {

using VerrinGamePlatform::Managers::VisitingEntityManager;
using VerrinGamePlatform::UI::MenuVisitingEntityView;

// The visit's start on the manual clock. The times below are offsets from it, which makes the
// expected count-down easy to work out.
constexpr std::int64_t kArrival = 1'700'000'000;

TEST(MenuVisitingEntityViewTimeTest, TheTimeLeftShowsHoursOnlyFromAnHourAndLeavesOutWholeDays) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 3725 s is 1 h, 2 min and 5 s. The hours appear at 3600 and not yet at 3599. 90061 s is one
    // day plus 3661 s, and the day is dropped, leaving 01:01:01. A negative rest reads as zero.
    for (const Case c :
         {Case{3725, "01:02:05"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
          Case{90061, "01:01:01"}, Case{0, "00:00"}, Case{-5, "00:00"}})
        EXPECT_EQ(MenuVisitingEntityView::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

// Runs the visitor rules and the offer view together over two species of one set, with a hand-set
// clock and a real coroutine runner in the engine's scene.
class MenuVisitingEntityViewTest : public test::RulesFixture {
protected:
    MenuVisitingEntityViewTest() {
        auto set = MakeSet("E01", 1, 2);
        set->layMulti = 5;
        set->setName = "Eventide";
        table<SetDetailsItem>().items = {set};
        table<SpeciesItem>().items = {Species("e11", "E01"), Species("e12", "E01", "Rare", "Large")};
        tables.init(reference, &misc, nullptr, &buffs);
        reference.ManualStart();
        time.SetEpoch(kArrival);
        // The score, the matured e11 and the tables are all in place before the manager starts,
        // because the visitor is chosen from them. The test expects e12 to be that choice.
        inventory->SetPlayerScore(300);
        Counters("e11").numMatured = 1;
        runner = &engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
        // The set has two texts: its own setName, Eventide, goes into the description, while the
        // localised E01, Eventide set, is the region's name. Different words show which one a
        // label took.
        texts.texts = {{"VISITOR_DESC", "A visitor from {0}"},
                       {"e12", "Glasswing"},
                       {"E01", "Eventide set"},
                       {"Rare", "rare"},
                       {"Large", "large"}};
        visitors.Init(&configuration, inventory.get(), &time, &miniEvents, &reference, runner, {}, &registry,
                      {}, &dialogs, {}, &analytics, &texts, {}, &rules);
        visitors.ManualStart();
        view = &MenuVisitingEntityView::BuildScene(engine.activeScene());
        // The view comes after the started manager, which it asks for the price and the time left.
        view->Init(nullptr, &texts, &reference, nullptr, &visitors);
    }
    // The manager is cleaned up while the scene, the runner and the services it was given still
    // exist.
    ~MenuVisitingEntityViewTest() override { visitors.CleanupManager(); }

    void Frame() { engine.tick(1.0 / 60.0); }

    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    Gatewise::CoroutineManager* runner = nullptr;
    test::FakeLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    VisitingEntityManager visitors;
    MenuVisitingEntityView* view = nullptr;
};

TEST_F(MenuVisitingEntityViewTest, TheOfferShowsTheVisitorAndItsPriceAndCountsDownUntilTheVisitEnds) {
    // The whole test rests on this choice. With another visitor the clock and price checks would
    // say nothing about the offer, so it stops here.
    ASSERT_EQ(visitors.CurrentVisitorID, "e12");
    int bought = 0;
    view->SetUp("e12", [&] { ++bought; });
    EXPECT_EQ(view->Title->text, "Glasswing");
    EXPECT_EQ(view->Desc->text, "A visitor from Eventide");
    EXPECT_EQ(view->RegionName->text, "Eventide set");
    EXPECT_EQ(view->RarityName->text, "rare");
    EXPECT_EQ(view->SizeName->text, "large");
    // The price is asked from the manager, so a change of the price rules does not break the test.
    // What is checked is that the label follows them.
    EXPECT_EQ(view->costLabel->text, std::to_string(visitors.GetSpecialVisitorLayCost("e12")));
    EXPECT_TRUE(view->RegionObj->activeSelf());

    // The visit lasts 3600 s, so at this moment 59 s are left.
    time.SetEpoch(kArrival + 3600 - 59);
    Frame();
    EXPECT_EQ(view->Timer->text, "00:59");
    // Ten seconds past the end. The formatter would give 00:00 for a negative rest, so the
    // unchanged label proves that the view stopped writing it.
    time.SetEpoch(kArrival + 3600 + 10);
    Frame();
    EXPECT_EQ(view->Timer->text, "00:59") << "the visit is over: the count-down stays as it was";

    view->buyButton->invoke();
    EXPECT_EQ(bought, 1);
    // Closed, the offer forgets its action: an opening never buys an earlier visitor's egg.
    view->sceneObject().setActive(false);
    // Switching the view on again does not bring the action back. Each opening needs its own SetUp
    // before the buy button does anything.
    view->sceneObject().setActive(true);
    view->buyButton->invoke();
    EXPECT_EQ(bought, 1);
}

}  // namespace visitor_offer_test
}  // namespace
