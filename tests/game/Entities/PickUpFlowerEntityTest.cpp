/*
 * Plays rare flowers lying in the garden through taps, collecting, gambling and upgrades, and
 * checks the inventory counts they move between: lying in the world and held by the player. The
 * fixture builds each flower from its template and raises its lying count by hand, so the counts
 * and the objects agree before a test begins. Time passes only through frames of 0.02 seconds, so
 * a wait is checked by looking shortly before and shortly after it ends. The gamble also takes its
 * draw from the engine's shared random source, which the test scripts and then clears.
 */
#include "game/Entities/PickUpFlowerEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace pick_up_flower_test {

using Glissom::Entities::PickUpFlowerEntity;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Managers::SpawnsListType;

// Rare flowers at the tiers 10, 20, 50 and 100 percent; the duplicate ability "dupAttFlw1" yields 3.
class PickUpFlowerEntityTest : public test::GameEntityFixture {
protected:
    PickUpFlowerEntityTest() {
        rareFlowers();
        // The text is stored under the trait key read from the flower's reference record, so the
        // rare flowers have to exist before this line.
        localisation.texts[reference.GetFlowerDataItemForFlowerID("rarity_3_010")->traitString] =
            "Rare Bloom";
        abilityRules.Init(collection, time, localisation, *interfaceLayer, *inventory, reference, &dialogs);
        // The record goes straight into the rules' table after Init. Its arg1 of 3 is the yield
        // that the duplicate test expects.
        auto duplicate = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        duplicate->id = "dupAttFlw1";
        duplicate->abilityType = "OTHER";
        duplicate->arg1 = 3;
        abilityRules._Abilities["dupAttFlw1"] = duplicate;
        VerrinConstants::gameLoadSequence() = 1;
    }

    // A flower of the id at the point, counted as lying in the garden, started by one frame.
    PickUpFlowerEntity& flower(const std::string& id, eng::Vector2 at) {
        eng::SceneObject& copy = engine.createObject("PickUpFlower");
        PickUpFlowerEntity::Template().build(copy);
        auto& made = *copy.getComponent<PickUpFlowerEntity>();
        made.GameEntity::Init(*map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                              *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory,
                              expansion, misc, dialogs, pollen, summons, reference, miniEvents, events,
                              decorations, abilityRules, effects, collection, remarkables, audio, analytics,
                              theming);
        made.InitOwn(&loader, nullptr, &abilityRules);
        // The counter gives g701, g702 and so on. The id, type, species and position are all set
        // before the flower is placed and registered under them.
        made.data.GUID = "g" + std::to_string(700 + ++_made);
        made.data.entityType = VerrinConstants::entityTypes().at("TYPE_PICKUPICON");
        made.data.speciesIdentifier = id;
        made.data.SetPos(at.x, at.y, 0.0f);
        made.PlaceEntityInWorld();
        made.RegisterEntityWithEntityManager();
        // Nothing else here counts the new flower as lying. Without this line lying(id) would
        // begin at 0, and the checks that a flower is either lying or held would fail at once.
        inventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, id, 1);
        frame();
        return made;
    }
    void frame() { engine.tick(0.02); }
    // The small margin keeps rounding from adding a frame: ten steps of 0.02 can sum to a hair
    // under 0.2, and run(0.2) must still be ten frames, not eleven.
    void run(double seconds) {
        for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += 0.02) frame();
    }
    int held(const std::string& id) const { return inventory->GetFlowerCountInInventory(id); }
    // An id without an entry counts as none lying, so a flower that left the world reads 0 whether
    // its entry was removed or set to zero.
    int lying(const std::string& id) {
        const auto* counts = inventory->GetFlowersInWorldOrInCage(SpawnsListType::InWorld);
        const auto found = counts->find(id);
        return found == counts->end() ? 0 : found->second;
    }

    VerrinGamePlatform::Managers::AbilityManager abilityRules;

private:
    int _made = 0;
};

// Counted from the touch, the checks fall at 0.02, 0.92, 1.12, 1.92 and 2.12 seconds, so the
// second and third pick-ups are each caught within a fifth of a second of their due time. The
// other two flowers are counted as a sum because their order among themselves is left open.
TEST_F(PickUpFlowerEntityTest, ATapCollectsTheFlowersOfItsSpotOneASecondTheTappedOneLast) {
    const std::vector<std::string> others{"rarity_3_020", "rarity_3_050"};
    PickUpFlowerEntity& tapped = flower("rarity_3_010", {2.0f, 1.0f});
    for (const std::string& id : others) flower(id, {2.0f, 1.0f});
    const eng::Ref<PickUpFlowerEntity> elsewhere(&flower("rarity_3_100", {5.0f, 1.0f}));
    const auto othersHeld = [&] { return held(others[0]) + held(others[1]); };

    EXPECT_TRUE(tapped.OnTouchDown({}));
    EXPECT_TRUE(tapped.OnTouchUp({}));
    frame();
    EXPECT_EQ(othersHeld(), 1) << "one other flower at once";
    run(0.9);
    EXPECT_EQ(othersHeld(), 1);
    run(0.2);
    EXPECT_EQ(othersHeld(), 2) << "the next one a second later";
    EXPECT_EQ(held("rarity_3_010"), 0);
    run(0.8);
    EXPECT_EQ(held("rarity_3_010"), 0);
    run(0.2);
    EXPECT_EQ(held("rarity_3_010"), 1) << "the tapped one last, a second after";
    // One pick-up sound for each of the three collected flowers; the flower at the other spot adds
    // none.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "Flower/Flower_Pickup"), 3);
    run(1.5);
    EXPECT_TRUE(elsewhere) << "a flower at another spot stays";
    EXPECT_EQ(held("rarity_3_100"), 0);
    EXPECT_EQ(lying("rarity_3_100"), 1);
    EXPECT_EQ(
        registry.GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_PICKUPICON"), true).size(),
        1u);
}

// The check runs before each frame, so the moment right after the touch is covered too. The 200
// frames make 4 seconds, well past the two or so that three flowers need.
TEST_F(PickUpFlowerEntityTest, AtEveryFrameOfACollectAllEachFlowerIsEitherLyingOrHeldOnce) {
    const std::vector<std::string> ids{"rarity_3_010", "rarity_3_020", "rarity_3_050"};
    PickUpFlowerEntity& tapped = flower(ids[0], {0.0f, 0.0f});
    flower(ids[1], {0.0f, 0.0f});
    flower(ids[2], {0.0f, 0.0f});
    tapped.OnTouchUp({});
    for (int step = 0; step < 200; ++step) {
        for (const std::string& id : ids)
            ASSERT_EQ(lying(id) + held(id), 1)
                << id << " at frame " << step << ": a save now would lose or double it";
        frame();
    }
    for (const std::string& id : ids) EXPECT_EQ(held(id), 1) << id;
}

TEST_F(PickUpFlowerEntityTest, TheDuplicateEffectMultipliesTheYieldAndNamesItInTheLabel) {
    struct Case {
        bool duplicated;
        int yield;
        std::string label;
    };
    for (const Case& c : {Case{true, 3, "10% Rare Bloom x3"}, Case{false, 1, "10% Rare Bloom"}}) {
        // The yield doubles as the x position, 3 and then 1, so the two cases lie at different
        // spots.
        PickUpFlowerEntity& made = flower("rarity_3_010", {static_cast<float>(c.yield), 0.0f});
        if (c.duplicated)
            made.data.effectFlag.emplace().insert_or_assign(
                "dupAttFlw1", VerrinGamePlatform::Data::EntityDataItem::EffectTiming{0, 0});
        const int before = held("rarity_3_010");
        // The label is given its count by the test, while CollectFlower works the yield out from
        // the effect, so the two are checked apart from each other.
        EXPECT_EQ(made.CollectLabel(made.data.effectFlag ? 3 : 1), c.label);
        EXPECT_TRUE(made.CollectFlower());
        EXPECT_EQ(held("rarity_3_010") - before, c.yield);
        // No frame has passed since the first collection, so the object still exists and has to
        // refuse by itself.
        EXPECT_FALSE(made.CollectFlower()) << "a second collection of the same flower";
        EXPECT_EQ(held("rarity_3_010") - before, c.yield);
        run(1.5);
    }
}

TEST_F(PickUpFlowerEntityTest, TheGamblePaysOneHardCurrencyForADrawOfAHalfOrMore) {
    struct Case {
        float draw;
        std::int64_t paid;
    };
    for (const Case& c : {Case{0.5f, 1}, Case{0.49f, 0}, Case{1.0f, 1}}) {
        // Held by a Ref because the flower is destroyed within the case; the Ref then tests false,
        // where a plain reference would dangle.
        const eng::Ref<PickUpFlowerEntity> made(&flower("rarity_3_020", {0.0f, 0.0f}));
        const std::int64_t before = hc();
        made->GambleFlowerForHC();
        EXPECT_FALSE(made->CollectFlower()) << "a shaking flower cannot be collected";
        // Queued while the flower still shakes, since the draw is taken when the shake ends,
        // between 2.6 and 2.8 seconds. The script is cleared afterwards so that no value reaches
        // the next case.
        eng::Rng::shared().queueFloat(c.draw);
        run(2.6);
        EXPECT_EQ(hc(), before) << "nothing before the shake ends";
        EXPECT_TRUE(made);
        run(0.2);
        eng::Rng::shared().clearScript();
        EXPECT_EQ(hc() - before, c.paid) << c.draw;
        EXPECT_EQ(lying("rarity_3_020"), 0) << "burst in the payout's frame";
        EXPECT_EQ(held("rarity_3_020"), 0) << "a gambled flower never enters the inventory";
        frame();
        EXPECT_FALSE(made) << "gone either way";
    }
}

TEST_F(PickUpFlowerEntityTest, UpgradesMoveTheGardensCountToTheNewTier) {
    PickUpFlowerEntity& made = flower("rarity_3_020", {0.0f, 0.0f});
    made.UpgradeFlowerMax();
    EXPECT_EQ(made.FlowerID(), "rarity_3_100");
    EXPECT_EQ(lying("rarity_3_020"), 0);
    EXPECT_EQ(lying("rarity_3_050"), 0) << "the middle tier is skipped";
    EXPECT_EQ(lying("rarity_3_100"), 1);
    EXPECT_TRUE(made.IsFlowerMaxPercentage());
    // At the top tier both upgrades must leave the id and the count of 1 alone, neither losing the
    // flower nor counting it twice.
    made.UpgradeFlower();
    made.UpgradeFlowerMax();
    EXPECT_EQ(made.FlowerID(), "rarity_3_100") << "nothing above the top tier";
    EXPECT_EQ(lying("rarity_3_100"), 1);

    // A single upgrade goes one tier up, from 10 to 20 percent, where the maximum upgrade above
    // went from 20 straight to 100.
    PickUpFlowerEntity& low = flower("rarity_3_010", {1.0f, 0.0f});
    low.UpgradeFlower();
    EXPECT_EQ(low.FlowerID(), "rarity_3_020");
    EXPECT_EQ(lying("rarity_3_010"), 0);
    EXPECT_EQ(lying("rarity_3_020"), 1);
}

}  // namespace pick_up_flower_test
}  // namespace
