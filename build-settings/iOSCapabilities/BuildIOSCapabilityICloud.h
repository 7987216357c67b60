/*
 * Holds the iCloud options of one capability as plain public fields. A newly constructed object
 * has an empty CapabilityID until Reset() or a caller fills it; Reset() leaves the option fields
 * as they are.
 */
#pragma once
#include <string>
#include <vector>

#include "build-settings/iOSCapabilities/BuildIOSCapabilityBasic.h"

namespace Quorrel::Forgewright::iOSCapabilities {

class BuildIOSCapabilityICloud : public BuildIOSCapabilityBasic {
public:
    bool EnableKeyValueStorage = false;
    bool EnableICloudDocument = false;
    bool EnableCloudKit = true;
    bool RequireAppleArcade = false;
    bool EnableProductionEnvironment = true;
    bool AddDefaultContainers = true;
    std::vector<std::string> CustomContainers;
    std::vector<std::string> CustomIdentifiers;

    // What resetting the asset in the editor does.
    void Reset() { CapabilityID = "com.apple.iCloud"; }
};

}  // namespace Quorrel::Forgewright::iOSCapabilities
