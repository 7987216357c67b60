/*
 * Turns a request into an answer and shares a fixed set of store connections among the handler
 * threads. The request is logged, a fault set for its route may answer it at once, and otherwise
 * it is routed and the fault may alter the result. Static and help pages are answered without the
 * store; other paths lease a lane and run as one unit of work on it. A lane belongs to one lease
 * at a time, so its own members need no lock, while the free list and the outbox each have a
 * mutex.
 */
#include "local-server/RequestRouter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <chrono>
#include <thread>

#include "engine/Logging/Log.h"
#include "local-server/Api/Answers.h"
#include "local-server/Api/AuthApi.h"
#include "local-server/Api/ErrorCode.h"
#include "local-server/Api/PlatformApi.h"
#include "local-server/Api/StaticPages.h"
#include "local-server/Store/DataFolderLock.h"
#include "local-server/Store/ServerStore.h"

namespace glissom::server {
namespace {

namespace fs = std::filesystem;

// Connections of a file-backed store: enough for the requests that handle at once on a small machine;
// more would only wait for the one write lock.
std::size_t fileLanes() {
    // hardware_concurrency may return 0 when the count is unknown, which gives 4 lanes; 8 cores
    // give 8, and 64 give 16.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
}

// The folder holds the players' accounts and sign-in links: a folder the server makes is owner-only.
void makeDataFolder(const fs::path& dir) {
    // A folder that already exists keeps the permissions it has.
    if (!fs::exists(dir)) {
        fs::create_directories(dir);
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    }
}

void appendOwnerOnly(const fs::path& file, const std::string& line) {
    // The mode given to open counts only when the file is created; the fchmod below also narrows a
    // file that was there before.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        eng::logError("Local server cannot write " + file.string());
        return;
    }
    ::fchmod(fd, 0600);
    std::size_t written = 0;
    // write may take only part of the line, so each round goes on from the first unwritten byte.
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Matches whole path segments: "/auth" and "/auth/login" start with "/auth", "/author" does not. A
// text shorter than the prefix fails the comparison, so the index is never out of range.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix &&
           (text.size() == prefix.size() || text[prefix.size()] == '/');
}

}  // namespace

// One connection with the APIs that work on it. Links the auth API "sends" wait in `pendingMail` until
// their unit of work commits, so a unit that runs again or fails sends none twice or in vain.
struct RequestRouter::Lane {
    // The mailer keeps a reference to this lane's pendingMail, so a Lane must stay at one address;
    // the router holds each through a unique_ptr.
    Lane(const LocalServerSettings& settings, const std::string& path)
        : store(path), platform(settings, store), auth(settings, store) {
        auth.setMailer([&mail = pendingMail](const std::string& email, const std::string& link) {
            mail.emplace_back(email, link);
        });
    }

    // Declared before the store and the APIs: members are built in this order and destroyed in
    // reverse, so the list outlives the mailer and the store is there when the APIs are built on
    // it.
    std::vector<std::pair<std::string, std::string>> pendingMail;
    ServerStore store;
    PlatformApi platform;
    AuthApi auth;
};

RequestRouter::Lease::Lease(RequestRouter& router) : router_(router) {
    std::unique_lock lock(router_.laneMutex_);
    // Blocks until a lane is free. A thread that already holds a lease must not wait for a second:
    // with a single lane it would wait for itself.
    router_.laneFreed_.wait(lock, [this] { return !router_.freeLanes_.empty(); });
    lane_ = router_.freeLanes_.back();
    router_.freeLanes_.pop_back();
}

RequestRouter::Lease::~Lease() {
    // Settled before the lane goes back on the list, while no other request can use it, and
    // outside the lock, so other leases are not held up.
    lane_->store.settle();
    {
        std::lock_guard lock(router_.laneMutex_);
        router_.freeLanes_.push_back(lane_);
    }
    router_.laneFreed_.notify_one();
}

ServerStore& RequestRouter::Lease::store() {
    return lane_->store;
}

RequestRouter::RequestRouter(LocalServerSettings settings) : settings_(std::move(settings)) {
    std::string path;
    if (!settings_.dataDir.empty()) {
        makeDataFolder(settings_.dataDir);
        // Taken before any lane opens the database, so a throw here leaves the file unopened.
        folderLock_ = std::make_unique<DataFolderLock>(settings_.dataDir);
        path = (fs::path(settings_.dataDir) / "glissom-server.sqlite").string();
    }
    // In memory there is one lane, so requests that need the store run one after another.
    const std::size_t count = path.empty() ? 1 : fileLanes();
    for (std::size_t i = 0; i < count; ++i) {
        lanes_.push_back(std::make_unique<Lane>(settings_, path));
        freeLanes_.push_back(lanes_.back().get());
    }
    if (settings_.seedNews) {
        withStore([](ServerStore& store) {
            store.unitOfWork([&store] {
                // The check and the inserts share one unit of work, and a store that already holds
                // news is left as it is.
                if (store.news("news").empty())
                    for (const std::string& item : StaticPages::SampleNews()) store.addNews("news", item);
                return 0;
            });
        });
    }
}

// Defaulted here because destroying the lanes needs the complete Lane type, which only this file
// defines.
RequestRouter::~RequestRouter() = default;

std::string RequestRouter::sentLink(const std::string& email) {
    std::lock_guard lock(outboxMutex_);
    auto found = outbox_.find(email);
    return found != outbox_.end() ? found->second : std::string();
}

// A file-backed server also appends each link to "outbox.txt" in its folder, its stand-in for sending
// mail; the links go nowhere else.
void RequestRouter::deliver(const std::vector<std::pair<std::string, std::string>>& mails) {
    std::lock_guard lock(outboxMutex_);
    for (const auto& [email, link] : mails) {
        // A later link to the same address replaces the earlier one here, while the file keeps
        // both lines.
        outbox_[email] = link;
        if (!settings_.dataDir.empty()) {
            appendOwnerOnly(fs::path(settings_.dataDir) / "outbox.txt", email + " " + link + "\n");
        }
    }
}

ServerResponse RequestRouter::handle(const ServerRequest& request) {
    // Logged before any fault applies, so a test also sees the requests that a fault answered or
    // cut.
    log_.add(request);
    const auto fault = faults_.take(request.method, request.path);
    if (fault && fault->kind == RouteFault::Kind::Status) {
        return Answers::errors(fault->value, {});
    }
    if (fault && fault->kind == RouteFault::Kind::ErrorCode) {
        return Answers::errors(200, {fault->value});
    }
    if (fault && fault->kind == RouteFault::Kind::Cut) {
        ServerResponse response = Answers::errors(500, {});
        response.dropConnection = true;
        return response;
    }
    // Sleeps before a lane is leased, so later requests can overtake this one.
    if (fault && fault->kind == RouteFault::Kind::Late) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->value));
    }
    if (fault && fault->kind == RouteFault::Kind::NonJson) {
        ServerResponse response =
            Answers::text(200, "<html><body>Service temporarily unavailable</body></html>");
        response.contentType = "text/html";
        return response;
    }
    // The faults below change only the answer: whatever the request stored stays stored, as when a
    // reply is lost on its way.
    ServerResponse response = route(request);
    if (fault && fault->kind == RouteFault::Kind::Truncated) {
        response.body.resize(response.body.size() / 2);
    } else if (fault && fault->kind == RouteFault::Kind::Delay) {
        response.delayMs = fault->value;
    } else if (fault && fault->kind == RouteFault::Kind::Drop) {
        response.dropConnection = true;
    }
    return response;
}

ServerResponse RequestRouter::route(const ServerRequest& request) {
    try {
        // The help centre keeps nothing in the store; its pages name the next by the address asked.
        if (std::optional<ServerResponse> page = StaticPages::Serve(request)) return *page;
        if (startsWith(request.path, "/helpcenter")) {
            // "/helpcenter" is 11 characters, so "/helpcenter/faq" passes on "/faq".
            const std::string host = request.header("Host");
            return support_.helpCenter(request, std::string_view(request.path).substr(11),
                                       host.empty() ? std::string() : "http://" + host + "/helpcenter");
        }
        // Held to the end of the try block, so pendingMail is still this request's own while it is
        // delivered.
        Lease lease(*this);
        Lane& lane = lease.lane();
        ServerResponse response = lane.store.unitOfWork([&] {
            // The unit may run more than once; links from an earlier attempt, or left by a request
            // that threw, are dropped here.
            lane.pendingMail.clear();
            const std::string_view path = request.path;
            if (startsWith(path, "/platform")) {
                return lane.platform.handle(request, path.substr(9));
            }
            if (startsWith(path, "/auth")) {
                return lane.auth.handle(request, path.substr(5));
            }
            if (path == "/support/relay") {
                return support_.relay(request, lane.store);
            }
            return Answers::errors(404, {kErrorUnknown});
        });
        deliver(lane.pendingMail);
        lane.pendingMail.clear();
        return response;
    } catch (const std::exception& error) {
        // Only the route and the failure: bodies may carry secrets.
        eng::logError("Local server failed on " + request.method + " " + request.path + ": " + error.what());
        return Answers::errors(500, {kErrorUnknown});
    }
}

}  // namespace glissom::server
