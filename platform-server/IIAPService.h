#pragma once
// The purchase-confirmation service as the shop reaches it. Only its address is needed until the shop
// and its store adapter exist; their confirmation calls join here then.
#include <string>

namespace Stagehold {

class IIAPService {
public:
    virtual ~IIAPService() = default;
    // The base address the service's requests go to: the staging one when the build asks for it.
    virtual std::string ServiceUrlBase() const = 0;
};

}  // namespace Stagehold
