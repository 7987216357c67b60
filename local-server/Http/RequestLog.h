#pragma once
// Every request the local server received, whole, for tests to read. Kept in memory only and never
// written to the engine log (bodies carry passwords and tokens). Written by the handler threads, read
// by the test thread: each call takes the one lock.
#include <cstddef>
#include <mutex>
#include <vector>

#include "local-server/Http/ServerRequest.h"

namespace glissom::server {

class RequestLog {
public:
    void add(const ServerRequest& request);
    std::vector<ServerRequest> entries() const;
    std::size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<ServerRequest> entries_;
};

}  // namespace glissom::server
