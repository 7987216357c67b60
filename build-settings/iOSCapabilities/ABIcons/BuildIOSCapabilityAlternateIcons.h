/*
 * Extends the basic iOS capability with the directory of the alternate icons, a relative path
 * callers can change.
 */
#pragma once
#include <string>

#include "build-settings/iOSCapabilities/BuildIOSCapabilityBasic.h"

namespace Quorrel::Forgewright::iOSCapabilities::ABIcons {

class BuildIOSCapabilityAlternateIcons : public BuildIOSCapabilityBasic {
public:
    std::string SourceDirectory = "BuildAssets/iOS/AlternateIcons";
};

}  // namespace Quorrel::Forgewright::iOSCapabilities::ABIcons
