// The account steps and conditions of the login flow over a real account provider, with a server
// client that answers nothing but whether it is online: the online check, the local account, the
// account choice and its kind, the pending e-mail confirmation, the offline token refresh.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/Nodes/CheckIfOnline.h"
#include "Gatewise/Nodes/GetAccount.h"
#include "Gatewise/Nodes/GetLocalAccount.h"
#include "Gatewise/Nodes/HandlePendingEmailConfirmation.h"
#include "Gatewise/Nodes/HasPendingEmailConfirmation.h"
#include "Gatewise/Nodes/HasRemoteAccounts.h"
#include "Gatewise/Nodes/RefreshToken.h"
#include "Gatewise/Nodes/SetAccountType.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Signals/Delegate.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/Gatewise/Nodes/StepRunner.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubPlatformServer.h"

namespace {

using namespace Gatewise;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using Provider = AccountProvider<test::AccountGameData, test::AccountPublicData>;

// The online answer is a plain field read on each call, so a test can flip it between runs without
// building another client. It starts as online, which leaves the tests that never touch it in the
// online case.
class OnlineSwitch : public test::StubPlatformServer {
public:
    bool online = true;
    bool IsOnline() const override { return online; }
};

// A game's provider may keep an empty user id; the base provider reads an empty one as none.
class ScriptedUserIdProvider : public Provider {
public:
    // Two layers: the outer one says whether a test scripted an answer, the inner one is that
    // answer. Unset, the base provider answers. Assigning an empty std::optional<std::string>
    // still fills the outer layer, so the provider then reports no saved user, while "" reports an
    // id that exists but is empty.
    std::optional<std::optional<std::string>> userId;
    std::optional<std::string> GetLocalSaveUserID() const override {
        return userId ? *userId : Provider::GetLocalSaveUserID();
    }
};

// Wires a real provider, event bus and build configuration into the runner's host. Member order
// matters: the runner and the connection are declared after the provider, server and bus, so they
// are destroyed before them.
class AccountStepsTest : public test::EngineTest {
protected:
    AccountStepsTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        // The tests read analytics events back out of the log through count(), so the manager has
        // to print them.
        analytics.SetPrintAnalytics(true);
        provider.Init(gameData, publicData, eventBus, keyChain);
        accountRequiredConnection = provider.OnAccountRequired().connect([this] { ++accountRequired; });
        // Counts how often a step moves the loading bar on; a test that loops over cases resets
        // the counter itself.
        eventBus.AddListener(GlobalEventType::IncrementLoadingProgress,
                             eng::Delegate<>([this] { ++loadingProgress; }));
        // The arguments are positional, and a null marks a service these steps run without. A new
        // step that needs one of those has to get it here first.
        runner.host->Initialise(nullptr, &server, nullptr, &provider, nullptr, nullptr, &build, &eventBus,
                                nullptr, &analytics);
    }
    // The body runs before the members are destroyed, so the injected address of constants is
    // withdrawn while it is still valid and cannot leak into the next test.
    ~AccountStepsTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // Counts log entries, not occurrences: an entry holding the fragment twice adds one. The sum
    // runs since the last log.clear(), so a looping test either clears the log for each case or
    // expects the total over its cases.
    int count(const std::string& fragment) {
        int n = 0;
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    Stagehold::ServerConstants constants;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    test::AccountGameData gameData;
    test::AccountPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    ScriptedUserIdProvider provider;
    OnlineSwitch server;
    Quorrel::Forgewright::BuildConfiguration build;
    test::StepRunner runner{engine};
    eng::Connection accountRequiredConnection;
    int accountRequired = 0;
    int loadingProgress = 0;
};

TEST_F(AccountStepsTest, TheOnlineCheckSendsTheFlowOfflineOnlyWhenOfflinePlayIsAllowed) {
    struct Case {
        bool online, allowOffline, expected;
        const char* reported;
    };
    // The expected result is "online, or offline play not allowed". In the last row the server is
    // offline and the build forbids offline play: the step still succeeds and reports True, so
    // only the third row takes the offline branch.
    const Case cases[] = {
        {true, false, true, "True"},
        {true, true, true, "True"},
        {false, true, false, "False"},
        {false, false, true, "True"},
    };
    for (const Case& c : cases) {
        server.online = c.online;
        build.allowOfflinePlay = c.allowOffline;
        log.clear();
        auto step = std::make_unique<Nodes::CheckIfOnline>();
        // The last check of each case counts the end event, and the step has to be told to send it
        // before it is moved into the runner.
        step->SendEndAnalytic = true;
        // Run takes over the step and hands back a reference to it, since the local pointer is
        // empty after the move. The reference is used only within this case, before the next Run
        // brings a new graph.
        Nodes::CheckIfOnline& ref = runner.Run(std::move(step));
        engine.tickFrames(1);
        EXPECT_EQ(runner.finished, std::vector<bool>{c.expected}) << c.online << c.allowOffline;
        EXPECT_EQ(ref.isOnline, std::string(c.reported) == "True");
        // For the third row the fragment becomes "LoginCore_CheckIfOnlineFailed. - with params:
        // (IsOnline=False)", which ties the event's name to the step's result and its parameter to
        // isOnline.
        EXPECT_EQ(count(std::string("LoginCore_CheckIfOnline") + (c.expected ? "Success" : "Failed") +
                        ". - with params: (IsOnline=" + c.reported + ")"),
                  1);
    }
}

TEST_F(AccountStepsTest, TheLocalAccountIsChosenWhenTheSaveHoldsAUserIdEvenAnEmptyOne) {
    struct Case {
        std::optional<std::string> userId;
        bool expected;
        const char* reportedSuccess;
    };
    // The last row separates the step's result from the reported one: an empty id still selects
    // the local account and finishes with true, yet the event says Success=false.
    const Case cases[] = {
        {std::nullopt, false, "false"},
        {std::string("user-5"), true, "true"},
        {std::string(""), true, "false"},
    };
    for (const Case& c : cases) {
        // Drops the selection of the case before. Without this the empty-id row could pass on the
        // account that "user-5" had selected.
        provider.Invalidate();
        provider.userId = c.userId;
        log.clear();
        loadingProgress = 0;
        auto step = std::make_unique<Nodes::GetLocalAccount>();
        step->SendEndAnalytic = true;
        runner.Run(std::move(step));
        engine.tickFrames(1);
        EXPECT_EQ(runner.finished, std::vector<bool>{c.expected});
        EXPECT_EQ(provider.IsAccountSelected(), c.expected);
        // One step of loading progress is due whether or not an account was found.
        EXPECT_EQ(loadingProgress, 1);
        EXPECT_EQ(count(std::string("(Success=") + c.reportedSuccess + ")(UserID=0)"), 1);
        // The id is dereferenced only in rows that expect success, and those hold a value. For the
        // empty id the fragment is just the message with nothing after it.
        if (c.expected)
            EXPECT_EQ(count("Found a local UserID! " + *c.userId), 1);
        else
            EXPECT_EQ(count("Couldn't find a local account"), 1);
    }
}

// Creating the guest does not select it, so the step has to ask; only SetAccount below completes
// the choice.
TEST_F(AccountStepsTest, ChoosingAnAccountWaitsForTheSelectionWithOneSubscription) {
    provider.CreateNewGuestAccount();
    // Started, interrupted and started again: the first run's subscription is gone.
    runner.Run(std::make_unique<Nodes::GetAccount>());
    EXPECT_EQ(accountRequired, 1);
    // Stopping with false is itself reported as a finish, hence the single false entry. The next
    // Run starts with an empty list again, which the check after three frames relies on.
    runner.owner->StopBehaviour(false);
    EXPECT_EQ(runner.finished, std::vector<bool>{false});
    runner.Run(std::make_unique<Nodes::GetAccount>());
    EXPECT_EQ(accountRequired, 2);
    engine.tickFrames(3);
    EXPECT_TRUE(runner.finished.empty());
    provider.SetAccount();
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    EXPECT_EQ(count("[GetAccount - Success]: GUEST (6) account type selected"), 1);
    // This shorter fragment matches every result line of the step. A subscription left from the
    // interrupted run would add a second line and break the count of one.
    EXPECT_EQ(count("[GetAccount - "), 1);

    // Chosen already: no question asked.
    runner.Run(std::make_unique<Nodes::GetAccount>());
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    EXPECT_EQ(accountRequired, 2);
    EXPECT_EQ(count("GUEST (6) account type already selected"), 1);
}

TEST_F(AccountStepsTest, ASelectionEventWithoutAChosenAccountFailsTheChoice) {
    runner.Run(std::make_unique<Nodes::GetAccount>());
    // The first call fetches the signal and the second raises it, with no account chosen. The step
    // therefore has to ask the provider on the event instead of taking the event as proof of a
    // choice.
    provider.OnAccountSelected()();
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{false});
    EXPECT_EQ(count("no account selected"), 1);
}

TEST_F(AccountStepsTest, TheAccountKindIsWrittenToTheGraphVariable) {
    // Logging in is enough here: the kind is read without a SetAccount call before the step.
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "a", "r", 0);
    runner.Run(std::make_unique<Nodes::SetAccountType>());
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    const auto* kind = runner.blackboard().GetVariable<Stagehold::Constants::AccountTypes>("_accountType");
    // An ASSERT, because the next check dereferences the pointer and must not run when the
    // variable is absent.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(*kind, Stagehold::Constants::AccountTypes::QUORREL_LOGIN);
    EXPECT_EQ(count("Account type QUORREL_LOGIN (10)"), 1);
}

TEST_F(AccountStepsTest, APendingEmailConfirmationEndsWithTheChoiceOrTheRefusal) {
    struct Case {
        const char* name;
        bool pending;
        std::vector<bool> answers;  // what the confirmation screen answers, in order
        bool selectAfter;           // the sign-in then chooses the account
        // An empty list means the step is still waiting after the frame, not that it failed.
        std::vector<bool> expected;
    };
    // A refusal ends the step with false, but a confirmation alone ends nothing: the last two rows
    // differ only in whether an account is selected afterwards, and only the one with a selection
    // finishes.
    const Case cases[] = {
        {"nothing pending", false, {}, false, {false}},
        {"refused", true, {false}, false, {false}},
        {"confirmed, then chosen", true, {true}, true, {true}},
        {"confirmed, not yet chosen", true, {true}, false, {}},
    };
    for (const Case& c : cases) {
        provider.Invalidate();
        std::vector<std::string> asked;
        // The listener writes to a local of this case, so the connection is declared after that
        // local and leaves scope before it.
        eng::Connection askedConnection = provider.OnQuorrelLoginPendingEmailConfirmation().connect(
            [&asked](const std::string& email) { asked.push_back(email); });
        if (c.pending) provider.SetUnconfirmedQuorrelEmail("ann@example.com");
        runner.Run(std::make_unique<Nodes::HandlePendingEmailConfirmation>());
        for (bool answer : c.answers) {
            // The confirmation screen resolves the pending address.
            provider.SetUnconfirmedQuorrelEmail("ann@example.com");
            provider.ResolveUnconfirmedQuorrelEmail(answer);
        }
        if (c.selectAfter) {
            provider.CreateNewGuestAccount();
            provider.SetAccount();
        }
        engine.tickFrames(1);
        EXPECT_EQ(runner.finished, c.expected) << c.name;
        // One question is expected even in rows where the address is set twice, before the run and
        // again before the answer.
        EXPECT_EQ(asked, c.pending ? std::vector<std::string>{"ann@example.com"} : std::vector<std::string>{})
            << c.name;
        // Removes a step that may still be waiting, so it does not take part in the provider
        // events of a later case.
        runner.owner->SetGraph(nullptr);
    }
    // The log is not cleared between rows, so these are totals. Two rows confirm the address, but
    // the line is due once, from the row where an account was also selected.
    EXPECT_EQ(count("Email confirmed - ann@example.com"), 1);
    EXPECT_EQ(count("Email confirmation disgarded"), 1);
    EXPECT_EQ(count("No pending email confirmation was found."), 1);
}

// The counterpart of the "refused" row above: the same refusal gives true here because an account
// was selected beforehand, so the result follows the selection and not the answer.
TEST_F(AccountStepsTest, ARefusedConfirmationStillSucceedsWhenAnAccountIsChosen) {
    provider.CreateNewGuestAccount();
    provider.SetAccount();
    provider.SetUnconfirmedQuorrelEmail("ann@example.com");
    runner.Run(std::make_unique<Nodes::HandlePendingEmailConfirmation>());
    provider.ResolveUnconfirmedQuorrelEmail(false);
    engine.tickFrames(1);
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
}

TEST_F(AccountStepsTest, TheConditionsReadTheRemoteAccountsAndThePendingEmail) {
    // No graph is run in this test, so the host's variables are loaded by hand before the
    // conditions are bound to the blackboard.
    runner.host->LoadBlackboardVariables();
    Nodes::HasRemoteAccounts remote;
    remote.Bind(&runner.blackboard());
    Nodes::HasPendingEmailConfirmation pending;
    pending.Bind(&runner.blackboard());

    provider.SetExistingAccounts(std::nullopt);
    EXPECT_FALSE(remote.Check());
    provider.SetExistingAccounts(std::vector<IAccountProvider::GenericUserData>{});
    EXPECT_FALSE(remote.Check());
    // The parentheses make one default-built entry. The condition looks at whether the list has
    // entries, not at what they contain; no list and an empty list both gave false.
    provider.SetExistingAccounts(std::vector<IAccountProvider::GenericUserData>(1));
    EXPECT_TRUE(remote.Check());

    EXPECT_FALSE(pending.Check());
    provider.SetUnconfirmedQuorrelEmail("ann@example.com");
    EXPECT_TRUE(pending.Check());
    // Each Check logs its answer once, so the two calls leave one False and one True.
    EXPECT_EQ(count("HasPendingEmailConfirmation: hasPendingEmailConfirmation: False"), 1);
    EXPECT_EQ(count("HasPendingEmailConfirmation: hasPendingEmailConfirmation: True"), 1);
}

TEST_F(AccountStepsTest, TheTokenRefreshIsSkippedOfflineWithoutStarting) {
    server.online = false;
    // Gives the provider a refresh token to lose: if the step touched it while offline, the last
    // check would see something other than "refresh-1".
    provider.LoginQuorrelPlatform("ann@example.com", "Bearer", "access-1", "refresh-1", 5);
    runner.Run(std::make_unique<Nodes::RefreshToken>());
    engine.tickFrames(1);
    // Skipping counts as success, so being offline does not stop the flow at this step.
    EXPECT_EQ(runner.finished, std::vector<bool>{true});
    EXPECT_EQ(count("Game is offline - SKIP refresh OAuth token"), 1);
    EXPECT_EQ(count("LoginCore_RefreshTokenStarted"), 0);
    EXPECT_EQ(provider.RefreshToken(), "refresh-1");
}

}  // namespace
