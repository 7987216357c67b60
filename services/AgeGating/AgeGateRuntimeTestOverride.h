#pragma once
// A development build's choice of test mode and scenario for the next launch, kept in the player
// preferences "Quorrel.AgeGating.TestMode" and "Quorrel.AgeGating.TestScenario" as enumeration names.
// Outside the editor and development builds it reads as absent and refuses changes.
#include "services/AgeGating/AgeGateEnums.h"

namespace Quorrel::AgeGating {

class AgeGateRuntimeTestOverride {
public:
    static constexpr const char* ModeKey = "Quorrel.AgeGating.TestMode";
    static constexpr const char* ScenarioKey = "Quorrel.AgeGating.TestScenario";

    // Both names read (any letter case): true. Otherwise false with ManagedSnapshot and Adult.
    static bool TryGet(AgeGateTestMode& outMode, AgeGateTestScenario& outScenario);
    // InvalidOperationException outside development builds.
    static void SetForNextLaunch(AgeGateTestMode mode, AgeGateTestScenario scenario);
    static void Clear();
};

}  // namespace Quorrel::AgeGating
