/*
 * Checks how requests are built, sent and answered, using a fake HTTP client that records each
 * request at once. Callbacks run only on a later engine tick, so the tests look at the recorded
 * request first, then tick, then check what the callback saw. Credentials are put on a handler as
 * headers before it sends, and missing ones raise an exception instead. Several tests also read
 * the log, to prove that it shows paths and statuses but no bodies or passwords. The last part
 * checks the base address that the platform service picks.
 */
#include "platform-server/RequestHandler.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/FormatException.h"
#include "platform-server/PlatformService.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerUtils.h"
#include "tests/platform-server/ServerTest.h"

namespace {

using Stagehold::RequestHandler;
using Stagehold::ServerCredentials;
using Headers = std::vector<std::pair<std::string, std::string>>;

class RequestHandlerTest : public test::ServerTest {};

TEST_F(RequestHandlerTest, AGetCarriesExactlyTheBaseHeadersAndTheCallersOnes) {
    RequestHandler handler(url("SETTINGS") + "?x=1");
    handler.SetHeader("Extra", "1");
    int calls = 0;
    handler.PerformGet([&](const eng::HttpResponse&) { ++calls; });
    // One handler may send more than once, and its headers are the same the second time.
    handler.PerformGet([&](const eng::HttpResponse&) { ++calls; });
    ASSERT_EQ(http->requests().size(), 2u);
    for (const auto& recorded : http->requests()) {
        EXPECT_EQ(recorded.request.method, eng::HttpMethod::Get);
        EXPECT_EQ(recorded.request.url, url("SETTINGS") + "?x=1");
        EXPECT_EQ(recorded.request.read, eng::HttpReadMode::Text);
        // The whole list is compared, order included, so one header too many fails as surely as a
        // missing one.
        EXPECT_EQ(recorded.request.headers,
                  (Headers{{"Extra", "1"}, {"NewHttpClient", "true"}, {"X-Client-Platform", "android"}}));
    }
    EXPECT_EQ(calls, 0);  // never inside the send
    engine.tick(0.016);
    EXPECT_EQ(calls, 2);
    // No answer was set for this address, so the fake replies NotFound. The logged path has lost
    // the "?x=1" that the request itself carried.
    EXPECT_TRUE(
        log.contains("RequestHandler.PerformGet(/garden/api/settings) - StatusCode: (NotFound), "
                     "WebExceptionStatus: (), ReasonPhrase: (Not Found)"));
}

TEST_F(RequestHandlerTest, IosAndOverriddenPlatformsReachTheHeader) {
    engine.application().platform = eng::RuntimePlatform::IPhonePlayer;
    RequestHandler ios(url("SETTINGS"));
    EXPECT_EQ(ios.Platform(), "ios");
    // An override made after construction still counts for the next send and wins over the
    // engine's platform.
    ios.OverridePlatform("web");
    ios.PerformGetBytes([](const eng::HttpResponse&) {});
    EXPECT_EQ(header(lastRequest(), "X-Client-Platform"), "web");
    EXPECT_EQ(lastRequest().read, eng::HttpReadMode::Bytes);
}

TEST_F(RequestHandlerTest, JsonAndFormPostsSendTheirBodies) {
    http->respond(url("LOG"), 200, R"({"errors":[]})");
    RequestHandler json(url("LOG"));
    std::string body;
    // PostJson reads its answer as bytes, so the body is taken from r.bytes and not from r.text.
    // The callback writes to a local variable, which must live until the tick below.
    json.PostJson(R"({"a":1})",
                  [&](const eng::HttpResponse& r) { body = std::string(r.bytes.begin(), r.bytes.end()); });
    EXPECT_EQ(lastRequest().method, eng::HttpMethod::Post);
    EXPECT_EQ(lastRequest().body.kind, eng::HttpBody::Kind::Json);
    EXPECT_EQ(lastRequest().body.content, R"({"a":1})");
    EXPECT_EQ(lastRequest().read, eng::HttpReadMode::Bytes);

    RequestHandler form("https://auth.example.test/oauth/token");
    form.PostForm({{"grant_type", "password"}, {"password", "s3cret pa&ss"}},
                  [](const eng::HttpResponse&) {});
    EXPECT_EQ(lastRequest().body.kind, eng::HttpBody::Kind::Form);
    // The space becomes %20 and the ampersand %26. Left as it is, the "&" would cut the password
    // short and start another field.
    EXPECT_EQ(lastRequest().body.content, "grant_type=password&password=s3cret%20pa%26ss");
    engine.tick(0.016);
    EXPECT_EQ(body, R"({"errors":[]})");
    // The form's log shows the path and the status line only.
    EXPECT_TRUE(log.contains("RequestHandler.PostForm(/oauth/token) - StatusCode: (NotFound)"));
    EXPECT_FALSE(log.contains("s3cret"));
    EXPECT_FALSE(log.contains("\"a\""));
    EXPECT_FALSE(log.contains("errors"));
}

TEST_F(RequestHandlerTest, AnUnreachableServerCallsBackOnceWithTheTransportFailure) {
    http->failWith(url("SESSION"), eng::HttpTransportStatus::ConnectFailure, "Connection refused");
    RequestHandler handler(url("SESSION"));
    int calls = 0;
    eng::HttpResponse seen;
    handler.PerformGet([&](const eng::HttpResponse& r) {
        ++calls;
        // The response is copied, because it is examined after the callback has returned.
        seen = r;
    });
    // More ticks than the delivery needs, so that a second callback would be counted too.
    engine.tickFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seen.isSuccess());
    EXPECT_EQ(seen.transport, eng::HttpTransportStatus::ConnectFailure);
    EXPECT_TRUE(log.contains("WebExceptionStatus: (ConnectFailure)"));
    EXPECT_TRUE(
        log.contains("RequestHandler.PerformGet(/garden/api/session) - Exception: Connection refused"));
}

TEST_F(RequestHandlerTest, BadInputIsRefusedBeforeAnythingIsSent) {
    RequestHandler handler(url("SETTINGS"));
    // The constructor has already set this header, and setting a name twice is an error rather
    // than an overwrite.
    EXPECT_THROW(handler.SetHeader("NewHttpClient", "false"), eng::ArgumentException);
    handler.UnsetHeader("NewHttpClient");
    handler.UnsetHeader("absent");
    // One real unset empties the map: the constructor sets only NewHttpClient, and the platform
    // header joins at the send. Unsetting a name that is not there does nothing.
    EXPECT_TRUE(handler.headers.empty());
    // Empty, without a scheme, with a foreign scheme, and twice without a host. The constructor
    // takes them all; the exception comes from the send.
    for (const char* bad : {"", "platform.example.test/x", "ftp://host/x", "https://", "https:///path"}) {
        RequestHandler broken(bad);
        EXPECT_THROW(broken.PerformGet([](const eng::HttpResponse&) {}), eng::FormatException) << bad;
    }
    EXPECT_TRUE(http->requests().empty());
    EXPECT_EQ(RequestHandler::PathOf("http://h:80"), "/");
    // The path ends at the question mark, so the slash inside the query is not taken for part of
    // it. An address without a path gives "/".
    EXPECT_EQ(RequestHandler::PathOf("http://h/a/b?c=/d"), "/a/b");
}

TEST_F(RequestHandlerTest, CredentialsAreAppliedByWhatIsEnforcedAndHeld) {
    struct Case {
        std::optional<std::string> deviceId, token;
        bool enforceDevice, enforceToken;
        const char* error;  // nullptr: no error
        Headers added;
    };
    // The device id is checked before the token, so with both missing the first error names the
    // device. Enforcing only matters for what is missing: in the last case the token is sent
    // although nobody demands it.
    const Case cases[] = {
        {{}, {}, true, true, "Attempt to perform API call without device id.", {}},
        {{}, "tok", true, true, "Attempt to perform API call without device id.", {}},
        {"dev", {}, true, true, "Attempt to perform protected API call without login credentials.", {}},
        {{}, {}, false, true, "Attempt to perform protected API call without login credentials.", {}},
        {"dev", {}, true, false, nullptr, {{"device-id", "dev"}}},
        {{}, {}, false, false, nullptr, {}},
        {"dev", "tok", true, true, nullptr, {{"Authorization", "Bearer tok"}, {"device-id", "dev"}}},
        {{}, "tok", false, false, nullptr, {{"Authorization", "Bearer tok"}}},
    };
    for (const Case& c : cases) {
        ServerCredentials credentials;
        credentials.SetDeviceId(c.deviceId);
        credentials.SetAccessToken(c.token);
        EXPECT_EQ(credentials.HasAccessToken(), c.token.has_value());
        RequestHandler handler(url("GETUSER"));
        // Removes the constructor's own header, so that the comparison below sees only what
        // ApplyCredentials adds. For the error cases that is nothing, not even the device id that
        // was held when the token was missing.
        handler.headers.clear();
        if (c.error) {
            try {
                credentials.ApplyCredentials(handler, c.enforceDevice, c.enforceToken);
                ADD_FAILURE() << "no exception";
            } catch (const eng::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            credentials.ApplyCredentials(handler, c.enforceDevice, c.enforceToken);
        }
        EXPECT_EQ(Headers(handler.headers.begin(), handler.headers.end()), c.added);
    }
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(RequestHandlerTest, AmazonIsAnAndroidManufacturer) {
    EXPECT_TRUE(Stagehold::ServerUtils::IsAndroid());
    EXPECT_FALSE(Stagehold::ServerUtils::IsAmazon());
    Stagehold::ServerUtils::DeviceManufacturer() = "Amazon";
    EXPECT_TRUE(Stagehold::ServerUtils::IsAmazon());
    engine.application().platform = eng::RuntimePlatform::IPhonePlayer;
    EXPECT_FALSE(Stagehold::ServerUtils::IsAmazon());
    // Back on Android with the name in small letters, which shows that the comparison is
    // case-sensitive and that the platform alone is not enough.
    Stagehold::ServerUtils::DeviceManufacturer() = "amazon";
    engine.application().platform = eng::RuntimePlatform::Android;
    EXPECT_FALSE(Stagehold::ServerUtils::IsAmazon());
}

TEST(RequestHandlerClient, EveryHandlerSendsThroughTheEnginesSharedClient) {
    eng::Engine engine{test::engineOptions()};
    auto replacement = std::make_unique<eng::FakeHttpClient>();
    // The reference is taken before ownership moves to the engine. Moving the unique_ptr does not
    // move the object, so the reference still reaches the installed client.
    eng::FakeHttpClient& fake = *replacement;
    eng::setHttpClient(std::move(replacement));
    // The handlers are temporaries that are gone after the statement, yet their requests stay
    // recorded in the shared client.
    RequestHandler("https://h/x").PerformGet([](const eng::HttpResponse&) {});
    RequestHandler("https://h/y").PerformGet([](const eng::HttpResponse&) {});
    ASSERT_EQ(fake.requests().size(), 2u);
    EXPECT_EQ(fake.requests()[1].request.url, "https://h/y");
}

}  // namespace

namespace {

class PlatformServiceTest : public test::ServerTest {};

TEST_F(PlatformServiceTest, TheBaseAddressFollowsTheStagingChoice) {
    EXPECT_EQ(Stagehold::PlatformService(false).UrlBase(), Base);
    EXPECT_EQ(Stagehold::PlatformService(true).UrlBase(), "https://staging.example.test");
}

}  // namespace
