// The census as the headless run prints it, and what counts as the same garden after a reload.
#include "game/Managers/GardenCensus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace census_test {

using Glissom::Managers::GardenCensus;

GardenCensus Garden() {
    GardenCensus census;
    census.gameSeconds = 3725.5;
    census.openRooms = {"g56"};
    census.closedRooms = 7;
    census.population = 2;
    census.populationCap = 4;
    census.sc = 120;
    census.hc = 3;
    census.entities = {{"summonSpot", "g12", "readyToSummon", 0, ""},
                       {"pupa", "g40", "waiting", 4, "g57-0"},
                       {"butterfly", "g44", "Perching", 1, "m3"}};
    return census;
}

TEST(GardenCensusTest, PrintsAHeadingAndALinePerEntity) {
    EXPECT_EQ(Garden().Lines(),
              (std::vector<std::string>{
                  "Census at 1:02:05 game time: rooms open 1 (g56), closed 7; population 2 of 4; SC 120, HC 3; 3 entities",
                  "Census   summonSpot g12 readyToSummon, level 0, slot -",
                  "Census   pupa g40 waiting, level 4, slot g57-0",
                  "Census   butterfly g44 Perching, level 1, slot m3"}));
    EXPECT_EQ(GardenCensus::FormatGameTime(59.99), "0:00:59");
    EXPECT_EQ(GardenCensus::FormatGameTime(-1.0), "0:00:00");
    EXPECT_EQ(Garden().Count("butterfly"), 1);
}

TEST(GardenCensusTest, TheSameGardenWhateverTheTimeAndTheButterfliesFlight) {
    struct Case {
        const char* change;
        void (*apply)(GardenCensus&);
        bool same;
    };
    const Case cases[] = {
        {"later", [](GardenCensus& c) { c.gameSeconds = 10.0; }, true},
        {"the butterfly hovers elsewhere",
         [](GardenCensus& c) {
             c.entities[2].state = "Hover";
             c.entities[2].slot = "";
         },
         true},
        {"the incubator works its state out anew", [](GardenCensus& c) { c.entities[0].state = "locked"; }, true},
        {"the pupa is ready", [](GardenCensus& c) { c.entities[1].state = "ready"; }, false},
        {"the butterfly levelled", [](GardenCensus& c) { c.entities[2].level = 2; }, false},
        {"another id", [](GardenCensus& c) { c.entities[1].guid = "g41"; }, false},
        {"a creature fewer", [](GardenCensus& c) { c.entities.pop_back(); }, false},
        {"SC spent", [](GardenCensus& c) { c.sc = 100; }, false},
        {"HC spent", [](GardenCensus& c) { c.hc = 0; }, false},
        {"a room opened",
         [](GardenCensus& c) {
             c.openRooms.push_back("g57");
             --c.closedRooms;
         },
         false},
        {"another cap", [](GardenCensus& c) { c.populationCap = 5; }, false},
    };
    for (const Case& c : cases) {
        GardenCensus changed = Garden();
        c.apply(changed);
        EXPECT_EQ(Garden().SameGarden(changed), c.same) << c.change;
        EXPECT_EQ(changed.SameGarden(Garden()), c.same) << c.change;
    }
}

}  // namespace census_test
}  // namespace

namespace census_music_test {

using Glissom::Managers::GardenCensus;

TEST(GardenCensusTest, TheHeadingEndsWithTheMusicsAwakenessAndBaseSelectionOnceKnownAndTheyAreNoPartOfTheGarden) {
    GardenCensus census;
    census.openRooms = {"g56"};
    const std::string plain = census.Lines().front();
    census.musicAwakeness = 0.5f;
    EXPECT_EQ(census.Lines().front(), plain + "; music awakeness 0.50, baseSelection unset");
    census.baseSelection = 2;
    EXPECT_EQ(census.Lines().front(), plain + "; music awakeness 0.50, baseSelection 2");
    GardenCensus quiet = census;
    quiet.musicAwakeness.reset();
    quiet.baseSelection.reset();
    EXPECT_TRUE(census.SameGarden(quiet));
}

}  // namespace census_music_test
