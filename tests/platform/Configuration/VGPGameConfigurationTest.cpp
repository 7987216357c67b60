// The per-game configuration: its imports from the platform constants, the entity type names, the
// visitor defaults, and the shipped asset read whole.
#include "platform/Configuration/VGPGameConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "platform/Constants/VerrinConstants.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace VerrinGamePlatform::Configuration;
using VerrinGamePlatform::Constants::VerrinConstants;

// Zero and negative values are replaced by 5 fragments and a cost of 150, while positive ones
// stay. The two are judged separately: {-1, 1} becomes {5, 1}, and {0.1, -3} becomes {0.1, 150}.
TEST(GameplaySettingsTest, TheImportBringsFragmentValuesIntoRange) {
    struct Case {
        float fragments;
        int foodCost;
        float expectedFragments;
        int expectedFoodCost;
    };
    const Case cases[] = {
        {0.0f, 0, 5.0f, 150}, {2.5f, 40, 2.5f, 40}, {-1.0f, 1, 5.0f, 1}, {0.1f, -3, 0.1f, 150}};
    for (const Case& c : cases) {
        GameplaySettings settings;
        settings.SetSummonItemFragmentsPerHCValue(c.fragments);
        settings.SetSummonItemCharacterFoodFragmentCost(c.foodCost);
        // Has to come after the setters, as the import corrects the values already held instead of
        // loading new ones over all of them.
        settings.ImportValuesFromVerrinConstants();
        EXPECT_FLOAT_EQ(settings.SummonItemFragmentsPerHCValue(), c.expectedFragments) << c.fragments;
        EXPECT_EQ(settings.SummonItemCharacterFoodFragmentCost(), c.expectedFoodCost) << c.foodCost;
    }
}

// Several accessors hold a string unlike their own name, such as PollenFlower with "hdFlower". The
// literals are spelled out here so that a change to a stored name is noticed.
TEST(TypeSettingsTest, TypeImportAndNames) {
    TypeSettings types;
    types.ImportValuesFromVerrinConstants();
    EXPECT_EQ(types.Egg(), "egg");
    EXPECT_EQ(types.PollenFlower(), "hdFlower");
    EXPECT_EQ(types.Incubator(), "summonSpot");
    EXPECT_EQ(types.ShareNews(), "news");
    EXPECT_EQ(types.MidgroundRay(), "midgroundRay");
    EXPECT_EQ(types.Launchpad(), "LaunchPad");
    EXPECT_EQ(types.BeeFlyType(), "beeFly");
    EXPECT_EQ(types.GetTypeString(EntityTypes::Undefined), "");
    // Numbers just past the last kind, 44, and below the first must give an empty name, not an
    // out-of-range read.
    EXPECT_EQ(types.GetTypeString(static_cast<EntityTypes>(45)), "");
    EXPECT_EQ(types.GetTypeString(static_cast<EntityTypes>(-1)), "");
    // Parsing goes by the stored string, so Incubator is found under "summonSpot"; a string no
    // kind holds gives Undefined.
    EXPECT_EQ(types.ParseEntityType("summonSpot"), EntityTypes::Incubator);
    EXPECT_EQ(types.ParseEntityType("nothing"), EntityTypes::Undefined);
    types.SetPupa("egg");  // a name two kinds hold: the lower kind wins
    EXPECT_EQ(types.ParseEntityType("egg"), EntityTypes::Egg);
    EXPECT_TRUE(types.GetTypeStrings({}).empty());
    // One name comes back for each kind asked for, so a kind given twice is answered twice.
    EXPECT_EQ(types.GetTypeStrings({EntityTypes::Gift, EntityTypes::Gift}),
              (std::vector<std::string>{"gift", "gift"}));
    EXPECT_EQ(types.FlowerEvent(), "") << "the type import sets the entity names only";
}

TEST(AddressSettingsTest, AddressImportFillsFromTheAddressTable) {
    AddressSettings addresses;
    // This setting is not among those the import fills, so the authored text has to outlast it.
    // Windy1MaterialPath is likewise left alone and stays empty.
    addresses.SetRiggerData("authored");
    addresses.ImportValuesFromVerrinConstants();
    // The expected paths are looked up in the constants, so these lines pin which table key feeds
    // which setting, not the path text. The keys follow their own spelling, as in
    // "EggRaritySymbols" beside "lightRayMat".
    EXPECT_EQ(addresses.PediaSetsPath(), VerrinConstants::addresses().at("glissompediaSetsPath"));
    EXPECT_EQ(addresses.LightRayMaterialPath(), VerrinConstants::addresses().at("lightRayMat"));
    EXPECT_EQ(addresses.EggRaritySymbolsPath(), VerrinConstants::addresses().at("EggRaritySymbols"));
    EXPECT_EQ(addresses.RiggerData(), "authored");
    EXPECT_EQ(addresses.Windy1MaterialPath(), "");
}

TEST(VGPGameConfigurationTest, RootImportNeedsTheAddresses) {
    VGPGameConfiguration config;
    // Starts from a game other than the one the import sets, so that the change to Glissom proves
    // how far the import got before it threw.
    config.SetGame(VerrinGamePlatform::Enumerations::QuorrelGame::Wyrmfell);
    config.SetAddresses(nullptr);
    // The import is not all or nothing: the game is written first, then the null addresses stop
    // it, and the sorting layer keeps its empty default.
    EXPECT_THROW(config.ImportValuesFromVerrinConstants(), eng::InvalidOperationException);
    EXPECT_EQ(config.Game(), VerrinGamePlatform::Enumerations::QuorrelGame::Glissom) << "set before the stop";
    EXPECT_EQ(config.SortingLayerID(), "");

    config.SetAddresses(std::make_shared<AddressSettings>());
    // Zero is a value the gameplay import would turn into 5. Finding it still zero afterwards
    // shows that the root import did not call that one; the empty Egg name shows the same for the
    // types.
    config.Gameplay()->SetSummonItemFragmentsPerHCValue(0.0f);
    config.ImportValuesFromVerrinConstants();
    EXPECT_EQ(config.SortingLayerID(), "GameLayer");
    EXPECT_FLOAT_EQ(config.RoomRadius(), VerrinConstants::roomRadius());
    EXPECT_EQ(config.ChopsToOpen(), 5);
    EXPECT_EQ(config.LegacyAnimationViewDelimiter(), u'_');
    EXPECT_EQ(config.Addresses()->MapDataPath(), "Assets/Glissom/Data/MapData/mapData.json");
    EXPECT_FLOAT_EQ(config.Gameplay()->SummonItemFragmentsPerHCValue(), 0.0f)
        << "the root import runs no other";
    EXPECT_EQ(config.Types()->Egg(), "");
}

// Read from a configuration nothing was imported or loaded into, so these are the built-in
// defaults. The cooldown after a purchase is half of the one before it.
TEST(VGPGameConfigurationTest, VisitorDefaults) {
    VGPGameConfiguration config;
    const VisitorSettings& visitors = config.VisitingEntitySettings();
    EXPECT_FLOAT_EQ(visitors.VisitorsCoolDownNotPurchased(), 259200.0f);
    EXPECT_FLOAT_EQ(visitors.VisitorsCoolDownAfterPurchase(), 129600.0f);
    EXPECT_FLOAT_EQ(visitors.VisitorsDuration(), 3600.0f);
    EXPECT_EQ(visitors.VisitorsMinScore(), 300);
    EXPECT_EQ(visitors.VisitorEggCostMulti(), 2);
}

// Starts an engine whose content folder is the shipped one, which the asset load in the test reads
// from.
class ShippedConfigurationTest : public ::testing::Test {
protected:
    // The lambda is called on the spot, because the options must be changed before the engine is
    // constructed from them.
    eng::Engine engine{[] {
        auto options = test::engineOptions();
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }()};
    // Members are built in the order declared and destroyed in reverse, so the capture begins
    // after the engine is up and ends before it goes down. Keep it below the engine.
    test::LogCapture log;
};

TEST_F(ShippedConfigurationTest, TheAssetReadsWholeAndAgreesWithTheConstants) {
    VGPGameConfiguration config;
    // Fills the object passed in and tells success by its result; without a loaded asset the
    // comparisons below would only see defaults, so the test stops here.
    ASSERT_TRUE(
        Quorrel::Groundwell::Configuration::ConfigurationAssets::Load("VGPGameConfiguration", config));
    EXPECT_EQ(config.SortingLayerID(), VerrinConstants::sortingLayer);
    EXPECT_EQ(config.LegacyAnimationViewDelimiter(), u'_');
    EXPECT_EQ(config.CameraStartPosition(), VerrinConstants::CAMERA_START_POS);
    EXPECT_EQ(config.Pedia()->CreatureTabUnlockScoreKey(), "CreaturesTabUnlockScore");
    EXPECT_EQ(config.UI()->CurrencyDisplayShrinkEase(), Ease::OutQuad);
    EXPECT_EQ(config.ShopViewIDFormats().size(), 19u);
    // Checked with ASSERT because the next line dereferences the optional pattern.
    ASSERT_TRUE(config.ShopViewIDFormats()[0].Regex().Value().has_value());
    EXPECT_TRUE(config.ShopViewIDFormats()[0].Regex().Value()->isMatch("o_basic_005"));
    EXPECT_EQ(config.ShopViewIDFormats()[0].Type(),
              VerrinGamePlatform::Enumerations::ShopViewItemTypes::BeetleBank);
    EXPECT_EQ(config.Types()->GetTrackedEntityTypeIDs(), VerrinConstants::trackedEntityTypes());
    EXPECT_EQ(config.ZodiacPeriods().size(), 12u);

    // The authored addresses and names are what the imports would give.
    AddressSettings imported;
    imported.ImportValuesFromVerrinConstants();
    EXPECT_EQ(config.Addresses()->LevelIndicatorSymbolsPath(), imported.LevelIndicatorSymbolsPath());
    EXPECT_EQ(config.Addresses()->CreaturesPath(), imported.CreaturesPath());
    TypeSettings types;
    types.ImportValuesFromVerrinConstants();
    // Covers kinds 1 to 44, the whole named range; a new kind needs this bound raised, and the 45
    // used as an out-of-range number in the type test moved along with it.
    for (int kind = 1; kind <= 44; ++kind)
        EXPECT_EQ(config.Types()->GetTypeString(static_cast<EntityTypes>(kind)),
                  types.GetTypeString(static_cast<EntityTypes>(kind)))
            << kind;
    // Kept last so that it also covers errors logged by the pattern and lookup calls above, not
    // just by the load.
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());
}

}  // namespace
