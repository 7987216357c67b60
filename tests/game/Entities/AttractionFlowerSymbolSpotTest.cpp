// The incubator's symbol spots: the symbol before the summon, the reveal against the rolled species
// (green and kept, red and removed, white for an empty slot) and the spin's random symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Random/Rng.h"
#include "game/Entities/AttractionFlowerSymbolSpot.h"
#include "tests/support/IncubatorFixture.h"

namespace {

using Glissom::Entities::AttractionFlowerSymbolSpot;
using test::incubator::IncubatorFixture;
using VerrinGamePlatform::Enumerations::SummonFlowerType;

// Drives the symbol spots through the three stages of a summon: the symbol before it, the spin,
// and the reveal against the species of the egg. Spots are looked up by flower type, and their
// sprite names and colour are read straight from their fields. The reveal also changes the
// summons, since a flower that does not match is taken out of its slot. For the spin, the size
// rows are renamed so that the number of different symbols is known.
class AttractionFlowerSymbolSpotTest : public IncubatorFixture {
protected:
    AttractionFlowerSymbolSpotTest() { Load(); }

    AttractionFlowerSymbolSpot& Spot(SummonFlowerType type) const {
        for (const auto& spot : Incubator()->_attractionFlowerSymbolSpots)
            if (spot.get()->_flowerType == type) return *spot.get();
        // Returning a reference leaves no way to say "none", so a missing type ends the test with
        // an exception.
        throw std::logic_error("no such spot");
    }
    static eng::Color Colour(const AttractionFlowerSymbolSpot& spot) { return spot._symbolSpriteRenderer.get()->color; }
    // The size rows' flower names, by size index from 1: the size flowers' symbols are these and "White".
    void SizeSymbols(const std::vector<std::string>& names) {
        // The index moves on only for size rows, so rows of other traits use up no name; size rows
        // beyond the given names keep their own.
        std::size_t i = 0;
        for (auto& row : table<VerrinGamePlatform::Data::SummoningDataItem>().items)
            if (row->traitType == "size" && i < names.size()) row->flowerName = names[i++];
    }
    // The symbols the spin showed, one entry per change.
    std::vector<std::string> Spin(AttractionFlowerSymbolSpot& spot) {
        std::vector<std::string> runs;
        spot.startRoutine(spot.CycleThroughSymbols());
        // Forty frames of 0.05 s make 2 s, which has to cover all ten ticks of the spin.
        for (int frame = 0; frame < 40; ++frame) {
            engine.tick(0.05);
            // Equal neighbours are merged, so a symbol repeated on two ticks running gives one
            // entry instead of two. The first entry may be the name from before the first tick.
            if (runs.empty() || runs.back() != spot._symbolSpriteName) runs.push_back(spot._symbolSpriteName);
        }
        return runs;
    }
};

TEST_F(AttractionFlowerSymbolSpotTest, ThePreSummonSymbolIsTheSlotsFlowerOrAQuestionMark) {
    AttractionFlowerSymbolSpot& size = Spot(SummonFlowerType::Size);
    size.RefreshSymbolsPreSummon();
    EXPECT_EQ(size._symbolSpriteName, "QuestionMarkSize");
    EXPECT_EQ(size._symbolGlowSpriteName, "QuestionMarkSize_Glow");
    auto flower = Flower("size", "1", "Small", 1.0f);
    flower->flowerSymbols = {{"white", "SmallFlower"}};
    summons->PlaceFlower(flower);
    // The spot is refreshed again after the placement, and takes its name from the flower's
    // "white" symbol.
    size.RefreshSymbolsPreSummon();
    EXPECT_EQ(size._symbolSpriteName, "SmallFlower");
    EXPECT_EQ(size._symbolGlowSpriteName, "SmallFlower_Glow");
    EXPECT_EQ(Colour(size).a, 0.0f) << "hidden until it fades in";
}

TEST_F(AttractionFlowerSymbolSpotTest, TheRevealShowsTheSpeciesTraitGreenWhenAskedForAndRedWithTheFlowerRemoved) {
    // The egg in the incubator is of species 001: set S001, Common, Small.
    markers.CreateNewEgg(Incubator()->eggSpawnPoint, "001");
    // Gives the egg time to arrive in the incubator; the reveal needs its species.
    Seconds(0.2);
    ASSERT_NE(EggInIncubator(), nullptr);
    summons->PlaceFlower(Flower("size", "1", "Small", 1.0f));
    summons->PlaceFlower(Flower("rarity", "2", "Rare", 1.0f));
    struct Case {
        SummonFlowerType type;
        std::string symbol;
        eng::Color colour;
        bool placedAfter;
        std::string sound;
    };
    const eng::Color green{0.0f, 1.0f, 0.0f, 1.0f}, red{1.0f, 0.0f, 0.0f, 1.0f}, white{1.0f, 1.0f, 1.0f, 0.0f};
    // The size flower Small matches the egg, so it turns green and stays. The rarity flower is
    // Rare but the egg is Common, so the spot shows the egg's trait in red and the flower goes. No
    // region flower was placed, so that spot shows S001 in white at alpha 0, without a sound.
    for (const Case& c : {Case{SummonFlowerType::Size, "SmallWhite", green, true, "Incubator/Incubator_Attract_Sequence_Win2"},
                          Case{SummonFlowerType::Rarity, "CommonWhite", red, false, "Incubator/Incubator_Attract_Sequence_Fail"},
                          Case{SummonFlowerType::Region, "S001White", white, false, ""}}) {
        AttractionFlowerSymbolSpot& spot = Spot(c.type);
        spot.RefreshSymbolsPreSummon();
        // Drops sounds from earlier steps, so the comparison below sees only those of this reveal.
        audio.played.clear();
        spot.RefreshSymbolsPostSummon();
        EXPECT_EQ(spot._symbolSpriteName, c.symbol);
        EXPECT_EQ(spot._symbolGlowSpriteName, c.symbol + "_Glow");
        const eng::Color colour = Colour(spot);
        EXPECT_EQ((std::vector<float>{colour.r, colour.g, colour.b, colour.a}),
                  (std::vector<float>{c.colour.r, c.colour.g, c.colour.b, c.colour.a}))
            << c.symbol;
        EXPECT_EQ(summons->IsFlowerPlaced(c.type), c.placedAfter) << c.symbol;
        EXPECT_EQ(audio.played, c.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    }
}

// The runs of symbols the spin shows over its ten ticks, once the size flowers carry these names.
TEST_F(AttractionFlowerSymbolSpotTest, TheSpinNeverShowsOneSymbolOnTwoTicksRunning) {
    SizeSymbols({"Small", "Medium", "Large"});
    AttractionFlowerSymbolSpot& spot = Spot(SummonFlowerType::Size);
    // A name no size flower has, which marks what was on show before the first tick and can be cut
    // from the runs.
    spot._symbolSpriteName = "Start";
    auto runs = Spin(spot);
    ASSERT_FALSE(runs.empty());
    if (runs.front() == "Start") runs.erase(runs.begin());
    // Because repeats are merged, ten runs for ten ticks prove that the symbol changed on each
    // tick.
    EXPECT_EQ(runs.size(), 10u);
    for (const auto& run : runs) EXPECT_NE(run.find("White"), std::string::npos) << run;
}

TEST_F(AttractionFlowerSymbolSpotTest, WithASingleSymbolTheBoundedRedrawShowsItAgainAndTheSpinEnds) {
    // With the same name on the size rows, no redraw can find a different symbol, so a redraw
    // without a limit would never return.
    SizeSymbols({"Small", "Small", "Small"});
    AttractionFlowerSymbolSpot& spot = Spot(SummonFlowerType::Size);
    spot._symbolSpriteName = "Start";
    audio.played.clear();
    auto runs = Spin(spot);
    if (!runs.empty() && runs.front() == "Start") runs.erase(runs.begin());
    EXPECT_EQ(runs, std::vector<std::string>{"SmallWhite"});
    // One symbol gives one run however many ticks pass, so the stop sound is what shows that the
    // spin reached its end.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "Incubator/Incubator_Spin_Stop"), 1)
        << "all ten ticks ran";
}

}  // namespace
