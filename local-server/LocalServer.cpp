#include "local-server/LocalServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "local-server/Api/Answers.h"
#include "local-server/Http/BodyLimits.h"
#include "local-server/RequestRouter.h"

namespace glissom::server {
namespace {

// A connection holds a worker for as long as it is open, so there are workers for many open
// connections at once: idle or slow ones cannot keep the others waiting. Workers start as connections
// need them and end with the listener.
constexpr std::size_t kMostWorkers = 1024;
// A request whose next bytes do not come within this time is dropped, so a client that trickles its
// headers or body cannot hold a worker.
constexpr std::time_t kReadTimeoutSeconds = 1;
// An open connection waits this long for its next request.
constexpr std::time_t kKeepAliveSeconds = 1;
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr int kPayloadTooLarge = 413;

bool isTransportHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// The body length the request declares, when it declares one that reads.
std::optional<std::size_t> declaredLength(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) {
        return std::nullopt;
    }
    const std::string text = req.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return length;
}

void refuseTooLarge(httplib::Response& res) {
    const ServerResponse answer = Answers::errors(kPayloadTooLarge, {});
    res.status = answer.status;
    // The client is told the connection ends here: the rest of a body left unread would otherwise be
    // taken for its next request.
    res.set_header("Connection", "close");
    res.set_content(answer.body, answer.contentType.c_str());
}

// The handler threads of the HTTP library: one more whenever a connection finds none free, up to
// kMostWorkers. Each thread is joined by `shutdown`, which the library calls before destroying the pool.
class WorkerPool final : public httplib::TaskQueue {
public:
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && threads_.size() < kMostWorkers) {
            try {
                threads_.emplace_back([this] { work(); });
                return;
            } catch (const std::system_error&) {
                // No thread to be had: the connection waits for a worker that has one.
            }
        }
        wake_.notify_one();
    }

    void shutdown() override {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) {
                return;  // stopping, with every queued connection handled
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

// Without SO_REUSEPORT, which would let a second server listen beside the first and split the clients
// between two databases. SO_REUSEADDR stays: on Linux it refuses a port that is listened on, and lets a
// restart bind again while the last connections linger.
void listenerOptions(int sock) {
    const int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Why the port cannot be bound, for the message of a failed start.
std::string bindFailure(std::uint16_t port) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        return std::strerror(errno);
    }
    listenerOptions(sock);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reason = "the port cannot be bound";
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        reason = errno == EADDRINUSE ? "the port is already in use" : std::strerror(errno);
    }
    ::close(sock);
    return "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + reason;
}

// The library listens with a backlog of 5: a burst of connections would see their handshakes dropped
// and retried a second or more later. Listening again on the bound socket widens the queue.
class Listener final : public httplib::Server {
public:
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct LocalServer::Impl {
    explicit Impl(LocalServerSettings settings) : router(std::move(settings)) {}

    RequestRouter router;
    // A new listener for each start: one that has stopped is not listened on again.
    std::unique_ptr<Listener> http;
    std::thread thread;
    // The port of the first start; a later start binds it again, so the addresses handed out hold.
    std::uint16_t port = 0;
    bool started = false;
    std::string startError;
    // Wakes delayed answers when the server stops.
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    std::size_t bodyLimit(const httplib::Request& req) const {
        return BodyLimits::forPath(req.path, router.settings().apiName);
    }

    bool declaresTooMuch(const httplib::Request& req) const {
        const auto length = declaredLength(req);
        return length && *length > bodyLimit(req);
    }

    // A body read in pieces, kept only up to the route's limit; the rest is read and dropped, so the
    // client, which sends it all before it reads, still gets the refusal.
    void serveReading(const httplib::Request& req, httplib::Response& res,
                      const httplib::ContentReader& reader) {
        const std::size_t limit = bodyLimit(req);
        std::string body;
        bool tooLarge = false;
        auto keep = [&](const char* data, std::size_t length) {
            if (!tooLarge && body.size() + length <= limit) {
                body.append(data, length);
            } else if (!tooLarge) {
                tooLarge = true;
                std::string().swap(body);
            }
            return true;
        };
        // A form's parts never reach the handlers; they count towards the limit all the same.
        std::size_t parts = 0;
        auto drop = [&](const char*, std::size_t length) {
            parts += length;
            tooLarge = tooLarge || parts > limit;
            return true;
        };
        const bool read = req.is_multipart_form_data()
                              ? reader([](const httplib::MultipartFormData&) { return true; }, drop)
                              : reader(keep);
        if (tooLarge || (!read && res.status == kPayloadTooLarge)) {
            refuseTooLarge(res);
            return;
        }
        if (!read) {
            res.status = 400;
            return;
        }
        serve(req, std::move(body), res);
    }

    void serve(const httplib::Request& req, std::string body, httplib::Response& res) {
        if (body.size() > bodyLimit(req)) {
            refuseTooLarge(res);
            return;
        }
        ServerRequest request;
        request.method = req.method;
        request.path = req.path;
        if (const auto q = req.target.find('?'); q != std::string::npos) {
            request.query = req.target.substr(q + 1);
        }
        for (const auto& [name, value] : req.headers) {
            if (!isTransportHeader(name)) {
                request.headers.emplace_back(name, value);
            }
        }
        request.body = std::move(body);
        ServerResponse response = router.handle(request);
        if (response.delayMs > 0) {
            std::unique_lock lock(stopMutex);
            stopSignal.wait_for(lock, std::chrono::milliseconds(response.delayMs),
                                [this] { return stopping; });
        }
        res.status = response.status;
        if (response.dropConnection) {
            // The status line and headers go out, then the connection breaks before the body.
            res.set_content_provider(response.body.size() + 1, response.contentType,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(response.body, response.contentType.c_str());
    }
};

LocalServer::LocalServer(LocalServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

LocalServer::~LocalServer() {
    stop();
}

bool LocalServer::start() {
    if (impl_->started) {
        return true;
    }
    Impl* impl = impl_.get();
    impl->startError.clear();
    impl->http = std::make_unique<Listener>();
    Listener& http = *impl->http;
    // The listener is stopped and destroyed before Impl, so its handlers may hold it.
    auto plain = [impl](const httplib::Request& req, httplib::Response& res) {
        impl->serve(req, req.body, res);
    };
    auto reading = [impl](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader& reader) { impl->serveReading(req, res, reader); };
    http.Get(".*", plain);
    http.Post(".*", reading);
    http.Put(".*", reading);
    http.Delete(".*", reading);
    http.Patch(".*", reading);
    // A body declared too large is refused before it is read: at once to a client that waits for
    // "100 Continue", and before routing to any other.
    http.set_expect_100_continue_handler([impl](const httplib::Request& req, httplib::Response& res) {
        if (impl->declaresTooMuch(req)) {
            refuseTooLarge(res);
            return kPayloadTooLarge;
        }
        return 100;
    });
    http.set_pre_routing_handler([impl](const httplib::Request& req, httplib::Response& res) {
        if (impl->declaresTooMuch(req)) {
            refuseTooLarge(res);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.new_task_queue = [] { return new WorkerPool(); };
    http.set_read_timeout(kReadTimeoutSeconds, 0);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    http.set_keep_alive_max_count(kKeepAliveRequests);
    // Small answers would otherwise wait on the peer's delayed acknowledgement (tens of ms each).
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(BodyLimits::kSave);
    http.set_socket_options(listenerOptions);
    const std::uint16_t wanted = impl->port != 0 ? impl->port : impl->router.settings().port;
    int bound = -1;
    if (wanted == 0) {
        bound = http.bind_to_any_port("127.0.0.1");
    } else if (http.bind_to_port("127.0.0.1", wanted)) {
        bound = wanted;
    }
    if (bound <= 0) {
        impl->http.reset();
        impl->startError = bindFailure(wanted);
        return false;
    }
    http.widenBacklog();
    impl->port = static_cast<std::uint16_t>(bound);
    impl->stopping = false;
    impl->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop before the listener runs would be lost and leave the thread listening for ever.
    while (!http.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl->started = true;
    return true;
}

void LocalServer::stop() {
    if (!impl_->started) {
        return;
    }
    {
        std::lock_guard lock(impl_->stopMutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    impl_->http->stop();
    if (impl_->thread.joinable()) {
        impl_->thread.join();
    }
    impl_->started = false;
}

bool LocalServer::running() const {
    return impl_->started;
}

const std::string& LocalServer::startError() const {
    return impl_->startError;
}

std::uint16_t LocalServer::port() const {
    return impl_->port;
}

std::string LocalServer::platformBase() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/platform";
}

std::string LocalServer::authBase() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/auth";
}

RequestRouter& LocalServer::router() {
    return impl_->router;
}

RequestLog& LocalServer::requestLog() {
    return impl_->router.requestLog();
}

FaultSwitches& LocalServer::faults() {
    return impl_->router.faults();
}

}  // namespace glissom::server
