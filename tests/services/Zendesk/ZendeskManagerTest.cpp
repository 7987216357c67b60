#include "services/Zendesk/ZendeskManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "services/Zendesk/ZendeskLocalisation.h"
#include "tests/support/EngineTest.h"

namespace {
namespace zendesk_test {

using Quorrel::Zendesk::SupportCredentials;
using Quorrel::Zendesk::ZendeskManager;

class ZendeskManagerTest : public test::EngineTest {
protected:
    ZendeskManager support;
};

TEST_F(ZendeskManagerTest, CustomFieldsReadTheirGettersAndUnknownOtherwise) {
    support.SetCustomFieldGetters({{"userID", [] { return std::string("42"); }}, {"empty", nullptr}});
    EXPECT_EQ(support.GetCustomField("userID"), "42");
    EXPECT_EQ(support.GetCustomField("empty"), "unknown");
    EXPECT_EQ(support.GetCustomField("absent"), "unknown");
    EXPECT_EQ(support.GetCustomField(""), "unknown");
    support.SetCustomFieldGetters({});
    EXPECT_EQ(support.GetCustomField("userID"), "unknown") << "the table is replaced whole";
}

TEST_F(ZendeskManagerTest, TheLaunchCheckStopsWithoutHooksWithoutATicketAndWithoutTheChat) {
    eng::Task<> check = support.CheckForSupportReplies();
    EXPECT_TRUE(check.isCompleted());
    EXPECT_TRUE(log.contains("Zendesk support reply check skipped: no userdata hooks."));

    std::optional<std::string> lastSeen;
    support.SetLastSeenSupportMessageHooks([&] { return lastSeen; },
                                           [&](const std::optional<std::string>& id) { lastSeen = id; });
    support.credentialsProvider = [] { return SupportCredentials{"device", "secret-token", "production", "glissom"}; };
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_FALSE(log.contains("support chat is not available")) << "no open ticket: silent";

    lastSeen = "m-1";
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_TRUE(log.contains("Zendesk support reply check skipped: support chat is not available."));
    EXPECT_FALSE(support.HasUnreadSupportReply());
    EXPECT_FALSE(log.contains("secret-token")) << "the access token is never logged";
    EXPECT_EQ(support.GetCredentials().AccessToken, "secret-token");

    support.SetLastSeenSupportMessageHooks([]() -> std::optional<std::string> { throw std::runtime_error("boom"); },
                                           nullptr);
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_TRUE(log.contains("Zendesk last-seen getter threw: boom"));
}

TEST_F(ZendeskManagerTest, InitialisationIsOnceAndTheSupportLanguageIsPerEngine) {
    EXPECT_FALSE(support.IsInitialised());
    EXPECT_TRUE(support.InitialiseZendesk().isCompleted());
    EXPECT_TRUE(support.IsInitialised());
    EXPECT_EQ(Quorrel::Zendesk::ZendeskLocalisation::Language(), "English");
    Quorrel::Zendesk::ZendeskLocalisation::SetLanguage("German");
    EXPECT_EQ(Quorrel::Zendesk::ZendeskLocalisation::Language(), "German");
    EXPECT_EQ(support.GetCredentials().AccessToken, "") << "no provider: empty credentials";
}

}  // namespace zendesk_test
}  // namespace
