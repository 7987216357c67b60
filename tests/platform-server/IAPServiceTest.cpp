/*
 * Checks how purchase requests are written to the server and how its answers are read back into
 * response records. The fixture joins cache, credentials, connection and service, and the base
 * class supplies a fake HTTP client on which each test scripts its answers. Online, a request is
 * sent and answered over the next frames; offline or without an access token, confirm and check
 * answer inside the call with code 43. The tests also watch the log, which may show status and
 * codes but not the receipt.
 */
#include "platform-server/IAPService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform-server/ServerConnection.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"
#include "tests/platform-server/ServerTest.h"

namespace {

using Stagehold::CheckTransactionResponse;
using Stagehold::ConfirmIAPRequestData;
using Stagehold::ConfirmIAPResponse;
using Stagehold::IAPService;
using Codes = std::vector<std::int32_t>;

class IAPServiceTest : public test::ServerTest {
protected:
    // cache and credentials stand above connection and service because both are initialised with
    // them. Members are destroyed in reverse order, so these two go last.
    Stagehold::ServerOfflineCache cache;
    Stagehold::ServerCredentials credentials;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    IAPService service{false};
    // The empty last field is still sent, as jws_representation null.
    ConfirmIAPRequestData purchase{"T-7", "secret-receipt", "com.x.gems", std::nullopt};

    IAPServiceTest() {
        credentials.SetDeviceId("device-1");
        credentials.SetAccessToken("token-1");
        // The connection must exist and be initialised before service.Init, which takes a
        // reference to it.
        connection = std::make_unique<Stagehold::ServerConnection>(Base);
        connection->Init(cache, credentials);
        service.Init(credentials, cache, *connection);
    }

    // Returns an empty optional if no callback came within three frames; callers assert on it
    // before reading.
    std::optional<ConfirmIAPResponse> confirm() {
        std::optional<ConfirmIAPResponse> got;
        service.ConfirmIAP(purchase, [&](ConfirmIAPResponse& r) { got = r; });
        engine.tickFrames(3, 0.016);
        return got;
    }
};

TEST_F(IAPServiceTest, ConfirmAnswersByStatusAndCodes) {
    struct Case {
        int status;
        std::string body;
        bool success;
        Codes errors;
        bool hasData;
        bool consumed, failed, claimed;
    };
    // Success follows the status alone, so even "not json" counts as one, with code 0 standing in
    // its errors. Fields of the wrong type give 0 as well. Data needs both its id and its SKU:
    // with the SKU alone HasData is false and no code is added. For the 500 the body is ignored,
    // so its 802 does not show up.
    const Case cases[] = {
        {200,
         R"({"errors":[],"data":{"transaction_id":"T-7","sku":"com.x.gems"}})",
         true,
         {},
         true,
         false,
         false,
         false},
        {200, R"({"errors":[802]})", true, {802}, false, true, false, false},
        {200, R"({"errors":[803]})", true, {803}, false, false, true, false},
        {200, R"({"errors":[804]})", true, {804}, false, false, false, true},
        {200, R"({"errors":[]})", true, {}, false, false, false, false},
        {200, R"({"errors":[],"data":{"sku":"com.x.gems"}})", true, {}, false, false, false, false},
        {200, R"(not json)", true, {0}, false, false, false, false},
        {200, R"({"errors":"x","data":5})", true, {0}, false, false, false, false},
        {500,
         R"({"errors":[802],"data":{"transaction_id":"T-7","sku":"com.x.gems"}})",
         false,
         {},
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Scripts one answer for one URL, so it has to be repeated before each confirm.
        http->respondOnce(url("CONFIRM_IAP_ANDROID"), eng::FakeHttpClient::answer(c.status, c.body));
        const auto got = confirm();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->IsSuccessStatusCode, c.success);
        EXPECT_EQ(got->StatusCode, c.status);
        EXPECT_EQ(got->errors, c.errors);
        EXPECT_EQ(got->HasData(), c.hasData);
        EXPECT_EQ(got->BankTransAlreadyConsumed(), c.consumed);
        EXPECT_EQ(got->BankTransConfirmFailed(), c.failed);
        EXPECT_EQ(got->BankTransAlreadyClaimed(), c.claimed);
    }
    // The request: the record's four keys with the player's credentials; no log line holds the receipt.
    const eng::HttpRequest& sent = lastRequest();
    EXPECT_EQ(
        sent.body.content,
        R"({"transaction_id":"T-7","receipt":"secret-receipt","sku":"com.x.gems","jws_representation":null})");
    EXPECT_EQ(header(sent, "Authorization"), "Bearer token-1");
    EXPECT_EQ(header(sent, "device-id"), "device-1");
    // The log is not cleared between cases, so this covers every answer above, the failed and
    // unreadable ones included.
    EXPECT_FALSE(log.contains("secret-receipt"));
    EXPECT_FALSE(log.contains("transaction_id\":"));
}

TEST_F(IAPServiceTest, TheConfirmEndpointFollowsTheDevice) {
    struct Case {
        const char* manufacturer;
        const char* key;
    };
    // Only the middle manufacturer has an endpoint of its own; an unknown one falls back to the
    // same key as an empty one.
    const Case cases[] = {
        {"", "CONFIRM_IAP_ANDROID"}, {"Amazon", "CONFIRM_IAP_AMAZON"}, {"Samsung", "CONFIRM_IAP_ANDROID"}};
    for (const Case& c : cases) {
        Stagehold::ServerUtils::DeviceManufacturer() = c.manufacturer;
        confirm();
        EXPECT_EQ(lastRequest().url, url(c.key)) << c.manufacturer;
    }
}

TEST_F(IAPServiceTest, OfflineOrWithoutCredentialsConfirmAndCheckAnswerAtOnceAndCloseSendsNothing) {
    // Offline comes first with the token still set; then the connection is back and the token is
    // removed. Each condition is thus shown to be enough without the other.
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "no credentials");
        if (offline) {
            connection->GoOffline();
        } else {
            connection->GoOnline();
            credentials.SetAccessToken(std::nullopt);
        }
        const std::size_t sentBefore = http->requests().size();
        std::optional<ConfirmIAPResponse> confirmed;
        service.ConfirmIAP(purchase, [&](ConfirmIAPResponse& r) { confirmed = r; });
        std::optional<CheckTransactionResponse> checked;
        service.CheckTransaction("T-7", [&](CheckTransactionResponse& r) { checked = r; });
        service.CloseIAPTransaction("T-7");
        // Asserted before any frame is ticked, which proves that both callbacks ran inside their
        // calls.
        ASSERT_TRUE(confirmed);
        ASSERT_TRUE(checked);
        EXPECT_TRUE(confirmed->IsSuccessStatusCode);
        // Reported as a successful status with code 43, so the caller must look at the codes, not
        // only the status.
        EXPECT_EQ(confirmed->errors, Codes{43});
        EXPECT_EQ(checked->errors, Codes{43});
        // Gives a request that was queued by mistake the chance to go out before the count is
        // compared.
        engine.tickFrames(2, 0.016);
        EXPECT_EQ(http->requests().size(), sentBefore);
    }
}

TEST_F(IAPServiceTest, CheckAndCloseSendTheTransactionAndLogOnlyStatusAndCodes) {
    http->respondOnce(url("CHECK_TRANSACTION"),
                      eng::FakeHttpClient::answer(200, R"({"errors":[],"data":{"can_confirm":true}})"));
    std::optional<CheckTransactionResponse> checked;
    service.CheckTransaction("T-7", [&](CheckTransactionResponse& r) { checked = r; });
    engine.tickFrames(3, 0.016);
    ASSERT_TRUE(checked);
    ASSERT_TRUE(checked->data);
    EXPECT_TRUE(checked->data->can_confirm);
    EXPECT_EQ(lastRequest().body.content, R"({"transaction_id":"T-7"})");

    struct Case {
        int status;
        const char* body;
        const char* logged;  // nullptr: no error line
    };
    // A 404 is passed over although it is a failure, and so is code 16 on its own. Together with
    // another code, 16 is listed too: 16 and 802 give "16, 802".
    const Case cases[] = {
        {403, "", " - StatusCode: 403"},
        {400, "", " - StatusCode: 400"},
        {404, "", nullptr},
        {200, R"({"errors":[16,802]})", " - ResponseCode: 16, 802"},
        {200, R"({"errors":[16]})", nullptr},
    };
    for (const Case& c : cases) {
        // Each case counts its own error lines, so earlier ones have to go.
        log.clear();
        http->respondOnce(url("CLOSE_IAP"), eng::FakeHttpClient::answer(c.status, c.body));
        service.CloseIAPTransaction("T-7");
        engine.tickFrames(3, 0.016);
        EXPECT_EQ(lastRequest().url, url("CLOSE_IAP"));
        const auto errors = log.lines(eng::LogType::Error);
        if (c.logged == nullptr) {
            EXPECT_TRUE(errors.empty()) << c.status;
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.status;
            // Compares the whole line, so anything added to it, such as the transaction id, would
            // fail here.
            EXPECT_EQ(errors.front(), "[IAPService] " + url("CLOSE_IAP") + c.logged);
        }
    }
}

}  // namespace
