/*
 * Drives the age gate service with scripted provider responses and an engine clock that the tests
 * tick by hand. EvaluateAsync asks the provider, retries transient errors as the policy allows,
 * and turns the last snapshot into a result that later callers share until InvalidateSessionCache.
 * Responses leave the queue in order, so a test queues what it needs before evaluating, and ticks
 * the engine when a response or retry is delayed. Further tests cover cancellation, provider
 * exceptions, overriding an error and destroying the service during an evaluation.
 */
#include "services/AgeGating/AgeGateService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/ArgumentException.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::AgeGating {
namespace {

using D = AgeGateDecision;

// A lower bound of 21 clears the default adult age of 18 by itself, so no upper bound is needed
// for AllowAdult.
AgeSignalSnapshotPtr adult() {
    auto s = std::make_shared<AgeSignalSnapshot>();
    s->Platform = AgeGatePlatform::Mock;
    s->AccessStatus = AgeSignalAccessStatus::Shared;
    s->HasLowerBound = true;
    s->LowerBound = 21;
    return s;
}

AgeSignalSnapshotPtr retryable() {
    auto s = std::make_shared<AgeSignalSnapshot>();
    s->Platform = AgeGatePlatform::Mock;
    s->AccessStatus = AgeSignalAccessStatus::Error;
    s->IsRetryableError = true;
    s->PlatformErrorCode = "NETWORK_ERROR";
    return s;
}

AgeGatePolicy policyWithRetries(int retries, float initialDelay = 0.5f) {
    AgeGatePolicy::Settings s;
    s.maxTransientRetries = retries;
    s.initialRetryDelaySeconds = initialDelay;
    return AgeGatePolicy(s);
}

// The service is given the addresses of these two members. Tests create it as a local, so it is
// gone before the fixture destroys what it points to.
class AgeGateServiceTest : public test::EngineTest {
protected:
    ScriptedAgeSignalProvider provider;
    AgeGatePolicy policy;
};

// FAIL returns from the test, so reaching it means that the constructor accepted a null pointer.
// The message must name the missing argument, which tells the two cases apart.
TEST_F(AgeGateServiceTest, RefusesMissingCollaborators) {
    try {
        AgeGateService missing(nullptr, &policy);
        FAIL();
    } catch (const eng::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("provider"), std::string::npos);
    }
    try {
        AgeGateService missing(&provider, nullptr);
        FAIL();
    } catch (const eng::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("policy"), std::string::npos);
    }
}

TEST_F(AgeGateServiceTest, CallersShareOneEvaluationForTheSession) {
    // The one-second delay keeps the first request open while the second caller arrives, which is
    // what proves the sharing. The second response has no delay and is left for the evaluation
    // after the cache is cleared.
    provider.EnqueueResult(adult(), 1.0).EnqueueResult(adult());
    AgeGateService service(&provider, &policy);
    auto first = service.EvaluateAsync();
    auto second = service.EvaluateAsync();
    EXPECT_EQ(provider.RequestCount(), 1);
    engine.tickSeconds(1.1);
    ASSERT_TRUE(first.isCompletedSuccessfully());
    ASSERT_TRUE(second.isCompletedSuccessfully());
    EXPECT_EQ(first.result().Decision(), D::AllowAdult);
    EXPECT_EQ(first.result().Snapshot(), second.result().Snapshot());
    ASSERT_TRUE(service.LastResult());
    EXPECT_EQ(service.LastResult()->Decision(), D::AllowAdult);

    auto third = service.EvaluateAsync();
    EXPECT_TRUE(third.isCompletedSuccessfully());
    EXPECT_EQ(provider.RequestCount(), 1);

    service.InvalidateSessionCache();
    EXPECT_FALSE(service.LastResult());
    // With the cache cleared this call reaches the provider again, and the undelayed response lets
    // the task finish without a tick.
    auto fourth = service.EvaluateAsync();
    EXPECT_EQ(provider.RequestCount(), 2);
    EXPECT_TRUE(fourth.isCompletedSuccessfully());
}

// Both callers wait on one evaluation. Cancelling a token must end that caller's task while the
// shared request goes on, otherwise the other caller would lose its result.
TEST_F(AgeGateServiceTest, OneCallersCancellationEndsOnlyItsWait) {
    provider.EnqueueResult(adult(), 1.0);
    AgeGateService service(&provider, &policy);
    eng::CancelSource mine;
    auto canceled = service.EvaluateAsync(mine.token());
    auto other = service.EvaluateAsync();
    engine.tickFrames(2);
    mine.cancel();
    engine.tickFrames(2);
    EXPECT_TRUE(canceled.isCanceled());
    EXPECT_FALSE(other.isCompleted());
    engine.tickSeconds(1.1);
    EXPECT_TRUE(other.isCompletedSuccessfully());
    EXPECT_TRUE(service.LastResult());

    eng::CancelSource already;
    already.cancel();
    // A result is already stored here, yet a token cancelled beforehand still yields a cancelled
    // task, so cancellation is honoured ahead of the cached answer.
    EXPECT_TRUE(service.EvaluateAsync(already.token()).isCanceled());
}

// The number of requests is the retry count plus one: 2 gives 3, 0 gives 1 and -1 gives none. A
// zero or negative delay does not reduce the number of attempts.
TEST_F(AgeGateServiceTest, RetriesTransientErrorsWithDoublingDelays) {
    struct Case {
        int retries;
        float delay;
        int wantRequests;
        D wantDecision;
    };
    const Case cases[] = {
        {2, 0.5f, 3, D::RetryableFailure},
        {0, 0.5f, 1, D::RetryableFailure},
        // No request at all: evaluated as an unsupported platform.
        {-1, 0.5f, 0, D::AllowUnknownRestricted},
        {2, 0.0f, 3, D::RetryableFailure},
        {2, -1.0f, 3, D::RetryableFailure},
    };
    for (const Case& c : cases) {
        // Makes a distinct label for each row: 2 retries with 0.5 gives 25, and -1 with 0.5 gives
        // -5.
        SCOPED_TRACE(c.retries * 10 + static_cast<int>(c.delay * 10));
        ScriptedAgeSignalProvider scripted;
        // Four responses are one more than the largest expected count, so the policy and not an
        // empty queue ends the retries.
        for (int i = 0; i < 4; ++i) scripted.EnqueueResult(retryable());
        const AgeGatePolicy p = policyWithRetries(c.retries, c.delay);
        AgeGateService service(&scripted, &p);
        auto task = service.EvaluateAsync();
        // Long enough for the slowest row, whose delays add up to 0.5 + 1.0 = 1.5 seconds.
        engine.tickSeconds(2.0);
        ASSERT_TRUE(task.isCompletedSuccessfully());
        EXPECT_EQ(scripted.RequestCount(), c.wantRequests);
        EXPECT_EQ(task.result().Decision(), c.wantDecision);
    }
}

// The checks sit on both sides of each due time. After 0.45 seconds there is one request and after
// 0.55 there are two; the next is due a full second after that retry, so at about 1.45 it is still
// pending. The last 0.2 seconds after the pause carry it past the mark.
TEST_F(AgeGateServiceTest, RetryDelaysAreHalfASecondThenOneSecondOfScaledTime) {
    for (int i = 0; i < 3; ++i) provider.EnqueueResult(retryable());
    AgeGateService service(&provider, &policy);
    auto task = service.EvaluateAsync();
    EXPECT_EQ(provider.RequestCount(), 1);
    engine.tickSeconds(0.45, 0.05);
    EXPECT_EQ(provider.RequestCount(), 1);
    engine.tickSeconds(0.1, 0.05);
    EXPECT_EQ(provider.RequestCount(), 2);
    engine.tickSeconds(0.9, 0.05);
    EXPECT_EQ(provider.RequestCount(), 2);
    // Paused scaled time holds the retry.
    engine.setTimeScale(0);
    engine.tickSeconds(5.0, 0.05);
    EXPECT_EQ(provider.RequestCount(), 2);
    engine.setTimeScale(1);
    engine.tickSeconds(0.2, 0.05);
    EXPECT_EQ(provider.RequestCount(), 3);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result().Decision(), D::RetryableFailure);
}

// An exception from the provider does not fault the caller's task. It completes normally with a
// non-retryable error snapshot that carries the exception's message, and the evaluator turns that
// into FatalFailure with ContactSupport.
TEST_F(AgeGateServiceTest, ProviderFaultsBecomeAManagedExceptionResult) {
    provider.EnqueueException(std::make_exception_ptr(std::runtime_error("bridge gone")));
    AgeGateService service(&provider, &policy);
    auto task = service.EvaluateAsync();
    ASSERT_TRUE(task.isCompletedSuccessfully());
    const AgeGateResult& result = task.result();
    EXPECT_EQ(result.Decision(), D::FatalFailure);
    EXPECT_EQ(result.RecoveryAction(), AgeGateRecoveryAction::ContactSupport);
    EXPECT_EQ(result.Snapshot()->PlatformErrorCode, "MANAGED_EXCEPTION");
    EXPECT_EQ(result.Snapshot()->PlatformErrorMessage, "bridge gone");
    EXPECT_EQ(result.Snapshot()->Platform, AgeGatePlatform::Unsupported);
    EXPECT_FALSE(result.Snapshot()->IsRetryableError);
    EXPECT_TRUE(log.contains("bridge gone"));

    // An empty queue is a provider fault as well.
    service.InvalidateSessionCache();
    auto empty = service.EvaluateAsync();
    ASSERT_TRUE(empty.isCompletedSuccessfully());
    EXPECT_EQ(empty.result().Snapshot()->PlatformErrorMessage,
              "ScriptedAgeSignalProvider has no queued response for this request.");
}

// The override is refused when there is no result yet and when the result is an adult's; it is
// accepted here after a fatal error.
TEST_F(AgeGateServiceTest, AllowErrorAccessOnlyOverridesAnError) {
    AgeGateService service(&provider, &policy);
    EXPECT_THROW(service.AllowErrorAccess(), eng::InvalidOperationException);

    provider.EnqueueResult(adult());
    service.EvaluateAsync();
    EXPECT_THROW(service.AllowErrorAccess(), eng::InvalidOperationException);

    service.InvalidateSessionCache();
    auto fatal = retryable();
    // Changed before it is queued, so the service sees an error that it will not retry. The
    // pointer is kept to check identity below.
    fatal->IsRetryableError = false;
    provider.EnqueueResult(fatal);
    service.EvaluateAsync();
    // Replaces the decision and reason but keeps the snapshot of the error, so the cause can still
    // be read. The new result also becomes LastResult.
    const AgeGateResult allowed = service.AllowErrorAccess();
    EXPECT_EQ(allowed.Decision(), D::AllowNotRequired);
    EXPECT_EQ(allowed.DebugReason(), "Error logged allowing access.");
    EXPECT_EQ(allowed.Snapshot(), fatal);
    EXPECT_EQ(service.LastResult()->Decision(), D::AllowNotRequired);
}

TEST_F(AgeGateServiceTest, AServiceThatGoesStopsItsEvaluation) {
    provider.EnqueueResult(adult(), 1.0);
    // Declared outside the block so that the task outlives the service.
    eng::Task<AgeGateResult> task;
    {
        AgeGateService service(&provider, &policy);
        task = service.EvaluateAsync();
    }
    // Runs past the one-second response delay, when the evaluation would have finished had the
    // service lived. The check rules out success but leaves open whether the task is cancelled or
    // still pending.
    engine.tickSeconds(1.5);
    EXPECT_FALSE(task.isCompletedSuccessfully());
}

}  // namespace
}  // namespace Quorrel::AgeGating
