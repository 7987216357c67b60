/*
 * Checks how server answers become error codes, named conditions and cached text. The
 * ReturnedDataErrors tests build a ReturnedData by hand and ask it questions, so no request is
 * involved. The ResponsesTest cases instead queue an answer in the fake HTTP client, start a
 * request and tick the engine until the response reaches ProcessResponse, whose callback copies
 * out what the assertions need. The last test skips HTTP and runs the JSON reader directly with
 * the settings that JsonErrorHandler supplies for a mode.
 */
#include "platform-server/ReturnedData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "platform-server/EmptyData.h"
#include "platform-server/JsonData.h"
#include "platform-server/JsonErrorHandler.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerOfflineCache.h"
#include "tests/platform-server/ServerTest.h"

namespace {

using Stagehold::EmptyData;
using Stagehold::JsonData;
using Stagehold::JsonDeserialisationErrorHandling;
using Stagehold::ReturnedData;
using Codes = std::vector<std::int32_t>;

// Sets the fields directly instead of reading a response. The success flag covers 200 to 299
// inclusive, so 299 counts as success while 0 and 500 do not.
ReturnedData made(int status, Codes errors) {
    ReturnedData data;
    data.StatusCode = status;
    data.IsSuccessStatusCode = status >= 200 && status <= 299;
    data.errors = std::move(errors);
    return data;
}

TEST(ReturnedDataErrors, ErrorCodeHandling) {
    struct Case {
        int status;
        Codes errors;
        // Expected results of HasErrors(), HasErrors(true) and HasErrors(false), in that order;
        // ignoring, below, is the result when the ignored list is passed.
        bool plain, offline, online;
        Codes ignored;
        bool ignoring;
    };
    // A tolerated code is forgiven only when it stands alone on a successful status. With status
    // 200, {41} passes both HasErrors(true) and the ignored list {41}, but {41, 41} and {43, 41}
    // fail HasErrors(true). A status of 500 or 0 is an error even with an empty code list or with
    // its one code ignored.
    const Case cases[] = {
        {200, {}, false, false, false, {}, false},     {200, {41}, true, false, true, {41}, false},
        {200, {41, 41}, true, true, true, {41}, true}, {200, {43, 41}, true, false, true, {}, true},
        {200, {42}, true, true, true, {41, 43}, true}, {200, {16, 16}, true, true, true, {16}, true},
        {500, {16}, true, true, true, {16}, true},     {500, {}, true, true, true, {}, true},
        {0, {41}, true, true, true, {41}, true},
    };
    for (const Case& c : cases) {
        const ReturnedData data = made(c.status, c.errors);
        SCOPED_TRACE(data.DebugErrorInformation());
        EXPECT_EQ(data.HasErrors(), c.plain);
        EXPECT_EQ(data.HasErrors(true), c.offline);
        EXPECT_EQ(data.HasErrors(false), c.online);
        // Passing a list selects a different overload from the bool calls above.
        EXPECT_EQ(data.HasErrors(c.ignored), c.ignoring);
    }
}

TEST(ReturnedDataErrors, TextFormAndNamedConditions) {
    // Codes are joined with a bar in list order, and an empty list prints NONE. A status without a
    // name falls back to its number, as 299 does below.
    EXPECT_EQ(made(500, {23, 25}).DebugErrorInformation(),
              "ReturnedData StatusCode=InternalServerError has errors:(23|25)");
    EXPECT_EQ(made(200, {}).DebugErrorInformation(), "ReturnedData StatusCode=OK has errors:(NONE)");
    EXPECT_EQ(made(299, {}).DebugErrorInformation(), "ReturnedData StatusCode=299 has errors:(NONE)");
    struct Case {
        Codes errors;
        bool game, user, userGame, reload, ok, error, nope;
    };
    // Each row holds for a 200 status, so the conditions come from the codes and not from a failed
    // request. They are independent of one another: {30, 103} raises both userGame and reload, and
    // {41, 42, 43} raises all three offline answers together.
    const Case cases[] = {
        {{23}, true, false, false, false, false, false, false},
        {{101}, true, false, false, false, false, false, false},
        {{24, 102}, false, true, false, false, false, false, false},
        {{104}, false, false, true, false, false, false, false},
        {{30, 103}, false, false, true, true, false, false, false},
        {{41, 42, 43}, false, false, false, false, true, true, true},
        {{}, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const ReturnedData d = made(200, c.errors);
        EXPECT_EQ(d.GameInMaintenance(), c.game);
        EXPECT_EQ(d.UserMaintenance(), c.user);
        EXPECT_EQ(d.UserGameMaintenance(), c.userGame);
        EXPECT_EQ(d.Reload(), c.reload);
        EXPECT_EQ(d.OfflineOk(), c.ok);
        EXPECT_EQ(d.OfflineError(), c.error);
        EXPECT_EQ(d.OfflineNope(), c.nope);
    }
    // The tables above use bare numbers, so the enum values behind them are pinned here;
    // renumbering the enum would otherwise go unnoticed.
    EXPECT_EQ(static_cast<int>(Stagehold::Constants::errors::ERROR_EMAIL_SUBSCRIPTION_FAILED), 55);
    EXPECT_EQ(static_cast<int>(Stagehold::Constants::errors::OFFLINE_OK), 41);
}

class ResponsesTest : public test::ServerTest {};

TEST_F(ResponsesTest, EmptyDataReadsErrorsAndCallsBackOnceWhateverCame) {
    struct Case {
        int status;
        std::string body;
        Codes errors;
        bool hasErrors;
    };
    // A successful answer that does not parse, whether plain text or cut short, yields the single
    // code 0. With status 400 the body's code 16 is not taken over: the list stays empty, yet
    // HasErrors() is true because of the status.
    const Case cases[] = {
        {200, R"({"errors":[]})", {}, false},  {200, R"({"errors":[16,23],"other":{"x":1}})", {16, 23}, true},
        {200, "not json", {0}, true},          {200, R"({"errors":[1,)", {0}, true},
        {400, R"({"errors":[16]})", {}, true},
    };
    for (const Case& c : cases) {
        // The answer is queued for one request only, so each case has to register its own before
        // posting.
        http->respondOnce(url("ADD_ACCOUNT"), eng::FakeHttpClient::answer(c.status, c.body));
        int calls = 0;
        Codes seen;
        bool seenHasErrors = false;
        // The results are copied into locals because the assertions run after the callback has
        // returned.
        auto data = std::make_shared<EmptyData>([&](EmptyData& d) {
            ++calls;
            seen = d.errors;
            seenHasErrors = d.HasErrors();
        });
        Stagehold::RequestHandler handler(url("ADD_ACCOUNT"));
        // The lambda holds its own shared_ptr, so the data object lives until the response has
        // been handled.
        handler.PostJson("{}", [data](const eng::HttpResponse& r) { data->ProcessResponse(r); });
        engine.tickFrames(2);
        EXPECT_EQ(calls, 1) << c.body;
        EXPECT_EQ(seen, c.errors) << c.body;
        EXPECT_EQ(seenHasErrors, c.hasErrors) << c.body;
    }
    // An unreadable body must not be copied into the log.
    EXPECT_FALSE(log.contains("not json"));
}

TEST_F(ResponsesTest, JsonDataKeepsTheBodyAndOnlyTheSettingsAnswerWritesTheSettingsCache) {
    http->respond(url("SETTINGS"), 200, R"({"settings":{"a":1}})");
    http->respond(url("ERASE_DATA"), 200, R"({"errors":[]})");
    std::string seen;
    // Another JSON-data call (the account deletion) leaves the settings cache alone.
    auto other = std::make_shared<JsonData>([&](JsonData& d) { seen = d.jsonString; });
    Stagehold::RequestHandler otherHandler(url("ERASE_DATA"));
    otherHandler.PerformGet([other](const eng::HttpResponse& r) { other->ProcessResponse(r); });
    // The response is handled during these ticks. The absence check below has to come before the
    // settings request, which creates that very file.
    engine.tickFrames(2);
    EXPECT_EQ(seen, R"({"errors":[]})");
    EXPECT_FALSE(Stagehold::ServerOfflineCache().IsFilePresent("SETTINGS"));

    auto data = std::make_shared<JsonData>([&](JsonData& d) { seen = d.jsonString; });
    data->WritesSettingsCache = true;
    // The file name is already that of the settings cache; WritesSettingsCache is what this test
    // switches on to have the answer stored there.
    EXPECT_EQ(data->cacheFileName, Stagehold::Constants::CacheFileNames().at("SETTINGS"));
    Stagehold::RequestHandler handler(url("SETTINGS"));
    handler.PerformGet([data](const eng::HttpResponse& r) { data->ProcessResponse(r); });
    engine.tickFrames(2);
    EXPECT_EQ(seen, R"({"settings":{"a":1}})");
    EXPECT_EQ(Stagehold::ReturnedDataSerialiser().Deserialise(data->cacheFileName), seen);
}

// Two members in a fixed order let a case break one of them and show what happened to the other.
struct Probe {
    int a = 0;
    std::string b;
    static void describe(eng::json::Members<Probe>& m) { m.member("a", &Probe::a).member("b", &Probe::b); }
};

TEST_F(ResponsesTest, JsonErrorPolicyByMode) {
    using M = JsonDeserialisationErrorHandling;
    // reads is the expected success of the whole read, and a is the value left in the probe
    // afterwards, also when the read fails.
    struct Case {
        M mode;
        const char* text;
        bool reads;
        int a;
    };
    // A value of the wrong kind leaves a at its default 0, and only AlwaysError turns that into a
    // failure. Text that is cut short fails under ErrorWhenTruncated and AllowSchemaChanges, but a
    // keeps the 1 read before the cut, so a failed overwrite is not rolled back. The undefined
    // mode 7 gives the same result as SwallowAllErrors.
    const Case cases[] = {
        {M::SwallowAllErrors, R"({"a":"x","b":"ok"})", true, 0},
        {static_cast<M>(7), R"({"a":"x","b":"ok"})", true, 0},
        {M::AlwaysError, R"({"a":"x","b":"ok"})", false, 0},
        {M::ErrorWhenTruncated, R"({"a":"x","b":"ok"})", true, 0},
        {M::ErrorWhenTruncated, R"({"a":1,"b":"o)", false, 1},
        {M::AllowSchemaChanges, R"({"a":"x","b":"ok"})", true, 0},
        {M::AllowSchemaChanges, R"({"a":[1],"b":"ok"})", true, 0},
        {M::AllowSchemaChanges, R"({"a":1,"b":)", false, 1},
    };
    for (const Case& c : cases) {
        // The error list is shared static state. Without clearing it, the second case would find
        // two entries where one is expected.
        Stagehold::ServerConstants::deserialisationErrors().clear();
        Probe probe;
        const Stagehold::JsonErrorHandler handler(c.text, c.mode);
        const bool ok = eng::json::fromJsonOverwrite(c.text, probe, handler.JsonSettings()).ok();
        EXPECT_EQ(ok, c.reads) << c.text << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(probe.a, c.a) << c.text;
        // b is compared only after a successful read; when it is, it must have been read even
        // though a was unusable.
        if (ok) {
            EXPECT_EQ(probe.b, "ok");
        }
        // Swallowed errors are recorded too: each case leaves exactly one entry, whether or not
        // the read succeeded.
        EXPECT_EQ(Stagehold::ServerConstants::deserialisationErrors().size(), 1u) << c.text;
    }
    EXPECT_TRUE(log.contains("Returned data deserialization error"));
    // Every text above contains the quoted name b, so finding it in the log would mean that answer
    // text had leaked there.
    EXPECT_FALSE(log.contains("\"b\""));
}

}  // namespace
