// The incubator's placement spots: which placements and removals each shows, its reticle, and which taps
// it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Entities/AttractionFlowerPlacementSpot.h"
#include "tests/support/IncubatorFixture.h"

namespace {

using Glissom::Entities::AttractionFlowerPlacementSpot;
using Glissom::Entities::AttractionSpotEntity;
using test::incubator::IncubatorFixture;
using VerrinGamePlatform::Enumerations::SummonFlowerType;

// Loads an incubator and checks its placement spots from outside: flowers are placed and removed
// through the summons, and the spots are then read for what they show. Taps are sent to a spot
// directly to see whether it takes them and which tab it asks for. The reticle is a recording
// double, so its whole history of shown states can be compared.
class AttractionFlowerPlacementSpotTest : public IncubatorFixture {
protected:
    AttractionFlowerPlacementSpotTest() { Load(); }

    // These are plain pointers into the incubator's own spots, so they are good only while it
    // keeps them.
    std::vector<AttractionFlowerPlacementSpot*> Spots() const {
        std::vector<AttractionFlowerPlacementSpot*> out;
        for (const auto& spot : Incubator()->_attractionFlowerPlacementSpots) out.push_back(spot.get());
        return out;
    }
    // The flower id each spot shows, in spot order ("" for none).
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (auto* spot : Spots()) out.push_back(spot->PlacedFlowerItem ? spot->PlacedFlowerItem->flowerID : "");
        return out;
    }
};

TEST_F(AttractionFlowerPlacementSpotTest, ATraitFlowerShowsOnItsSpotAndASpecialFlowerOnEverySpot) {
    // The spots stand for region, rarity and size, in that order.
    const auto region = Flower("set", "1", "S001", 1.0f);
    const auto size = Flower("size", "1", "Small", 1.0f);
    const auto special = Flower("egg", "001", "001", 1.0f);
    summons->PlaceFlower(region);
    summons->PlaceFlower(size);
    // Index 1, the rarity spot, stays empty because only region and size were placed.
    EXPECT_EQ(Shown(), (std::vector<std::string>{region->flowerID, "", size->flowerID}));

    summons->PlaceFlower(special);
    EXPECT_EQ(Shown(), std::vector<std::string>(3, special->flowerID)) << "the slots empty first, then it shows";
    summons->RemoveFlower(SummonFlowerType::Special);
    EXPECT_EQ(Shown(), std::vector<std::string>(3, ""));

    // Only the size slot is filled here, so removing the region flower must leave the third spot
    // as it is.
    summons->PlaceFlower(size);
    summons->RemoveFlower(SummonFlowerType::Region);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", "", size->flowerID})) << "another slot's removal";
}

TEST_F(AttractionFlowerPlacementSpotTest, ASpotWithAnAttributeTakesTheTapAndOpensThatTabWhileOneWithoutPassesItOn) {
    struct Case {
        AttractionSpotEntity::FlowerAttributes attribute;
        bool taken;
        std::vector<std::string> tabs;
    };
    using A = AttractionSpotEntity::FlowerAttributes;
    for (const Case& c : {Case{A::none, false, {}}, Case{A::size, true, {"size"}}, Case{A::region, true, {"region"}}}) {
        AttractionFlowerPlacementSpot& spot = *Spots().front();
        // Every row reuses the first spot, so both the attribute and the callback are set afresh;
        // the callback refers to this row's local list and must not be called after the row ends.
        spot.flowerAttributeType = c.attribute;
        std::vector<std::string> tabs;
        spot.OnSpotTouched = [&tabs](std::string tab) { tabs.push_back(tab); };
        EXPECT_EQ(spot.OnTouchDown({0.0f, 0.0f}), c.taken);
        EXPECT_EQ(spot.OnTouchUp({0.0f, 0.0f}), c.taken);
        // A full tap, down and up, reports its tab exactly once; the spot without an attribute
        // returns false for both halves and reports nothing.
        EXPECT_EQ(tabs, c.tabs);
    }
}

TEST_F(AttractionFlowerPlacementSpotTest, ItsSelectReticleStartsHiddenAndShowsWhileThePanelAsks) {
    inventory->CompleteTutorial("collectFly");
    auto* reticle = dynamic_cast<test::RecordingReticle*>(Spots().front()->Reticle());
    ASSERT_NE(reticle, nullptr);
    EXPECT_EQ(reticle->mode, VerrinGamePlatform::Effects::IReticleTemplate::ReticleMode::Select);
    // The first recorded state is read next, so an empty history has to stop the test here.
    ASSERT_FALSE(reticle->shown.empty());
    EXPECT_FALSE(reticle->shown.front().visible);
    // The tap goes to the incubator itself, not to a spot, and the spot's reticle is what must
    // change.
    ASSERT_TRUE(Incubator()->OnTouchUp({0.0f, 0.0f}));
    EXPECT_EQ(reticle->shown.back(), (test::RecordingReticle::Shown{true, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f}));
    // The first call fetches the stored handler and the second pair of brackets runs it, standing
    // in for a tap outside the panel.
    VerrinGamePlatform::UI::StaticInterfaceLayer::OnBlockerPressed()();
    EXPECT_FALSE(reticle->shown.back().visible) << "a tap away hides it";
}

}  // namespace
