#pragma once
#include <string>

namespace Quorrel::Forgewright::iOSCapabilities {

// One capability added to the generated iOS project.
class BuildIOSCapabilityBasic {
public:
    virtual ~BuildIOSCapabilityBasic() = default;
    std::string CapabilityID;
};

}  // namespace Quorrel::Forgewright::iOSCapabilities
