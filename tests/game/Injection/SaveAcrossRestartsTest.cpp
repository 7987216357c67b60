// The player's save across restarts and bad server answers, on the headless game with the shipped
// content and a local server whose database lives in the data folder. A run that is "killed" has its
// game and engine torn down without the orderly save; the next run is a new engine and game over the
// same folders, as a second process would be.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Entities/FrogEntity.h"
#include "game/Entities/GiftEntity.h"
#include "game/Entities/HCEntity.h"
#include "game/Entities/PollenFlowerBeeEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/ScriptedPlayer.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RouteFault.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerUtils.h"
#include "platform/Data/AbilityItem.h"
#include "platform/Data/UserBucket.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "tests/support/DialogPresses.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using Glissom::Data::Server::GlissomGameData;
using glissom::server::RouteFault;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

constexpr const char* UserRoute = "/platform/glissom/api/user";

// One process: its engine over the data folder, the headless game over the server's folder.
class Process {
public:
    // gameFolder: the engine's data folder, as the command line would give it; empty: "game" in data.
    explicit Process(const test::TempFolder& data, std::filesystem::path gameFolder = {})
        : engine(Options(data, std::move(gameFolder))) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        // The player leaves the garden alone: the saves hold only what each test does.
        game.emplace(
            Glissom::Injection::HeadlessGame::Options{data.path() / "server", nullptr, nullptr, false});
        EXPECT_TRUE(game->Build());
    }

    bool ToGameScene() {
        const bool reached = game->RunToGameScene(60.0);
        if (!reached) ADD_FAILURE() << "the start-up did not reach the game scene; the log ends:\n" << Tail();
        return reached;
    }

    GlissomGameData& Save() { return game->Project().resolve<GlissomGameData>(); }
    Gatewise::IPersistenceManager& Persistence() {
        return game->Project().resolve<Gatewise::IPersistenceManager>();
    }
    VerrinGameCore& Core() { return game->Project().resolve<VerrinGameCore>(); }
    glissom::server::LocalServer& Server() { return game->Server(); }
    std::int64_t HC() { return Save().playerBucket.Inventory.fb.value_or(-1); }
    std::uint32_t LocalSequence() {
        return game->Project().resolve<Glissom::Data::Server::GlissomAccountProvider>().GetLocalSaveSequence();
    }
    // The server's record of the account this run logged in with.
    glissom::server::UserRow ServerRow() {
        return Server().router().withStore([&](glissom::server::ServerStore& store) {
            return *store.user(std::stoll(game->LocalUserID()));
        });
    }

    // Progress worth uploading (the first expansion) with the given balance.
    void Play(std::int64_t hc) {
        Save().expansionBucket.numberExpansionChopped = 1;
        Save().playerBucket.Inventory.fb = hc;
    }

    VerrinGamePlatform::Managers::PlayerInventory& Inventory() {
        auto* context =
            engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        return context->SceneContainer()->resolve<VerrinGamePlatform::Managers::PlayerInventory>();
    }
    // The game scene's container.
    eng::Container& Scene() {
        return *engine.sceneDirector()
                    .findFirstActiveComponent<Glissom::Injection::GameSceneContext>()
                    ->SceneContainer();
    }
    // In the garden with progress worth saving and the hard currency given.
    bool StartPlaying(std::int64_t hc) {
        if (!ToGameScene()) return false;
        Play(0);
        Inventory().ModifyHC(hc, "seed", 1);
        return true;
    }
    // The server's ledger of the account this run logged in with.
    std::vector<glissom::server::ServerStore::LedgerEntry> Ledger() {
        return Server().router().withStore([&](glissom::server::ServerStore& store) {
            return store.ledger(std::stoll(game->LocalUserID()));
        });
    }
    std::int64_t LedgerBalance() {
        const auto entries = Ledger();
        return entries.empty() ? 0 : entries.back().balance;
    }
    // Waits until the server has every ledger change the save holds.
    bool LedgerSettled() {
        auto settled = [&] { return !Save().playerBucket.hcOutbox.has_value(); };
        engine.runUntil(settled, 100000, 30.0);
        if (!settled()) ADD_FAILURE() << "ledger changes still wait; the log ends:\n" << Tail();
        return settled();
    }

    // A save through the save loop, waited for until it has ended or its upload asks for the player.
    std::optional<bool> SaveNow() {
        eng::Task<bool> save = Persistence().SaveGameAsync();
        engine.runUntil([&] { return save.isCompleted() || log.contains("SaveUser noisy retry."); }, 100000,
                        30.0);
        if (!save.isCompleted()) return std::nullopt;
        return save.isCompletedSuccessfully() && save.result();
    }

    // Waits for the game scene a restart brings up: a second game manager has started.
    bool RestartedGameStarted() {
        auto started = [&] {
            int starts = 0;
            for (const auto& entry : log.entries()) starts += entry.text == "<<<<< GameManager START";
            auto* manager = dynamic_cast<Glissom::Managers::GameManager*>(VerrinGameCore::FetchGameManager());
            return starts >= 2 && Core().IsLoaded() && manager != nullptr && manager->HasStarted();
        };
        engine.runUntil(started, 100000, 60.0);
        if (!started()) ADD_FAILURE() << "the restart did not bring the game back; the log ends:\n" << Tail();
        return started();
    }

    std::string Tail() const {
        std::string tail;
        const auto entries = log.entries();
        for (std::size_t i = entries.size() > 40 ? entries.size() - 40 : 0; i < entries.size(); ++i)
            tail += entries[i].text + "\n";
        return tail;
    }

    eng::Engine engine;
    test::LogCapture log;
    std::optional<Glissom::Injection::HeadlessGame> game;

private:
    static eng::Engine::Options Options(const test::TempFolder& data, std::filesystem::path gameFolder) {
        eng::Engine::Options options = test::engineOptions();
        options.dataFolder = gameFolder.empty() ? data.path() / "game" : std::move(gameFolder);
        options.contentFolder = GLISSOM_CONTENT_DIR;
        return options;
    }
};

// Works in another folder for its life, as a program started there.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder) : _previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path _previous;
};

// Run 1 saves locally while every upload is refused and is killed; run 2 loads the local copy and is
// killed before any upload; run 3 still finds the newest progress.
void ThreeRunsKeepTheLocalProgress(const test::TempFolder& data, const std::filesystem::path& folder) {
    std::uint32_t savedSequence = 0;
    {
        Process first(data, folder);
        ASSERT_TRUE(first.ToGameScene());
        first.Server().faults().set("POST", UserRoute, RouteFault{RouteFault::Kind::Status, 503, -1});
        first.Play(777);
        EXPECT_NE(first.SaveNow(), std::optional<bool>(true));
        savedSequence = first.LocalSequence();
        EXPECT_GT(savedSequence, static_cast<std::uint32_t>(first.ServerRow().saveSeq))
            << "the local copy went ahead of the server's";
    }
    {
        Process second(data, folder);
        // Killed before any upload: nothing of this run reaches the server.
        second.Persistence().BlockSaving(&second);
        ASSERT_TRUE(second.ToGameScene());
        EXPECT_EQ(second.HC(), 777) << "the local copy is ahead of the server's";
        EXPECT_TRUE(second.log.contains("Loading local save with save_seq")) << second.Tail();
    }
    Process third(data, folder);
    ASSERT_TRUE(third.ToGameScene());
    EXPECT_EQ(third.HC(), 777) << third.Tail();
    EXPECT_EQ(third.Save().expansionBucket.numberExpansionChopped, 1);
    EXPECT_GE(third.LocalSequence(), savedSequence);
}

// Where a run is killed after a paid change: before any save, with a save on disk and nothing answered,
// after the answers, or after one save more.
enum class KillStep { BeforeTheSave, WithTheSaveOnDisk, AfterTheAnswers, AfterTheNextSave };
constexpr std::pair<KillStep, const char*> KillSteps[] = {
    {KillStep::BeforeTheSave, "before the save"},
    {KillStep::WithTheSaveOnDisk, "with the save on disk and nothing answered"},
    {KillStep::AfterTheAnswers, "after the answers"},
    {KillStep::AfterTheNextSave, "after the next save"},
};

// Saves as far as the step, then leaves the run to be killed.
void SaveUpTo(Process& process, KillStep step) {
    if (step == KillStep::WithTheSaveOnDisk) {
        eng::Task<bool> save = process.Persistence().SaveGameAsync();
    } else if (step != KillStep::BeforeTheSave) {
        process.SaveNow();
        ASSERT_TRUE(process.LedgerSettled());
        if (step == KillStep::AfterTheNextSave) process.SaveNow();
    }
}

// The first live entity of the class in the garden of the run, or null.
template <class T>
T* LiveEntity(Process& process) {
    auto& entities = process.Scene().resolve<VerrinGamePlatform::Managers::EntityManager>();
    for (auto* entity : entities.GetAllEntities())
        if (auto* found = dynamic_cast<T*>(entity);
            found != nullptr && !found->sceneObject().isPendingDestroy())
            return found;
    return nullptr;
}

// The three runs, with the data folder given absolute and relative to the working folder.
TEST(SaveAcrossRestartsTest, ProgressSavedLocallyWhileUploadsFailSurvivesTwoKilledRuns) {
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative data folder" : "absolute data folder");
        test::TempFolder data;
        std::optional<WorkingFolder> working;
        if (relative) working.emplace(data.path());
        const std::filesystem::path folder =
            relative ? std::filesystem::path("rel/game") : data.path() / "game";
        ThreeRunsKeepTheLocalProgress(data, folder);
    }
}

// The server's ledger follows the save. A run makes an earning, a spend, a purchase and a grant and is
// killed at one step on their way to the save and the server; the next run's loaded balance equals the
// server's ledger, and each change is booked once. Online, and offline (from the game scene on) with the
// queues replayed by the next run.
TEST(SaveAcrossRestartsTest, TheLedgerEqualsTheLoadedBalanceAfterAKillAtEveryStep) {
    enum class Kill {
        BeforeTheSave,
        WithTheSaveOnDisk,
        WithAChangeBookedUnanswered,
        AfterTheAnswers,
        AfterTheNextSave
    };
    const std::pair<Kill, const char*> steps[] = {
        {Kill::BeforeTheSave, "before the save"},
        {Kill::WithTheSaveOnDisk, "with the save on disk and nothing answered"},
        {Kill::WithAChangeBookedUnanswered, "with a change booked and its answer on the way"},
        {Kill::AfterTheAnswers, "after the answers, before a save without the changes"},
        {Kill::AfterTheNextSave, "after the next save"},
    };
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        test::TempFolder data;
        {
            Process first(data);
            ASSERT_TRUE(first.ToGameScene());
            first.Play(0);
            first.Inventory().ModifyHC(100, "seed", 1);
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
            ASSERT_EQ(first.LedgerBalance(), first.HC());
        }
        int run = 0;
        for (const auto& [kill, name] : steps) {
            if (offline && kill == Kill::WithAChangeBookedUnanswered) continue;
            SCOPED_TRACE(name);
            const std::string tag = " #" + std::to_string(++run);
            {
                Process killed(data);
                ASSERT_TRUE(killed.ToGameScene());
                if (offline) {
                    Stagehold::ServerUtils::NetworkReachable() = false;
                    killed.game->Project().resolve<Stagehold::ServerConnection>().GoOffline();
                }
                auto& inventory = killed.Inventory();
                inventory.ModifyHC(13, "quest" + tag, 1);
                inventory.ModifyHC(-5, "hurryEntity__egg :: id: 001" + tag, 1);
                inventory.ExchangeHC2SC(2, 500, "shopCurrencyExchange__ HC 2 -> SC 500" + tag);
                inventory.GiveItems("HC_25", 1, "goalComplete__ name: first" + tag);
                if (kill == Kill::WithAChangeBookedUnanswered) {
                    const RouteFault late{RouteFault::Kind::Delay, 3000, -1};
                    killed.Server().faults().set("POST", "/platform/glissom/api/hc/earn", late);
                    killed.Server().faults().set("POST", "/platform/glissom/api/hc/spend", late);
                    const std::size_t before = killed.Ledger().size();
                    eng::Task<bool> save = killed.Persistence().SaveGameAsync();
                    killed.engine.runUntil([&] { return killed.Ledger().size() > before; }, 100000, 30.0);
                    ASSERT_GT(killed.Ledger().size(), before) << killed.Tail();
                } else if (kill == Kill::WithTheSaveOnDisk) {
                    // Started, not waited for: the local copy is written and the changes sent in the call.
                    eng::Task<bool> save = killed.Persistence().SaveGameAsync();
                } else if (kill != Kill::BeforeTheSave) {
                    killed.SaveNow();
                    ASSERT_TRUE(killed.LedgerSettled());
                    if (kill == Kill::AfterTheNextSave) killed.SaveNow();
                }
            }
            Process next(data);
            ASSERT_TRUE(next.ToGameScene());
            ASSERT_TRUE(next.LedgerSettled());
            if (offline)
                next.engine.runUntil([&] { return next.LedgerBalance() == next.HC(); }, 100000, 10.0);
            EXPECT_EQ(next.LedgerBalance(), next.HC()) << next.Tail();
            std::map<std::string, int> booked;
            for (const auto& entry : next.Ledger()) ++booked[entry.label];
            const int expected = kill == Kill::BeforeTheSave ? 0 : 1;
            for (const std::string& label : {"quest" + tag, "hurryEntity__egg :: id: 001" + tag,
                                             "shopCurrencyExchange__ HC 2 -> SC 500" + tag}) {
                EXPECT_EQ(booked[label], expected) << label;
            }
        }
    }
}

// A bee's recharge with hard currency goes the ledger's way: the run is killed at one step from the
// confirmed recharge to the save after it; the next run's balance equals the server's ledger, the charge
// is booked at most once and only with the recharged bee saved, and a second press spends nothing.
TEST(SaveAcrossRestartsTest, ABeeRechargedWithHardCurrencyIsPaidOnceAcrossAKillAtEveryStep) {
    using Kill = KillStep;
    // The ability rules know the bee's hour of cooldown; its record says it was used 10 minutes ago.
    const auto theBee = [&](Process& process) -> Glissom::Entities::PollenFlowerBeeEntity* {
        auto& abilities = process.Scene().resolve<VerrinGamePlatform::Managers::AbilityManager>();
        auto record = std::make_shared<VerrinGamePlatform::Data::AbilityItem>();
        record->id = "incPol1";
        record->abilityType = "OTHER";
        record->cooldown = 3600;
        abilities._Abilities["incPol1"] = record;
        auto& entities = process.Scene().resolve<VerrinGamePlatform::Managers::EntityManager>();
        for (auto* entity : entities.GetEntitiesOfTypeList("bumbleBee", true))
            if (auto* bee = dynamic_cast<Glissom::Entities::PollenFlowerBeeEntity*>(entity)) return bee;
        return nullptr;
    };
    for (const auto& [kill, name] : KillSteps) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        {
            Process first(data);
            ASSERT_TRUE(first.ToGameScene());
            first.Play(0);
            first.Inventory().ModifyHC(500, "seed", 1);
            first.Scene().resolve<Glissom::Managers::GameMarkerManager>().CreateNewBumbleBee(
                {0.0f, 0.0f, 0.0f}, "BumbleBee", 0.0f, std::nullopt, std::nullopt);
            first.engine.tickFrames(2);
            Glissom::Entities::PollenFlowerBeeEntity* bee = theBee(first);
            ASSERT_NE(bee, nullptr);
            bee->data.abilityInUse = true;
            bee->data.abilityTimeStamp =
                first.Scene().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp() -
                600;
            first.Inventory().UpdateCreatureRecord(bee->data);
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
        }
        std::int64_t cost = 0;
        std::int64_t savedStamp = 0;
        std::int64_t rechargedStamp = 0;
        {
            Process killed(data);
            ASSERT_TRUE(killed.ToGameScene());
            Glissom::Entities::PollenFlowerBeeEntity* bee = theBee(killed);
            ASSERT_NE(bee, nullptr) << killed.Tail();
            // The bee started before the test gave the rules its cooldown, which cleared the flag.
            bee->data.abilityInUse = true;
            savedStamp = bee->data.abilityTimeStamp;
            const std::int64_t before = killed.HC();
            bee->RechargeAbilityWithHC({}, false);
            const std::string asked = test::PressDialogOkay();
            EXPECT_NE(asked.find("Make it ready now"), std::string::npos) << asked << "\n" << killed.Tail();
            // The dialog runs its action once it has closed.
            killed.engine.runUntil([&] { return !bee->IsRecharging(); }, 600, 10.0);
            cost = before - killed.HC();
            EXPECT_GT(cost, 0);
            EXPECT_FALSE(bee->IsRecharging());
            rechargedStamp = bee->data.abilityTimeStamp;
            EXPECT_LT(rechargedStamp, savedStamp);
            // The second press finds a ready ability: it is free and asks nothing.
            bee->RechargeAbilityWithHC({}, false);
            EXPECT_EQ(killed.HC(), before - cost) << "a second press spends nothing";
            SaveUpTo(killed, kill);
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        ASSERT_TRUE(next.LedgerSettled());
        EXPECT_EQ(next.LedgerBalance(), next.HC()) << next.Tail();
        int booked = 0;
        for (const auto& entry : next.Ledger()) booked += entry.label == "rechargeAbility__ :: name: incPol1";
        EXPECT_EQ(booked, kill == Kill::BeforeTheSave ? 0 : 1);
        Glissom::Entities::PollenFlowerBeeEntity* bee = theBee(next);
        ASSERT_NE(bee, nullptr);
        EXPECT_EQ(bee->data.abilityTimeStamp, booked == 1 ? rechargedStamp : savedStamp)
            << "the bee is recharged exactly when the charge is booked";
        EXPECT_EQ(next.HC(), 500 - (booked == 1 ? cost : 0));
    }
}

// A food bought at the frog goes the ledger's way: the run is killed at one step from the purchase to the
// save after it; the next run's balance equals the server's ledger, and the food is in the cage exactly
// when its price is booked.
TEST(SaveAcrossRestartsTest, AFrogFoodPurchaseIsPaidOnceAndHeldOnceAcrossAKillAtEveryStep) {
    enum class Kill { BeforeTheSave, WithTheSaveOnDisk, AfterTheAnswers };
    const std::pair<Kill, const char*> steps[] = {
        {Kill::BeforeTheSave, "before the save"},
        {Kill::WithTheSaveOnDisk, "with the save on disk and nothing answered"},
        {Kill::AfterTheAnswers, "after the answers"},
    };
    const auto caged = [](Process& process) {
        const auto* counts = process.Inventory().GetFlowersInWorldOrInCage(
            VerrinGamePlatform::Managers::SpawnsListType::InCage);
        const auto found = counts->find("FROGFOOD_B");
        return found == counts->end() ? 0 : found->second;
    };
    for (const auto& [kill, name] : steps) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        {
            Process first(data);
            ASSERT_TRUE(first.ToGameScene());
            first.Play(0);
            first.Inventory().ModifyHC(50, "seed", 1);
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
        }
        {
            Process killed(data);
            ASSERT_TRUE(killed.ToGameScene());
            Glissom::Entities::FrogEntity* frog = LiveEntity<Glissom::Entities::FrogEntity>(killed);
            ASSERT_NE(frog, nullptr) << killed.Tail();
            const std::int64_t before = killed.HC();
            frog->PurchaseFoodAction("FROGFOOD_B");
            EXPECT_EQ(killed.HC(), before - 5);
            EXPECT_EQ(caged(killed), 1) << "the food and its price land together";
            if (kill == Kill::WithTheSaveOnDisk) {
                eng::Task<bool> save = killed.Persistence().SaveGameAsync();
            } else if (kill == Kill::AfterTheAnswers) {
                killed.SaveNow();
                ASSERT_TRUE(killed.LedgerSettled());
            }
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        ASSERT_TRUE(next.LedgerSettled());
        EXPECT_EQ(next.LedgerBalance(), next.HC()) << next.Tail();
        int booked = 0;
        for (const auto& entry : next.Ledger()) booked += entry.label == "PurchaseFrogFood__FlyThin";
        EXPECT_EQ(booked, kill == Kill::BeforeTheSave ? 0 : 1);
        EXPECT_EQ(caged(next), booked) << "the food is held exactly when it is paid";
        EXPECT_EQ(next.HC(), 50 - 5 * booked);
    }
}

// A restart in the process: the progress since the last upload is uploaded by the tear-down, so the
// restart's login and a second process's login both find it.
TEST(SaveAcrossRestartsTest, AnInProcessRestartKeepsTheProgressSinceTheLastUpload) {
    test::TempFolder data;
    {
        Process run(data);
        ASSERT_TRUE(run.ToGameScene());
        run.Play(5);
        ASSERT_EQ(run.SaveNow(), std::optional<bool>(true)) << run.Tail();
        run.Save().playerBucket.Inventory.fb = 34;
        eng::Task<> restart = run.Core().ResetAsync(false);
        ASSERT_TRUE(run.RestartedGameStarted());
        EXPECT_EQ(run.HC(), 34) << run.Tail();
    }
    Process next(data);
    ASSERT_TRUE(next.ToGameScene());
    EXPECT_EQ(next.HC(), 34) << next.Tail();
}

// A flag set in memory just before an in-process restart, with no save since, comes back with the
// restarted game: the restart's tear-down save carries it, also in a new player's garden without
// progress and while another upload is under way.
TEST(SaveAcrossRestartsTest, AFlagSetJustBeforeAnInProcessRestartIsKept) {
    struct Case {
        const char* name;
        bool progress;
        bool uploading;
    };
    const Case cases[] = {
        {"a garden with progress", true, false},
        {"a new player's garden without progress", false, false},
        {"an upload under way", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        Process run(data);
        ASSERT_TRUE(run.ToGameScene());
        if (c.progress) {
            run.Play(5);
            ASSERT_EQ(run.SaveNow(), std::optional<bool>(true)) << run.Tail();
        }
        std::optional<eng::Task<bool>> upload;
        if (c.uploading) upload.emplace(run.Persistence().SaveGameAsync());
        run.Save().userData.hasOpenedShop = true;
        run.game->Project().resolve<Quorrel::Groundwell::Core::Events::EventBus>().FireEvent(
            Quorrel::Groundwell::Core::Events::GlobalEventType::RestartWithoutLogout);
        ASSERT_TRUE(run.RestartedGameStarted());
        EXPECT_TRUE(run.Save().userData.hasOpenedShop) << run.Tail();
    }
}

// A reset in play, once the apology is answered, clears the garden, sets the compensation and is uploaded
// before the restart: the restart and a second process's login bring the reset garden, not the old one.
TEST(SaveAcrossRestartsTest, AResetInPlaySurvivesTheRestartAndASecondProcesssLogin) {
    test::TempFolder data;
    {
        Process run(data);
        ASSERT_TRUE(run.ToGameScene());
        run.Play(500);
        ASSERT_EQ(run.SaveNow(), std::optional<bool>(true)) << run.Tail();
        run.game->Project().resolve<Quorrel::Groundwell::Core::Events::EventBus>().FireEvent(
            Quorrel::Groundwell::Core::Events::GlobalEventType::ResetSaveData);
        // The apology's button runs the reset.
        EXPECT_FALSE(test::PressDialogOkay().empty()) << run.Tail();
        ASSERT_TRUE(run.RestartedGameStarted());
        EXPECT_EQ(run.HC(), 10) << run.Tail();
        EXPECT_FALSE(run.Save().expansionBucket.numberExpansionChopped.value_or(0) > 0);
    }
    Process next(data);
    ASSERT_TRUE(next.ToGameScene());
    EXPECT_EQ(next.HC(), 10) << next.Tail();
    EXPECT_FALSE(next.Save().expansionBucket.numberExpansionChopped.value_or(0) > 0);
}

// The server's copy of the save is not an object: the download is refused as unreadable and the game
// starts on its local copy; nothing of the default state is uploaded over the server's copy.
TEST(SaveAcrossRestartsTest, ACorruptSaveDownloadStartsTheGameOnItsLocalCopy) {
    struct Case {
        const char* name;
        const char* storedBucket;
    };
    const Case cases[] = {
        {"a number", "5"},
        {"a string", "\"garden\""},
        {"a cut text", "\"{\\\"Player\\\":{\\\"Inventory\\\":{\\\"fb\\\":32\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        {
            Process run(data);
            ASSERT_TRUE(run.ToGameScene());
            run.Play(321);
            ASSERT_EQ(run.SaveNow(), std::optional<bool>(true)) << run.Tail();
        }
        Process next(data);
        const std::string bucket = c.storedBucket;
        auto corrupt = [&](glissom::server::ServerStore& store) {
            for (std::int64_t id = 1; id < 10; ++id) {
                std::optional<glissom::server::UserRow> row = store.user(id);
                if (!row || row->bucketJson.empty()) continue;
                row->bucketJson = bucket;
                store.saveUserGame(*row);
            }
        };
        next.Server().router().withStore(corrupt);
        ASSERT_TRUE(next.ToGameScene());
        EXPECT_EQ(next.HC(), 321) << next.Tail();
        EXPECT_TRUE(next.log.contains("the answer does not read")) << next.Tail();
        EXPECT_EQ(next.ServerRow().bucketJson.find("\"fb\":0"), std::string::npos)
            << "no default state went to the server";
    }
}


// A gift's opening goes the save's way: at every frame from the tap to the box's clean-up the save, read
// back, holds either the box and none of its rewards or each reward once and no box. A run killed before
// any save finds the box again with nothing paid; one killed with a save of the shake or the icons on
// disk, or after the box has gone, finds the rewards once, booked once, and no box.
TEST(SaveAcrossRestartsTest, EveryFrameOfAGiftOpeningSavesTheBoxOrItsRewardsOnceAcrossAKill) {
    enum class Kill { BeforeTheSave, WithTheShakeSaved, AfterTheBoxHasGone };
    const std::pair<Kill, const char*> steps[] = {
        {Kill::BeforeTheSave, "in the tap's frame, before any save"},
        {Kill::WithTheShakeSaved, "with a save of the shake on disk"},
        {Kill::AfterTheBoxHasGone, "after the box has gone and the save after it"},
    };
    using Stagehold::MailAttachment;
    const auto item = [](const char* name, const char* tag) {
        MailAttachment made;
        made.itemName = name;
        made.itemQuantity = 1;
        made.extraInfo = tag;
        return made;
    };
    const std::vector<MailAttachment> contents{item("HC_3", "gift hc 3"), item("SC_20", "gift sc 20"),
                                               item("HC_2", "gift hc 2")};
    for (const auto& [kill, name] : steps) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        std::int64_t hc = 0, sc = 0;
        {
            Process first(data);
            ASSERT_TRUE(first.StartPlaying(100));
            eng::Container& scene = first.Scene();
            // The room of the garden's gift slot, chopped open after the incubator's.
            auto& expansions = scene.resolve<VerrinGamePlatform::Managers::ExpansionManager>();
            Glissom::Managers::ScriptedPlayer::OpenFirstRoom(
                expansions, first.Inventory(), scene.resolve<VerrinGamePlatform::Managers::EntityManager>(),
                nullptr, {});
            for (int chop = 0; chop < 5 && expansions.GetIsExpansionClosed("g77"); ++chop)
                expansions.IncrementNumChops("g77", 1);
            scene.resolve<VerrinGamePlatform::Managers::GiftManager>().ReceiveGift(7, "Ann", "", 0, contents,
                                                                                   std::nullopt);
            first.engine.tickFrames(30);
            ASSERT_NE(LiveEntity<Glissom::Entities::GiftEntity>(first), nullptr)
                << "the gift slot takes the box\n"
                << first.Tail();
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
            hc = first.HC();
            sc = first.Save().playerBucket.Inventory.hd.value_or(0);
        }
        {
            Process killed(data);
            ASSERT_TRUE(killed.ToGameScene());
            killed.engine.tickFrames(30);
            auto* gift = LiveEntity<Glissom::Entities::GiftEntity>(killed);
            ASSERT_NE(gift, nullptr) << "the saved box comes back\n" << killed.Tail();
            const eng::Ref<Glissom::Entities::GiftEntity> box(*gift);
            const std::string guid = gift->data.GUID.value_or("");
            // The save as the next start reads it: the box, or its rewards.
            const auto savedOpening = [&](int frame) {
                GlissomGameData reloaded(true);
                reloaded.FromJsonOverwrite(killed.Save().ToJson());
                const bool boxSaved = std::any_of(reloaded.creatureBucket.creatures.begin(),
                                                  reloaded.creatureBucket.creatures.end(),
                                                  [&](const auto& record) { return record.GUID == guid; });
                const std::int64_t paidHC = reloaded.playerBucket.Inventory.fb.value_or(0) - hc;
                const std::int64_t paidSC = reloaded.playerBucket.Inventory.hd.value_or(0) - sc;
                EXPECT_EQ(paidHC, boxSaved ? 0 : 5) << "frame " << frame;
                EXPECT_EQ(paidSC, boxSaved ? 0 : 20) << "frame " << frame;
                return boxSaved;
            };
            EXPECT_TRUE(savedOpening(-1));
            ASSERT_TRUE(gift->OnTouchUp({}));
            int frame = 0;
            for (; box && frame < 1000; ++frame) {
                EXPECT_FALSE(savedOpening(frame)) << "the opening's first frame pays and drops the box";
                // Killed in the tap's frame, before the save loop's next save.
                if (kill == Kill::BeforeTheSave) break;
                if (kill == Kill::WithTheShakeSaved && frame == 60) {
                    // Started, not waited for: the local copy is written and the changes sent in the call.
                    eng::Task<bool> save = killed.Persistence().SaveGameAsync();
                    break;
                }
                killed.engine.tick(1.0 / 60.0);
            }
            if (kill == Kill::AfterTheBoxHasGone) {
                EXPECT_FALSE(box) << "the box goes once its icons have faded";
                EXPECT_FALSE(savedOpening(frame));
                EXPECT_EQ(killed.SaveNow(), std::optional<bool>(true)) << killed.Tail();
                ASSERT_TRUE(killed.LedgerSettled());
            }
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        ASSERT_TRUE(next.LedgerSettled());
        next.engine.tickFrames(30);
        const bool paid = kill != Kill::BeforeTheSave;
        EXPECT_EQ(LiveEntity<Glissom::Entities::GiftEntity>(next) != nullptr, !paid) << next.Tail();
        EXPECT_EQ(next.HC(), hc + (paid ? 5 : 0));
        EXPECT_EQ(next.Save().playerBucket.Inventory.hd.value_or(0), sc + (paid ? 20 : 0));
        EXPECT_EQ(next.LedgerBalance(), next.HC()) << next.Tail();
        std::map<std::string, int> booked;
        for (const auto& entry : next.Ledger()) ++booked[entry.label];
        for (const char* label : {"gift hc 3", "gift hc 2"}) EXPECT_EQ(booked[label], paid ? 1 : 0) << label;
    }
}

// A glowbug's collect goes the ledger's way: the run is killed at one step from the collect to the save
// after it; the next run's balance equals the server's ledger, the 10 are booked at most once, and the
// glowbug is full again exactly when they are not.
TEST(SaveAcrossRestartsTest, AGlowbugCollectIsPaidOnceAcrossAKillAtEveryStep) {
    enum class Kill { BeforeTheSave, WithTheSaveOnDisk, AfterTheAnswers };
    const std::pair<Kill, const char*> steps[] = {
        {Kill::BeforeTheSave, "before the save"},
        {Kill::WithTheSaveOnDisk, "with the save on disk and nothing answered"},
        {Kill::AfterTheAnswers, "after the answers"},
    };
    const auto tens = [](Process& process) {
        int count = 0;
        for (const auto& entry : process.Ledger()) count += entry.delta == 10;
        return count;
    };
    for (const auto& [kill, name] : steps) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        {
            Process first(data);
            ASSERT_TRUE(first.StartPlaying(100));
            eng::Container& scene = first.Scene();
            // The incubator's room opened gives the glowbug its egg slot.
            Glissom::Managers::ScriptedPlayer::OpenFirstRoom(
                scene.resolve<VerrinGamePlatform::Managers::ExpansionManager>(), first.Inventory(),
                scene.resolve<VerrinGamePlatform::Managers::EntityManager>(), nullptr, {});
            first.Inventory().CompleteTutorial(Glissom::Managers::GameManager::GlowbugUnlockTutorial);
            dynamic_cast<Glissom::Managers::GameManager*>(VerrinGameCore::FetchGameManager())
                ->OnGetGlowbug("glowbug");
            first.engine.tickFrames(30);
            ASSERT_NE(LiveEntity<Glissom::Entities::HCEntity>(first), nullptr) << first.Tail();
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
        }
        std::int64_t before = 0;
        {
            Process killed(data);
            ASSERT_TRUE(killed.ToGameScene());
            killed.engine.runUntil(
                [&] {
                    auto* glowbug = LiveEntity<Glissom::Entities::HCEntity>(killed);
                    return glowbug != nullptr && glowbug->ReadyToYield() && glowbug->GameEntityInteractable();
                },
                600, 10.0);
            auto* glowbug = LiveEntity<Glissom::Entities::HCEntity>(killed);
            ASSERT_NE(glowbug, nullptr) << killed.Tail();
            ASSERT_TRUE(glowbug->ReadyToYield());
            before = killed.HC();
            ASSERT_TRUE(glowbug->OnTouchUp({}));
            EXPECT_EQ(killed.HC(), before + 10);
            EXPECT_FALSE(glowbug->ReadyToYield()) << "the next fill starts in the collect's frame";
            if (kill == Kill::WithTheSaveOnDisk) {
                eng::Task<bool> save = killed.Persistence().SaveGameAsync();
            } else if (kill == Kill::AfterTheAnswers) {
                killed.SaveNow();
                ASSERT_TRUE(killed.LedgerSettled());
            }
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        ASSERT_TRUE(next.LedgerSettled());
        EXPECT_EQ(next.LedgerBalance(), next.HC()) << next.Tail();
        const int booked = tens(next);
        EXPECT_EQ(booked, kill == Kill::BeforeTheSave ? 0 : 1);
        EXPECT_EQ(next.HC(), before + 10 * booked);
        next.engine.tickFrames(90);
        auto* glowbug = LiveEntity<Glissom::Entities::HCEntity>(next);
        ASSERT_NE(glowbug, nullptr);
        EXPECT_EQ(glowbug->ReadyToYield(), booked == 0) << "full again exactly when the 10 are not paid";
    }
}

// A decoration's gift ability lands with its cool-down in one frame: a run is killed after a save taken
// before the use, or in the use's frame, or a frame or two later; the next run holds no gift and no
// cool-down, or the one gift (its box, or stored for a free slot) with the cool-down running.
TEST(SaveAcrossRestartsTest, ASpawnAbilitysGiftAndItsCoolDownAreSavedOnceAtEveryFrame) {
    using Glissom::Entities::DecorationEntity;
    const auto gifts = [](Process& process) {
        int boxes = 0;
        auto& entities = process.Scene().resolve<VerrinGamePlatform::Managers::EntityManager>();
        for (auto* entity : entities.GetAllEntities())
            boxes += dynamic_cast<Glissom::Entities::GiftEntity*>(entity) != nullptr &&
                     !entity->sceneObject().isPendingDestroy();
        return boxes + static_cast<int>(process.Inventory().GetStoredGifts().size());
    };
    for (const int frames : {-1, 0, 1, 2}) {
        SCOPED_TRACE(frames < 0 ? std::string("saved before the use")
                                : std::to_string(frames) + " frame(s) on");
        test::TempFolder data;
        std::string spotID;
        {
            Process first(data);
            ASSERT_TRUE(first.StartPlaying(0));
            eng::Container& scene = first.Scene();
            Glissom::Managers::ScriptedPlayer::OpenFirstRoom(
                scene.resolve<VerrinGamePlatform::Managers::ExpansionManager>(), first.Inventory(),
                scene.resolve<VerrinGamePlatform::Managers::EntityManager>(), nullptr, {});
            first.engine.tickFrames(10);
            auto* spot = LiveEntity<DecorationEntity>(first);
            ASSERT_NE(spot, nullptr) << first.Tail();
            spotID = spot->GUID();
            auto& decorations = scene.resolve<VerrinGamePlatform::Managers::DecorationManager>();
            decorations.UnlockSlot(spotID);
            first.Inventory().AddToDecorInventory("DECOR_002A");
            const auto pieces = decorations.GetShowingDecorItems(spotID);
            ASSERT_FALSE(pieces.empty());
            decorations.PlaceDecorOnSlot(spotID, &pieces.front());
            spot->startTask(spot->RefreshDecoration());
            first.engine.runUntil(
                [&] { return spot->data.abilityID == std::optional<std::string>("getGiftFromFrog"); }, 600,
                10.0);
            ASSERT_EQ(spot->data.abilityID, std::optional<std::string>("getGiftFromFrog")) << first.Tail();
            ASSERT_EQ(gifts(first), 0);
            if (frames < 0) {
                ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            }
            spot->HighlightAbility();
            if (frames >= 0) {
                first.engine.tickFrames(frames);
                ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            }
            EXPECT_EQ(gifts(first), 1) << "one use, one gift";
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        next.engine.tickFrames(30);
        auto& decorations = next.Scene().resolve<VerrinGamePlatform::Managers::DecorationManager>();
        const auto* placed = decorations.GetDecorOnSlot(spotID);
        ASSERT_NE(placed, nullptr) << next.Tail();
        const bool used = frames >= 0;
        EXPECT_EQ(gifts(next), used ? 1 : 0) << next.Tail();
        EXPECT_EQ(placed->abilityInUse, used);
        EXPECT_EQ(decorations.GetDecorAbilityTimeLeft(placed) > 0, used) << "the cool-down runs from the use";
    }
}

}  // namespace

// The shipped reward table's first level pays 5 HC for 50 points. The run that earns it is killed at one
// step from the level-up to the save after it; the next run holds the level exactly when the reward is
// booked, and the balance, the ledger and the level agree.
TEST(SaveAcrossRestartsTest, ASocialLevelUpsRewardIsPaidOnceAcrossAKillAtEveryStep) {
    using VerrinGamePlatform::Managers::SocialPointsManager;
    using Kill = KillStep;
    const auto publicData = [](Process& process) -> Glissom::Data::Server::GlissomPublicData& {
        return process.game->Project().resolve<Glissom::Data::Server::GlissomPublicData>();
    };
    const auto booked = [](Process& process) {
        int count = 0;
        for (const auto& entry : process.Ledger())
            count += entry.label.find("SocialPointsReward_Level1") != std::string::npos;
        return count;
    };
    for (const auto& [kill, name] : KillSteps) {
        SCOPED_TRACE(name);
        test::TempFolder data;
        {
            Process first(data);
            ASSERT_TRUE(first.StartPlaying(100));
            // The friends button's badge asks the social points until the menu is first opened.
            auto* bar = first.engine.sceneDirector()
                            .findFirstActiveComponent<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(bar->hooks.ShouldShowSocialAttention);
            EXPECT_TRUE(bar->hooks.ShouldShowSocialAttention());
            first.Inventory().UserBucketData()->hasEverOpenedSocial = true;
            EXPECT_FALSE(bar->hooks.ShouldShowSocialAttention());
            ASSERT_EQ(first.SaveNow(), std::optional<bool>(true)) << first.Tail();
            ASSERT_TRUE(first.LedgerSettled());
        }
        {
            Process killed(data);
            ASSERT_TRUE(killed.ToGameScene());
            auto& social = killed.Scene().resolve<SocialPointsManager>();
            ASSERT_EQ(social.GetSocialScore(), 0);
            social.IncreaseSocialXP(50, nullptr);
            ASSERT_EQ(social.GetSocialScore(), 1);
            EXPECT_EQ(publicData(killed).socialLevel, 1) << "the profile follows the level at once";
            EXPECT_EQ(killed.HC(), 105);
            SaveUpTo(killed, kill);
        }
        Process next(data);
        ASSERT_TRUE(next.ToGameScene());
        ASSERT_TRUE(next.LedgerSettled());
        const int paid = booked(next);
        EXPECT_EQ(paid, kill == Kill::BeforeTheSave ? 0 : 1) << next.Tail();
        EXPECT_EQ(publicData(next).socialLevel, paid) << "the level is kept exactly when its reward is";
        EXPECT_EQ(next.Scene().resolve<SocialPointsManager>().GetSocialScore(), paid);
        EXPECT_EQ(next.HC(), 100 + 5 * paid);
        EXPECT_EQ(next.LedgerBalance(), next.HC());
    }
}
