#pragma once
// Forward declarations of the build configuration, for headers that only name it.
namespace Quorrel::Forgewright {

class BuildConfiguration;
struct BuildConfigurationAndroid;
struct BuildConfigurationIOS;
class BuildStep;
class CustomCommandLineAction;
class CustomCommandLineAlternateBundleID;
class CustomCommandLineAndroidResolve;
struct FrameworkSetting;

namespace iOSCapabilities {
class BuildIOSCapabilityBasic;
class BuildIOSCapabilityICloud;
class BuildIOSCapabilityLandscapeIpad;
namespace ABIcons {
class BuildIOSCapabilityAlternateIcons;
}
}  // namespace iOSCapabilities

}  // namespace Quorrel::Forgewright
