/*
 * Runs server answers through the response records and checks what each one keeps, reports as an
 * error and writes to the log. A test queues an answer at the fake client, applies the
 * credentials, sends through a RequestHandler and ticks the engine, upon which the record parses
 * the response and calls its owner back. Tokens and codes are planted in the traffic and then
 * searched for in the log, where they must not appear. The closing tests need no server: they
 * check the JSON lists of queued records and the fields of an error report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Json/Json.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "platform-server/AddHC.h"
#include "platform-server/ErrorLog.h"
#include "platform-server/FriendCodeData.h"
#include "platform-server/GetAccountsData.h"
#include "platform-server/HCTransactionData.h"
#include "platform-server/InvalidDataException.h"
#include "platform-server/LoginData.h"
#include "platform-server/MarkAsRead.h"
#include "platform-server/MarkListAsRead.h"
#include "platform-server/PlayerIDInvalidException.h"
#include "platform-server/PublicCounterData.h"
#include "platform-server/PublicCountersListData.h"
#include "platform-server/QuorrelBindData.h"
#include "platform-server/QuorrelLoginData.h"
#include "platform-server/QuorrelLoginGetCodeData.h"
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/SessionData.h"
#include "platform-server/SpendHC.h"
#include "platform-server/SubscriptionData.h"
#include "tests/platform-server/ServerTest.h"

namespace Stagehold {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Starts with both credentials held, so a protected call passes unless a test takes one away.
class ResponseRecordsTest : public test::ServerTest {
protected:
    ServerCredentials credentials;

    ResponseRecordsTest() {
        credentials.SetDeviceId("dev-9");
        credentials.SetAccessToken("tok-secret-123");
    }

    // Sends one call as the client does and hands back the parsed answer once it came.
    template <class Data, class Send>
    std::shared_ptr<Data> call(const std::string& key, bool enforceToken, int status, const std::string& body,
                               Send send) {
        // The answer has to be queued before the send. It serves a single request, so several
        // calls to one address can each get their own.
        http->respondOnce(url(key), eng::FakeHttpClient::answer(status, body));
        int calls = 0;
        // The counter is captured by reference, which holds because the ticks happen inside this
        // function.
        auto data = std::make_shared<Data>([&calls](Data&) { ++calls; });
        RequestHandler handler(url(key));
        // The device id is demanded for every call made here, while the token is demanded only
        // where the caller asks for it.
        credentials.ApplyCredentials(handler, true, enforceToken);
        // The lambda holds a share of the record, which keeps it alive until the response has been
        // delivered.
        send(handler, [data](const eng::HttpResponse& r) { data->ProcessResponse(r); });
        // Two frames, so that a record calling its owner twice would show in the count.
        engine.tickFrames(2);
        EXPECT_EQ(calls, 1) << key;
        return data;
    }

    // The names stand in byte order, capitals before small letters, which puts device-id last. The
    // comparison with the recorded headers depends on that order.
    Headers protectedHeaders() const {
        return {{"Authorization", "Bearer tok-secret-123"},
                {"NewHttpClient", "true"},
                {"X-Client-Platform", "android"},
                {"device-id", "dev-9"}};
    }
};

TEST_F(ResponseRecordsTest, ProtectedCallsSendTheirRequestAndParseTheAnswer) {
    AddHC earned;
    earned.source = "quest";
    earned.amount = 5;
    earned.last_transaction = 3;
    auto hc = call<HCTransactionData>(
        "ADD_HC", true, 200, R"({"errors":[],"hc_transaction_id":4,"current_hc":105})",
        [&](RequestHandler& h, auto cb) { h.PostJson(eng::json::toJson(earned), cb); });
    EXPECT_EQ(lastRequest().method, eng::HttpMethod::Post);
    EXPECT_EQ(lastRequest().url, std::string(Base) + "/garden/api/hc/earn");
    EXPECT_EQ(lastRequest().headers, protectedHeaders());
    // Compared as text, so this also fixes the order in which the fields are written.
    EXPECT_EQ(lastRequest().body.content, R"({"source":"quest","amount":5,"last_transaction":3})");
    EXPECT_EQ(hc->hc_transaction_id, 4);
    EXPECT_EQ(hc->current_hc, 105);
    EXPECT_FALSE(hc->HasErrors());
    // Transaction ids are 64-bit end to end, in the answer and in the last transaction sent.
    earned.last_transaction = 8'589'934'597;
    hc = call<HCTransactionData>(
        "ADD_HC", true, 200, R"({"errors":[],"hc_transaction_id":8589934598,"current_hc":110})",
        [&](RequestHandler& h, auto cb) { h.PostJson(eng::json::toJson(earned), cb); });
    EXPECT_EQ(lastRequest().body.content, R"({"source":"quest","amount":5,"last_transaction":8589934597})");
    // 8589934598 is 2^33 + 6, so a 32-bit step anywhere on the way would leave just 6. The
    // transaction sent above is 2^33 + 5 and would shrink to 5.
    EXPECT_EQ(hc->hc_transaction_id, 8'589'934'598);

    auto session = call<SessionData>("SESSION", true, 200, R"({"time":1767225600,"version":3})",
                                     [](RequestHandler& h, auto cb) { h.PerformGet(cb); });
    EXPECT_EQ(lastRequest().method, eng::HttpMethod::Get);
    EXPECT_EQ(lastRequest().read, eng::HttpReadMode::Text);
    EXPECT_EQ(lastRequest().headers, protectedHeaders());
    EXPECT_EQ(session->time, 1767225600u);
    EXPECT_EQ(session->version, 3);

    auto accounts = call<GetAccountsData>(
        "GET_ACCOUNTS", true, 200,
        R"({"userAccounts":[{"account_type":6,"user_id":"u"},{"account_type":6},{"account_type":10}]})",
        [](RequestHandler& h, auto cb) { h.PerformGet(cb); });
    // The list keeps all three entries, even the one without a user_id. The set of types below
    // folds the two sixes into one, giving {6, 10}.
    EXPECT_EQ(accounts->userAccounts.size(), 3u);
    EXPECT_EQ(accounts->GetAccountTypes(), (std::set<std::int32_t>{6, 10}));
    EXPECT_TRUE(accounts->ContainsAccountType(10));
    EXPECT_FALSE(accounts->ContainsAccountType(9));

    auto code = call<FriendCodeData>("FRIEND_CODE", true, 200,
                                     R"({"code":"AB12","num_uses":2,"expires":"2027-01-01T00:00:00Z"})",
                                     [](RequestHandler& h, auto cb) { h.PerformGetBytes(cb); });
    EXPECT_EQ(code->code, "AB12");
    EXPECT_EQ(code->num_uses, 2);
    EXPECT_EQ(code->expires, "2027-01-01T00:00:00Z");
    EXPECT_TRUE(log.contains("FriendCodeData:"));

    auto subscribed = call<SubscriptionData>("SUBSCRIBE", true, 500, R"({"success":true})",
                                             [](RequestHandler& h, auto cb) { h.PostJson("{}", cb); });
    EXPECT_FALSE(subscribed->success);  // a failed exchange leaves the payload
    // The error list is empty although the call failed with status 500, so a caller must ask
    // HasErrors() and not look at the list alone.
    EXPECT_TRUE(subscribed->HasErrors());
    EXPECT_TRUE(subscribed->errors.empty());
    EXPECT_FALSE(log.contains("tok-secret-123"));
}

TEST_F(ResponseRecordsTest, TheLoginAnswerIsCachedAndItsTokenNeverLogged) {
    // A login happens before there is a token. The call passes enforceToken as false, and the
    // expected headers then have no Authorization.
    credentials.SetAccessToken(std::nullopt);
    const std::string body =
        R"({"errors":[],"userAccount":{"user_id":"u1","account_type":6},"access_token":"tok-new-456"})";
    auto login =
        call<LoginData>("LOGIN", false, 200, body, [](RequestHandler& h, auto cb) { h.PostJson("{}", cb); });
    EXPECT_EQ(lastRequest().headers,
              (Headers{{"NewHttpClient", "true"}, {"X-Client-Platform", "android"}, {"device-id", "dev-9"}}));
    EXPECT_EQ(login->access_token, "tok-new-456");
    EXPECT_EQ(login->userAccount.user_id, "u1");
    EXPECT_EQ(login->cacheFileName, Constants::CacheFileNames().at("LOGIN_DATA"));
    // The cache gives back the whole answer character for character, token included. Only the log
    // has to do without it.
    EXPECT_EQ(ReturnedDataSerialiser().Deserialise(login->cacheFileName), body);
    EXPECT_FALSE(log.contains("tok-new-456"));

    // Without any credential the protected call raises before anything is sent.
    ServerCredentials none;
    RequestHandler handler(url("GETUSER"));
    // The login above has already been recorded, so the test compares counts instead of expecting
    // an empty list.
    const std::size_t sent = http->requests().size();
    EXPECT_THROW(none.ApplyCredentials(handler, true, true), eng::InvalidOperationException);
    EXPECT_EQ(http->requests().size(), sent);
}

TEST_F(ResponseRecordsTest, CounterAnswers) {
    struct Case {
        std::string body;
        std::vector<std::int32_t> errors;
        std::string key;
        int value;
    };
    // Counters sit under names that vary, beside "errors". With two of them the later one is kept,
    // hence "b" with 2. An error code does not stop the counter from being read, and unknown
    // fields such as created_on do no harm. Members that are not objects are passed over, leaving
    // an empty key and 0. Text that is not JSON, or is a list, gives the single error 0.
    const Case cases[] = {
        {R"({"errors":[],"a":{"counter_key":"a","counter_value":1},"b":{"counter_key":"b","counter_value":2}})",
         {},
         "b",
         2},
        {R"({"errors":[16],"a":{"counter_key":"a","counter_value":7,"created_on":5,"id":3}})", {16}, "a", 7},
        {R"({"errors":[],"a":5,"b":[1]})", {}, "", 0},
        {"not json", {0}, "", 0},
        {"[1,2]", {0}, "", 0},
    };
    for (const Case& c : cases) {
        // Each case is answered with status 200, so differences in the errors come from the body
        // alone.
        auto counter = call<PublicCounterData>("COUNTER_CHECK", true, 200, c.body,
                                               [](RequestHandler& h, auto cb) { h.PostJson("{}", cb); });
        EXPECT_EQ(counter->errors, c.errors) << c.body;
        EXPECT_EQ(counter->Counter.counter_key, c.key) << c.body;
        EXPECT_EQ(counter->Counter.counter_value, c.value) << c.body;
    }
    auto list = call<PublicCountersListData>("COUNTER_CHECK", true, 200,
                                             R"({"success":true,"counters":{"k":{"counter_value":9}}})",
                                             [](RequestHandler& h, auto cb) { h.PostJson("{}", cb); });
    // The entry has no counter_key of its own, so it is found by its name in the "counters"
    // object.
    EXPECT_EQ(list->GetCounterValue("k"), 9);
    // An unknown key gives 0, which a caller cannot tell from a counter that stands at 0.
    EXPECT_EQ(list->GetCounterValue("absent"), 0);
}

TEST_F(ResponseRecordsTest, MakerAccountAnswersKeepTheirBodiesOutOfTheLog) {
    const std::string tokenUrl = "https://auth.example.test/oauth/token";
    struct Case {
        int status;
        std::string body;
        int seenStatus;
        bool success;
        std::string error;
    };
    // A 400 with invalid_grant or invalid_request is reported as a successful 200 that still
    // carries its error, whereas invalid_client stays a failed 400. Code that uses this record
    // therefore has to read error even when IsSuccessStatusCode is true.
    const Case cases[] = {
        {200, R"({"access_token":"AT-1","refresh_token":"RT-1","expires_in":3600,"token_type":"Bearer"})",
         200, true, ""},
        {400, R"({"error":"invalid_grant","error_description":"expired"})", 200, true, "invalid_grant"},
        {400, R"({"error":"invalid_request"})", 200, true, "invalid_request"},
        {400, R"({"error":"invalid_client"})", 400, false, "invalid_client"},
        {500, "", 500, false, ""},
    };
    for (const Case& c : cases) {
        // All cases share one address, and each uses up the answer queued for it here.
        http->respondOnce(tokenUrl, eng::FakeHttpClient::answer(c.status, c.body));
        int calls = 0;
        auto data =
            std::make_shared<QuorrelLoginGetOAuthTokenData>([&](QuorrelLoginGetOAuthTokenData&) { ++calls; });
        RequestHandler handler(tokenUrl);
        handler.PostForm({{"code", "CODE-1"}, {"client_secret", asset.OAUTH_CLIENT_SECRET}},
                         [data](const eng::HttpResponse& r) { data->ProcessResponse(r); });
        engine.tickFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(data->StatusCode, c.seenStatus) << c.body;
        EXPECT_EQ(data->IsSuccessStatusCode, c.success) << c.body;
        EXPECT_EQ(data->error, c.error) << c.body;
    }
    EXPECT_TRUE(log.contains("QuorrelLoginGetOAuthTokenData response:NULL"));

    http->respondOnce(url("QUORREL_LOGIN_BIND"),
                      eng::FakeHttpClient::answer(200, R"({"account_id":"acc","language":"de"})"));
    auto bind = std::make_shared<QuorrelBindData>([](QuorrelBindData&) {});
    RequestHandler bindHandler(url("QUORREL_LOGIN_BIND"));
    // This request and the login one below are both sent before the engine ticks, so each record
    // must receive the answer of its own address.
    bindHandler.PerformGetBytes([bind](const eng::HttpResponse& r) { bind->ProcessResponse(r); });
    http->respondOnce(url("QUORREL_LOGIN"),
                      eng::FakeHttpClient::answer(200, R"({"player_id":"p","email_sent":true})"));
    auto login = std::make_shared<QuorrelLoginData>([](QuorrelLoginData&) {});
    RequestHandler loginHandler(url("QUORREL_LOGIN"));
    loginHandler.PerformGetBytes([login](const eng::HttpResponse& r) { login->ProcessResponse(r); });
    engine.tickFrames(2);
    EXPECT_EQ(bind->account_id, "acc");
    EXPECT_TRUE(login->email_sent);
    EXPECT_TRUE(log.contains("QuorrelBind response:200 OK"));
    EXPECT_TRUE(log.contains("QuorrelLogin response:200 OK"));
    // The closing quote in the fourth entry ties the search to the value in the body, as the bare
    // letters also begin ordinary words like "account". The last entry comes from an
    // error_description.
    for (const char* secret : {"AT-1", "RT-1", "CODE-1", "acc\"", "expired"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

TEST(QueueRecords, ListsGrowOldestFirst) {
    MarkAsRead seven;
    seven.id = 7;
    const std::string one = seven.CreateNewList();
    EXPECT_EQ(one, R"([{"id":7}])");
    MarkAsRead eight;
    eight.id = 8;
    EXPECT_EQ(eight.AddToList(one), R"([{"id":7},{"id":8}])");
    // An empty list is valid input and simply gains its first record.
    EXPECT_EQ(eight.AddToList("[]"), R"([{"id":8}])");
    // Anything that is not a list raises an exception instead of silently starting a new one, so
    // the caller decides what happens to the old text.
    EXPECT_THROW(eight.AddToList("{\"id\":1}"), InvalidDataException);
    EXPECT_THROW(eight.AddToList("garbage"), InvalidDataException);

    SpendHC spend;
    spend.item = "net";
    spend.cost = 3;
    spend.quantity = 2;
    spend.last_transaction = 9;
    EXPECT_EQ(spend.CreateNewList(), R"([{"item":"net","cost":3,"quantity":2,"last_transaction":9}])");
    MarkListAsRead marks;
    marks.ids = {1, 2};
    EXPECT_EQ(marks.CreateNewList(), R"([{"ids":[1,2]}])");
}

TEST(QueueRecords, AnErrorReportNamesItsLogType) {
    // The log type goes in as the last argument and is stored as its name, not its number.
    const ErrorLog report(31, "1.2", "msg", "trace", "console", "user", "77", true, "Pixel", "h1",
                          eng::LogType::Exception);
    EXPECT_EQ(report.log_type, "Exception");
    EXPECT_FALSE(report.is_editor);
    EXPECT_TRUE(report.android);
    // The full text fixes the field order: log_type comes third although it was passed last.
    // is_editor is no constructor argument and stays false.
    EXPECT_EQ(
        eng::json::toJson(report),
        R"({"code":31,"version":"1.2","log_type":"Exception","msg":"msg","trace":"trace","console":"console",)"
        R"("userdata":"user","build":"77","android":true,"model":"Pixel","hacks_version":"h1","is_editor":false})");
    EXPECT_EQ(ErrorLog(0, "", "", "", "", "", "", false, "", "", eng::LogType::Assert).log_type, "Assert");
    EXPECT_STREQ(PlayerIDInvalidException().what(), "The player id is invalid.");
}

}  // namespace
}  // namespace Stagehold
