// The local server on loopback: small protected requests (the session) one at a time, and with 16 in
// flight from 16 connections; and a file-backed server (as the program and the game run it) under 16 and
// 256 concurrent connections, with its p99 latency, and the session of a player with a 10 MB save. Reports
// requests per second; the client is a plain blocking HTTP client.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Json/Value.h"
#include "local-server/LocalServer.h"

namespace {

glissom::server::LocalServerSettings inFolder(const std::string& dataDir) {
    glissom::server::LocalServerSettings settings;
    settings.dataDir = dataDir;
    return settings;
}

struct Session {
    glissom::server::LocalServer server;
    httplib::Headers credentials;

    explicit Session(const glissom::server::LocalServerSettings& settings = {}) : server(settings) {
        server.start();
        httplib::Client c("127.0.0.1", server.port());
        auto login =
            c.Post("/platform/glissom/api/loginNative", {{"device-id", "bench"}}, "{}", "application/json");
        const auto answer = eng::json::Value::parse(login->body);
        credentials = {{"device-id", "bench"},
                       {"Authorization", "Bearer " + *(*answer)["access_token"].asString()}};
    }
};

void BM_LocalServerSequential(benchmark::State& state) {
    Session session;
    httplib::Client c("127.0.0.1", session.server.port());
    c.set_keep_alive(true);
    c.set_tcp_nodelay(true);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto result = c.Get("/platform/glissom/api/session", session.credentials);
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LocalServerSequential)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalServer16InFlight(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        std::vector<std::thread> callers;
        for (int t = 0; t < 16; ++t) {
            callers.emplace_back([&session, count = 1000 / 16 + (t < 1000 % 16 ? 1 : 0)] {
                httplib::Client c("127.0.0.1", session.server.port());
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);
                for (int i = 0; i < count; ++i) {
                    auto result = c.Get("/platform/glissom/api/session", session.credentials);
                    benchmark::DoNotOptimize(result);
                }
            });
        }
        for (auto& caller : callers) {
            caller.join();
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LocalServer16InFlight)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh folder under the temporary folder, removed with its contents at the end.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glissom-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// range(0) connections at once, each a client of its own on its own thread, 4096 session requests in
// all for each iteration. Counters: requests a second, and the 99th percentile of the requests' times.
void BM_LocalServerConcurrent(benchmark::State& state) {
    const int connections = static_cast<int>(state.range(0));
    constexpr int kRequests = 4096;
    TempDir folder;
    Session session(inFolder((folder.path / "server").string()));
    std::vector<double> latencies;
    std::int64_t failed = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> times(connections);
        std::vector<int> failures(connections, 0);
        std::vector<std::thread> callers;
        for (int t = 0; t < connections; ++t) {
            const int count = kRequests / connections + (t < kRequests % connections ? 1 : 0);
            callers.emplace_back([&session, &times, &failures, t, count] {
                httplib::Client c("127.0.0.1", session.server.port());
                c.set_keep_alive(true);
                c.set_tcp_nodelay(true);
                c.set_read_timeout(30, 0);
                for (int i = 0; i < count; ++i) {
                    const auto start = std::chrono::steady_clock::now();
                    auto result = c.Get("/platform/glissom/api/session", session.credentials);
                    times[t].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                            .count());
                    failures[t] += (!result || result->status != 200) ? 1 : 0;
                }
            });
        }
        for (auto& caller : callers) {
            caller.join();
        }
        for (int t = 0; t < connections; ++t) {
            latencies.insert(latencies.end(), times[t].begin(), times[t].end());
            failed += failures[t];
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const double p99 = latencies.empty() ? 0.0 : latencies[latencies.size() * 99 / 100];
    state.SetItemsProcessed(state.iterations() * kRequests);
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kRequests), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = p99;
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK(BM_LocalServerConcurrent)->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

// The session of a player whose save is 10 MB: the credentials check does not read the save.
void BM_LocalServerSessionWithALargeSave(benchmark::State& state) {
    TempDir folder;
    Session session(inFolder((folder.path / "server").string()));
    httplib::Client c("127.0.0.1", session.server.port());
    c.set_keep_alive(true);
    c.set_read_timeout(60, 0);
    httplib::Headers save = session.credentials;
    save.emplace("save-seq", "1");
    const std::string bucket =
        R"({"userGameBucket":{"garden":")" + std::string(10 * 1024 * 1024, 'f') + R"("}})";
    auto saved = c.Post("/platform/glissom/api/user", save, bucket, "application/json");
    if (!saved || saved->status != 200) {
        state.SkipWithError("the save was not stored");
        return;
    }
    for (auto _ : state) {
        auto result = c.Get("/platform/glissom/api/session", session.credentials);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LocalServerSessionWithALargeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
