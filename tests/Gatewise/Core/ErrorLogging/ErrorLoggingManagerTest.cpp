// The error logger over the engine's log, with a recording server client and the privacy start-up
// state set by the test.
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"
#include "Gatewise/Core/ErrorLogging/LocalisationHelper.h"
#include "Gatewise/Core/ErrorLogging/LogSecretFilter.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/ErrorLog.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using Gatewise::ErrorLoggingManager;
using Gatewise::LogSecretFilter;
using Gatewise::Managers::PrivacyStartupState;

// Keeps each report in the order it arrives, so a test can check both how many were sent and what
// they held.
class ReportingServer : public test::StubPlatformServer {
public:
    void LogError(const ErrorLog& log) override { reports.push_back(log); }
    std::vector<ErrorLog> reports;
};

// Only the blocking calls and the user id matter here. Blockers are kept by address, and
// unblocking erases every entry of that caller, so one unblock undoes repeated blocks by the same
// object.
class FakeSaveLoop : public Gatewise::IPersistenceManager {
public:
    bool IsSavingBlocked() const override { return !blockers.empty(); }
    void QueueSave(eng::CancelToken) override {}
    eng::Task<bool> SaveGameAsync(eng::CancelToken) override { return eng::Task<bool>::fromResult(false); }
    void StartSaveLoop() override {}
    void StopSaveLoop() override {}
    void BlockSaving(const void* caller) override { blockers.push_back(caller); }
    void UnblockSaving(const void* caller) override { std::erase(blockers, caller); }
    std::string GetUserID() const override { return "77"; }
    bool CheckAndHandleBrokenData() override { return true; }
    std::vector<const void*> blockers;
};

// The manager is declared after the objects its Init receives and is therefore destroyed before
// them. The connection comes last, so it goes first, while the text list its handler writes to
// still exists.
class ErrorLoggingManagerTest : public test::EngineTest {
protected:
    ErrorLoggingManagerTest() {
        manager.Init(server, gameData, build, saveLoop, constants, analytics);
        raised = manager.OnErrorRaised.connect(
            [this](const std::string& text, const std::string&) { raisedTexts.push_back(text); });
    }

    // All three steps are needed before reports may leave; tests that expect a report call this
    // first.
    static void completePrivacyStartup() {
        PrivacyStartupState::SetHasCompletedAgeGate(true);
        PrivacyStartupState::SetHasCompletedCMPUpdate(true);
        PrivacyStartupState::SetHasResolvedATT(true);
    }
    // Writes straight to the logger so that the test chooses the stack trace, which the report's
    // message and trace are then compared with.
    static void exception(const std::string& text, const std::string& stack) {
        eng::logger().write(eng::LogType::Exception, text, nullptr, eng::LogOption::None, stack);
    }

    ReportingServer server;
    test::AccountGameData gameData;
    Quorrel::Forgewright::BuildConfiguration build;
    FakeSaveLoop saveLoop;
    Stagehold::ServerConstants constants;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    ErrorLoggingManager manager;
    std::vector<std::string> raisedTexts;
    eng::Connection raised;
};

TEST_F(ErrorLoggingManagerTest, BeforePrivacyStartupExceptionsAreRaisedButNothingLeaves) {
    // Each combination leaves at least one of the three steps undone: none done, then each one
    // missing in turn. That shows no single step can be skipped.
    for (auto [age, cmp, att] : {std::tuple{false, false, false}, std::tuple{true, true, false},
                                 std::tuple{true, false, true}, std::tuple{false, true, true}}) {
        PrivacyStartupState::SetHasCompletedAgeGate(age);
        PrivacyStartupState::SetHasCompletedCMPUpdate(cmp);
        PrivacyStartupState::SetHasResolvedATT(att);
        EXPECT_FALSE(ErrorLoggingManager::HasCompletedPrivacyStartup());
        eng::logInfo("a line");
        exception("NullReference", "at Garden.Update\nat Loop");
    }
    // One raised text for each of the four combinations: listeners in the game hear of an
    // exception even while sending is held back.
    EXPECT_EQ(raisedTexts.size(), 4u);
    // The info lines aren't queued either, so nothing logged before start-up can travel in the
    // console of a later report.
    EXPECT_TRUE(manager.LogQueue().empty());
    EXPECT_TRUE(server.reports.empty());
    completePrivacyStartup();
    EXPECT_TRUE(ErrorLoggingManager::HasCompletedPrivacyStartup());
    eng::logInfo("after start-up");
    exception("NullReference", "at Garden.Update\nat Loop");
    // Exactly one report: the four earlier exceptions are dropped, not held and sent once start-up
    // completes.
    ASSERT_EQ(server.reports.size(), 1u);
    const Stagehold::ErrorLog& report = server.reports[0];
    // The message is the text, then " @ ", then the first line of the trace; the full trace goes
    // in its own field.
    EXPECT_EQ(report.msg, "NullReference @ at Garden.Update");
    EXPECT_EQ(report.trace, "at Garden.Update\nat Loop");
    EXPECT_EQ(report.log_type, "Exception");
    EXPECT_EQ(report.version, eng::engine().application().version);
    EXPECT_EQ(report.build, std::to_string(build.androidVersionCode));
    EXPECT_TRUE(report.android);
    EXPECT_FALSE(report.is_editor);
    EXPECT_EQ(report.userdata, gameData.ToJson());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The console has to begin with the line logged after start-up, not with an earlier "a line".
    EXPECT_EQ(report.console.rfind("after start-up\n", 0), 0u);
}

TEST_F(ErrorLoggingManagerTest, TheConsoleKeepsTheLatestHundredLinesOldestFirst) {
    completePrivacyStartup();
    for (int i = 0; i < 150; ++i) eng::logInfo("line " + std::to_string(i));
    ASSERT_EQ(manager.LogQueue().size(), 100u);
    EXPECT_EQ(manager.LogQueue().front(), "line 50");
    EXPECT_EQ(manager.LogQueue().back(), "line 149");
}

TEST_F(ErrorLoggingManagerTest, WhatIsSentDependsOnTheTypeAndTheSwitches) {
    completePrivacyStartup();
    struct Case {
        std::string name;
        eng::LogType type;
        std::string text;
        bool sendErrors;
        bool paused;
        bool sent;
        bool raised;
    };
    // Sending and raising are decided apart. Exceptions are sent whatever the switch says, while
    // plain errors need it and are never raised. Pausing stops the sending but not the raising,
    // and the frustum text is likewise raised without being sent. A cancellation is dropped on
    // both sides even though it arrives as an exception.
    const std::vector<Case> cases = {
        {"exception", eng::LogType::Exception, "Boom", true, false, true, true},
        {"error with switch", eng::LogType::Error, "Bad", true, false, true, false},
        {"error without switch", eng::LogType::Error, "Bad", false, false, false, false},
        {"exception without switch", eng::LogType::Exception, "Boom", false, false, true, true},
        {"paused", eng::LogType::Exception, "Boom", true, true, false, true},
        {"frustum", eng::LogType::Exception, "Screen position out of view frustum (x)", true, false, false,
         true},
        {"cancellation", eng::LogType::Exception, "OperationCanceledException: gone", true, false, false,
         false},
        {"warning", eng::LogType::Warning, "Careful", true, false, false, false},
        {"assert", eng::LogType::Assert, "Checked", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied for each case, so the counts below are for this one log call.
        server.reports.clear();
        raisedTexts.clear();
        // The constants are changed after Init, so the manager has to see the switch's present
        // value and not one read at set-up.
        constants.SendNonExceptionErrorsToServer = c.sendErrors;
        manager.PauseLogging(c.paused);
        eng::logger().write(c.type, c.text, nullptr, eng::LogOption::None, "at A");
        EXPECT_EQ(server.reports.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(raisedTexts.size(), c.raised ? 1u : 0u);
    }
}

TEST_F(ErrorLoggingManagerTest, TheMessageTakesTheFirstLineOfTheTrace) {
    struct Case {
        std::string trace, first;
    };
    // The cut is made at the first line break, but a break at the very start doesn't count: "\nat
    // A\nat B" comes back whole instead of as an empty text. A trace without a break, or an empty
    // one, is also returned unchanged.
    for (const Case& c : std::vector<Case>{
             {"", ""}, {"at A\nat B", "at A"}, {"\nat A\nat B", "\nat A\nat B"}, {"at A", "at A"}}) {
        SCOPED_TRACE(c.trace);
        EXPECT_EQ(ErrorLoggingManager::FirstLine(c.trace), c.first);
    }
}

TEST_F(ErrorLoggingManagerTest, AnErrorLoggedOnAnotherThreadIsHandledOnTheMainThread) {
    completePrivacyStartup();
    std::thread worker([] { eng::logger().write(eng::LogType::Exception, "Worker failed", nullptr); });
    // Joining first means the write has finished, so an empty list shows that the handling was put
    // off and not merely that the worker was slow.
    worker.join();
    EXPECT_TRUE(raisedTexts.empty());
    // The frame on the main thread is where the waiting error is raised and reported.
    engine.tick(0.1);
    EXPECT_EQ(raisedTexts, std::vector<std::string>{"Worker failed"});
    EXPECT_EQ(server.reports.size(), 1u);
    // No stack was passed, so nothing is expected after the line break.
    EXPECT_TRUE(log.contains("Caught error: Worker failed with StackTrace:\n"));
}

TEST_F(ErrorLoggingManagerTest, ReportsAndTheCrashReporterCarryNoTokenPasswordOrReceipt) {
    completePrivacyStartup();
    // The note reaches the report through the game data's JSON, which is sent as userdata; this
    // covers a secret that never passed through the log.
    gameData.note = R"({"receipt":"RCPT-SECRET","productId":"gems_10"})";
    eng::logInfo(
        R"(LoginQuorrelGetOAuthToken body {"access_token":"AT-SECRET","refresh_token":"RT-SECRET"})");
    eng::logInfo("form grant_type=password&username=ann&password=PW-SECRET&scope=all");
    // Only this error causes a report; the two info lines above get into it through the console.
    // The constants are left at their defaults, so the test also relies on plain errors being sent
    // by default.
    eng::logError("Request failed with header Authorization: Bearer BEARER-SECRET");
    ASSERT_EQ(server.reports.size(), 1u);
    const Stagehold::ErrorLog& report = server.reports[0];
    for (const std::string& field : {report.msg, report.trace, report.console, report.userdata}) {
        for (const char* secret : {"AT-SECRET", "RT-SECRET", "PW-SECRET", "BEARER-SECRET", "RCPT-SECRET"})
            EXPECT_EQ(field.find(secret), std::string::npos) << secret << " in " << field;
    }
    // Neighbouring values must survive: redaction takes out the secret value, not the whole line
    // or JSON object.
    EXPECT_NE(report.console.find("username=ann"), std::string::npos);
    EXPECT_NE(report.userdata.find("gems_10"), std::string::npos);
    // The analytics side gets the error by a path of its own, so a clean server report wouldn't
    // prove that this one is redacted too.
    for (const std::string& call : eng::FakeAnalyticsService::current().calls())
        EXPECT_EQ(call.find("BEARER-SECRET"), std::string::npos) << call;
}

TEST(LogSecretFilterTest, SecretValuesAreReplacedWhereverTheyStand) {
    struct Case {
        std::string in, out;
    };
    // Only the value changes; key, spacing and quotes stay as they were. Keys match in snake and
    // camel case, and also inside JSON that is itself escaped in a string. A form value ends at
    // the next "&", so "s3" goes but "b=2" stays. The word "token" in plain prose, with no value
    // attached, is left alone.
    const std::vector<Case> cases = {
        {R"({"access_token":"abc","name":"ann"})", R"({"access_token":"<redacted>","name":"ann"})"},
        {R"({"refreshToken" : "xyz"})", R"({"refreshToken" : "<redacted>"})"},
        {R"("{\"password\":\"pw\",\"level\":3}")", R"("{\"password\":\"<redacted>\",\"level\":3}")"},
        {"a=1&client_secret=s3&b=2", "a=1&client_secret=<redacted>&b=2"},
        {"Authorization: Bearer eyJhbGciOi.abc", "Authorization: Bearer <redacted>"},
        {R"({"receipt":"GPA.3312-5546"})", R"({"receipt":"<redacted>"})"},
        {"nothing secret here: token count 3", "nothing secret here: token count 3"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(LogSecretFilter::Redact(c.in), c.out);
    }
}

TEST_F(ErrorLoggingManagerTest, TheBlockerBlocksTheSaveLoopWithTheGivenObject) {
    Gatewise::ErrorLoggingBlocker blocker;
    blocker.Init(saveLoop);
    // Just the address matters: it's the identity under which the block is set and later removed.
    int dialog = 0;
    blocker.AddSaveBlocker(&dialog);
    EXPECT_TRUE(saveLoop.IsSavingBlocked());
    blocker.RemoveSaveBlocker(&dialog);
    EXPECT_FALSE(saveLoop.IsSavingBlocked());
}

// Nothing is sent, as DoExecute is empty; the test hands the command its answer directly.
class KeyedCommand : public Stagehold::ServerCommands::ServerCommand {
public:
    KeyedCommand(Stagehold::IPlatformServer& server, const Quorrel::Forgewright::BuildConfiguration& build)
        : ServerCommand(nullptr, nullptr, server, build) {}

protected:
    void DoExecute() override {}
};

TEST_F(ErrorLoggingManagerTest, TheServerErrorKeysFollowTheAnswersCodes) {
    struct Case {
        std::vector<std::int32_t> errors;
        std::string title, text, button;
    };
    // Codes 42 and 43 select the offline-login keys wherever they stand in the list, as {42, 7}
    // and {7, 43} show. Another code is put into the key itself, so 7 gives "SERVER_ERROR_NAME_7".
    // With no codes the connection defaults apply, and only there does the button offer a retry.
    const std::vector<Case> cases = {
        {{42, 7}, "OFFLINE_LOGIN_NOT_ALLOWED_TITLE", "OFFLINE_LOGIN_NOT_ALLOWED_DESC", "OKAY"},
        {{7, 43}, "OFFLINE_LOGIN_NOT_ALLOWED_TITLE", "OFFLINE_LOGIN_NOT_ALLOWED_DESC", "OKAY"},
        {{7}, "SERVER_ERROR_NAME_7", "SERVER_ERROR_TEXT_7", "OKAY"},
        {{}, "DEFAULT_CONNECTION_ERROR_TITLE", "DEFAULT_CONNECTION_ERROR_DESC", "RETRY"},
    };
    for (const Case& c : cases) {
        // A new command for each case keeps the codes of one answer from showing up in the next.
        auto command = std::make_shared<KeyedCommand>(server, build);
        auto answer = std::make_shared<Stagehold::ReturnedData>();
        // The HTTP status is a success in every case, so the keys can differ only because of the
        // error codes.
        answer->StatusCode = 200;
        answer->IsSuccessStatusCode = true;
        answer->errors = c.errors;
        command->HandleServerResponse(answer);
        EXPECT_EQ(Gatewise::LocalisationHelper::GetLocalisedServerErrorTitleKey(*command), c.title);
        EXPECT_EQ(Gatewise::LocalisationHelper::GetLocalisedServerErrorKey(*command), c.text);
        EXPECT_EQ(Gatewise::LocalisationHelper::GetLocalisedServerErrorButtonKey(*command), c.button);
    }
}

}  // namespace
