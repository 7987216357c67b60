// The game database's summoning flowers: flower ids built from traits, flower items built once per id
// with their names, symbols, sprite, description and value, the percent tiers and the moves between
// them, the flower-id prices, and the random flowers and their symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random/Rng.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace {

using namespace VerrinGamePlatform::Data;
using VerrinGamePlatform::Enumerations::SummonTrait;

// Checks that a flower id such as "rarity_3_050" leads from a trait, an index and a percent to one
// flower item with its names, symbols and prices. The fixture fills fake tables with a handful of
// rows, hands the services to a real Reference and starts it, and the tests then compare what its
// calls return with values worked out from those rows. Tests that replace rows start the Reference
// again before asking it anything. Random draws come from one shared generator, so tests whose
// result could depend on the draw seed it first.
class FakeEventManager : public VerrinGamePlatform::Managers::IEventManager {
public:
    // Event type by set id, filled in SetUp. A set that is not listed here, such as "Mini", has no
    // event type and the lookup answers nullopt.
    std::map<std::string, std::string> eventTypes;
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override { return std::nullopt; }
    std::optional<std::string> GetEventTypeForSetID(const std::string& setID) const override {
        const auto found = eventTypes.find(setID);
        return found == eventTypes.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
};

std::shared_ptr<SetDetailsItem> set(std::string setID, int traitIndex, int setType, int value) {
    auto item = std::make_shared<SetDetailsItem>();
    // The id is copied from setID before the next line moves the string away; in the other order
    // the row would get a moved-from id.
    item->id = setID;
    item->setID = std::move(setID);
    item->traitIndex = traitIndex;
    item->setType = setType;
    item->value = value;
    item->canAccess = 1;
    return item;
}

std::shared_ptr<SummoningDataItem> trait(std::string traitType, std::string traitID, int index,
                                         std::string flowerName, int value) {
    auto item = std::make_shared<SummoningDataItem>();
    // Type and trait id are joined, as in "rarityRare", while both strings still hold their text;
    // the two moves below must stay after this line.
    item->id = traitType + traitID;
    item->traitType = std::move(traitType);
    item->traitID = std::move(traitID);
    item->index = index;
    item->flowerName = std::move(flowerName);
    item->value = value;
    return item;
}

// A percent tier row: teir is the whole percent, such as 50, and symbolSuffix is the number that
// ends the sprite names of flowers at that tier.
std::shared_ptr<FlowerPercentItem> tier(int teir, int symbolSuffix) {
    auto item = std::make_shared<FlowerPercentItem>();
    item->id = std::to_string(teir);
    item->teir = teir;
    item->symbolSuffix = symbolSuffix;
    return item;
}

// GoogleTest builds a new fixture for each test, so rows or texts changed in one test do not reach
// the next. The services and tables are declared before the Reference because it is given pointers
// to them: members are destroyed in reverse order, so they outlive it.
class ReferenceFlowersTest : public ::testing::Test {
protected:
    eng::Engine engine{test::engineOptions()};
    // The factory builds a FakeDatabaseTable for whatever record type it is asked for, which is
    // what makes the downcast in fake() valid.
    test::ReferenceTables tables{
        []<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    FakeEventManager events;
    test::FakeLocalisationProvider texts;
    Reference reference;

    // Gives a test the fake behind the table of T, so that it can replace the items directly.
    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    // Rows, texts and settings are filled first, then the services are passed to init, and
    // ManualStart comes last so that the Reference starts on complete data.
    void SetUp() override {
        // Trait index 12: a normal set; 2 and 3: event sets (a wisp event and a flower event); 4: a
        // mini-event reward set. No set carries 1.
        fake<SetDetailsItem>().items = {set("Meadow", 12, 1, 8), set("Fair", 2, 2, 4), set("Fest", 3, 2, 5),
                                        set("Mini", 4, 9, 6)};
        // The indexes here are what the flower ids carry: Rare is 3, so its flowers start with
        // "rarity_3". Rarity index 2 is left out, and the same index can occur under both types,
        // so a row is identified by type and index together.
        fake<SummoningDataItem>().items = {
            trait("rarity", "Common", 1, "CommonFlower", 4), trait("rarity", "Rare", 3, "RareFlower", 5),
            trait("size", "Small", 1, "SmallFlower", 2), trait("size", "Medium", 2, "MediumFlower", 3),
            trait("size", "Large", 3, "LargeFlower", 10)};
        fake<FlowerPercentItem>().items = {tier(10, 1), tier(20, 2), tier(50, 3), tier(100, 4)};
        auto egg = std::make_shared<SpeciesItem>();
        egg->id = "104";
        egg->region = "Meadow";
        egg->eggValue = 7;
        fake<SpeciesItem>().items = {egg};
        // The event type decides the symbol family of an event set: Fair with CAPTURE shows the
        // Wisp symbols, Fest with BASIC_EGGFLOWER the FireFly ones.
        events.eventTypes = {{"Fair", "CAPTURE"}, {"Fest", "BASIC_EGGFLOWER"}};
        // Texts are left out for some keys on purpose: a key without a text shows as "?" and the
        // key, so the name of the set Fair is expected as "?Fair".
        texts.texts = {{"RareFlower", "Rare Bloom"},
                       {"Meadow", "Meadow Set"},
                       {"CORE_ENTITY", "Butterfly"},
                       {"CHANCE", "chance"},
                       {"Set", "Set"}};
        // The sell multiplier is stored as text, "3", and enters the sell prices as the factor 3.
        auto flrSellMulti = std::make_shared<MiscItem>();
        flrSellMulti->id = 1;
        flrSellMulti->key = "flrSellMulti";
        flrSellMulti->value = "3";
        misc.ApplyValues({flrSellMulti}, {});
        // The factor of the recycle values: value 5 at 50 % gives 0.5 x 5 x 2.5 = 6.25 before
        // rounding.
        configuration.Gameplay()->SetSummonItemFragmentsPerHCValue(2.5f);
        test::ReferenceTables::Services services;
        services.gameConfiguration = &configuration;
        services.miscManager = &misc;
        services.eventManager = &events;
        services.localisationProvider = &texts;
        tables.init(reference, services);
        reference.ManualStart();
    }
};

// An id is the trait's prefix, its index and the percent padded to three digits: 5 becomes "005",
// while 1000 keeps its four digits. The prefix of a set depends on its row: Meadow, of type 1,
// gives "set", but Fair and Mini, of types 2 and 9, give "setEgg".
TEST_F(ReferenceFlowersTest, FlowerIdsOfTraits) {
    const struct {
        SummonTrait trait;
        const char* value;
        int percent;
        const char* id;
    } cases[] = {
        {SummonTrait::Rarity, "Rare", 50, "rarity_3_050"},
        {SummonTrait::Set, "Meadow", 100, "set_12_100"},
        {SummonTrait::Set, "Fair", 100, "setEgg_2_100"},
        {SummonTrait::Set, "Mini", 20, "setEgg_4_020"},
        {SummonTrait::Size, "Large", 5, "size_3_005"},
        {SummonTrait::Size, "Small", 1000, "size_1_1000"},
        {SummonTrait::Rarity, "Mythic", 20, "rarity_0_020"},  // no summoning row carries the word
    };
    for (const auto& c : cases) EXPECT_EQ(reference.BuildFlowerID(c.trait, c.value, c.percent), c.id) << c.id;
    EXPECT_EQ(reference.GetSummonFlower(SummonTrait::Rarity, "Rare", 50)->flowerID, "rarity_3_050");
    // An unknown set throws, unlike an unknown rarity, which quietly takes index 0 as in the
    // Mythic case above.
    EXPECT_THROW(reference.BuildFlowerID(SummonTrait::Set, "Nowhere", 10), std::out_of_range);
    // The exception is caught by hand because the message is checked too, and EXPECT_THROW looks
    // only at the type. ADD_FAILURE reports the case where nothing is thrown.
    try {
        reference.BuildFlowerID(SummonTrait::Region, "America", 10);
        ADD_FAILURE() << "a region id has no flower form";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unhandled SummonTrait: Region");
    }
}

TEST_F(ReferenceFlowersTest, TraitKeysIndexesAndRows) {
    // The match is exact and case sensitive: "set" has a key of its own, but "Set" comes back
    // unchanged, as does an unknown word.
    for (const auto& [text, key] : std::map<std::string, std::string>{
             {"set", "SET"}, {"setEgg", "SETEGG"}, {"egg", "EGG"}, {"Set", "Set"}, {"colour", "colour"}})
        EXPECT_EQ(Reference::GetTraitKeyFromTraitType(text), key) << text;
    EXPECT_EQ(reference.GetTraitIndexFromRarity("Rare"), 3);
    EXPECT_EQ(reference.GetTraitIndexFromSize("Medium"), 2);
    EXPECT_EQ(reference.GetTraitIndexFromRarity("Mythic"), 0);
    EXPECT_EQ(reference.GetSummoningDataItem("3", "rarity")->traitID, "Rare");
    EXPECT_EQ(reference.GetSummoningDataItem("3", "size")->traitID, "Large");
    // The index must match as written: "03" does not find the row with index 3, and the answer is
    // null rather than an exception.
    EXPECT_EQ(reference.GetSummoningDataItem("03", "rarity"), nullptr);
    EXPECT_EQ(reference.GetAllFlowerPercentTiers(), (std::vector<int>{10, 20, 50, 100}));

    // Rarity 4 and 5 have words although no summoning row carries them, so these words do not
    // depend on the table. Set words do: index 12 finds Meadow, and index 7, which no set has,
    // gives an empty string.
    const std::pair<std::pair<const char*, const char*>, const char*> words[] = {
        {{"size", "1"}, "Small"},       {{"size", "3"}, "Large"},
        {{"rarity", "1"}, "Common"},    {{"rarity", "4"}, "Epic"},
        {{"rarity", "5"}, "Legendary"}, {{"set", "12"}, "Meadow"},
        {{"setEgg", "2"}, "Fair"},      {{"set", "7"}, ""},
    };
    for (const auto& [args, word] : words)
        EXPECT_EQ(reference.GetFlowerTraitString(args.first, args.second), word) << args.first << args.second;
    // Sizes end at 3 and rarities start at 1. Outside those ranges, or for a type without words
    // such as egg, the call throws and names the input, whereas an unknown set index gives an
    // empty string.
    const std::pair<std::pair<const char*, const char*>, const char*> refused[] = {
        {{"size", "4"}, "unable to parse size 4"},
        {{"rarity", "0"}, "unable to parse rarity 0"},
        {{"egg", "104"}, "unable to parse traitType egg"},
    };
    for (const auto& [args, message] : refused) {
        try {
            reference.GetFlowerTraitString(args.first, args.second);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(ReferenceFlowersTest, AFlowerItemIsBuiltOnceFromItsId) {
    // The piece before the percent may be split off by "|" or by "_". The item keeps the id as it
    // was passed, while traitID, "rarity_3", holds only the first two pieces.
    const auto flower = reference.GetFlowerDataItemForFlowerID("rarity_3|050");
    EXPECT_EQ(flower->flowerID, "rarity_3|050");
    EXPECT_EQ(flower->traitID, "rarity_3");
    EXPECT_EQ(flower->traitType, "rarity");
    EXPECT_EQ(flower->traitIndex, "3");
    EXPECT_FLOAT_EQ(flower->percentage, 0.5f);
    EXPECT_EQ(flower->flowerPercentString, "50%");
    EXPECT_EQ(flower->traitString, "Rare");
    EXPECT_EQ(flower->flowerNameString, "Rare Bloom");
    EXPECT_EQ(flower->value, 5);
    // The last number is the symbol suffix of the tier, not the percent: 50 % is the tier with
    // suffix 3, and the 3 before it is the trait index.
    EXPECT_EQ(flower->flowerSprite, "Attract_rarity_3_3");
    EXPECT_EQ(flower->flowerSymbols, (std::map<std::string, std::string>{{"white", "RareFlowerWhite"},
                                                                         {"brown", "RareFlowerBrown"},
                                                                         {"glow", "RareFlowerWhite_Glow"}}));
    // The two spaces before "Butterfly" are expected: the place between them is for the word
    // "Set", which stays empty for a rarity flower.
    EXPECT_EQ(flower->desc, "+50% chance Rare Bloom  Butterfly");
    // Comparing the shared pointers checks that both spellings give the very same object, not
    // merely an equal one.
    EXPECT_EQ(reference.GetFlowerDataItemForFlowerID("RARITY_3|050"), flower) << "ids compare ignoring case";
    EXPECT_EQ(reference.GetFlowerDataItemForFlowerID("rarity_3_050")->flowerSprite, "Attract_rarity_3_3");
}

// A set flower takes its symbols from the row its index finds, not from the prefix of its id:
// "set_4_050" still gets the mini-event symbol because Mini is a reward set. Its value also comes
// from that row, so Fair gives 4.
TEST_F(ReferenceFlowersTest, SetFlowersTakeTheirSetsSymbolsNameAndValue) {
    const struct {
        const char* id;
        const char* white;
        int value;
        const char* name;
    } cases[] = {
        {"set_12_100", "MeadowWhite", 8, "Meadow Set"},  // an ordinary set: its own id
        {"setEgg_2_010", "WispWhite", 4, "?Fair"},       // an event set of a wisp event
        {"setEgg_3_020", "FireFlyWhite", 5, "?Fest"},    // an event set of a flower event
        {"set_4_050", "MiniEventWhite", 6, "?Mini"},     // a mini-event reward set
    };
    for (const auto& c : cases) {
        const auto flower = reference.GetFlowerDataItemForFlowerID(c.id);
        EXPECT_EQ(flower->flowerSymbols.at("white"), c.white) << c.id;
        EXPECT_EQ(flower->value, c.value) << c.id;
        EXPECT_EQ(flower->flowerNameString, c.name) << c.id;
    }
    const auto meadow = reference.GetFlowerDataItemForFlowerID("set_12_100");
    EXPECT_EQ(meadow->flowerSymbols.at("brown"), "MeadowBrown");
    EXPECT_EQ(meadow->flowerSymbols.at("glow"), "MeadowWhite_Glow");
    EXPECT_EQ(meadow->desc, "+100% chance Meadow Set Set Butterfly");
    EXPECT_EQ(meadow->flowerSprite, "Attract_set_12_4");
}

TEST_F(ReferenceFlowersTest, TheDescriptionFormatAndTheCoreWord) {
    // Both trailing places are empty here: the word for sets because the type is rarity, and the
    // core word because "Butterfly" is already in the name. Their separators remain, hence two
    // spaces at the end.
    EXPECT_EQ(reference.GetDescForFlowerID("rarity", "50%", "Rare Butterfly Bloom"),
              "+50% chance Rare Butterfly Bloom  ")
        << "a name holding the core word does not repeat it";
    // A text under this key replaces the built-in layout. The places are, in order, percent,
    // chance word, name, set word and core word.
    texts.texts["FLOWER_DESC_FORMAT"] = "{0}|{1}|{2}|{3}|{4}";
    EXPECT_EQ(reference.GetDescForFlowerID("set", "10%", "Meadow Set"),
              "10%|chance|Meadow Set|Set|Butterfly");
}

TEST_F(ReferenceFlowersTest, IdsTheDataCannotNameFailEveryTimeAndAreNotCached) {
    const char* ids[] = {
        "rarity_3",      // no percent piece
        "rarity_3_abc",  // a percent that is no number
        "egg_104|050",   // an egg flower has no item
        "rarity_9_050",  // no summoning row for the index
        "size_4_050",    // the same for a size
        "set_7_050",     // no set carries the index
        "size_9|050",
    };
    // Each id is tried twice, since an incomplete item kept after the first failure would make the
    // second call return it instead of throwing.
    for (const char* id : ids) {
        EXPECT_ANY_THROW(reference.GetFlowerDataItemForFlowerID(id)) << id;
        EXPECT_ANY_THROW(reference.GetFlowerDataItemForFlowerID(id)) << id << " the second time";
    }
}

TEST_F(ReferenceFlowersTest, PercentStringsAndTheNearestTier) {
    for (const auto& [percentage, text] : std::vector<std::pair<float, std::string>>{
             {0.5f, "50%"}, {0.125f, "12.5%"}, {1.0f, "100%"}, {0.1f, "10%"}, {0.0f, "0%"}})
        EXPECT_EQ(Reference::GetFlowerPercentageString(percentage), text) << percentage;
    // The chosen tier is the highest one not above the percentage: 0.35 gives 20, though 50 is
    // equally far away. Below the lowest tier the first row is used, so 0.05 gives 10. Zero is a
    // case of its own and gives 100.
    for (const auto& [percentage, teir] : std::vector<std::pair<float, int>>{
             {0.0f, 100}, {0.35f, 20}, {0.05f, 10}, {0.5f, 50}, {1.0f, 100}, {2.0f, 100}, {0.2f, 20}})
        EXPECT_EQ(reference.GetNearestFlowerPercentageItem(percentage)->teir, teir) << percentage;
    EXPECT_EQ(reference.GetPercentSymbolSuffix(0.35f), "2");
    // The rows are out of order and hold 20 twice, to show that row order matters in the edge
    // cases: 0.1 lies below every tier and gets the first row, 50, although 20 is nearer.
    fake<FlowerPercentItem>().items = {tier(50, 3), tier(20, 2), tier(20, 9)};
    reference.ManualStart();
    EXPECT_EQ(reference.GetNearestFlowerPercentageItem(0.1f)->teir, 50) << "all above: the first row";
    EXPECT_EQ(reference.GetPercentSymbolSuffix(0.3f), "2") << "a tie keeps the earlier row";
}

TEST_F(ReferenceFlowersTest, UpgradesAndCopiesAtOtherTiers) {
    const auto ten = reference.GetFlowerDataItemForFlowerID("rarity_3_010");
    // An upgrade moves to the next tier of the same trait and keeps the separator of the id, so
    // "rarity_3|050" becomes "rarity_3|100".
    EXPECT_EQ(reference.GetUpgradedFlower(*ten)->flowerID, "rarity_3_020");
    EXPECT_EQ(reference.GetUpgradedFlower(*reference.GetFlowerDataItemForFlowerID("rarity_3|050"))->flowerID,
              "rarity_3|100");
    // The highest tier has nothing above it and gives null. So does 35 below, which is no tier and
    // therefore has no next one, even though 50 is higher.
    EXPECT_EQ(reference.GetUpgradedFlower(*reference.GetFlowerDataItemForFlowerID("rarity_3_100")), nullptr);
    EXPECT_EQ(reference.GetUpgradedFlower(*reference.GetFlowerDataItemForFlowerID("rarity_3_035")), nullptr);
    // The percentage is passed as a whole number, 50 and not 0.5, and the result is the same
    // shared item that the id itself gives.
    EXPECT_EQ(reference.GetSummonFlowerCopyWithPercentage(*ten, 50),
              reference.GetFlowerDataItemForFlowerID("rarity_3_050"));

    const auto& versions = reference.GetAllPercentageVersionsOfFlower(*ten);
    ASSERT_EQ(versions.size(), 4u);
    const int tiers[] = {10, 20, 50, 100};
    // The ids are rebuilt by hand with the padding: the first three tiers get one leading "0", as
    // in "020", and 100 gets none.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(versions[i].first, tiers[i]);
        EXPECT_EQ(versions[i].second,
                  reference.GetFlowerDataItemForFlowerID("rarity_3_" + std::string(i == 3 ? "" : "0") +
                                                         std::to_string(tiers[i])));
    }
    // The addresses are compared, so asking through the 50 % flower must return the very list that
    // the 10 % flower gave, not an equal copy.
    EXPECT_EQ(&reference.GetAllPercentageVersionsOfFlower(*versions[2].second), &versions)
        << "one map per flower, whatever its tier";
}

TEST_F(ReferenceFlowersTest, FlowerIdPrices) {
    // 10 % counts as 12.5 %: 0.125 x 8 x 3 = 3; 50 % of value 5: 2.5 x 3 = 7.5, rounded to 8.
    EXPECT_EQ(reference.GetSellValueForFlowerID("set_12_010"), 3);
    // Rounding happens once, at the end: rounding 2.5 to 3 before multiplying would give 9 instead
    // of 8.
    EXPECT_EQ(reference.GetSellValueForFlowerID("rarity_3_050"), 8);
    // 0.5 x 5 = 2.5 rounded up; 0.125 x 4 = 0.5 rounded up, and at least 1.
    EXPECT_EQ(reference.GetHCValueForFlowerID("rarity_3_050"), 3);
    EXPECT_EQ(reference.GetHCValueForFlowerID("rarity_1_010"), 1);
    // 0.5 x 5 x 2.5 = 6.25 rounds to 6; 1 x 10 x 2.5 = 25.
    EXPECT_EQ(reference.GetRecycleValueForFlowerID("rarity_3_050"), 6);
    // Large has the value 10, and a full percentage leaves it undiminished. For the line above,
    // rounding 2.5 to 3 first would give 7.5 and so 8, not 6.
    EXPECT_EQ(reference.GetRecycleValueForFlowerID("size_3_100"), 25);
}

TEST_F(ReferenceFlowersTest, TheFlowerOfATraitIndexAndPercentIndex) {
    // The last number is a place among the tiers, counted from 1, and not a percent: 1, 2, 3 and 4
    // stand for 10, 20, 50 and 100. Region draws on the sets, so index 12 gives a "set" id.
    const std::pair<std::pair<SummonTrait, std::pair<int, int>>, const char*> cases[] = {
        {{SummonTrait::Size, {3, 4}}, "size_3_100"},
        {{SummonTrait::Size, {1, 1}}, "size_1_010"},
        {{SummonTrait::Rarity, {3, 2}}, "rarity_3_020"},
        {{SummonTrait::Region, {12, 3}}, "set_12_050"},
    };
    for (const auto& [args, id] : cases)
        EXPECT_EQ(
            reference.GetRandomSummonFlower(args.first, args.second.first, args.second.second)->flowerID, id);
    // A percent index outside 1 to 4 throws, and so does a trait that has no random flowers, even
    // when its percent index is valid.
    const std::pair<std::pair<SummonTrait, int>, const char*> refused[] = {
        {{SummonTrait::Size, 5}, "unhandled percentage index: 5"},
        {{SummonTrait::Size, 0}, "unhandled percentage index: 0"},
        {{SummonTrait::Egg, 1}, "unhandled trait for random flower: Egg"},
        {{SummonTrait::SetEgg, 2}, "unhandled trait for random flower: SetEgg"},
    };
    for (const auto& [args, message] : refused) {
        try {
            reference.GetRandomSummonFlower(args.first, 1, args.second);
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // The symbol form needs no percent; it returns the white symbol of the trait, here that of
    // size index 2, Medium.
    EXPECT_EQ(reference.GetRandomSummonFlowerSymbol(SummonTrait::Size, 2), "MediumFlowerWhite");
}

TEST_F(ReferenceFlowersTest, RandomFlowersDrawOnlyFlowersTheDataNames) {
    std::set<std::string> regions, sizes;
    // The fixed seed makes the 200 draws the same on each run, so the exact sets expected below
    // cannot fail now and then.
    eng::Rng::shared().seed(11);
    for (int i = 0; i < 200; ++i) {
        // Meadow's index, 12, lies outside the drawn range of 1 to 4, and index 1 has no set. The
        // result must still not be null, so drawing index 1 must lead on to an index that has a
        // set.
        const auto region = reference.GetRandomSummonFlower(SummonTrait::Region);
        ASSERT_NE(region, nullptr);
        regions.insert(region->traitIndex);
        // With two arguments the number is the percent index and the size is random, which is why
        // all expected ids end in "100". With three arguments the trait index comes first.
        sizes.insert(reference.GetRandomSummonFlower(SummonTrait::Size, 4)->flowerID);
        const auto any = reference.GetRandomSummonFlower(SummonTrait::Size);
        EXPECT_TRUE(any->percentage == 0.1f || any->percentage == 0.2f || any->percentage == 0.5f ||
                    any->percentage == 1.0f);
    }
    // Four sets, so indexes 1 to 4 are drawn among; no set carries 1.
    EXPECT_EQ(regions, (std::set<std::string>{"2", "3", "4"}));
    EXPECT_EQ(sizes, (std::set<std::string>{"size_1_100", "size_2_100", "size_3_100"}));

    // The list of twenty ids records both the random size and the random tier of each draw, so a
    // change in either shows up in the comparison.
    auto draw = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < 20; ++i)
            ids.push_back(reference.GetRandomSummonFlower(SummonTrait::Size)->flowerID);
        return ids;
    };
    eng::Rng::shared().seed(5);
    const auto first = draw();
    // The generator has moved on during the first twenty draws; seeding it again with the same
    // number puts it back to the start.
    eng::Rng::shared().seed(5);
    EXPECT_EQ(draw(), first) << "a seeded generator repeats the draws";
}

TEST_F(ReferenceFlowersTest, ARegionFlowerWithNoSetAtAnyIndexIsNothing) {
    // With a single set the drawn range is just index 1, while the set has index 12. No draw can
    // succeed, so the call must end with null, and the symbol form with an empty string, instead
    // of drawing on forever.
    fake<SetDetailsItem>().items = {set("Meadow", 12, 1, 8)};
    reference.ManualStart();
    EXPECT_EQ(reference.GetRandomSummonFlower(SummonTrait::Region), nullptr);
    EXPECT_EQ(reference.GetRandomSummonFlowerSymbol(SummonTrait::Region), "");
}

TEST_F(ReferenceFlowersTest, SymbolListsRepeatOneShuffledOrder) {
    eng::Rng::shared().seed(3);
    // Seven symbols are asked for but there are only three sizes: the first three entries are a
    // shuffle of all of them, and the rest repeat that order, so entry 3 equals entry 0 and entry
    // 6 does too.
    const auto sizes = reference.GetRandomSummonFlowerSymbols(SummonTrait::Size, 7, false);
    ASSERT_TRUE(sizes.has_value());
    ASSERT_EQ(sizes->size(), 7u);
    // The order depends on the shuffle, so the first three entries are compared as a set; finding
    // all three names there also proves that none is repeated.
    EXPECT_EQ(std::set<std::string>(sizes->begin(), sizes->begin() + 3),
              (std::set<std::string>{"SmallFlowerWhite", "MediumFlowerWhite", "LargeFlowerWhite"}));
    for (std::size_t i = 3; i < 7; ++i) EXPECT_EQ((*sizes)[i], (*sizes)[i % 3]) << i;

    // Region indexes 1 to 4: 2, 3 and 4 carry sets, none of them normal.
    EXPECT_EQ(reference.GetRandomSummonFlowerSymbols(SummonTrait::Region, 4, true), std::nullopt);
    // Without the restriction to normal sets the same indexes yield three symbols, one for each
    // set found; index 1 adds nothing.
    const auto regions = reference.GetRandomSummonFlowerSymbols(SummonTrait::Region, 3, false);
    ASSERT_TRUE(regions.has_value());
    EXPECT_EQ(std::set<std::string>(regions->begin(), regions->end()),
              (std::set<std::string>{"WispWhite", "FireFlyWhite", "MiniEventWhite"}));
    // This form names the trait index first, then the count: index 12 twice. Meadow is a normal
    // set, so the restriction passes and its one symbol fills both places.
    EXPECT_EQ(reference.GetRandomSummonFlowerSymbols(SummonTrait::Region, 12, 2, true),
              (std::vector<std::string>{"MeadowWhite", "MeadowWhite"}));
    // A count of zero gives an empty list, which is different from the nullopt returned when no
    // set qualifies.
    EXPECT_EQ(reference.GetRandomSummonFlowerSymbols(SummonTrait::Size, 0, false),
              std::vector<std::string>{});
    EXPECT_THROW(reference.GetRandomSummonFlowerSymbols(SummonTrait::Egg, 3, false), std::invalid_argument);
}

}  // namespace
