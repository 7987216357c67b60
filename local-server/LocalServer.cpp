#include "local-server/LocalServer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "local-server/RequestRouter.h"

namespace glissom::server {
namespace {

constexpr std::size_t kHandlerThreads = 16;

bool isTransportHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

struct LocalServer::Impl {
    explicit Impl(LocalServerSettings settings) : router(std::move(settings)) {}

    RequestRouter router;
    // A new listener for each start: one that has stopped is not listened on again.
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    // The port of the first start; a later start binds it again, so the addresses handed out hold.
    std::uint16_t port = 0;
    bool started = false;
    // Wakes delayed answers when the server stops.
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    void serve(const httplib::Request& req, httplib::Response& res) {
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
        request.body = req.body;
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
    impl->http = std::make_unique<httplib::Server>();
    httplib::Server& http = *impl->http;
    auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->serve(req, res); };
    http.Get(".*", handler);
    http.Post(".*", handler);
    http.Put(".*", handler);
    http.Delete(".*", handler);
    http.Patch(".*", handler);
    http.new_task_queue = [] { return new httplib::ThreadPool(kHandlerThreads); };
    http.set_keep_alive_timeout(1);
    http.set_keep_alive_max_count(1000);
    // Small answers would otherwise wait on the peer's delayed acknowledgement (tens of ms each).
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(16 * 1024 * 1024);
    const std::uint16_t wanted = impl->port != 0 ? impl->port : impl->router.settings().port;
    int bound = -1;
    if (wanted == 0) {
        bound = http.bind_to_any_port("127.0.0.1");
    } else if (http.bind_to_port("127.0.0.1", wanted)) {
        bound = wanted;
    }
    if (bound <= 0) {
        impl->http.reset();
        return false;
    }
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
