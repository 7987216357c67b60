/*
 * Makes bee-flies from chosen saved fields and drives them by hand with frames, nectar, taps and
 * harvests. The stage and reward tables sit in dictionaries shared with the misc data, so a test
 * can change them in place before the step that reads them. Random draws are scripted and
 * animation commands recorded; a pop ends only when a test runs the callback stored with its
 * command. Results are read from the live data, from the saved creature record and, for the pop,
 * from the JSON of the whole save.
 */
#include "game/Entities/BeeFlyEntity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "game/Managers/GardenCensus.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/AbilityManager.h"
#include "tests/game/Entities/MothMovementFixture.h"

namespace {
namespace bee_fly_test {

using Glissom::Entities::BeeFlyEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::RewardItemTier;
using VerrinGamePlatform::Data::RewardStageItem;

// A bee-fly in the butterflies' small garden. Its stages: 1 from level 0 (base 5, target 100), 2 from
// level 2 (base 5, target 200) and 3, the adult, from level 4 (base 5, target 300). The tiers are one row
// each test sets; the set-egg flower never comes unless a test says so. The ability rules know the
// doubled bounty (arg 2).
class BeeFlyEntityTest : public test::MothMovementFixture {
protected:
    // The ability record is put into the rules by hand after Init, under the same id the effect
    // flag uses later. The dictionaries are kept as a shared pointer, so later edits to its tables
    // reach the misc data without setting it again.
    BeeFlyEntityTest() {
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        auto record = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        record->id = "doubleBeeflyBounty";
        record->abilityType = "OTHER";
        record->arg1 = 2;
        abilityRules._Abilities[record->id] = record;
        setMisc({{"beeflySetFlwrChnc", "0.0"}});
        dictionaries = std::make_shared<VerrinGamePlatform::Data::MiscDictionaries>();
        dictionaries->beeflyStageDetails = {Stage(1, 0, 100), Stage(2, 2, 200), Stage(3, 4, 300)};
        dictionaries->beeflyRewards = {Tier(100, "HC")};
        misc.miscDict = dictionaries;
    }

    // The index counts from 0 while the stage counts from 1, so stage 2 gets index 1. The base
    // reward is 5 at every stage, which is why plain rewards below read HC_5.
    static RewardStageItem Stage(int stage, int level, int target) {
        RewardStageItem row;
        row.index = stage - 1;
        row.stage = stage;
        row.level = level;
        row.minHC = 5;
        row.pollenTarget = target;
        return row;
    }
    // The reward type is either a bare kind such as HC or FLOWER, or a full id with its amount,
    // such as SC_7.
    static RewardItemTier Tier(int chance, std::string type) {
        RewardItemTier row;
        row.chance = chance;
        row.rewardType = std::move(type);
        return row;
    }

    // A bee-fly saved with these fields, started by one frame.
    BeeFlyEntity& beeFly(int level = 0, int nectar = 0, int stage = 0) {
        // The order matters: the object is built and given its managers, then its data is filled,
        // and only then is it placed and registered. Its record joins the saved creatures before
        // the first frame, so changes made at the start, such as clamping, can reach the save.
        eng::SceneObject& object = engine.createObject("BeeFly");
        BeeFlyEntity::Template().build(object);
        auto& made = *object.getComponent<BeeFlyEntity>();
        injectBase(made);
        made.InitOwn(*roomManager, &abilityRules, nullptr, nullptr, nullptr);
        // Stands in for the search for a flower by price: it notes the bounds asked for and
        // returns the test's flower, where an empty id means that none fits.
        made.rewardFlowerInHCRange = [this](int low, int high) {
            ranges.emplace_back(low, high);
            return flowerInRange;
        };
        // Counts up from g701, so several bee-flies in one test keep separate saved records.
        made.data.GUID = "g" + std::to_string(700 + ++_made);
        made.data.entityType = VerrinConstants::entityTypes().at("TYPE_BEEFLY");
        made.data.speciesIdentifier = "BeeFly";
        made.data.layerID = "7";
        made.data.currLevel = level;
        made.data.currStage = stage;
        made.data.currNectar = nectar;
        made.data.SetPos(0.0f, 0.0f, 0.0f);
        made.PlaceEntityInWorld();
        made.RegisterEntityWithEntityManager();
        inventory->AddToCreatures(made.data);
        frame();
        return made;
    }
    // Looks up the record by GUID and returns null when there is none. The pointer leads into the
    // save's own list, so read it at once and do not keep it while creatures are added.
    const VerrinGamePlatform::Data::EntityDataItem* saved(const BeeFlyEntity& made) const {
        for (const auto& record : save.creatureBucket.creatures)
            if (record.GUID == made.data.GUID) return &record;
        return nullptr;
    }
    // Ends the pop animation as the animator would: the end callback of the last "Pop_pop" command.
    void endPop() {
        // Searches from the back because other commands may have been recorded after the pop, and
        // an earlier pop must not be ended twice.
        for (auto command = motions.commands.rbegin(); command != motions.commands.rend(); ++command)
            if (command->_actionName == "Pop_pop") {
                command->_onAnimationEnd();
                return;
            }
        FAIL() << "no pop played";
    }

    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    std::shared_ptr<VerrinGamePlatform::Data::MiscDictionaries> dictionaries;
    std::vector<std::pair<int, int>> ranges;
    std::string flowerInRange = "size_2_020";

private:
    int _made = 0;
};

TEST_F(BeeFlyEntityTest, FullnessFollowsTheNectarRatioAndAFullBeeFlyWaitsToPopAgainAfterAReload) {
    struct Case {
        int nectar;
        std::int32_t fullness;
    };
    // The target is 100 at level 0, so the rows stand on both sides of each border: 60 is still
    // state 0, 61 is state 1, 99 stays there and only 100 gives state 3.
    for (const Case& c : {Case{0, 0}, Case{60, 0}, Case{61, 1}, Case{99, 1}, Case{100, 3}}) {
        BeeFlyEntity& made = beeFly(0, c.nectar);
        EXPECT_EQ(made.currFullnessState(), c.fullness) << c.nectar;
        // Each row's bee-fly is cleaned up and given a frame to go before the next one is made.
        made.Cleanup();
        frame();
    }
    // A bee-fly saved full is made again from its record: within the first frames it waits to be popped
    // and refuses to be dragged.
    BeeFlyEntity& full = beeFly(0, 100);
    frame();
    EXPECT_EQ(full._currentState, "ReadyToPop");
    EXPECT_FALSE(full.OnTouchDrag({0.0f, 0.0f}));
    EXPECT_FALSE(full.dragging);
    EXPECT_EQ(saved(full)->currFullnessState, 3);
    EXPECT_EQ(Glissom::Managers::GardenCensus::StateOf(full),
              "stage 1, full, 100 of 100 nectar, ready to pop");
}

TEST_F(BeeFlyEntityTest, EatingPlaysOneEatAWhileAndTheFillUpInsteadWhenItCrossesToMid) {
    // Past 2038: a clock cut to 32 bits reads as before the last eat and would never eat again.
    time.SetEpoch(std::int64_t{1} << 31 | 1000);
    BeeFlyEntity& made = beeFly(0, 0);
    const auto eats = [&] {
        int count = 0;
        for (const auto& command : motions.commands)
            count += command._actionName == "IdleEat_idleeat" ? 1 : 0;
        return count;
    };
    made.NectarCollected(10, 100);
    made.NectarCollected(10, 100);
    // The clock does not move between the two calls, so the second clump falls inside the first
    // eat.
    EXPECT_EQ(eats(), 1) << "two clumps within the eat's length play one eat";
    EXPECT_EQ(made.data.lastEatTimeStamp, now());
    // Two seconds on, the first eat is over and the next clump may play its own.
    time.SetEpoch(now() + 2);
    made.NectarCollected(10, 100);
    EXPECT_EQ(eats(), 2);
    // Three clumps of 10 and this 35 make 65 of 100, which crosses the border above 60.
    made.NectarCollected(35, 100);
    EXPECT_EQ(made.data.currNectar, 65);
    EXPECT_TRUE(made.IsMid());
    EXPECT_EQ(motions.commands.back()._actionName, "IdleMid_idlemid");
    // The change into the mid state is recorded first and its idle after it, so they are the last
    // two commands in that order.
    EXPECT_EQ(motions.commands[motions.commands.size() - 2]._actionName, "IdleMid_idletoidlemid");
    EXPECT_EQ(eats(), 2) << "the fill-up plays instead of the eat";
    EXPECT_EQ(saved(made)->currNectar, 65) << "each eat reaches the saved record";
}

TEST_F(BeeFlyEntityTest, TheIdleAnimationsAndTheirWeightsFollowFullnessStageAndWhatPlays) {
    const auto total = [](const BeeFlyEntity& made) {
        float sum = 0.0f;
        for (const auto& candidate : made.SecondaryAnimationCandidates()) sum += candidate.second;
        return sum;
    };
    BeeFlyEntity& adult = beeFly(4, 0);
    run(0.1);
    ASSERT_TRUE(adult.IsHovering());
    ASSERT_TRUE(adult.IsAdult());
    EXPECT_EQ(adult.SecondaryAnimationCandidates().size(), 8u);
    EXPECT_FLOAT_EQ(total(adult), 143.0f);
    // A draw at the first sum's end moves on: Laugh covers [0, 30), Smile [30, 60), Stretch [60, 70).
    eng::Rng::shared().queueFloats({60.0f});
    adult.SecondaryAnimation();
    // The stretch is followed by one more command, so it is the last but one.
    EXPECT_EQ(motions.commands[motions.commands.size() - 2]._actionName, "IdleStretch_idlestretch");
    EXPECT_EQ(audio.played.back(), "Beefly/Beefly_Stretching");
    // While the stretch plays, the timer only reschedules.
    motions.commands.back()._actionName = "IdleStretch_idlestretch";
    EXPECT_TRUE(adult.SecondaryAnimationCandidates().empty());
    adult.Cleanup();
    // Starts the next bee-flies with an empty list of commands.
    motions.commands.clear();

    BeeFlyEntity& young = beeFly(0, 0);
    run(0.1);
    EXPECT_FLOAT_EQ(total(young), 60.0f) << "laugh and smile";
    // Level 4 has a target of 300, so 200 nectar is a ratio of about 0.67, above the 0.6 border
    // and short of full.
    BeeFlyEntity& mid = beeFly(4, 200);
    run(0.1);
    ASSERT_EQ(mid.SecondaryAnimationCandidates().size(), 1u);
    EXPECT_FLOAT_EQ(total(mid), 30.0f) << "only laughs";
}

TEST_F(BeeFlyEntityTest, MovingTurnsTheBeeFlyExceptStraightUpOrDownAndForNoMovement) {
    BeeFlyEntity& made = beeFly();
    const auto scaleX = [&] { return made.animationNode.get()->transform().localScale().x; };
    struct Case {
        eng::Vector2 vector;
        float speed;
        float x;
    };
    // The rows share one bee-fly and their order counts. The first turns it to -1; the next five
    // must leave it so, among them leftward moves at speed 0 and -1, which would otherwise turn
    // it; the last, leftward at speed 4, turns it to 1.
    for (const Case& c :
         {Case{{1.0f, 0.0f}, 4.0f, -1.0f}, Case{{0.0f, 1.0f}, 4.0f, -1.0f}, Case{{0.0f, -1.0f}, 4.0f, -1.0f},
          Case{{-1.0f, 0.0f}, 0.0f, -1.0f}, Case{{-1.0f, 0.0f}, -1.0f, -1.0f},
          Case{{0.0f, 0.0f}, 4.0f, -1.0f}, Case{{-1.0f, 0.2f}, 4.0f, 1.0f}}) {
        made.UpdateMovingInfo(c.vector, c.speed);
        EXPECT_FLOAT_EQ(scaleX(), c.x) << c.vector.x << "," << c.vector.y << " at " << c.speed;
    }
    EXPECT_EQ(motions.commands.back()._actionName, "Roam_roam") << "the hover loop gave way to flying";
}

TEST_F(BeeFlyEntityTest, TheRollGivesTheSetEggFlowerByChanceElseTheTierAndFlowersPriceByAge) {
    struct Case {
        const char* name;
        const char* chance;
        float draw;
        int level;
        std::vector<RewardItemTier> tiers;
        std::string flower;
        std::string reward;
        std::vector<std::pair<int, int>> ranges;
    };
    // A draw equal to the chance wins, so 0.0 against 0.0 still gives the set egg while 0.01 does
    // not. A young bee-fly asks for flowers from 5 to 9 and an adult from 10 to 18, twice as much
    // although the base is 5 for both.
    const std::vector<Case> cases = {
        {"a chance of 1 always", "1.0", 1.0f, 0, {Tier(100, "HC")}, "", "setEgg_11_010", {}},
        {"the adult's set egg", "1.0", 0.5f, 4, {Tier(100, "HC")}, "", "setEgg_11_020", {}},
        {"a chance of 0 for a draw of 0", "0.0", 0.0f, 0, {Tier(100, "HC")}, "", "setEgg_11_010", {}},
        {"a chance of 0 otherwise", "0.0", 0.01f, 0, {Tier(100, "HC")}, "", "HC_5", {}},
        {"a draw of 0 takes the first row",
         "0.0",
         0.5f,
         0,
         {Tier(0, "SC_7"), Tier(100, "HC")},
         "",
         "SC_7",
         {}},
        {"a young flower", "0.0", 0.5f, 0, {Tier(100, "FLOWER")}, "size_2_020", "size_2_020", {{5, 9}}},
        {"an adult flower", "0.0", 0.5f, 4, {Tier(100, "FLOWER")}, "size_2_020", "size_2_020", {{10, 18}}},
        {"no flower in range pays the base", "0.0", 0.5f, 0, {Tier(100, "FLOWER")}, "", "HC_5", {{5, 9}}},
        {"tiers short of the draw", "0.0", 0.5f, 0, {Tier(30, "HC")}, "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMisc({{"beeflySetFlwrChnc", c.chance}});
        dictionaries->beeflyRewards = c.tiers;
        flowerInRange = c.flower;
        ranges.clear();
        BeeFlyEntity& made = beeFly(c.level);
        eng::Rng::shared().queueFloats({c.draw});
        // The whole-number draw picks the tier. With two rows it is 0, which takes the first even
        // at chance 0; with one row it is 50, inside a chance of 100 but beyond a chance of 30,
        // which leaves the reward empty.
        eng::Rng::shared().queueInts({c.tiers.size() > 1 ? 0 : 50});
        EXPECT_EQ(made.CaculateReward(), c.reward);
        // Removes draws this row did not use, which would otherwise be taken by the next one.
        eng::Rng::shared().clearScript();
        EXPECT_EQ(ranges, c.ranges);
        made.Cleanup();
        frame();
    }
}

TEST_F(BeeFlyEntityTest, TheGrantPaysOnceAndTheLabelShowsTheBounty) {
    BeeFlyEntity& made = beeFly();
    const std::int64_t before = hc();
    made.GiveReward(2);
    EXPECT_EQ(hc(), before + 5) << "a doubled bounty of hard currency pays the amount once";
    EXPECT_EQ(BeeFlyEntity::RewardLabel("HC_5", "", 2), "5 x2");
    EXPECT_EQ(BeeFlyEntity::RewardLabel("HC_5", "", 1), "5");
    EXPECT_EQ(BeeFlyEntity::RewardLabel("size_2_020", "A flower", 1), "A flower");

    // A flower comes once through the grant and the bounty's count more.
    dictionaries->beeflyRewards = {Tier(100, "FLOWER")};
    made.GiveReward(1);
    // One from the grant and one for a bounty of 1 make 2; the next call adds one and two more,
    // which makes 5.
    EXPECT_EQ(inventory->GetFlowerCountInInventory("size_2_020"), 2);
    made.GiveReward(2);
    EXPECT_EQ(inventory->GetFlowerCountInInventory("size_2_020"), 5);

    // An "FB" reward pays its amount in hard currency; one that does not read pays nothing, logged.
    struct Case {
        const char* id;
        std::int64_t paid;
    };
    // The amount is what follows the underscore. Letters, nothing at all and a negative number
    // each pay 0, so a bad id can never take currency away.
    for (const Case& c : {Case{"FB_7", 7}, Case{"FB_x", 0}, Case{"FB_", 0}, Case{"FB_-3", 0}}) {
        dictionaries->beeflyRewards = {Tier(100, c.id)};
        const std::int64_t at = hc();
        made.GiveReward(1);
        EXPECT_EQ(hc(), at + c.paid) << c.id;
    }
    EXPECT_TRUE(log.contains("Failed to parse HC amount from reward ID FB_x, that's bad"));
}

TEST_F(BeeFlyEntityTest, APopPaysEmptiesAndLevelsUpInTheFrameOfTheTapSoEverySaveHoldsTheRewardOnce) {
    BeeFlyEntity& made = beeFly(1, 100);
    made.data.effectFlag.emplace();
    (*made.data.effectFlag)["doubleBeeflyBounty"] = {0, 0};
    // The flag was set on the live data only; this copies it to the saved record, so the first
    // save already holds the bounty.
    inventory->UpdateCreatureRecord(made.data);
    frame();
    ASSERT_EQ(made._currentState, "ReadyToPop");
    const std::int64_t before = hc();
    std::vector<std::string> saves;
    // Entry 0 is the save from before the tap, and every later entry comes after it; the loop at
    // the end relies on this.
    saves.push_back(save.ToJson());
    ASSERT_TRUE(made.OnTouchDown({0.0f, 0.0f}));
    ASSERT_TRUE(made.OnTouchExit({0.0f, 0.0f}));
    saves.push_back(save.ToJson());
    // The entity is held still from the tap until the pop and any stage-up show are over.
    EXPECT_TRUE(made.disableAI);
    EXPECT_FALSE(made.OnTouchExit({0.0f, 0.0f})) << "a second tap while it pops";
    // No animation end is sent during these frames, so the bee-fly must stay frozen while the
    // saves already hold the result.
    for (int i = 0; i < 40; ++i) {
        frame();
        saves.push_back(save.ToJson());
    }
    EXPECT_EQ(made._currentState, "ReadyToPop") << "frozen until the pop ends";
    // Level 2 starts stage 2: the stage-up show runs after the pop.
    endPop();
    // Waits out the camera movement and the rest of the stage-up show, after which the entity is
    // released.
    run(VerrinConstants::SEQUENCE_CAMERA_MOVEMENT_DURATION + 1.6);
    saves.push_back(save.ToJson());
    EXPECT_FALSE(made.disableAI);
    EXPECT_EQ(made._animationName, "BeeFlyStage02");
    frame();
    frame();
    EXPECT_NE(made._currentState, "ReadyToPop");

    for (std::size_t i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE("save " + std::to_string(i));
        VerrinGamePlatform::Data::VerrinGameSaveData back(true);
        back.FromJsonOverwrite(saves[i]);
        const VerrinGamePlatform::Data::EntityDataItem* record = nullptr;
        for (const auto& r : back.creatureBucket.creatures)
            if (r.GUID == made.data.GUID) record = &r;
        ASSERT_NE(record, nullptr);
        // Whether the pop counts is judged from the currency alone, and nectar, level, stage and
        // bounty must then all agree. A save with the reward paid but the nectar still at 100
        // would pay again after a reload, and it fails here.
        const bool popped = back.playerBucket.Inventory.fb.value_or(0) == before + 5;
        // Allows only the old sum or the old sum plus 5, so a second payment fails too.
        EXPECT_TRUE(popped || back.playerBucket.Inventory.fb.value_or(0) == before);
        EXPECT_EQ(record->currNectar, popped ? 0 : 100);
        EXPECT_EQ(record->currLevel, popped ? 2 : 1);
        EXPECT_EQ(record->currStage, popped ? 2 : 1);
        EXPECT_EQ(record->effectFlag && record->effectFlag->contains("doubleBeeflyBounty"), !popped)
            << "the bounty is used up by the pop that pays it";
        EXPECT_EQ(popped, i > 0);
    }
}

TEST_F(BeeFlyEntityTest, APopAtTheTopLevelKeepsTheLevelAndShowsNoStageUp) {
    // Level 4 is the last row of the stage table and its target is 300, so this bee-fly is full
    // and has no level to rise to.
    BeeFlyEntity& made = beeFly(4, 300);
    frame();
    made.TryHarvest();
    EXPECT_EQ(made.data.currLevel, 4);
    EXPECT_EQ(made.data.currNectar, 0);
    endPop();
    // No time passes between the end of the pop and this check, so any show would still hold the
    // entity.
    EXPECT_FALSE(made.disableAI) << "thawed at once, with no show";
    EXPECT_EQ(made._animationName, "BeeFlyStage03");
}

TEST_F(BeeFlyEntityTest, SavedFieldsOutOfRangeAreClampedAndLogged) {
    struct Case {
        int level, nectar, stage;
        int keptLevel, keptNectar, keptStage;
        const char* logged;
    };
    // Levels are held to 0 and 4, the ends of the stage table, and nectar to 0 and the target, so
    // 150 becomes 100 at level 0. A stage of 7 is replaced by the stage that belongs to level 0,
    // which is 1.
    for (const Case& c :
         {Case{-3, 10, 1, 0, 10, 1, "currLevel -3"}, Case{9, 0, 3, 4, 0, 3, "currLevel 9"},
          Case{0, -5, 1, 0, 0, 1, "currNectar -5"}, Case{0, 150, 1, 0, 100, 1, "currNectar 150"},
          Case{0, 0, 7, 0, 0, 1, "currStage 7"}}) {
        BeeFlyEntity& made = beeFly(c.level, c.nectar, c.stage);
        EXPECT_EQ(made.data.currLevel, c.keptLevel) << c.logged;
        EXPECT_EQ(made.data.currNectar, c.keptNectar) << c.logged;
        EXPECT_EQ(made.data.currStage, c.keptStage) << c.logged;
        EXPECT_TRUE(log.contains(std::string("The saved ") + c.logged)) << c.logged;
        EXPECT_EQ(saved(made)->currNectar, c.keptNectar) << "the clamped record is the saved one";
        made.Cleanup();
        frame();
    }
    // A new bee-fly's zeros are no error.
    const std::size_t errors = log.lines(eng::LogType::Error).size();
    BeeFlyEntity& fresh = beeFly(0, 0, 0);
    EXPECT_EQ(fresh.data.currStage, 1);
    // Compares with the count taken just before, since the rows above have already logged errors.
    // The stage went from 0 to 1 without a new one.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), errors);
}

TEST_F(BeeFlyEntityTest, WithoutAStageOrARewardTableTheBeeFlyIsLoggedAndDoesNotPop) {
    // Emptied before the bee-fly is made; the nectar is full, so the missing rewards are the only
    // thing that stops the pop.
    dictionaries->beeflyRewards.clear();
    BeeFlyEntity& full = beeFly(1, 100);
    frame();
    const std::int64_t before = hc();
    full.TryHarvest();
    EXPECT_EQ(hc(), before);
    EXPECT_EQ(full.data.currNectar, 100) << "nothing is lost";
    EXPECT_FALSE(full.disableAI);
    EXPECT_TRUE(log.contains("The bee-fly cannot pop: its reward table is empty"));

    dictionaries->beeflyStageDetails.clear();
    // The reward table is filled again, so this half tests the missing stages alone.
    dictionaries->beeflyRewards = {Tier(100, "HC")};
    BeeFlyEntity& bare = beeFly(3, 150, 2);
    EXPECT_TRUE(log.contains("The bee-fly's stage table is empty"));
    EXPECT_EQ(bare.data.currLevel, 3) << "the record is kept as saved";
    // With no stage row there is no target to clamp to, so 150 stays as it was saved.
    EXPECT_EQ(bare.data.currNectar, 150);
    bare.TryHarvest();
    EXPECT_EQ(hc(), before);
}

}  // namespace bee_fly_test
}  // namespace
