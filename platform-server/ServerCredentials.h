#pragma once
// The device id and the access token of the logged-in player, put on requests. One shared instance of
// the server client, bound once in the container. Main thread only.
#include <optional>
#include <string>

namespace Stagehold {

class RequestHandler;

class ServerCredentials {
public:
    const std::optional<std::string>& DeviceId() const { return _deviceId; }
    void SetDeviceId(std::optional<std::string> value) { _deviceId = std::move(value); }
    const std::optional<std::string>& AccessToken() const { return _accessToken; }
    void SetAccessToken(std::optional<std::string> value) { _accessToken = std::move(value); }
    bool HasAccessToken() const { return _accessToken.has_value(); }

    // Adds "device-id" and the bearer "Authorization" for what is held. A missing enforced credential
    // raises eng::InvalidOperationException before anything is added; the device id is tested first.
    void ApplyCredentials(RequestHandler& handler, bool enforceDeviceId, bool enforceAccessToken) const;

private:
    std::optional<std::string> _deviceId;
    std::optional<std::string> _accessToken;
};

}  // namespace Stagehold
