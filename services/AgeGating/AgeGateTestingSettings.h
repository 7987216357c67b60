#pragma once
// The development build's age-gate test settings asset, read in the field form (keys are the field
// names). Made from Settings in code and tests. Plain value, main thread.
#include "engine/Json/Fwd.h"
#include "services/AgeGating/AgeGateEnums.h"

namespace Quorrel::AgeGating {

class AgeGateTestingSettings {
public:
    struct Settings {
        bool enabled = false;
        AgeGateTestMode mode = AgeGateTestMode::ManagedSnapshot;
        AgeGateTestScenario scenario = AgeGateTestScenario::Adult;
        bool allowRuntimeScenarioOverride = true;
        float responseDelaySeconds = 0;
        int retryableFailuresBeforeSuccess = 2;
    };

    AgeGateTestingSettings() = default;
    explicit AgeGateTestingSettings(const Settings& s)
        : _enabled(s.enabled),
          _mode(s.mode),
          _scenario(s.scenario),
          _allowRuntimeScenarioOverride(s.allowRuntimeScenarioOverride),
          _responseDelaySeconds(s.responseDelaySeconds),
          _retryableFailuresBeforeSuccess(s.retryableFailuresBeforeSuccess) {}

    bool Enabled() const { return _enabled; }
    AgeGateTestMode Mode() const { return _mode; }
    AgeGateTestScenario Scenario() const { return _scenario; }
    bool AllowRuntimeScenarioOverride() const { return _allowRuntimeScenarioOverride; }
    float ResponseDelaySeconds() const { return _responseDelaySeconds; }
    int RetryableFailuresBeforeSuccess() const { return _retryableFailuresBeforeSuccess; }

    // Enabled, and the build is the editor or a development build.
    bool IsAllowedInCurrentPlayer() const;

    static void describe(eng::json::Members<AgeGateTestingSettings>& m);

private:
    bool _enabled = false;
    AgeGateTestMode _mode = AgeGateTestMode::ManagedSnapshot;
    AgeGateTestScenario _scenario = AgeGateTestScenario::Adult;
    bool _allowRuntimeScenarioOverride = true;
    float _responseDelaySeconds = 0;
    int _retryableFailuresBeforeSuccess = 2;
};

}  // namespace Quorrel::AgeGating
