// The offline replay of queued hard-currency earnings, 100 and 1,000 records, against an HTTP stand-in
// that answers every post with a booking at the next frame: what is measured is the client's own work per
// record (the queue file, the request, the answer), which should grow linearly with the records. Beside
// it, the file work alone of a replay that reads and rewrites the queue for every record.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/QuietEngine.h"
#include "engine/Files/Storage.h"
#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Json/Value.h"
#include "engine/Runtime/Engine.h"
#include "platform-server/Constants.h"
#include "platform-server/OfflineQueueFile.h"
#include "platform-server/PlatformServerBase.h"
#include "platform-server/ReturnedDataSerialiser.h"
#include "platform-server/ServerConnection.h"
#include "platform-server/ServerConstants.h"
#include "platform-server/ServerCredentials.h"
#include "platform-server/ServerOfflineCache.h"
#include "platform-server/ServerUtils.h"

namespace {

constexpr const char* kBase = "https://platform.bench.test";

// The client without the typed user-data calls, which the replay does not use.
class ReplayClient : public Stagehold::PlatformServerBase {
public:
    using PlatformServerBase::PlatformServerBase;
    void RecoverUser(const std::string&, ProcessRecoveredUsersDelegate) override {}
    void GetFriends(ProcessFriendsDelegate) override {}
};


// One offline period ending in a switch to online: the client, its services and a queue of `records`
// earnings written as the client writes it.
struct OfflinePeriod {
    eng::Engine engine{bench::QuietEngine()};
    Stagehold::ServerConstants asset;
    Stagehold::ServerCredentials credentials;
    Stagehold::ServerOfflineCache cache;
    std::unique_ptr<Stagehold::ServerConnection> connection;
    std::unique_ptr<ReplayClient> client;

    explicit OfflinePeriod(int records) {
        asset.APINAME = "garden";
        asset.PRODUCTION_SERVER_URL = kBase;
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        auto& http = dynamic_cast<eng::FakeHttpClient&>(eng::httpClient());
        http.respond(std::string(kBase) + Stagehold::Constants::UrlEndpoints().at("ADD_HC"), 200,
                     R"({"errors":[],"hc_transaction_id":1,"current_hc":10})");
        credentials.SetDeviceId("bench-device");
        credentials.SetAccessToken("bench-token");
        connection = std::make_unique<Stagehold::ServerConnection>(kBase);
        connection->Init(cache, credentials);
        client = std::make_unique<ReplayClient>(kBase);
        client->Init(credentials, cache, *connection);
        Stagehold::ServerUtils::NetworkReachable() = false;
        client->GoOffline();

        eng::json::Value list = eng::json::Value::array();
        for (int i = 0; i < records; ++i) {
            eng::json::Value record = eng::json::Value::object();
            record.set("source", "quest-" + std::to_string(i));
            record.set("amount", 10);
            record.set("last_transaction", 0);
            record.set(Stagehold::OfflineQueueFile::IdKey, Stagehold::OfflineQueueFile::NewId());
            list.push_back(std::move(record));
        }
        engine.storage().writeText(
            Stagehold::ReturnedDataSerialiser::FullPath(Stagehold::Constants::CacheFileNames().at("ADD_HC")),
            Stagehold::ReturnedDataSerialiser::Encode(list.dump()));
        Stagehold::ServerUtils::NetworkReachable() = true;
    }
};

void ReplayQueuedEarnings(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto period = std::make_unique<OfflinePeriod>(records);
        state.ResumeTiming();
        period->client->GoOnline();
        const bool done =
            period->engine.runUntil([&] { return !period->client->Replaying(); }, records * 4 + 100, 600.0);
        state.PauseTiming();
        if (!done || period->cache.IsFilePresent("ADD_HC")) state.SkipWithError("the replay did not finish");
        period.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetComplexityN(records);
}
BENCHMARK(ReplayQueuedEarnings)
    ->Arg(100)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The yardstick: the same queue's file work done per record, as a replay that reads the file for each
// record and writes it again without that record (quadratic in the records, and a synced write per
// record); kept to small queues, since `make test` runs it too.
void FileWorkPerRecord(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto period = std::make_unique<OfflinePeriod>(records);
        const Stagehold::OfflineQueueFile queue(Stagehold::Constants::CacheFileNames().at("ADD_HC"));
        state.ResumeTiming();
        while (!queue.Records().empty()) queue.DropFirst();
        state.PauseTiming();
        period.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetComplexityN(records);
}
BENCHMARK(FileWorkPerRecord)
    ->Arg(50)
    ->Arg(200)
    ->Complexity(benchmark::oNSquared)
    ->Unit(benchmark::kMillisecond);

}  // namespace
