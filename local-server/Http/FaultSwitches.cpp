#include "local-server/Http/FaultSwitches.h"

namespace glissom::server {

void FaultSwitches::set(const std::string& method, const std::string& path, RouteFault fault) {
    std::lock_guard lock(mutex_);
    faults_[{method, path}] = fault;
}

void FaultSwitches::clear(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    faults_.erase({method, path});
}

void FaultSwitches::clearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<RouteFault> FaultSwitches::take(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = faults_.find({method, path});
    if (found == faults_.end()) {
        found = faults_.find({std::string(), path});
    }
    if (found == faults_.end()) {
        return std::nullopt;
    }
    RouteFault fault = found->second;
    if (found->second.remaining > 0 && --found->second.remaining == 0) {
        faults_.erase(found);
    }
    return fault;
}

}  // namespace glissom::server
