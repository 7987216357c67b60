#pragma once
// The client of the platform server, as far as the foundation uses it: the connection queries.

namespace Stagehold {

class IPlatformServer {
public:
    virtual ~IPlatformServer() = default;

    // True when the device reports any network reachability (carrier data or local network).
    virtual bool IsDeviceConnectedToANetwork() const = 0;
    // The client's online mode while it holds an access token; without one, the device's reachability.
    virtual bool IsOnline() const = 0;
    // Starts one connection check without waiting; the outcome reaches listeners of the online and
    // offline events.
    virtual void CheckConnectionStatus() = 0;
};

}  // namespace Stagehold
