// The shipped content pack: the table configuration names every table once with a known record type,
// every table loads valid through the foundation's table, the data holds the rows the game indexes, and
// the misc values hold every key the game asks for, of the kind it asks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/Database/DatabaseConfiguration.h"
#include "Groundwell/Utilities/AssetLoader.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Data/RecordTables.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Enumerations/SummonTraitOperations.h"
#include "platform/Enumerations/TraitOperations.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using namespace VerrinGamePlatform::Data;
using Quorrel::Groundwell::Data::DatabaseConfiguration;
using Quorrel::Groundwell::Data::DatabaseTable;
using Quorrel::Groundwell::Utilities::AssetLoader;

// Fixture for the checks on the shipped data. Each test gets its own engine, log and loader, since
// gtest builds a fresh fixture for every test. The engine is the first member, so it exists before
// the log and the loader and is destroyed after them. The helpers report problems with EXPECT, so
// a table that fails to load does not end the test by itself; a test that goes on to use the
// records must check that it has some.
class ContentPackTest : public ::testing::Test {
protected:
    // The lambda is called on the spot, so that one option can be changed inside a member
    // initialiser. It takes the usual test options and swaps only the content folder, which makes
    // the loader read the real pack.
    eng::Engine engine{[] {
        auto options = test::engineOptions();
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    // Lines pile up here over the whole test, across all tables it loads, until clear() is called.
    test::LogCapture log;
    AssetLoader loader;

    // Loads a table as the game does, and answers its records when it loaded valid.
    template <class T>
    std::vector<std::shared_ptr<T>> load(const std::string& dbName) {
        // The asset name is the table name with a fixed prefix, so "SpeciesData" is loaded as
        // "Database_SpeciesData". Callers pass the bare name, as the configuration holds it.
        DatabaseTable<T> table(nullptr, loader, "Database_" + dbName);
        auto task = table.PreloadData();
        // The preload finishes only as frames pass, so the engine is ticked by hand before the
        // task is looked at. A table that needed more than three frames would fail the next check
        // even if its data were good.
        engine.tickFrames(3);
        EXPECT_TRUE(task.isCompletedSuccessfully()) << dbName;
        // A finished task is not enough: the table must also count itself as loaded, and the next
        // line turns away a table that loaded with no rows.
        EXPECT_TRUE(table.IsLoaded()) << dbName << " did not load valid";
        EXPECT_GT(table.Count(), 0) << dbName;
        // The table is a local and dies here. The records live on because the returned vector
        // holds shared pointers to them.
        return table.GetAllItemsSynchronous(false);
    }

    // Each record type by the name the configuration gives it.
    std::map<std::string, std::function<void(const std::string&)>> loaders() {
        // Maps the type name in the configuration to a function that loads a table of that C++
        // type. This is the bridge from a text known only at run time to a template argument fixed
        // at compile time.
        std::map<std::string, std::function<void(const std::string&)>> out;
        // The second parameter exists only so that T can be deduced from a typed null pointer; it
        // has no name and is never read. That spares the awkward syntax of giving a template
        // argument to a lambda.
        auto add = [&]<class T>(const char* recordType, T*) {
            // The stored function drops the records, as the checks inside load() are all that is
            // wanted. It captures the fixture, so the map must not outlive the running test.
            out[recordType] = [this](const std::string& dbName) { load<T>(dbName); };
        };
        // The text must equal the RecordType in the configuration letter for letter. A new record
        // type needs a line here as well as a table in the configuration: with only the table, the
        // lookup in the test below fails, and with only the line, the closing comparison of sizes
        // does.
        add("SpeciesItem", (SpeciesItem*)nullptr);
        add("SummoningDataItem", (SummoningDataItem*)nullptr);
        add("SetDetailsItem", (SetDetailsItem*)nullptr);
        add("FlowerPercentItem", (FlowerPercentItem*)nullptr);
        add("DecorationItem", (DecorationItem*)nullptr);
        add("MissionItem", (MissionItem*)nullptr);
        add("AbilityItem", (AbilityItem*)nullptr);
        add("GoalItem", (GoalItem*)nullptr);
        add("BuffItem", (BuffItem*)nullptr);
        add("EventDetailItem", (EventDetailItem*)nullptr);
        add("CreatureDetailItem", (CreatureDetailItem*)nullptr);
        add("ShopListItem", (ShopListItem*)nullptr);
        add("HCShopListItem", (HCShopListItem*)nullptr);
        add("ShopPackItem", (ShopPackItem*)nullptr);
        add("ShopOfferItem", (ShopOfferItem*)nullptr);
        add("MiniEventSeedItem", (MiniEventSeedItem*)nullptr);
        add("MiniEventWispItem", (MiniEventWispItem*)nullptr);
        add("MiniEventMiscItem", (MiniEventMiscItem*)nullptr);
        add("MiniEventRewardItem", (MiniEventRewardItem*)nullptr);
        add("MiniEventCharacterItem", (MiniEventCharacterItem*)nullptr);
        add("MiniEventCharacterNarrativeItem", (MiniEventCharacterNarrativeItem*)nullptr);
        add("NectarFlowerItem", (NectarFlowerItem*)nullptr);
        add("SummoningPoolItem", (SummoningPoolItem*)nullptr);
        add("MissionExtraData", (MissionExtraData*)nullptr);
        add("LunarPhaseItem", (LunarPhaseItem*)nullptr);
        add("ZodiacPhaseItem", (ZodiacPhaseItem*)nullptr);
        add("SocialPointRewardItem", (SocialPointRewardItem*)nullptr);
        add("MiscItem", (MiscItem*)nullptr);
        add("MiscDictionaries", (MiscDictionaries*)nullptr);
        add("PerchItem", (PerchItem*)nullptr);
        return out;
    }
};

TEST_F(ContentPackTest, EveryConfiguredTableLoadsValid) {
    DatabaseConfiguration configuration;
    // Fatal on failure, because without the configuration the loop would run over nothing and the
    // later messages would hide the cause.
    ASSERT_TRUE(Quorrel::Groundwell::Configuration::ConfigurationAssets::Load("DatabaseConfiguration",
                                                                              configuration));
    auto byType = loaders();
    std::set<std::string> names, types;
    for (const auto& item : configuration.DatabaseTables) {
        // insert() answers false in its second part when the value is already in the set. With the
        // names A, B, A the third insert fails and the message names A.
        EXPECT_TRUE(names.insert(item.DBName).second) << "table named twice: " << item.DBName;
        EXPECT_TRUE(types.insert(item.RecordType).second) << "record type bound twice: " << item.RecordType;
        auto loadTable = byType.find(item.RecordType);
        // This has to be the fatal form: the next line goes through the iterator, which must not
        // be done with end().
        ASSERT_NE(loadTable, byType.end()) << item.RecordType;
        loadTable->second(item.DBName);
    }
    // Every type in the set was found in the map on the way here, so equal sizes mean that the two
    // hold the same names. A smaller set means that some record type in the map has no table.
    EXPECT_EQ(types.size(), byType.size()) << "every record type has its table";
    // Checked once after the loop, so it covers an error logged by any of the loads.
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
}

TEST_F(ContentPackTest, TheDataHoldsTheRowsTheGameIndexes) {
    using namespace VerrinGamePlatform::Enumerations;
    auto species = load<SpeciesItem>("SpeciesData");
    auto sets = load<SetDetailsItem>("SetData");
    // Without this an empty species table would pass the loop below without checking a single row.
    ASSERT_FALSE(species.empty());
    for (const auto& s : species) {
        // Parse is expected to throw on a text it does not know, so getting through the call is
        // the whole check. The id in the message tells which row to mend.
        EXPECT_NO_THROW(RarityOperations::Parse(s->rarity)) << s->id;
        // The region of a species refers to the setID of a set, not to its id. The comparison is
        // exact, so a difference in case alone fails here.
        EXPECT_TRUE(std::any_of(sets.begin(), sets.end(), [&](const auto& set) {
            return set->setID == s->region;
        })) << s->id;
    }
    // The loop runs straight over the returned vector; the range-for keeps that temporary alive
    // until the loop ends. Both trait texts of a row must be readable, each by its own parser.
    for (const auto& row : load<SummoningDataItem>("SummoningData")) {
        EXPECT_NO_THROW(SummonTraitOperations::StringToTrait(row->traitType)) << row->id;
        EXPECT_NO_THROW(TraitOperations::StringToTrait(row->traitID)) << row->id;
    }
    // A lower bound, so pools can be added freely, whereas the three counts that follow are exact
    // and a row more or less fails them.
    EXPECT_GE(load<SummoningPoolItem>("SummoningPoolsData").size(), 19u);
    EXPECT_EQ(load<FlowerPercentItem>("FlowerData").size(), 4u);
    EXPECT_EQ(load<LunarPhaseItem>("LunarPhaseData").size(), 8u);
    EXPECT_EQ(load<ZodiacPhaseItem>("ZodiacPhaseData").size(), 12u);
    // GetPos() throws when the row's position list is too short to give a point, so this finds
    // perches without a usable position.
    for (const auto& perch : load<PerchItem>("PerchData")) EXPECT_NO_THROW(perch->GetPos());

    auto dictionaries = load<MiscDictionaries>("MiscDictionariesData");
    // at(0) throws on an empty table instead of reading past its end. The reference stays good as
    // long as the vector above holds the record.
    const MiscDictionaries& d = *dictionaries.at(0);
    // The lists have different element types, so only their sizes are gathered, each beside its
    // name for the message. A new list in the record is not covered until it is added here.
    const std::pair<const char*, std::size_t> lists[] = {
        {"hurryTiers", d.hurryTiers.size()},
        {"hcscConversion", d.hcscConversion.size()},
        {"scPerMin", d.scPerMin.size()},
        {"premFrogRollTiers", d.premFrogRollTiers.size()},
        {"basicGiftTiers", d.basicGiftTiers.size()},
        {"beeflyStageDetails", d.beeflyStageDetails.size()},
        {"beeflyRewards", d.beeflyRewards.size()},
        {"customItemValues", d.customItemValues.size()},
        {"dailyEntitySpawnPool", d.dailyEntitySpawnPool.size()},
        {"pediaImageTiers", d.pediaImageTiers.size()},
        {"nectarRarityMultipliers", d.nectarRarityMultipliers.size()},
        {"layEggRarityCost", d.layEggRarityCost.size()},
        {"wispCaptureGoalRewards", d.wispCaptureGoalRewards.size()},
        {"scoreMilestoneGifts", d.scoreMilestoneGifts.size()},
        {"videoChestRewardItems", d.videoChestRewardItems.size()},
        {"videoChestCategoryPoolItems", d.videoChestCategoryPoolItems.size()},
    };
    for (const auto& [name, size] : lists) EXPECT_GE(size, 1u) << name;
    // The chances are shares of one hundred. If they added up to 90, ten of the hundred possible
    // rolls would belong to no tier; above 100, the last tiers would get less than their stated
    // share.
    int chances = 0;
    for (const auto& tier : d.premFrogRollTiers) chances += tier.chance;
    EXPECT_EQ(chances, 100) << "a roll of 0 to 99 always finds a tier";
}

TEST_F(ContentPackTest, EveryMiscKeyTheGameAsksForIsThereOfItsKind) {
    // The fakes are filled with the shipped records, so the manager under test works on real data
    // without the loading path of a real table.
    test::FakeDatabaseTable<MiscItem> misc;
    test::FakeDatabaseTable<MiscDictionaries> dictionaries;
    misc.items = load<MiscItem>("MiscData");
    dictionaries.items = load<MiscDictionaries>("MiscDictionariesData");
    // A server that reports no network and does nothing when asked to check it, so the values can
    // come from the pack alone.
    struct Offline : test::StubPlatformServer {
        bool IsDeviceConnectedToANetwork() const override { return false; }
        bool IsOnline() const override { return false; }
        void CheckConnectionStatus() override {}
    } server;
    Quorrel::Groundwell::DLC::DLCDataManager downloads;
    VerrinGamePlatform::Managers::MiscManager values;
    // The collaborators are declared before the manager, so they are destroyed after it. Init must
    // come before the offline start, which needs them in place.
    values.Init(misc, dictionaries, server, downloads);
    values.ManualStartOffline();
    // Drops whatever the start has logged, so that a warning found below can only come from the
    // lookups.
    log.clear();

    // Keys the game reads as integers. Their odd spellings are the real keys and must not be
    // tidied here alone.
    std::vector<std::string> ints = {"shopUnlckScr",
                                     "socialUnlckScr",
                                     "storageUnlckScr",
                                     "calendarUnlckScr",
                                     "shelfUnlckScr",
                                     "layUnlockScore",
                                     "frogUnlckScr",
                                     "cycMssnUnlckScr",
                                     "snailUnlckScr",
                                     "miniEvntUnlckScr",
                                     "beeflyUnlockScore",
                                     "glowbugUnlckScr",
                                     "evntUnlckScr",
                                     "fairyUnlockScore",
                                     "remarkableUnlckScr",
                                     "dupeEggsMxUnlckScr",
                                     "CreaturesTabUnlockScore",
                                     "HCSC_RATIO",
                                     "SpwnFlwrsNum",
                                     "SpwnFlwrsPoolSize",
                                     "SpwnFlwrsRefreshDuration",
                                     "SpwnFlwrsEmptyPoolNominator",
                                     "SpwnFlwrsChanceSet",
                                     "SpwnFlwrsChanceRarity",
                                     "remarkableMulti",
                                     "eggMulti",
                                     "flrSellMulti",
                                     "maxStore",
                                     "expandStorageStepSize",
                                     "expandStorageRrscStart",
                                     "expandStorageRrscIncr",
                                     "avgEventSpawnTime",
                                     "rangeEventSpawnTime",
                                     "MaxVideoHurryCharges",
                                     "EntityHurryCooldown",
                                     "spawnVideoChestRefreshDuration",
                                     "videoChestFlowerValueMin",
                                     "videoChestFlowerValueMax",
                                     "shopVersion",
                                     "GardenEventOnPlantNoBonusFrequency",
                                     "GardenEventOnPlantBonusDurationSeconds",
                                     "MovemberStartUnix",
                                     "MovemberEndUnix"};
    // Builds twenty more keys, four events times five letters, such as "bflyScoreUniqueC" and
    // "bfyScoreRemarkableL" in the same pattern.
    for (const char* event : {"Unique", "MaxMax", "LeveledUp", "Remarkable"})
        for (const char* letter : {"C", "U", "R", "E", "L"})
            ints.push_back(std::string("bflyScore") + event + letter);
    // The values are thrown away on purpose: the test relies on a missing or unreadable key
    // leaving a warning, and the warnings are counted after the last lookup.
    for (const auto& key : ints) (void)values.GetMiscValue<int>(key);
    // Zero would read without complaint, so the ratio gets a check of its own value.
    EXPECT_GT(values.GetMiscValue<int>("HCSC_RATIO"), 0);
    (void)values.GetMiscValue<float>("beeflySetFlwrChnc");
    for (const char* key : {"enableShop", "enableVideoChests", "enableAds", "enableDebug",
                            "enableQuorrelLogin", "SingularReportNullIDs", "SingularReportDuplicateIDs"})
        (void)values.GetMiscValue<bool>(key);
    // These lists must also hold something. The list of texts asked for after them may be empty,
    // so it is only read.
    for (const char* key : {"decorSlotUnlockCosts", "expansionChopCosts", "GardenEventOnPlantBonusArray"})
        EXPECT_FALSE(values.GetMiscValue<std::vector<int>>(key).empty()) << key;
    (void)values.GetMiscValue<std::vector<std::string>>("forceDisableCanAccessSets");
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() is never called on an empty list.
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty()) << log.lines(eng::LogType::Warning).front();

    // Custom item values come through a different call that answers with a pointer, so a missing
    // key shows as null.
    for (const char* key : {"FROGFOOD_A", "FROGFOOD_B", "FROGFOOD_EVENT_A", "FROGFOOD_EVENT_B", "SEEDPACK_A",
                            "SEEDPACK_B", "FERTILISER_A", "WISPNETS", "WISPHURRYITEM", "EXPAND_RESOURCE_TWIG",
                            "EXPAND_RESOURCE_LEAF", "EXPAND_RESOURCE_SAP"})
        EXPECT_NE(values.GetCustomItemValue(key), nullptr) << key;
}

}  // namespace
