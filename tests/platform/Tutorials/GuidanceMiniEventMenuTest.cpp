// The mini-event menu's lasting guidance over the real manager and garden rules of a running event on the
// manual clock: the garden page's markers and planting hints, the reward page's switch marker, the hints'
// pulse across a refresh, the listeners only while a page shows, and a wisp event left alone.
#include "platform/Tutorials/GuidanceMiniEventMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/Enumerations/MiniEventSeedPackTypes.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "platform/UI/ScaleUIOscillatorComponent.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"

namespace {

using VerrinGamePlatform::Managers::MiniEventGardenSubmanager;
using VerrinGamePlatform::Tutorials::GuidanceMiniEventMenu;
using Tab = GuidanceMiniEventMenu::MiniEventTabType;

// One page's guidance with every marker and a hint per seed type, each hint with its image.
struct Page {
    GuidanceMiniEventMenu* guidance = nullptr;
    VerrinGamePlatform::UI::ScaleUIOscillatorComponent* pulse = nullptr;

    bool Shown(const eng::Ref<eng::SceneObject>& marker) const { return marker.get()->activeSelf(); }
    bool Tab() const { return Shown(guidance->_changeTabButtonAttentionObject); }
    bool Deals() const { return Shown(guidance->_specialDealsButtonAttentionObject); }
    bool Fertiliser() const { return Shown(guidance->_fertiliserButtonAttentionObject); }
    bool Premium() const { return Shown(guidance->_premiumSeedBagButtonAttentionObject); }
    std::vector<bool> Hints() const {
        std::vector<bool> shown;
        for (const auto& hint : guidance->_seedPlantingGuidanceObjectArray) shown.push_back(Shown(hint));
        return shown;
    }
    eng::Image& HintImage(std::size_t type) const {
        return *guidance->_seedPlantingGuidanceObjectArray[type].get()->getComponent<eng::Image>();
    }
};

class GuidanceMiniEventMenuTest : public test::MiniEventFixture {
protected:
    GuidanceMiniEventMenuTest() {
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        test::FillGardenTables(reference, misc);
        auto prices = misc.miscDict;
        setMisc({{"miniEvntUnlckScr", "0"}});
        misc.miscDict = prices;
        rules.Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry, &audio,
                   random, &runner, analytics);
    }

    void StartEvent(MiniEventType type = MiniEventType::Garden) {
        Item("event", T0 - 10, T0 + 14 * DaySeconds, type);
        manager->ManualStart(false);
    }

    // A page shown once its services are given, as the menu's installer gives them.
    Page MakePage(Tab type, bool pulsing = false) {
        eng::SceneObject& object = engine.createObject(type == Tab::Garden ? "GardenPage" : "RewardPage");
        object.setActive(false);
        auto& guidance = object.addComponent<GuidanceMiniEventMenu>();
        guidance._miniEventPageType = type;
        guidance._fadeInSeedGuidance = pulsing;
        const auto marker = [&object](const std::string& name) {
            eng::SceneObject& made = object.createChild(name);
            made.setActive(false);
            return eng::Ref<eng::SceneObject>(made);
        };
        eng::SceneObject& tab = object.createChild("TabButton");
        Page page{&guidance, &tab.addComponent<VerrinGamePlatform::UI::ScaleUIOscillatorComponent>()};
        guidance._tabButtonUIOscillator = *page.pulse;
        guidance._changeTabButtonAttentionObject = marker("TabAttention");
        guidance._fertiliserButtonAttentionObject = marker("FertiliserAttention");
        guidance._specialDealsButtonAttentionObject = marker("DealsAttention");
        guidance._premiumSeedBagButtonAttentionObject = marker("PremiumAttention");
        for (int seed = 0; seed < MiniEventGardenSubmanager::SEED_TYPE_COUNT; ++seed) {
            eng::Ref<eng::SceneObject> hint = marker("Hint" + std::to_string(seed));
            hint.get()->addComponent<eng::Image>();
            guidance._seedPlantingGuidanceObjectArray.push_back(hint);
        }
        guidance.Init(manager.get(), &rules, inventory.get());
        object.setActive(true);
        engine.tick(1.0 / 60.0);
        return page;
    }

    // Seeds gained, told as the rules tell an opened pack's.
    void Seeds(int type, int count) {
        inventory->MiniEventModifySeed(type, count);
        rules.OnSeedChangedAction();
    }

    test::FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    MiniEventGardenSubmanager rules;
};

TEST_F(GuidanceMiniEventMenuTest, OneSeedShowsNoPlantingHintOnTheGardenPageButTheRewardPagesSwitchPulses) {
    StartEvent();
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    Seeds(0, 1);
    const Page garden = MakePage(Tab::Garden);
    EXPECT_EQ(garden.Hints(), std::vector<bool>(5, false));
    EXPECT_TRUE(garden.Deals()) << "the deals have not been viewed";
    EXPECT_FALSE(garden.Tab());
    EXPECT_FALSE(garden.Fertiliser()) << "nothing grows to fertilise";
    const Page reward = MakePage(Tab::Reward);
    EXPECT_TRUE(reward.Tab());
    EXPECT_TRUE(reward.pulse->running);

    // A second seed: the hints of the kinds owned, and the deals marker gives way to them.
    Seeds(2, 1);
    EXPECT_EQ(garden.Hints(), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_FALSE(garden.Deals());
    // Deals seen and the seeds planted but one: the garden page shows nothing to do but fertilise.
    manager->ViewEventDeals();
    ASSERT_TRUE(rules.PlantSeedOnSpot(0, 0));
    EXPECT_EQ(garden.Hints(), std::vector<bool>(5, false));
    EXPECT_FALSE(garden.Deals());
    EXPECT_TRUE(garden.Fertiliser());
}

TEST_F(GuidanceMiniEventMenuTest, BeforeTheRewardClaimStepNoPlantingHintOrDealsMarkerShows) {
    StartEvent();
    Seeds(0, 2);
    rules.SetOwnedSeedPackNum(VerrinGamePlatform::Enumerations::MiniEventSeedPackTypes::seedPackB, 1);
    const Page garden = MakePage(Tab::Garden);
    EXPECT_EQ(garden.Hints(), std::vector<bool>(5, false));
    EXPECT_FALSE(garden.Deals());
    EXPECT_TRUE(garden.Premium());
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    garden.guidance->HandleGuidanceTasks();
    EXPECT_EQ(garden.Hints(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(GuidanceMiniEventMenuTest,
       ARipePlantHidesTheGardenSwitchAndShowsTheRewardSwitchOnlyWithNoRewardWaiting) {
    StartEvent();
    Seeds(0, 1);
    ASSERT_TRUE(rules.PlantSeedOnSpot(0, 0));
    time.SetEpoch(T0 + DaySeconds);
    ASSERT_TRUE(rules.AnyPlantReadyToHarvest());
    manager->GivePoints(10, 0);
    ASSERT_TRUE(manager->AnyRewardNews());
    const Page garden = MakePage(Tab::Garden);
    const Page reward = MakePage(Tab::Reward);
    EXPECT_FALSE(garden.Tab()) << "rewards wait, but the ripe plant comes first";
    EXPECT_FALSE(garden.pulse->running);
    EXPECT_FALSE(reward.Tab());

    // The reward claimed: the reward page points back to the ripe plant; the garden page's switch stays off.
    ASSERT_FALSE(manager->RewardNodeList().empty());
    manager->RewardNodeList()[0].ClaimRewardAction();
    ASSERT_FALSE(manager->AnyRewardNews());
    EXPECT_TRUE(reward.Tab());
    EXPECT_TRUE(reward.pulse->running);
    EXPECT_FALSE(garden.Tab());
}

TEST_F(GuidanceMiniEventMenuTest, AHintShownBeforeARefreshKeepsItsAlphaWhenItsPulseStartsAgain) {
    StartEvent();
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    Seeds(1, 2);
    const Page garden = MakePage(Tab::Garden, true);
    eng::Image& hint = garden.HintImage(1);
    EXPECT_NEAR(hint.color.a, 0.0f, 0.01f) << "its fade began from 0 a frame ago";
    engine.tickSeconds(1.5);
    const float halfway = hint.color.a;
    EXPECT_NEAR(halfway, 0.65f * 0.5f, 0.05f);
    // A refresh (a seed gained) shows the same hint again: it carries on from where it stood.
    Seeds(3, 1);
    EXPECT_NEAR(hint.color.a, halfway, 0.01f);
    EXPECT_NEAR(garden.HintImage(3).color.a, 0.0f, 0.01f) << "a newly shown hint fades in from 0";
    engine.tickSeconds(3.0);
    EXPECT_GT(hint.color.a, halfway);
    EXPECT_LE(hint.color.a, 0.65f + 1e-4f);
}

TEST_F(GuidanceMiniEventMenuTest, AHiddenPageHearsNothingAndAShownOneRefreshesAtOnce) {
    StartEvent();
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    const Page garden = MakePage(Tab::Garden);
    ASSERT_TRUE(garden.Deals());
    garden.guidance->sceneObject().setActive(false);
    Seeds(0, 2);
    EXPECT_EQ(garden.Hints(), std::vector<bool>(5, false));
    garden.guidance->sceneObject().setActive(true);
    EXPECT_EQ(garden.Hints(), (std::vector<bool>{true, false, false, false, false}));
}

// A capture event's menu: the markers stay as they were, shown or hidden.
TEST_F(GuidanceMiniEventMenuTest, AWispEventChangesNothing) {
    inventory->CompleteTutorial(GuidanceMiniEventMenu::PlantingHintsAfterStep);
    Seeds(0, 2);
    StartEvent(MiniEventType::Capture);
    ASSERT_NE(manager->ActiveMiniEvent(), nullptr);
    ASSERT_EQ(manager->ActiveMiniEvent()->type, MiniEventType::Capture);
    for (const Tab type : {Tab::Garden, Tab::Reward}) {
        const Page page = MakePage(type);
        page.guidance->_changeTabButtonAttentionObject.get()->setActive(true);
        page.guidance->_seedPlantingGuidanceObjectArray[4].get()->setActive(true);
        page.guidance->HandleGuidanceTasks();
        EXPECT_TRUE(page.Tab());
        EXPECT_TRUE(page.Hints()[4]);
        EXPECT_FALSE(page.Deals());
    }
}

}  // namespace
