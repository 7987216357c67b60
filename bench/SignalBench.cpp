// Connecting and ending many handlers on one signal, as a garden's start and end do with the inventory's
// signals (each butterfly connects to two): N handlers connected one by one, one fire, then every
// connection ended in the order it was made. One item is one handler. The goals: 10,000 handlers cost
// per handler within 1.4 times what 1,000 do (both ways are linear), and at least a tenth of the speed
// of a plain list of functions doing the same (the yardstick).
#include <benchmark/benchmark.h>

#include <functional>
#include <list>
#include <vector>

#include "bench/Goal.h"
#include "engine/Signals/Multicast.h"

namespace {

struct Subscriber {
    int hits = 0;
    void hit(int value) { hits += value; }
};

void BM_SignalConnectAndDisconnect(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Subscriber> subscribers(count);
    std::vector<eng::Connection> connections;
    connections.reserve(count);
    eng::Multicast<int> signal;
    for (auto _ : state) {
        for (auto& s : subscribers) connections.push_back(signal.connect(eng::bind(&s, &Subscriber::hit)));
        signal.invoke(1);
        for (auto& c : connections) c.disconnect();
        connections.clear();
    }
    benchmark::DoNotOptimize(subscribers.front().hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    if (count == 10000)
        state.SetLabel(
            "goal items_per_second >= 0.7 x BM_SignalConnectAndDisconnect/1000; "
            "goal items_per_second >= 0.1 x BM_PlainListConnectAndDisconnect/10000");
}
BENCHMARK(BM_SignalConnectAndDisconnect)->Arg(1000)->Arg(10000);

// The yardstick: a list of functions, each handler removed through the place it was added at.
void BM_PlainListConnectAndDisconnect(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Subscriber> subscribers(count);
    std::vector<std::list<std::function<void(int)>>::iterator> places;
    places.reserve(count);
    std::list<std::function<void(int)>> handlers;
    for (auto _ : state) {
        for (auto& s : subscribers)
            places.push_back(handlers.insert(handlers.end(), [&s](int v) { s.hit(v); }));
        for (const auto& handler : handlers) handler(1);
        for (auto place : places) handlers.erase(place);
        places.clear();
    }
    benchmark::DoNotOptimize(subscribers.front().hits);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainListConnectAndDisconnect)->Arg(10000);

}  // namespace
