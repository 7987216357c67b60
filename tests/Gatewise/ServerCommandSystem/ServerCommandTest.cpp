/*
 * Drives server commands against a scripted fake server and checks which status an answer leads
 * to: success, a silent or noisy retry, a restart, a failure or an interruption. A test queues
 * answers in the server's script, builds a command through the fixture's make, and starts it
 * directly, through run, or through the awaitable form. Silent retries come due as the engine's
 * clock is ticked, while noisy ones wait for another Execute. Command callbacks and listener
 * events end up in the fixture's counters, and run also records the status after each attempt in a
 * trail.
 */
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/Commands/AddHC.h"
#include "Gatewise/ServerCommandSystem/Commands/CouponRedeem.h"
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"
#include "Gatewise/ServerCommandSystem/Commands/InitialiseHCBalance.h"
#include "Gatewise/ServerCommandSystem/Commands/SpendHC.h"
#include "Gatewise/ServerCommandSystem/Constants.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "tests/Gatewise/ServerCommandSystem/FakeCommandServer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Stagehold::ServerCommands;
using Answer = test::FakeCommandServer::Answer;
using S = ServerCommandStatus;

// Larger than the three noisy retries in the table's usual policy, so that a command without a
// limit shows itself. A limited one fails at attempt 8, after three confirms; an unlimited one
// goes on to attempt 11 and is still waiting.
constexpr int kMaxConfirms = 6;

// Every command built by make reports to the same counters, and these add up over a whole test. A
// test that runs several commands has to reset the counters it checks between them.
class ServerCommandTest : public test::EngineTest {
protected:
    // Runs the command to a complete state, confirming each noisy retry (up to `confirms` times) as
    // the player would, and stepping 100 ms of scaled time at a time for the silent retries.
    void run(const std::shared_ptr<ServerCommand>& command, int confirms = kMaxConfirms) {
        // Listening and the trail come before Execute because the fake server may answer inside
        // that call. Subscribing afterwards would lose the outcome of the first attempt.
        listener.ListenTo(command);
        command->OnAfterExecution.add([this](ServerCommand& c) { trail.push_back(c.Status()); });
        command->Execute();
        // The guard bounds the loop, so a command that never completes ends in failed expectations
        // and not in a hanging test run.
        for (int guard = 0; guard < 200 && !command->IsComplete(); ++guard) {
            if (command->Status() == S::RetryNoisy) {
                // The test comes before the decrement takes effect: with 6 confirms, six noisy
                // retries are executed again and the seventh returns, leaving the command in
                // RetryNoisy.
                if (confirms-- == 0) return;
                command->Execute();
            } else {
                // One step is as long as the silent retry's delay, so a few turns of the loop are
                // enough to bring each retry due.
                engine.tick(0.1);
            }
        }
    }

    // Appends the arguments that the commands here share: success callback, failure callback,
    // server and build configuration. The caller passes just what is particular to the command,
    // such as the coupon text or the amount.
    template <class T, class... A>
    std::shared_ptr<T> make(A&&... args) {
        // The callbacks capture the fixture, and the server and build configuration are its
        // members, so a command made here must not run on after the fixture is gone.
        return std::make_shared<T>(
            std::forward<A>(args)..., [this](ServerCommand&) { ++successes; },
            [this](ServerCommand&) { ++failures; }, server, build);
    }

    test::FakeCommandServer server;
    Quorrel::Forgewright::BuildConfiguration build;
    ServerCommandListener listener;
    // One entry for each finished attempt of a command started through run; the other ways of
    // starting a command leave it untouched.
    std::vector<S> trail;
    int successes = 0;
    int failures = 0;
    int noisyEvents = 0;
    int restartEvents = 0;
    // Both connections are declared after the listener and the counters, since members are
    // initialised in declaration order and these initialisers already use the listener.
    eng::Connection noisy = listener.OnRequiresNoisyRetry.connect([this](ServerCommand&) { ++noisyEvents; });
    eng::Connection restart =
        listener.OnRequiresGameRestart.connect([this](ServerCommand&) { ++restartEvents; });
};

// Builds an expected trail from a run of equal statuses and a tail. For example, RetrySilent, 4
// times, then {Fail} gives five entries; calls nest when the tail is itself a run.
std::vector<S> repeat(S status, int times, std::vector<S> then = {}) {
    std::vector<S> out(times, status);
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

// One row of the policy table: the settings and server answers to use, then the trail and counts
// to expect. Rows are filled by position, so a field moved or inserted in the middle shifts the
// values of every row.
struct CommandPolicyCase {
    std::string name;
    bool allowOffline = false;
    std::vector<Answer> answers;  // the last one repeats
    bool coupon = false;          // a command with permissible codes of its own
    // Both limits are written to the command before it runs, so a row can test a policy other than
    // the default one.
    int nSilent = Constants::N_SILENT_RETRIES;
    int nNoisy = Constants::N_NOISY_RETRIES;
    std::vector<S> trail;
    int successes = 0;
    int failures = 0;
    int restarts = 0;
    // The expected ExecutedOnline at the end of the run. Rows whose last answer carries one of the
    // codes 41, 42 or 43 expect false.
    bool online = true;
};

// A default answer counts as a success, so tests spell out just the failures.
const Answer ok{};
const Answer serverError{500, {}, {}};
// Status and error codes are set independently because both matter: a 200 that carries a code can
// still mean a retry, a restart or a failure.
Answer codes(int status, std::vector<std::int32_t> errors) {
    return Answer{status, std::move(errors), {}};
}

TEST_F(ServerCommandTest, RetryPolicyTable) {
    // The rows agree on one count. Attempt n fails silently while n is below the silent limit,
    // noisily while n is below the sum of both limits, and for good after that. With 5 and 3,
    // attempts 1 to 4 are silent, 5 to 7 noisy, and 8 fails; with 0 and 3, attempts 1 and 2 are
    // noisy and 3 fails. The offline rows with 11 entries show the failures that skip this upper
    // limit.
    const std::vector<CommandPolicyCase> cases = {
        {"success at once", false, {ok}, false, 5, 3, {S::Success}, 1, 0, 0, true},
        {"failing: attempts 1-5 silent, noisy after 5, 6 and 7, fail after 8",
         false,
         {serverError},
         false,
         5,
         3,
         repeat(S::RetrySilent, 4, {S::RetryNoisy, S::RetryNoisy, S::RetryNoisy, S::Fail}),
         0,
         1,
         0,
         true},
        {"a success after two failures",
         false,
         {serverError, serverError, ok},
         false,
         5,
         3,
         {S::RetrySilent, S::RetrySilent, S::Success},
         1,
         0,
         0,
         true},
        {"offline allowed, OFFLINE_OK with a success status",
         true,
         {codes(200, {41})},
         false,
         5,
         3,
         {S::Success},
         1,
         0,
         0,
         false},
        {"offline allowed, OFFLINE_ERROR: noisy retries without limit",
         true,
         {codes(200, {42})},
         false,
         5,
         3,
         repeat(S::RetrySilent, 4, repeat(S::RetryNoisy, kMaxConfirms + 1)),
         0,
         0,
         0,
         false},
        {"offline allowed, OFFLINE_NOPE alone fails at the first attempt",
         true,
         {codes(200, {43})},
         false,
         5,
         3,
         {S::Fail},
         0,
         1,
         0,
         false},
        {"offline allowed, OFFLINE_NOPE with OFFLINE_ERROR takes the retry path",
         true,
         {codes(200, {43, 42})},
         false,
         5,
         3,
         repeat(S::RetrySilent, 4, repeat(S::RetryNoisy, kMaxConfirms + 1)),
         0,
         0,
         0,
         false},
        {"offline not allowed, OFFLINE_NOPE never fails at once",
         false,
         {codes(200, {43})},
         false,
         5,
         3,
         repeat(S::RetrySilent, 4, repeat(S::RetryNoisy, kMaxConfirms + 1)),
         0,
         0,
         0,
         false},
        {"offline not allowed, OFFLINE_OK is an error",
         false,
         {codes(200, {41}), ok},
         false,
         5,
         3,
         {S::RetrySilent, S::Success},
         1,
         0,
         0,
         true},
        {"a permissible code with a success status",
         false,
         {codes(200, {50})},
         true,
         5,
         3,
         {S::Success},
         1,
         0,
         0,
         true},
        {"a permissible code with a failure status is an error",
         false,
         {codes(400, {50}), ok},
         true,
         5,
         3,
         {S::RetrySilent, S::Success},
         1,
         0,
         0,
         true},
        {"another command's permissible code is an error",
         false,
         {codes(200, {50}), ok},
         false,
         5,
         3,
         {S::RetrySilent, S::Success},
         1,
         0,
         0,
         true},
        {"a restart code in a later attempt",
         false,
         {serverError, codes(500, {25})},
         false,
         5,
         3,
         {S::RetrySilent, S::Restart},
         0,
         0,
         1,
         true},
        {"a restart code with a success status",
         false,
         {codes(200, {1})},
         false,
         5,
         3,
         {S::Restart},
         0,
         0,
         1,
         true},
        {"a restart code during the noisy retries",
         false,
         {serverError, serverError, serverError, serverError, serverError, codes(500, {33})},
         false,
         5,
         3,
         repeat(S::RetrySilent, 4, {S::RetryNoisy, S::Restart}),
         0,
         0,
         1,
         true},
        {"no silent retries: the first failure is noisy",
         false,
         {serverError},
         false,
         0,
         3,
         {S::RetryNoisy, S::RetryNoisy, S::Fail},
         0,
         1,
         0,
         true},
        {"no noisy retries: the fifth failure fails",
         false,
         {serverError},
         false,
         5,
         0,
         repeat(S::RetrySilent, 4, {S::Fail}),
         0,
         1,
         0,
         true},
    };
    for (const CommandPolicyCase& c : cases) {
        SCOPED_TRACE(c.name);
        trail.clear();
        // The rows share one fixture, so what an earlier row left in the trail and counters would
        // otherwise be added to this one.
        successes = failures = noisyEvents = restartEvents = 0;
        build.allowOfflinePlay = c.allowOffline;
        server.script.assign(c.answers.begin(), c.answers.end());
        // Repeats the last answer often enough for the longest row: 11 attempts use at most 11
        // answers, and at least 21 are queued. Running out would change the answer in the middle
        // of a row.
        for (int i = 0; i < 20; ++i) server.script.push_back(c.answers.back());
        std::shared_ptr<ServerCommand> command;
        // CouponRedeem accepts code 50 with a success status and CreateMail does not, so the same
        // answer can be tried with and without a permissible code.
        if (c.coupon) {
            command = make<CouponRedeem>("SPRING");
        } else {
            command = make<CreateMail>("{}");
        }
        // Set before run, as the first failed attempt already consults the limits.
        command->NSilentRetries = c.nSilent;
        command->NNoisyRetries = c.nNoisy;
        run(command);

        EXPECT_EQ(trail, c.trail);
        // Each attempt leaves exactly one status, so a surplus attempt or a callback raised twice
        // shows up here.
        EXPECT_EQ(command->Attempts(), static_cast<int>(c.trail.size()));
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(restartEvents, c.restarts);
        // The listener has to raise its event once for every noisy status, including the last one
        // that run leaves unconfirmed.
        EXPECT_EQ(noisyEvents, std::count(c.trail.begin(), c.trail.end(), S::RetryNoisy));
        EXPECT_EQ(command->ExecutedOnline(), c.online);
        // Only a command still waiting for the player stays listened.
        EXPECT_EQ(listener.IsListening(*command), c.trail.back() == S::RetryNoisy);
    }
}

// Every try of one currency change carries the key its command was made with; each command has its own.
TEST_F(ServerCommandTest, ACurrencyCommandSendsItsOwnKeyOnEveryRetry) {
    // Pairs a way to make a command with a way to read its key. The key is read through the
    // concrete class, and the cast to a reference throws if a row pairs the wrong two.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<ServerCommand>()> make;
        std::function<std::string(const ServerCommand&)> key;
    };
    const Case cases[] = {
        {"earning", [&] { return make<AddHC>(std::string("quest"), 5); },
         [](const ServerCommand& c) { return dynamic_cast<const AddHC&>(c).IdempotencyKey(); }},
        {"earning after a transaction", [&] { return make<AddHC>(std::string("quest"), 5, std::int64_t{9}); },
         [](const ServerCommand& c) { return dynamic_cast<const AddHC&>(c).IdempotencyKey(); }},
        {"spend", [&] { return make<SpendHC>(std::string("seed"), -2, 1); },
         [](const ServerCommand& c) { return dynamic_cast<const SpendHC&>(c).IdempotencyKey(); }},
        {"spend after a transaction",
         [&] { return make<SpendHC>(std::string("seed"), -2, 1, std::int64_t{9}); },
         [](const ServerCommand& c) { return dynamic_cast<const SpendHC&>(c).IdempotencyKey(); }},
        {"initial balance", [&] { return make<InitialiseHCBalance>(std::string("start"), 40); },
         [](const ServerCommand& c) { return dynamic_cast<const InitialiseHCBalance&>(c).IdempotencyKey(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.keys.clear();
        // Status 0 without any code is a failed attempt just as the 500 is, so the third try
        // succeeds and the server sees three requests.
        server.script = {codes(0, {}), serverError, ok};
        const std::shared_ptr<ServerCommand> first = c.make();
        run(first);
        ASSERT_EQ(first->Status(), S::Success);
        const std::string key = c.key(*first);
        EXPECT_EQ(key.size(), 32u);
        // Compares the whole list: three requests, all with the key the command reports. A key
        // made anew for a retry would differ in the second or third place.
        EXPECT_EQ(server.keys, std::vector<std::string>(3, key));
        // The second command is never executed, so its key exists from construction on and does
        // not depend on a request.
        EXPECT_NE(c.key(*c.make()), key);
    }
}

TEST_F(ServerCommandTest, EveryRestartCodeEndsTheCommandAtOnce) {
    // Walks the constant list itself, so a code added there is covered without a change here.
    for (std::int32_t code : Constants::ERRORS_REQUIRING_RESTART) {
        SCOPED_TRACE(code);
        restartEvents = failures = 0;
        // The success status is deliberate: a restart code has to win over a 200, and must not
        // count as a failure either.
        server.script = {codes(200, {code})};
        auto command = make<CreateMail>("{}");
        run(command);
        EXPECT_EQ(command->Status(), S::Restart);
        EXPECT_EQ(restartEvents, 1);
        EXPECT_EQ(failures, 0);
        EXPECT_FALSE(listener.IsListening(*command));
    }
}

// A code that is allowed for the command does not stop the success, yet it stays readable
// afterwards, so a caller can still tell a plain success from one with code 50.
TEST_F(ServerCommandTest, PermissibleCodesAreReadBackThroughHasError) {
    server.script = {codes(200, {50})};
    auto command = make<CouponRedeem>("SPRING");
    run(command);
    EXPECT_EQ(command->Status(), S::Success);
    EXPECT_TRUE(command->HasError(50));
    EXPECT_FALSE(command->HasError(49));
    EXPECT_TRUE(command->HasAnyServerErrorCode());
    ASSERT_NE(command->ServerErrors(), nullptr);
    EXPECT_EQ(*command->ServerErrors(), (std::vector<std::int32_t>{50}));
}

TEST_F(ServerCommandTest, AnAnswerForAnInterruptedCommandIsKeptAndDecidesNothing) {
    // Holds the answer back until release, which opens the gap between sending and answering that
    // an interruption needs.
    server.answerAtOnce = false;
    server.script = {codes(200, {})};
    auto command = make<CreateMail>("{}");
    listener.ListenTo(command);
    command->Execute();
    command->Interrupt();
    // An interrupted command whose request is still out stays listened; the listener lets go of it
    // when the answer arrives.
    EXPECT_TRUE(listener.IsListening(*command));
    server.release();
    EXPECT_EQ(command->Status(), S::Interrupted);
    // The answer is stored even though the status stays Interrupted and neither callback runs.
    ASSERT_NE(command->Data(), nullptr);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_FALSE(listener.IsListening(*command));
    EXPECT_TRUE(log.contains(
        "CreateMail returned but was interrupted - skipping success / failure / retry callbacks."));
}

TEST_F(ServerCommandTest, ASilentRetryIsSkippedOnceARestartOrLogoutInterruptedTheCommand) {
    server.script = {serverError, ok};
    auto command = make<CreateMail>("{}");
    listener.ListenTo(command);
    command->Execute();
    ASSERT_EQ(command->Status(), S::RetrySilent);
    listener.InterruptAll();
    // Half a second passes, well beyond the 100 ms delay, so a retry that was still scheduled
    // would have been sent by now.
    engine.tickFrames(5, 0.1);
    EXPECT_EQ(server.calls.size(), 1u);  // not sent again
    EXPECT_EQ(command->Status(), S::Interrupted);
    EXPECT_EQ(command->Attempts(), 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(log.contains("CreateMail silent retry skipped - the command was interrupted."));
}

TEST_F(ServerCommandTest, TheSilentRetryWaitsOneHundredMillisecondsOfScaledTime) {
    server.script = {serverError, ok};
    auto command = make<CreateMail>("{}");
    command->Execute();
    // With the time scale at 0, thirty frames of 0.1 s bring the retry no closer. After the scale
    // returns to 1, 0.05 s is still too short, and a further 0.1 s makes 0.15 s and sends it.
    engine.setTimeScale(0);
    engine.tickFrames(30, 0.1);
    EXPECT_EQ(command->Attempts(), 1);
    engine.setTimeScale(1);
    engine.tick(0.05);
    EXPECT_EQ(command->Attempts(), 1);
    engine.tick(0.1);
    EXPECT_EQ(command->Attempts(), 2);
    EXPECT_EQ(command->Status(), S::Success);
}

TEST_F(ServerCommandTest, TheAwaitableFormCompletesWithTheCommand) {
    // Answered inside Execute: complete at the first check.
    auto atOnce = make<CreateMail>("a");
    eng::Task<void> first = atOnce->ExecuteAsync({});
    // Checked without a tick: a command that is complete when Execute returns must not cost the
    // caller a frame.
    EXPECT_TRUE(first.isCompletedSuccessfully());
    EXPECT_EQ(atOnce->Status(), S::Success);

    // Answered later, after a silent retry.
    server.answerAtOnce = false;
    server.script = {serverError, ok};
    auto later = make<CreateMail>("b");
    eng::Task<void> second = later->ExecuteAsync({});
    later.reset();  // the task keeps the command
    engine.tick(0.016);
    EXPECT_FALSE(second.isCompleted());
    server.release();  // RetrySilent
    // Ten frames make 160 ms, which passes the retry delay, so the second request is out before
    // the next release answers it.
    engine.tickFrames(10, 0.016);
    server.release();  // Success
    // The task looks at the command once a frame, so it needs one more tick to notice the success.
    engine.tick(0.016);
    EXPECT_TRUE(second.isCompletedSuccessfully());
    EXPECT_EQ(successes, 2);
}

TEST_F(ServerCommandTest, CancellingTheAwaitableFormInterruptsAnUnfinishedCommandAndAlwaysRaises) {
    server.script = {serverError};
    auto waiting = make<CreateMail>("a");
    // Makes the first failure noisy, which leaves the command waiting for a confirm and not for a
    // timer.
    waiting->NSilentRetries = 0;
    eng::CancelSource cancel;
    eng::Task<void> task = waiting->ExecuteAsync(cancel.token());
    ASSERT_EQ(waiting->Status(), S::RetryNoisy);
    cancel.cancel();
    engine.tick(0.016);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_EQ(waiting->Status(), S::Interrupted);

    auto done = make<CreateMail>("b");
    eng::CancelSource cancelLater;
    // Keeps the task waiting after ExecuteAsync returns. The command then succeeds, but the cancel
    // comes before the task's next check, so the task ends cancelled while the command keeps its
    // Success.
    server.answerAtOnce = false;
    eng::Task<void> doneTask = done->ExecuteAsync(cancelLater.token());
    server.release();
    ASSERT_EQ(done->Status(), S::Success);
    cancelLater.cancel();
    engine.tick(0.016);
    EXPECT_TRUE(doneTask.isCanceled());
    EXPECT_EQ(done->Status(), S::Success);
}

TEST_F(ServerCommandTest, CancellingTheAwaitableFormAlsoStopsAWaitingSilentRetry) {
    server.script = {serverError, ok};
    auto command = make<CreateMail>("a");
    eng::CancelSource cancel;
    eng::Task<void> task = command->ExecuteAsync(cancel.token());
    ASSERT_EQ(command->Status(), S::RetrySilent);
    cancel.cancel();
    engine.tick(0.2);  // the retry's delay and the wait's check fall in the same frame
    // Further frames would reveal a retry sent late, after the task has already ended.
    engine.tickFrames(3, 0.1);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_EQ(command->Status(), S::Interrupted);
    EXPECT_EQ(server.calls.size(), 1u);
    EXPECT_EQ(successes, 0);
}

// The token belongs to one wait. Cancelling it after that wait has finished must not interrupt the
// command when it is executed again.
TEST_F(ServerCommandTest, AFinishedWaitsTokenNoLongerGovernsLaterAttempts) {
    server.script = {ok, serverError, ok};
    auto command = make<CreateMail>("a");
    eng::CancelSource cancel;
    eng::Task<void> task = command->ExecuteAsync(cancel.token());
    ASSERT_TRUE(task.isCompletedSuccessfully());
    cancel.cancel();
    command->Execute();  // a later attempt, started by someone else
    ASSERT_EQ(command->Status(), S::RetrySilent);
    engine.tickFrames(2, 0.1);
    EXPECT_EQ(command->Status(), S::Success);
    // A new Execute goes on counting: attempt 1 succeeded, attempt 2 failed, and attempt 3 is the
    // silent retry.
    EXPECT_EQ(command->Attempts(), 3);
}

TEST_F(ServerCommandTest, AnErrorWhileIssuingTheRequestLeavesToTheCallerAndTheCommandStaysExecuting) {
    auto command = make<CreateMail>("a");
    listener.ListenTo(command);
    // The flag holds for a single call, so it is set again before each request that should throw,
    // and an Execute without it goes through.
    server.throwOnCall = true;
    EXPECT_THROW(command->Execute(), std::runtime_error);
    EXPECT_EQ(command->Status(), S::Executing);
    EXPECT_TRUE(listener.IsListening(*command));

    server.throwOnCall = true;
    eng::Task<void> task = command->ExecuteAsync({});
    // The same error does not leave ExecuteAsync as an exception; the returned task carries it.
    EXPECT_TRUE(task.isFaulted());
    task.exception();

    // Inside the delayed silent retry it is only logged.
    server.script = {serverError};
    command->Execute();
    // Set after the first attempt has been answered, so the error strikes in the delayed retry,
    // where no caller is on the stack to receive it.
    server.throwOnCall = true;
    engine.tickFrames(3, 0.1);
    EXPECT_EQ(command->Status(), S::Executing);
    EXPECT_TRUE(log.contains("without login credentials"));
}

TEST_F(ServerCommandTest, TheListenerListensOnceAndFindsCommandsByType) {
    server.answerAtOnce = false;
    // Answers are handed out in the order of the calls: mail gets the failure and coupon the
    // success, and one release delivers both.
    server.script = {serverError, ok};
    auto mail = make<CreateMail>("a");
    mail->NSilentRetries = 0;
    auto coupon = make<CouponRedeem>("b");
    listener.ListenTo(mail);
    listener.ListenTo(mail);
    listener.ListenTo(coupon);
    EXPECT_EQ(listener.Get<CouponRedeem>(), coupon);
    EXPECT_EQ(listener.Get<CreateMail>(), mail);
    mail->Execute();
    coupon->Execute();
    server.release();
    EXPECT_EQ(noisyEvents, 1);  // heard once, though listened to twice
    EXPECT_TRUE(listener.HasAny<CreateMail>());
    EXPECT_FALSE(listener.HasAny<CouponRedeem>());
    listener.InterruptAll();
    // No request is out for mail, which merely waits for a confirm, so interrupting it also drops
    // it at once.
    EXPECT_FALSE(listener.HasAny<CreateMail>());
    EXPECT_EQ(mail->Status(), S::Interrupted);
}

TEST_F(ServerCommandTest, ACommandThatOutlivesItsListenerCallsNothingOfIt) {
    server.answerAtOnce = false;
    auto command = make<CreateMail>("a");
    {
        // Destroyed while the request is still out. The answer released afterwards must complete
        // the command without reaching the listener's dead handlers.
        ServerCommandListener shortLived;
        shortLived.ListenTo(command);
        command->Execute();
    }
    server.release();
    EXPECT_EQ(command->Status(), S::Success);
}

TEST_F(ServerCommandTest, LogLinesNameTheCommandItsStatusAndItsAttempt) {
    server.script = {codes(503, {17})};
    auto command = make<CreateMail>("{}");
    // Turns the first failure into a noisy retry, so the log holds the execute line, the returned
    // line and the retry line after a single attempt.
    command->NSilentRetries = 0;
    command->Execute();
    EXPECT_TRUE(log.contains("ServerCommand Execute CreateMail, status:Executing, Attempt:1"));
    EXPECT_TRUE(
        log.contains("CreateMail returned - StatusCode: (503), errors: (17), WebExceptionStatus: (), "
                     "ReasonPhrase: (), Attempts: (1)"));
    EXPECT_TRUE(log.contains("CreateMail noisy retry."));
}

}  // namespace
