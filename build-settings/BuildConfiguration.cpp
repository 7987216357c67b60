/*
 * Picks the build number for the running platform, checks and lists the debug flags, and ties
 * fields to their JSON names. The check and the list read the stored flags directly, so they can
 * disagree with the header's gated getters.
 */
#include "build-settings/BuildConfiguration.h"

#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Forgewright {

int BuildConfiguration::BuildNumber() const {
    // With no current engine the platform counts as Android; every platform other than Android
    // gets the iOS number.
    auto* e = eng::Engine::current();
    auto platform = e ? e->application().platform : eng::RuntimePlatform::Android;
    return platform == eng::RuntimePlatform::Android ? androidVersionCode : iosBuildNumber;
}

// False for a default-constructed configuration, since EnableDeveloperFeatures starts out true.
bool BuildConfiguration::IsProductionSetupCorrect() const {
    // The raw flags, not the gated ones: a shipped asset must have them all off.
    return !EnableDeveloperFeatures && !_debugMenuEnabled && !_showDetailedErrors && !_useStagingServer;
}

// With only _useStagingServer set, this still lists "Use Staging Server", although
// UseStagingServer() returns false. With no flag set, only the prefix remains.
std::string BuildConfiguration::GetDebugOptionsSet() const {
    std::string text = "Debug options: ";
    if (EnableDeveloperFeatures) text += "Enable Developer Features, ";
    if (_debugMenuEnabled) text += "Dev Menu Enabled, ";
    if (_showDetailedErrors) text += "Show Detailed Errors, ";
    if (_useStagingServer) text += "Use Staging Server, ";
    return text;
}

void BuildConfiguration::describe(eng::json::Members<BuildConfiguration>& m) {
    using B = BuildConfiguration;
    // The strings are the stored keys, separate from the C++ names. AndroidBuildSettings,
    // XCodeBuildSettings and the two pipeline lists are not registered here.
    m.member("ApplicationName", &B::ApplicationName)
        .member("iosBuildNumber", &B::iosBuildNumber)
        .member("androidVersionCode", &B::androidVersionCode)
        .member("EnableDeveloperFeatures", &B::EnableDeveloperFeatures)
        .member("_debugMenuEnabled", &B::_debugMenuEnabled)
        .member("_showDetailedErrors", &B::_showDetailedErrors)
        .member("_useStagingServer", &B::_useStagingServer)
        .member("EnableDebuggingLogs", &B::EnableDebuggingLogs)
        .member("RebuildStreamingAssets", &B::RebuildStreamingAssets)
        .member("RebuildAddressableContent", &B::RebuildAddressableContent)
        .member("allowOfflinePlay", &B::allowOfflinePlay)
        .member("EnableXCodeProjectPostProcessing", &B::EnableXCodeProjectPostProcessing)
        .member("DownloadedDataKey", &B::DownloadedDataKey);
}

}  // namespace Quorrel::Forgewright
