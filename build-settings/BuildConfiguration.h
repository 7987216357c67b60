#pragma once
// The build flags, read from the packaged configuration and never changed at run time.
#include <string>
#include <vector>

#include "build-settings/BuildConfigurationAndroid.h"
#include "build-settings/BuildConfigurationIOS.h"
#include "engine/Json/Fwd.h"

namespace Quorrel::Forgewright {

class BuildStep;
class CustomCommandLineAction;

class BuildConfiguration {
public:
    static constexpr const char* BuildConfigPath = "Assets/Configuration/BuildConfiguration.asset";

    std::string ApplicationName = "Verrin";
    int iosBuildNumber = 1;
    int androidVersionCode = 1;
    bool EnableDeveloperFeatures = true;
    bool _debugMenuEnabled = false;
    bool _showDetailedErrors = false;
    bool _useStagingServer = false;
    bool EnableDebuggingLogs = false;
    bool RebuildStreamingAssets = false;
    bool RebuildAddressableContent = false;
    bool allowOfflinePlay = false;
    BuildConfigurationAndroid AndroidBuildSettings;
    bool EnableXCodeProjectPostProcessing = false;
    BuildConfigurationIOS XCodeBuildSettings;
    // The AES key of downloaded data files: 16 ASCII characters, the key the content server enciphered
    // them with. Set by the packaged configuration only; empty until then, and nothing deciphers.
    std::string DownloadedDataKey;
    // Build-pipeline assets; not owned here.
    std::vector<BuildStep*> PreBuildSteps;
    std::vector<CustomCommandLineAction*> CustomCommandLineActions;

    // Developer flags count only while developer features are on.
    bool DebugMenuEnabled() const { return EnableDeveloperFeatures && _debugMenuEnabled; }
    bool ShowDetailedErrors() const { return EnableDeveloperFeatures && _showDetailedErrors; }
    bool UseStagingServer() const { return EnableDeveloperFeatures && _useStagingServer; }
    bool ShowBuildInformation() const { return EnableDeveloperFeatures; }
    bool AllowOfflinePlay() const { return allowOfflinePlay; }
    // The Android version code on Android, else the iOS build number.
    int BuildNumber() const;

    bool IsProductionSetupCorrect() const;
    std::string GetDebugOptionsSet() const;

    // The stored form of the packaged asset (the fields read at run time).
    static void describe(eng::json::Members<BuildConfiguration>& m);
};

}  // namespace Quorrel::Forgewright
