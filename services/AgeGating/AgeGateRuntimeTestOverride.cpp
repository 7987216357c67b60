/*
 * Stores a test mode and scenario as enum names in the player preferences and reads them back.
 * Writing and clearing throw outside the editor and development builds, while reading there
 * reports no override, so a production launch can ask without a guard. AgeSignalProviderFactory
 * reads the pair when it picks a provider.
 */
#include "services/AgeGating/AgeGateRuntimeTestOverride.h"

#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "services/AgeGating/EnumText.h"

namespace Quorrel::AgeGating {

namespace {

bool developmentPlayer() {
    const eng::Application& app = eng::engine().application();
    return app.isEditor || app.isDevelopmentBuild;
}

void requireDevelopmentPlayer() {
    if (!developmentPlayer())
        throw eng::InvalidOperationException(
            "Age-gating runtime test overrides are unavailable in non-development players.");
}

}  // namespace

bool AgeGateRuntimeTestOverride::TryGet(AgeGateTestMode& outMode, AgeGateTestScenario& outScenario) {
    outMode = AgeGateTestMode::ManagedSnapshot;
    outScenario = AgeGateTestScenario::Adult;
    if (!developmentPlayer()) return false;
    eng::Prefs& prefs = eng::engine().prefs();
    AgeGateTestMode mode = outMode;
    AgeGateTestScenario scenario = outScenario;
    // Parsing goes into locals so that a half-readable pair changes nothing: a stored
    // "NativeBridge" beside an unreadable scenario still returns ManagedSnapshot and Adult with
    // false.
    if (!TryParseEnum(prefs.getString(ModeKey), mode) ||
        !TryParseEnum(prefs.getString(ScenarioKey), scenario))
        return false;
    outMode = mode;
    outScenario = scenario;
    return true;
}

void AgeGateRuntimeTestOverride::SetForNextLaunch(AgeGateTestMode mode, AgeGateTestScenario scenario) {
    requireDevelopmentPlayer();
    eng::Prefs& prefs = eng::engine().prefs();
    prefs.setString(ModeKey, EnumText(mode));
    prefs.setString(ScenarioKey, EnumText(scenario));
    prefs.save();
}

void AgeGateRuntimeTestOverride::Clear() {
    requireDevelopmentPlayer();
    eng::Prefs& prefs = eng::engine().prefs();
    prefs.deleteKey(ModeKey);
    prefs.deleteKey(ScenarioKey);
    prefs.save();
}

}  // namespace Quorrel::AgeGating
