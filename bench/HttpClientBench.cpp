// Cost of the real HTTP client in the frame loop, against a loopback server: a frame's poll of idle
// transfers (none, or 16 waiting on a server that holds them), and 1,000 small requests sent one at a
// time or 16 in flight, ticking frames back to back until each answer arrives, to a plain loopback
// server and to the local platform server (its protected session call). The request figures are
// counters: requests a second, and the median and 99th-percentile latency in microseconds.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/QuietEngine.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Json/Value.h"
#include "engine/Runtime/Engine.h"
#include "local-server/LocalServer.h"

namespace {

using Clock = std::chrono::steady_clock;


// "/small" answers a short JSON text; "/hold" waits until the server is told to let go.
class Server {
public:
    Server() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(48); };
        // Without it the server's header and body writes meet delayed acknowledgements (40 ms each).
        server_.set_tcp_nodelay(true);
        server_.set_keep_alive_max_count(1000);
        server_.Get("/small", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ok":true,"n":1})", "application/json");
        });
        server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++held_;
            cv_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
            --held_;
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int held() {
        std::lock_guard lock(mutex_);
        return held_;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    int held_ = 0;
    bool released_ = false;
};

using Headers = std::vector<std::pair<std::string, std::string>>;

eng::HttpRequest get(std::string url, const Headers& headers = {}) {
    eng::HttpRequest r;
    r.url = std::move(url);
    r.headers = headers;
    return r;
}

void BM_IdleTransferPoll(benchmark::State& state) {
    Server server;
    eng::Engine engine(bench::QuietEngine());
    eng::CurlHttpClient client;
    const int idle = static_cast<int>(state.range(0));
    for (int i = 0; i < idle; ++i) client.send(get(server.url("/hold")), [](const eng::HttpResponse&) {});
    engine.runUntil([&] { return server.held() == idle; }, 10000000, 10.0);
    engine.tickFrames(10);
    for (auto _ : state) engine.tick(1.0 / 60.0);
    state.counters["idle"] = idle;
    client.abortAll();
    engine.tickFrames(2);
}
BENCHMARK(BM_IdleTransferPoll)->Arg(0)->Arg(16)->Unit(benchmark::kMicrosecond);

void report(benchmark::State& state, std::vector<double>& latencies, double seconds) {
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(q * (latencies.size() - 1))];
    };
    state.counters["requests_per_s"] = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = at(1.0);
}

// Sends `total` GETs of `url` keeping `inFlight` of them pending, ticking frames until all are answered.
void runRequests(benchmark::State& state, eng::Engine& engine, const std::string& url, const Headers& headers,
                 int total, int inFlight) {
    eng::CurlHttpClient client;
    std::vector<double> latencies;
    double seconds = 0;
    // Opens the connections first: the server's listen backlog is 5, so a burst of new connections
    // loses SYNs and waits a second for their retransmission, which would measure the server's kernel.
    auto warmUp = [&] {
        int answered = 0;
        for (int i = 0; i < inFlight; ++i) {
            client.send(get(url, headers), [&](const eng::HttpResponse&) { ++answered; });
            engine.tick(1.0 / 60.0);
        }
        while (answered < inFlight) engine.tick(1.0 / 60.0);
    };
    warmUp();
    for (auto _ : state) {
        latencies.clear();
        int sent = 0;
        int answered = 0;
        int failed = 0;
        auto started = Clock::now();
        auto sendOne = [&] {
            auto at = Clock::now();
            ++sent;
            client.send(get(url, headers), [&, at](const eng::HttpResponse& r) {
                ++answered;
                if (!r.isSuccess()) ++failed;
                latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - at).count());
            });
        };
        while (answered < total) {
            while (sent < total && sent - answered < inFlight) sendOne();
            engine.tick(1.0 / 60.0);
        }
        seconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (failed > 0) state.SkipWithError("a request failed");
    }
    report(state, latencies, seconds);
}

void runAgainstLoopback(benchmark::State& state, int inFlight) {
    Server server;
    eng::Engine engine(bench::QuietEngine());
    runRequests(state, engine, server.url("/small"), {}, 1000, inFlight);
}

void BM_RequestsOneAtATime(benchmark::State& state) {
    runAgainstLoopback(state, 1);
}
BENCHMARK(BM_RequestsOneAtATime)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Requests16InFlight(benchmark::State& state) {
    runAgainstLoopback(state, 16);
}
BENCHMARK(BM_Requests16InFlight)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The local platform server's session call, with the device id and the bearer token of a login.
void runAgainstLocalServer(benchmark::State& state, int inFlight) {
    glissom::server::LocalServer server;
    if (!server.start()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    eng::Engine engine(bench::QuietEngine());
    std::string token;
    {
        eng::CurlHttpClient client;
        eng::HttpRequest login =
            get(server.platformBase() + "/glissom/api/loginNative", {{"device-id", "bench"}});
        login.method = eng::HttpMethod::Post;
        login.body = {eng::HttpBody::Kind::Json, "{}"};
        bool done = false;
        client.send(std::move(login), [&](const eng::HttpResponse& r) {
            if (auto answer = eng::json::Value::parse(r.text)) {
                if (const auto* t = answer->find("access_token"); t && t->asString()) token = *t->asString();
            }
            done = true;
        });
        engine.runUntil([&] { return done; }, 10000000, 10.0);
    }
    if (token.empty()) {
        state.SkipWithError("the login gave no token");
        return;
    }
    runRequests(state, engine, server.platformBase() + "/glissom/api/session",
                {{"device-id", "bench"}, {"Authorization", "Bearer " + token}}, 1000, inFlight);
}

void BM_ClientToLocalServerOneAtATime(benchmark::State& state) {
    runAgainstLocalServer(state, 1);
}
BENCHMARK(BM_ClientToLocalServerOneAtATime)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClientToLocalServer16InFlight(benchmark::State& state) {
    runAgainstLocalServer(state, 16);
}
BENCHMARK(BM_ClientToLocalServer16InFlight)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
