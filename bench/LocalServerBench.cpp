// The local server on loopback: small protected requests (the session) one at a time, and with 16 in
// flight from 16 connections. Reports requests per second; the client is a plain blocking HTTP client.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/Json/Value.h"
#include "local-server/LocalServer.h"

namespace {

struct Session {
    glissom::server::LocalServer server;
    httplib::Headers credentials;

    Session() {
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

}  // namespace

BENCHMARK_MAIN();
