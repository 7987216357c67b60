#pragma once
// The local server's request handlers behind one entry: method, path, query, headers and body in, an
// answer out, with no socket involved (the HTTP layer, tests and the fuzz target all call `handle`).
// Records every request in the request log and applies the route's fault switch. Owns the store and
// the two APIs; `handle` may be called from any thread and serialises the handlers with one lock.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"
#include "local-server/LocalServerSettings.h"

namespace glissom::server {

class AuthApi;
class PlatformApi;
class ServerStore;

class RequestRouter {
public:
    // Opens the store: in memory when settings.dataDir is empty, else the file "glissom-server.sqlite"
    // in that folder (created when missing). Throws when the store cannot be opened.
    explicit RequestRouter(LocalServerSettings settings);
    ~RequestRouter();
    RequestRouter(const RequestRouter&) = delete;
    RequestRouter& operator=(const RequestRouter&) = delete;

    ServerResponse handle(const ServerRequest& request);

    RequestLog& requestLog() { return log_; }
    FaultSwitches& faults() { return faults_; }
    const LocalServerSettings& settings() const { return settings_; }

    // Runs `work` with the store under the handlers' lock: for seeding news, coupons and maker accounts.
    template <typename Work>
    auto withStore(Work&& work) {
        std::lock_guard lock(mutex_);
        Settle settle{*store_};
        return work(*store_);
    }
    // The last sign-in link "sent" to the address (path and query), or empty.
    std::string sentLink(const std::string& email);

private:
    struct Settle {
        ServerStore& store;
        ~Settle();
    };
    ServerResponse route(const ServerRequest& request);

    LocalServerSettings settings_;
    RequestLog log_;
    FaultSwitches faults_;
    std::mutex mutex_;
    std::unique_ptr<ServerStore> store_;
    std::unique_ptr<PlatformApi> platform_;
    std::unique_ptr<AuthApi> auth_;
    std::map<std::string, std::string> outbox_;
};

}  // namespace glissom::server
