// The server client's request layer against the local server on loopback, through the engine's real
// HTTP client: what each call sends is read back from the server's request log.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "platform-server/Constants.h"
#include "platform-server/LoginData.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/SessionData.h"
#include "tests/support/EngineTest.h"

namespace {

using glissom::server::LocalServer;
using glissom::server::ServerRequest;

// Checks the lower request layer: credentials put headers on a request handler, the handler sends,
// and a data record parses the answer and then calls back. Each test ticks the engine until that
// callback sets a flag, then compares the record with the last entry of the server's request log.
// The constructor starts the server and injects its address before any endpoint is looked up. The
// credentials begin with a device id only, so a protected call first needs an access token.
class ClientAgainstServerTest : public test::EngineTest {
protected:
    // The server starts first because its base address goes into the constants. The constants
    // receive a pointer to asset, which is a member and so lives for the whole test.
    ClientAgainstServerTest() {
        EXPECT_TRUE(server.start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        asset.APINAME = "glissom";
        asset.PRODUCTION_SERVER_URL = server.platformBase();
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        credentials.SetDeviceId("device-7");
    }

    std::string url(const std::string& key) const {
        return server.platformBase() + Stagehold::Constants::UrlEndpoints().at(key);
    }
    // Ticks until the flag is set, by wall time: the answer comes over a real socket.
    void waitFor(const bool& done) {
        // The flag comes in by reference, so the lambda sees the callback change it; a copy would
        // stay false. A failed ASSERT here leaves only this helper, and the test body runs on.
        ASSERT_TRUE(engine.runUntil([&] { return done; }, 100000, 10.0));
    }
    ServerRequest lastLogged() {
        auto entries = server.requestLog().entries();
        // An empty log gives a default request, so the comparisons fail normally instead of
        // reading the back of an empty vector.
        return entries.empty() ? ServerRequest{} : entries.back();
    }

    LocalServer server;
    Stagehold::ServerConstants asset;
    Stagehold::ServerCredentials credentials;
};

TEST_F(ClientAgainstServerTest, ALoginThenAProtectedCallSendTheirHeadersAndParseTheAnswers) {
    bool loggedIn = false;
    // The response lambda holds a shared pointer to the record, which keeps it alive until the
    // answer has been processed.
    auto login = std::make_shared<Stagehold::LoginData>([&](Stagehold::LoginData&) { loggedIn = true; });
    Stagehold::RequestHandler loginHandler(url("LOGIN"));
    // The two flags ask for the device id and the access token. There is no token before the
    // login, so the second is false and the Authorization header is expected to be empty.
    credentials.ApplyCredentials(loginHandler, true, false);
    loginHandler.PostJson("{}", [login](const eng::HttpResponse& r) { login->ProcessResponse(r); });
    waitFor(loggedIn);
    ASSERT_FALSE(login->HasErrors());
    ASSERT_FALSE(login->access_token.empty());
    EXPECT_FALSE(login->userAccount.user_id.empty());
    ServerRequest sent = lastLogged();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/platform/glissom/api/loginNative");
    EXPECT_EQ(sent.header("device-id"), "device-7");
    EXPECT_EQ(sent.header("X-Client-Platform"), "android");
    EXPECT_EQ(sent.header("Authorization"), "");
    EXPECT_EQ(sent.body, "{}");

    // The token has to be set before the credentials are applied to the session handler, since a
    // protected call without one throws.
    credentials.SetAccessToken(login->access_token);
    bool answered = false;
    auto session =
        std::make_shared<Stagehold::SessionData>([&](Stagehold::SessionData&) { answered = true; });
    Stagehold::RequestHandler sessionHandler(url("SESSION"));
    credentials.ApplyCredentials(sessionHandler, true, true);
    sessionHandler.PerformGet([session](const eng::HttpResponse& r) { session->ProcessResponse(r); });
    waitFor(answered);
    EXPECT_FALSE(session->HasErrors());
    EXPECT_GT(session->time, 1700000000u);
    sent = lastLogged();
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.path, "/platform/glissom/api/session");
    // The log keeps the token only as its redacted form.
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + server.requestLog().redacted(login->access_token));
    EXPECT_EQ(sent.header("device-id"), "device-7");
}

TEST_F(ClientAgainstServerTest, AProtectedCallWithAForeignTokenIsRefused) {
    credentials.SetAccessToken("not-a-token-of-this-server");
    bool answered = false;
    auto session =
        std::make_shared<Stagehold::SessionData>([&](Stagehold::SessionData&) { answered = true; });
    Stagehold::RequestHandler handler(url("SESSION"));
    credentials.ApplyCredentials(handler, true, true);
    handler.PerformGet([session](const eng::HttpResponse& r) { session->ProcessResponse(r); });
    waitFor(answered);
    EXPECT_TRUE(session->HasErrors());
    // A refusal still reaches the record and its callback, with the HTTP status kept and the
    // errors set. The client's own log must not show the token.
    EXPECT_EQ(session->StatusCode, 401);
    EXPECT_FALSE(session->IsSuccessStatusCode);
    EXPECT_FALSE(log.contains("not-a-token-of-this-server"));
}

TEST_F(ClientAgainstServerTest, AProtectedCallWithoutCredentialsRaisesBeforeAnythingIsSent) {
    Stagehold::ServerCredentials none;
    Stagehold::RequestHandler handler(url("SESSION"));
    const auto before = server.requestLog().size();
    EXPECT_THROW(
        {
            try {
                none.ApplyCredentials(handler, true, true);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Attempt to perform API call without device id.");
                // The exception is thrown on after its text is compared, because EXPECT_THROW has
                // to see it leave the block.
                throw;
            }
        },
        std::exception);
    // With the device id in place the same call gets as far as the token check, which shows the
    // order of the two checks.
    none.SetDeviceId("device-7");
    EXPECT_THROW(
        {
            try {
                none.ApplyCredentials(handler, true, true);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Attempt to perform protected API call without login credentials.");
                throw;
            }
        },
        std::exception);
    // A few frames give a wrongly queued request the chance to go out before the log size is
    // compared.
    engine.tickFrames(3);
    EXPECT_EQ(server.requestLog().size(), before);
}

}  // namespace
