#pragma once
// A development component for the debug menu: requests consent with a test-device list and a debug
// geography, switches the geography between Europe and none, and resets the stored consent. It works on
// the provider's instance at the time of each call. Main thread.
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "services/CMP/ConsentSdk.h"

namespace Quorrel::CMP {

class ConsentDebugging : public eng::Component {
public:
    // One developer device to begin with (its hashed identifier, 32 hexadecimal digits).
    std::vector<std::string> _testDeviceIDs{"5f0c3e8a9b1d4c7e8a2b6d0f4e1c9a37"};
    DebugGeography _overrideRegion = DebugGeography::Disabled;

    void RequestConsent();
    void ResetConsent();
    void DebugToggleEurope();
    void DebugSetEurope(bool isEurope);
};

}  // namespace Quorrel::CMP
