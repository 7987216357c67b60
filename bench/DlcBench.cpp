// Speed of the downloaded-data path (deciphering and checking a 1 MB file) and of loading a static-data
// table of 5,000 records.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/QuietEngine.h"
#include "Groundwell/DLC/DLCDataManager.h"
#include "Groundwell/DLC/DLCRetriever.h"
#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/Database/DatabaseTable.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Files/Storage.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"

namespace {

using namespace Quorrel::Groundwell;

constexpr const char* benchKey = "BenchKey-16chars";


// Builds a JSON object whose text is at least the given number of bytes long. The size is tested
// before each item, so the result overshoots by at most one item and the closing brackets; a
// request of 10 bytes or fewer gives an empty Items list.
std::string plainJson(std::size_t bytes) {
    std::string text = "{\"Items\":[";
    for (int i = 0; text.size() < bytes; ++i) {
        // The comma goes ahead of each item but the first, so none trails the last. Item 2 reads
        // id item2, value 14.
        if (i) text += ',';
        text += "{\"id\":\"item" + std::to_string(i) + "\",\"value\":" + std::to_string(i * 7) +
                ",\"name\":\"Lepidoptera\"}";
    }
    text += "]}";
    return text;
}

void DecipherAndCheck1MB(benchmark::State& state) {
    DLC::EncryptionProvider provider(benchKey);
    std::string plain = plainJson(1 << 20);
    std::string stored = provider.Encrypt(plain, "0123456789abcdef");
    // The digest is taken from the text before encryption, so the loop's comparison fails if
    // deciphering changes a single byte. It is hashed here as a string view and in the loop as a
    // byte span; both forms must give the same digest for the same bytes.
    std::string expected = DLC::DLCRetriever::CalculateMD5(std::string_view(plain));
    for (auto _ : state) {
        auto bytes = provider.DecryptBytes(stored);
        bool matches = DLC::DLCRetriever::CalculateMD5(std::span<const std::uint8_t>(bytes)) == expected;
        if (!matches) state.SkipWithError("MD5 mismatch");
        benchmark::DoNotOptimize(matches);
    }
    // The rate is over the encrypted text that goes in, not the plain bytes that come out.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}
BENCHMARK(DecipherAndCheck1MB)->Unit(benchmark::kMillisecond);

// The same through the data folder, as the downloader checks a stored file.
void CheckStoredFile1MB(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    DLC::EncryptionProvider provider(benchKey);
    std::string plain = plainJson(1 << 20);
    std::string stored = provider.Encrypt(plain, "0123456789abcdef");
    // The manager is given only a file name, so the file has to be in the engine's storage under
    // exactly this name before the loop starts.
    engine.storage().writeText("Big.json", stored);
    DLC::DLCDataManager manager(provider);
    std::string expected = DLC::DLCRetriever::CalculateMD5(std::string_view(plain));
    for (auto _ : state) {
        // Key, text and MD5 check match DecipherAndCheck1MB, so the gap between the two results is
        // the cost of going through the data folder.
        auto bytes = manager.LoadAndDecryptToBytes("Big.json");
        bool matches = DLC::DLCRetriever::CalculateMD5(std::span<const std::uint8_t>(bytes)) == expected;
        if (!matches) state.SkipWithError("MD5 mismatch");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}
BENCHMARK(CheckStoredFile1MB)->Unit(benchmark::kMillisecond);

struct SpeciesRecord : Data::IDatabaseRecord {
    std::string id;
    std::string name;
    int rarity = 0;
    float nectar = 0;
    bool seasonal = false;
    std::vector<std::string> flowers;
    const std::string& ID() const override { return id; }
    // Ties each JSON key to a field. The keys must be spelled as in the text
    // LoadTableOf5000Records builds; between them the fields cover a string, an integer, a float,
    // a flag and a list.
    static void describe(eng::json::Members<SpeciesRecord>& m) {
        m.member("ID", &SpeciesRecord::id)
            .member("Name", &SpeciesRecord::name)
            .member("Rarity", &SpeciesRecord::rarity)
            .member("Nectar", &SpeciesRecord::nectar)
            .member("Seasonal", &SpeciesRecord::seasonal)
            .member("Flowers", &SpeciesRecord::flowers);
    }
};

void LoadTableOf5000Records(benchmark::State& state) {
    eng::Engine engine(bench::QuietEngine());
    eng::AssetDatabase& content = engine.content();
    std::string text = "{\"DataValid\": true, \"_items\": [";
    for (int i = 0; i < 5000; ++i) {
        if (i) text += ',';
        // The remainders vary the values from record to record: record 14 gets rarity 4, nectar
        // 1.25 and seasonal false.
        text += "{\"ID\": \"species_" + std::to_string(i) + "\", \"Name\": \"Morpho " + std::to_string(i) +
                "\", \"Rarity\": " + std::to_string(i % 5) + ", \"Nectar\": " + std::to_string(i % 13) +
                ".25, \"Seasonal\": " + (i % 2 ? "true" : "false") + ", \"Flowers\": [\"rose\", \"lily\"]}";
    }
    text += "]}";
    // The asset's name must equal the one given to the table below, which is how the table finds
    // this text.
    content.addTextAsset("Database_Species", text);
    Utilities::AssetLoader loader;
    Data::DatabaseTable<SpeciesRecord> table(nullptr, loader, "Database_Species");
    for (auto _ : state) {
        const auto& items = table.GetAllItemsSynchronous(true);
        // A load that drops or repeats records is reported as an error, not timed as a fast run.
        if (items.size() != 5000) state.SkipWithError("wrong record count");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(LoadTableOf5000Records)->Unit(benchmark::kMillisecond);

}  // namespace
