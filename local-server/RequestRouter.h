#pragma once
// The local server's request handlers behind one entry: method, path, query, headers and body in, an
// answer out, with no socket involved (the HTTP layer, tests and the fuzz target all call `handle`).
// Records every request in the request log and applies the route's fault switch. Owns the stores and
// the two APIs in lanes: `handle` may be called from any thread, and each request takes a lane (an
// SQLite connection with its APIs) of its own for one unit of work, so requests do not wait behind one
// another's handling, only for the database's write lock. A file-backed router has several lanes; an
// in-memory one has one (its database lives in that one connection), which serialises its requests.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "local-server/Api/SupportApi.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/Http/ServerRequest.h"
#include "local-server/Http/ServerResponse.h"
#include "local-server/LocalServerSettings.h"

namespace glissom::server {

class DataFolderLock;
class ServerStore;

class RequestRouter {
public:
    // Opens the store: in memory when settings.dataDir is empty, else the file "glissom-server.sqlite"
    // in that folder (created owner-only when missing), once the folder's lock is taken (see
    // DataFolderLock). Throws when the folder is another server's or the store cannot be opened.
    explicit RequestRouter(LocalServerSettings settings);
    ~RequestRouter();
    RequestRouter(const RequestRouter&) = delete;
    RequestRouter& operator=(const RequestRouter&) = delete;

    ServerResponse handle(const ServerRequest& request);

    RequestLog& requestLog() { return log_; }
    FaultSwitches& faults() { return faults_; }
    // The help centre and the support relay (see SupportApi).
    SupportApi& support() { return support_; }
    const LocalServerSettings& settings() const { return settings_; }

    // Runs `work` with a store of its own, as requests do: for seeding news, coupons and maker accounts.
    template <typename Work>
    auto withStore(Work&& work) {
        Lease lease(*this);
        return work(lease.store());
    }
    // The last sign-in link "sent" to the address (path and query), or empty.
    std::string sentLink(const std::string& email);

private:
    struct Lane;
    // A lane taken from the pool, waiting while all are busy; given back, settled, at its end.
    class Lease {
    public:
        explicit Lease(RequestRouter& router);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lane& lane() { return *lane_; }
        ServerStore& store();

    private:
        RequestRouter& router_;
        Lane* lane_;
    };

    ServerResponse route(const ServerRequest& request);
    // Sends the sign-in links of a committed unit of work.
    void deliver(const std::vector<std::pair<std::string, std::string>>& mails);

    LocalServerSettings settings_;
    RequestLog log_;
    FaultSwitches faults_;
    SupportApi support_;
    // Declared before the lanes, so it is let go only once their connections have closed.
    std::unique_ptr<DataFolderLock> folderLock_;
    std::vector<std::unique_ptr<Lane>> lanes_;
    std::mutex laneMutex_;
    std::condition_variable laneFreed_;
    std::vector<Lane*> freeLanes_;
    std::mutex outboxMutex_;
    std::map<std::string, std::string> outbox_;
};

}  // namespace glissom::server
