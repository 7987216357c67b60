// The game database: its start-up load over the shipped pack and over fake tables, the species and set
// caches and their lookups, the summon weights and the weight tables of summons and flower drops, and
// the trait index of a random flower.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Random/Rng.h"
#include "platform/Data/RecordTables.h"
#include "platform/Data/Reference.h"
#include "platform/Utilities/DateUtils.h"
#include "platform/Utilities/WeightTable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReferenceTables.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace reference_test {

using namespace VerrinGamePlatform::Data;
using VerrinGamePlatform::Enumerations::SummonTrait;
using VerrinGamePlatform::Enumerations::Trait;

// The region is the ID of the set the species belongs to, and it need not match a row in the set
// table.
std::shared_ptr<SpeciesItem> species(std::string id, std::string region, bool canAccess = true) {
    auto item = std::make_shared<SpeciesItem>();
    item->id = std::move(id);
    item->region = std::move(region);
    item->canAccess = canAccess;
    item->rarity = "Common";
    item->size = "Small";
    return item;
}

// Here flowerPercent is the set's own weight in the flower drops, and 0 keeps it out of that
// table. The type 1 is an ordinary set; tests that need event sets overwrite it before the start.
std::shared_ptr<SetDetailsItem> set(std::string setID, int traitIndex, int flowerPercent = 0) {
    auto item = std::make_shared<SetDetailsItem>();
    item->id = setID;
    item->setID = std::move(setID);
    item->traitIndex = traitIndex;
    item->flowerPercent = flowerPercent;
    item->setType = 1;
    return item;
}

std::shared_ptr<SummoningDataItem> summoning(std::string traitType, std::string traitID, int percent,
                                             int flowerPercent = 0) {
    auto item = std::make_shared<SummoningDataItem>();
    // The ID is joined before the two strings are moved away. Two rows for the same trait value
    // therefore share an ID, such as "rarityCommon", and the start accepts that, unlike a repeated
    // species or set ID.
    item->id = traitType + traitID;
    item->traitType = std::move(traitType);
    item->traitID = std::move(traitID);
    item->percent = percent;
    item->flowerPercent = flowerPercent;
    return item;
}

// No managers are passed to the database here, so these tests cover only what it works out from
// its tables.
class ReferenceTest : public ::testing::Test {
protected:
    // Declared first so that the engine is up before the other members are built and goes down
    // after them.
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    Reference reference;

    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        // Valid only because the factory above makes a FakeDatabaseTable for every record type;
        // the cast itself checks nothing.
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    // Kept out of SetUp so that a test can change the rows or add a listener before anything is
    // loaded. The tables must be attached before the start reads them.
    void start() {
        tables.init(reference);
        reference.ManualStart();
    }

    void SetUp() override {
        // 002 is locked, and 004 points to a set that has no row. The four species name three
        // different regions, which is the count of 3 the start writes to the log.
        fake<SpeciesItem>().items = {species("001", "S001"), species("002", "S001", false),
                                     species("003", "S002"), species("004", "NOSET")};
        // The trait indexes are 1, 3 and 4 for three sets. That leaves a gap at 2 and puts 4 above
        // the set count, and the region rolls rely on both.
        fake<SetDetailsItem>().items = {set("S001", 1, 30), set("S002", 3, 0), set("S003", 4, 10)};
        // The order matters, as tests address these rows by position: 1 is the Asia set row and 4
        // the second Common. The zero percentages are there to show which tables drop such rows
        // and which keep them.
        fake<SummoningDataItem>().items = {
            summoning("set", "America", 0, 5),      summoning("set", "Asia", 40),
            summoning("rarity", "Common", 60, 20),  summoning("rarity", "Rare", 0),
            summoning("rarity", "Common", 70),      summoning("size", "Small", 50),
            summoning("region", "America", 10, 15), summoning("egg", "001", 5)};
    }
};

TEST_F(ReferenceTest, StartLoadsEveryTableOnceAndRaisesItsEvent) {
    int raised = 0;
    // The listener has to be added before start(), because the event is raised during the start.
    reference.OnReferenceInitialised.push_back([&] { ++raised; });
    start();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(fake<SpeciesItem>().loads, 1);
    EXPECT_EQ(fake<SocialPointRewardItem>().loads, 1);
    EXPECT_EQ(reference.SpeciesData.size(), 4u);
    // Comparing the pointers shows that the database holds the same record object as the table, so
    // a later change to a record is seen on both sides.
    EXPECT_EQ(reference.SpeciesData[0], fake<SpeciesItem>().items[0]);  // shared, not copied
    EXPECT_TRUE(log.contains("InitialiseSpeciesCacheAndInSetLookup(), _speciesInSetLookup.Count: 3"));
}

TEST_F(ReferenceTest, SpeciesLookupsCutLongIdsAndIgnoreCase) {
    start();
    // Only the first three characters count, so "0011" finds 001. A shorter ID is not padded: "01"
    // finds nothing.
    EXPECT_EQ(reference.GetSpecies("0011"), fake<SpeciesItem>().items[0]);
    EXPECT_EQ(reference.GetSpecies("001"), fake<SpeciesItem>().items[0]);
    EXPECT_EQ(reference.GetSpecies("01"), nullptr);
    EXPECT_EQ(reference.GetSpecies("999"), nullptr);
    EXPECT_EQ(reference.GetSetIDForSpeciesID("0031"), "S002");
    // The lookups that return text answer "invalid" for an unknown species, while those that
    // return a record answer null. Callers have to test for the right one.
    EXPECT_EQ(reference.GetSetIDForSpeciesID("999"), "invalid");
    EXPECT_EQ(reference.GetSpeciesSizeForID("999"), "invalid");
    EXPECT_EQ(reference.GetSpeciesRarityForID("999"), "invalid");
    EXPECT_EQ(reference.GetSpeciesRarityForID("001"), "Common");
    EXPECT_EQ(reference.GetSetDetailsForSpeciesID("003"), fake<SetDetailsItem>().items[1]);
    EXPECT_EQ(reference.GetSetDetailsForSpeciesID("004"), nullptr);  // its set is not in the table
    EXPECT_EQ(reference.GetSet(*fake<SpeciesItem>().items[0]), fake<SetDetailsItem>().items[0]);
}

TEST_F(ReferenceTest, SetLookupsIgnoreCase) {
    start();
    EXPECT_EQ(reference.GetSetDetails("s001"), fake<SetDetailsItem>().items[0]);
    EXPECT_EQ(reference.GetSetDetails("S002"), fake<SetDetailsItem>().items[1]);
    EXPECT_EQ(reference.GetSetDetails("S009"), nullptr);
    ASSERT_NE(reference.GetSpeciesInSet("s001"), nullptr);
    EXPECT_EQ(reference.GetSpeciesInSet("S001")->size(), 2u);
    // The list keeps the order of the species table and includes locked species, as 002 is.
    EXPECT_EQ((*reference.GetSpeciesInSet("S001"))[1]->id, "002");
    EXPECT_EQ(reference.GetSpeciesInSet("S003"), nullptr);   // a set with no species
    ASSERT_NE(reference.GetSpeciesInSet("NOSET"), nullptr);  // species whose set is missing still list
    EXPECT_EQ(reference.GetSetDetails("NOSET"), nullptr);
}

TEST_F(ReferenceTest, CopiesAreTheCallersOwn) {
    start();
    auto sets = reference.GetAllSets();
    // The call hands out a separate list, so adding to it changes neither the database's own list
    // nor what the next caller gets.
    sets.push_back(set("S004", 5));
    EXPECT_EQ(reference.GetAllSets().size(), 3u);
    EXPECT_EQ(reference.SetData.size(), 3u);
}

TEST_F(ReferenceTest, DuplicateIdsStopTheStart) {
    // A second 001 in a different set still clashes, since species IDs must be unique over the
    // whole table.
    fake<SpeciesItem>().items.push_back(species("001", "S002"));
    tables.init(reference);
    EXPECT_THROW(reference.ManualStart(), std::invalid_argument);

    Reference second;
    // The repeated species is taken out first, so that the set clash added next is the only reason
    // left for the second start to fail.
    fake<SpeciesItem>().items.pop_back();
    // Set lookups ignore case, so "s001" and "S001" would be the same key and cannot both be
    // loaded.
    fake<SetDetailsItem>().items.push_back(set("s001", 9));  // differs only in case
    tables.init(second);
    EXPECT_THROW(second.ManualStart(), std::invalid_argument);
}

TEST_F(ReferenceTest, SummonWeightsKeepTheLastRowOfEachTraitValue) {
    start();
    const auto& weights = reference.SummonWeights();
    // The three kinds are set, rarity and size. The region and egg rows are loaded but get no
    // entry here.
    ASSERT_EQ(weights.size(), 3u);
    // Common occurs with 60 and then with 70, and the later row replaces the earlier one without
    // an error.
    EXPECT_EQ(weights.at(SummonTrait::Rarity).at(Trait::Common)->percent, 70);
    // America counts although its percent is 0; rows without weight are dropped only when a weight
    // table is built.
    EXPECT_EQ(weights.at(SummonTrait::Set).size(), 2u);
    EXPECT_EQ(weights.at(SummonTrait::Size).at(Trait::Small)->percent, 50);
}

TEST_F(ReferenceTest, AnUnknownTraitTypeOrTraitStopsTheStart) {
    fake<SummoningDataItem>().items.push_back(summoning("colour", "Red", 1));
    tables.init(reference);
    EXPECT_THROW(reference.ManualStart(), std::exception);
    // The row is replaced, not added to, so that a valid type with an unknown trait is the only
    // thing wrong. The same database can be started again after a failed start.
    fake<SummoningDataItem>().items.back() = summoning("size", "Gigantic", 1);
    EXPECT_THROW(reference.ManualStart(), std::invalid_argument);
}

TEST_F(ReferenceTest, WeightTablesForSummonsAndFlowerDrops) {
    // Without this the rarity table would hold Common twice and building it would throw, as the
    // next test shows. The row left has percent 60 and flowerPercent 20.
    fake<SummoningDataItem>().items.erase(fake<SummoningDataItem>().items.begin() + 4);  // the second Common
    start();
    using VerrinGamePlatform::Utilities::WeightTable;
    // The region table for summons is built from the "set" rows: Asia has 40 there, and the region
    // row's own 10 for America is not used. It also keeps America at weight 0, while the set table
    // below drops it.
    EXPECT_EQ(reference.GetTraitWeightTableForSummon(SummonTrait::Region),
              (WeightTable{{"America", 0.f}, {"Asia", 40.f}}));
    EXPECT_EQ(reference.GetTraitWeightTableForSummon(SummonTrait::Set), (WeightTable{{"Asia", 40.f}}));
    EXPECT_EQ(reference.GetTraitWeightTableForSummon(SummonTrait::Rarity), (WeightTable{{"Common", 60.f}}));
    // For flower drops the set weights come from the sets themselves, 30 and 10, and not from the
    // summoning rows. S002 has 0 and is left out.
    EXPECT_EQ(reference.GetTraitWeightTableForFlowerDrop(SummonTrait::Set),
              (WeightTable{{"S001", 30.f}, {"S003", 10.f}}));
    // Here the region row supplies the weight, 15, and not the 5 of the set row for America.
    EXPECT_EQ(reference.GetTraitWeightTableForFlowerDrop(SummonTrait::Region),
              (WeightTable{{"America", 15.f}}));
    EXPECT_EQ(reference.GetTraitWeightTableForFlowerDrop(SummonTrait::Rarity),
              (WeightTable{{"Common", 20.f}}));
    EXPECT_EQ(reference.GetSummoningDataItemsOfType("rarity").size(), 2u);
}

TEST_F(ReferenceTest, TwoRowsOfOneTraitValueFailTheWeightTable) {
    start();  // two "Common" rarity rows with percent above 0
    // The start let both rows through and its summon weights kept the last one. The weight table
    // refuses the second Common instead of adding or replacing its weight.
    EXPECT_THROW(reference.GetTraitWeightTableForSummon(SummonTrait::Rarity), std::invalid_argument);
}

TEST_F(ReferenceTest, RegionRollsDrawOnlyTraitIndexesThatHaveASet) {
    start();  // three sets carry the indexes 1, 3 and 4; only 1 and 3 are within the set count
    std::set<int> drawn;
    // The seed makes the draws the same on every run. It is set on the shared generator, which the
    // rolls draw from.
    eng::Rng::shared().seed(7);
    // Index 2 is within the count but has no set, and 4 has a set but lies above the count of 3.
    // Neither may turn up in the 200 rolls, and both 1 and 3 must.
    for (int i = 0; i < 200; ++i) drawn.insert(*reference.DrawRandomFlowerTraitIndex(SummonTrait::Region));
    EXPECT_EQ(drawn, (std::set<int>{1, 3}));
    // Sizes run from 1 to 3 and rarities from 1 to 5, and rando includes both of its bounds.
    for (int i = 0; i < 100; ++i) {
        const int size = *reference.DrawRandomFlowerTraitIndex(SummonTrait::Size);
        EXPECT_TRUE(size >= 1 && size <= 3);
        const int rarity = *reference.DrawRandomFlowerTraitIndex(SummonTrait::Rarity);
        EXPECT_TRUE(rarity >= 1 && rarity <= 5);
        const int r = Reference::rando(1, 3);
        EXPECT_TRUE(r >= 1 && r <= 3);
    }
    // Eggs have no flower trait index, and asking for one is an error, not an empty result.
    EXPECT_THROW(reference.DrawRandomFlowerTraitIndex(SummonTrait::Egg), std::invalid_argument);
}

TEST_F(ReferenceTest, ARegionRollWithNoSetAtAnyIndexGivesNothingWithAWarning) {
    // With two sets only the indexes 1 and 2 could be drawn, and the sets carry 7 and 9. The roll
    // has to end with an empty result instead of searching on.
    fake<SetDetailsItem>().items = {set("S001", 7), set("S002", 9)};
    start();
    EXPECT_EQ(reference.DrawRandomFlowerTraitIndex(SummonTrait::Region), std::nullopt);
    EXPECT_TRUE(log.contains("no region flower to draw"));
}

TEST_F(ReferenceTest, SpeciesListingsAndSetClassification) {
    fake<SetDetailsItem>().items[1]->setType = 2;  // S002: event
    fake<SetDetailsItem>().items[2]->setType = 9;  // S003: mini-event reward
    fake<SetDetailsItem>().items[0]->canAccess = 1;
    fake<SetDetailsItem>().items[1]->canAccess = 2;
    // The second summoning row is the one for Asia. Its list of sets is what GetRegion searches,
    // so S002 and S003 belong to Asia, and S001, listed nowhere, throws.
    fake<SummoningDataItem>().items[1]->sets = {"S002", "S003"};
    start();
    // 002 is left out because it is locked itself. 004 stays although its set is missing: this
    // listing looks at the species' own flag.
    EXPECT_EQ(reference.GetAllSpeciesIDs(false), (std::vector<std::string>{"001", "003", "004"}));
    EXPECT_EQ(reference.GetAllSpeciesIDs(true).size(), 4u);
    EXPECT_EQ(reference.GetTotalSetsCount(), 3);
    EXPECT_EQ(Reference::ParseSpeciesID("012"), 12);
    EXPECT_THROW(Reference::ParseSpeciesID("A01"), std::invalid_argument);
    EXPECT_EQ(reference.GetSetType("S002"), 2);
    EXPECT_THROW(reference.GetSetType("s002"), std::out_of_range);  // exact, unlike the cache
    EXPECT_EQ(reference.GetSetTrait("S002"), "Event");
    EXPECT_EQ(reference.GetSetTrait("S001"), "None");
    EXPECT_EQ(reference.GetRegion("S003"), "Asia");
    EXPECT_THROW(reference.GetRegion("S001"), std::out_of_range);
    EXPECT_TRUE(reference.GetIsEventSet("s002"));
    EXPECT_FALSE(reference.GetIsEventSet("S009"));
    // An unknown set throws here, while GetIsEventSet simply answers false for the same ID.
    EXPECT_THROW(reference.GetIsSpecialSet("S009"), std::out_of_range);
    EXPECT_TRUE(reference.GetIsSpecialSet("S003"));
    EXPECT_TRUE(reference.GetIsMiniEventSet("S003"));
    EXPECT_TRUE(reference.IsSpeciesFromEventSet("003"));
    EXPECT_FALSE(reference.IsSpeciesFromEventSet("001"));
    // Access needs both the species and its set to be open. For the set only the value 1 is shown
    // to count: the 2 of S002 keeps 003 closed though the species itself is open.
    EXPECT_TRUE(reference.GetCanAccessSpecies("001"));
    EXPECT_FALSE(reference.GetCanAccessSpecies("002"));  // the species is locked
    EXPECT_FALSE(reference.GetCanAccessSpecies("003"));  // its set's canAccess is 2
    EXPECT_EQ(reference.GetTraitIndexFromSetID("S002"), 3);
    // This lookup is case-sensitive and reports a miss as 0, an index that no set in these rows
    // carries.
    EXPECT_EQ(reference.GetTraitIndexFromSetID("s002"), 0);
    // The number in the text is matched against traitIndex and not against the position in the
    // table, so "3" is S002 and "2" matches nothing.
    EXPECT_EQ(reference.GetSetIDFromSetIndex("3"), std::optional<std::string>("S002"));
    EXPECT_EQ(reference.GetSetIDFromSetIndex("2"), std::nullopt);
    EXPECT_THROW(reference.GetSetIDFromSetIndex("x"), std::invalid_argument);
    EXPECT_TRUE(reference.IsSetTraitIndexValid(3, false));
    EXPECT_FALSE(reference.IsSetTraitIndexValid(3, true));
    EXPECT_EQ(reference.GetSetCompleteReward("S009"), std::nullopt);
    EXPECT_EQ(reference.GetSetsOfType(VerrinGamePlatform::Enumerations::SetType::EVENT).size(), 1u);
}

TEST_F(ReferenceTest, LunarAndZodiacRecordsOfADate) {
    using VerrinGamePlatform::Utilities::DateUtils;
    const eng::DateTime newMoon = DateUtils::LONDON_NEW_MOON_TIME();
    for (int phase = 0; phase < 8; ++phase) {
        auto item = std::make_shared<LunarPhaseItem>();
        item->lunarPhaseID = static_cast<VerrinGamePlatform::Enumerations::LunarPhaseID>(phase);
        item->SpeciesID = "L0" + std::to_string(phase);
        fake<LunarPhaseItem>().items.push_back(item);
    }
    auto zodiac = std::make_shared<ZodiacPhaseItem>();
    // The single zodiac row is given the sign worked out for the tested date, so the lookup
    // succeeds without a row for every sign.
    zodiac->zodiacPhaseID = DateUtils::CalculateZodiacPhase(newMoon);
    zodiac->SpeciesID = "Z01";
    fake<ZodiacPhaseItem>().items.push_back(zodiac);
    start();
    EXPECT_EQ(reference.GetDateTimeLunarPhaseItem(newMoon)->lunarPhaseID,
              DateUtils::CalculateLunarPhase(newMoon));
    EXPECT_EQ(reference.GetDateTimeZodiacPhaseItem(newMoon), zodiac);
    std::shared_ptr<LunarPhaseItem> lunar;
    EXPECT_TRUE(reference.TryGetLunarPhase("L03", lunar));
    EXPECT_EQ(lunar, fake<LunarPhaseItem>().items[3]);
    // Matching is exact in case, and a miss resets the output to null, so the record found just
    // before does not linger in it.
    EXPECT_FALSE(reference.TryGetLunarPhase("l03", lunar));
    EXPECT_EQ(lunar, nullptr);
    std::shared_ptr<ZodiacPhaseItem> found;
    EXPECT_TRUE(reference.TryGetZodiacPhase("Z01", found));
    fake<ZodiacPhaseItem>().items.clear();
    // The start reloads the now empty table; after that a date whose sign has no record throws.
    reference.ManualStart();
    EXPECT_THROW(reference.GetDateTimeZodiacPhaseItem(newMoon), std::out_of_range);
}

// Runs the start on real tables read from the content folder. It checks relations between the
// records and no fixed values, so the content may change without breaking it.
TEST(ReferenceContentTest, StartLoadsTheShippedPack) {
    eng::Engine engine{[] {
        auto options = test::engineOptions();
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    // The table factory below captures the loader by reference, so it has to be declared before
    // the tables and outlive them.
    Quorrel::Groundwell::Utilities::AssetLoader loader;
    test::ReferenceTables tables{[&loader]<class T>(const char* name) {
        return std::make_unique<Quorrel::Groundwell::Data::DatabaseTable<T>>(nullptr, loader,
                                                                             std::string("Database_") + name);
    }};
    Reference reference;
    tables.init(reference);
    reference.ManualStart();
    ASSERT_FALSE(reference.SpeciesData.empty());
    ASSERT_FALSE(reference.SetData.empty());
    EXPECT_FALSE(reference.SummoningData.empty());
    const auto& first = reference.SpeciesData.front();
    // One extra character must be cut off again by the lookup, so this works as long as the IDs in
    // the pack have three characters.
    std::string longId = first->id + "9";
    EXPECT_EQ(reference.GetSpecies(longId), first);
    std::string lower = first->region;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    EXPECT_NE(reference.GetSetDetails(lower), nullptr);
    ASSERT_NE(reference.GetSpeciesInSet(first->region), nullptr);
    // Species are listed under their set in table order, so the first record of the whole table
    // also leads its own set.
    EXPECT_EQ(reference.GetSpeciesInSet(first->region)->front(), first);
}

}  // namespace reference_test
}  // namespace
