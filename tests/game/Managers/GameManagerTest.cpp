// The game manager in the headless game's own game scene, on the shipped content and an in-memory local
// server: its start-up steps in order, the player inventory wired to the save (currencies in the player
// bucket, the score mirrored to the public data), the grants kept in storage without a garden, the
// deferred save, a restart that cleans it up and brings up a new one wired to the saved progress, and
// the save reset's compensation.
#include "game/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Injection/GameSceneContext.h"
#include "Groundwell/Core/TimeManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/LightingManager.h"
#include "platform/Managers/SummonManager.h"
#include "game/Injection/HeadlessGame.h"
#include "platform/Data/ButterflyStorageBucket.h"
#include "platform/Managers/EntitySpawnManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Glissom::Data::Server::GlissomGameData;
using Glissom::Data::Server::GlissomPublicData;
using Glissom::Injection::GameSceneContext;
using Glissom::Managers::GameManager;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        EXPECT_TRUE(game.Build());
        EXPECT_TRUE(game.RunToGameScene(60.0)) << LogTail();
    }

    static eng::Engine::Options Options(const test::TempFolder& data) {
        eng::Engine::Options options = test::engineOptions();
        options.dataFolder = data.path() / "game";
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }

    std::string LogTail() const {
        std::string tail;
        const auto entries = log.entries();
        for (std::size_t i = entries.size() > 30 ? entries.size() - 30 : 0; i < entries.size(); ++i)
            tail += entries[i].text + "\n";
        return tail;
    }

    GameManager* Manager() { return dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager()); }
    eng::Container& Scene() {
        auto* context = engine.sceneDirector().findFirstActiveComponent<GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    PlayerInventory& Inventory() { return Scene().resolve<PlayerInventory>(); }
    GlissomGameData& Save() { return game.Project().resolve<GlissomGameData>(); }

    bool Saw(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    Glissom::Injection::HeadlessGame game{{{}, [this](const std::string& line) { steps.push_back(line); }}};
};

TEST_F(GameManagerTest, StartsInOrderAndOpensTheCurtainOnceTheSaveLoopRuns) {
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->HasStarted());
    const std::vector<std::string> order = {
        "Game database ready",        "Player inventory wired to the save: HC 0, SC 0",
        "Entity animator ready: 2 rigged animations",
        "Save loop started",          "Loading curtain opening",
        "Game scene loaded: score 0", "Loading curtain open: the garden shows"};
    std::vector<std::size_t> at;
    for (const std::string& step : order) {
        const auto found = std::find(steps.begin(), steps.end(), step);
        ASSERT_NE(found, steps.end()) << step;
        at.push_back(static_cast<std::size_t>(found - steps.begin()));
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    auto* layer =
        engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->GameSceneLoaded);
    EXPECT_TRUE(static_cast<bool>(layer->OnGameExitPromptFired));

    // The scene's singles that the platform binds come from the scene's container.
    EXPECT_NO_THROW(Scene().resolve<VerrinGamePlatform::Managers::RandomManager>());
    // The spawn pools serve the movement under its interface: one object.
    EXPECT_EQ(&Scene().resolve<VerrinGamePlatform::Managers::IEntitySpawnManager>(),
              &Scene().resolve<VerrinGamePlatform::Managers::EntitySpawnManager>());
    EXPECT_NE(Scene().resolve<VerrinGamePlatform::Sprites::StaticSpriteAtlasLookup>().GetSprite(
                  "LevelIndicator", "indicator_Full"),
              nullptr)
        << "the shipped always-loaded atlases";

    EXPECT_FALSE(manager->HasStartedDeferredSave());
    engine.runUntil([&] { return manager->HasStartedDeferredSave(); }, 60 * 6, 30.0);
    EXPECT_TRUE(manager->HasStartedDeferredSave()) << "one more save 5 s after the start-up";
}

TEST_F(GameManagerTest, CurrenciesLiveInThePlayerBucketAndTheScoreIsMirroredToThePublicData) {
    PlayerInventory& inventory = Inventory();
    Save().playerBucket.Inventory.fb.reset();
    EXPECT_EQ(inventory.GetHC(), 0) << "an unset balance reads as 0";
    inventory.SetHC(40);
    inventory.ModifySC(15);
    EXPECT_EQ(Save().playerBucket.Inventory.fb, 40);
    EXPECT_EQ(Save().playerBucket.Inventory.hd, 15);
    Save().playerBucket.Inventory.hd = 90;
    EXPECT_EQ(inventory.GetSC(), 90);

    inventory.SetPlayerScore(7);
    EXPECT_EQ(game.Project().resolve<GlissomPublicData>().score, 7);
    game.Project().resolve<GlissomPublicData>().socialLevel = 4;
    EXPECT_EQ(inventory.GetSocialScore(), 4);
}

TEST_F(GameManagerTest, GrantsWithoutAGardenAreKeptInStorageAndCounted) {
    PlayerInventory& inventory = Inventory();
    auto& storage = Save().storageBucket.storageItems;
    const std::size_t before = storage.size();

    inventory.TriggerOnGetEggMultiple("A01", 2);
    ASSERT_EQ(storage.size(), before + 2);
    EXPECT_EQ(inventory.GetSpeciesGivenCount("A01"), 2);
    const auto& egg = storage[before];
    EXPECT_EQ(egg.entityType, "egg");
    EXPECT_EQ(egg.speciesIdentifier, "A01");
    EXPECT_EQ(egg.lastTimeStamp, 0) << "a gifted egg's timer is already over";
    ASSERT_TRUE(egg.GUID.has_value());
    EXPECT_NE(egg.GUID, storage[before + 1].GUID);
    EXPECT_NE(egg.uniqueCreatureID, storage[before + 1].uniqueCreatureID);

    // An egg item names its species in its first group.
    inventory.TriggerOnGetEggMultiple("egg_002", 1);
    EXPECT_EQ(storage.back().speciesIdentifier, "002");
    EXPECT_EQ(inventory.GetSpeciesGivenCount("002"), 1);

    struct Case {
        int level;
        int fuseLevel;
        int highestAfter;
    };
    const Case cases[] = {{3, 2, 3}, {1, 0, 3}, {0, 1, 3}, {5, 4, 5}};
    int matured = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Manager()->OnGetButterfly("A02", c.level);
        const auto& butterfly = storage.back();
        EXPECT_EQ(butterfly.entityType, "butterfly");
        EXPECT_EQ(butterfly.currLevel, c.level);
        EXPECT_EQ(butterfly.fuseLevel, c.fuseLevel);
        EXPECT_EQ(inventory.GetHighestLevelOfSpeciesOwned("A02"), c.highestAfter);
        EXPECT_EQ(inventory.GetSpeciesMaturedCount("A02"), ++matured);
    }
}

TEST_F(GameManagerTest, ARestartCleansTheManagerUpAndTheNextPassWiresANewOneToTheSavedProgressAndZoom) {
    GameManager* first = Manager();
    ASSERT_NE(first, nullptr);
    Inventory().SetHC(12);
    EXPECT_TRUE(Saw("Camera at zoom 0.5")) << "a new device's zoom";
    game.Project().resolve<Quorrel::Groundwell::CameraManager>().SetZoomLevel(0.8f);
    // The first expansion counts as progress worth uploading.
    Save().expansionBucket.numberExpansionChopped = 1;
    eng::Task<bool> saved = game.Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
    engine.runUntil([&] { return saved.isCompleted(); }, 100000, 30.0);
    ASSERT_TRUE(saved.isCompletedSuccessfully() && saved.result()) << LogTail();

    auto& core = game.Project().resolve<VerrinGameCore>();
    eng::Task<> reset = core.ResetAsync(false);
    engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
    ASSERT_TRUE(reset.isCompleted());
    EXPECT_TRUE(Saw("Game managers cleaned up")) << LogTail();
    engine.runUntil([&] { return core.IsLoaded() && Manager() != nullptr && Manager()->HasStarted(); },
                    100000, 60.0);
    ASSERT_NE(Manager(), nullptr) << LogTail();
    EXPECT_TRUE(Manager()->HasStarted());
    // The new scene's inventory is wired again, to the save the process kept.
    EXPECT_TRUE(Saw("Player inventory wired to the save: HC 12, SC 0"));
    EXPECT_EQ(Inventory().GetHC(), 12);
    // The save wrote the camera's zoom into the device's settings, which the next scene starts from.
    EXPECT_TRUE(Saw("Camera at zoom 0.8"));
}

// A save reset sets the balance to the compensation rather than adding it. Raised while the game runs,
// it clears the buckets, uploads the reset save and restarts without logging out; found while the save
// loaded, it only sets the balance, once.
TEST_F(GameManagerTest, ASaveResetCompensatesThePlayerAndRestartsOnlyWhenItComesWhileTheGameRuns) {
    Inventory().SetHC(40);
    Inventory().TriggerOnGetEggMultiple("A01", 1);
    ASSERT_FALSE(Save().storageBucket.storageItems.empty());

    // The restart tears the inventory down at once, so the balance it was given is watched as it is set.
    std::vector<std::int64_t> setTo;
    Inventory().AddOnSetHCEvent(
        eng::Delegate<std::int64_t>([&setTo](std::int64_t value) { setTo.push_back(value); }));
    std::size_t storedBeforeReset = 0;
    Inventory().AddOnSetHCEvent(eng::Delegate<std::int64_t>(
        [&, this](std::int64_t) { storedBeforeReset = Save().storageBucket.storageItems.size(); }));
    auto& core = game.Project().resolve<VerrinGameCore>();
    game.Project().resolve<Quorrel::Groundwell::Core::Events::EventBus>().FireEvent(
        Quorrel::Groundwell::Core::Events::GlobalEventType::ResetSaveData);
    EXPECT_TRUE(Saw("Save reset: HC set to 10, restarting"));
    EXPECT_EQ(setTo, std::vector<std::int64_t>{10}) << "set to the compensation, not raised by it";
    EXPECT_EQ(storedBeforeReset, 0u) << "the buckets were cleared first";
    engine.runUntil([&] { return Saw("Game managers cleaned up"); }, 100000, 30.0);
    engine.runUntil([&] { return core.IsLoaded() && Manager() != nullptr && Manager()->HasStarted(); },
                    100000, 60.0);
    ASSERT_NE(Manager(), nullptr) << LogTail();

    // Found wiped while loading: the next scene sets the balance and clears the flag, with no restart.
    Inventory().SetHC(3);
    Save().DataWipedPreloadGlissom = true;
    steps.clear();
    eng::Task<> reset = core.ResetAsync(false);
    engine.runUntil([&] { return reset.isCompleted(); }, 100000, 30.0);
    engine.runUntil([&] { return core.IsLoaded() && Manager() != nullptr && Manager()->HasStarted(); },
                    100000, 60.0);
    ASSERT_NE(Manager(), nullptr) << LogTail();
    EXPECT_TRUE(Saw("Save reset while loading: HC set to 10"));
    EXPECT_FALSE(Saw("Save reset: HC set to 10, restarting"));
    EXPECT_FALSE(Save().DataWipedPreloadGlissom);
    EXPECT_EQ(Inventory().GetHC(), 10);
}

}  // namespace

// The collection manager answers the platform's collection questions in the game scene, handed its
// collaborators once the scene's container is built; the summon manager and its pool's factory come
// from the same container.
TEST_F(GameManagerTest, TheGameScenesCollectionQuestionsGoToTheWiredCollectionManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& collection = Scene().resolve<ICollectionManager>();
    EXPECT_EQ(&collection, static_cast<ICollectionManager*>(&Scene().resolve<CollectionManager>()));
    EXPECT_FALSE(collection.IsSetAvailable("no such set"));
    EXPECT_EQ(collection.GetHighestLevelOwnedSpeciesByID("001"), -1);
    EXPECT_NO_THROW(Scene().resolve<SummonManager>());
    EXPECT_NO_THROW(Scene().resolve<SummoningPool::Factory>());
}

// The inventory's prices ask the game scene's expansion manager, bound under its interface; with no map
// sorted yet it has no room open and nothing to chop. The lighting is there, never started.
TEST_F(GameManagerTest, TheGameScenesExpansionQuestionsGoToTheExpansionManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& expansions = Scene().resolve<ExpansionManager>();
    EXPECT_EQ(&Scene().resolve<IExpansionManager>(), static_cast<IExpansionManager*>(&expansions));
    EXPECT_TRUE(expansions.GetOpenRoomIDs().empty());
    EXPECT_TRUE(expansions.GetActiveRoomIDs().empty());
    EXPECT_EQ(Scene().resolve<LightingManager>().GetRoomOverlay(1), nullptr);
}

// The platform's buff and ability managers answer in the game scene; the buffs start with the save's
// bucket, so a granted buff item is stored and scales its quantity rather than being dropped.
TEST_F(GameManagerTest, AGrantedBuffIsStoredAndScalesItsQuantityInTheGameScene) {
    using namespace VerrinGamePlatform::Managers;
    auto& buffs = Scene().resolve<BuffManager>();
    EXPECT_EQ(&Scene().resolve<IBuffManager>(), static_cast<IBuffManager*>(&buffs));
    EXPECT_EQ(&Scene().resolve<IAbilityManager>(),
              static_cast<IAbilityManager*>(&Scene().resolve<AbilityManager>()));
    EXPECT_FLOAT_EQ(buffs.GetMultiplierTimeEgg(), 1.0f);
    Inventory().GiveItems("B_FAST_EGGS", 30, "test");
    const auto& ends = Save().buffBucket.buffs;
    ASSERT_EQ(ends.count("B_FAST_EGGS"), 1u);
    EXPECT_GT(ends.at("B_FAST_EGGS"), Scene().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp());
    EXPECT_TRUE(buffs.IsActive("B_FAST_EGGS"));
    EXPECT_FLOAT_EQ(buffs.GetMultiplierTimeEgg(), 0.5f);
    EXPECT_FALSE(log.contains("dropped the grant of buff"));
}

// Storage answers the game scene's storage totals and stored-creature questions: a granted expansion
// resource reaches its cache, and the collection rules ask it what is stored.
TEST_F(GameManagerTest, TheGameScenesStorageIsTheStorageManager) {
    using namespace VerrinGamePlatform::Managers;
    auto& storage = Scene().resolve<StorageManager>();
    EXPECT_EQ(&Scene().resolve<IStorageManager>(), static_cast<IStorageManager*>(&storage));
    EXPECT_EQ(&Scene().resolve<IStoredEntities>(), static_cast<IStoredEntities*>(&storage));
    const int twig = storage.Resources().Twig;
    Inventory().GiveItems("EXPDRESC_A", 3, "test");
    EXPECT_EQ(storage.Resources().Twig, twig + 3);
    VerrinGamePlatform::Data::EntityDataItem record;
    record.entityType = "butterfly";
    record.speciesIdentifier = "001";
    record.GUID = "g77";
    storage.StoreEntity(record, false, true);
    EXPECT_TRUE(Scene().resolve<ICollectionManager>().DoesSpeciesExistInForestOrStorage("001"));
}
