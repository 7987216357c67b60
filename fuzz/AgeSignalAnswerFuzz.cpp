// The age-signal bridge's answer, as the receiver and the provider read it: the envelope's token, the
// answer record, its mapping to a snapshot and the age gate's decision on it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGatePolicyEvaluator.h"
#include "services/AgeGating/NativeAgeSignalDto.h"
#include "services/AgeGating/NativeAgeSignalMapper.h"
#include "services/AgeGating/NativeAgeSignalReceiver.h"

using namespace Quorrel::AgeGating;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The receiver takes any text without throwing; an answer it places is handed over whole.
    NativeAgeSignalReceiver& receiver = NativeAgeSignalReceiver::GetOrCreate();
    eng::CancelSource cancel;
    eng::Task<std::string> wait = receiver.Register("fuzz", cancel.token());
    receiver.OnNativeAgeSignalResult(text);
    if (wait.isCompletedSuccessfully()) FUZZ_CHECK(wait.result() == text);
    cancel.cancel();
    FUZZ_CHECK(!receiver.IsPending("fuzz"));

    auto dto = eng::json::fromJsonField<NativeAgeSignalDto>(text);
    if (!dto) return 0;
    const AgeSignalSnapshotPtr snapshot =
        NativeAgeSignalMapper::Map(*dto, AgeGatePlatform::AndroidGooglePlay);
    FUZZ_CHECK(snapshot);
    const AgeGateResult result = AgeGatePolicyEvaluator::Evaluate(snapshot, AgeGatePolicy());
    FUZZ_CHECK(result.Snapshot() == snapshot);
    (void)result.ToString();

    // The record written back reads back to the same text.
    const std::string written = eng::json::toJsonField(*dto);
    auto again = eng::json::fromJsonField<NativeAgeSignalDto>(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(eng::json::toJsonField(*again) == written);
    return 0;
}
