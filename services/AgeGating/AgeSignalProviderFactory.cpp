/*
 * Picks the age-signal provider from the policy, the testing settings and a stored runtime
 * override. Create first rules out testing where it is off or forbidden and returns the production
 * provider. Otherwise the override may replace the settings' choice, and the mode then selects the
 * native test provider or the managed scripted one.
 */
#include "services/AgeGating/AgeSignalProviderFactory.h"

#include "Groundwell/Core/CLog.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateRuntimeTestOverride.h"
#include "services/AgeGating/AgeGateTestScenarioFactory.h"
#include "services/AgeGating/AgeGateTestingSettings.h"
#include "services/AgeGating/AndroidAgeSignalsProvider.h"
#include "services/AgeGating/EnumText.h"
#include "services/AgeGating/NotApplicableAgeSignalProvider.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"

namespace Quorrel::AgeGating {

using Quorrel::Groundwell::Log::CLog;

std::unique_ptr<IAgeSignalProvider> AgeSignalProviderFactory::Create(
    const AgeGatePolicy* policy, const AgeGateTestingSettings* testingSettings) {
    // Settings enabled in a non-development player get a logged error here; the next check would
    // reach the same provider silently.
    if (testingSettings && testingSettings->Enabled() && !testingSettings->IsAllowedInCurrentPlayer()) {
        CLog::LogError(
            "Age-gating testing is enabled, but test overrides are forbidden in a non-development player. "
            "The "
            "production platform provider will be used.");
        return CreateProductionProvider(policy);
    }
    if (!testingSettings || !testingSettings->IsAllowedInCurrentPlayer())
        return CreateProductionProvider(policy);

    AgeGateTestMode mode = testingSettings->Mode();
    AgeGateTestScenario scenario = testingSettings->Scenario();
    if (testingSettings->AllowRuntimeScenarioOverride()) {
        AgeGateTestMode overrideMode;
        AgeGateTestScenario overrideScenario;
        // TryGet yields both values or reports false, so a mode from the override is not mixed
        // with a scenario from the settings.
        if (AgeGateRuntimeTestOverride::TryGet(overrideMode, overrideScenario)) {
            mode = overrideMode;
            scenario = overrideScenario;
        }
    }
    if (mode == AgeGateTestMode::NativeBridge) {
        // RetryableThenAdult needs answers that change between requests, so it falls through to
        // the managed provider even in NativeBridge mode.
        if (scenario != AgeGateTestScenario::RetryableThenAdult) {
            CLog::LogWarningFormat("Age gating is using native bridge test scenario '{0}'.",
                                   EnumText(scenario));
            return CreateNativeTestProvider(scenario, policy);
        }
        CLog::LogWarning(
            "RetryableThenAdult requires a stateful managed provider; using Managed Snapshot mode.");
    } else {
        CLog::LogWarningFormat("Age gating is using managed test scenario '{0}'.", EnumText(scenario));
    }
    // Passes the chosen scenario explicitly; without it the factory would take the one from the
    // settings and lose a runtime override.
    return AgeGateTestScenarioFactory::CreateManagedProvider(testingSettings, policy, scenario);
}

std::unique_ptr<IAgeSignalProvider> AgeSignalProviderFactory::CreateProductionProvider(
    const AgeGatePolicy* policy) {
    // A null policy counts as Android age gating switched on, which is how the parameterless
    // Create gets the Android provider.
    if (!policy || policy->EnableAndroidAgeGating()) return std::make_unique<AndroidAgeSignalsProvider>();
    CLog::LogWarning(
        "Google Play Age Signals are disabled for Android. Age gating will return NotApplicable.");
    return std::make_unique<NotApplicableAgeSignalProvider>(AgeGatePlatform::AndroidGooglePlay);
}

std::unique_ptr<IAgeSignalProvider> AgeSignalProviderFactory::CreateNativeTestProvider(
    AgeGateTestScenario scenario, const AgeGatePolicy*) {
    return std::make_unique<AndroidAgeSignalsProvider>(scenario);
}

}  // namespace Quorrel::AgeGating
