#pragma once
// What the support relay is called with: the device id, the platform's access token (a secret: never
// logged, never stored by the support library), the environment ("staging" or "production") and the
// platform API name. A value.
#include <string>

namespace Quorrel::Zendesk {

struct SupportCredentials {
    std::string DeviceId;
    std::string AccessToken;
    std::string Environment;
    std::string ApiName;

    // All four are given.
    bool IsUsable() const {
        return !DeviceId.empty() && !AccessToken.empty() && !Environment.empty() && !ApiName.empty();
    }
};

}  // namespace Quorrel::Zendesk
