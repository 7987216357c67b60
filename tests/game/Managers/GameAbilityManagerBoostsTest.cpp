// The boosts and buffs in the headless game's garden: a harvest boost that survives ten reloads and
// multiplies only the next harvest, with its glow gone at that harvest; a pollen boost offered only to a
// flower free of both; a collect boost offered again below the top level; a buff's fire, its grant and
// its host's cool-down in the save of the same frame, and a second buff that adds five minutes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Entities/MothEntity.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GameAbilityManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Data/BuffBucket.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MissionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/game/Managers/AbilityGardenFixture.h"

namespace {

using GameEntity = VerrinGamePlatform::Entities::GameEntity;
using Glissom::Entities::MothEntity;

// GoogleTest makes a new fixture for each test, and with it a new data folder and game, so no
// boost, buff or balance carries over from one test to the next.
class GameAbilityManagerBoostsTest : public test::AbilityGardenFixture {};

// Follows one boost from its use through ten restarts to the harvest that spends it, then harvests
// again for a plain yield to compare with. If a reload applied the boost once more the factor
// would grow: with a plain yield of 10 the boosted one must be 30, not 90.
TEST_F(GameAbilityManagerBoostsTest,
       TenReloadsOfAHarvestBoostMultiplyTheNextHarvestOnceAndItsGlowGoesWithIt) {
    Record("incHrvst1", 3);
    // Has to come before the first Restart, whose login could otherwise set aside the save that
    // holds the boosted butterfly.
    MakeProgress();
    MothEntity& boosted = Moth(false);
    const std::string guid = boosted.data.GUID.value_or("");
    EXPECT_TRUE(Lists(Abilities().IncreaseMothHDCheck(boosted), &boosted));
    Abilities().IncreaseMothHD(boosted);
    EXPECT_FALSE(Lists(Abilities().IncreaseMothHDCheck(boosted), &boosted)) << "no second boost stacks";
    ASSERT_NE(Saved(guid), nullptr);
    EXPECT_TRUE(Saved(guid)->effectFlag && Saved(guid)->effectFlag->contains("incHrvst1"))
        << "the boost is in the save in the frame of its use";
    Frames(0.5);
    EXPECT_TRUE(HasChild(boosted, "CoolDown_Aura"));

    for (int reload = 1; reload <= 10; ++reload) {
        ASSERT_TRUE(Restart()) << reload;
        // The new scene has read the records afresh, so the factor of 3 has to be set again for
        // the harvest after the loop.
        Record("incHrvst1", 3);
        Frames(0.5);
        // The reference from before the restart belongs to the old scene and must not be used
        // here; the GUID is what carries over.
        GameEntity* again = Live(guid);
        ASSERT_NE(again, nullptr) << reload;
        EXPECT_TRUE(HasFlag(*again, "incHrvst1")) << reload;
        EXPECT_TRUE(HasChild(*again, "CoolDown_Aura")) << "the glow comes back at each load, " << reload;
    }

    auto* butterfly = dynamic_cast<MothEntity*>(Live(guid));
    ASSERT_NE(butterfly, nullptr);
    MakeReady(*butterfly);
    std::int64_t before = Inventory().GetSC();
    butterfly->TryHarvest();
    // Measured as the change in the balance, so what the player held at the start does not matter.
    const std::int64_t boostedYield = Inventory().GetSC() - before;
    EXPECT_FALSE(HasFlag(*butterfly, "incHrvst1"));
    // Asked with no frame since the harvest, so the harvest itself has to take the glow away.
    EXPECT_FALSE(HasChild(*butterfly, "CoolDown_Aura"));
    ASSERT_NE(Saved(guid), nullptr);
    EXPECT_FALSE(Saved(guid)->effectFlag && Saved(guid)->effectFlag->contains("incHrvst1"))
        << "the harvest that spends the boost takes it out of the save too";

    // The first harvest started a new wait, so the butterfly is made ready again. The flag is gone
    // by now, which makes this the plain yield.
    MakeReady(*butterfly);
    before = Inventory().GetSC();
    butterfly->TryHarvest();
    const std::int64_t plainYield = Inventory().GetSC() - before;
    // Needed for the next check to mean something: with both yields at 0 it would hold as 0 = 3 x
    // 0.
    EXPECT_GT(plainYield, 0);
    EXPECT_EQ(boostedYield, 3 * plainYield);
}

// The two boosts get different factors, 2 and 3, so the amount produced tells which of them was
// applied.
TEST_F(GameAbilityManagerBoostsTest, APollenBoostIsOfferedOnlyToAFlowerFreeOfBothAndMultipliesItsNectar) {
    Record("incPol1", 2);
    Record("incPol2", 3);
    GameEntity* made = Markers().CreateNewPollenFlower({0, 0, 5}, "FlowerSpot");
    auto* flower = dynamic_cast<Glissom::Entities::PollenFlowerEntity*>(made);
    ASSERT_NE(flower, nullptr);
    Frames(0.2);
    // Set by hand so that the flower counts as waiting, whatever wait the content gives it.
    flower->timeLeft = 120;
    EXPECT_TRUE(Lists(Abilities().MultiplyPollenCheck(*flower), flower));

    // Read before the boost, as PollenProduced already includes the factor afterwards.
    const int produced = flower->PollenProduced();
    Abilities().DoublePollen(*flower);
    EXPECT_EQ(flower->PollenProduced(), 2 * produced);
    EXPECT_TRUE(HasFlag(*flower, "incPol1")) << "the flag lasts until the flower is harvested";
    EXPECT_FALSE(Lists(Abilities().MultiplyPollenCheck(*flower), flower))
        << "a flower boosted once is offered to neither pollen boost";

    flower->timeLeft = 0;
    // Takes the flag away first, so that a refusal below can come from the time left alone. The
    // expected answer is asked of the flower, since a time left of 0 written by hand need not make
    // it ready to harvest.
    Registry().ClearEffectFlag(*flower, "incPol1");
    EXPECT_EQ(Lists(Abilities().MultiplyPollenCheck(*flower), flower), flower->IsFlowerReadyToHarvest())
        << "with no time left only a flower ready to harvest may be boosted";
}

TEST_F(GameAbilityManagerBoostsTest, ACollectBoostStaysOfferedBelowTheTopLevelAndAFireAgainChangesNothing) {
    Record("incCllct1", 2, 60);
    MothEntity& butterfly = Moth(false);
    // The check offers a butterfly that can still rise in level, so the test is void for one
    // already at the top.
    ASSERT_FALSE(butterfly.HasReachedMaxLevel());
    Abilities().IncreaseMothPollenEffectiveness(butterfly);
    ASSERT_TRUE(HasFlag(butterfly, "incCllct1"));
    // A copy of the flag's length and start, not a reference, so it can be held against the flag
    // after the second use.
    const auto flag = butterfly.data.effectFlag->at("incCllct1");
    EXPECT_TRUE(Lists(Abilities().IncreaseMothPollenEffectivenessCheck(butterfly), &butterfly));

    // Moves the clock on, so that a second use which wrote a new start would give a different
    // flag.
    Frames(2.0);
    Abilities().IncreaseMothPollenEffectiveness(butterfly);
    EXPECT_EQ(butterfly.data.effectFlag->at("incCllct1"), flag) << "the flag keeps its start";
    // The timed flag ends on the butterfly's effect timer once its minute is up.
    Frames(61.0, 0.5);
    // By now 63 seconds have passed since the first use and 61 since the second, both more than
    // the flag's 60.
    EXPECT_FALSE(HasFlag(butterfly, "incCllct1"));
}

TEST_F(GameAbilityManagerBoostsTest,
       ABuffsGrantAndItsHostsCooldownLandInTheFrameOfTheFireAndASecondAddsFiveMinutes) {
    // The 60 is the length of the host's flag. The buff's own length is separate: 300 seconds for
    // each use, as the checks below show.
    Record("buffCoinsMega", 0, 60, VerrinGamePlatform::Managers::AbilityManager::SelfType);
    GameEntity* host = Markers().CreateNewBumbleBee({0, 0, 0}, "B01");
    ASSERT_NE(host, nullptr);
    Frames(0.2);
    const std::string guid = host->data.GUID.value_or("");
    // The clock moves with the frames and none runs before the checks, so the times can be
    // compared exactly and not within a margin.
    const std::int64_t now = Now();

    // The ability works on its own host, so the same entity is passed twice.
    Registry().FireAbility(*host, *host, std::string("buffCoinsMega"));
    // No frame has run: what a save written now holds.
    auto& buffs = Save().buffBucket.buffs;
    // Asserted, because at() on the next line throws when the key is missing.
    ASSERT_TRUE(buffs.contains("B_DEWDROP_MEGA"));
    EXPECT_EQ(buffs.at("B_DEWDROP_MEGA"), now + 300);
    const auto* saved = Saved(guid);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->abilityTimeStamp, now);
    EXPECT_TRUE(saved->abilityInUse);
    ASSERT_TRUE(saved->effectFlag && saved->effectFlag->contains("buffCoinsMega"));
    const auto flag = saved->effectFlag->at("buffCoinsMega");
    EXPECT_EQ(flag, (VerrinGamePlatform::Data::EntityDataItem::EffectTiming{60, now}));
    EXPECT_TRUE(Scene().resolve<VerrinGamePlatform::Managers::BuffManager>().IsActive("B_DEWDROP_MEGA"));

    Frames(5.0);
    Abilities().BuffCoinsMega(*host);
    // The new time is added to the end of the running buff: now + 300 + 300. Counting from the
    // second use, five seconds later, would give now + 305.
    EXPECT_EQ(buffs.at("B_DEWDROP_MEGA"), now + 600) << "five more minutes on the running buff";
    EXPECT_EQ(host->data.effectFlag->at("buffCoinsMega"), flag) << "the host's flag stays as it was";
}

// A butterfly that can no longer be forced to fly to the perch stands for one that was sent. The
// test first makes one busy and then a second, to see whom the ability picks and that it copes
// with nobody being left.
TEST_F(GameAbilityManagerBoostsTest, SolvingAMissionSendsTheFirstListedButterflyThatCanGoAndNoneWhenNoneCan) {
    Record("solveMssn", 0, 0, VerrinGamePlatform::Managers::AbilityManager::SelfType);
    for (float x : {0.0f, 1.0f, 2.0f}) Moth(false, {x, 0.0f, 0.0f});
    GameEntity* host = Markers().CreateNewEgg({0, 3, 0}, "A01");
    ASSERT_NE(host, nullptr);
    engine.tick(0.02);
    // There may be no current mission; the list is then asked for without restrictions.
    const auto* mission = Scene().resolve<VerrinGamePlatform::Managers::MissionManager>().CurrentMission();
    const std::vector<GameEntity*> listed =
        Scene().resolve<VerrinGamePlatform::Managers::CollectionManager>().GetAllEntitiesValidForMission(
            mission != nullptr ? mission->RestrictFlags : std::vector<std::string>{}, true);
    // The three made above must be the whole list, as the steps below count on indices 0 to 2. The
    // order is the list's, which need not be the order in which they were made.
    ASSERT_EQ(listed.size(), 3u);
    auto butterfly = [&](std::size_t i) { return dynamic_cast<MothEntity*>(listed[i]); };

    // The first listed is already on its way to a mission: the next one goes instead.
    butterfly(0)->ForceFlyToMissionPerch();
    ASSERT_FALSE(butterfly(0)->CanForceFlyToMissionPerch());
    Abilities().SolveMission(*host);
    EXPECT_FALSE(butterfly(1)->CanForceFlyToMissionPerch()) << "the second listed is sent";
    EXPECT_TRUE(butterfly(2)->CanForceFlyToMissionPerch()) << "only one is sent";
    EXPECT_FALSE(HasFlag(*host, "solveMssn"));

    butterfly(2)->ForceFlyToMissionPerch();
    // All three are on their way by now, so this use finds nobody and has to pass without harm.
    Abilities().SolveMission(*host);
    EXPECT_FALSE(Abilities().SolveMissionCheck(*host)._showButton) << "no butterfly can go";
}

// Puts flags straight into a butterfly's data, as a save could hold them, and checks that taking
// them up again does not repeat what the abilities once granted. The values to compare with are
// all read before the flags go in.
TEST_F(GameAbilityManagerBoostsTest, FlagsOfUsesAndHostsFiredAgainFromASavedButterflyGrantNothing) {
    using Timing = VerrinGamePlatform::Data::EntityDataItem::EffectTiming;
    using VerrinGamePlatform::Managers::AbilityManager;
    Record("rdyBut1", 0);
    Record("layEgg1", 0);
    Record("buffCoinsMega", 0, 600, AbilityManager::SelfType);
    Record("harvestAllButterflies", 0, 0, AbilityManager::SelfType);
    MothEntity& loaded = Moth(false);
    // A butterfly that could be harvested has to be there, or the unchanged balance would prove
    // nothing about harvestAllButterflies.
    MothEntity& ready = Moth(true, {2.0f, 0.0f, 0.0f});
    const std::int64_t start = loaded.data.lastTimeStamp;
    const std::size_t eggs = Abilities().EntitiesOfType("TYPE_EGG").size();
    const std::int64_t sc = Inventory().GetSC();

    // What a save written by another build, or edited, may hold; the butterfly is made from it.
    loaded.data.effectFlag =
        VerrinGamePlatform::Managers::AbilityManager::EffectFlags{{"rdyBut1", Timing{0, 0}},
                                                                  {"layEgg1", Timing{0, 0}},
                                                                  {"buffCoinsMega", Timing{600, Now()}},
                                                                  {"harvestAllButterflies", Timing{0, 0}}};
    // Takes up the flags just written, in place of a real load from a save.
    loaded.RefreshAbilities();
    Frames(2.0);

    EXPECT_EQ(loaded.data.lastTimeStamp, start) << "not made ready";
    EXPECT_EQ(Abilities().EntitiesOfType("TYPE_EGG").size(), eggs) << "no egg laid";
    // The flag runs for 600 seconds and two have passed, so the buff is not missing because its
    // time ran out.
    EXPECT_FALSE(Save().buffBucket.buffs.contains("B_DEWDROP_MEGA")) << "no buff started";
    EXPECT_EQ(Inventory().GetSC(), sc) << "nothing harvested";
    // Still ready: a harvest would have started a new wait.
    EXPECT_EQ(ready.timeLeft, 0);
    EXPECT_FALSE(HasFlag(loaded, "rdyBut1"));
    EXPECT_FALSE(HasFlag(loaded, "layEgg1"));
}

}  // namespace
