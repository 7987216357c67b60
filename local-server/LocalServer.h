#pragma once
// The local platform server and auth server on 127.0.0.1, plain HTTP, on its own threads. Platform base
// http://127.0.0.1:PORT/platform, auth base http://127.0.0.1:PORT/auth. Made by a test, the game or the
// server program; `stop` (or destruction) ends its threads and waits for them, and a later `start` listens
// again on the port of the first one, so a client's addresses hold across the outage. Each open
// connection has a handler thread of its own (up to a thousand); a request that stalls for a second is
// dropped, an idle connection is closed after a second, and a body beyond its route's limit (see
// BodyLimits) is refused with 413 without being kept. The HTTP library stays inside LocalServer.cpp.
#include <cstdint>
#include <memory>
#include <string>

#include "local-server/LocalServerSettings.h"

namespace glissom::server {

class RequestRouter;
class RequestLog;
class FaultSwitches;

class LocalServer {
public:
    // Opens the store (see RequestRouter); throws when the data folder is another server's or the store
    // cannot be opened.
    explicit LocalServer(LocalServerSettings settings = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Binds and starts listening (after a stop, on the same port); false when the port cannot be bound,
    // also when another server listens on it.
    bool start();
    void stop();
    bool running() const;
    // Why the last start failed ("cannot listen on 127.0.0.1:PORT: the port is already in use"); empty
    // after a start that listens.
    const std::string& startError() const;

    std::uint16_t port() const;
    std::string platformBase() const;
    std::string authBase() const;

    RequestRouter& router();
    RequestLog& requestLog();
    FaultSwitches& faults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace glissom::server
