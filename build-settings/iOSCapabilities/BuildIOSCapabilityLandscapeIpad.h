/*
 * Adds one integer, 0 by default, to the inherited CapabilityID, which starts empty.
 */
#pragma once
#include "build-settings/iOSCapabilities/BuildIOSCapabilityBasic.h"

namespace Quorrel::Forgewright::iOSCapabilities {

class BuildIOSCapabilityLandscapeIpad : public BuildIOSCapabilityBasic {
public:
    int dummy = 0;
};

}  // namespace Quorrel::Forgewright::iOSCapabilities
