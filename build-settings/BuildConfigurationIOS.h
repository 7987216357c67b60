/*
 * Holds the defaults and lists that shape an iOS build: permission texts, linker flags, frameworks
 * and capabilities. Texts for single languages sit in a list beside the app-wide ones, and nothing
 * here merges the two.
 */
#pragma once
// iOS build settings; read by the build pipeline only.
#include <string>
#include <vector>

#include "build-settings/FrameworkSetting.h"

namespace Quorrel::Forgewright {

namespace iOSCapabilities {
// Declaring the class is enough here, because the struct below holds only pointers to it.
class BuildIOSCapabilityBasic;
}

struct BuildConfigurationIOS {
    // The iOS texts of one language.
    struct LanguageLookup {
        std::string LanguageCode;
        std::string CFBundleName;
        std::string CFBundleDisplayName;
        std::string NSCameraUsageDescription;
        std::string NSMicrophoneUsageDescription;
        std::string NSLocationWhenInUseUsageDescription;
        // Has the same name as the outer struct's field but is separate from it, and starts empty
        // where the outer one has a default text.
        std::string NSUserTrackingUsageDescription;
    };

    bool DISABLE_BITCODE = false;
    bool ONLY_64_BIT = true;
    std::vector<std::string> BundleURLSchemes;
    bool IncludeMultiLanguageSupport = true;
    std::vector<LanguageLookup> SupportedLanguageIDs;
    std::string GADApplicationIdentifier;
    std::string NSPhotoLibraryUsageDescription =
        "Allow access to send a screenshot to our lovely Support Team";
    // iOS uses this text for add-only access to the photo library; the one above covers reading
    // it.
    std::string NSPhotoLibraryAddUsageDescription = "Allow access to save snaps to your device";
    // The two literals join into one string, so the space after "studio." keeps the sentences
    // apart.
    std::string NSUserTrackingUsageDescription =
        "This identifier is used to help us create more relevant ads, which helps support our small studio. "
        "You can turn it off anytime through Settings -> Privacy.";
    bool IncludeSignInWithAppleCapability = true;
    std::vector<iOSCapabilities::BuildIOSCapabilityBasic*> IOSCapabilities;  // not owned
    bool FixStickerPList = false;
    bool IncludeAppsflyerTweaks = true;
    std::string NSAdvertisingAttributionReportEndpoint;
    std::vector<std::string> MainOtherLinkerFlags;
    std::vector<std::string> FrameworkOtherLinkerFlags;
    std::vector<FrameworkSetting> AdditionalFrameworks;
};

}  // namespace Quorrel::Forgewright
