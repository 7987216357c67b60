/*
 * Runs AbilityManager over the fixture's entities, save and dialogs, with callbacks that write
 * into a trace so that the tests can check both what ran and in which order. The host is the
 * entity that uses an ability and the target is the one it may land on; a test steers the legality
 * check through the shared list of legal entities. The tests go from firing and target checks
 * through timed flags, fusing, multipliers and the saved copy to the texts, cooldowns, dialogs and
 * panel buttons. The clock moves just where a test sets it, so time stamps can be compared
 * exactly.
 */
#include "platform/Managers/AbilityManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Time/TimeSpan.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/SpeciesItem.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace ability_test {

using namespace VerrinGamePlatform;
using Entities::GameEntity;
using Managers::AbilityCheck;
using Managers::AbilityManager;
using Timing = Data::EntityDataItem::EffectTiming;
using Flags = AbilityManager::EffectFlags;

// A registry with two bound abilities and one without callbacks: "A_OTHER" fires on a picked target,
// "A_SELF" on its host. The check lists the `legal` entities; each fire and end is traced.
class AbilityManagerTest : public test::GameEntityFixture {
protected:
    // The records go in before the callbacks are inserted, because an id without a record is
    // expected to stay unbound. A_UNBOUND has a record and no callbacks, A_NO_RECORD has callbacks
    // and no record, so both halves of a binding are covered.
    AbilityManagerTest() {
        Ability("A_OTHER", AbilityManager::OtherType, 3, 600, 120, 2);
        Ability("A_SELF", AbilityManager::SelfType, 5, 0, 30, 1);
        Ability("A_UNBOUND", AbilityManager::OtherType, 1, 1, 1, 1);
        for (const char* id : {"A_OTHER", "A_SELF", "A_NO_RECORD"})
            registry_.InsertAbility(
                id,
                [this](const GameEntity&) {
                    AbilityCheck check;
                    check._showButton = true;
                    check._errorText = "busy";
                    // The list is read when the check runs, not when it is inserted, so a test can
                    // change it between two calls and the next check answers from the new one.
                    check._updatedEntityList = legal;
                    return check;
                },
                [this](GameEntity& target) { trace.push_back("fire:" + target.sceneObject().name()); },
                [this](GameEntity& target, const std::string& id) {
                    trace.push_back("end:" + id + "@" + target.sceneObject().name());
                });
        registry_.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        host = &makeEntity("host");
        // Without a species the host falls back on its own abilityID, which lets a test switch the
        // host's ability by changing one field.
        host->data.speciesIdentifier.reset();
        host->data.abilityID = "A_OTHER";
        // Stands for the start of the host's cooldown; its place in the trace shows that it comes
        // after the fire callback.
        host->OnAbilityUsed = [this] { trace.push_back("used"); };
        target = &makeEntity("target");
    }

    void Ability(const std::string& id, const char* type, int arg1, int arg2, int cooldown, int level) {
        auto ability = std::make_shared<Data::AbilityItem>();
        ability->id = id;
        ability->abilityType = type;
        ability->arg1 = arg1;
        ability->arg2 = arg2;
        ability->cooldown = cooldown;
        ability->abilityLevel = level;
        // Writes straight into the manager's table and so skips any loading. A second call with
        // the same id replaces the first record.
        registry_._Abilities[id] = ability;
    }

    AbilityManager registry_;
    std::vector<GameEntity*> legal;
    std::vector<std::string> trace;
    test::TestEntity* host = nullptr;
    test::TestEntity* target = nullptr;
};

// With no ability id given, the host's own A_OTHER is used. An illegal target gets no fire
// callback, yet "used" is still traced, so a missed shot costs the host its cooldown too.
TEST_F(AbilityManagerTest, FiringReachesOnlyALegalTargetAndAlwaysStartsTheHostsCooldown) {
    struct Case {
        const char* what;
        std::optional<std::string> ability;
        bool targetIsLegal;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"OTHER, illegal target", std::nullopt, false, {"used"}},
        {"OTHER, legal target", std::nullopt, true, {"fire:target", "used"}},
        {"SELF, on the host whatever the target", "A_SELF", false, {"fire:host", "used"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        // The host is legal in each case, so the first one fails because this target is not
        // listed, not because the list is empty.
        legal = {host};
        if (c.targetIsLegal) legal.push_back(target);
        registry_.FireAbility(*target, *host, c.ability);
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(AbilityManagerTest, OnlyAbilitiesWithARecordAreBoundAndTheChecksAnswerFromTheHostsAbility) {
    EXPECT_EQ(registry_.abilityMap.count("A_NO_RECORD"), 0u);
    legal = {target};
    std::optional<std::string> abilityID;
    // The third argument is filled in by the call: it starts empty and comes back as the id of the
    // host's ability.
    EXPECT_TRUE(registry_.CanBeAbilityTarget(*target, *host, abilityID));
    EXPECT_EQ(abilityID, "A_OTHER");
    EXPECT_FALSE(registry_.CanBeAbilityTarget(*host, *host));
    EXPECT_TRUE(registry_.GetAbilityShowButton("A_OTHER", *host));
    EXPECT_EQ(registry_.GetAbilityErrorText("A_OTHER", *host), "busy");
    EXPECT_FALSE(registry_.GetAbilityShowButton("A_UNBOUND", *host));
    EXPECT_EQ(registry_.GetAbilityErrorText("A_UNBOUND", *host), "");
    // The target is still in the legal list, but an ability without callbacks has no check to
    // consult, so the answer is no.
    host->data.abilityID = "A_UNBOUND";
    EXPECT_FALSE(registry_.CanBeAbilityTarget(*target, *host));
}

// Each announcement comes before its application because it depends on the flag being absent. The
// other way round, the first use would find its own flag and stay silent.
TEST_F(AbilityManagerTest, TheFirstApplicationKeepsItsFlagAndOnlyANewFlagIsAnnounced) {
    registry_.AnnounceAbilityUsed(*target, "A_OTHER");
    registry_.ApplyAbility(*target, "A_OTHER", true);
    // A copy, not a reference, so the later comparison would notice a changed start time. The
    // second application comes 50 seconds on, and the flag must still read {600, kNow} rather than
    // {600, kNow + 50}.
    const auto first = *target->data.effectFlag;
    time.SetEpoch(kNow + 50);
    registry_.AnnounceAbilityUsed(*target, "A_OTHER");
    registry_.ApplyAbility(*target, "A_OTHER", true);
    EXPECT_EQ(*target->data.effectFlag, first);
    EXPECT_EQ(first.at("A_OTHER"), (Timing{600, kNow}));
    // The icon is looked for after a tick. Two announcements were made and one icon is expected,
    // as the flag was already there for the second.
    engine.tick(0.0);
    ASSERT_EQ(rewardIcons.made.size(), 1u);
    EXPECT_EQ(rewardIcons.made[0]->label->text, "?A_OTHER_NAME");

    registry_.ApplyAbility(*target, "A_SELF", false);
    // A_SELF has an arg2 of 0 and is applied with false, which gives the untimed form {0, 0}: no
    // duration and no start.
    EXPECT_EQ(target->data.effectFlag->at("A_SELF"), (Timing{0, 0}));
    registry_.ClearEffectFlag(*target, "A_SELF");
    EXPECT_EQ(target->data.effectFlag->count("A_SELF"), 0u);
}

// A flag is stopped by moving its start back, not by removing it. With a duration of 600 and now
// at kNow + 90, the start becomes kNow - 510, so start plus duration is exactly now. An untimed
// flag has no end to move and is left as it was.
TEST_F(AbilityManagerTest, AForcedStopEndsTimedFlagsAtOnceAndLeavesUntimedOnes) {
    target->data.effectFlag = Flags{{"A_OTHER", {600, kNow}}, {"A_SELF", {0, 0}}};
    const std::int64_t later = kNow + 90;
    time.SetEpoch(later);
    registry_.ForceStopTimerAbilities(*target);
    EXPECT_EQ(*target->data.effectFlag, (Flags{{"A_OTHER", {600, later - 600}}, {"A_SELF", {0, 0}}}));
}

// Duration and start are compared separately, so the result can outlast both parents: {600, 100}
// ends at 700 and {300, 200} at 500, but the fused {600, 200} ends at 800. A flag that one parent
// alone has is kept unchanged.
TEST_F(AbilityManagerTest, FusingTakesTheLargerDurationAndStartOfSharedFlags) {
    host->data.effectFlag = Flags{{"a", {600, 100}}};
    target->data.effectFlag = Flags{{"a", {300, 200}}, {"b", {0, 0}}};
    EXPECT_EQ(AbilityManager::GetFusedAbilities(*host, *target), (Flags{{"a", {600, 200}}, {"b", {0, 0}}}));
    // One side now has no flag map at all, and it is passed first, so the empty side is covered in
    // the first position as well.
    target->data.effectFlag.reset();
    EXPECT_EQ(AbilityManager::GetFusedAbilities(*target, *host), (Flags{{"a", {600, 100}}}));
}

// The last argument asks for the flag to be cleared after reading. Without a flag the multiplier
// is the neutral 1 and nothing ends, even when clearing is asked for.
TEST_F(AbilityManagerTest, TheMultiplierIsArg1WhileFlaggedAndClearingEndsTheAbility) {
    EXPECT_EQ(registry_.GetAbilityMultiplier(*target, "A_OTHER", true), 1);
    EXPECT_TRUE(trace.empty());
    registry_.ApplyAbility(*target, "A_OTHER", false);
    EXPECT_EQ(registry_.GetAbilityMultiplier(*target, "A_OTHER", false), 3);
    EXPECT_TRUE(trace.empty());
    // The value is still 3 although this same call ends the ability, so the multiplier has to be
    // read before the flag goes.
    EXPECT_EQ(registry_.GetAbilityMultiplier(*target, "A_OTHER", true), 3);
    EXPECT_EQ(trace, std::vector<std::string>{"end:A_OTHER@target"});
}

TEST_F(AbilityManagerTest, ASavedCreaturesFlagsReachTheSavedCopyInTheFrameTheyChange) {
    target->data.GUID = "saved-target";
    inventory->AddToCreatures(target->data);
    // Looks the record up by GUID in the save itself, so it shows what would be stored and not
    // what the live entity holds. It gives nullopt both for a missing record and for a record
    // without flags.
    const auto savedFlags = [this]() -> std::optional<Flags> {
        for (const auto& record : inventory->CreatureBucketData()->creatures)
            if (record.GUID == "saved-target") return record.effectFlag;
        return std::nullopt;
    };
    registry_.ApplyAbility(*target, "A_OTHER", true);
    // No tick runs between the change and this read, so the saved copy has to be updated within
    // the call.
    EXPECT_EQ(savedFlags(), (Flags{{"A_OTHER", {600, kNow}}}));
    registry_.ClearEffectFlag(*target, "A_OTHER");
    // Clearing the last flag leaves an empty map in the record; nullopt would not compare equal to
    // it.
    EXPECT_EQ(savedFlags(), Flags{});
    // An entity the save does not hold is left out of it.
    registry_.ApplyAbility(*host, "A_SELF", false);
    EXPECT_EQ(inventory->CreatureBucketData()->creatures.size(), 1u);
}

TEST_F(AbilityManagerTest, TheShopTextDropsOneFinalFullStopOfTheDescription) {
    localisation.texts["SHOP_ABILITY_FULL_DESC"] = "{0} | {1}";
    // Built with the localisation's own formatter from A_OTHER's cooldown of 120 seconds, so the
    // cases do not depend on how a time span is worded.
    const std::string cooldown =
        localisation.TimeSpanToLocalisedMediumString(eng::TimeSpan::FromSeconds(120), true, false);
    struct Case {
        const char* description;
        std::string expected;
    };
    // One full stop at most is cut: two leave one, and another mark stays. The empty description
    // has no last character to look at and must still produce the rest of the text.
    const Case cases[] = {
        {"Doubles the nectar.", "Doubles the nectar | " + cooldown},
        {"Doubles the nectar..", "Doubles the nectar. | " + cooldown},
        {"Doubles the nectar!", "Doubles the nectar! | " + cooldown},
        {"", " | " + cooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        localisation.texts["A_OTHER_DESC"] = c.description;
        EXPECT_EQ(registry_.GetAbilityShopFullDescription("A_OTHER"), c.expected);
    }
    EXPECT_EQ(registry_.GetAbilityShopFullDescription("A_NO_RECORD"), std::nullopt);
    EXPECT_EQ(registry_.GetAbilityName("A_NO_RECORD"), std::nullopt);
}

// The target takes its ability from its species, the host from its own field, so the two give
// different cooldowns: 30 for A_SELF and 120 for A_OTHER.
TEST_F(AbilityManagerTest, CooldownsComeFromTheSpeciesAbilityOrTheEntitysOwn) {
    auto species = std::make_shared<Data::SpeciesItem>();
    species->id = "S1";
    species->abilityID = "A_SELF";
    table<Data::SpeciesItem>().items = {species};
    reference.ManualStart();
    EXPECT_EQ(registry_.GetAbilityCoolDown(*target), 30);
    EXPECT_EQ(registry_.GetAbilityID(*target), "A_SELF");
    EXPECT_EQ(registry_.GetAbilityCoolDown(*host), 120);
    EXPECT_EQ(registry_.GetAbilityID(*host), "A_OTHER");
    EXPECT_EQ(registry_.GetLevelForAbility("A_OTHER"), 2);
    EXPECT_EQ(registry_.GetLevelForAbility("A_NO_RECORD"), 0);
    host->data.abilityTimeStamp = kNow - 100;
    // Time left is stamp plus cooldown minus now: -100 + 120 gives 20.
    EXPECT_EQ(registry_.GetAbilityTimeLeft(*host), 20);
    host->data.abilityTimeStamp = kNow - 200;
    // The result is not held at zero: -200 + 120 gives -80, so a caller has to treat zero and
    // below as ready.
    EXPECT_EQ(registry_.GetAbilityTimeLeft(*host), -80);
    EXPECT_EQ(registry_.GetAbilityTimeLeft(*target), 0);
}

// Selecting a target with true as the last argument only opens the dialog; firing waits for its
// confirm callback. The bonded name appears in the text because the target's species is
// discovered.
TEST_F(AbilityManagerTest, AConfirmedTargetIsFiredOnAndACancelReopensTheSelection) {
    localisation.texts["ABILITY_USE_ON_TARGET_CONFIRMATION"] = "Use {0} on {1}?";
    localisation.texts["A_OTHER"] = "Dew";
    target->data.bondedName = "Pip";
    collection.discoveredSpecies = {"S1"};
    legal = {target};
    registry_.AbilityTargetSelected(*target, *host, true);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "Use Dew on Pip?");
    EXPECT_TRUE(trace.empty());
    dialogs.opened[0].confirm();
    EXPECT_EQ(trace, (std::vector<std::string>{"fire:target", "used"}));
    dialogs.opened[0].cancel();
    // Cancelling makes the host the entity using an ability again, which puts the player back at
    // choosing a target.
    EXPECT_EQ(inventory->entityUsingAbility(), host);
}

// S1 is not marked as discovered here, so the bonded name "Pip" is withheld. A key without a text
// shows up as the key behind a question mark, as in "?butterfly".
TEST_F(AbilityManagerTest, TheDialogNamesAnUndiscoveredTargetByItsType) {
    localisation.texts["ABILITY_USE_ON_TARGET_CONFIRMATION"] = "{0}>{1}";
    localisation.texts["UNDISCOVERED"] = "Unknown";
    target->data.bondedName = "Pip";
    registry_.AbilityTargetSelected(*target, *host, true);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "?A_OTHER>Unknown ?butterfly");
}

TEST_F(AbilityManagerTest, ADialogAnsweredAfterItsTargetWentFiresNothing) {
    legal = {target};
    registry_.AbilityTargetSelected(*target, *host, true);
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // The target is still in the legal list, so its destruction is the one thing that can stop the
    // shot. The tick lets the destruction take effect before the dialog is answered, and not even
    // "used" is traced, so the host keeps its ability ready.
    target->sceneObject().destroy();
    engine.tick(0.0);
    dialogs.opened[0].confirm();
    EXPECT_TRUE(trace.empty());
}

// Without an id the host's A_OTHER applies, which needs a target, so the button only notes the
// host as the entity using an ability. A_SELF needs no choice and fires at once.
TEST_F(AbilityManagerTest, ThePanelButtonSelectsATargetForOtherAndFiresSelfOnTheHost) {
    registry_.HighlightFunction(*host, std::nullopt);
    EXPECT_EQ(inventory->entityUsingAbility(), host);
    EXPECT_TRUE(trace.empty());
    registry_.HighlightFunction(*host, "A_SELF");
    EXPECT_EQ(trace, (std::vector<std::string>{"fire:host", "used"}));
}

// A_UNBOUND takes over the callbacks of A_SELF, so its button check goes from false to true, and
// the ability fires on the host in the same call.
TEST_F(AbilityManagerTest, TheDebugButtonRebindsTheHostsAbilityToTheChosenOne) {
    host->data.abilityID = "A_UNBOUND";
    EXPECT_FALSE(registry_.GetAbilityShowButton("A_UNBOUND", *host));
    registry_.DebugHighlightFunction(*host, "A_SELF");
    EXPECT_EQ(trace, (std::vector<std::string>{"fire:host", "used"}));
    EXPECT_TRUE(registry_.GetAbilityShowButton("A_UNBOUND", *host));
}

}  // namespace ability_test
}  // namespace
