#pragma once
// Asks the store's age-signal bridge for the player's age signal and waits for its answer, at most
// RequestTimeoutSeconds of unscaled engine time: a bridge that never answers ends the request with a
// retryable error ("TIMEOUT") instead of holding start-up for ever. With a test scenario it asks the
// bridge to play that scenario. The request's wait keeps no reference to the provider.
#include <optional>

#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

class AndroidAgeSignalsProvider : public IAgeSignalProvider {
public:
    static constexpr const char* BridgeClass = "com.pellumbra.agegating.QuorrelAgeSignalsBridge";
    static constexpr double RequestTimeoutSeconds = 10.0;
    static constexpr const char* TimeoutErrorCode = "TIMEOUT";

    AndroidAgeSignalsProvider() = default;
    explicit AndroidAgeSignalsProvider(std::optional<AgeGateTestScenario> testScenario)
        : _testScenario(testScenario) {}

    const std::optional<AgeGateTestScenario>& TestScenario() const { return _testScenario; }

    eng::Task<AgeSignalSnapshotPtr> RequestAsync(const AgeGatePolicy& policy,
                                                 eng::CancelToken cancellationToken) override;

private:
    std::optional<AgeGateTestScenario> _testScenario;
};

}  // namespace Quorrel::AgeGating
