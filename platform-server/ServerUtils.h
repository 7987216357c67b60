#pragma once
// Questions about the platform the app runs on. The device's manufacturer and its network
// reachability are what the platform reports; here they are per-engine settings a test or the app's
// start-up sets (defaults: no manufacturer known, reachable).
#include <string>

namespace Stagehold {

class ServerUtils {
public:
    static bool IsAndroid();
    // On Android with the manufacturer "Amazon" exactly; the manufacturer is not read elsewhere.
    static bool IsAmazon();

    static std::string& DeviceManufacturer();
    static bool& NetworkReachable();
};

}  // namespace Stagehold
