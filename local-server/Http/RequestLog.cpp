#include "local-server/Http/RequestLog.h"

namespace glissom::server {

void RequestLog::add(const ServerRequest& request) {
    std::lock_guard lock(mutex_);
    entries_.push_back(request);
}

std::vector<ServerRequest> RequestLog::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace glissom::server
