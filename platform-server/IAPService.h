#pragma once
// The platform server's purchase-confirmation service, one of the newer REST services: made by the
// container with the staging switch and the shared credentials, cache and connection, and handed out
// only under its interfaces.
#include <string>

#include "platform-server/IIAPService.h"
#include "platform-server/PlatformService.h"

namespace Stagehold {

class IAPService : public PlatformService, public IIAPService {
public:
    explicit IAPService(bool useStagingServer) : PlatformService(useStagingServer) {}

    std::string ServiceUrlBase() const override { return UrlBase(); }
};

}  // namespace Stagehold
