/*
 * Follows an age signal request from AndroidAgeSignalsProvider through a fake bridge and back. The
 * provider hands the bridge a fresh token along with the names of the receiver object and method;
 * NativeAgeSignalReceiver keeps the token pending until a JSON answer repeats it, and
 * NativeAgeSignalMapper turns that answer into a snapshot. Answer, cancellation, failed call and
 * timeout must each leave the token no longer pending. Tests that expect an answer tick the engine
 * before reading the task. Two tests put AgeGateService on top to cover its retries and its
 * handling of exceptions.
 */
#include "services/AgeGating/AndroidAgeSignalsProvider.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalsBridge.h"
#include "services/AgeGating/FakeAgeSignalsBridge.h"
#include "services/AgeGating/NativeAgeSignalDto.h"
#include "services/AgeGating/NativeAgeSignalMapper.h"
#include "services/AgeGating/NativeAgeSignalReceiver.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::AgeGating {
namespace {

class AndroidAgeSignalsProviderTest : public test::EngineTest {
protected:
    AndroidAgeSignalsProviderTest() {
        auto fake = std::make_unique<FakeAgeSignalsBridge>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty. The fixture only borrows the fake and must not delete it.
        bridge = fake.get();
        setAgeSignalsBridge(std::move(fake));
    }

    // Builds the JSON by hand: rest holds further members without braces, and the comma is added
    // only when there are some, so an empty rest with token t gives {"token":"t"}. Nothing is
    // escaped, so callers pass text that is already valid JSON.
    static std::string answer(const std::string& token, const std::string& rest) {
        return "{\"token\":\"" + token + "\"" + (rest.empty() ? "" : "," + rest) + "}";
    }

    FakeAgeSignalsBridge* bridge = nullptr;
    AgeGatePolicy policy;
};

TEST_F(AndroidAgeSignalsProviderTest, CallsTheBridgeAndMapsItsAnswer) {
    bridge->SetAnswerer([](const FakeAgeSignalsBridge::Call& call) -> std::optional<std::string> {
        // Repeats the third argument, the token of this request, because an answer with another
        // token would be dropped. The values mix letter case and include an unknown platform to
        // exercise the lenient mapping.
        return answer(
            call.Text(2),
            R"("platform":"nonsense","accessStatus":"shared","source":"ASSESSED","hasLowerBound":true,)"
            R"("lowerBound":18,"hasUpperBound":true,"upperBound":120,"installId":"i-1","retryable":true)");
    });
    AndroidAgeSignalsProvider provider;
    auto task = provider.RequestAsync(policy, {});
    ASSERT_EQ(bridge->Calls().size(), 1u);
    const auto& call = bridge->Calls()[0];
    // Class, method and receiver names travel as plain text, so the compiler notices no rename;
    // these expectations do.
    EXPECT_EQ(call.ClassName, "com.pellumbra.agegating.QuorrelAgeSignalsBridge");
    EXPECT_EQ(call.MethodName, "request");
    ASSERT_EQ(call.Arguments.size(), 3u);
    EXPECT_EQ(call.Text(0), "QuorrelAgeSignalReceiver");
    EXPECT_EQ(call.Text(1), "OnNativeAgeSignalResult");
    // A GUID printed with its four dashes would be 36 characters long and fail both checks.
    EXPECT_EQ(call.Text(2).size(), 32u);
    EXPECT_EQ(call.Text(2).find('-'), std::string::npos);
    // The answer is already scripted, yet the task completes only with the frame ticked below.
    EXPECT_FALSE(task.isCompleted());

    engine.tickFrames(1);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    const AgeSignalSnapshot& s = *task.result();
    // The platform text could not be read, so the provider's own platform is used in its place.
    EXPECT_EQ(s.Platform, AgeGatePlatform::AndroidGooglePlay);
    EXPECT_EQ(s.AccessStatus, AgeSignalAccessStatus::Shared);
    EXPECT_EQ(s.Source, AgeSignalSource::Assessed);
    // The answer has no such member, and a missing one maps to NotApplicable here.
    EXPECT_EQ(s.SignificantChange, SignificantChangeStatus::NotApplicable);
    EXPECT_TRUE(s.HasLowerBound);
    EXPECT_EQ(s.LowerBound, 18);
    EXPECT_EQ(s.UpperBound, 120);
    EXPECT_EQ(s.InstallId, "i-1");
    EXPECT_TRUE(s.IsRetryableError);
    EXPECT_FALSE(NativeAgeSignalReceiver::Instance()->IsPending(call.Text(2)));
}

// No answerer is set, so only the outgoing call is examined. The scenario changes the method
// called and adds three arguments after the token: its enum name and two ages as integers.
TEST_F(AndroidAgeSignalsProviderTest, ATestScenarioAsksTheBridgeToPlayIt) {
    AndroidAgeSignalsProvider provider(AgeGateTestScenario::SignificantChangePending);
    auto task = provider.RequestAsync(policy, {});
    ASSERT_EQ(bridge->Calls().size(), 1u);
    const auto& call = bridge->Calls()[0];
    EXPECT_EQ(call.MethodName, "requestTestScenario");
    EXPECT_EQ(call.Text(3), "SignificantChangePending");
    EXPECT_EQ(call.Int(4), 13);
    EXPECT_EQ(call.Int(5), 18);
}

// Sends four unusable messages while one request waits, then the right answer, to show that none
// of the four ends or damages the request.
TEST_F(AndroidAgeSignalsProviderTest, TheReceiverDropsAnswersItCannotPlace) {
    AndroidAgeSignalsProvider provider;
    auto task = provider.RequestAsync(policy, {});
    const std::string token = bridge->Calls()[0].Text(2);
    auto& receiver = *NativeAgeSignalReceiver::Instance();

    receiver.OnNativeAgeSignalResult(R"({"accessStatus":"Shared"})");
    // A token of blanks counts as no token, just like a missing one.
    receiver.OnNativeAgeSignalResult(R"({"token":"   "})");
    // Counted before the next two messages go out, so the 2 covers the tokenless answers alone.
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.contains("Age signal native result had no request token: {\"token\":\"   \"}"));
    receiver.OnNativeAgeSignalResult("{not json");
    receiver.OnNativeAgeSignalResult(answer("someone-else", R"("accessStatus":"Shared")"));
    EXPECT_TRUE(receiver.IsPending(token));
    EXPECT_FALSE(task.isCompleted());

    // Goes through the object and method names that the provider gave the bridge, where the
    // messages above called the receiver directly.
    FakeAgeSignalsBridge::Send("QuorrelAgeSignalReceiver", "OnNativeAgeSignalResult",
                               answer(token, R"("accessStatus":"NotApplicable")"));
    engine.tickFrames(1);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result()->AccessStatus, AgeSignalAccessStatus::NotApplicable);
}

TEST_F(AndroidAgeSignalsProviderTest, CallerCancellationDropsThePendingRequest) {
    AndroidAgeSignalsProvider provider;
    eng::CancelSource cancel;
    auto task = provider.RequestAsync(policy, cancel.token());
    const std::string token = bridge->Calls()[0].Text(2);
    cancel.cancel();
    engine.tickFrames(1);
    EXPECT_TRUE(task.isCanceled());
    // With the token gone, an answer that still arrives for the cancelled request has nothing to
    // complete.
    EXPECT_FALSE(NativeAgeSignalReceiver::Instance()->IsPending(token));
}

TEST_F(AndroidAgeSignalsProviderTest, AFailingBridgeCallFailsTheRequestAndLeavesNothingPending) {
    bridge->FailCalls("no such class");
    AndroidAgeSignalsProvider provider;
    auto task = provider.RequestAsync(policy, {});
    // The failed call shows in the task at once, without a tick. The fake records the call before
    // failing, which is how the token can be read back below.
    ASSERT_TRUE(task.isFaulted());
    EXPECT_FALSE(NativeAgeSignalReceiver::Instance()->IsPending(bridge->Calls()[0].Text(2)));
    task.exception();
}

TEST_F(AndroidAgeSignalsProviderTest, ABridgeThatNeverAnswersTimesOutAfterTenSeconds) {
    AndroidAgeSignalsProvider provider;
    auto task = provider.RequestAsync(policy, {});
    const std::string token = bridge->Calls()[0].Text(2);
    // Unscaled: a paused game does not hold start-up on a silent bridge.
    engine.setTimeScale(0);
    // 9.9 s stays just short of the limit of ten, and the further 0.2 s brings it to 10.1 s.
    engine.tickSeconds(9.9, 0.1);
    EXPECT_FALSE(task.isCompleted());
    engine.tickSeconds(0.2, 0.1);
    // A timeout is reported as a finished task with an error snapshot marked retryable, and that
    // mark is what lets the service ask again.
    ASSERT_TRUE(task.isCompletedSuccessfully());
    const AgeSignalSnapshot& s = *task.result();
    EXPECT_EQ(s.AccessStatus, AgeSignalAccessStatus::Error);
    EXPECT_EQ(s.PlatformErrorCode, "TIMEOUT");
    EXPECT_TRUE(s.IsRetryableError);
    // A late answer finds nobody waiting.
    EXPECT_FALSE(NativeAgeSignalReceiver::Instance()->IsPending(token));
    FakeAgeSignalsBridge::Send("QuorrelAgeSignalReceiver", "OnNativeAgeSignalResult",
                               answer(token, R"("accessStatus":"Shared")"));
}

TEST_F(AndroidAgeSignalsProviderTest, ServiceEndsASilentBridgeInTheRetryableErrorResult) {
    AndroidAgeSignalsProvider provider;
    AgeGateService service(&provider, &policy);
    auto task = service.EvaluateAsync();
    // Three requests of 10 s each, 0.5 s and 1 s apart.
    engine.tickSeconds(31.0, 0.1);
    // The whole sequence lasts 30 s of waiting plus 1.5 s of pauses, 31.5 s in all: still running
    // at 31.0 and over by 32.0.
    EXPECT_FALSE(task.isCompleted());
    engine.tickSeconds(1.0, 0.1);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(bridge->Calls().size(), 3u);
    EXPECT_EQ(task.result().Decision(), AgeGateDecision::RetryableFailure);
    EXPECT_EQ(task.result().RecoveryAction(), AgeGateRecoveryAction::CheckNetwork);
    EXPECT_EQ(service.LastResult()->Decision(), AgeGateDecision::RetryableFailure);
}

TEST_F(AndroidAgeSignalsProviderTest, AnUnreadableAnswerBecomesAManagedException) {
    bridge->SetAnswerer([](const FakeAgeSignalsBridge::Call& call) -> std::optional<std::string> {
        // The token is right but text stands where a number belongs. The service turns the
        // resulting exception into a snapshot, and the fatal decision arrives within two frames,
        // with no wait for a retry.
        return answer(call.Text(2), R"("lowerBound":"eighteen")");
    });
    AndroidAgeSignalsProvider provider;
    AgeGateService service(&provider, &policy);
    auto task = service.EvaluateAsync();
    engine.tickFrames(2);
    ASSERT_TRUE(task.isCompletedSuccessfully());
    EXPECT_EQ(task.result().Snapshot()->PlatformErrorCode, "MANAGED_EXCEPTION");
    EXPECT_EQ(task.result().Decision(), AgeGateDecision::FatalFailure);
}

// Each field is read by itself, so one bad value falls back to its default without spoiling its
// neighbours. A platform that can be read wins over the one passed to Map.
TEST_F(AndroidAgeSignalsProviderTest, MapperFallsBackPerField) {
    NativeAgeSignalDto dto;
    dto.platform = "appledeclaredagerange";
    dto.significantChangeStatus = "Pending";
    dto.suggestedRecoveryAction = "bogus";
    dto.errorCode = "E1";
    dto.token = "t";
    const auto s = NativeAgeSignalMapper::Map(dto, AgeGatePlatform::AndroidGooglePlay);
    EXPECT_EQ(s->Platform, AgeGatePlatform::AppleDeclaredAgeRange);
    EXPECT_EQ(s->AccessStatus, AgeSignalAccessStatus::Unknown);
    EXPECT_EQ(s->SignificantChange, SignificantChangeStatus::Pending);
    EXPECT_EQ(s->SuggestedRecoveryAction, AgeGateRecoveryAction::None);
    EXPECT_EQ(s->PlatformErrorCode, "E1");
    // The DTO sets no time here, so the mapper supplies it; the value depends on the clock and is
    // only checked to be positive.
    EXPECT_GT(s->CheckedAtUnixSeconds, 0);
}

}  // namespace
}  // namespace Quorrel::AgeGating
