// Speed of reading a string table: a file of 20000 key/text pairs (about 1.3 MB) read into a
// SerializableStringDictionary and copied into a hashed map, as the localisation provider does.
// Goal on one core: at least 100 MB/s for the read and the copy together.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "bench/Goal.h"
#include "engine/Json/Json.h"
#include "extensions/Lists/SerializableStringDictionary.h"

namespace {

using Quorrel::Lists::SerializableStringDictionary;

std::string makeTable(int entries) {
    SerializableStringDictionary table;
    for (int i = 0; i < entries; ++i) {
        table.AddKeyValue("UI_KEY_" + std::to_string(i), "A translated text of ordinary length, number " +
                                                             std::to_string(i) +
                                                             ", with \"quotes\" and an accent: \u00e9.");
    }
    return eng::json::toJsonField(table);
}

void BM_ReadStringTable(benchmark::State& state) {
    const std::string text = makeTable(20000);
    for (auto _ : state) {
        SerializableStringDictionary table;
        if (!table.LoadJson(text).ok()) state.SkipWithError("the table did not read");
        std::unordered_map<std::string, std::string> map;
        map.reserve(static_cast<std::size_t>(table.Count()));
        for (const auto& pair : table) map[*pair.K] = *pair.V;
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    bench::bytesPerSecondAtLeast(state, 100e6);
}
BENCHMARK(BM_ReadStringTable)->Unit(benchmark::kMillisecond);

}  // namespace
