// The game's save through the local platform server: the save loop uploads the garden, and a second
// device session with a fresh data folder downloads it into a new document that writes the same bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Gatewise/Persistence/PersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/FoundationCore.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Files/Storage.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Settings/SecureSettings.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomDataManager.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Data/Server/GlissomServerTemplates.h"
#include "local-server/LocalServer.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/LoginData.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Glissom::Data::Server;
using Stagehold::ServerCommands::ServerCommandStatus;
using Client = Stagehold::PlatformServer<GlissomGameData, GlissomPublicData>;
using Factory = Stagehold::ServerCommands::ServerCommandFactory<GlissomGameData, GlissomPublicData>;
using Manager = Gatewise::PersistenceManager<GlissomGameData, GlissomPublicData>;

// Stands in for the login core, which these tests do not run. The persistence manager only sees
// that the core is loaded.
class LoggedIn : public Gatewise::ILoginCoreStatus {
public:
    bool IsCoreLoaded() const override { return true; }
};

// One run of the game on one device, in the current engine (its data folder and state slots).
class DeviceSession {
public:
    explicit DeviceSession(glissom::server::LocalServer& server) {
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        asset.OAUTH_CLIENT_SECRET = glissom::server::LocalServerSettings{}.oauthClientSecret;
        // The constants are handed over as a pointer to a member, so the fields above are filled
        // first and the destructor withdraws the pointer again.
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        // Each engine has its own settings, so the id is written again for every session. The same
        // value makes the second session the same device to the server.
        eng::SecureSettings::current().set("android_id", "a1b2c3d4e5f60718");
        connection = std::make_unique<Stagehold::ServerConnection>(server.platformBase());
        connection->Init(cache, credentials);
        client = std::make_unique<Client>(server.platformBase());
        client->Init(credentials, cache, *connection);
        provider.Init(gameData, publicData, eventBus, keyChain);
        factory = std::make_unique<Factory>(listener, *client, provider, build);
        manager.Init(loginCore, foundationCore, gameData, build, configuration, provider, *client, settings,
                     *factory, eventBus);
        holder.Init(provider, manager, gameData, eventBus);
        // As the game starts: the local save first (none yet in a fresh folder).
        EXPECT_TRUE(gameData.LoadState());
    }
    // The destructor body runs before the members are destroyed, so the shared pointer is cleared
    // while asset still exists.
    ~DeviceSession() { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    template <class Command>
    void run(const std::shared_ptr<Command>& command) {
        // Execute only starts the command. The engine has to be run until the command reports
        // completion, with a limit so that a missing answer fails the test instead of hanging it.
        command->Execute();
        ASSERT_TRUE(eng::engine().runUntil([&] { return command->IsComplete(); }, 100000, 10.0));
        ASSERT_EQ(command->Status(), ServerCommandStatus::Success);
    }

    // Logs the device in and loads its user, as the login flow does.
    void loginAndLoad() {
        // The account is created and set before the login, which takes its device id from the
        // provider.
        provider.CreateNewGuestAccount();
        provider.SetAccount();
        auto login = factory->Login(provider.GetDeviceID(), std::nullopt, std::nullopt, 6, std::nullopt,
                                    std::nullopt, std::nullopt, nullptr, nullptr);
        run(login);
        // The token comes from the login's answer and must reach the client before GetUser, the
        // first request made for the logged-in user.
        client->SetAccessToken(login->DataAs<Stagehold::LoginData>()->access_token);
        auto user = factory->GetUser(nullptr, nullptr);
        run(user);
        provider.LoadUserData(*user->Data());
        // A user id of 0 would mean that the loaded user was not applied.
        ASSERT_NE(provider.GetLocalSaveUserGameID(), 0u);
        // Saves are made only while the loop runs, as after a login.
        manager.StartSaveLoop();
    }

    bool save() {
        // An empty value means that the save has not finished, which is different from a finished
        // save that returned false. The wait below ends on either result.
        std::optional<bool> saved;
        // The lambda takes its references as parameters and captures nothing. The lambda object is
        // gone after this statement while the coroutine goes on, so captures would dangle, but
        // manager and saved outlive the wait.
        auto task = [](Manager& m, std::optional<bool>& out) -> eng::Task<void> {
            out = co_await m.SaveGameAsync();
        }(manager, saved);
        // EXPECT is used because the ASSERT macros need a function that returns void. If the wait
        // runs out, the result falls back to false.
        EXPECT_TRUE(eng::engine().runUntil([&] { return saved.has_value(); }, 100000, 10.0));
        return saved.value_or(false);
    }

    // Members are destroyed in reverse order. The holder, the manager and the factory come last
    // because they were given references to the objects above them, which must live longer.
    Stagehold::ServerConstants asset;
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<Client> client;
    GlissomGameData gameData;
    GlissomPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    GlissomAccountProvider provider;
    Stagehold::ServerCommands::ServerCommandListener listener;
    Quorrel::Forgewright::BuildConfiguration build;
    Quorrel::Groundwell::Configuration::FoundationConfiguration configuration;
    Quorrel::Groundwell::Core::FoundationCore foundationCore;
    Stagehold::PlatformSettingsManager settings;
    LoggedIn loginCore;
    std::unique_ptr<Factory> factory;
    Manager manager;
    GlissomDataManager holder;
};

// A garden with something in every kind of bucket member: creatures with positions, effect pairs and
// late time stamps, stored creatures, the collection, decorations, goals and the mini event.
void plantGarden(GlissomGameData& data) {
    data.playerBucket.Inventory.fb = 120;
    // Larger than a 32-bit integer can hold (2147483647), so a narrowing anywhere on the way to
    // the server and back would change it.
    data.playerBucket.Inventory.hd = 98765432101;
    data.playerBucket.Inventory.score = 455;
    data.expansionBucket.numberExpansionChopped = 7;
    data.expansionBucket.expStgMap["g14707"] = 5;
    for (int i = 0; i < 40; ++i) {
        VerrinGamePlatform::Data::EntityDataItem creature;
        creature.GUID = "guid-" + std::to_string(i);
        creature.entityType = i % 3 == 0 ? "butterfly" : "hdFlower";
        // The species run from s10 to s39 and then start again, so the last ten of the 40
        // creatures share a species with the first ten.
        creature.speciesIdentifier = "s" + std::to_string(10 + i % 30);
        creature.homeRoomID = "g14707";
        creature.uniqueCreatureID = i;
        // Most multiples of 0.1f have no short exact binary form, so the positions test that
        // floats are written and read back without drift.
        creature.SetPos(0.1f * static_cast<float>(i), -2.5f, 0);
        creature.lastTimeStamp = 4102444800 + i;  // past 2038
        // Every fourth creature gets effects and every fifth gets nectar. The rest leave these
        // members unset, and an unset member must come back unset as well.
        if (i % 4 == 0) creature.effectFlag.emplace()["glow"] = {i, 2};
        if (i % 5 == 0) creature.generatedNectar = std::vector<std::string>{"g14707_" + std::to_string(i)};
        data.creatureBucket.creatures.push_back(std::move(creature));
    }
    VerrinGamePlatform::Data::EntityDataItem stored;
    stored.GUID = "stored";
    // The quotes inside the name must be escaped when written and restored when read.
    stored.bondedName = "Wren \"the\" Bold";
    data.storageBucket.storageItems.push_back(stored);
    for (int i = 0; i < 60; ++i) {
        // Retrieve gives a reference into the collection, so the two assignments below change the
        // stored entry itself.
        auto& item = data.collectionBucket.attributes.collectionList.Retrieve("s" + std::to_string(i), true);
        item.numSummoned = i;
        // Only odd entries are marked as viewed. The even ones keep the member as it was created,
        // so both forms go through the save.
        if (i % 2) item.wasEntryViewed = true;
    }
    data.decorationBucket.slotUnlocked = {"g20280", "g101200"};
    data.goalBucket.attributes.completed["g068"] = 1;
    data.userData.beetleBankSavings = 40;
    data.miniEventTarsuBucket.activeMiniEvent = std::make_shared<VerrinGamePlatform::Data::MiniEventData>();
    data.miniEventTarsuBucket.activeMiniEvent->id = "e1";
    data.miniEventTarsuBucket.rewardData.rewardContents = std::vector<std::vector<std::string>>{{"egg_s01"}};
}

class SaveRoundTrip : public test::EngineTest {
protected:
    // The server belongs to the fixture and outlives both sessions, which makes it the only link
    // between them. EXPECT is used because ASSERT cannot be used in a constructor.
    SaveRoundTrip() { EXPECT_TRUE(server.start()); }

    glissom::server::LocalServer server;
};

}  // namespace

TEST_F(SaveRoundTrip, TheUploadedGardenDownloadsIntoAFreshFolderByteForByte) {
    std::string written;
    std::string savedFile;
    {
        DeviceSession first(server);
        first.loginAndLoad();
        plantGarden(first.gameData);
        // The expected text is taken before the save, so it shows the garden as planted and not as
        // the save may have left it.
        written = first.gameData.ToJson();
        const double before = first.holder.LastSaveAt();
        // The clock is moved on by 3 so that the save time noted by the holder can be told from
        // the earlier one.
        engine.advanceRealtime(3);
        ASSERT_TRUE(first.save());
        // The holder heard the save loop's pre-save event (the running loop may have saved first).
        EXPECT_GE(first.holder.LastSaveAt(), before + 3);
        // The local file is written explicitly, after the load is marked complete, so that the two
        // devices' files can be compared at the end.
        first.gameData.SetLoadComplete();
        first.gameData.SaveState(true);
        savedFile = engine.storage().readText("GlissomGameData.json").value_or("");
        // A missing file is read as an empty text. Without this check the comparison at the end
        // would also pass if neither session had written a file.
        EXPECT_FALSE(savedFile.empty());
    }

    // Another engine: a new, empty data folder and fresh state, on the same device.
    eng::Engine fresh{test::engineOptions()};
    // Both checks make sure that the second session cannot find the first one's save on disk, so
    // whatever it holds must come from the server.
    ASSERT_NE(fresh.storage().root(), engine.storage().root());
    ASSERT_FALSE(fresh.storage().exists("GlissomGameData.json"));
    DeviceSession second(server);
    // The garden is never planted here. Loading the user during the login is the only step that
    // fills this document.
    second.loginAndLoad();
    EXPECT_EQ(second.gameData.ToJson(), written);
    second.gameData.SetLoadComplete();
    second.gameData.SaveState(true);
    EXPECT_EQ(fresh.storage().readText("GlissomGameData.json").value_or(""), savedFile);
    // Equal texts would not reveal a stamp that was cut in the same way on both sides, so the
    // number itself is checked: creature 0 has 4102444800 + 0.
    EXPECT_EQ(second.gameData.creatureBucket.creatures[0].lastTimeStamp, 4102444800);
}
