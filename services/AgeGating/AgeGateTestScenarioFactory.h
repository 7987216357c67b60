#pragma once
// Test scenarios of development builds: one snapshot per scenario, and the scripted provider that plays
// a scenario (RetryableThenAdult: retryable network errors first, then an adult).
#include <memory>
#include <optional>

#include "services/AgeGating/AgeSignalSnapshot.h"

namespace Quorrel::AgeGating {

class AgeGatePolicy;
class AgeGateTestingSettings;
class ScriptedAgeSignalProvider;

class AgeGateTestScenarioFactory {
public:
    // Settings are required (ArgumentException naming "settings"); the override, when given, replaces
    // the settings' scenario.
    static std::unique_ptr<ScriptedAgeSignalProvider> CreateManagedProvider(
        const AgeGateTestingSettings* settings, const AgeGatePolicy* policy,
        std::optional<AgeGateTestScenario> scenarioOverride);
    // The scenario's snapshot for the platform (some scenarios set their own). A policy is required
    // ("policy"); RetryableThenAdult fails (InvalidOperationException), and a value outside the
    // enumeration with ArgumentOutOfRangeException ("scenario").
    static AgeSignalSnapshotPtr CreateSnapshot(AgeGateTestScenario scenario, const AgeGatePolicy* policy,
                                               AgeGatePlatform platform);
    // Guardian-managed, install id "test-install-id", band minimum to adult - 1.
    static void ConfigurePlayableMinor(AgeSignalSnapshot& snapshot, const AgeGatePolicy& policy);
};

}  // namespace Quorrel::AgeGating
