/*
 * Checks when a ServerConnection switches between online and offline, and whom it tells. The
 * outcome depends on state held outside the connection: the access token, the OFFLINE marker file
 * in the cache, the network reachability flag and the device clock. Each test sets the token and
 * any marker first, then calls connect(), which starts a new session on the same cache and
 * credentials. Switches are triggered by TryUseOnlineMode, by direct GoOnline and GoOffline calls,
 * or by the asynchronous probe, which needs engine ticks.
 */
#include "platform-server/ServerConnection.h"

#include <gtest/gtest.h>

#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeSpan.h"
#include "platform-server/IOfflineSubscribable.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "tests/platform-server/ServerTest.h"

namespace {

using Stagehold::ServerConnection;
using Stagehold::ServerUtils;

// Appends its name and the call to a list owned by the test. Sharing one list between subscribers
// and signal handlers is what makes their relative order testable.
struct Recorder : Stagehold::IOfflineSubscribable {
    std::vector<std::string>* calls;
    std::string name;
    Recorder(std::vector<std::string>* c, std::string n) : calls(c), name(std::move(n)) {}
    void GoOnline() override { calls->push_back(name + ".GoOnline"); }
    void GoOffline() override { calls->push_back(name + ".GoOffline"); }
};

class ServerConnectionTest : public test::ServerTest {
protected:
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    // Declared after cache and credentials, so it is destroyed before the objects it was
    // initialised with.
    std::unique_ptr<ServerConnection> connection;

    ServerConnectionTest() {
        // A fixed start time makes the offline durations exact, since the tests move the clock
        // only through advance().
        eng::deviceClock().SetUtcNow(eng::DateTime(2026, 5, 1, 12, 0, 0, eng::DateTimeKind::Utc));
    }

    // Replaces any earlier connection, so a reference returned by a previous call is no longer
    // valid.
    ServerConnection& connect() {
        connection = std::make_unique<ServerConnection>(Base);
        connection->Init(cache, credentials);
        return *connection;
    }
    void advance(int seconds) { eng::deviceClock().Advance(eng::TimeSpan::FromSeconds(seconds)); }
};

TEST_F(ServerConnectionTest, OnlineAndOfflineRules) {
    struct Case {
        const char* what;
        bool token;
        bool reachable;
        // A value of -2 means that the marker file already exists when the session starts; 0 or
        // more goes offline in this session and waits that long.
        int offlineSeconds;  // -1: never went offline in this session
        bool startOnline;
        bool expectOnline;
        bool expectResult;
        bool expectMarker;
    };
    // Going back online takes more than 15 seconds offline: 15 stays offline and 16 switches. A
    // marker left from the last session needs no wait. Without a token the result only mirrors
    // reachability, and no marker is written even when IsOnline() is false.
    const Case cases[] = {
        {"no token, reachable: reports reachability, no switch", false, true, -1, true, true, true, false},
        {"no token, unreachable", false, false, -1, true, false, false, false},
        {"online, reachable", true, true, -1, true, true, true, false},
        {"online, unreachable: goes offline", true, false, -1, true, false, false, true},
        {"offline 15 s: stays offline", true, true, 15, false, false, false, true},
        {"offline 16 s: goes online", true, true, 16, false, true, true, false},
        {"offline 60 s, unreachable: stays offline", true, false, 60, false, false, false, true},
        {"offline from the last session: online at once", true, true, -2, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cache outlives each case. A marker left by one row, such as the unreachable one,
        // would make the next row begin as if the last session had ended offline.
        cache.DeleteCacheFile("OFFLINE");
        credentials.SetAccessToken(c.token ? std::optional<std::string>("tok") : std::nullopt);
        // The network counts as reachable during setup; the case's own value is set just before
        // the call under test.
        ServerUtils::NetworkReachable() = true;
        if (c.offlineSeconds == -2)
            cache.Serialise("offline", Stagehold::Constants::CacheFileNames().at("OFFLINE"));
        ServerConnection& conn = connect();
        if (c.offlineSeconds == -2) {
            EXPECT_FALSE(conn.WasOnlineAtSessionEnd());
            EXPECT_FALSE(conn.IsOnline());
        }
        if (c.offlineSeconds >= 0) {
            conn.GoOffline();
            advance(c.offlineSeconds);
        }
        ServerUtils::NetworkReachable() = c.reachable;
        // This call performs the switch, so the state and the marker are examined only after it.
        EXPECT_EQ(conn.TryUseOnlineMode(), c.expectResult);
        EXPECT_EQ(conn.IsOnline(), c.expectOnline);
        EXPECT_EQ(cache.IsFilePresent("OFFLINE"), c.expectMarker);
        (void)c.startOnline;
    }
    EXPECT_TRUE(log.contains("Checking... been offline for 15 seconds"));
    EXPECT_TRUE(log.contains("Checking... been offline for 16 seconds"));
}

TEST_F(ServerConnectionTest, SwitchesTellHandlersAndSubscribersInOrder) {
    credentials.SetAccessToken("tok");
    ServerConnection& conn = connect();
    std::vector<std::string> calls;
    Recorder a(&calls, "a"), b(&calls, "b");
    conn.Subscribe(&a);
    conn.Subscribe(&b);
    // Starts as true so that the later check for false also fails if the handler never runs.
    bool onlineSeenByHandler = true;
    auto offline = conn.OnWentOffline.connect([&] { calls.push_back("OnWentOffline"); });
    auto online = conn.OnWentOnline.connect([&] {
        calls.push_back("OnWentOnline");
        onlineSeenByHandler = conn.IsOnline();
    });
    conn.GoOffline();
    // Going offline fires the signal first and then the subscribers in subscription order. Going
    // online reverses the two groups: subscribers first, signal last.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnWentOffline", "a.GoOffline", "b.GoOffline"}));
    EXPECT_TRUE(cache.IsFilePresent("OFFLINE"));
    calls.clear();
    conn.GoOnline();  // direct: no waiting
    EXPECT_EQ(calls, (std::vector<std::string>{"a.GoOnline", "b.GoOnline", "OnWentOnline"}));
    // The OnWentOnline handler runs while IsOnline() still reports false; the new state is visible
    // once GoOnline has returned.
    EXPECT_FALSE(onlineSeenByHandler);
    EXPECT_TRUE(conn.IsOnline());
    EXPECT_FALSE(cache.IsFilePresent("OFFLINE"));
    // Returning online resets the time of going offline to the minimum value.
    EXPECT_EQ(conn.WentOffline(), eng::DateTime::MinValue());

    conn.Unsubscribe(&a);
    calls.clear();
    conn.GoOffline();
    EXPECT_EQ(calls, (std::vector<std::string>{"OnWentOffline", "b.GoOffline"}));
}

TEST_F(ServerConnectionTest, GoOnlineWithoutATokenDoesNothing) {
    ServerConnection& conn = connect();
    std::vector<std::string> calls;
    Recorder a(&calls, "a");
    conn.Subscribe(&a);
    conn.GoOffline();
    calls.clear();
    // No token was set, so this call must neither notify the subscriber nor remove the marker.
    conn.GoOnline();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(cache.IsFilePresent("OFFLINE"));
}

TEST_F(ServerConnectionTest, AHandlerMaySwitchAgainInsideASwitch) {
    credentials.SetAccessToken("tok");
    ServerConnection& conn = connect();
    // The nested GoOnline runs in the middle of GoOffline. The marker must be gone at the end, so
    // the outer switch may not write it after its handlers have run.
    auto again = conn.OnWentOffline.connect([&] { conn.GoOnline(); });
    conn.GoOffline();
    EXPECT_FALSE(cache.IsFilePresent("OFFLINE"));
}

TEST_F(ServerConnectionTest, TheProbeSwitchesByItsOutcome) {
    credentials.SetAccessToken("tok");
    ServerConnection& conn = connect();
    http->failWith(Base, eng::HttpTransportStatus::ConnectFailure);
    conn.CheckConnectionStatus();
    // The probe only starts a request; its outcome is applied while the engine ticks.
    engine.tickFrames(2);
    EXPECT_FALSE(conn.IsOnline());
    EXPECT_EQ(http->requests().back().request.url, Base);

    http->respond(Base, 200, "ok");
    // A successful probe obeys the same waiting rule: 10 seconds are too few, and the 6 added
    // below make 16, which is enough.
    advance(10);
    conn.CheckConnectionStatus();
    engine.tickFrames(2);
    EXPECT_FALSE(conn.IsOnline());  // not long enough
    advance(6);
    conn.CheckConnectionStatus();
    engine.tickFrames(2);
    EXPECT_TRUE(conn.IsOnline());

    // A connection gone before the answer is not reached.
    conn.CheckConnectionStatus();
    // The request is still pending when its connection is destroyed. The ticks then deliver the
    // answer, and the test passes if nothing touches the destroyed object.
    connection.reset();
    engine.tickFrames(2);
}

}  // namespace
