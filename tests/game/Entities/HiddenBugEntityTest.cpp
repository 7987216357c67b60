// The hidden bug: its find pays soft currency by the score (or one hard currency), multiplied by
// "upBug1"; a found bug plays its found sequence to the end, also after a sick-of-waiting sequence, and an
// untouched one pops down after 20 s.
#include "game/Entities/HiddenBugEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/GameEntityFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace hidden_bug_test {

using Glissom::Entities::HiddenBugEntity;
using Mood = HiddenBugEntity::AnimationStates;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Runs bugs against a real ability manager that holds one hand-made ability, so a boosted find
// passes through the same lookup and end hook as the manager's other abilities would. Random draws
// are scripted through the shared generator, and each test clears its script after the draw it is
// meant for, so that leftovers do not steer later draws.
class HiddenBugEntityTest : public test::GameEntityFixture {
protected:
    HiddenBugEntityTest() {
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        auto boost = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        boost->id = "upBug1";
        boost->abilityType = "OTHER";
        // The factor of the boost: a soft find of 3 becomes 9, a hard find of 1 becomes 3.
        boost->arg1 = 3;
        abilityRules._Abilities["upBug1"] = boost;
        // The end hook takes the flag off the bug. The boost test reads from the missing flag that
        // the boost has been spent.
        abilityRules.abilityMap["upBug1"]._OnEnd = [this](VerrinGamePlatform::Entities::GameEntity& bug,
                                                          const std::string& id) {
            abilityRules.ClearEffectFlag(bug, id);
        };
        VerrinConstants::gameLoadSequence() = 1;
        MessagePost<>::Instance().Listen(MessageIDs::Goal_FindLeafBug, [this] { ++leafFinds; });
    }

    HiddenBugEntity& Bug(const std::string& species) {
        eng::SceneObject& object = engine.createObject("HiddenBug");
        HiddenBugEntity::Template().build(object);
        auto& bug = *object.getComponent<HiddenBugEntity>();
        bug.GameEntity::Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                             *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory,
                             expansion, misc, dialogs, pollen, summons, reference, miniEvents, events,
                             decorations, abilityRules, effects, collection, remarkables, audio, analytics,
                             theming);
        bug.InitOwn(nullptr, &abilityRules);
        // The counter gives each bug of a test its own id, starting at g801, so two bugs made one
        // after the other do not share a registry entry.
        bug.data.GUID = "g" + std::to_string(800 + ++_made);
        bug.data.entityType = VerrinConstants::entityTypes().at("TYPE_HIDDENBUG");
        bug.data.speciesIdentifier = species;
        bug.RegisterEntityWithEntityManager();
        // The bug starts in this frame. Numbers queued before the call to Bug can reach its start;
        // numbers queued after it are left for the tap.
        engine.tick(0.05);
        return bug;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }
    int Played(const std::string& event) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), event));
    }

    VerrinGamePlatform::Managers::AbilityManager abilityRules;
    int leafFinds = 0;

private:
    int _made = 0;
};

TEST_F(HiddenBugEntityTest, AFindPaysSoftCurrencyByTheScore) {
    struct Case {
        int score;
        std::int64_t paid;
    };
    // The expected pay fits one coin for each started 20 points and at least one: 41 / 20 = 2.05
    // gives 3, exactly 20 gives 1, 400 gives 20, and a score of 0 still pays 1.
    for (const Case& c : {Case{0, 1}, Case{20, 1}, Case{41, 3}, Case{400, 20}}) {
        EXPECT_EQ(HiddenBugEntity::SoftCurrencyFor(c.score), c.paid) << c.score;
    }
    inventory->SetPlayerScore(41);
    HiddenBugEntity& bug = Bug("LEAFBUG");
    const std::int64_t before = sc();
    // 0.98 still gives a soft find, while 0.99 in the next test gives a hard one, so the two
    // values enclose the boundary between them.
    eng::Rng::shared().queueFloat(0.98f);
    EXPECT_TRUE(bug.OnTouchUp({}));
    eng::Rng::shared().clearScript();
    EXPECT_EQ(sc() - before, 3);
    EXPECT_EQ(leafFinds, 1);
    EXPECT_EQ(Played("Leafbug/Leafbug_Tap"), 1);
    EXPECT_FALSE(bug.OnTouchUp({})) << "a found bug takes no second tap";
    EXPECT_EQ(sc() - before, 3);
}

TEST_F(HiddenBugEntityTest, TheBoostTriplesASoftFindAndAHardFindPaysOneCoinBeforeIt) {
    inventory->SetPlayerScore(41);
    for (const bool hard : {false, true}) {
        HiddenBugEntity& bug = Bug("BARKBUG");
        // The flag is written straight into the bug's data, in a fresh map, so the test needs no
        // activation of the ability beforehand.
        bug.data.effectFlag.emplace().insert_or_assign(
            "upBug1", VerrinGamePlatform::Data::EntityDataItem::EffectTiming{0, 0});
        // The balances are read anew for each bug, because the first find's pay stays in the same
        // inventory for the second round.
        const std::int64_t scBefore = sc(), hcBefore = hc();
        eng::Rng::shared().queueFloat(hard ? 0.99f : 0.5f);
        bug.OnTouchUp({});
        eng::Rng::shared().clearScript();
        // With a score of 41, c is 3: the find pays 3 and the boost adds 2 × 3 = 6, together 9. A
        // hard find pays 1 and the boost adds 3 - 1 = 2, together 3.
        EXPECT_EQ(sc() - scBefore, hard ? 0 : 9) << "c, then 2 × c";
        EXPECT_EQ(hc() - hcBefore, hard ? 3 : 0) << "1, then m - 1";
        EXPECT_FALSE(bug.data.effectFlag && bug.data.effectFlag->contains("upBug1"))
            << "the boost is used up";
        // Gives the found bug time to play its sequence out before the next one is made.
        Run(6.0);
    }
}

TEST_F(HiddenBugEntityTest, ACreepyBugPaysButPlaysNoSoundAndCountsForNoGoal) {
    // The capture has to exist before the bug is made, so that it also holds what is logged during
    // the start.
    test::LogCapture log;
    HiddenBugEntity& bug = Bug("CREEPYBUG");
    const std::int64_t before = sc();
    eng::Rng::shared().queueFloat(0.1f);
    bug.OnTouchUp({});
    eng::Rng::shared().clearScript();
    EXPECT_EQ(sc() - before, 1);
    EXPECT_EQ(leafFinds, 0);
    // Searches for the part that the bugs' own sounds share, as in "Leafbug/Leafbug_Tap". Other
    // sounds of the find, such as one for the reward, may play.
    for (const std::string& event : audio.played) EXPECT_EQ(event.find("bug/"), std::string::npos) << event;
    EXPECT_FALSE(log.contains("Doesnt exist!"));
    // An unknown species does log the warning, which shows that the silent check before it could
    // have failed. The order matters, since the capture keeps everything logged so far.
    Bug("MOTHBUG");
    EXPECT_TRUE(log.contains("WARNING Hidden bug species ID: MOTHBUG Doesnt exist!"));
}

TEST_F(HiddenBugEntityTest, AFoundBugPlaysItsFoundSequenceToTheEndAfterASickOfWaitingSequence) {
    test::LogCapture log;
    // Sets the wait before the first sick-of-waiting mood to 8 s. It is queued before the bug is
    // made because the bug draws it while starting.
    eng::Rng::shared().queueInt(8);
    HiddenBugEntity& bug = Bug("LEAFBUG");
    eng::Rng::shared().clearScript();
    // This reference turns false once the bug is destroyed. The plain reference beside it may be
    // used only while the bug still lives, which is why the loop below goes through held.
    const eng::Ref<HiddenBugEntity> held(bug);
    // Past the first sick-of-waiting mood at 8 s, into its sequence.
    Run(8.5);
    ASSERT_TRUE(held);
    // The mood is drawn at random and not scripted here, so each of the three is accepted.
    ASSERT_TRUE(bug._currentState == Mood::ANGRY || bug._currentState == Mood::SAD ||
                bug._currentState == Mood::NEUTRAL);
    bug.OnTouchUp({});
    EXPECT_EQ(bug._currentState, Mood::FOUND);
    EXPECT_TRUE(bug.TimersStopped());
    // The sick-of-waiting sequence's resumed mood timer would have changed the mood within 4 s.
    for (int frame = 0; frame < 40 && held; ++frame) {
        ASSERT_TRUE(held->_currentState == Mood::FOUND || held->_currentState == Mood::EXIT)
            << "frame " << frame;
        engine.tick(0.05);
    }
    Run(3.0);
    EXPECT_FALSE(held) << "the found sequence ends in the pop-down";
    EXPECT_FALSE(log.contains("STUCK"));
}

TEST_F(HiddenBugEntityTest, AnUntouchedBugPopsDownAfterItsTime) {
    test::LogCapture log;
    const eng::Ref<HiddenBugEntity> held(Bug("BARKBUG"));
    // Together with the first frame this makes 19.55 s, just short of the 20 s. The further 1.5 s
    // passes the limit and leaves time for the pop-down.
    Run(19.5);
    EXPECT_TRUE(held);
    Run(1.5);
    EXPECT_FALSE(held);
    EXPECT_EQ(sc(), 0);
    EXPECT_FALSE(log.contains("STUCK"));
    // The names are built from the view, the mood and the action. NULL_ adds nothing, so its name
    // goes straight from the view to the action.
    EXPECT_EQ(HiddenBugEntity::GetAnimationName(Mood::NULL_, HiddenBugEntity::ActionEnum::POPPINGUP),
              "FrontView_poppingUp");
    EXPECT_EQ(HiddenBugEntity::GetAnimationName(Mood::UN_FOUND, HiddenBugEntity::ActionEnum::TRANSITION),
              "FrontView_unfoundtransition");
}

}  // namespace hidden_bug_test
}  // namespace
