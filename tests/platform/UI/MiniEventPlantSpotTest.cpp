// The garden page's plant spot over the running garden rules: stages and labels as a seed grows, the
// empty spot's hint, bad saved data, the harvest tap and its points, the bounce and pulse, and the
// sparkles the spot ends itself.
#include "platform/UI/MiniEventPlantSpot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MiniEventPlantViewData.h"
#include "tests/platform/UI/MiniEventGardenFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventPlantSpot;

// One spot bound to the view data of garden spot 0. Tests change the garden through the fixture's
// helpers and then call CountingDown, which redraws the spot for the time it is given.
class MiniEventPlantSpotTest : public test::MiniEventGardenFixture {
protected:
    MiniEventPlantSpot* spot = nullptr;

    MiniEventPlantSpotTest() {
        spot = &MiniEventPlantSpot::Build(engine.createObject("Garden"), "Spot0", {0.5f, 0.5f});
        spot->Init(nullptr, rules(), manager.get());
        // Without this call the spot has no view and reports -1 for the time left, as the test on
        // bad saved data shows.
        spot->ShowSpot(&rules().PlantViewDataList()[0]);
    }
    std::string label() const { return spot->LabelPlanting->text; }
    float labelScale() const { return spot->LabelPlanting->sceneObject().transform().localScale().x; }
    // Collects the names of all active stages, so a stage left visible beside the right one shows
    // up as a second entry.
    std::vector<std::string> shownStages() const {
        std::vector<std::string> shown;
        for (const auto& stage : spot->HerbStages)
            if (stage->activeSelf()) shown.push_back(stage->name());
        return shown;
    }
};

TEST_F(MiniEventPlantSpotTest, AGrowingSeedPassesItsStagesWithTheTimeLeftAndRipens) {
    Planted(0, 0);
    const std::int64_t planted = Now();
    struct Case {
        int after;
        int stage;
        const char* text;
        float scale;
    };
    // The seed ripens in 120 s and changes stage every 30 s: 29 s is still stage 1, 30 s is stage
    // 2, 120 s is stage 5. The label drops parts that are zero, so 60 s left reads "1m" and 91 s
    // left "1m31s".
    const std::vector<Case> cases = {{0, 1, "2m", 1.0f},
                                     {29, 1, "1m31s", 1.0f},
                                     {30, 2, "1m30s", 1.0f},
                                     {60, 3, "1m", 1.0f},
                                     {90, 4, "30s", 1.0f},
                                     {119, 4, "1s", 1.0f},
                                     {120, 5, "READY_TO_HARVEST", MiniEventPlantSpot::READY_LABEL_SCALE},
                                     {4000, 5, "READY_TO_HARVEST", MiniEventPlantSpot::READY_LABEL_SCALE}};
    for (const Case& c : cases) {
        // The time is passed in, so the cases run without moving the fixture's clock.
        spot->CountingDown(planted + c.after);
        EXPECT_EQ(spot->ShowingStage(), c.stage) << c.after;
        EXPECT_EQ(label(), c.text) << c.after;
        EXPECT_FLOAT_EQ(labelScale(), c.scale) << c.after;
        EXPECT_EQ(shownStages(), std::vector<std::string>{"Stage" + std::to_string(c.stage) + "_Common"})
            << c.after;
        // Long after ripening the time left stays at 0: for 4000 s, 120 - 4000 is held at zero.
        // Negative values are kept for bad data.
        EXPECT_EQ(spot->GetRipeLeftTime(planted + c.after), std::max(0, 120 - c.after)) << c.after;
    }
}

TEST_F(MiniEventPlantSpotTest, TheEmptySpotsHintHidesWhileSomethingMorePressingWaits) {
    GiveSeeds(1, 1);
    spot->CountingDown(Now());
    EXPECT_EQ(spot->ShowingStage(), 0);
    EXPECT_EQ(label(), "PLANT_SEED");
    EXPECT_FLOAT_EQ(labelScale(), 1.0f);
    EXPECT_EQ(spot->GetRipeLeftTime(Now()), 0) << "an empty spot counts as free";
    EXPECT_FALSE(spot->Glow->sceneObject().activeSelf());

    // Takes back the one seed given above. The hint is hidden by scaling its label to zero.
    GiveSeeds(1, -1);
    spot->CountingDown(Now());
    EXPECT_FLOAT_EQ(labelScale(), 0.0f) << "no seed left";
    // A seed of another kind brings the hint back, so it does not depend on one particular kind.
    GiveSeeds(2, 1);
    spot->CountingDown(Now());
    EXPECT_FLOAT_EQ(labelScale(), 1.0f);

    Planted(3, 0);
    // 500 s is past the 120 s this seed needs, so spot 3 is ripe. The seed in hand would still
    // allow the hint; the ripe plant outranks it.
    At(Now() + 500);
    spot->CountingDown(Now());
    EXPECT_FLOAT_EQ(labelScale(), 0.0f) << "a ripe plant elsewhere";
}

TEST_F(MiniEventPlantSpotTest, BadSavedDataDrawsAnEmptySpotAndReportsNoTime) {
    // This spot is built and initialised but gets no ShowSpot, so drawing it must cope with having
    // no view.
    MiniEventPlantSpot& none = MiniEventPlantSpot::Build(engine.createObject("None"), "Spot", {0.5f, 0.5f});
    none.Init(nullptr, rules(), manager.get());
    none.CountingDown(Now());
    EXPECT_EQ(none.GetRipeLeftTime(Now()), -1) << "no view";

    Planted(0, 2);
    // Planted properly first and then given a type the garden does not know, so the type is the
    // one thing wrong with the record.
    bucket().gardenData.plantSpotList[0].seedType = 7;
    spot->CountingDown(Now());
    // -1 keeps unreadable data apart from 0, which stands for a free or ripe spot.
    EXPECT_EQ(spot->GetRipeLeftTime(Now()), -1);
    EXPECT_EQ(spot->ShowingStage(), 0);
    EXPECT_TRUE(shownStages().empty());
    EXPECT_EQ(label(), "");
    spot->OnClicked();
    EXPECT_EQ(bucket().gardenData.plantSpotList[0].seedType, 7) << "nothing harvested";
}

TEST_F(MiniEventPlantSpotTest, TwoQuickTapsOnARipePlantHarvestOnce) {
    Planted(0, 2);  // rare: 40 points
    At(Now() + 5000);
    spot->CountingDown(Now());
    const int before = manager->GetPoints(false);
    spot->OnClicked();
    // No tick between the two taps, so the first must block the second at once and not just when
    // the animation starts.
    spot->OnClicked();
    EXPECT_TRUE(spot->Harvesting());
    EXPECT_FALSE(spot->EntityRayCastTarget->activeSelf()) << "the tap target hides at the first tap";
    EXPECT_EQ(spot->LabelRewardPoints->text, "40");
    engine.tickSeconds(0.1);
    spot->OnClicked();
    EXPECT_EQ(manager->GetPoints(false), before + 40);
    // The rules free the spot while the harvest is still playing, which is what allows the new
    // planting below.
    EXPECT_FALSE(rules().IsPlantSpotOccupied(0));

    // Planted again and ripe while the last harvest's sparkles still live: still one harvest each.
    Planted(0, 0);
    At(Now() + 500);
    spot->CountingDown(Now());
    spot->OnClicked();
    // This tap meets a ripe plant but is ignored because the earlier harvest has not finished, so
    // the total stays at 40 more than before.
    EXPECT_EQ(manager->GetPoints(false), before + 40) << "the harvest still plays";
    engine.tickSeconds(3.0);
    EXPECT_FALSE(spot->Harvesting());
    EXPECT_FALSE(spot->SparklesLive()) << "the spot ended its sparkles";
    EXPECT_TRUE(spot->EntityRayCastTarget->activeSelf());
    spot->CountingDown(Now());
    spot->OnClicked();
    spot->OnClicked();
    // The common plant adds 10 to the earlier 40, once for the two taps.
    EXPECT_EQ(manager->GetPoints(false), before + 50);
}

TEST_F(MiniEventPlantSpotTest, TheBonusShowsItsBuffPartInBracketsOnlyWhenNotZero) {
    // The plus sign is fixed text in front of any buff that is not zero, so a buff of -1 reads
    // "(+-1)".
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {40, 0, "40"}, {40, 8, "40(+8)"}, {5, -1, "5(+-1)"}, {0, 0, "0"}};
    for (const auto& [points, buff, text] : cases)
        EXPECT_EQ(MiniEventPlantSpot::PointsText(points, buff), text);
    Planted(0, 1);
    spot->CountingDown(Now());
    // Played on a plant that is still growing: the bonus has its own display and must leave the
    // stage alone.
    spot->TryPlayOnPlantBonusPointsAnim(20, 4);
    EXPECT_EQ(spot->LabelRewardPoints->text, "20(+4)");
    EXPECT_TRUE(spot->_pointsDisplay->activeSelf());
    EXPECT_EQ(spot->LabelRewardPoints->color.g, spot->SeedRarityColours[1].g) << "the seed's rarity colour";
    engine.tickSeconds(2.0);
    EXPECT_FALSE(spot->_pointsDisplay->activeSelf()) << "flown and put away";
    EXPECT_EQ(spot->ShowingStage(), 1) << "the plant is not touched";
}

TEST_F(MiniEventPlantSpotTest, PlantingBouncesOnceAndRipeningBouncesThenPulses) {
    // Draws the empty spot first, so that the next drawing is a change from empty to planted,
    // which is what sets off the bounce.
    spot->CountingDown(Now());
    Planted(0, 0);
    spot->CountingDown(Now());
    engine.tickSeconds(0.1);
    EXPECT_GT(spot->PlantScale(), 1.1f) << "bouncing";
    engine.tickSeconds(0.3);
    EXPECT_FLOAT_EQ(spot->PlantScale(), 1.0f);
    // 40 s after planting is stage 2, a change of stage that must leave the scale at 1.
    spot->CountingDown(Now() + 40);
    engine.tickSeconds(0.1);
    EXPECT_FLOAT_EQ(spot->PlantScale(), 1.0f) << "a later stage does not bounce";

    // 200 s is past ripening. Half a second later the bounce is over and the scale stays within
    // 0.05 of 1, which is the pulse.
    spot->CountingDown(Now() + 200);
    engine.tickSeconds(0.5);
    const float pulsing = spot->PlantScale();
    EXPECT_GE(pulsing, 0.95f);
    EXPECT_LE(pulsing, 1.05f);
    engine.tickSeconds(0.5);
    EXPECT_NE(spot->PlantScale(), pulsing) << "the pulse runs on";
    // Hiding must stop the pulse and put the scale back. The stage becomes -1, distinct from 0 for
    // an empty spot.
    spot->HideSpot();
    EXPECT_FLOAT_EQ(spot->PlantScale(), 1.0f);
    EXPECT_EQ(spot->ShowingStage(), -1);
}

TEST_F(MiniEventPlantSpotTest, SparklesFireOnlyOnAPlantAndTheSpotStopsThem) {
    spot->CountingDown(Now());
    spot->FireParticles();
    EXPECT_FALSE(spot->SparklesLive()) << "nothing on an empty spot";
    Planted(0, 0);
    spot->CountingDown(Now());
    spot->FireParticles();
    EXPECT_TRUE(spot->SparklesLive());
    // Just past the sparkles' lifetime; the spot ends them by itself, without another call from
    // the test.
    engine.tickSeconds(MiniEventPlantSpot::SPARKLE_SECONDS + 0.1);
    EXPECT_FALSE(spot->SparklesLive());
}

TEST_F(MiniEventPlantSpotTest, TheRarityColourIsWhiteWithoutAList) {
    EXPECT_FLOAT_EQ(spot->GetSeedColourForRarity(2).r, spot->SeedRarityColours[2].r);
    // With the list empty, looking up rarity 2 must fall back to opaque white instead of reading
    // past the end.
    spot->SeedRarityColours.clear();
    const eng::Color white = spot->GetSeedColourForRarity(2);
    EXPECT_EQ(std::vector<float>({white.r, white.g, white.b, white.a}), std::vector<float>({1, 1, 1, 1}));
}

}  // namespace
