// The typed platform server client against the local server on loopback, through the engine's real
// HTTP client: what each call sends is read back from the server's request log, and the offline twins,
// queues and replay are checked on disk and in the server's ledger.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files/Storage.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Json/Value.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/ArgumentException.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "platform-server/Constants.h"
#include "platform-server/ErrorLog.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/PlatformServer.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/PlayerIDInvalidException.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "platform-server/UserAccountStruct.h"
#include "tests/local-server/Client/ClientOverServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSaveTypes.h"

namespace {

using glissom::server::LocalServer;
using glissom::server::RouteFault;
using glissom::server::ServerRequest;
using Client = test::ClientOverServer::Client;
using UserResponse = Client::UserDataResponse;
using eng::json::Value;

// Runs the whole typed client against a real server: logins, endpoint calls, saves, the offline
// answers and the replay of queued records. Online calls answer through a callback while the
// engine ticks, so each test waits for it; offline calls answer inside the call and are checked
// straight after. Results are read from three places: the data given to the callback, the server's
// request log or store, and the cache files on disk. The client and its files share one data
// folder, so a test can make a new client and go on with what the last one left.
class PlatformServerTest : public test::ClientOverServer {
protected:
    // The server is built from settings that change only the platform settings text, so its OAuth
    // secret is the default one copied here. The server has to be listening before connect takes
    // its address.
    PlatformServerTest() {
        EXPECT_TRUE(server.start());
        asset.OAUTH_CLIENT_SECRET = glissom::server::LocalServerSettings{}.oauthClientSecret;
        connect(server.platformBase());
    }

    // A new client over the same data folder, as after a restart of the game.
    void makeClient() { newClient(server.platformBase()); }

    std::vector<ServerRequest> logged() { return server.requestLog().entries(); }
    ServerRequest lastLogged() {
        auto entries = logged();
        return entries.empty() ? ServerRequest{} : entries.back();
    }
    std::string api(const std::string& resource) const { return "/platform/glissom/api/" + resource; }

    // A drained queue is recognised by its file being gone, so this looks at the file and not at a
    // count of records.
    bool queueExists(const std::string& key) { return cache.IsFilePresent(key); }
    std::size_t queued(const std::string& key) {
        return Stagehold::OfflineQueueFile(Stagehold::Constants::CacheFileNames().at(key)).Records().size();
    }
    // Books an earning of 0 and takes the balance from the answer. It needs a client that is
    // online, and it adds a request to the server's log and a booking to the player's ledger, so
    // call it before taking a count of requests.
    std::int64_t balance() {
        std::optional<std::int32_t> hc;
        client->AddHC("probe", 0, [&](Stagehold::HCTransactionData& d) { hc = d.current_hc; });
        waitFor([&] { return hc.has_value(); });
        return *hc;
    }

    // Static because the server member is initialised with it before the constructor's body runs.
    // Both events start at 0 and end far in the future, so both count as active whenever the test
    // runs.
    static glissom::server::LocalServerSettings withCalendar() {
        glissom::server::LocalServerSettings settings;
        settings.platformSettingsJson =
            "{\"Glissom\":{\"calendar\":[{\"id\":\"spring\",\"type\":\"microEvent\",\"startTime\":0,"
            "\"endTime\":4102444800},{\"id\":\"moths\",\"type\":\"miniEvent\",\"startTime\":0,"
            "\"endTime\":4102444800,\"shopPacks\":[\"p1\"]}]}}";
        return settings;
    }

    LocalServer server{withCalendar()};
};

TEST_F(PlatformServerTest, TheAuthBaseReplacesEveryPlatformInTheBaseAddress) {
    // Each occurrence is replaced, the one in the middle as well as the last. The next line shows
    // that upper and lower case matter: an address with Platform stays as it is.
    EXPECT_EQ(Client("http://h/platform/x/platform").QuorrelLoginUrlBase(), "http://h/auth/x/auth");
    EXPECT_EQ(Client("http://h/Platform").QuorrelLoginUrlBase(), "http://h/Platform");
    EXPECT_EQ(client->QuorrelLoginUrlBase(), server.authBase());
}

TEST_F(PlatformServerTest, TheEmailLinkLoginRunsEndToEnd) {
    std::optional<Stagehold::QuorrelLoginData> link;
    // The address has spaces around it and a plus sign in it. The query must show it trimmed and
    // escaped, since a bare plus in a query is commonly read as a space.
    client->LoginQuorrel("  ann+garden@example.org ", [&](Stagehold::QuorrelLoginData& d) { link = d; });
    waitFor([&] { return link.has_value(); });
    EXPECT_TRUE(link->email_sent);
    ServerRequest sent = lastLogged();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/auth/oauth/login");
    EXPECT_EQ(sent.query, "player_id=ann%2Bgarden%40example.org");
    const std::string basic = sent.header("Authorization");
    EXPECT_EQ(basic.rfind("Basic ", 0), 0u);
    // The text after the six characters of the Basic prefix holds the credentials, and the
    // client's log must not contain it.
    EXPECT_FALSE(log.contains(basic.substr(6)));

    // No code before the link is opened.
    std::optional<Stagehold::QuorrelLoginGetCodeData> code;
    client->LoginQuorrelGetCode("ann+garden@example.org",
                                [&](Stagehold::QuorrelLoginGetCodeData& d) { code = d; });
    waitFor([&] { return code.has_value(); });
    EXPECT_TRUE(code->code.empty());

    // A separate HTTP client plays the browser that opens the link from the mail. The router hands
    // out the link it would have sent, so no mail is needed.
    httplib::Client browser("127.0.0.1", server.port());
    const std::string opened = server.router().sentLink("ann+garden@example.org");
    ASSERT_FALSE(opened.empty());
    ASSERT_EQ(browser.Get(opened)->status, 200);

    // Emptied first, or the wait below would end at once on the earlier answer with its empty
    // code.
    code.reset();
    client->LoginQuorrelGetCode("ann+garden@example.org",
                                [&](Stagehold::QuorrelLoginGetCodeData& d) { code = d; });
    waitFor([&] { return code.has_value(); });
    ASSERT_FALSE(code->code.empty());
    EXPECT_EQ(lastLogged().header("Authorization"), basic);

    std::optional<Stagehold::QuorrelLoginGetOAuthTokenData> token;
    client->LoginQuorrelGetOAuthToken("ann+garden@example.org", code->code, code->redirect_uri,
                                      "authorization_code",
                                      [&](Stagehold::QuorrelLoginGetOAuthTokenData& d) { token = d; });
    waitFor([&] { return token.has_value(); });
    ASSERT_FALSE(token->access_token.empty());
    ASSERT_FALSE(token->refresh_token.empty());
    sent = lastLogged();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/auth/oauth/token");
    EXPECT_EQ(sent.body.rfind("grant_type=authorization_code&code=", 0), 0u);
    // The log keeps secrets only in their redacted form.
    EXPECT_NE(sent.body.find("code=" + server.requestLog().redacted(code->code) + "&redirect_uri="),
              std::string::npos);

    std::optional<Stagehold::QuorrelLoginGetOAuthTokenData> refreshed;
    // The second argument changes its meaning with the grant: the code for authorization_code, the
    // refresh token here, and the password for the password grant. This grant needs neither the
    // user name nor the redirect address.
    client->LoginQuorrelGetOAuthToken("", token->refresh_token, "", "refresh_token",
                                      [&](Stagehold::QuorrelLoginGetOAuthTokenData& d) { refreshed = d; });
    waitFor([&] { return refreshed.has_value(); });
    EXPECT_FALSE(refreshed->access_token.empty());
    EXPECT_FALSE(log.contains(token->refresh_token));

    // The password grant, for an account with a password.
    server.router().withStore([](glissom::server::ServerStore& store) {
        // The account is dereferenced without a check because the link login above has already
        // created it, so this step cannot move ahead of that login.
        store.setMakerPassword(*store.makerAccount("ann+garden@example.org"), "s3cret&more");
    });
    std::optional<Stagehold::QuorrelLoginGetOAuthTokenData> byPassword;
    client->LoginQuorrelGetOAuthToken("ann+garden@example.org", "s3cret&more", "", "password",
                                      [&](Stagehold::QuorrelLoginGetOAuthTokenData& d) { byPassword = d; });
    waitFor([&] { return byPassword.has_value(); });
    EXPECT_FALSE(byPassword->access_token.empty());
    // The password travels escaped, with its ampersand as %26, since a bare one would end the form
    // field. The log redacts the escaped text, so the expected form is made from that and not from
    // the password itself.
    EXPECT_EQ(lastLogged().body, "grant_type=password&username=ann%2Bgarden%40example.org&password=" +
                                     server.requestLog().redacted("s3cret%26more") + "&scope=all");
    EXPECT_FALSE(log.contains("s3cret"));

    // An unknown refresh token is refused; the record turns the refusal into an answer to read.
    std::optional<Stagehold::QuorrelLoginGetOAuthTokenData> refused;
    client->LoginQuorrelGetOAuthToken("", "not-a-refresh-token", "", "refresh_token",
                                      [&](Stagehold::QuorrelLoginGetOAuthTokenData& d) { refused = d; });
    waitFor([&] { return refused.has_value(); });
    EXPECT_EQ(lastLogged().body, "grant_type=refresh_token&refresh_token=" +
                                     server.requestLog().redacted("not-a-refresh-token"));
    EXPECT_TRUE(refused->IsSuccessStatusCode);
    EXPECT_EQ(refused->error, "invalid_grant");
    EXPECT_FALSE(refused->error_description.empty());

    // Any other grant goes alone.
    std::optional<Stagehold::QuorrelLoginGetOAuthTokenData> other;
    client->LoginQuorrelGetOAuthToken("u", "c", "r", "client_credentials",
                                      [&](Stagehold::QuorrelLoginGetOAuthTokenData& d) { other = d; });
    waitFor([&] { return other.has_value(); });
    EXPECT_EQ(lastLogged().body, "grant_type=client_credentials");

    std::optional<Stagehold::QuorrelBindData> bound;
    client->BindQuorrel(refreshed->access_token, [&](Stagehold::QuorrelBindData& d) { bound = d; });
    waitFor([&] { return bound.has_value(); });
    EXPECT_FALSE(bound->account_id.empty());
    EXPECT_EQ(lastLogged().header("Authorization"),
              "Bearer " + server.requestLog().redacted(refreshed->access_token));
    // Binding goes with the bearer token alone. The other account calls carry the device id as
    // well.
    EXPECT_EQ(lastLogged().header("device-id"), "");
}

TEST_F(PlatformServerTest, EveryEndpointCallSendsItsMethodPathHeadersAndBody) {
    const Stagehold::LoginData session = login();
    ServerRequest sent = lastLogged();
    EXPECT_EQ(sent.path, api("loginNative"));
    // Login details that were not given are sent as null rather than left out of the body.
    EXPECT_EQ(sent.body,
              "{\"userId\":null,\"storeUserId\":null,\"socialType\":0,\"access_token\":null,\"name\":null,"
              "\"email\":null}");
    // Built from the redacted token because that is the form in which the server's log holds the
    // header.
    const std::string bearer = "Bearer " + server.requestLog().redacted(session.access_token);

    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> call;
        const char* method;
        std::string path;
        std::string body;  // "*": not compared
    };
    // Turns a plain function into a callback for any answer type: the generic parameter accepts
    // whichever record the call delivers, and the record is ignored.
    auto done = [](std::function<void()> d) { return [d](auto&) { d(); }; };
    Stagehold::UserAccountStruct account;
    account.user_id = "9";
    account.account_type = 2;
    // Each row names the call, then the method, path and body the server must have received. Where
    // a currency call gives no last transaction the body carries 0, as with AddHC, while SpendHC
    // passes its 5 through. AddAccount's body is marked as not compared.
    const std::vector<Case> cases = {
        {"GetSession", [&](auto d) { client->GetSession(done(d)); }, "GET", api("session"), ""},
        {"CheckMailbox", [&](auto d) { client->CheckMailbox(done(d)); }, "GET", api("mailbox"), ""},
        {"CreateMail", [&](auto d) { client->CreateMail("{\"recipientID\":\"1\"}", done(d)); }, "POST",
         api("mailbox/create"), "{\"recipientID\":\"1\"}"},
        {"CheckNews", [&](auto d) { client->CheckNews(done(d)); }, "GET", api("news"), ""},
        {"CheckGlobalNews", [&](auto d) { client->CheckGlobalNews(done(d)); }, "GET",
         api("v2/game-info/global-news"), ""},
        {"PublicCounterIncrement", [&](auto d) { client->PublicCounterIncrement("bees", 3, done(d)); },
         "POST", api("counter/increment"), "{\"counter_key\":\"bees\",\"increment\":3}"},
        {"PublicCountersCheckAll", [&](auto d) { client->PublicCountersCheckAll(done(d)); }, "POST",
         api("counter/value"), "{}"},
        {"PublicCounterCheck", [&](auto d) { client->PublicCounterCheck("bees", done(d)); }, "POST",
         api("counter/value"), "{\"counter_key\":\"bees\"}"},
        {"CouponRedeem", [&](auto d) { client->CouponRedeem("SPRING\"24", done(d)); }, "POST",
         api("coupon/redeem"), "{\"code\":\"SPRING\\\"24\"}"},
        {"GetAccounts", [&](auto d) { client->GetAccounts(done(d)); }, "GET", api("social"), ""},
        {"SubcribeToNewsletter", [&](auto d) { client->SubcribeToNewsletter("a@b.c", "en", done(d)); },
         "POST", api("subscribe"), "{\"email\":\"a@b.c\",\"lang\":\"en\"}"},
        {"SubscribeToNewsletter", [&](auto d) { client->SubscribeToNewsletter("a@b.c", "fr", 4, done(d)); },
         "POST", api("subscribe"), "{\"email\":\"a@b.c\",\"lang\":\"fr\",\"list_id\":4}"},
        {"AddAccount", [&](auto d) { client->AddAccount(account, done(d)); }, "POST", api("account/add"),
         "*"},
        {"SetDisplayDetails", [&](auto d) { client->SetDisplayDetails("Ann", "pic", done(d)); }, "POST",
         api("social/set-display-details"), "{\"display_name\":\"Ann\",\"display_picture\":\"pic\"}"},
        {"GetFriends", [&](auto d) { client->GetFriends(done(d)); }, "GET", api("social/friends"), ""},
        {"GetFriendCode", [&](auto d) { client->GetFriendCode(done(d)); }, "GET", api("social/code"), ""},
        {"AddFriend", [&](auto d) { client->AddFriend("ABC", done(d)); }, "POST", api("social/friends/link"),
         "{\"friend_codes\":[\"ABC\"]}"},
        {"RemoveFriend", [&](auto d) { client->RemoveFriend("12", done(d)); }, "POST",
         api("social/remove-friend"), "{\"friend_user_id\":\"12\"}"},
        {"SpendHC", [&](auto d) { client->SpendHC("seed", 0, 1, 5, done(d)); }, "POST", api("hc/spend"),
         "{\"item\":\"seed\",\"cost\":0,\"quantity\":1,\"last_transaction\":5}"},
        {"AddHC", [&](auto d) { client->AddHC("quest", 7, done(d)); }, "POST", api("hc/earn"),
         "{\"source\":\"quest\",\"amount\":7,\"last_transaction\":0}"},
        {"InitialiseHCBalance", [&](auto d) { client->InitialiseHCBalance("start", 20, done(d)); }, "POST",
         api("hc/initialise"), "{\"source\":\"start\",\"amount\":20,\"last_transaction\":0}"},
        {"MarkAsRead", [&](auto d) { client->MarkAsRead(4, done(d)); }, "POST", api("mailbox/read"),
         "{\"mail_item_id\":4}"},
        {"MarkListAsRead",
         [&](auto d) {
             client->MarkListAsRead({4, 5}, done(d));
         },
         "POST", api("mailbox/read"), "{\"mail_item_id\":[4,5]}"},
        {"GetUser", [&](auto d) { client->GetUser(done(d)); }, "GET", api("user"), ""},
        {"EraseAccountData", [&](auto d) { client->EraseAccountData(done(d)); }, "GET",
         api("account/delete-personal-data"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool answered = false;
        c.call([&] { answered = true; });
        // The answer has to be in before the log is read, so that the last entry belongs to this
        // row and not to the one before it.
        waitFor([&] { return answered; });
        sent = lastLogged();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(sent.header("X-Client-Platform"), "android");
        EXPECT_EQ(sent.header("device-id"), "device-7");
        EXPECT_EQ(sent.header("Authorization"), bearer);
        if (c.body != "*") {
            EXPECT_EQ(sent.body, c.body);
        }
    }

    // The settings go without credentials; the recovery with the given device id alone.
    bool answered = false;
    client->GetSettings([&](Stagehold::JsonData&) { answered = true; });
    waitFor([&] { return answered; });
    EXPECT_EQ(lastLogged().path, api("settings"));
    EXPECT_EQ(lastLogged().header("device-id"), "");
    EXPECT_EQ(lastLogged().header("Authorization"), "");
    answered = false;
    client->RecoverUser("device-other", [&](Stagehold::RecoveredUserData<Stagehold::IServerPublicData>&) {
        answered = true;
    });
    waitFor([&] { return answered; });
    EXPECT_EQ(lastLogged().path, api("user/findByDeviceId"));
    EXPECT_EQ(lastLogged().header("device-id"), "device-other");
    EXPECT_EQ(lastLogged().header("Authorization"), "");

    // Error reports take what credentials there are.
    Stagehold::ErrorLog report;
    report.msg = "boom";
    client->LogError(report);
    // LogError takes no callback, so the client's own log line shows that the answer has arrived.
    waitFor([&] { return log.contains("PostErrorLog response received"); });
    EXPECT_EQ(lastLogged().path, api("v2/logs/log"));
    EXPECT_EQ(lastLogged().header("device-id"), "device-7");
}

TEST_F(PlatformServerTest, TheSettingsCarryTheGamesEventCalendars) {
    std::optional<std::string> text;
    client->GetSettings([&](Stagehold::JsonData& d) { text = d.jsonString; });
    waitFor([&] { return text.has_value(); });
    std::optional<Stagehold::PlatformSettingsData> settings =
        Stagehold::PlatformSettingsData::FromJson(*text);
    ASSERT_TRUE(settings.has_value());
    Stagehold::PlatformSettingsManager manager;
    manager.Data = std::make_shared<Stagehold::PlatformSettingsData>(*settings);
    const auto* calendar = manager.GetCalendarForGame(Stagehold::QuorrelGame::Glissom);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->size(), 2u);
    EXPECT_EQ((*calendar)[1].shopPacks, std::vector<std::string>{"p1"});
    // Both events are active, yet the two lookups choose differently: the type comes from moths,
    // the second entry, while the single item returned further down is spring, the first.
    EXPECT_EQ(manager.GetActiveEventTypeForGame(Stagehold::QuorrelGame::Glissom),
              Stagehold::CalendarEventType::MiniEvent);
    // A game without an entry in the settings gives a null calendar, so a caller has to check
    // before reading its size.
    EXPECT_EQ(manager.GetCalendarForGame(Stagehold::QuorrelGame::Kindlewood), nullptr);
    EXPECT_EQ(manager.GetActiveEventCalendarItem(Stagehold::QuorrelGame::Glissom)->id, "spring");
}

TEST_F(PlatformServerTest, OnlyTheSettingsCallWritesTheSettingsCache) {
    login();
    bool answered = false;
    // This call delivers the same type of record as the settings call, so it shows that the cache
    // file depends on the call made and not on the type of the answer.
    client->EraseAccountData([&](Stagehold::JsonData&) { answered = true; });
    waitFor([&] { return answered; });
    EXPECT_FALSE(cache.IsFilePresent("SETTINGS"));
    answered = false;
    client->GetSettings([&](Stagehold::JsonData&) { answered = true; });
    waitFor([&] { return answered; });
    EXPECT_TRUE(cache.IsFilePresent("SETTINGS"));

    goOffline();
    std::optional<Stagehold::JsonData> offline;
    // The offline answer comes from the cache file within the call, so there is no wait before the
    // check.
    client->GetSettings([&](Stagehold::JsonData& d) { offline = d; });
    ASSERT_TRUE(offline.has_value());
    EXPECT_TRUE(offline->OfflineOk());
    EXPECT_NE(offline->jsonString.find("maintenance"), std::string::npos);
    // Logging out without keeping the settings deletes their cache file, and the next offline
    // request has nothing to answer from and gives an offline error.
    client->Logout(false);
    offline.reset();
    client->GetSettings([&](Stagehold::JsonData& d) { offline = d; });
    ASSERT_TRUE(offline.has_value());
    EXPECT_TRUE(offline->OfflineError());
}

TEST_F(PlatformServerTest, SavesUploadByteExactAndTheDownloadChoosesBySaveSequence) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    ASSERT_FALSE(first->HasErrors());
    ASSERT_NE(first->userGame.id, 0u);
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    game.public_ = std::make_shared<test::TestPublicData>();
    // A first attempt, which the upload reports as retry n. A value of 2 in the headers test gives
    // y.
    game.attempt_times = 1;

    // The escaped letter and the number 1.50 would probably change if the text were parsed and
    // written again. Finding the same characters in the upload shows that the save data passes
    // through untouched.
    const std::string buckets = "{\"rooms\":[1,2,3],\"name\":\"caf\\u00e9\",\"hc\":1.50}";
    std::optional<UserResponse> saved;
    client->SaveUser(&first->user, &game, buckets, [&](UserResponse& d) { saved = d; });
    waitFor([&] { return saved.has_value(); });
    EXPECT_FALSE(saved->HasErrors());
    const ServerRequest upload = lastLogged();
    EXPECT_EQ(upload.method, "POST");
    EXPECT_EQ(upload.path, api("user"));
    EXPECT_EQ(upload.header("save-seq"), std::to_string(first->userGame.save_seq + 1));
    EXPECT_EQ(upload.header("is-diff"), "n");
    EXPECT_EQ(upload.header("new-save"), "y");
    EXPECT_EQ(upload.header("retry"), "n");
    EXPECT_NE(upload.body.find(",\"userGameBucket\":" + buckets + ",\"return_user\": true}"),
              std::string::npos);
    // The call raises the number in the caller's own user game as well as in the header, so the
    // next save starts from the new value.
    EXPECT_EQ(game.save_seq, first->userGame.save_seq + 1);

    // Local copy ahead of the server: the local copy is delivered.
    Stagehold::UserGame<test::TestPublicData> ahead = game;
    // With the server at n, this copy starts from n + 5 and the offline save raises it to n + 6.
    // The download then finds the local copy ahead and delivers that.
    ahead.save_seq = game.save_seq + 5;
    goOffline();
    std::optional<UserResponse> local;
    client->SaveUser(&first->user, &ahead, std::string("{\"local\":true}"),
                     [&](UserResponse& d) { local = d; });
    ASSERT_TRUE(local.has_value());
    EXPECT_TRUE(local->OfflineOk());
    goOnline();
    std::optional<UserResponse> chosen;
    client->GetUser([&](UserResponse& d) { chosen = d; });
    waitFor([&] { return chosen.has_value(); });
    EXPECT_EQ(chosen->userGameBucketsJson, "{\"local\":true}");
    EXPECT_TRUE(log.contains("Loading local save with save_seq"));

    // Server ahead of the local copy: the server's copy.
    client->Logout(true);
    std::optional<UserResponse> fromServer;
    client->GetUser([&](UserResponse& d) { fromServer = d; });
    waitFor([&] { return fromServer.has_value(); });
    // Compared as parsed values, because only the meaning of the save data has to survive the way
    // through the server, not its spelling.
    EXPECT_EQ(Value::parse(fromServer->userGameBucketsJson), Value::parse(buckets));
    EXPECT_TRUE(log.contains("there was no local save data to compare"));
}

// The download chooses first: the server's answer replaces the local copy on disk only when it wins, so
// the local copy that won is chosen again at the next start, until an upload of it succeeds.
TEST_F(PlatformServerTest, TheLocalCopyThatWinsStaysOnDiskUntilAnUploadOfItSucceeds) {
    const std::string userId = login().userAccount.user_id;
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    const std::uint32_t serverSequence = game.save_seq;
    // Two refused uploads: each still leaves the local copy with its raised sequence.
    server.faults().set("POST", api("user"), RouteFault{RouteFault::Kind::Status, 503, 2});
    // The server refuses both uploads, so it stays at its number n while the caller's game and the
    // local copy go to n + 1 and then n + 2.
    const std::string progress = "{\"hc\":777}";
    for (int i = 0; i < 2; ++i) {
        std::optional<UserResponse> refused;
        client->SaveUser(&first->user, &game, progress, [&](UserResponse& d) { refused = d; });
        waitFor([&] { return refused.has_value(); });
        EXPECT_FALSE(refused->IsSuccessStatusCode);
    }
    ASSERT_EQ(game.save_seq, serverSequence + 2);
    // One start would show only that the local copy wins. The second shows that the first download
    // did not overwrite it on disk with the server's older save.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        makeClient();
        login();
        std::optional<UserResponse> chosen;
        client->GetUser([&](UserResponse& d) { chosen = d; });
        waitFor([&] { return chosen.has_value(); });
        EXPECT_EQ(chosen->userGame.save_seq, serverSequence + 2);
        EXPECT_EQ(chosen->userGameBucketsJson, progress);
        EXPECT_FALSE(chosen->HasErrors());
    }
    // Once an upload of it succeeds, the server holds it.
    std::optional<UserResponse> uploaded;
    client->SaveUser(&first->user, &game, progress, [&](UserResponse& d) { uploaded = d; });
    waitFor([&] { return uploaded.has_value(); });
    EXPECT_FALSE(uploaded->HasErrors());
    // Read from the store itself and not through a download, since a download could answer from
    // the local copy and hide what the server holds.
    const glissom::server::UserRow row =
        server.router().withStore([&](glissom::server::ServerStore& store) { return *store.user(std::stoll(userId)); });
    EXPECT_EQ(Value::parse(row.bucketJson), Value::parse(progress));
    // The third upload of this game raises the number once more, from n + 2 to n + 3, and the
    // server takes over the number that was sent.
    EXPECT_EQ(row.saveSeq, static_cast<std::int64_t>(serverSequence + 3));
}

// A download whose save data is not an object does not read: it never replaces the local copy, which
// is delivered as after a failed download; without a local copy the answer carries error 40.
TEST_F(PlatformServerTest, ADownloadWhoseSaveDataIsNotAnObjectDeliversTheLocalCopyOrError40) {
    const std::string userId = login().userAccount.user_id;
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    const std::string progress = "{\"hc\":5}";
    std::optional<UserResponse> saved;
    client->SaveUser(&first->user, &game, progress, [&](UserResponse& d) { saved = d; });
    waitFor([&] { return saved.has_value(); });
    ASSERT_FALSE(saved->HasErrors());
    const std::string userDataFile = Stagehold::Constants::CacheFileNames().at("USER_DATA");
    // The decoded local copy is kept as text, so each case can show that the refused download left
    // the file's content the same.
    const std::string localCopy = cache.Deserialise(userDataFile);

    // Changes only the save data in the server's row and writes it straight to the store. The
    // sequence number stays, so the content alone decides how the download is handled.
    auto storeBucket = [&](const std::string& bucket) {
        server.router().withStore([&](glissom::server::ServerStore& store) {
            glissom::server::UserRow row = *store.user(std::stoll(userId));
            row.bucketJson = bucket;
            store.saveUserGame(row);
        });
    };
    struct Case {
        const char* name;
        const char* bucket;
    };
    // All four are valid JSON, so the answer as a whole still parses, and only the type of the
    // save data is wrong. The third is a string whose text is an unfinished object.
    const Case cases[] = {
        {"a number", "5"},
        {"a string", "\"garden\""},
        {"a cut text", "\"{\\\"hc\\\":\""},
        {"a list", "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so the line looked for below must come from this
        // download and not from an earlier one.
        log.clear();
        storeBucket(c.bucket);
        std::optional<UserResponse> delivered;
        client->GetUser([&](UserResponse& d) { delivered = d; });
        waitFor([&] { return delivered.has_value(); });
        EXPECT_TRUE(delivered->IsSuccessStatusCode);
        // The local copy, with the refusal of the server's beside it.
        EXPECT_TRUE(delivered->localCopy);
        EXPECT_EQ(delivered->errors, std::vector<std::int32_t>{40});
        EXPECT_EQ(delivered->userGameBucketsJson, progress);
        EXPECT_TRUE(log.contains("the answer does not read")) << c.name;
        EXPECT_EQ(cache.Deserialise(userDataFile), localCopy);
    }

    // With the local copy gone there is nothing to fall back on. The last bad bucket is still in
    // the store, so the answer carries error 40, and it must not be written to the cache either.
    client->Logout(true);
    ASSERT_FALSE(cache.IsFilePresent("USER_DATA"));
    login();
    std::optional<UserResponse> alone;
    client->GetUser([&](UserResponse& d) { alone = d; });
    waitFor([&] { return alone.has_value(); });
    EXPECT_TRUE(alone->HasError(40));
    EXPECT_FALSE(cache.IsFilePresent("USER_DATA"));
}

TEST_F(PlatformServerTest, SavesOfOneOfflinePeriodShareOneSequenceNumber) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    const std::uint32_t before = game.save_seq;
    goOffline();
    // The caller keeps its user game, so each save starts from the number the last one set.
    for (int i = 0; i < 3; ++i) {
        bool answered = false;
        client->SaveUser(nullptr, &game, std::string("{\"n\":" + std::to_string(i) + "}"),
                         [&](UserResponse& d) { answered = d.OfflineOk(); });
        EXPECT_TRUE(answered);
        // The first save raises the number from n to n + 1, and the two that follow keep n + 1
        // although each starts from the number already raised.
        EXPECT_EQ(game.save_seq, before + 1);
    }
    // An offline save without save data answers an offline error at once, never a success.
    std::optional<UserResponse> empty;
    client->SaveUser(nullptr, &game, std::nullopt, [&](UserResponse& d) { empty = d; });
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->OfflineError());
    // The comparison with false makes this a check that the file does exist. It is there while the
    // offline period lasts, and goOnline removes it before it returns.
    EXPECT_FALSE(cache.IsFilePresent("PRIOR_SAVE") == false);

    goOnline();
    EXPECT_FALSE(cache.IsFilePresent("PRIOR_SAVE"));
    bool saved = false;
    client->SaveUser(nullptr, &game, std::string("{\"n\":9}"), [&](UserResponse&) { saved = true; });
    waitFor([&] { return saved; });
    // With the offline period over, numbering goes on: n + 1 was used offline, so this upload
    // carries n + 2.
    EXPECT_EQ(lastLogged().header("save-seq"), std::to_string(before + 2));
}

TEST_F(PlatformServerTest, AMissingLocalCopyStartsTheSaveFromAnEmptyRecord) {
    login();
    Stagehold::UserGame<test::TestPublicData> game;
    // The id is filled in because a user game without one is refused with an exception before
    // anything is saved.
    game.id = 3;
    game.save_seq = 2;
    ASSERT_FALSE(cache.IsFilePresent("USER_DATA"));
    goOffline();
    std::optional<UserResponse> offline;
    client->SaveUser(nullptr, &game, std::string("{\"a\":1}"), [&](UserResponse& d) { offline = d; });
    ASSERT_TRUE(offline.has_value());
    EXPECT_TRUE(offline->OfflineOk());
    // The number still goes up by one, from 2 to 3, with no earlier copy to build on.
    EXPECT_EQ(offline->userGame.save_seq, 3u);
    EXPECT_TRUE(cache.IsFilePresent("USER_DATA"));

    // An unreadable local copy, too, for the backup.
    eng::engine().storage().writeText(
        Stagehold::ReturnedDataSerialiser::FullPath(Stagehold::Constants::CacheFileNames().at("USER_DATA")),
        "12");
    // The backup takes no callback, so the file is the only sign that it worked. It has to be
    // written although the local copy it would start from cannot be read.
    client->SaveUserBackup(nullptr, &game, std::string("{\"b\":2}"));
    EXPECT_TRUE(cache.IsFilePresent("BACKUP_SAVE"));
    const std::string backup = cache.Deserialise(Stagehold::Constants::CacheFileNames().at("BACKUP_SAVE"));
    EXPECT_NE(backup.find("\"userGameBucket\":{\"b\":2}"), std::string::npos);
}

// The local copy fills in only what a save leaves out: a save that gives its user, user game and buckets
// writes them without reading the copy it replaces (one that does not read adds no read error), and one
// without the user keeps the copy's user.
TEST_F(PlatformServerTest, ASaveReadsTheLocalCopyOnlyForWhatItLeavesOut) {
    login();
    const std::string copyFile = Stagehold::Constants::CacheFileNames().at("USER_DATA");
    Stagehold::UserGame<test::TestPublicData> game;
    game.id = 3;
    game.save_seq = 2;
    Stagehold::User user;
    user.username = "given";
    goOffline();
    // A list shared by the whole process. It is cleared after the unreadable copy is in place and
    // just before the save, so that anything in it afterwards comes from that save.
    auto& readErrors = Stagehold::ServerConstants::deserialisationErrors();

    eng::engine().storage().writeText(Stagehold::ReturnedDataSerialiser::FullPath(copyFile), "12");
    readErrors.clear();
    // User, user game and save data are all given, so the unreadable copy is replaced without
    // being read and the error list stays empty.
    client->SaveUser(&user, &game, std::string("{\"a\":1}"), [](UserResponse&) {});
    EXPECT_TRUE(readErrors.empty());
    const std::optional<Value> written = Value::parse(cache.Deserialise(copyFile));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*(*written)["user"]["username"].asString(), "given");
    EXPECT_EQ((*written)["userGameBucket"], *Value::parse("{\"a\":1}"));

    // Without a user the save has to read the copy just written: the name is still there
    // afterwards, while the save data is the new one.
    client->SaveUser(nullptr, &game, std::string("{\"b\":2}"), [](UserResponse&) {});
    const std::optional<Value> kept = Value::parse(cache.Deserialise(copyFile));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*(*kept)["user"]["username"].asString(), "given");
    EXPECT_EQ((*kept)["userGameBucket"], *Value::parse("{\"b\":2}"));
}

TEST_F(PlatformServerTest, AForcedLocalLoadComparesTheBackupAndClearsTheSwitch) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    // Ten ahead of the downloaded number, so the backup wins the comparison against the server's
    // save and the ordinary local copy.
    game.save_seq = first->userGame.save_seq + 10;
    client->SaveUserBackup(&first->user, &game, std::string("{\"backup\":1}"));
    // A switch for the whole process. The download that uses it also turns it off, so the next
    // download compares in the usual way.
    Stagehold::ServerConstants::FORCE_LOAD_LOCAL() = true;
    std::optional<UserResponse> loaded;
    client->GetUser([&](UserResponse& d) { loaded = d; });
    waitFor([&] { return loaded.has_value(); });
    EXPECT_EQ(loaded->userGameBucketsJson, "{\"backup\":1}");
    EXPECT_FALSE(Stagehold::ServerConstants::FORCE_LOAD_LOCAL());
    EXPECT_TRUE(log.contains("[backup save] applying backup save"));
}

TEST_F(PlatformServerTest, ADownloadOrRecoveryThatDoesNotParseCallsBackWithError40) {
    login();
    // The login has cached no user data, so there is no local copy to deliver and the unreadable
    // answer shows up as error 40. Each fault in this test meets one request and is armed just
    // before its call.
    server.faults().set("GET", api("user"), RouteFault{RouteFault::Kind::NonJson, 0, 1});
    std::optional<UserResponse> user;
    client->GetUser([&](UserResponse& d) { user = d; });
    waitFor([&] { return user.has_value(); });
    EXPECT_TRUE(user->HasError(40));

    server.faults().set("GET", api("user/findByDeviceId"), RouteFault{RouteFault::Kind::NonJson, 0, 1});
    std::optional<std::vector<std::int32_t>> recovered;
    client->RecoverUser("device-7", [&](Stagehold::RecoveredUserData<Stagehold::IServerPublicData>& d) {
        // The errors are copied out inside the callback, which receives the record only by
        // reference.
        recovered = d.errors;
    });
    waitFor([&] { return recovered.has_value(); });
    EXPECT_EQ(*recovered, std::vector<std::int32_t>{40});

    server.faults().set("GET", api("social/friends"), RouteFault{RouteFault::Kind::Truncated, 0, 1});
    std::optional<std::vector<std::int32_t>> friends;
    client->GetFriends([&](Stagehold::FriendsData<Stagehold::IServerPublicData>& d) { friends = d.errors; });
    waitFor([&] { return friends.has_value(); });
    EXPECT_EQ(*friends, std::vector<std::int32_t>{40});
}

TEST_F(PlatformServerTest, OfflineTwinsAnswerAtOnceAndQueuesReplayInOrderWhenBackOnline) {
    login();
    bool funded = false;
    // Books a first balance while online. This is why the initial balance sent later in the
    // offline part answers ok but is not queued.
    client->InitialiseHCBalance("start", 50, [&](Stagehold::HCTransactionData&) { funded = true; });
    waitFor([&] { return funded; });
    const std::int64_t start = balance();
    ASSERT_EQ(start, 50);
    goOffline();
    // Counted after the funding and the balance probe, which send requests of their own. From here
    // until the switch to online the log must not grow.
    const std::size_t sentBefore = logged().size();

    std::vector<std::string> answers;
    // Makes a callback that takes the common base record, so one function serves the different
    // answer types. It notes the call's name with the first offline state that holds, or none if
    // no state is set.
    auto note = [&](const char* name) {
        return [&answers, name](Stagehold::ReturnedData& d) {
            answers.push_back(std::string(name) + (d.OfflineOk()      ? ":ok"
                                                   : d.OfflineNope()  ? ":nope"
                                                   : d.OfflineError() ? ":error"
                                                                      : ":none"));
        };
    };
    client->SpendHC("seed", -30, 1, note("spend"));
    client->SpendHC("seed", -2, 1, 77, note("spend"));
    client->InitialiseHCBalance("start", 100, note("init"));
    client->AddHC("quest", 5, note("earn"));
    client->AddHC("quest", 7, 12, note("earn"));
    client->MarkAsRead(11, note("read"));
    client->MarkListAsRead({12, 13}, note("readList"));
    Stagehold::ErrorLog report;
    report.msg = "offline report";
    client->LogError(report);
    client->GetSession(note("session"));
    client->CheckMailbox(note("mailbox"));
    client->CouponRedeem("X", note("coupon"));
    client->GetFriends([&](Stagehold::FriendsData<Stagehold::IServerPublicData>& d) {
        answers.push_back(std::string("friends") + (d.OfflineNope() && d.friends.empty() ? ":nope" : ":?"));
    });
    client->CreateMail("{}", note("createMail"));
    client->CheckNews(note("news"));
    client->CheckGlobalNews(note("globalNews"));
    client->PublicCounterIncrement("bees", 1, note("increment"));
    client->PublicCountersCheckAll(note("counters"));
    client->PublicCounterCheck("bees", note("counter"));
    client->GetAccounts(note("accounts"));
    client->SubcribeToNewsletter("a@b.c", "en", note("subscribe"));
    client->SubscribeToNewsletter("a@b.c", "en", 2, note("subscribe"));
    client->RecoverUser("device-7", note("recover"));
    client->AddAccount(Stagehold::UserAccountStruct{}, note("addAccount"));
    client->EraseAccountData(note("erase"));
    client->SetDisplayDetails("a", "b", note("display"));
    client->GetFriendCode(note("friendCode"));
    client->AddFriend("X", note("addFriend"));
    client->RemoveFriend("1", note("removeFriend"));
    client->LoginQuorrel("a@b.c", [&](Stagehold::QuorrelLoginData& d) {
        answers.push_back(std::string("makerLogin") + (d.OfflineNope() && !d.email_sent ? ":nope" : ":?"));
    });
    client->LoginQuorrelGetCode("a@b.c", [&](Stagehold::QuorrelLoginGetCodeData& d) {
        answers.push_back(std::string("makerCode") + (d.OfflineNope() && d.code.empty() ? ":nope" : ":?"));
    });
    client->LoginQuorrelGetOAuthToken("a", "b", "c", "password", note("makerToken"));
    client->BindQuorrel("t", note("makerBind"));
    // The answers stand in the order of the calls, as each callback runs before its call returns.
    // Changes and read marks that can wait answer ok and the coupon gives an error. Some reads
    // come back without an offline state, and calls that need the server answer nope. LogError has
    // no callback and so no entry, yet its report is queued.
    EXPECT_EQ(answers, (std::vector<std::string>{
                           "spend:ok",        "spend:ok",        "init:ok",           "earn:ok",
                           "earn:ok",         "read:ok",         "readList:ok",       "session:nope",
                           "mailbox:none",    "coupon:error",    "friends:nope",      "createMail:nope",
                           "news:none",       "globalNews:none", "increment:none",    "counters:none",
                           "counter:none",    "accounts:nope",   "subscribe:nope",    "subscribe:nope",
                           "recover:nope",    "addAccount:nope", "erase:nope",        "display:nope",
                           "friendCode:nope", "addFriend:nope",  "removeFriend:nope", "makerLogin:nope",
                           "makerCode:nope",  "makerToken:nope", "makerBind:nope"}));
    EXPECT_EQ(logged().size(), sentBefore);
    EXPECT_EQ(queued("SPEND_HC"), 2u);
    // The player's ledger already holds a booking: a queued initial balance would be booked again.
    EXPECT_EQ(queued("INIT_HC"), 0u);
    EXPECT_EQ(queued("ADD_HC"), 2u);
    EXPECT_EQ(queued("MARK_READ"), 1u);
    EXPECT_EQ(queued("MARK_LIST_READ"), 1u);
    EXPECT_EQ(queued("ERROR_LOG"), 1u);
    const std::vector<Value> spends =
        Stagehold::OfflineQueueFile(Stagehold::Constants::CacheFileNames().at("SPEND_HC")).Records();
    // The game passes a spend as a change of -30, and the queue keeps it as a positive cost, the
    // form the server takes.
    EXPECT_EQ(spends[0]["cost"], Value(30));
    // The call gave 77 as its last transaction, but the queued record holds 0.
    EXPECT_EQ(spends[1]["last_transaction"], Value(0));

    goOnline();
    // The error reports are replayed last, so once their file is gone the other queues have been
    // worked through.
    waitFor([&] { return !queueExists("ERROR_LOG"); });
    std::vector<std::string> paths;
    auto all = logged();
    for (std::size_t i = sentBefore; i < all.size(); ++i) paths.push_back(all[i].path + " " + all[i].body);
    // Two spends, two earnings, one single read mark, one list of marks and one error report. They
    // arrive queue by queue, and within a queue in the order of the calls. The currency bodies are
    // compared by their beginning only, which leaves room for further members after the amount.
    ASSERT_EQ(paths.size(), 7u);
    EXPECT_EQ(paths[0].rfind(api("hc/spend") + " {\"item\":\"seed\",\"cost\":30", 0), 0u);
    EXPECT_EQ(paths[1].rfind(api("hc/spend") + " {\"item\":\"seed\",\"cost\":2", 0), 0u);
    EXPECT_EQ(paths[2].rfind(api("hc/earn") + " {\"source\":\"quest\",\"amount\":5", 0), 0u);
    EXPECT_EQ(paths[3].rfind(api("hc/earn") + " {\"source\":\"quest\",\"amount\":7", 0), 0u);
    EXPECT_EQ(paths[4], api("mailbox/read") + " {\"mail_item_id\":11}");
    EXPECT_EQ(paths[5], api("mailbox/read") + " {\"mail_item_id\":[12,13]}");
    EXPECT_EQ(paths[6].rfind(api("v2/logs/log"), 0), 0u);
    for (const char* key : {"SPEND_HC", "INIT_HC", "ADD_HC", "MARK_READ", "MARK_LIST_READ", "ERROR_LOG"}) {
        EXPECT_FALSE(queueExists(key)) << key;
    }
    // The start of 50 less 32 plus 12 leaves 30, which also shows that the second initial balance
    // of 100 was never booked.
    EXPECT_EQ(balance(), start - 32 + 12);  // spends 30 and 2; earnings 5 and 7
}

// A currency answer that arrives after a logout and another player's login notes the booking for the
// player whose change it was: the other player's offline start still queues its initial balance.
TEST_F(PlatformServerTest, ABookingAnsweredAfterALogoutIsNotedForThePlayerWhoseChangeItWas) {
    const std::string first = login("device-a").userAccount.user_id;
    // Holds the answer long enough for the logout and the second login to happen first. The ASSERT
    // further down stops the test if the order came out otherwise, since it would then prove
    // nothing.
    server.faults().set("POST", api("hc/earn"), RouteFault{RouteFault::Kind::Delay, 1500, 1});
    bool answered = false;
    client->AddHC("quest", 5, [&](Stagehold::HCTransactionData&) { answered = true; });
    client->Logout(false);
    const std::string second = login("device-b").userAccount.user_id;
    ASSERT_NE(first, second);
    ASSERT_FALSE(answered) << "the answer came before the second login";
    waitFor([&] { return answered; });
    // The marker file holds the id of the player with a booking. It has to name the first player
    // although the second is logged in when the answer arrives.
    const std::string marker = cache.Deserialise(Stagehold::Constants::CacheFileNames().at("HC_BOOKED"));
    EXPECT_EQ(marker, first);

    goOffline();
    client->InitialiseHCBalance("start", 40, [](Stagehold::HCTransactionData&) {});
    // The second player has no booking noted, so the initial balance is queued. With a booking of
    // its own it would be left out, as in the replay test above.
    EXPECT_EQ(queued("INIT_HC"), 1u);
}

TEST_F(PlatformServerTest, ADroppedConnectionMidReplayLosesNothingAndARefusedRecordIsDroppedWithItsLogLine) {
    login();
    const std::int64_t start = balance();
    goOffline();
    // An empty callback is allowed here: the change is queued all the same and there is simply
    // nobody to tell.
    client->AddHC("a", 10, {});
    client->AddHC("b", 20, {});
    client->AddHC("c", 40, {});
    client->SpendHC("huge", -1'500'000'000, 1, {});  // refused: beyond any cost the server takes

    // A server failure (5xx) stops the replay too, before anything is dropped.
    server.faults().set("POST", api("hc/spend"), RouteFault{RouteFault::Kind::Status, 503, 1});
    goOnline();
    waitFor([&] { return log.contains("the offline replay of SPEND_HC stopped (status 503)"); });
    // The spends go first, so the stop at the failed one leaves it on disk and the three earnings
    // behind it untouched.
    EXPECT_EQ(queued("SPEND_HC"), 1u);
    EXPECT_EQ(queued("ADD_HC"), 3u);
    // Going offline again is needed because the switch back to online is what starts the next
    // replay.
    goOffline();

    // The first earning's connection drops: the replay stops with it and the rest waits on disk.
    server.faults().set("POST", api("hc/earn"), RouteFault{RouteFault::Kind::Cut, 0, 1});
    goOnline();
    waitFor([&] { return log.contains("the offline replay of ADD_HC stopped"); });
    // The spend is now refused by the server itself, so it is dropped with a log line and the
    // replay goes on to the earnings. A failed connection is different: the record stays, and all
    // three earnings are still queued.
    EXPECT_TRUE(log.contains("the server refused a queued SPEND_HC record"));
    EXPECT_FALSE(queueExists("SPEND_HC"));
    EXPECT_EQ(queued("ADD_HC"), 3u);

    // A new client over the same data folder replays what is left.
    makeClient();
    login();
    goOffline();
    goOnline();
    waitFor([&] { return !queueExists("ADD_HC"); });
    // The three earnings add 10 + 20 + 40 = 70, and the refused spend has changed nothing.
    EXPECT_EQ(balance(), start + 70);
}

TEST_F(PlatformServerTest, AnUnreadableQueueIsMovedAsideAndAFreshQueueHoldsTheNewRecord) {
    login();
    const std::string name = Stagehold::Constants::CacheFileNames().at("MARK_READ");
    const std::string path = Stagehold::ReturnedDataSerialiser::FullPath(name);
    // This text cannot be read as a queue. The new record must not be lost because of it, and the
    // old content must stay available under the added ending, so the file is renamed before a
    // fresh queue begins.
    eng::engine().storage().writeText(path, "999123");
    goOffline();
    bool answered = false;
    client->MarkAsRead(5, [&](Stagehold::EmptyData& d) { answered = d.OfflineOk(); });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log.contains("moved aside"));
    EXPECT_EQ(eng::engine().storage().readText(path + ".unreadable"), std::optional<std::string>("999123"));
    EXPECT_EQ(queued("MARK_READ"), 1u);
}

TEST_F(PlatformServerTest, LoginForAnotherUserDropsTheCachedUserData) {
    login("device-a");
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    ASSERT_TRUE(cache.IsFilePresent("USER_DATA"));
    // The same device gives the same user, so the cached data stays. Only a login that answers
    // with another user id removes it.
    login("device-a");
    EXPECT_TRUE(cache.IsFilePresent("USER_DATA"));
    login("device-b");
    EXPECT_FALSE(cache.IsFilePresent("USER_DATA"));
    EXPECT_TRUE(log.contains("Deleting local cached user data because its user id"));

    goOffline();
    std::optional<Stagehold::LoginData> offline;
    // The offline login answers at once from the stored login of the same device and still
    // delivers a token.
    client->Login("device-b", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt,
                  [&](Stagehold::LoginData& d) { offline = d; });
    ASSERT_TRUE(offline.has_value());
    EXPECT_TRUE(offline->OfflineOk());
    EXPECT_FALSE(offline->access_token.empty());
}

TEST_F(PlatformServerTest, UploadHeadersAndTheForcedErrorMember) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    Stagehold::UserGame<test::TestPublicData> game = first->userGame;
    // A second attempt, which the upload marks with retry y.
    game.attempt_times = 2;
    // A value for the whole process, not for this client. It is put back to -1 further down, or
    // later uploads would also ask the server for the error.
    Stagehold::Constants::Force_Error_Code() = 17;
    std::optional<UserResponse> saved;
    client->SaveUser(nullptr, &game, std::string("{\"x\":1}"), [&](UserResponse& d) { saved = d; });
    waitFor([&] { return saved.has_value(); });
    const ServerRequest upload = lastLogged();
    EXPECT_EQ(upload.header("retry"), "y");
    EXPECT_TRUE(upload.body.ends_with(",\"return_user\": true,\"force_error\":17}")) << upload.body;
    EXPECT_TRUE(saved->HasError(17));
    const std::string cached = cache.Deserialise(Stagehold::Constants::CacheFileNames().at("USER_DATA"));
    // The local copy is written from what was saved and not from the server's answer, so its error
    // list is empty although the answer carries error 17. The forced error does appear at the end
    // of the copy.
    EXPECT_EQ(cached.rfind("{\"serverVersion\":0,\"errors\":[],\"time\":", 0), 0u);
    EXPECT_TRUE(cached.ends_with(",\"userGameBucket\":{\"x\":1},\"force_error\":17}")) << cached;
    Stagehold::Constants::Force_Error_Code() = -1;

    // The game's save data object goes as its own JSON.
    test::TestGameData buckets;
    // This overload takes the save data as an object, and the JSON held by that object goes into
    // the same place in the body as text given directly.
    buckets.json = "{\"y\":2}";
    game.attempt_times = 1;
    saved.reset();
    client->SaveUser(nullptr, &game, &buckets, true, [&](UserResponse& d) { saved = d; });
    waitFor([&] { return saved.has_value(); });
    EXPECT_NE(lastLogged().body.find("\"userGameBucket\":{\"y\":2},\"return_user\": true}"),
              std::string::npos);
    EXPECT_EQ(lastLogged().header("retry"), "n");
}

TEST_F(PlatformServerTest, SaveUserRefusesAMissingOrUnsavedUserGameBeforeAnythingHappens) {
    login();
    const std::size_t before = logged().size();
    // A null user game and one whose id was never set are refused with different exceptions, both
    // thrown from the call itself, so the empty callback is never needed.
    EXPECT_THROW(client->SaveUser(nullptr, nullptr, std::string("{}"), {}), eng::ArgumentException);
    Stagehold::UserGame<test::TestPublicData> unsaved;
    EXPECT_THROW(client->SaveUser(nullptr, &unsaved, std::string("{}"), {}),
                 Stagehold::PlayerIDInvalidException);
    // Some frames pass before the check, so a request that had been queued in spite of the
    // exception would show in the log.
    engine.tickFrames(3);
    EXPECT_EQ(logged().size(), before);
    EXPECT_FALSE(cache.IsFilePresent("USER_DATA"));
}

TEST_F(PlatformServerTest, AFailedDownloadDeliversTheLocalCopy) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    // The first download has left a local copy on disk. The failed one is answered from it, so the
    // callback sees a success and the same user game, not the status 500.
    server.faults().set("GET", api("user"), RouteFault{RouteFault::Kind::Status, 500, 1});
    std::optional<UserResponse> second;
    client->GetUser([&](UserResponse& d) { second = d; });
    waitFor([&] { return second.has_value(); });
    EXPECT_TRUE(second->IsSuccessStatusCode);
    EXPECT_EQ(second->userGame.id, first->userGame.id);
}

TEST_F(PlatformServerTest, AfterARunThatEndedOfflineTheFirstDownloadAnswersFromTheLocalCopy) {
    login();
    std::optional<UserResponse> first;
    client->GetUser([&](UserResponse& d) { first = d; });
    waitFor([&] { return first.has_value(); });
    goOffline();
    // Only the network flag returns, without the client being told to go online. The run therefore
    // ends in its offline state although the network is there again.
    Stagehold::ServerUtils::NetworkReachable() = true;
    // Read before the new client is made, because making it destroys the old client and the
    // credentials that hold the token.
    const std::optional<std::string> token = client->AccessToken();

    makeClient();
    ASSERT_TRUE(client->LoadLocalGameFirst());
    // Device id and token are handed over directly, so the new client can go on without a login,
    // which would add a request to the server's log.
    client->ResumeConnection("device-7", token);
    const std::size_t before = logged().size();
    std::optional<UserResponse> local;
    client->GetUser([&](UserResponse& d) { local = d; });
    ASSERT_TRUE(local.has_value());
    EXPECT_TRUE(local->OfflineOk());
    EXPECT_EQ(logged().size(), before);
    // The choice of the local game holds for one download. After that first answer the client no
    // longer asks for the local game first.
    EXPECT_FALSE(client->LoadLocalGameFirst());
}

TEST_F(PlatformServerTest, LogoutDeletesTheCachesAndQueuesAndKeepsTheSettingsWhenAsked) {
    login();
    bool answered = false;
    client->GetSettings([&](Stagehold::JsonData&) { answered = true; });
    waitFor([&] { return answered; });
    goOffline();
    client->AddHC("quest", 5, {});
    client->MarkAsRead(3, {});
    // Keeping the settings spares that one file. The stored login, the offline state and both
    // queues go, so changes not yet sent are dropped with the logout.
    client->Logout(true);
    EXPECT_TRUE(cache.IsFilePresent("SETTINGS"));
    EXPECT_FALSE(queueExists("ADD_HC"));
    EXPECT_FALSE(queueExists("MARK_READ"));
    EXPECT_FALSE(cache.IsFilePresent("LOGIN_DATA"));
    EXPECT_FALSE(cache.IsFilePresent("OFFLINE"));
    EXPECT_TRUE(log.contains("PlatformServer logging out - keepSettings: True"));
    // A second logout works although the rest is already deleted, and this time the settings go
    // too.
    client->Logout(false);
    EXPECT_FALSE(cache.IsFilePresent("SETTINGS"));
}

}  // namespace
