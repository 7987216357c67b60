// The game database as a game scene gets it: the project container binds the shipped pack's tables by
// the table configuration, the game scene's container makes the database, and its start loads the
// pack and answers from its caches and lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/MiscItem.h"
#include "platform/Data/PerchItem.h"
#include "platform/Data/RecordTypes.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/IEventManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReferenceTables.h"
#include "tests/support/ShippedContent.h"

namespace {

using namespace VerrinGamePlatform::Data;

// One long test, because loading the pack is the costly part and the later checks all read the
// same loaded database. The objects handed to the containers are declared before them and so
// outlive them.
TEST(GameSceneDatabaseTest, TheGameScenesDatabaseLoadsTheShippedPack) {
    eng::Engine engine{test::shippedContentOptions()};
    test::LogCapture log;
    Quorrel::Forgewright::BuildConfiguration build;
    build.DownloadedDataKey = test::TestKey;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller installer;
    // The configuration must be in the installer before the project container is built, since the
    // tables are bound from it. Fatal, as nothing after it makes sense without those bindings.
    ASSERT_TRUE(Quorrel::Groundwell::Configuration::ConfigurationAssets::Load(
        "DatabaseConfiguration", installer.DatabaseConfiguration));
    // Supplies the record types that the configuration names only as text, and so also has to come
    // before the build.
    RecordTypes::Register(installer);
    eng::Container project;
    project.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
    project.addInstaller(installer);
    project.build();

    // A child of the project container: the database is bound here, while the tables it needs are
    // found in the parent.
    eng::Container gameScene(project);
    gameScene.bind<Reference>();
    gameScene.build();
    Reference& reference = gameScene.resolve<Reference>();
    // Resolving only makes the object. The lists fill in ManualStart(), so a reader that came
    // before it would see empty data rather than an error.
    EXPECT_TRUE(reference.SpeciesData.empty()) << "made, not loaded";
    reference.ManualStart();
    EXPECT_TRUE(log.lines(eng::LogType::Error).empty());

    // Fatal, because front() is called on this list further down.
    ASSERT_FALSE(reference.SpeciesData.empty());
    ASSERT_FALSE(reference.SetData.empty());
    EXPECT_FALSE(reference.SummoningData.empty());
    EXPECT_EQ(reference.FlowerData.size(), 4u);
    EXPECT_EQ(reference.LunarPhaseData.size(), 8u);
    EXPECT_EQ(reference.ZodiacPhaseData.size(), 12u);
    EXPECT_EQ(reference.SummonWeights().size(), 3u);
    // The first row serves as the sample, so the test does not depend on any particular species
    // being in the pack.
    const auto& first = reference.SpeciesData.front();
    // A longer id is read by its first three characters.
    ASSERT_NE(reference.GetSpecies(first->id), nullptr);
    // With the id "A01", asking for "A011" must give the very same record, not an equal copy, as
    // pointers are compared.
    EXPECT_EQ(reference.GetSpecies(first->id + "1"), reference.GetSpecies(first->id));
    std::string lower = first->region;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Shows that the lookup ignores case. Two failed lookups would also be equal, so the next line
    // rules out null.
    EXPECT_EQ(reference.GetSetDetails(lower), reference.GetSetDetails(first->region));
    ASSERT_NE(reference.GetSetDetails(lower), nullptr);
    ASSERT_NE(reference.GetSpeciesInSet(lower), nullptr);
    // The species of a set keep the order of the table: the first row overall is also the first
    // within its own set.
    EXPECT_EQ(reference.GetSpeciesInSet(lower)->front(), first);
    // One entry for each row, so no set is dropped or merged when the cache is built.
    EXPECT_EQ(reference.GetAllSets().size(), reference.SetData.size());

    // Its flowers are built from the pack's data too.
    const auto& tiers = reference.FlowerData;
    const auto flower =
        reference.GetRandomSummonFlower(VerrinGamePlatform::Enumerations::SummonTrait::Size, 2, 4);
    ASSERT_NE(flower, nullptr);
    // The id joins the trait, the index and the percentage, here "size", 2 and 100, and has to
    // match a row made from the shipped data.
    EXPECT_EQ(flower->flowerID, "size_2_100");
    // One version for each percentage tier, which is four with the count checked above. Comparing
    // with the list keeps this line right if tiers are added.
    EXPECT_EQ(reference.GetAllPercentageVersionsOfFlower(*flower).size(), tiers.size());
}

}  // namespace
