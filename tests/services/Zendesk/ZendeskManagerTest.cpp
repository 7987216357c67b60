/*
 * Exercises ZendeskManager with scripted HTTP answers on one side and the game's hooks for
 * credentials, custom fields and the last seen message id on the other. That id ties the parts
 * together: an accepted send sets it, the launch check goes on only if it is present, opening the
 * chat moves it to the newest reply, and a solved ticket with nothing unread clears it. One
 * fixture holds a bare manager without configuration, the other points a manager at the rig's help
 * centre and relay. Work runs in tasks that move on with the frames.
 */
#include "services/Zendesk/ZendeskManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "Groundwell/DLC/ConnectivityChecker.h"
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Scene/SceneObject.h"
#include "services/Zendesk/ZendeskLocalisation.h"
#include "tests/services/Zendesk/ZendeskTestRig.h"
#include "tests/support/StubPlatformServer.h"

namespace {
namespace zendesk_test {

using namespace ::zendesk_test;

using Quorrel::Zendesk::SupportCredentials;
using Quorrel::Zendesk::ZendeskManager;

class ZendeskManagerTest : public ::zendesk_test::ZendeskRig {
protected:
    ZendeskManager support;
};

TEST_F(ZendeskManagerTest, CustomFieldsReadTheirGettersAndUnknownOtherwise) {
    // A null getter has to be treated like an absent one, because calling an empty std::function
    // would throw.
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
    // The checks in this test are complete without a single frame, so each of them stops before it
    // has to wait for anything.
    EXPECT_TRUE(check.isCompleted());
    EXPECT_TRUE(log.contains("Zendesk support reply check skipped: no userdata hooks."));

    std::optional<std::string> lastSeen;
    support.SetLastSeenSupportMessageHooks([&] { return lastSeen; },
                                           [&](const std::optional<std::string>& id) { lastSeen = id; });
    support.SetCredentialsProvider([] {
        return eng::Task<SupportCredentials>::fromResult(
            SupportCredentials{"device", "secret-token", "production", "glissom"});
    });
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_FALSE(log.contains("support chat is not available")) << "no open ticket: silent";

    // With an id saved the check gets one step further, to the chat, which this unconfigured
    // manager does not have.
    lastSeen = "m-1";
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_TRUE(log.contains("Zendesk support reply check skipped: support chat is not available."));
    EXPECT_FALSE(support.HasUnreadSupportReply());
    EXPECT_FALSE(log.contains("secret-token")) << "the access token is never logged";
    EXPECT_EQ(support.GetCredentials().result().AccessToken, "secret-token");

    // The getter is the game's own code, so what it throws must be caught and logged and must not
    // escape from the launch check. The setter may be null.
    support.SetLastSeenSupportMessageHooks(
        []() -> std::optional<std::string> { throw std::runtime_error("boom"); }, nullptr);
    EXPECT_TRUE(support.CheckForSupportReplies().isCompleted());
    EXPECT_TRUE(log.contains("Zendesk last-seen getter threw: boom"));
}

TEST_F(ZendeskManagerTest, InitialisationIsOnceAndTheSupportLanguageIsPerEngine) {
    EXPECT_FALSE(support.IsInitialised());
    EXPECT_TRUE(support.InitialiseZendesk().isCompleted());
    EXPECT_TRUE(support.IsInitialised());
    EXPECT_EQ(Quorrel::Zendesk::ZendeskLocalisation::Locale(), "en-us");
    // Set after initialisation and still effective, so InitialiseZendesk does not freeze the
    // language.
    Quorrel::Zendesk::ZendeskLocalisation::SetLanguage(eng::SystemLanguage::German);
    EXPECT_EQ(Quorrel::Zendesk::ZendeskLocalisation::Locale(), "de");
    EXPECT_EQ(support.GetCredentials().result().AccessToken, "") << "no provider: empty credentials";
}

// A manager on the rig's help centre and relay, with a player whose last seen id lives in `lastSeen`.
class ConfiguredSupportTest : public ::zendesk_test::ZendeskRig {
protected:
    ConfiguredSupportTest() {
        // The id "x1" is not a number, so a send has one custom field to use and one to skip with
        // a warning.
        config.CustomTicketFields = {{"userID", "360011"}, {"broken", "x1"}};
        config.NamedArticles = {{"article-WhatIsBook", 11}};
        // The manager is built from the config, so the fields above are filled in first.
        support.emplace(config);
        support->SetCredentialsProvider([] {
            return eng::Task<SupportCredentials>::fromResult(
                SupportCredentials{Device, Token, "production", "glissom"});
        });
        support->SetLastSeenSupportMessageHooks([this] { return lastSeen; },
                                                [this](const std::optional<std::string>& id) {
                                                    lastSeen = id;
                                                    // Counting the writes tells "never written" apart
                                                    // from "written with none", which lastSeen alone
                                                    // cannot show.
                                                    ++lastSeenWrites;
                                                });
        support->SetCustomFieldGetters({{"userID", [] { return std::string("77"); }}});
        http->respond(HelpUrl("en-us", "sections.json"), 200, R"({"sections":[{"id":1,"name":"Start"}]})");
        http->respond(
            HelpUrl("en-us", "articles.json?per_page=100"), 200,
            R"({"articles":[{"id":11,"section_id":1,"title":"Book","body":"<p>b</p>"}],"next_page":null})");
        // Category 9 serves the auto response; its line needs the locale key in front to be picked
        // up.
        http->respond(HelpUrl("en-us", "articles.json", 9), 200,
                      R"({"articles":[{"id":90,"body":"<p>en-us: We will reply soon.</p>"}]})");
    }

    // Steps frames until the task ends, 200 at most. The if constexpr leaves out the result for a
    // task without a value, so one helper serves both kinds.
    template <class T>
    T Await(eng::Task<T> task) {
        for (int i = 0; i < 200 && !task.isCompleted(); ++i) Frames(1);
        EXPECT_TRUE(task.isCompletedSuccessfully());
        if constexpr (!std::is_void_v<T>) return task.result();
    }
    // Scripts what the next conversation refresh reads; a test calls it again to change the
    // answer.
    void Relay(const std::string& conversation) {
        http->respond(RelayUrl("conversation"), 200, conversation);
    }
    std::string SendAnswer(const std::string& status = "open") {
        return R"({"messages":[],"status":")" + status + R"("})";
    }

    // Declared before the manager, so it is destroyed after it and the hooks have a live field for
    // as long as the manager exists.
    std::optional<std::string> lastSeen;
    int lastSeenWrites = 0;
    std::optional<ZendeskManager> support;
};

TEST_F(ConfiguredSupportTest, TwoQuickOpeningsLoadTheContentOnceAndAnUnknownKeyOpensTheHome) {
    // The delay keeps the first load under way while the second opening begins. One request for
    // the sections then shows that the second waits for the same load and does not start its own.
    http->delayFrames(HelpUrl("en-us", "sections.json"), 3);
    eng::Task<> first = support->OpenHelpCenterAsync(std::nullopt);
    eng::Task<> second = support->OpenArticleByKeyAsync("no-such-key");
    Await(first);
    Await(second);
    EXPECT_EQ(http->requestCount(HelpUrl("en-us", "sections.json")), 1);
    EXPECT_EQ(support->GetSections().size(), 1u);
    EXPECT_EQ(support->GetArticleById(11)->title, "Book");
    EXPECT_TRUE(log.contains("Zendesk: article key 'no-such-key' not found; opening help center home."));
    EXPECT_TRUE(log.contains("Zendesk help center loaded: 1 sections, 1 articles"));
    EXPECT_TRUE(support->HelpCenterScene().IsOpen());
    EXPECT_EQ(support->AutoResponse(), "We will reply soon.");
}

TEST_F(ConfiguredSupportTest, AReplyAfterASendIsUnreadUntilTheChatIsOpened) {
    // This refresh supplies the auto response, and the status "none" below says that no ticket is
    // open; the send then adds a notice after the echo.
    Await(support->RefreshHelpCenterContent());
    Relay(SendAnswer("none"));
    Await(support->RefreshConversation());
    http->respond(RelayUrl("message"), 200, SendAnswer());
    int unreadChanges = 0;
    eng::Connection unread = support->UnreadSupportReplyChanged.connect([&] { ++unreadChanges; });
    ASSERT_TRUE(Await(support->SendMessage("  My egg will not hatch  ")));
    ASSERT_TRUE(lastSeen.has_value());
    // The last seen id after a send is the id of the player's own message, 36 characters long like
    // a hyphenated UUID. It is kept because the relay's copy of the message has to carry the same
    // id below.
    const std::string sentId = *lastSeen;
    EXPECT_EQ(sentId.size(), 36u);
    ASSERT_EQ(support->GetConversation().size(), 2u) << "the echo and the auto-response notice";
    EXPECT_EQ(support->GetConversation()[0].text, "My egg will not hatch");
    EXPECT_EQ(support->GetConversation()[1].sender, "notice");
    // The field is joined from two tables by its key: the number 360011 comes from the config and
    // the value 77 from the getter.
    EXPECT_TRUE(http->requests().back().request.body.content.find(
                    R"({"key":"userID","id":360011,"value":"77"})") != std::string::npos);
    EXPECT_TRUE(
        log.contains("Zendesk custom field 'broken' has a non-numeric field id 'x1' and was skipped."));

    // The relay now returns the player's message under the saved id, followed by a reply from
    // support. The newest message is thus neither the last seen one nor the player's own, which
    // makes it unread.
    Relay(R"({"messages":[{"id":")" + sentId +
          R"(","text":"My egg","sender":"player"},)"
          R"({"id":"r-1","text":"Try the <b>warm</b> spot","sender":"support"}],"status":"open"})");
    Await(support->RefreshConversation());
    EXPECT_TRUE(support->HasUnreadSupportReply());
    EXPECT_EQ(unreadChanges, 1);
    Await(support->OpenSupportAsync());
    EXPECT_FALSE(support->HasUnreadSupportReply());
    EXPECT_EQ(lastSeen, "r-1");
    // One change came when the reply turned unread and the second when opening the chat cleared
    // it.
    EXPECT_EQ(unreadChanges, 2);
}

TEST_F(ConfiguredSupportTest, ASolvedTicketReadByThePlayerClearsTheMarkerAndTheNextStartAsksNothing) {
    lastSeen = "m-1";
    // The newest message is the player's own, so the reply before it does not count as unread
    // although r-1 was never saved as seen. With the status "solved" that is enough to clear the
    // marker.
    Relay(
        R"({"messages":[{"id":"r-1","text":"Fixed","sender":"support"},{"id":"m-2","text":"Thanks","sender":"player"}],"status":"solved"})");
    Await(support->CheckForSupportReplies());
    EXPECT_FALSE(lastSeen.has_value());
    EXPECT_TRUE(
        log.contains("Zendesk support reply check done: 2 messages, status 'solved', unread reply: False"));

    const std::size_t before = http->requests().size();
    // A second manager on the same config plays the next launch. Its getter gives none, so the
    // check must end before any request, which the unchanged request count confirms.
    ZendeskManager nextStart(config);
    nextStart.SetCredentialsProvider([] {
        return eng::Task<SupportCredentials>::fromResult(
            SupportCredentials{Device, Token, "production", "glissom"});
    });
    nextStart.SetLastSeenSupportMessageHooks([this] { return lastSeen; }, nullptr);
    Await(nextStart.CheckForSupportReplies());
    EXPECT_EQ(http->requests().size(), before);

    // A notice as the newest message is never unread.
    lastSeen = "x";
    Relay(R"({"messages":[{"id":"n-1","text":"auto","sender":"notice"}],"status":"open"})");
    Await(support->RefreshConversation());
    EXPECT_FALSE(support->HasUnreadSupportReply());
}

TEST_F(ConfiguredSupportTest, AFailedSendRestoresTheTextAndRollsBackTheEcho) {
    Relay(SendAnswer("open"));
    Await(support->RefreshConversation());
    http->respond(RelayUrl("message"), 503, "busy");
    int changes = 0;
    eng::Connection changed = support->ConversationChanged.connect([&] { ++changes; });
    EXPECT_FALSE(Await(support->SendMessage("Lost coins")));
    EXPECT_TRUE(support->GetConversation().empty()) << "the echo is taken out again";
    // The signal fires once when the echo is added and once when it is taken out, so a listener
    // sees both states.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(lastSeenWrites, 0) << "the saved marker moves only for an accepted send";
    EXPECT_EQ(http->requestCount(RelayUrl("message")), 1) << "never retried on its own";
    EXPECT_TRUE(log.contains("Zendesk message failed to reach the relay; message was not sent."));
}

TEST_F(ConfiguredSupportTest, ANonJsonRelayAnswerFailsTheSendCleanly) {
    // With the auto response loaded and no ticket open, the failed send has both an echo and a
    // notice to take back.
    Await(support->RefreshHelpCenterContent());
    Relay(SendAnswer("none"));
    Await(support->RefreshConversation());
    // The status is 200 but the body is not JSON, so a send counts as accepted only once its
    // answer has been parsed.
    http->respond(RelayUrl("message"), 200, "<html><body>Service temporarily unavailable</body></html>");
    eng::Task<bool> send = support->SendMessage("Hello");
    const bool sent = Await(send);
    EXPECT_FALSE(sent);
    EXPECT_TRUE(support->GetConversation().empty()) << "echo and notice rolled back";
    EXPECT_TRUE(log.contains("Zendesk auto response shown for 'en-us'."));
    EXPECT_FALSE(lastSeen.has_value());
    EXPECT_TRUE(log.contains("Zendesk send message returned an unparseable response"));
}

TEST_F(ConfiguredSupportTest, OfflineRefreshesAndSendsAreSkippedWithTheirWarnings) {
    test::StubPlatformServer offline;
    auto& runner =
        engine.createObject("Runner").addComponent<Quorrel::Groundwell::Utilities::CoroutineUtility>();
    Quorrel::Groundwell::DLC::ConnectivityChecker checker;
    checker.Init(offline, runner);
    // The fixture built the manager without a connectivity checker; this second Init supplies one,
    // and the offline paths below depend on it.
    support->Init(&config, &checker);
    support->SetCredentialsProvider([] {
        return eng::Task<SupportCredentials>::fromResult(
            SupportCredentials{Device, Token, "production", "glissom"});
    });
    EXPECT_FALSE(Await(support->SendMessage("Hi")));
    EXPECT_TRUE(support->GetConversation().empty());
    Await(support->RefreshConversation());
    EXPECT_TRUE(support->LastRefreshFailed());
    // Opening is not refused while offline: only the refresh is skipped, and the task still
    // completes with nothing loaded.
    Await(support->OpenHelpCenterAsync(std::nullopt));
    EXPECT_FALSE(support->HasLoadedHelpCenterContent());
    for (const char* line : {"Zendesk message not sent because device is offline.",
                             "Zendesk conversation refresh skipped because device is offline.",
                             "Zendesk help center refresh skipped because device is offline.",
                             "Zendesk help center has no loaded content. Opening scene anyway."})
        EXPECT_TRUE(log.contains(line)) << line;
    // The offline test comes before the network in all of these operations, so not even one
    // request is recorded.
    EXPECT_TRUE(http->requests().empty());
}

// A manager that goes while its requests are out leaves nothing behind that the answers could reach.
TEST_F(ConfiguredSupportTest, AManagerThatGoesMidRequestIsNeverResumed) {
    // Held answers stay back until releaseHeld, which lets the test choose the moment between
    // request and answer. The conversation is not held, so it can be refreshed first.
    http->hold(HelpUrl("en-us", "sections.json"));
    http->hold(RelayUrl("message"));
    Relay(SendAnswer("open"));
    Await(support->RefreshConversation());
    eng::Task<> refresh = support->RefreshHelpCenterContent();
    eng::Task<> opening = support->OpenHelpCenterAsync(11);
    eng::Task<bool> send = support->SendMessage("still there?");
    Frames(3);
    // The manager goes while a refresh, an opening and a send are waiting. The answers released
    // afterwards must not resume them, because they would go on working with a destroyed manager.
    support.reset();
    http->releaseHeld(HelpUrl("en-us", "sections.json"));
    http->releaseHeld(RelayUrl("message"));
    Frames(10);
    EXPECT_FALSE(send.isCompletedSuccessfully());
    EXPECT_FALSE(opening.isCompletedSuccessfully());
}

// Tokens never reach a log: a whole session (help centre, launch check, a refused and an accepted send,
// a refusal of the token) leaves neither the token nor the device id in any line.
TEST_F(ConfiguredSupportTest, NoLogLineOfASessionHoldsTheTokenOrTheDeviceId) {
    // A saved id is needed for the launch check to contact the relay; without one it would end at
    // once and that part of the session would go untested.
    lastSeen = "m-0";
    Relay(R"({"messages":[{"id":"r-1","text":"Hello","sender":"support"}],"status":"open"})");
    Await(support->CheckForSupportReplies());
    Await(support->OpenHelpCenterAsync(11));
    // A refusal of the token is the case where a log line would be most tempted to quote it, so it
    // is part of the session.
    http->respond(RelayUrl("message"), 401, "");
    Await(support->SendMessage("one"));
    http->respond(RelayUrl("message"), 200, SendAnswer());
    Await(support->SendMessage("two"));
    Await(support->OpenSupportAsync());
    // An empty log would pass the loop below without a single comparison.
    ASSERT_FALSE(log.entries().empty());
    for (const eng::LogEntry& entry : log.entries()) {
        EXPECT_EQ(entry.text.find(Token), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find(Device), std::string::npos) << entry.text;
    }
}

}  // namespace zendesk_test
}  // namespace
