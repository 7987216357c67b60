#include "Groundwell/Injection/GroundwellGlobalInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Data/FoundationUserData.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Localisation/PassthroughLocalisationProvider.h"
#include "Groundwell/UI/SceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Content/TextAsset.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Scene/SceneDirector.h"
#include "tests/support/ContentTest.h"
#include "tests/support/DlcFolder.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace groundwell_global_installer_test {

using namespace Quorrel::Groundwell;
using Injection::GroundwellGlobalInstaller;

struct Species : Data::IDatabaseRecord {
    std::string id;
    const std::string& ID() const override { return id; }
    static void describe(eng::json::Members<Species>& m) { m.member("ID", &Species::id); }
};
struct Flower : Data::IDatabaseRecord {
    std::string id;
    const std::string& ID() const override { return id; }
    static void describe(eng::json::Members<Flower>& m) { m.member("ID", &Flower::id); }
};

Data::DatabaseConfigurationItem table(std::string name, std::string recordType) {
    Data::DatabaseConfigurationItem item;
    item.DBName = std::move(name);
    item.RecordType = std::move(recordType);
    return item;
}

class GroundwellGlobalInstallerTest : public test::ContentTest {
protected:
    GroundwellGlobalInstallerTest() {
        build.DownloadedDataKey = test::TestKey;
        installer.ServerConstantsInstance.APINAME = "glissom";
        installer.FoundationConfiguration._downloadRetriesPerFile = 7;
        installer.RegisterRecordType<Species>("Species");
        installer.RegisterRecordType<Flower>("Flower");
        // Stands in for the login library's installer, which binds the build configuration.
        root.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        root.addInstaller(installer);
    }

    Quorrel::Forgewright::BuildConfiguration build;
    GroundwellGlobalInstaller installer;
    eng::Container root;
};

TEST_F(GroundwellGlobalInstallerTest, BindsEveryFoundationServiceOnceAsASingle) {
    root.build();
    EXPECT_EQ(&root.resolve<Stagehold::ServerConstants>(), &installer.ServerConstantsInstance);
    EXPECT_EQ(&root.resolve<Configuration::FoundationConfiguration>(), &installer.FoundationConfiguration);
    EXPECT_EQ(root.resolve<Configuration::FoundationConfiguration>().DownloadRetriesPerFile(), 7);

    auto& userData = root.resolve<Data::FoundationUserData>();
    EXPECT_EQ(&root.resolve<Data::FoundationUserData>(), &userData);
    auto& bus = root.resolve<Core::Events::EventBus>();
    EXPECT_EQ(&root.resolve<Core::Events::EventBus>(), &bus);
    auto& clock = root.resolve<Managers::TimeManager>();
    EXPECT_EQ(&root.resolve<Managers::TimeManager>(), &clock);
    EXPECT_FALSE(clock.EpochSet());
    EXPECT_EQ(&root.resolve<Utilities::AssetLoader>(), &root.resolve<Utilities::AssetLoader>());
    EXPECT_EQ(&root.resolve<eng::ObjectInjector>(), &root.resolve<eng::ObjectInjector>());
}

TEST_F(GroundwellGlobalInstallerTest, TheSceneLoaderLivesOnAPersistentObjectUntilTheContainerGoes) {
    root.build();
    EXPECT_EQ(engine.sceneDirector().findActiveObject("SceneLoader"), nullptr);  // made when first asked for
    auto& loader = root.resolve<Interfaces::ISceneLoader>();
    EXPECT_EQ(&root.resolve<Interfaces::ISceneLoader>(), &loader);
    auto* component = dynamic_cast<UI::SceneLoader*>(&loader);
    ASSERT_NE(component, nullptr);
    eng::Ref<eng::SceneObject> object = &component->sceneObject();
    EXPECT_EQ(object->name(), "SceneLoader");
    EXPECT_EQ(object->scene(), &engine.sceneDirector().persistentScene());

    root.teardown();
    engine.tick(0.016);
    EXPECT_TRUE(object.isMissing());
}

TEST_F(GroundwellGlobalInstallerTest, TheDownloadStoreDeciphersWithTheBuildsKey) {
    root.build();
    auto& store = root.resolve<DLC::DLCDataManager>();
    EXPECT_TRUE(store.Encryption().HasValidKey());
    test::DlcFolder folder;
    const std::string misc = R"({"lives": 5})";
    folder.storeEnciphered("Misc.json", misc);
    EXPECT_EQ(store.LoadAndDecrypt("Misc.json"), misc);
}

TEST_F(GroundwellGlobalInstallerTest, TheStoreWithoutABuildConfigurationFailsTheBuildNamingIt) {
    eng::Container bare;
    GroundwellGlobalInstaller alone;
    bare.addInstaller(alone);
    try {
        bare.build();
        FAIL() << "built without a build configuration";
    } catch (const eng::InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("BuildConfiguration"), std::string::npos) << e.what();
    }
}

TEST_F(GroundwellGlobalInstallerTest, EachConfiguredTableIsBoundAndAnUnknownRecordTypeIsLoggedAndSkipped) {
    installer.DatabaseConfiguration.DatabaseTables = {table("Species", "Species"), table("Moths", "Moth"),
                                                      table("Flowers", "Flower")};
    content.addTextAsset("Database_Species", R"({"DataValid": true, "_items": [{"ID": "s1"}]})");
    content.addTextAsset("Database_Flowers",
                         R"({"DataValid": true, "_items": [{"ID": "f1"}, {"ID": "f2"}]})");
    root.build();

    auto& species = root.resolve<Data::IDatabaseTable<Species>>();
    auto& flowers = root.resolve<Data::IDatabaseTable<Flower>>();
    auto found = species.GetItem("s1");
    auto count = flowers.GetCount();
    engine.tickFrames(3);
    ASSERT_TRUE(found.isCompletedSuccessfully());
    ASSERT_TRUE(found.result());
    EXPECT_EQ(found.result()->ID(), "s1");
    ASSERT_TRUE(count.isCompletedSuccessfully());
    EXPECT_EQ(count.result(), 2);

    EXPECT_EQ(log.lines(eng::LogType::Error),
              (std::vector<std::string>{
                  "Unable to create Moths database\nNo table maker for the record type 'Moth'"}));
}

TEST_F(GroundwellGlobalInstallerTest, ASecondTableOfOneRecordTypeIsLoggedAndTheFirstKept) {
    installer.DatabaseConfiguration.DatabaseTables = {table("Species", "Species"),
                                                      table("MoreSpecies", "Species")};
    root.build();
    EXPECT_TRUE(root.isBound<Data::IDatabaseTable<Species>>());
    const auto errors = log.lines(eng::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Unable to create MoreSpecies database\n", 0), 0u) << errors[0];
}

}  // namespace groundwell_global_installer_test
}  // namespace

namespace {
namespace groundwell_global_installer_test {

TEST_F(GroundwellGlobalInstallerTest, LocalisationIsBoundWithItsConfigurationAndGracefulLookupWhenAsked) {
    using Localisation::ILocalisationProvider;
    for (const bool graceful : {false, true}) {
        installer.LocalisationConfiguration.GracefulLocalisation = graceful;
        installer.LocalisationConfiguration.SupportedLanguages = {eng::SystemLanguage::English};
        eng::Container container;
        container.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        container.addInstaller(installer);
        container.build();
        EXPECT_EQ(&container.resolve<Localisation::LocalisationConfiguration>(),
                  &installer.LocalisationConfiguration);
        auto& provider = container.resolve<ILocalisationProvider>();
        EXPECT_EQ(&container.resolve<ILocalisationProvider>(), &provider);
        EXPECT_EQ(dynamic_cast<Localisation::PassthroughLocalisationProvider*>(&provider) != nullptr,
                  graceful);
        EXPECT_EQ(provider.GetString("NOWHERE"),
                  graceful ? "NOWHERE" : "Key not found: \"<color=red>NOWHERE</color>\"");
    }
}

}  // namespace groundwell_global_installer_test
}  // namespace
