/*
 * Decides whether the test settings apply in the running player and maps their JSON keys to the
 * private fields.
 */
#include "services/AgeGating/AgeGateTestingSettings.h"

#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::AgeGating {

bool AgeGateTestingSettings::IsAllowedInCurrentPlayer() const {
    const eng::Application& app = eng::engine().application();
    return _enabled && (app.isEditor || app.isDevelopmentBuild);
}

void AgeGateTestingSettings::describe(eng::json::Members<AgeGateTestingSettings>& m) {
    using T = AgeGateTestingSettings;
    // These strings are the keys in the stored asset, so renaming a field must leave them as they
    // are, or saved settings no longer match.
    m.member("_enabled", &T::_enabled)
        .member("_mode", &T::_mode)
        .member("_scenario", &T::_scenario)
        .member("_allowRuntimeScenarioOverride", &T::_allowRuntimeScenarioOverride)
        .member("_responseDelaySeconds", &T::_responseDelaySeconds)
        .member("_retryableFailuresBeforeSuccess", &T::_retryableFailuresBeforeSuccess);
}

}  // namespace Quorrel::AgeGating
