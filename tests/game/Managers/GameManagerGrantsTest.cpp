// The game manager's grants in the headless game, with and without the incubator's room open: eggs into a
// free egg slot or storage, butterflies into the garden or storage as a gift, glowbugs readied, placed or
// stored, each grant kept in one place across a restart of the process; the book's and the friends'
// action tables; the debug table on the top-left layer and "spawnMoth" cycling the species.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Store/FakeStoreService.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/WorldText.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Effects/EventPointsParticle.h"
#include "game/Entities/BeeFlyEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "game/Managers/GameManager.h"
#include "platform-server/Constants.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IQuorrelStorefront.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/MiscItem.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/IAPListener.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/Managers/StorageManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/UI/ToastTemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "services/Zendesk/SupportCredentials.h"
#include "services/Zendesk/ZendeskManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace grants_test {

using Glissom::Data::Server::GlissomGameData;
using Glissom::Managers::GameManager;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;
using Records = std::vector<EntityDataItem>;

// One process of the game over a data folder whose server keeps its database there; with its first room
// opened by the scripted player the garden has free egg slots, without it none.
class GrantsRun {
public:
    explicit GrantsRun(const test::TempFolder& data, bool opensFirstRoom) : engine(Options(data)) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        game.emplace(Glissom::Injection::HeadlessGame::Options{
            data.path() / "server", [this](const std::string& line) { steps.push_back(line); }, nullptr,
            opensFirstRoom});
        EXPECT_TRUE(game->Build());
        EXPECT_TRUE(game->RunToGameScene(60.0));
        if (!opensFirstRoom) return;
        const auto open = [&] {
            return std::any_of(steps.begin(), steps.end(),
                               [](const std::string& line) { return line.starts_with("The incubator's room g56 "); });
        };
        engine.runUntil(open, 100000, 60.0);
        EXPECT_TRUE(open()) << "the first room did not open";
    }

    eng::Container& Scene() {
        auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    GameManager& Manager() { return *dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager()); }
    PlayerInventory& Inventory() { return Scene().resolve<PlayerInventory>(); }
    GlissomGameData& Save() { return game->Project().resolve<GlissomGameData>(); }
    Records& Creatures() { return Save().creatureBucket.creatures; }
    Records& Stored() { return Save().storageBucket.storageItems; }
    VerrinGamePlatform::Managers::ForestManager& Forest() {
        return Scene().resolve<VerrinGamePlatform::Managers::ForestManager>();
    }
    VerrinGamePlatform::Managers::EntityManager& Entities() {
        return Scene().resolve<VerrinGamePlatform::Managers::EntityManager>();
    }

    bool SaveNow() {
        eng::Task<bool> save = game->Project().resolve<Gatewise::IPersistenceManager>().SaveGameAsync();
        engine.runUntil([&] { return save.isCompleted(); }, 100000, 30.0);
        return save.isCompletedSuccessfully() && save.result();
    }

    bool Saw(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    eng::Engine engine;
    test::LogCapture log;
    std::vector<std::string> steps;
    std::optional<Glissom::Injection::HeadlessGame> game;

private:
    static eng::Engine::Options Options(const test::TempFolder& data) {
        return test::headlessGameOptions(data);
    }
};

Records OfSpecies(const Records& records, const std::string& species) {
    Records found;
    for (const auto& record : records)
        if (record.speciesIdentifier == species) found.push_back(record);
    return found;
}

std::size_t CountGuid(const Records& records, const std::optional<std::string>& guid) {
    return static_cast<std::size_t>(
        std::count_if(records.begin(), records.end(), [&](const EntityDataItem& r) { return r.GUID == guid; }));
}

// Grants butterflies until one is stored: the garden is then at its cap.
void FillTheForest(GrantsRun& run) {
    for (int i = 0; i < 64 && run.Forest().PopulationBelowMax(); ++i) run.Manager().OnGetButterfly("A02", 1);
    ASSERT_FALSE(run.Forest().PopulationBelowMax());
}

TEST(GameManagerGrantsTest, AnUnsetCurrencyFieldReadsZeroAndHasAValueOnceSetEvenToZero) {
    test::TempFolder data;
    GrantsRun run(data, false);
    auto& inventory = run.Save().playerBucket.Inventory;
    struct Case {
        const char* name;
        std::optional<std::int64_t>& field;
        std::int64_t (PlayerInventory::*get)() const;
        void (PlayerInventory::*set)(std::int64_t);
    };
    const Case cases[] = {{"HC", inventory.fb, &PlayerInventory::GetHC, &PlayerInventory::SetHC},
                          {"SC", inventory.hd, &PlayerInventory::GetSC, &PlayerInventory::SetSC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.field.reset();
        EXPECT_EQ((run.Inventory().*c.get)(), 0);
        (run.Inventory().*c.set)(0);
        ASSERT_TRUE(c.field.has_value());
        EXPECT_EQ(*c.field, 0);
    }
}

// Without a free egg slot, or with the forest at its cap, the egg goes to storage with its timer over and
// never into the garden; with both, it sits in a free egg slot, ready, once.
TEST(GameManagerGrantsTest, AGiftedEggGoesIntoAFreeEggSlotOnlyWhileTheForestIsBelowItsCap) {
    struct Case {
        const char* name;
        bool opensFirstRoom;
        bool fillForest;
        bool inGarden;
    };
    const Case cases[] = {{"no free egg slot", false, false, false},
                          {"forest at its cap", true, true, false},
                          {"a free slot and room", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        GrantsRun run(data, c.opensFirstRoom);
        if (c.fillForest) FillTheForest(run);
        int gifted = 0;
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnEggGifted, [&](const std::string&) { ++gifted; });
        const std::size_t freeBefore = run.Scene().resolve<VerrinGamePlatform::Managers::RoomManager>().GetEmptyEggSlots().size();

        run.Inventory().TriggerOnGetEggMultiple("A03", 1);
        EXPECT_EQ(run.Inventory().GetSpeciesGivenCount("A03"), 1);
        const Records inGarden = OfSpecies(run.Creatures(), "A03");
        const Records stored = OfSpecies(run.Stored(), "A03");
        if (c.inGarden) {
            ASSERT_EQ(inGarden.size(), 1u);
            EXPECT_TRUE(stored.empty());
            EXPECT_EQ(inGarden[0].entityType, "egg");
            EXPECT_EQ(inGarden[0].lastTimeStamp, 0) << "ready to hatch";
            EXPECT_EQ(gifted, 1);
            auto* egg = dynamic_cast<Glissom::Entities::EggEntity*>(run.Entities().GetEntityByGUID(*inGarden[0].GUID));
            ASSERT_NE(egg, nullptr);
            EXPECT_EQ(run.Scene().resolve<VerrinGamePlatform::Managers::RoomManager>().GetEmptyEggSlots().size(),
                      freeBefore - 1)
                << "the egg holds its slot";
        } else {
            EXPECT_TRUE(inGarden.empty());
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0].entityType, "egg");
            EXPECT_EQ(stored[0].lastTimeStamp, 0) << "its timer is over";
            EXPECT_EQ(gifted, 0);
        }
    }
}

TEST(GameManagerGrantsTest, AGrantedButterflysFuseLevelFollowsItsLevelAndReachesTheSavedRecord) {
    test::TempFolder data;
    GrantsRun run(data, true);
    struct Case {
        int level;
        int fuseLevel;
    };
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.level);
        const std::size_t before = run.Creatures().size();
        run.Manager().OnGetButterfly("A02", c.level);
        ASSERT_EQ(run.Creatures().size(), before + 1) << "it joins the garden";
        const EntityDataItem& record = run.Creatures().back();
        EXPECT_EQ(record.entityType, "butterfly");
        EXPECT_EQ(record.currLevel, c.level);
        EXPECT_EQ(record.fuseLevel, c.fuseLevel);
        auto* live = run.Entities().GetEntityByGUID(*record.GUID);
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->data.fuseLevel, c.fuseLevel);
    }
    EXPECT_EQ(run.Inventory().GetHighestLevelOfSpeciesOwned("A02"), 3);
    EXPECT_EQ(run.Inventory().GetSpeciesMaturedCount("A02"), 3);
}

TEST(GameManagerGrantsTest, AButterflyGrantedIntoAFullForestIsStoredAsAGiftWithoutTheStoringGoal) {
    test::TempFolder data;
    GrantsRun run(data, true);
    FillTheForest(run);
    int storingGoals = 0;
    MessagePost<>::Instance().Listen(MessageIDs::Goal_StoreButterfly, [&] { ++storingGoals; });
    const std::size_t creatures = run.Creatures().size();
    const int population = run.Forest().GetCurrentPopulation();

    run.Manager().OnGetButterfly("A03", 2);
    EXPECT_TRUE(OfSpecies(run.Creatures(), "A03").empty()) << "taken out of the garden again";
    EXPECT_EQ(run.Creatures().size(), creatures);
    const Records stored = OfSpecies(run.Stored(), "A03");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].currLevel, 2);
    EXPECT_EQ(stored[0].fuseLevel, 1);
    EXPECT_EQ(storingGoals, 0);
    EXPECT_EQ(run.Forest().GetCurrentPopulation(), population);
    EXPECT_EQ(run.Entities().GetEntityByGUID(*stored[0].GUID), nullptr);
    EXPECT_EQ(run.Inventory().GetSpeciesMaturedCount("A03"), 1);
}

// Two grants stored one after the other both stay: storage's own cache is the working copy, so a record
// put into the save's bucket behind it was written over by its next save.
TEST(GameManagerGrantsTest, GrantsStoredOneAfterTheOtherAreAllKept) {
    test::TempFolder data;
    GrantsRun run(data, false);
    run.Inventory().TriggerOnGetEggMultiple("A01", 2);
    FillTheForest(run);
    run.Manager().OnGetButterfly("A03", 1);
    EXPECT_EQ(OfSpecies(run.Stored(), "A01").size(), 2u);
    EXPECT_EQ(OfSpecies(run.Stored(), "A03").size(), 1u);
    auto& storage = run.Scene().resolve<VerrinGamePlatform::Managers::StorageManager>();
    EXPECT_EQ(OfSpecies(storage.GetAllStoredEntities(), "A01").size(), 2u);
}

// Each grant is in one place once, the garden's or storage's, also after the save is read by a new process.
TEST(GameManagerGrantsTest, GrantsAreKeptOnceAcrossARestartOfTheProcess) {
    test::TempFolder data;
    std::optional<std::string> egg, butterfly, storedButterfly;
    int matured = 0;
    {
        GrantsRun first(data, true);
        first.Inventory().TriggerOnGetEggMultiple("A03", 1);
        ASSERT_EQ(OfSpecies(first.Creatures(), "A03").size(), 1u);
        egg = OfSpecies(first.Creatures(), "A03")[0].GUID;
        first.Manager().OnGetButterfly("A01", 1);
        butterfly = OfSpecies(first.Creatures(), "A01").at(0).GUID;
        FillTheForest(first);
        first.Manager().OnGetButterfly("A03", 0);
        storedButterfly = OfSpecies(first.Stored(), "A03").at(0).GUID;
        matured = first.Inventory().GetSpeciesMaturedCount("A01");
        // A few frames in the garden, as a player would leave it.
        first.engine.tickFrames(30);
        ASSERT_TRUE(first.SaveNow());
    }
    GrantsRun next(data, true);
    next.engine.tickFrames(30);
    struct Where {
        const char* name;
        const std::optional<std::string>& guid;
        std::size_t inGarden;
        std::size_t inStorage;
    };
    for (const Where& w : {Where{"egg", egg, 1, 0}, Where{"butterfly", butterfly, 1, 0},
                           Where{"stored butterfly", storedButterfly, 0, 1}}) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(CountGuid(next.Creatures(), w.guid), w.inGarden);
        EXPECT_EQ(CountGuid(next.Stored(), w.guid), w.inStorage);
        EXPECT_EQ(next.Entities().GetEntityByGUID(*w.guid) != nullptr, w.inGarden == 1);
    }
    const auto record = OfSpecies(next.Creatures(), "A01");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].fuseLevel, 0) << "the level rule outlasts the restart";
    EXPECT_EQ(next.Inventory().GetSpeciesMaturedCount("A01"), matured);
}

// A glowbug for a species already owned makes no new one: the owned ones are readied (once the glowbug
// tutorial is done) and the stored ones' timers end.
TEST(GameManagerGrantsTest, AGlowbugForAnOwnedSpeciesOnlyReadiesTheOwnedAndStoredOnes) {
    test::TempFolder data;
    GrantsRun run(data, true);
    EntityDataItem owned;
    owned.GUID = "g9001";
    owned.entityType = "glowbug";
    owned.speciesIdentifier = "glowbug";
    owned.lastTimeStamp = 1234;
    run.Inventory().AddToCreatures(owned);
    EntityDataItem stored = owned;
    stored.GUID = "g9002";
    run.Scene().resolve<VerrinGamePlatform::Managers::StorageManager>().StoreEntity(stored, false, true);
    std::vector<std::string> readied;
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnGlowbuReadyToCollectYield,
                                                [&](const std::string& guid) { readied.push_back(guid); });

    run.Manager().OnGetGlowbug("glowbug");
    EXPECT_EQ(OfSpecies(run.Creatures(), "glowbug").at(0).lastTimeStamp, 1234) << "not before its tutorial";
    EXPECT_TRUE(readied.empty());
    EXPECT_EQ(OfSpecies(run.Stored(), "glowbug").at(0).lastTimeStamp, 0);

    run.Inventory().CompleteTutorial(GameManager::GlowbugUnlockTutorial);
    run.Manager().OnGetGlowbug("glowbug");
    ASSERT_EQ(OfSpecies(run.Creatures(), "glowbug").size(), 1u) << "no new glowbug";
    EXPECT_EQ(OfSpecies(run.Creatures(), "glowbug")[0].lastTimeStamp, 0);
    EXPECT_EQ(OfSpecies(run.Stored(), "glowbug").size(), 1u);
    EXPECT_EQ(readied, std::vector<std::string>{"g9001"});
}

// A new glowbug takes the lowest free egg slot facing left, else right; with free slots facing neither way
// it has no slot, and goes to storage as it does with none free.
TEST(GameManagerGrantsTest, ANewGlowbugWithOnlyUnfacingFreeEggSlotsIsStored) {
    struct Case {
        const char* name;
        int facing;
        bool inGarden;
    };
    for (const Case& c : {Case{"facing left", -1, true}, Case{"facing right", 1, true},
                          Case{"facing neither way", 0, false}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        GrantsRun run(data, true);
        auto& rooms = run.Scene().resolve<VerrinGamePlatform::Managers::RoomManager>();
        const auto free = rooms.GetEmptyEggSlots();
        ASSERT_FALSE(free.empty());
        // The map decides the slots' facing; here every free one is turned the case's way.
        std::optional<float> lowest;
        for (const bool empty : {false, true})
            for (const auto& slot : rooms.GetAllSlotsOfType(VerrinGamePlatform::Data::SlotType::egg, empty)) {
                if (std::none_of(free.begin(), free.end(), [&](const auto& f) { return f._slotID == slot._slotID; }))
                    continue;
                auto& editable = const_cast<VerrinGamePlatform::Data::SlotDataItem&>(slot);
                editable._xScale = c.facing;
                if (!lowest || editable._position.y < *lowest) lowest = editable._position.y;
            }
        run.Inventory().CompleteTutorial(GameManager::GlowbugUnlockTutorial);

        run.Manager().OnGetGlowbug("glowbug");
        const Records inGarden = OfSpecies(run.Creatures(), "glowbug");
        const Records stored = OfSpecies(run.Stored(), "glowbug");
        ASSERT_EQ(inGarden.size() + stored.size(), 1u) << "kept once";
        EXPECT_EQ(inGarden.size(), c.inGarden ? 1u : 0u);
        const EntityDataItem& glowbug = c.inGarden ? inGarden[0] : stored[0];
        EXPECT_EQ(glowbug.entityType, "glowbug");
        EXPECT_EQ(glowbug.lastTimeStamp, 0) << "ready to collect";
        if (c.inGarden) {
            EXPECT_FLOAT_EQ(glowbug.GetPos()[1], *lowest);
        }
        EXPECT_EQ(run.Saw("Glowbug glowbug stored: no egg slot is free"), !c.inGarden);
    }
}

// Among several free egg slots the new glowbug takes the lowest facing left, and only without one facing
// left the lowest facing right.
TEST(GameManagerGrantsTest, ANewGlowbugTakesTheLowestFreeEggSlotFacingLeftElseRight) {
    struct Slot {
        int facing;
        float y;
    };
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        float chosenY;
    };
    const Case cases[] = {{"left before right", {{1, -10.0f}, {-1, 5.0f}, {-1, -3.0f}, {0, -20.0f}}, -3.0f},
                          {"right without left", {{1, 4.0f}, {0, -20.0f}, {1, 1.0f}}, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder data;
        GrantsRun run(data, true);
        auto& rooms = run.Scene().resolve<VerrinGamePlatform::Managers::RoomManager>();
        const auto free = rooms.GetEmptyEggSlots();
        ASSERT_FALSE(free.empty());
        // The free slots of a larger garden, made from the one the first room has: the list is the room
        // manager's own, which the grant reads.
        auto& empty = const_cast<VerrinGamePlatform::Managers::RoomManager::SlotList&>(
            rooms.GetAllSlotsOfType(VerrinGamePlatform::Data::SlotType::egg, true));
        std::erase_if(empty, [&](const auto& slot) { return slot._slotID == free[0]._slotID; });
        int n = 0;
        for (const Slot& slot : c.slots) {
            VerrinGamePlatform::Data::SlotDataItem made = free[0];
            made._slotID = free[0]._slotID + "_test" + std::to_string(n++);
            made._xScale = slot.facing;
            made._position.y = slot.y;
            empty.push_back(made);
        }
        run.Manager().OnGetGlowbug("glowbug");
        const Records placed = OfSpecies(run.Creatures(), "glowbug");
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_FLOAT_EQ(placed[0].GetPos()[1], c.chosenY);
        EXPECT_TRUE(OfSpecies(run.Stored(), "glowbug").empty());
    }
}

TEST(GameManagerGrantsTest, ASpecialCreatureOfAnotherCategoryOnlyLogs) {
    test::TempFolder data;
    GrantsRun run(data, false);
    const std::size_t creatures = run.Creatures().size(), stored = run.Stored().size();
    run.Manager().AddOnGetCreature("A01");
    EXPECT_TRUE(run.log.contains("Special Entity itemID: A01 does not match any known special entities"));
    EXPECT_EQ(run.Creatures().size(), creatures);
    EXPECT_EQ(run.Stored().size(), stored);
}

// A granted bee-fly joins the garden saved and greets with its species' name once it is made.
TEST(GameManagerGrantsTest, AGrantedBeeFlyIsSavedAndShowsItsNameOnceMade) {
    test::TempFolder data;
    GrantsRun run(data, true);
    run.Manager().AddOnGetCreature("BeeFly");
    run.engine.tickFrames(2);
    auto* beeFly = dynamic_cast<Glissom::Entities::BeeFlyEntity*>(
        run.Entities().GetEntitiesOfTypeList("beeFly", true).front());
    ASSERT_NE(beeFly, nullptr);
    EXPECT_EQ(run.Creatures().back().entityType, "beeFly");
    EXPECT_EQ(run.Creatures().back().currStage, 1);
    const auto* toast = beeFly->_fullText.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->label.get()->text, "Bee-fly");
}

void BeeFlyUnlockAt(GrantsRun& run, const char* score) {
    auto unlock = std::make_shared<VerrinGamePlatform::Data::MiscItem>();
    unlock->id = 11;
    unlock->key = "beeflyUnlockScore";
    unlock->value = score;
    run.Scene().resolve<VerrinGamePlatform::Managers::MiscManager>().ApplyValues({unlock}, {});
}

// Once the score reaches the bee-fly's unlock, the garden gets one bee-fly however often the score
// changes after.
TEST(GameManagerGrantsTest, TheUnlockScoreGivesOneBeeFly) {
    test::TempFolder data;
    GrantsRun run(data, true);
    const auto beeFlies = [&] {
        return std::count_if(run.Creatures().begin(), run.Creatures().end(),
                             [](const auto& record) { return record.entityType == "beeFly"; });
    };
    const std::ptrdiff_t before = beeFlies();
    BeeFlyUnlockAt(run, "0");
    run.Manager().GrantBeeFlyOnUnlock();
    run.Manager().GrantBeeFlyOnUnlock();
    run.engine.tickFrames(2);
    run.Manager().GrantBeeFlyOnUnlock();
    EXPECT_EQ(beeFlies(), before == 0 ? 1 : before);
}

TEST(GameManagerGrantsTest, TheBooksAndTheFriendsActionsReachTheGrantsAndTheAccount) {
    test::TempFolder data;
    GrantsRun run(data, false);
    auto& root = run.Scene().resolve<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    ASSERT_TRUE(root.MenuBookCreateEggAction());
    root.MenuBookCreateEggAction()("A06");
    EXPECT_EQ(run.Inventory().GetSpeciesGivenCount("A06"), 1);
    EXPECT_EQ(OfSpecies(run.Stored(), "A06").size(), 1u);
    EXPECT_TRUE(root.MenuBookParticleEffectAction());

    auto& actions = root.friendsCustomActions;
    std::vector<std::string> names;
    for (const auto& [name, action] : actions) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"getDisplayPicture", "getScore", "getUserID", "getUserName",
                                               "setDisplayPicture", "setUserName"}));
    EXPECT_EQ(actions.at("setUserName")("Moth Keeper"), "");
    EXPECT_EQ(actions.at("getUserName")("ignored"), "Moth Keeper");
    EXPECT_EQ(actions.at("setDisplayPicture")("pic_3"), "");
    EXPECT_EQ(actions.at("getDisplayPicture")(""), "pic_3");
    run.game->Project().resolve<Glissom::Data::Server::GlissomPublicData>().score = 42;
    EXPECT_EQ(actions.at("getScore")(""), "42");
    EXPECT_FALSE(actions.at("getUserID")("").empty());
}

// Player support is configured at the start: the ticket's fields read the account and the build, the
// credentials come only when asked for (the access token with them, never in the log), and it has started.
TEST(GameManagerGrantsTest, PlayerSupportGetsTheTicketFieldsAndTheCredentialsFromTheAccountAndTheBuild) {
    test::TempFolder data;
    GrantsRun run(data, false);
    auto& support = run.Scene().resolve<Quorrel::Zendesk::ZendeskManager>();
    EXPECT_TRUE(support.IsInitialised());
    auto& account = run.game->Project().resolve<Glissom::Data::Server::GlissomAccountProvider>();
    EXPECT_EQ(support.GetCustomField("userID"), std::to_string(account.GetLocalUserData().userGame.id));
    const std::string name = account.GetLocalUserData().user.username;
    EXPECT_EQ(support.GetCustomField("userName"), name.empty() ? "unknown" : name);
    EXPECT_EQ(support.GetCustomField("userEmail"), GameManager::SupportPlaceholderEmail);
    const eng::Application& app = run.engine.application();
    EXPECT_TRUE(support.GetCustomField("gameVersion").starts_with(app.version + " (")) << support.GetCustomField("gameVersion");
    EXPECT_EQ(support.GetCustomField("deviceInfo"), app.deviceModel + " Android");
    EXPECT_FALSE(support.GetCustomField("gameName").empty());

    const Quorrel::Zendesk::SupportCredentials credentials = support.GetCredentials().result();
    EXPECT_EQ(credentials.DeviceId, account.GetDeviceID());
    EXPECT_EQ(credentials.Environment, "production");
    EXPECT_EQ(credentials.ApiName, Stagehold::Constants::APINAME());
    const std::string token = run.game->Project().resolve<Stagehold::IPlatformServer>().AccessToken().value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(credentials.AccessToken, token);
    EXPECT_FALSE(run.log.contains(token));
    EXPECT_TRUE(run.Saw("Player support configured"));

    // The help centre and the relay are the local server's: the content comes at the start, and a message
    // sent is accepted and marks the ticket in the save.
    run.engine.runUntil([&] { return support.HasLoadedHelpCenterContent(); }, 20000, 30.0);
    EXPECT_EQ(support.GetSections().size(), 3u);
    EXPECT_TRUE(run.log.contains("Zendesk help center loaded: 3 sections, 5 articles"));
    EXPECT_TRUE(support.IsSupportChatAvailable());
    eng::Task<bool> sent = support.SendMessage("My egg will not hatch");
    run.engine.runUntil([&] { return sent.isCompleted(); }, 20000, 30.0);
    ASSERT_TRUE(sent.isCompletedSuccessfully());
    EXPECT_TRUE(sent.result());
    EXPECT_EQ(run.Save().userData.lastSeenSupportMessageID, support.GetConversation().front().id);
    // No line of the whole session holds the token or the device id.
    ASSERT_FALSE(credentials.DeviceId.empty());
    for (const eng::LogEntry& entry : run.log.entries()) {
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(credentials.DeviceId), std::string::npos) << entry.text;
    }
}

// The debug table reaches the top-left layer with the entries this game can act on; "spawnMoth" takes the
// species list's entry at the number of active butterflies.
TEST(GameManagerGrantsTest, TheDebugTableReachesTheTopLeftLayerAndSpawnMothCyclesTheSpecies) {
    test::TempFolder data;
    GrantsRun run(data, true);
    // The butterflies' score would give the garden its bee-fly, a record of its own in the list.
    BeeFlyUnlockAt(run, "100000");
    auto& layer = run.Scene().resolve<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
    const auto& table = layer.DebugTable();
    for (const char* name :
         {"test", "spawnMoth", "spawnAllMoth", "printOpenRooms", "give10RandomDecorations",
          "giveAllAbilitiesDecorations", "giveAllDecorations", "spawnBee", "spawnCarpenterBee",
          "spawnChaseFairyFull", "spawnBeeFly", "FillHiddenBugSlots", "SpawnMinieventEntity", "TryCatchAllWisps"})
        EXPECT_TRUE(table.contains(name)) << name;

    const auto species = run.Scene().resolve<VerrinGamePlatform::Data::Reference>().GetAllSpeciesIDs(false);
    ASSERT_GE(species.size(), 2u);
    const auto butterflies = [&] {
        return run.Entities().GetActiveCreatureCountOfType("butterfly");
    };
    const std::size_t records = run.Creatures().size();
    for (int i = 0; i < 3; ++i) {
        const int active = butterflies();
        const std::string expected = species[static_cast<std::size_t>(active) % species.size()];
        table.at("spawnMoth")();
        run.engine.tickFrames(2);
        EXPECT_EQ(butterflies(), active + 1);
        EXPECT_EQ(run.Creatures().back().speciesIdentifier, expected);
        EXPECT_TRUE(run.log.contains("spawning bird " + expected));
    }
    EXPECT_EQ(run.Creatures().size(), records + 3);

    // The bee entries make a saved bee of each kind, and the bee-fly's a saved bee-fly.
    for (const auto& [entry, type] : {std::pair{"spawnBee", "bumbleBee"}, std::pair{"spawnCarpenterBee", "carpenterBee"},
                                      std::pair{"spawnBeeFly", "beeFly"}}) {
        const int before = run.Entities().GetActiveCreatureCountOfType(type);
        table.at(entry)();
        run.engine.tickFrames(2);
        EXPECT_EQ(run.Entities().GetActiveCreatureCountOfType(type), before + 1) << entry;
        EXPECT_EQ(run.Creatures().back().entityType, type);
    }
}

// A completed order's points rise over the world on the interface's layer, in front of the garden.
TEST(GameManagerGrantsTest, TheMiniEventPointsParticleDrawsOnTheInterfaceLayer) {
    test::TempFolder data;
    GrantsRun run(data, false);
    run.Manager().FireMiniEventGamePointsParticle({1.0f, 2.0f, 0.0f}, 7);
    auto* particle = run.engine.sceneDirector().findFirstActiveComponent<Glissom::Effects::EventPointsParticle>();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->labelValue, 7);
    ASSERT_NE(particle->icon.get(), nullptr);
    EXPECT_EQ(particle->icon->sortingLayerName, "InterfaceLayer");
    EXPECT_EQ(particle->icon->sortingOrder, 11);
}

// The store side as the game wires it: the client starts with the shop's product ids, the storefront is
// one under both names, and a purchase is confirmed by the local server, delivered once by the shop's
// purchase flow and finished only after the save loop has written the save holding it.
TEST(GameManagerGrantsTest, AStorePurchaseIsConfirmedGivenOnceAndFinishedAfterItsSave) {
    test::TempFolder data;
    GrantsRun run(data, false);
    EXPECT_TRUE(run.Saw("Store client started with 5 product ids: com.pellumbra.glissom.o_hc1, "
                        "com.pellumbra.glissom.o_hc2, com.pellumbra.glissom.o_hc3, "
                        "com.pellumbra.glissom.o_lto_001, com.pellumbra.glissom.o_lto_002"));
    auto& storefront = run.Scene().resolve<VerrinGamePlatform::Managers::IAPListener>();
    EXPECT_EQ(&run.Scene().resolve<Stagehold::IQuorrelStorefront>(), &storefront);
    run.engine.runUntil([&] { return storefront.IsInitialised(); }, 20000, 30.0);
    ASSERT_TRUE(storefront.IsInitialised());
    EXPECT_EQ(storefront.GetActivedSkuPriceDict().size(), 5u);
    const std::int64_t before = run.Inventory().GetHC();
    int given = 0;
    const eng::Connection success = storefront.OnPurchaseSuccess.connect([&](const std::string&) { ++given; });
    storefront.PurchaseProduct("com.pellumbra.glissom.o_hc1");
    auto& store = eng::FakeStoreService::current();
    run.engine.runUntil([&] { return given > 0 && store.unfinished().empty(); }, 200000, 60.0);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(run.Inventory().GetHC() - before, 100) << "the player's first gems pack gives twice its 50";
    EXPECT_TRUE(store.unfinished().empty()) << "finished once the save was written";
    EXPECT_TRUE(run.Inventory().WasPurchaseDelivered("T-1"));
}

// The pop-up offers as the game wires them: started after the mini events with the shipped offers, the
// top-left layer's offer hooks set, and an offer the score reaches queued at a tick, started at the next
// and shown on the layer with its percentage off.
TEST(GameManagerGrantsTest, ThePopUpOffersStartAfterTheMiniEventsAndTheTopLeftLayerShowsTheOneRunning) {
    test::TempFolder data;
    GrantsRun run(data, false);
    const auto at = [&](const std::string& prefix) {
        return std::find_if(run.steps.begin(), run.steps.end(),
                            [&](const std::string& line) { return line.starts_with(prefix); });
    };
    ASSERT_NE(at("Shop offers started: 2 offer(s)"), run.steps.end()) << run.log.tail();
    EXPECT_LT(at("Mini event"), at("Shop offers started")) << "after the mini events";
    EXPECT_FALSE(run.log.contains("names the pack")) << "every shipped offer's packs are in the shop";

    auto& offers = run.Scene().resolve<VerrinGamePlatform::Managers::ShopOfferManager>();
    auto& layer = run.Scene().resolve<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>();
    const auto& hooks = layer.hooks.shopOffer;
    EXPECT_EQ(hooks.OnShopOfferStarted, &offers.OnShopOfferStarted);
    EXPECT_EQ(hooks.OnShopOfferEnded, &offers.OnShopOfferEnded);
    ASSERT_TRUE(hooks.AnyShopOfferActive && hooks.GetPercentOff && hooks.GetTimeLeftOnActiveShopOfferLong &&
                hooks.OpenShopOfferMenu && hooks.SendPopUpPackShownEvent && hooks.HasCurrentOfferBeenViewed);

    run.Save().playerBucket.Inventory.score = 100;
    run.engine.runUntil([&] { return offers.AnyShopOfferActive(); }, 2000, 30.0);
    ASSERT_TRUE(offers.AnyShopOfferActive()) << run.log.tail();
    EXPECT_EQ(offers.ActiveShopOffer()->packID, "O_LTO_001");
    EXPECT_TRUE(hooks.AnyShopOfferActive());
    EXPECT_EQ(hooks.GetPercentOff(), 50.0f) << "4.99 of 10 USD";
    EXPECT_GT(hooks.GetTimeLeftOnActiveShopOfferLong(), 0);
    ASSERT_NE(layer.ShopOfferContainer.get(), nullptr);
    EXPECT_TRUE(layer.ShopOfferContainer->activeSelf()) << "the offer's icon shows";
}

}  // namespace grants_test
}  // namespace
