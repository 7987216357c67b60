// The butterfly's harvest and its multipliers, the pay made once across a restart, the delayed harvest,
// nectar and the level-up, the level caps, a saved level past the last, and the level glow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "game/Entities/MothEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/UI/ToastTemplate.h"
#include "tests/game/Entities/MothYieldTouchFixture.h"
#include "tests/support/LogCapture.h"

namespace {
namespace moth_yield_test {

using VerrinGamePlatform::Managers::MessageIDs;

class MothEntityYieldTest : public test::MothYieldTouchFixture {};

TEST_F(MothEntityYieldTest, AHarvestPaysTheYieldTimesTheTruncatedBuffElseTheAbilityWhichItThenSpends) {
    struct Case {
        float buff;
        bool effect;
        int paid;  // yield 10 at level 0; the ability's multiplier is 3
        bool effectAfter;
    };
    const Case cases[] = {
        {2.0f, true, 20, true},   // a buff other than 1 leaves the ability's effect in place
        {1.9f, true, 30, false},  // 1.9 reads as 1: the ability pays and ends
        {1.9f, false, 10, false},
        {1.0f, true, 30, false},
        {1.0f, false, 10, false},
        {3.7f, false, 30, false},
    };
    for (const Case& c : cases) {
        buffs.harvest = c.buff;
        MothEntity& butterfly = readyMoth();
        if (c.effect) giveEffect(butterfly, "incHrvst1");
        const auto before = sc();
        butterfly.Harvest();
        EXPECT_EQ(sc() - before, c.paid) << c.buff << " " << c.effect;
        EXPECT_EQ(hasEffect(butterfly, "incHrvst1"), c.effectAfter) << c.buff << " " << c.effect;
    }
}

TEST_F(MothEntityYieldTest, AHarvestPaysOnceRestartsTheWaitAndTheSavedRecordKeepsTheNewStartAcrossARestart) {
    MothEntity& butterfly = readyMoth(1);
    butterfly._mothCanHarvest = true;
    const auto before = sc();
    butterfly.TryHarvest();
    EXPECT_EQ(sc() - before, 20);
    EXPECT_EQ(heard(MessageIDs::OnEntityCollectYield), 1);
    EXPECT_FALSE(butterfly._mothCanHarvest);
    EXPECT_FALSE(butterfly._animatedCoin.get()->activeSelf());
    // The new wait runs from now, the live butterfly's and the saved record's alike.
    EXPECT_EQ(butterfly.data.lastTimeStamp, now());
    EXPECT_EQ(butterfly.timeLeft, 120);
    const auto* saved = savedRecord(butterfly.data.GUID.value());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->lastTimeStamp, now());

    // Asked again at once: nothing is ready, also for a butterfly without its timer toast.
    butterfly.TryHarvest();
    EXPECT_EQ(sc() - before, 20);
    MothEntity& untimed = readyMoth();
    untimed.Timer = nullptr;
    untimed.TryHarvest();
    untimed.TryHarvest();
    EXPECT_EQ(sc() - before, 30);

    // A restart builds the butterfly again from its saved record (taken afresh: the list grew): the yield just paid is not ready again.
    const auto record = *savedRecord(butterfly.data.GUID.value());
    butterfly.CleanupWithScene();
    run(0.1);
    MothEntity& again = restore(record);
    EXPECT_FALSE(again.IsYieldReady());
    again.TryHarvest();
    EXPECT_EQ(sc() - before, 30);
    EXPECT_EQ(heard(MessageIDs::OnEntityCollectYield), 2);
}

TEST_F(MothEntityYieldTest, TheDelayedHarvestWaitsThenHarvestsAndSendsThePerchedButterflyOffUnlessItIsBusy) {
    MothEntity& free = readyMoth();
    MothEntity& fusing = readyMoth();
    fusing._targetFuseID = "partner";
    for (MothEntity* butterfly : {&free, &fusing}) {
        butterfly->_stateTime = 12.0f;
        butterfly->_touchesDown = true;
        butterfly->TryHarvestDelay(0.5f);
    }
    const auto before = sc();
    run(0.3);
    EXPECT_EQ(sc(), before);
    run(0.4);
    EXPECT_EQ(sc() - before, 10);
    EXPECT_EQ(free._stateTime, 0.0f);
    EXPECT_FALSE(free._touchesDown);
    EXPECT_FALSE(free.IsYieldReady());
    // The busy one is left exactly as it was.
    EXPECT_EQ(fusing._stateTime, 12.0f);
    EXPECT_TRUE(fusing._touchesDown);
    EXPECT_TRUE(fusing.IsYieldReady());
}

TEST_F(MothEntityYieldTest, NectarCountsTowardTheTargetAndReachingItRaisesOneLevelKeepingWhatIsLeft) {
    struct Case {
        int level, nectar, given;
        bool collectEffect;  // doubles what is given, and stays
        int target;
        int levelAfter, nectarAfter;
    };
    const Case cases[] = {
        {0, 0, 5, false, 5, 1, 0},  // exactly the target: up, with nothing left
        {0, 0, 4, false, 5, 0, 4},
        {0, 3, 4, false, 5, 1, 2},
        {1, 0, 30, false, 10, 2, 20},  // one level a call, whatever is left
        {0, 0, 3, true, 5, 1, 1},
    };
    for (const Case& c : cases) {
        MothEntity& butterfly = moth(c.level, 3);
        butterfly.data.currNectar = c.nectar;
        if (c.collectEffect) giveEffect(butterfly, "incCllct1");
        butterfly.NectarCollected(c.given, c.target);
        EXPECT_EQ(butterfly.data.currLevel, c.levelAfter) << c.level << " " << c.nectar << " " << c.given;
        EXPECT_EQ(butterfly.data.currNectar, c.nectarAfter) << c.level << " " << c.nectar << " " << c.given;
        EXPECT_EQ(hasEffect(butterfly, "incCllct1"), c.collectEffect);
        // The save holds the new level and nectar, and the wait is the new level's.
        const auto* saved = savedRecord(butterfly.data.GUID.value());
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->currLevel, c.levelAfter);
        EXPECT_EQ(saved->currNectar, c.nectarAfter);
        EXPECT_EQ(butterfly.waitTime, (c.levelAfter + 1) * 60);
    }
}

TEST_F(MothEntityYieldTest, ALevelUpCountsTheSpeciesAndReachingTheTopLevelCountsItAsFullyLevelledToo) {
    MothEntity& butterfly = moth(3, 5);
    butterfly.NectarCollected(100, 20);
    EXPECT_EQ(inventory->GetSpeciesButterfliesLeveledUpCount("S1"), 1);
    EXPECT_EQ(inventory->GetSpeciesButterfliesFullyLeveledUpCount("S1"), 0);
    EXPECT_EQ(inventory->GetHighestLevelOfSpeciesOwned("S1"), 4);
    butterfly.NectarCollected(100, 25);
    EXPECT_EQ(butterfly.data.currLevel, 5);
    EXPECT_EQ(inventory->GetSpeciesButterfliesLeveledUpCount("S1"), 2);
    EXPECT_EQ(inventory->GetSpeciesButterfliesFullyLeveledUpCount("S1"), 1);
    EXPECT_EQ(inventory->GetHighestLevelOfSpeciesOwned("S1"), 5);
}

TEST_F(MothEntityYieldTest, TheLevelCapIsTheFuseLevelPlusOneUpToTheTopLevel) {
    struct Case {
        int fuseLevel, maxLevel;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{3, 4}, Case{4, 5}, Case{5, 5}}) {
        MothEntity& butterfly = moth(0, c.fuseLevel);
        EXPECT_EQ(butterfly.GetMaxLevel(), c.maxLevel) << c.fuseLevel;
        EXPECT_EQ(butterfly.CheckMothNotMaxFuseLevel(), c.maxLevel < 5) << c.fuseLevel;
    }
    EXPECT_FALSE(moth(4, 5).HasReachedMaxLevel());
    EXPECT_TRUE(moth(5, 5).HasReachedMaxLevel());
}

TEST_F(MothEntityYieldTest, ASavedLevelOrFuseLevelPastTheLastIsReadAsTheLastLoggedOnceAndTheRecordKept) {
    test::LogCapture log;
    MothEntity& butterfly = moth(0, 0, 0, "m-odd");
    butterfly.data.currLevel = 7;
    butterfly.data.fuseLevel = 9;
    log.clear();
    for (int call = 0; call < 2; ++call) {
        butterfly.InitialiseCurrentLevel();
        butterfly.InitialiseFuseLevel();
    }
    EXPECT_EQ(butterfly.data.currLevel, 5);
    EXPECT_EQ(butterfly.data.fuseLevel, 5);
    int lines = 0;
    for (const std::string& line : log.lines(eng::LogType::Error)) {
        if (line.find("m-odd") == std::string::npos) continue;
        ++lines;
        EXPECT_TRUE(line.find("currLevel 7") != std::string::npos || line.find("fuseLevel 9") != std::string::npos)
            << line;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_NE(savedRecord("m-odd"), nullptr);
}

TEST_F(MothEntityYieldTest, TheGlowShowsAtTheCapWithTheAuraOfItsKindAndHidesBelowIt) {
    struct Case {
        int level, fuseLevel;
        bool shown;
        std::string aura;
    };
    const Case cases[] = {
        {1, 0, true, "LevelAura"},  // never fused: capped at 1, a fuse can raise it
        {0, 1, false, ""},
        {5, 4, true, "MaxLevelAura"},
        {5, 5, true, "MaxLevelAura"},
    };
    for (const Case& c : cases) {
        MothEntity& butterfly = moth(c.level, c.fuseLevel);
        butterfly.CheckToDisplayLevelGlowGuidance();
        EXPECT_EQ(butterfly.LevelGlowSprite.get()->activeSelf(), c.shown) << c.level << " " << c.fuseLevel;
        EXPECT_EQ(butterfly.shownLevelAura, c.aura) << c.level << " " << c.fuseLevel;
    }
}

TEST_F(MothEntityYieldTest, AGlowShownTwiceSitsWhereShownOnceAtTheSameScaleTurningAtEighteenDegreesASecond) {
    MothEntity& butterfly = moth(1, 0);
    butterfly._glowOffset = {-0.1f, 0.0f, 0.0f};
    butterfly._glowScale = 0.9f;
    eng::Transform& glow = butterfly.LevelGlowSprite.get()->transform();
    butterfly.CheckToDisplayLevelGlowGuidance();
    const eng::Vector3 once = glow.localPosition();
    const eng::Vector3 onceScale = glow.localScale();
    EXPECT_EQ(once, (eng::Vector3{-0.1f, 0.0f, 0.0f}));
    ASSERT_TRUE(butterfly._glowBaseScale.has_value());
    EXPECT_NEAR(onceScale.x, butterfly._glowBaseScale->x * 0.9f, 1e-5);
    // Shown again, and again after being hidden, as a level change below the cap does.
    butterfly.CheckToDisplayLevelGlowGuidance();
    butterfly.data.currLevel = 0;
    butterfly.CheckToDisplayLevelGlowGuidance();
    butterfly.data.currLevel = 1;
    butterfly.CheckToDisplayLevelGlowGuidance();
    EXPECT_EQ(glow.localPosition(), once);
    EXPECT_EQ(glow.localScale(), onceScale);
    const float start = glowTurn(butterfly);
    run(1.0);
    float turned = glowTurn(butterfly) - start;
    if (turned < 0.0f) turned += 360.0f;
    EXPECT_NEAR(turned, 18.0f, 0.5f);
}

TEST_F(MothEntityYieldTest, AButterflyAtItsCapShowsTheMaxFeedback) {
    localisation.texts["MAX"] = "Max!";
    MothEntity& butterfly = moth(1, 0);
    butterfly.ShowFullFeedback();
    EXPECT_EQ(butterfly._fullText.get()->label.get()->text, "Max!");
}

}  // namespace moth_yield_test
}  // namespace
