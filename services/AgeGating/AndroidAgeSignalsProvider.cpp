/*
 * Asks the platform bridge for an age signal and waits for the JSON answer. RequestAsync gathers
 * the values, and the request coroutine registers a token with NativeAgeSignalReceiver, calls the
 * bridge, polls once a frame until the answer or the deadline, and maps the parsed answer to a
 * snapshot. A timeout comes back as a retryable error snapshot, while a failed bridge call or
 * unreadable answer is thrown.
 */
#include "services/AgeGating/AndroidAgeSignalsProvider.h"

#include <stdexcept>

#include "engine/Crypto/Guid.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "engine/Tasks/Awaiters.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeSignalsBridge.h"
#include "services/AgeGating/EnumText.h"
#include "services/AgeGating/NativeAgeSignalDto.h"
#include "services/AgeGating/NativeAgeSignalMapper.h"
#include "services/AgeGating/NativeAgeSignalReceiver.h"

namespace Quorrel::AgeGating {

namespace {

AgeSignalSnapshotPtr timedOut() {
    auto s = std::make_shared<AgeSignalSnapshot>();
    s->Platform = AgeGatePlatform::AndroidGooglePlay;
    s->AccessStatus = AgeSignalAccessStatus::Error;
    s->PlatformErrorCode = AndroidAgeSignalsProvider::TimeoutErrorCode;
    s->PlatformErrorMessage = "The age signal request got no answer within 10 seconds.";
    // Lets AgeGateService ask again; the new attempt registers under a fresh token.
    s->IsRetryableError = true;
    s->SuggestedRecoveryAction = AgeGateRecoveryAction::CheckNetwork;
    s->CheckedAtUnixSeconds = AgeSignalSnapshot::NowUnixSeconds();
    return s;
}

struct Request {
    std::string token;
    std::optional<AgeGateTestScenario> scenario;
    int minimumPlayableAge = 0;
    int adultAge = 0;
};

eng::Task<AgeSignalSnapshotPtr> request(Request r, eng::CancelToken cancellationToken) {
    // The caller's token, or the time limit, drops the receiver's entry: a late answer finds nobody.
    eng::CancelSource limit = eng::CancelSource::createLinked({cancellationToken});
    // Registered before the bridge call, so an answer sent during the call already finds its
    // entry.
    eng::Task<std::string> answer = NativeAgeSignalReceiver::GetOrCreate().Register(r.token, limit.token());

    const std::string object = NativeAgeSignalReceiver::ReceiverObjectName();
    const std::string method = NativeAgeSignalReceiver::ReceiverMethodName();
    try {
        if (r.scenario)
            ageSignalsBridge().CallStatic(
                AndroidAgeSignalsProvider::BridgeClass, "requestTestScenario",
                {object, method, r.token, EnumText(*r.scenario), r.minimumPlayableAge, r.adultAge});
        else
            ageSignalsBridge().CallStatic(AndroidAgeSignalsProvider::BridgeClass, "request",
                                          {object, method, r.token});
    } catch (...) {
        // No answer is expected after a failed call, so the entry is dropped before the error goes
        // on.
        limit.cancel();
        throw;
    }

    // Counts from the return of the bridge call, so time spent inside it is not part of the limit.
    const double deadline = eng::engine().time().realtime + AndroidAgeSignalsProvider::RequestTimeoutSeconds;
    // Checked at each frame's task step, after the hand-over that delivers the answer.
    while (!answer.isCompleted()) {
        // Tested only while the answer is missing, so an answer that has arrived wins even if the
        // deadline has passed too.
        if (eng::engine().time().realtime >= deadline) {
            limit.cancel();
            co_return timedOut();
        }
        co_await eng::nextFrame(cancellationToken);
    }
    const std::string json = answer.result();
    eng::json::ReadResult read;
    std::optional<NativeAgeSignalDto> dto = eng::json::fromJsonField<NativeAgeSignalDto>(json, &read);
    // AgeGateService turns this into an error result that is not retried, unlike the timeout.
    if (!dto) throw std::runtime_error("The age signal answer could not be read: " + read.message());
    co_return NativeAgeSignalMapper::Map(*dto, AgeGatePlatform::AndroidGooglePlay);
}

}  // namespace

eng::Task<AgeSignalSnapshotPtr> AndroidAgeSignalsProvider::RequestAsync(const AgeGatePolicy& policy,
                                                                        eng::CancelToken cancellationToken) {
    // The policy's values are copied out here, so the coroutine does not hold the caller's policy
    // reference across frames.
    Request r;
    r.token = eng::Guid::newGuid().toString("N");
    r.scenario = _testScenario;
    r.minimumPlayableAge = policy.MinimumPlayableAge();
    r.adultAge = policy.AdultAge();
    return request(std::move(r), std::move(cancellationToken));
}

}  // namespace Quorrel::AgeGating
