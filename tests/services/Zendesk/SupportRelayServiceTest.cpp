/*
 * Checks the HTTP exchange between SupportRelayService and the support relay by scripting answers
 * on the rig's http object and reading back the requests that went out. The service holds a
 * pointer to the rig's config and asks a callback for credentials, so a test can change the
 * address or the identity between calls without building a new service. Each call gives a task
 * with an optional conversation: a usable answer fills it, while a refusal, a transport failure,
 * an unreadable body or incomplete settings leave it empty.
 */
#include "services/Zendesk/SupportRelayService.h"

#include <gtest/gtest.h>

#include <string>

#include "services/Zendesk/SupportMessage.h"
#include "tests/services/Zendesk/ZendeskTestRig.h"

namespace {
namespace zendesk_test {

using namespace ::zendesk_test;

using Quorrel::Zendesk::SupportConversation;
using Quorrel::Zendesk::SupportCredentials;
using Quorrel::Zendesk::SupportMessage;
using Quorrel::Zendesk::SupportRelayService;
using Quorrel::Zendesk::ZendeskMessageSender;

class SupportRelayServiceTest : public ::zendesk_test::ZendeskRig {
protected:
    // Runs frames until the task ends, 100 at most, so a request that is never answered fails the
    // expectation and does not loop for ever.
    std::optional<SupportConversation> Await(eng::Task<std::optional<SupportConversation>> task) {
        for (int i = 0; i < 100 && !task.isCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.isCompletedSuccessfully());
        return task.result();
    }

    SupportCredentials credentials{Device, Token, "production", "glissom"};
    // The callback reads the credentials field each time it is called, so assigning that field in
    // a test is enough to change the identity.
    SupportRelayService relay{&config,
                              [this] { return eng::Task<SupportCredentials>::fromResult(credentials); }};
};

TEST_F(SupportRelayServiceTest, TheAddressDropsTrailingSlashesAndTheIdentityGoesInHeadersOnly) {
    // One trailing slash and three must give the same address, so all of them are cut and not just
    // the last.
    for (const char* base : {RelayBase, "http://127.0.0.1:9000/relay/", "http://127.0.0.1:9000/relay///"}) {
        config.SupportRelayBaseUrl = base;
        EXPECT_EQ(relay.Address("conversation", credentials), RelayUrl("conversation")) << base;
    }
    // The loop leaves the base with three slashes, so this send also shows that a real request
    // goes to the trimmed address.
    http->respond(RelayUrl("message"), 200, R"({"messages":[],"status":"open"})");
    ASSERT_TRUE(Await(relay.SendMessage("Hello", "c-1", std::nullopt)));
    const eng::HttpRequest& sent = http->requests().back().request;
    EXPECT_EQ(sent.method, eng::HttpMethod::Post);
    // Gives the value of the first header with exactly this name, or an empty string if there is
    // none, so a missing header shows up as a failed comparison.
    const auto header = [&](const std::string& name) {
        for (const auto& [key, value] : sent.headers)
            if (key == name) return value;
        return std::string();
    };
    EXPECT_EQ(header("device-id"), Device);
    EXPECT_EQ(header("Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(header("Content-Type"), "application/json");
    // Only the beginning of the body is fixed, and the check relies on the order of the fields.
    // The nullopt passed above leaves nothing between the message id and the client block.
    EXPECT_TRUE(
        sent.body.content.starts_with(R"({"text":"Hello","clientMessageId":"c-1","client":{"appVersion":)"))
        << sent.body.content;
}

TEST_F(SupportRelayServiceTest, EveryFailureGivesNoneWithOneWarning) {
    const struct {
        int status;
        const char* body;
        const char* line;
    } cases[] = {
        {401, "", "was refused (401)"},
        {500, "oops", "load conversation failed. Code: 500"},
        {200, "", "returned an empty response"},
        {200, "<html>Service temporarily unavailable</html>", "returned an unparseable response"},
    };
    for (const auto& c : cases) {
        // Without this the count of one warning would include the lines of earlier cases.
        log.clear();
        http->respond(RelayUrl("conversation"), c.status, c.body);
        EXPECT_FALSE(Await(relay.LoadConversation())) << c.line;
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        EXPECT_EQ(log.lines(eng::LogType::Warning).size(), 1u) << c.line;
    }
    // A failure below HTTP has no status code or body, and it ends in none just the same.
    http->failWith(RelayUrl("conversation"), eng::HttpTransportStatus::ConnectFailure, "refused");
    EXPECT_FALSE(Await(relay.LoadConversation()));
}

TEST_F(SupportRelayServiceTest, IncompleteCredentialsOrNoAddressMakeNoRequest) {
    // Each entry blanks one of the four parts, which shows that every part is required on its own.
    for (SupportCredentials partial : {SupportCredentials{"", Token, "production", "glissom"},
                                       SupportCredentials{Device, "", "production", "glissom"},
                                       SupportCredentials{Device, Token, "", "glissom"},
                                       SupportCredentials{Device, Token, "production", ""}}) {
        credentials = partial;
        EXPECT_FALSE(Await(relay.LoadConversation()));
    }
    EXPECT_TRUE(log.contains("skipped: the game has not supplied a device id and access token"));
    credentials = {Device, Token, "production", "glissom"};
    config.SupportRelayBaseUrl.clear();
    EXPECT_FALSE(Await(relay.LoadConversation()));
    EXPECT_TRUE(log.contains("skipped: no support relay URL configured"));
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(SupportRelayServiceTest, AnEmptyObjectIsAnEmptyConversationAndSendersReadByTheirText) {
    // Both fields may be absent. The result is present but empty, which keeps it apart from the
    // none that a failure gives.
    http->respond(RelayUrl("conversation"), 200, "{}");
    const std::optional<SupportConversation> empty = Await(relay.LoadConversation());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->messages.empty());
    EXPECT_EQ(empty->status, "");

    // The match is exact and case-sensitive, and other text falls back to User: "Support" with a
    // capital is read as a player's message.
    const struct {
        const char* sender;
        ZendeskMessageSender expected;
    } senders[] = {{"support", ZendeskMessageSender::Support},
                   {"notice", ZendeskMessageSender::Notice},
                   {"player", ZendeskMessageSender::User},
                   {"Support", ZendeskMessageSender::User},
                   {"", ZendeskMessageSender::User}};
    for (const auto& c : senders) {
        const SupportMessage message{"1", "t", c.sender, ""};
        EXPECT_EQ(message.Sender(), c.expected) << c.sender;
    }

    http->respond(RelayUrl("conversation"), 200,
                  R"({"messages":[{"id":"1","text":"hi","sender":"agent"}],"status":"pending"})");
    const std::optional<SupportConversation> odd = Await(relay.LoadConversation());
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->status, "pending") << "an unknown status is kept as it is";
    EXPECT_EQ(odd->messages.at(0).Sender(), ZendeskMessageSender::User);
}

}  // namespace zendesk_test
}  // namespace
