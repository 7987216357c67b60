// The calendar menu's links: a newsletter address is sent only when it reads as one, and the answer's
// dialog says how it went (an answer that does not say it succeeded is a failure); the notification
// settings and the social pages open through the platform.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletter.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/SubscriptionData.h"
#include "platform/Managers/CalendarManager.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingDialogManager.h"

namespace {

using VerrinGamePlatform::Managers::CalendarManager;

// Answers each sign-up at once with a 200 and the given success flag.
class NewsletterServer : public test::StubPlatformServer {
public:
    // Holds each address in call order, noted before the answer goes out, so a refused sign-up
    // still counts as sent. The test empties it between cases.
    std::vector<std::string> sent;
    int status = 200;
    bool success = true;
    void SubcribeToNewsletter(const std::string& email, const std::string&,
                              SubscriptionDelegate callback) override {
        sent.push_back(email);
        Stagehold::SubscriptionData data(nullptr);
        data.StatusCode = status;
        // The HTTP result and the body's own flag are set apart, so a 200 can still carry success
        // = false, which is the second case below.
        data.IsSuccessStatusCode = status == 200;
        data.success = success;
        // The answer arrives inside the call itself, before SubcribeToNewsletter returns, so no
        // later frame is needed to deliver it.
        if (callback) callback(data);
    }
};

// Builds the real sign-up command over the fake server, so the command's own handling of the
// answer is under test and only the far end is faked.
class NewsletterCommands : public test::LedgerCommandFactory {
public:
    NewsletterCommands(NewsletterServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : LedgerCommandFactory(server, build), _server(server), _build(build) {}
    std::shared_ptr<Stagehold::ServerCommands::SubscribeToNewsletter> SubscribeToNewsletter(
        const std::string& email, const std::string& language, CommandCallback onSuccess,
        CommandCallback onFail) override {
        return std::make_shared<Stagehold::ServerCommands::SubscribeToNewsletter>(
            email, language, std::move(onSuccess), std::move(onFail), _server, _build);
    }

private:
    NewsletterServer& _server;
    const Quorrel::Forgewright::BuildConfiguration& _build;
};

class CalendarLinksTest : public test::PlayerInventoryFixture {
protected:
    CalendarLinksTest() {
        texts.texts["INVALID_EMAIL"] = "{0} is no address";
        // The two nulls are the calendar settings and the coroutine runner: these tests have no
        // calendar items or alarms, and ManualStart is not called.
        calendar.Init(*inventory, time, nullptr, &misc, nullptr, &texts, &commands, &build, &dialogs);
    }
    NewsletterServer server;
    // Keeps references to server, so it must be declared after it. The calendar comes last and is
    // therefore destroyed first, while all it was given by pointer still exists.
    NewsletterCommands commands{server, build};
    test::FakeLocalisationProvider texts;
    test::RecordingDialogManager dialogs;
    CalendarManager calendar;
};

TEST_F(CalendarLinksTest, ANewsletterAddressIsSentOnlyWhenItReadsAsOne) {
    struct Case {
        const char* address;
        int status;
        bool success;
        bool sent;
        const char* dialog;
    };
    // A text that was not set comes back as "?" and its key. INVALID_EMAIL is set, so its {0}
    // shows the refused address; the empty one leaves just " is no address".
    const Case cases[] = {
        {"bee@garden.example", 200, true, true, "?VALID_EMAIL"},
        {"bee@garden.example", 200, false, true, "?SOMETHING_WRONG_EMAIL"},
        {"not an address", 200, true, false, "not an address is no address"},
        {"", 200, true, false, " is no address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + std::to_string(c.status));
        // One calendar serves all cases, so both records are emptied for the counts below to be
        // per case.
        server.sent.clear();
        dialogs.opened.clear();
        server.status = c.status;
        server.success = c.success;
        calendar.SubscribeEmail(c.address);
        engine.tickFrames(3, 0.02);
        EXPECT_EQ(server.sent.size(), c.sent ? 1u : 0u);
        // Stops here on a wrong count, as the next line reads the first entry.
        ASSERT_EQ(dialogs.opened.size(), 1u);
        EXPECT_EQ(dialogs.opened[0].text, c.dialog);
    }
}

TEST_F(CalendarLinksTest, TheNotificationSettingsOpenOnAPhoneOnly) {
    eng::Application& application = eng::engine().application();
    calendar.OpenNotificationSettings();
    EXPECT_EQ(application.notificationSettingsOpened, 1);
    eng::input().setDeviceType(eng::DeviceType::Desktop);
    calendar.OpenNotificationSettings();
    // The count is cumulative: still 1 means the desktop call opened nothing.
    EXPECT_EQ(application.notificationSettingsOpened, 1);
    EXPECT_TRUE(log.contains("#CalendarManager OpenNotificationSettings"));
}

}  // namespace
