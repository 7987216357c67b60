// The offline replay of currency changes against the local server on loopback, through the engine's real
// HTTP client, with the server's fault switches, a server killed and started again over its data folder,
// and the game restarted: whatever happens on the way, the server's ledger holds each change the device
// made exactly once and ends at the device's balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Files/Storage.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "tests/local-server/Client/ClientOverServer.h"
#include "tests/support/TempFolder.h"

namespace {

using glissom::server::LocalServer;
using glissom::server::RouteFault;
using glissom::server::ServerStore;
using Entry = std::pair<std::string, std::int64_t>;  // label and change

// Plays a series of currency changes offline, then switches back online while the connection, the
// server or the game fails, and compares the server's ledger with what the device did. The keys
// here name the queue files that hold unsent changes; a replay is finished when none of them
// exists. The fixture can replace the server or the client alone, since each finds its state again
// on disk. A case logs in, goes offline, plays, arms its fault and only then goes online, because
// that switch starts the replay.
const char* const kQueues[] = {"SPEND_HC", "INIT_HC", "ADD_HC"};

class OfflineReplayTest : public test::ClientOverServer {
protected:
    // The data folder is set before the first start, and the client is connected last because it
    // needs the address of a running server.
    OfflineReplayTest() {
        settings.dataDir = (folder.path() / "server").string();
        startServer();
        connect(server->platformBase());
    }

    // Later starts listen on the first one's port, so the client's addresses hold.
    void startServer() {
        // The old server is destroyed before the new one is made. Assigning over it would
        // construct the second while the first still held the port and the data folder.
        server.reset();
        server = std::make_unique<LocalServer>(settings);
        EXPECT_TRUE(server->start());
        settings.port = server->port();
    }
    void makeClient() { newClient(server->platformBase()); }
    void waitForTheReplay() {
        waitFor([&] { return !client->Replaying(); });
    }
    // Logs the device in; gives the server's user id.
    std::int64_t userOf(const std::string& device) { return std::stoll(login(device).userAccount.user_id); }
    bool anyQueued() {
        return std::any_of(std::begin(kQueues), std::end(kQueues),
                           [&](const char* key) { return cache.IsFilePresent(key); });
    }
    // Switches off and on again until the queues are empty.
    void replayToTheEnd() {
        // A replay that a fault has stopped starts again with the next switch to online. Five
        // rounds are the limit, so a queue that never empties fails the check below instead of
        // looping for ever.
        for (int round = 0; round < 5 && anyQueued(); ++round) {
            goOffline();
            goOnline();
            waitForTheReplay();
        }
        EXPECT_FALSE(anyQueued());
    }
    // Looks for the path only, so it can be true before the request is answered. The cases that
    // kill one side during a delayed answer depend on this.
    bool sent(const std::string& resource) {
        const auto entries = server->requestLog().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& r) { return r.path == "/platform/glissom/api/" + resource; });
    }

    // The device's offline period: an initial balance of 100, then 20 changes, every third a spend of 2,
    // each answered OFFLINE_OK at once. Gives what the ledger must hold.
    std::vector<Entry> playOffline() {
        std::vector<Entry> changes;
        int offlineOk = 0;
        // The counter is a local taken by reference, so the answers have to come inside the calls
        // themselves. The check for 21 answers, one initial balance and 20 changes, relies on it.
        auto answered = [&](Stagehold::HCTransactionData& d) { offlineOk += d.OfflineOk() ? 1 : 0; };
        client->InitialiseHCBalance("GameStart::InitialiseBalance", 100, answered);
        changes.emplace_back("GameStart::InitialiseBalance", 100);
        for (int i = 0; i < 20; ++i) {
            // True for i = 2, 5, 8, 11, 14 and 17: six spends of 2 and fourteen earnings of 10.
            // With the initial 100 the balance ends at 100 + 140 - 12 = 228.
            if (i % 3 == 2) {
                const std::string item = "seed-" + std::to_string(i);
                client->SpendHC(item, -2, 1, answered);  // the game passes a spend as its change
                changes.emplace_back(item, -2);
            } else {
                const std::string source = "quest-" + std::to_string(i);
                client->AddHC(source, 10, answered);
                changes.emplace_back(source, 10);
            }
        }
        EXPECT_EQ(offlineOk, 21);
        return changes;
    }

    std::vector<ServerStore::LedgerEntry> ledger(std::int64_t userId) {
        return server->router().withStore([userId](ServerStore& store) { return store.ledger(userId); });
    }
    // Both lists are sorted because the replay goes queue by queue, so the ledger's order differs
    // from the order of play. A change booked twice adds a pair and a lost one removes a pair;
    // either makes the lists differ. The ledger entries themselves stay unsorted, so the last one
    // still carries the final balance.
    void expectExactlyOnce(std::int64_t userId, std::vector<Entry> changes) {
        const auto entries = ledger(userId);
        std::vector<Entry> booked;
        for (const auto& entry : entries) booked.emplace_back(entry.label, entry.delta);
        std::sort(booked.begin(), booked.end());
        std::sort(changes.begin(), changes.end());
        EXPECT_EQ(booked, changes);
        std::int64_t deviceBalance = 0;
        for (const auto& change : changes) deviceBalance += change.second;
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().balance, deviceBalance);
    }

    // Declared before the server, so it is destroyed after it and the folder outlasts the server
    // that writes there.
    test::TempFolder folder;
    glissom::server::LocalServerSettings settings;
    std::unique_ptr<LocalServer> server;
};

TEST_F(OfflineReplayTest, EveryQueuedChangeReachesTheLedgerExactlyOnceWhateverTheReplayMeets) {
    const std::string earn = "/platform/glissom/api/hc/earn";
    const std::string spend = "/platform/glissom/api/hc/spend";
    auto fault = [&](const std::string& path, RouteFault::Kind kind, int value) {
        // Returns a function instead of arming the fault now, since the cases are built before any
        // device has logged in. Path, kind and value are captured by copy, and the fault meets one
        // request.
        return [this, path, kind, value] { server->faults().set("POST", path, RouteFault{kind, value, 1}); };
    };
    struct Case {
        const char* name;
        std::function<void()> before;  // set before the switch to online
        std::function<void()> during;  // once the replay has met the fault (or is on its way)
    };
    // Drop loses the answer to a change already booked, so sending it again must not book it
    // twice. Cut loses the request before the booking, so it has to be sent again.
    const std::vector<Case> cases = {
        {"no fault", [] {}, [] {}},
        {"the connection drops after the booking", fault(earn, RouteFault::Kind::Drop, 0), [] {}},
        {"the connection is cut before the booking", fault(spend, RouteFault::Kind::Cut, 0), [] {}},
        {"401", fault(spend, RouteFault::Kind::Status, 401), [] {}},
        {"404", fault(earn, RouteFault::Kind::Status, 404), [] {}},
        {"429", fault(spend, RouteFault::Kind::Status, 429), [] {}},
        {"503", fault(earn, RouteFault::Kind::Status, 503), [] {}},
        {"maintenance", fault(spend, RouteFault::Kind::ErrorCode, 23), [] {}},
        {"a time-out after the booking",
         [&] {
             // The client gives up after 500 ms while the answer is held for 2000, so the change
             // is booked although the client sees a failure.
             eng::httpClient().setTimeoutMilliseconds(500);
             server->faults().set("POST", earn, RouteFault{RouteFault::Kind::Delay, 2000, 1});
         },
         [&] {
             waitForTheReplay();
             // Put back only after the replay has ended, so that the short limit covers the
             // delayed request and later cases run with the default.
             eng::httpClient().setTimeoutMilliseconds(eng::HttpClient::DefaultTimeoutMilliseconds);
         }},
        {"the server killed mid-replay", fault(earn, RouteFault::Kind::Delay, 60000),
         [&] {
             // Waits until the earning has arrived, so the server goes down with a request in
             // hand. The new one gets the same settings and so the same ledger folder and port.
             waitFor([&] { return sent("hc/earn"); });
             server.reset();
             startServer();
         }},
        {"the game killed mid-replay", fault(earn, RouteFault::Kind::Delay, 1000),
         [&] {
             waitFor([&] { return sent("hc/earn"); });
             makeClient();
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case means a new user, whose ledger holds nothing from the case
        // before.
        const std::string device = "device-" + std::to_string(++n);
        makeClient();
        const std::int64_t userId = userOf(device);
        goOffline();
        const std::vector<Entry> changes = playOffline();
        c.before();
        goOnline();
        c.during();
        waitForTheReplay();
        if (std::string(c.name) == "401") {
            // The records wait for a refreshed login, which resumes the replay.
            EXPECT_TRUE(anyQueued());
            login(device);
            waitForTheReplay();
        }
        // After the game was killed the new client has no token, and the replay needs a login
        // first.
        if (!client->AccessToken()) login(device);
        replayToTheEnd();
        expectExactlyOnce(userId, changes);
        // Removes a fault that no request has met, so it cannot leak into the next case.
        server->faults().clearAll();
    }
}

TEST_F(OfflineReplayTest, AnOlderQueueWithoutIdsIsBookedOnceWhenAnAnswerIsLost) {
    const std::int64_t userId = userOf("device-old");
    const std::string path =
        Stagehold::ReturnedDataSerialiser::FullPath(Stagehold::Constants::CacheFileNames().at("ADD_HC"));
    // The queue file is written directly, in the serialiser's encoding, with records that carry no
    // id. The first earning is then booked but its answer dropped, so the ledger must still end
    // with 10 and 20 once each.
    eng::engine().storage().writeText(
        path,
        Stagehold::ReturnedDataSerialiser::Encode(
            R"([{"source":"a","amount":10,"last_transaction":0},{"source":"b","amount":20,"last_transaction":0}])"));
    server->faults().set("POST", "/platform/glissom/api/hc/earn", RouteFault{RouteFault::Kind::Drop, 0, 1});
    // The client is already online after the login, so it has to go offline first for the switch
    // to start a replay of the planted file.
    goOffline();
    goOnline();
    waitForTheReplay();
    replayToTheEnd();
    expectExactlyOnce(userId, {{"a", 10}, {"b", 20}});
}

TEST_F(OfflineReplayTest, AnOfflineChangeThatCannotBeQueuedAnswersOfflineError) {
    login("device-full");
    goOffline();
    struct Case {
        const char* name;
        std::function<void(Stagehold::PlatformServerBase::HCTransactionDelegate)> call;
    };
    const Case cases[] = {
        {"spend", [&](auto done) { client->SpendHC("seed", -2, 1, done); }},
        {"earning", [&](auto done) { client->AddHC("quest", 5, done); }},
        {"initial balance", [&](auto done) { client->InitialiseHCBalance("start", 50, done); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the write of the queue file fail at its rename, so the change cannot be kept. It
        // is cleared right after the call, which has answered by then.
        eng::engine().storage().injectWriteFault({eng::Storage::WriteFault::Stage::Rename, 0, 1});
        std::optional<bool> ok;
        std::optional<bool> error;
        c.call([&](Stagehold::HCTransactionData& d) {
            ok = d.OfflineOk();
            error = d.OfflineError();
        });
        eng::engine().storage().clearWriteFault();
        // Compared with a filled optional, so a callback that never ran, which leaves it empty,
        // fails as well.
        EXPECT_EQ(ok, std::optional<bool>(false));
        EXPECT_EQ(error, std::optional<bool>(true));
        EXPECT_FALSE(anyQueued());
    }
}

}  // namespace
