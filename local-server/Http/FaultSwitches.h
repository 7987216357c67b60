#pragma once
// The per-route faults of the local server. Set from a test thread, read by the server's handler
// threads: every call takes the one lock. A route is a method and a path ("/platform/glissom/api/user");
// an empty method matches every method of that path.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "local-server/Http/RouteFault.h"

namespace glissom::server {

class FaultSwitches {
public:
    void set(const std::string& method, const std::string& path, RouteFault fault);
    void clear(const std::string& method, const std::string& path);
    void clearAll();
    // The fault for this request, counted as used; nothing when none is set.
    std::optional<RouteFault> take(const std::string& method, const std::string& path);

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, RouteFault> faults_;
};

}  // namespace glissom::server
