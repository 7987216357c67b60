// The special creatures in the headless game: the creature manager starts and is cleaned where the game
// manager's sequence puts it, a glowbug granted through the player inventory is in the save's creature
// records after a restart of the process, and the local server's calendar brings the frog's theming
// event once the score reaches the frog's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameManager.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace creature_grants {

using Glissom::Data::Server::GlissomGameData;
using VerrinGamePlatform::Managers::CreatureManager;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// One process of the game over a data folder whose server keeps its database there; unless told not to,
// the scripted player opens the first room, so the garden has free egg slots.
class GameRun {
public:
    // The step callback handed to the game captures this object, so a run must stay where it was
    // built and not be copied or moved.
    explicit GameRun(const test::TempFolder& data, bool opensFirstRoom = true) : engine(Options(data)) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        game.emplace(Glissom::Injection::HeadlessGame::Options{
            data.path() / "server", [this](const std::string& line) { steps.push_back(line); }, nullptr,
            opensFirstRoom});
        // A constructor cannot use the ASSERT macros, so a failed build is recorded here and the
        // tests stop at their own check that the garden was reached.
        EXPECT_TRUE(game->Build());
    }

    // Waits twice: for the garden scene, then for the step line of the opened room. Use it only on
    // a run whose scripted player opens that room; otherwise the second wait has nothing to end it
    // but its limits.
    bool ToGardenWithItsFirstRoom() {
        if (!game->RunToGameScene(60.0)) return false;
        const auto open = [&] {
            return std::any_of(steps.begin(), steps.end(), [](const std::string& line) {
                return line.starts_with("The incubator's room g56 ");
            });
        };
        engine.runUntil(open, 100000, 60.0);
        // Asked again because the wait may also have ended at a limit, which must give false.
        return open();
    }

    // Looks the context up on each call, so after a scene change it gives the new scene's
    // container. Call it only while the garden scene is active, since the context is dereferenced
    // right after the check.
    eng::Container& Scene() {
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    // This is the live save data, not a copy: what a test writes through it, the running game
    // reads.
    GlissomGameData& Save() { return game->Project().resolve<GlissomGameData>(); }

    // Saving is asynchronous and needs the engine to run. The result is read only after a
    // successful completion, so a timeout, a failed task and a refused save all give false.
    bool SaveNow() {
        eng::Task<bool> save = game->Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
        engine.runUntil([&] { return save.isCompleted(); }, 100000, 30.0);
        return save.isCompletedSuccessfully() && save.result();
    }

    bool Saw(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    // Gives the index of the first matching line, or steps.size() when there is none. With five
    // lines a missing one gives 5, behind the indices 0 to 4, so as the left side of EXPECT_LT it
    // fails the check, while on the right it counts as later.
    std::size_t At(const std::string& step) const {
        return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
    }

    // Member order matters: the engine is built first and destroyed last, and the game goes before
    // the steps and the log, so its callback can still write while it shuts down.
    eng::Engine engine;
    test::LogCapture log;
    std::vector<std::string> steps;
    std::optional<Glissom::Injection::HeadlessGame> game;

private:
    // Static because it runs in the engine's initialiser, before the other members exist. The
    // game's folder sits beside the server's under the same root, so a second run over that root
    // finds the data of both.
    static eng::Engine::Options Options(const test::TempFolder& data) {
        eng::Engine::Options options = test::engineOptions();
        options.dataFolder = data.path() / "game";
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }
};

// Returns copies in their original order, so a result stays as it was when later grants change the
// save's list.
std::vector<VerrinGamePlatform::Data::EntityDataItem> OfSpecies(
    const std::vector<VerrinGamePlatform::Data::EntityDataItem>& records, const std::string& species) {
    std::vector<VerrinGamePlatform::Data::EntityDataItem> found;
    for (const auto& record : records)
        if (record.speciesIdentifier == species) found.push_back(record);
    return found;
}

TEST(GameManagerCreaturesTest, TheCreatureManagerStartsAfterStorageAndIsCleanedBeforeTheRooms) {
    // Declared before the run, so the folder outlives the game that uses it.
    test::TempFolder data;
    GameRun run(data);
    ASSERT_TRUE(run.ToGardenWithItsFirstRoom()) << "the start-up did not reach the garden";
    auto& creatures = run.Scene().resolve<CreatureManager>();
    EXPECT_EQ(&run.Scene().resolve<VerrinGamePlatform::Managers::ICreatureManager>(),
              static_cast<VerrinGamePlatform::Managers::ICreatureManager*>(&creatures));
    // The shipped calendar's two theming events; the frog's waits for its score.
    ASSERT_TRUE(run.Saw("Creature theming events: 2 in the calendar, 0 running"));
    EXPECT_LT(run.At("Storage ready: 0 stored"),
              run.At("Creature theming events: 2 in the calendar, 0 running"));
    EXPECT_LT(run.At("Creature theming events: 2 in the calendar, 0 running"),
              run.At("Loading curtain opening"));

    // Only the save's score is changed; no event is called for, so the manager has to pick the
    // score up by itself while the engine runs.
    run.Save().playerBucket.Inventory.score = 30;
    run.engine.runUntil([&] { return !creatures.ActiveCreatureThemingEvents().empty(); }, 100000, 10.0);
    EXPECT_EQ(creatures.GetCreatureSkinForEvent("flowerFrog"), "flowerFrog_lantern");
    EXPECT_TRUE(run.log.contains("[CTE] Creature theming event for entity flowerFrog has started."));

    // Without the start-up's lines, the checks below can match only what the reset reports, and
    // the indices count from its first step.
    run.steps.clear();
    eng::Task<> restart = run.game->Project().resolve<VerrinGameCore>().ResetAsync(false);
    // Waits for the line that closes the clean-up before comparing positions. The creatures
    // reference is not used past this point, because the reset cleans that manager.
    run.engine.runUntil([&] { return run.Saw("Game managers cleaned up"); }, 100000, 30.0);
    ASSERT_TRUE(run.Saw("Cleaned up: CreatureManager"));
    EXPECT_LT(run.At("Cleaned up: StaticInterfaceLayer"), run.At("Cleaned up: CreatureManager"));
    EXPECT_LT(run.At("Cleaned up: CreatureManager"), run.At("Cleaned up: RoomManager"));
    // Lets the reset finish before the run is destroyed, rather than tearing the game down halfway
    // through it.
    run.engine.runUntil([&] { return restart.isCompleted(); }, 100000, 30.0);
}

TEST(GameManagerCreaturesTest, AGlowbugGrantedThroughTheInventoryIsInTheSavesCreatureRecordsAfterARestart) {
    test::TempFolder data;
    // Kept outside the block, whose end destroys the first game before the second one starts on
    // the same folder.
    std::int64_t grantedUntil = 0;
    {
        GameRun first(data);
        ASSERT_TRUE(first.ToGardenWithItsFirstRoom());
        auto& inventory = first.Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>();
        inventory.GiveItems("glowbug", 3, "test");
        EXPECT_FALSE(first.log.contains("dropped"));
        // An amount of three still makes a single record: the amount does not multiply the
        // creature.
        ASSERT_EQ(OfSpecies(first.Save().creatureBucket.creatures, "glowbug").size(), 1u);
        grantedUntil = first.Save().creatureBucket.creatureEndTimes["glowbug"];
        EXPECT_GT(grantedUntil, 0);

        // A second grant only lengthens the stay.
        inventory.GiveItems("glowbug", 1, "test");
        EXPECT_EQ(OfSpecies(first.Save().creatureBucket.creatures, "glowbug").size(), 1u);
        // One more glowbug adds 86400, a day in seconds, to the end time already held instead of
        // starting again from now.
        EXPECT_EQ(first.Save().creatureBucket.creatureEndTimes["glowbug"], grantedUntil + 86400);
        grantedUntil += 86400;
        // Saved explicitly, so the checks after the restart do not depend on whether shutting down
        // saves.
        ASSERT_TRUE(first.SaveNow());
    }
    GameRun next(data);
    ASSERT_TRUE(next.ToGardenWithItsFirstRoom());
    const auto glowbugs = OfSpecies(next.Save().creatureBucket.creatures, "glowbug");
    ASSERT_EQ(glowbugs.size(), 1u);
    EXPECT_EQ(glowbugs[0].entityType, "glowbug");
    EXPECT_TRUE(OfSpecies(next.Save().storageBucket.storageItems, "glowbug").empty()) << "kept in one place";
    // The end time must come back exactly: a restart neither renews nor shortens the stay.
    EXPECT_EQ(next.Save().creatureBucket.creatureEndTimes["glowbug"], grantedUntil);
    EXPECT_TRUE(next.Scene().resolve<CreatureManager>().IsCreatureActive("glowbug"));
}

// Every room closed, no egg slot is free: the glowbug goes to storage, and its record leaves the
// creature list, so it is kept once.
TEST(GameManagerCreaturesTest, AGlowbugWithNoFreeEggSlotIsStoredOnce) {
    test::TempFolder data;
    GameRun run(data, false);
    // Goes to the scene directly, because the helper would wait for a room that this run never
    // opens.
    ASSERT_TRUE(run.game->RunToGameScene(60.0));
    run.Scene().resolve<VerrinGamePlatform::Managers::PlayerInventory>().GiveItems("glowbug", 2, "test");
    EXPECT_TRUE(OfSpecies(run.Save().creatureBucket.creatures, "glowbug").empty());
    const auto stored = OfSpecies(run.Save().storageBucket.storageItems, "glowbug");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].entityType, "glowbug");
    EXPECT_TRUE(run.Saw("Glowbug glowbug stored: no egg slot is free"));
    // Being active does not depend on a place in the garden: the stored glowbug counts as well.
    EXPECT_TRUE(run.Scene().resolve<CreatureManager>().IsCreatureActive("glowbug"));
}

}  // namespace creature_grants
}  // namespace
