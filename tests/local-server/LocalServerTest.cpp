// The local server over real loopback HTTP, through a plain HTTP client.
#include "local-server/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "engine/Crypto/Base64.h"
#include "engine/Json/Value.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "tests/support/LocalServerFixture.h"
#include "tests/support/TempFolder.h"

namespace glissom::server {
namespace {

using namespace glissom::server::test;
using eng::json::Value;

class LocalServerTest : public LocalServerFixture {};

TEST_F(LocalServerTest, BaseAddressesAndReachability) {
    EXPECT_EQ(server().platformBase(), "http://127.0.0.1:" + std::to_string(server().port()) + "/platform");
    EXPECT_EQ(server().authBase(), "http://127.0.0.1:" + std::to_string(server().port()) + "/auth");
    auto result = client().Get("/platform");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(client().Get("/elsewhere")->status, 404);
}

TEST(LocalServerSettingsTest, TheDefaultApiNameIsTheOneTheShippedGameSpeaks) {
    std::ifstream file(std::string(GLISSOM_CONTENT_DIR) + "/resources/Configuration/ServerConstants.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto constants = Value::parse(text);
    ASSERT_TRUE(constants);
    EXPECT_EQ((*constants)["APINAME"], Value(LocalServerSettings{}.apiName));
}

TEST_F(LocalServerTest, LoginNeedsADeviceIdAndGivesAnAccountAndAToken) {
    auto refused = client().Post(api("loginNative"), "{}", "application/json");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
    EXPECT_EQ(errorsOf(parse(refused)), codes({16}));

    const std::string body =
        R"({"userId":"guest-1","storeUserId":null,"socialType":0,"access_token":null,"name":"Ann","email":null})";
    auto result = client().Post(api("loginNative"), {{"device-id", "dev-A"}}, body, "application/json");
    const Value answer = parse(result);
    EXPECT_EQ(errorsOf(answer), codes({}));
    const Value& account = answer["userAccount"];
    EXPECT_EQ(account["account_id"], Value("guest-1"));
    EXPECT_EQ(account["account_type"], Value(0));
    ASSERT_TRUE(account["user_id"].isString());
    EXPECT_EQ(answer["access_token"].asString()->size(), 64u);

    // The same device logs in as the same user, with a new token.
    auto [again, userId] = login("dev-A");
    EXPECT_EQ(userId, *account["user_id"].asString());
    EXPECT_NE(again, *answer["access_token"].asString());
    EXPECT_NE(login("dev-B").second, userId);
}

TEST_F(LocalServerTest, RequestLogKeepsMethodPathQueryHeadersAndBody) {
    server().requestLog().clear();
    client().Post(api("loginNative") + "?x=1%202", {{"device-id", "dev-A"}, {"X-Client-Platform", "android"}},
                  R"({"name":"Ann"})", "application/json");
    const auto entries = server().requestLog().entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].method, "POST");
    EXPECT_EQ(entries[0].path, api("loginNative"));
    EXPECT_EQ(entries[0].query, "x=1%202");
    EXPECT_EQ(entries[0].header("device-id"), "dev-A");
    EXPECT_EQ(entries[0].header("x-client-platform"), "android");
    EXPECT_EQ(entries[0].header("Content-Type"), "application/json");
    EXPECT_EQ(entries[0].header("REMOTE_ADDR"), "");
    EXPECT_EQ(entries[0].body, R"({"name":"Ann"})");
}

TEST_F(LocalServerTest, ProtectedResourcesNeedTheDevicesOwnBearerToken) {
    const auto [tokenA, userA] = login("dev-A");
    const auto [tokenB, userB] = login("dev-B");
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    const Case cases[] = {
        {"nothing", {}, 401},
        {"device only", {{"device-id", "dev-A"}}, 401},
        {"token only", {{"Authorization", "Bearer " + tokenA}}, 401},
        {"not bearer", {{"device-id", "dev-A"}, {"Authorization", tokenA}}, 401},
        {"unknown token", {{"device-id", "dev-A"}, {"Authorization", "Bearer " + std::string(64, 'a')}}, 401},
        {"other device's token", {{"device-id", "dev-A"}, {"Authorization", "Bearer " + tokenB}}, 401},
        {"own token", {{"device-id", "dev-A"}, {"Authorization", "Bearer " + tokenA}}, 200},
    };
    for (const Case& c : cases) {
        for (const char* resource : {"user", "session", "mailbox", "social/friends"}) {
            auto result = client().Get(api(resource), c.headers);
            ASSERT_TRUE(result) << c.name;
            EXPECT_EQ(result->status, c.status) << c.name << " " << resource;
            if (c.status == 401) {
                EXPECT_EQ(errorsOf(parse(result)), codes({1})) << c.name;
            }
        }
    }
    // Settings take no credentials at all.
    EXPECT_EQ(client().Get(api("settings"))->status, 200);
}

TEST_F(LocalServerTest, SettingsAndSessionCarryTheServersTime) {
    const auto [token, userId] = login("dev-A");
    const Value settings = parse(client().Get(api("settings")));
    for (const char* key :
         {"maintenance", "version", "time", "dlc_url", "store_url_android", "min_version_ios"}) {
        EXPECT_TRUE(settings.contains(key)) << key;
    }
    EXPECT_EQ(settings["maintenance"], Value(false));
    const Value session = parse(getWith("session", "dev-A", token));
    EXPECT_EQ(errorsOf(session), codes({}));
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(*session["time"].asInt64()), static_cast<double>(now), 5.0);
    EXPECT_EQ(session["version"], settings["version"]);
}

TEST_F(LocalServerTest, SaveSequenceDecidesWhichUploadIsStored) {
    const auto [token, userId] = login("dev-A");
    const Value first = parse(getWith("user", "dev-A", token));
    for (const char* key : {"serverVersion", "errors", "time", "user", "userGame"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    EXPECT_EQ(first["userGame"]["save_seq"], Value(0));
    const auto gameId = *first["userGame"]["id"].asInt64();
    EXPECT_GT(gameId, 0);
    EXPECT_EQ(first["user"]["id"], Value(userId));

    auto upload = [&](int seq, const std::string& bucket, const char* retry = "n") {
        const std::string body = R"({"userGame":{"id":)" + std::to_string(gameId) +
                                 R"(,"public":{"level":3},"save_seq":)" + std::to_string(seq) +
                                 R"(},"userGameBucket":)" + bucket + R"(,"return_user": true})";
        return parse(postWith(
            "user", "dev-A", token, body,
            {{"is-diff", "n"}, {"save-seq", std::to_string(seq)}, {"new-save", "y"}, {"retry", retry}}));
    };
    const Value saved = upload(1, R"({"coins":5})");
    EXPECT_EQ(errorsOf(saved), codes({}));
    EXPECT_EQ(saved["userGame"]["save_seq"], Value(1));
    EXPECT_EQ(saved["userGameBucket"]["coins"], Value(5));
    EXPECT_EQ(saved["userGame"]["public"]["level"], Value(3));

    struct Case {
        int seq;
        const char* retry;
        Value errors;
        int storedCoins;
    };
    const Case cases[] = {
        {1, "n", codes({29}), 5},  // the same sequence again, not a retry
        {1, "y", codes({}), 7},    // a retry of the stored upload
        {0, "y", codes({29}), 7},  // older than the stored one
        {3, "n", codes({}), 9},    // newer: a gap is fine
    };
    int coins = 6;
    for (const Case& c : cases) {
        const Value answer = upload(c.seq, R"({"coins":)" + std::to_string(coins++) + "}", c.retry);
        EXPECT_EQ(errorsOf(answer), c.errors) << c.seq << c.retry;
        EXPECT_EQ(parse(getWith("user", "dev-A", token))["userGameBucket"]["coins"], Value(c.storedCoins))
            << c.seq << c.retry;
    }

    // Without "return_user" the answer is the bare error list; "force_error" answers that code.
    const Value bare =
        parse(postWith("user", "dev-A", token, R"({"userGameBucket":{"coins":1}})", {{"save-seq", "9"}}));
    EXPECT_EQ(bare, Value::parse(R"({"errors":[]})").value());
    const Value forced = parse(
        postWith("user", "dev-A", token, R"({"return_user": true,"force_error":17})", {{"save-seq", "10"}}));
    EXPECT_EQ(errorsOf(forced), codes({17}));
    EXPECT_EQ(errorsOf(parse(postWith("user", "dev-A", token, "{}", {}))), codes({16}));
}

// Save data that is not an object is no save: the upload is refused and the stored save stays.
TEST_F(LocalServerTest, AnUploadWhoseSaveDataIsNotAnObjectIsRefused) {
    const std::string token = login("dev-A").first;
    auto upload = [&](int seq, const std::string& bucket) {
        return postWith("user", "dev-A", token, R"({"userGameBucket":)" + bucket + "}",
                        {{"save-seq", std::to_string(seq)}});
    };
    auto stored = upload(1, R"({"coins":5})");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->status, 200);
    int seq = 2;
    for (const char* bucket : {"5", "\"text\"", "\"{\\\"coins\\\":\"", "[1,2]", "true"}) {
        SCOPED_TRACE(bucket);
        auto refused = upload(seq++, bucket);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
        EXPECT_EQ(errorsOf(parse(refused)), codes({16}));
        const Value now = parse(getWith("user", "dev-A", token));
        EXPECT_EQ(now["userGameBucket"]["coins"], Value(5));
        EXPECT_EQ(now["userGame"]["save_seq"], Value(1));
    }
    // No save data at all is still an upload of the records alone.
    auto recordsOnly = upload(seq, "null");
    ASSERT_TRUE(recordsOnly);
    EXPECT_EQ(recordsOnly->status, 200);
}

TEST_F(LocalServerTest, AccountAndSaveSurviveARestartOfAFileBackedServer) {
    ::test::TempFolder folder;
    LocalServerSettings settings;
    settings.dataDir = (folder.path() / "server").string();
    startServer(settings);
    const auto [token, userId] = login("dev-A");
    const Value game = parse(getWith("user", "dev-A", token))["userGame"];
    postWith("user", "dev-A", token, R"({"userGameBucket":{"garden":["fern"]}})", {{"save-seq", "1"}});
    // Committed as soon as it is answered: another connection sees it while the server still runs, so
    // a killed server loses nothing it confirmed.
    {
        ServerStore reader((std::filesystem::path(settings.dataDir) / "glissom-server.sqlite").string());
        const auto row = reader.user(std::stoll(userId));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->saveSeq, 1);
        EXPECT_EQ(row->bucketJson, R"({"garden":["fern"]})");
    }

    startServer(settings);
    const Value after = parse(getWith("user", "dev-A", token));
    EXPECT_EQ(after["user"]["id"], Value(userId));
    EXPECT_EQ(after["userGame"]["id"], game["id"]);
    EXPECT_EQ(after["userGame"]["save_seq"], Value(1));
    EXPECT_EQ(after["userGameBucket"]["garden"][0], Value("fern"));
    EXPECT_EQ(login("dev-A").second, userId);
}

TEST_F(LocalServerTest, FaultSwitchesShapeTheAnswerOfOneRoute) {
    const auto [token, userId] = login("dev-A");
    const std::string normal = getWith("session", "dev-A", token)->body;
    struct Case {
        const char* name;
        RouteFault fault;
        int status;  // 0: no answer at all
        bool json;
    };
    const Case cases[] = {
        {"status", {RouteFault::Kind::Status, 503}, 503, true},
        {"error code", {RouteFault::Kind::ErrorCode, 25}, 200, true},
        {"not JSON", {RouteFault::Kind::NonJson, 0}, 200, false},
        {"truncated", {RouteFault::Kind::Truncated, 0}, 200, false},
        {"past the time-out", {RouteFault::Kind::Delay, 1500}, 0, false},
        {"dropped", {RouteFault::Kind::Drop, 0}, 0, false},
    };
    for (const Case& c : cases) {
        server().faults().set("GET", api("session"), c.fault);
        httplib::Client quick("127.0.0.1", server().port());
        quick.set_read_timeout(0, 300'000);
        auto result = quick.Get(api("session"), credentials("dev-A", token));
        if (c.status == 0) {
            EXPECT_FALSE(result) << c.name;
        } else {
            ASSERT_TRUE(result) << c.name;
            EXPECT_EQ(result->status, c.status) << c.name;
            EXPECT_EQ(Value::parse(result->body).has_value(), c.json) << c.name << ": " << result->body;
        }
        server().faults().clear("GET", api("session"));
    }
    EXPECT_EQ(errorsOf(parse(client().Get(api("user"), credentials("dev-A", token)))), codes({}));

    server().faults().set("GET", api("session"), {RouteFault::Kind::ErrorCode, 25});
    EXPECT_EQ(errorsOf(parse(getWith("session", "dev-A", token))), codes({25}));
    server().faults().clearAll();

    // A counted fault clears itself; a fault on one method leaves the others alone.
    server().faults().set("", api("session"), {RouteFault::Kind::Status, 500, 1});
    EXPECT_EQ(getWith("session", "dev-A", token)->status, 500);
    EXPECT_EQ(getWith("session", "dev-A", token)->status, 200);
    server().faults().set("POST", api("user"), {RouteFault::Kind::Status, 500});
    EXPECT_EQ(getWith("user", "dev-A", token)->status, 200);
    EXPECT_EQ(postWith("user", "dev-A", token, "{}", {{"save-seq", "1"}})->status, 500);
    EXPECT_EQ(parse(getWith("session", "dev-A", token)).dump().size(), normal.size());
}

TEST_F(LocalServerTest, AStoppedServerStartsAgainOnItsPortWithWhatItKnew) {
    const auto [token, userId] = login("dev-A");
    const std::uint16_t port = server().port();
    const std::string base = server().platformBase();
    for (int outage = 0; outage < 2; ++outage) {
        SCOPED_TRACE(outage);
        server().stop();
        EXPECT_FALSE(server().running());
        httplib::Client refused("127.0.0.1", port);
        refused.set_connection_timeout(1, 0);
        EXPECT_FALSE(refused.Get("/platform"));
        ASSERT_TRUE(server().start());
        EXPECT_EQ(server().port(), port);
        EXPECT_EQ(server().platformBase(), base);
        // The in-memory store lives with the server object, not with its listener.
        EXPECT_EQ(parse(getWith("user", "dev-A", token))["user"]["id"], Value(userId));
    }
}

TEST_F(LocalServerTest, StopEndsADelayedAnswerAtOnce) {
    server().faults().set("", "/platform", {RouteFault::Kind::Delay, 60'000});
    const std::size_t earlier = server().requestLog().size();
    std::thread caller([port = server().port()] {
        httplib::Client c("127.0.0.1", port);
        c.Get("/platform");
    });
    // The stop comes once the request is in the server's hands.
    const auto asked = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server().requestLog().size() == earlier && std::chrono::steady_clock::now() < asked)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(server().requestLog().size(), earlier + 1);
    const auto before = std::chrono::steady_clock::now();
    server().stop();
    caller.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

}  // namespace
}  // namespace glissom::server
