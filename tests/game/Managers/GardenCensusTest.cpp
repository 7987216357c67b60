// The census as the headless run prints it, and what counts as the same garden after a reload.
#include "game/Managers/GardenCensus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
namespace census_test {

using Glissom::Managers::GardenCensus;

// Returns a fresh value on each call, so a test can change its copy and still compare it with an
// untouched Garden(). The tests reach the entities by index, so their order matters: 0 is the
// incubator, 1 the pupa, 2 the butterfly.
GardenCensus Garden() {
    GardenCensus census;
    // 3725.5 s is 3600 + 2 x 60 + 5.5, which prints as 1:02:05 with the half second dropped.
    census.gameSeconds = 3725.5;
    census.openRooms = {"g56"};
    // With the one open room this makes a total of 8, which the heading in words gives as "1 of 8
    // rooms open".
    census.closedRooms = 7;
    census.population = 2;
    census.populationCap = 4;
    census.sc = 120;
    census.hc = 3;
    // The values run type, guid, state, level, slot; the fields after them keep their defaults
    // until a test sets them. An empty slot shows as "-" in the log line.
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
    // Part seconds are cut off, not rounded, so 59.99 stays below the minute, and a negative time
    // counts as zero.
    EXPECT_EQ(GardenCensus::FormatGameTime(59.99), "0:00:59");
    EXPECT_EQ(GardenCensus::FormatGameTime(-1.0), "0:00:00");
    EXPECT_EQ(Garden().Count("butterfly"), 1);
}

TEST(GardenCensusTest, TheSameGardenWhateverTheTimeAndTheButterfliesFlight) {
    // A plain function pointer holds each change, so the lambdas in the table can't capture
    // anything; they work on the census passed to them.
    struct Case {
        const char* change;
        void (*apply)(GardenCensus&);
        bool same;
    };
    // The state is compared by kind of entity: a new state leaves the garden the same for the
    // butterfly and the incubator, but not for the pupa. The butterfly's slot is ignored too,
    // while its level still counts.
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
             // The room moves from closed to open, so both fields change together and the total
             // stays at 8.
             c.openRooms.push_back("g57");
             --c.closedRooms;
         },
         false},
        {"another cap", [](GardenCensus& c) { c.populationCap = 5; }, false},
    };
    for (const Case& c : cases) {
        GardenCensus changed = Garden();
        c.apply(changed);
        // Asked from both sides, because a comparison that looked only at its own entities could
        // miss one that the other garden has in addition.
        EXPECT_EQ(Garden().SameGarden(changed), c.same) << c.change;
        EXPECT_EQ(changed.SameGarden(Garden()), c.same) << c.change;
    }
}

// The census as a player reads it: each creature by its stage and species' name with what it is doing
// and how long its wait has left, the incubator by what it offers; no ids.
TEST(GardenCensusTest, InWordsEachCreatureIsNamedByItsStageAndSpeciesWithWhatItDoesAndItsWait) {
    GardenCensus census = Garden();
    census.stored = 1;
    census.score = 7;
    census.entities[1].species = census.entities[2].species = "A01";
    // 80 s reads as "1 min 20 s" and the 40 s below as "40 s". The same field is told by stage:
    // for the pupa it is the time until it emerges, for the butterfly the time until its yield is
    // ready.
    census.entities[1].secondsLeft = 80;
    census.entities[2].secondsLeft = 40;
    census.entities.push_back({"egg", "g50", "ready", 0, "g56", "A01"});
    // The last value is the seconds left. 3700 s is 1 h 1 min 40 s and reads as "1 h 1 min": once
    // there are hours, the seconds are left out.
    census.entities.push_back({"caterpillar", "g51", "waiting", 2, "g60", "A01", 0, 3700});
    // No seconds are given here, and a hungry caterpillar's line tells no wait, unlike the waiting
    // one's above.
    census.entities.push_back({"caterpillar", "g52", "hungry", 3, "g61", "A01"});
    // An id it doesn't know comes back unchanged, so a missing name would show up in the words as
    // the bare id.
    const auto name = [](const std::string& id) { return id == "A01" ? std::string("Blue Morpho") : id; };
    EXPECT_EQ(census.Words(name),
              (std::vector<std::string>{
                  "Census at 1:02:05 game time: 1 of 8 rooms open (g56), 2 of 4 places taken, 1 in storage; "
                  "120 SC, "
                  "3 HC, score 7",
                  "  the incubator: ready to summon", "  a pupa of Blue Morpho, emerges in 1 min 20 s",
                  "  a butterfly of Blue Morpho, perching, level 1, yield ready in 40 s",
                  "  an egg of Blue Morpho, ready to hatch",
                  "  a caterpillar of Blue Morpho, fed, hungry again in 1 h 1 min, level 2",
                  "  a caterpillar of Blue Morpho, hungry, level 3"}));
    struct Case {
        const char* state;
        std::int64_t secondsLeft;
        const char* words;
    };
    // Two flight states share the word "flying". No seconds left means the yield is ready, and 120
    // s reads as "2 min" without a "0 s" after it.
    for (const Case& c : {Case{"Hover", 0, "hovering, level 1, yield ready"},
                          Case{"FlyToLocation", 5, "flying, level 1, yield ready in 5 s"},
                          Case{"ConsumingWaypoints", 120, "flying, level 1, yield ready in 2 min"}}) {
        GardenCensus one = Garden();
        // Replacing the whole list makes this butterfly's line the last one, which back() relies
        // on. Words() is called without a naming function here, so the species appears as its id,
        // A01.
        one.entities = {{"butterfly", "g44", c.state, 1, "", "A01", 0, c.secondsLeft}};
        EXPECT_EQ(one.Words().back(), std::string("  a butterfly of A01, ") + c.words) << c.state;
    }
    // The ids and the states' own names stay in the log.
    for (const std::string& line : census.Words(name)) {
        // The heading does name the open room g56, so no entity here may have that guid. An empty
        // guid would fail as well, since find reports an empty string at position 0.
        for (const GardenCensus::Entry& e : census.entities)
            EXPECT_EQ(line.find(e.guid), std::string::npos) << line;
        // The search minds upper and lower case, so "perching" in the words doesn't count as the
        // state "Perching".
        for (const char* state : {"readyToSummon", "Perching"})
            EXPECT_EQ(line.find(state), std::string::npos) << line;
    }
}

// The gifts and the glowbugs are told only where there are any: the boxes and the stored gifts, and each
// glowbug's fill.
TEST(GardenCensusTest, TellsTheGiftsAndEachGlowbugsFillWhereThereAreAny) {
    GardenCensus census = Garden();
    // Counted before the extra fields are set. The new lines come after the existing ones, so
    // these counts are also the indexes of the first new line in each output.
    const std::size_t words = census.Words().size(), lines = census.Lines().size();
    census.giftBoxes = 1;
    census.storedGifts = 2;
    // The second value is the seconds until full: 0 reads as full, 3700 as "full in 1 h 1 min".
    // The log gives the plain 3700 s instead.
    census.glowbugs = {{"g90", 0}, {"g91", 3700}};
    const std::vector<std::string> said = census.Words();
    // One line for both gift counts and one per glowbug make three. ASSERT stops the test here if
    // they are missing, before the indexing below would read past the end.
    ASSERT_EQ(said.size(), words + 3);
    EXPECT_EQ(said[words], "  gifts: 1 box in the garden, 2 stored for a free gift slot");
    EXPECT_EQ(said[words + 1], "  a glowbug, full: its hard currency waits to be collected");
    EXPECT_EQ(said[words + 2], "  a glowbug, filling: full in 1 h 1 min");
    const std::vector<std::string> logged = census.Lines();
    ASSERT_EQ(logged.size(), lines + 3);
    EXPECT_EQ(logged[lines], "Census   gifts 1 in the garden, 2 stored");
    EXPECT_EQ(logged[lines + 2], "Census   glowbug g91 filling, 3700 s left");
    EXPECT_TRUE(census.SameGarden(Garden())) << "a glowbug's fill runs on between two runs";
}

TEST(GardenCensusTest, TellsEachExchangeOfGemsForCoinsAndItIsNoPartOfTheGarden) {
    GardenCensus census = Garden();
    const std::size_t words = census.Words().size(), lines = census.Lines().size();
    // Each exchange gets its own line in both outputs and they are not added up. The pair {1, 300}
    // also checks the singular "gem".
    census.exchanges = {{1, 300}, {3, 900}};
    const std::vector<std::string> said = census.Words();
    ASSERT_EQ(said.size(), words + 2);
    EXPECT_EQ(said[words], "  exchanged in the shop this run: 1 gem for 300 coins");
    EXPECT_EQ(said[words + 1], "  exchanged in the shop this run: 3 gems for 900 coins");
    const std::vector<std::string> logged = census.Lines();
    ASSERT_EQ(logged.size(), lines + 2);
    EXPECT_EQ(logged[lines + 1], "Census   exchange HC 3 -> SC 900");
    // The exchanges are only a record: setting them leaves the balances in this census as they
    // were, and it is the balances that are compared.
    EXPECT_TRUE(census.SameGarden(Garden()));
}

// The storage menu's moves are told with storage's use only when the menu was played; the slots count is
// kept, the moves are no part of the garden.
TEST(GardenCensusTest, TellsTheStorageMenusMovesWithItsUseOnlyWhenThereAreAny) {
    GardenCensus census = Garden();
    census.stored = 1;
    // Set before the counts are taken: a stored creature and a slot count alone bring no storage
    // line, it takes a move to do that.
    census.storageSlots = 11;
    const std::size_t words = census.Words().size(), lines = census.Lines().size();
    census.storageMoves = {"stored g1 and g2 at once", "sold g2 from storage for 75 SC"};
    const std::vector<std::string> said = census.Words();
    // A storage heading and one line for each of the two moves make three, while the log has a
    // single line with the number of moves.
    ASSERT_EQ(said.size(), words + 3);
    EXPECT_EQ(said[words], "  storage: 1 of 11 slots used; through its menu this run:");
    EXPECT_EQ(said[words + 2], "    sold g2 from storage for 75 SC");
    const std::vector<std::string> logged = census.Lines();
    ASSERT_EQ(logged.size(), lines + 1);
    EXPECT_EQ(logged[lines], "Census   storage 1 of 11 slots, 2 move(s) through the menu");
    // Given the same stored count and slots as the census, so that the moves are the one
    // difference left to compare.
    GardenCensus before = Garden();
    before.stored = 1;
    before.storageSlots = 11;
    EXPECT_TRUE(census.SameGarden(before));
}

// The book's chapters with their pages are told once the book was opened; they are no part of the garden.
TEST(GardenCensusTest, TellsTheBooksChaptersAndTheirPagesOnceTheBookWasOpened) {
    GardenCensus census = Garden();
    const std::size_t words = census.Words().size(), lines = census.Lines().size();
    // All chapters share one line, in the order of the list, with "page" or "pages" chosen for
    // each by its number.
    census.bookPages = {{"Contents", 1}, {"Sets", 4}};
    const std::vector<std::string> said = census.Words();
    ASSERT_EQ(said.size(), words + 1);
    EXPECT_EQ(said[words], "  the collection book: Contents 1 page, Sets 4 pages");
    const std::vector<std::string> logged = census.Lines();
    ASSERT_EQ(logged.size(), lines + 1);
    EXPECT_EQ(logged[lines], "Census   book Contents 1 Sets 4");
    EXPECT_TRUE(census.SameGarden(Garden()));
}

// The goals' states are told when there are goals; they are no part of the garden.
TEST(GardenCensusTest, TellsEachGoalsStateAndTheyAreNoPartOfTheGarden) {
    GardenCensus census = Garden();
    const std::size_t words = census.Words().size(), lines = census.Lines().size();
    census.goals = {{"GOAL_A", "claimed"}, {"GOAL_B", "counting"}};
    const std::vector<std::string> said = census.Words();
    ASSERT_EQ(said.size(), words + 1);
    EXPECT_EQ(said[words], "  the goals: GOAL_A claimed, GOAL_B counting");
    const std::vector<std::string> logged = census.Lines();
    ASSERT_EQ(logged.size(), lines + 1);
    EXPECT_EQ(logged[lines], "Census   goals GOAL_A:claimed GOAL_B:counting");
    EXPECT_TRUE(census.SameGarden(Garden()));
    // Without a source of goals the list is empty, and an empty list brings no goals line.
    EXPECT_TRUE(GardenCensus::DescribeGoals(nullptr).empty());
}

// The prize wheel's line comes once a video was watched or a spin is owed: the videos in all, the claim
// and the wedges used up until the renewal; it is no part of the garden.
TEST(GardenCensusTest, TellsThePrizeWheelOnceAVideoWasWatchedOrASpinIsOwed) {
    struct Case {
        std::int64_t videos;
        bool owed;
        std::vector<int> usedUp;
        const char* logged;  // null: no line
        const char* said;
    };
    // Either a watched video or an owed spin is enough for the line, so 0 videos with a spin owed
    // still has one. Wedges are counted from 0, and the list reads "wedge 4" for one and "wedges
    // 0, 1 and 3" for several.
    const Case cases[] = {
        {0, false, {}, nullptr, nullptr},
        {1,
         false,
         {},
         "Census   wheel videos 1, no spin owed, used up none",
         "  the prize wheel: 1 video watched, no spin owed; every wedge still to win"},
        {0,
         true,
         {},
         "Census   wheel videos 0, spin owed, used up none",
         "  the prize wheel: 0 videos watched, a spin owed; every wedge still to win"},
        {2,
         false,
         {4},
         "Census   wheel videos 2, no spin owed, used up 4",
         "  the prize wheel: 2 videos watched, no spin owed; wedge 4 won until the renewal"},
        {5,
         true,
         {0, 1, 3},
         "Census   wheel videos 5, spin owed, used up 0 1 3",
         "  the prize wheel: 5 videos watched, a spin owed; wedges 0, 1 and 3 won until the renewal"},
    };
    const std::size_t words = Garden().Words().size(), lines = Garden().Lines().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.videos);
        GardenCensus census = Garden();
        census.videosWatched = c.videos;
        census.spinOwed = c.owed;
        census.wedgesUsedUp = c.usedUp;
        const std::vector<std::string> said = census.Words(), logged = census.Lines();
        ASSERT_EQ(logged.size(), lines + (c.logged != nullptr ? 1 : 0));
        ASSERT_EQ(said.size(), words + (c.said != nullptr ? 1 : 0));
        // The null cases have to be skipped, as comparing a std::string with a null pointer is
        // undefined.
        if (c.logged != nullptr) {
            EXPECT_EQ(logged.back(), c.logged);
        }
        if (c.said != nullptr) {
            EXPECT_EQ(said.back(), c.said);
        }
        EXPECT_TRUE(census.SameGarden(Garden()));
    }
}

// The plan draws each open room in a box named in its top wall, its spots where they stand (their extent
// fills the box) and the creatures over them by their stage's letter, one beyond the spots at the nearest
// edge; a creature of a room not drawn is left out.
TEST(GardenCensusTest, ThePlanDrawsEachOpenRoomWithItsSpotsAndALetterPerCreature) {
    GardenCensus census;
    census.openRooms = {"g56"};
    // The spots of g56 span x 0 to 10 and y 0 to 4, which is stretched over 40 columns and 8 rows.
    // g57 isn't among the open rooms, so its spot neither gets a box nor widens this one.
    census.spots = {{"g56", 'o', 0, 0}, {"g56", '%', 5, 0}, {"g56", '.', 10, 4}, {"g57", '.', 50, 50}};
    // The last three values are the room and the position that the plan uses; the slot before them
    // may be empty or name something else. The incubator and the first butterfly stand exactly on
    // spots, so their letters replace the "o" and the ".".
    census.entities = {{"summonSpot", "g1", "readyToSummon", 0, "g56", "", 0, 0, "g56", 0, 0},
                       {"butterfly", "g2", "Perching", 1, "m3", "A01", 0, 0, "g56", 10, 4},
                       {"butterfly", "g3", "Perching", 1, "m9", "A01", 0, 0, "g57", 50, 50},
                       {"butterfly", "g4", "FlyToLocation", 1, "", "A01", 0, 0, "g56", -5, 2}};
    const std::vector<std::string> plan = census.Plan();
    ASSERT_EQ(plan.size(), 11u);
    // The name takes its place out of the wall: 8 characters, 33 dashes and the corner make 42,
    // the same width as 40 columns between two side walls.
    EXPECT_EQ(plan[0], "+-- g56 " + std::string(33, '-') + "+");
    // y grows upwards, so the butterfly at (10, 4) is in the top row and the last column.
    EXPECT_EQ(plan[1], "|" + std::string(39, ' ') + "B|");
    for (int row : {2, 3, 4, 6, 7}) EXPECT_EQ(plan[row], "|" + std::string(40, ' ') + "|");
    // x -5 lies left of the spots and is held at column 0. y 2 is halfway up, 3.5 rows from the
    // top of 8, and lands in the fifth row.
    EXPECT_EQ(plan[5], "|B" + std::string(39, ' ') + "|") << "in flight beyond the spots: at the edge";
    // x 5 is half of 10, or 19.5 of the columns 0 to 39, and goes to column 20: the I, 19 blanks,
    // then the leaf.
    EXPECT_EQ(plan[8], "|I" + std::string(19, ' ') + "%" + std::string(19, ' ') + "|");
    EXPECT_EQ(plan[9], "+" + std::string(40, '-') + "+");
    EXPECT_EQ(plan[10],
              "I incubator, E egg, C caterpillar, P pupa, B butterfly, F pollen flower, U bumblebee, "
              "W carpenter bee, Y bee-fly; spots: o nest, . perch, : pupa, % leaf");
}

}  // namespace census_test
}  // namespace

namespace census_music_test {

using Glissom::Managers::GardenCensus;

TEST(GardenCensusTest, TheHeadingEndsWithTheMusicsAwakenessAndBaseSelectionOnceKnownAndTheyAreNoPartOfTheGarden) {
    GardenCensus census;
    census.openRooms = {"g56"};
    // The heading before either music value is known; the expectations below add to it, so they
    // hold whatever else the heading says.
    const std::string plain = census.Lines().front();
    census.musicAwakeness = 0.5f;
    // A known awakeness is enough for the ending, with two decimals, and a selection not yet known
    // is then called "unset".
    EXPECT_EQ(census.Lines().front(), plain + "; music awakeness 0.50, baseSelection unset");
    census.baseSelection = 2;
    EXPECT_EQ(census.Lines().front(), plain + "; music awakeness 0.50, baseSelection 2");
    // A copy with just the two music values taken away, so nothing else can make the gardens
    // differ.
    GardenCensus quiet = census;
    quiet.musicAwakeness.reset();
    quiet.baseSelection.reset();
    EXPECT_TRUE(census.SameGarden(quiet));
}

}  // namespace census_music_test
