// Speed of the save-file form: a save of about 500 KB made of buckets of records, written and read by
// the member tables, beside nlohmann-json building and dumping its tree and parsing the same text.
// Goals on one core: at least 300 MB/s written and 100 MB/s read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/Goal.h"
#include "engine/Json/Json.h"

namespace {

using eng::json::MemberFlags;
using eng::json::Members;
using eng::json::RecordOptions;

// Builds one fixed GameSave from nested records, turns it into text once, and runs every benchmark
// here on that save or that text. Each record's describe ties its JSON keys to its fields, and
// toJson and fromJsonOverwrite work from these tables. The toTree functions repeat the same keys
// by hand for nlohmann-json, so a field added to a record must go into its describe, into toTree
// and into makeSave, or the two libraries stop doing equal work. The save and its text are
// function-local statics, shared read-only by the benchmarks.
constexpr auto kIn = MemberFlags::Include;

// The element of both creature lists, and so the bulk of the save. It mixes strings, numbers, a
// flag, a short array and an optional to exercise different value kinds. For an empty slot toTree
// writes no key, in step with OmitNulls in this table.
struct Entity {
    std::string id;
    std::string species;
    int level = 0;
    float growth = 0;
    bool favourite = false;
    std::int64_t bornAt = 0;
    std::vector<int> traits;
    std::optional<int> slot;
    static void describe(Members<Entity>& m) {
        m.options(RecordOptions::OptIn | RecordOptions::OmitNulls)
            .member("id", &Entity::id, kIn)
            .member("species", &Entity::species, kIn)
            .member("level", &Entity::level, kIn)
            .member("growth", &Entity::growth, kIn)
            .member("favourite", &Entity::favourite, kIn)
            .member("bornAt", &Entity::bornAt, kIn)
            .member("traits", &Entity::traits, kIn)
            .member("slot", &Entity::slot, kIn);
    }
};

// With three optionals, items differ in which keys they carry. An optional holding false or 0
// still has a value, so toTree tests for presence and writes it; only an empty one is left out.
struct CollectionItem {
    std::string id;
    std::optional<int> numSummoned;
    std::optional<int> numMatured;
    std::optional<bool> wasEntryViewed;
    static void describe(Members<CollectionItem>& m) {
        m.options(RecordOptions::OptIn | RecordOptions::OmitNulls)
            .member("id", &CollectionItem::id, kIn)
            .member("numSummoned", &CollectionItem::numSummoned, kIn)
            .member("numMatured", &CollectionItem::numMatured, kIn)
            .member("wasEntryViewed", &CollectionItem::wasEntryViewed, kIn);
    }
};

// No field is optional, so OmitNulls is not needed and toTree writes all six keys without a test.
struct Decor {
    std::string id;
    std::string decorID;
    int abilityTimeStamp = 0;
    bool abilityInUse = false;
    float x = 0;
    float y = 0;
    static void describe(Members<Decor>& m) {
        m.options(RecordOptions::OptIn)
            .member("id", &Decor::id, kIn)
            .member("decorID", &Decor::decorID, kIn)
            .member("abilityTimeStamp", &Decor::abilityTimeStamp, kIn)
            .member("abilityInUse", &Decor::abilityInUse, kIn)
            .member("x", &Decor::x, kIn)
            .member("y", &Decor::y, kIn);
    }
};

// Two lists of the same record, 2,000 and 500 long in makeSave. The capacity is just another
// stored number here; nothing in the benchmark holds the lists to it.
struct CreatureBucket {
    std::vector<Entity> creatures;
    std::vector<Entity> storage;
    int capacity = 0;
    static void describe(Members<CreatureBucket>& m) {
        m.options(RecordOptions::OptIn)
            .member("creatures", &CreatureBucket::creatures, kIn)
            .member("storage", &CreatureBucket::storage, kIn)
            .member("capacity", &CreatureBucket::capacity, kIn);
    }
};

// Pairs an array of records with a flat array of strings, so plain string handling is measured as
// well.
struct CollectionBucket {
    std::vector<CollectionItem> items;
    std::vector<std::string> seen;
    static void describe(Members<CollectionBucket>& m) {
        m.options(RecordOptions::OptIn)
            .member("items", &CollectionBucket::items, kIn)
            .member("seen", &CollectionBucket::seen, kIn);
    }
};

// The grid is an array of arrays, the one doubly nested list in the save.
struct DecorBucket {
    std::vector<Decor> placed;
    std::vector<std::vector<int>> grid;
    static void describe(Members<DecorBucket>& m) {
        m.options(RecordOptions::OptIn)
            .member("placed", &DecorBucket::placed, kIn)
            .member("grid", &DecorBucket::grid, kIn);
    }
};

// makeSave fills this by position with a braced list, so the order of the fields matters: swapping
// the two 64-bit ones would still compile and exchange their values. They need 64 bits, as
// 123456789012 does not fit in 32.
struct PlayerBucket {
    std::string name;
    std::int64_t softCurrency = 0;
    std::int64_t hardCurrency = 0;
    int level = 0;
    float xp = 0;
    bool rated = false;
    static void describe(Members<PlayerBucket>& m) {
        m.options(RecordOptions::OptIn)
            .member("name", &PlayerBucket::name, kIn)
            .member("fb", &PlayerBucket::hardCurrency, kIn)
            .member("hd", &PlayerBucket::softCurrency, kIn)
            .member("level", &PlayerBucket::level, kIn)
            .member("xp", &PlayerBucket::xp, kIn)
            .member("rated", &PlayerBucket::rated, kIn);
    }
};

struct GameSave {
    PlayerBucket Player;
    CreatureBucket CreatureData;
    CollectionBucket CollectionData;
    DecorBucket DecorData;
    static void describe(Members<GameSave>& m) {
        m.options(RecordOptions::OptIn)
            .member("Player", &GameSave::Player, kIn)
            .member("CreatureData", &GameSave::CreatureData, kIn)
            .member("CollectionData", &GameSave::CollectionData, kIn)
            .member("DecorData", &GameSave::DecorData, kIn);
    }
};

// Every varying value comes from one generator with a fixed seed, so each run gets the same save.
// The draws form a single sequence: adding, removing or reordering a call to next changes all
// values after it, and with them the text's size and the figures.
GameSave makeSave() {
    GameSave s;
    s.Player = {"Wren of the Meadow", 123456789012, 4200, 37, 1234.5f, true};
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The multiplication wraps at 32 bits, as unsigned arithmetic does. The low bits of such a
        // generator repeat quickly, the lowest simply alternating, which would spoil the tests by
        // % 2; dropping eight bits avoids that. What remains is 0 to 16777215, so each cast to int
        // fits.
        return seed >> 8;
    };
    auto entity = [&](int i) {
        Entity e;
        e.id = "ent_" + std::to_string(i) + "_" + std::to_string(next() % 100000);
        e.species = "species_" + std::to_string(next() % 300);
        e.level = static_cast<int>(next() % 60);
        // Dividing by 97 gives values from 0 to about 103.08 that mostly have long fractions: a
        // draw of 5000 becomes about 51.546. Float writing and reading thus meet more than short,
        // round numbers.
        e.growth = static_cast<float>(next() % 10000) / 97.0f;
        e.favourite = next() % 3 == 0;
        e.bornAt = 1780617600 + static_cast<std::int64_t>(next() % 1000000);
        for (int t = 0; t < 4; ++t) e.traits.push_back(static_cast<int>(next() % 50));
        // About half the entities get a slot. The value takes a second draw only when the first is
        // odd, so the number of draws per entity varies.
        if (next() % 2) e.slot = static_cast<int>(next() % 20);
        return e;
    };
    for (int i = 0; i < 2000; ++i) s.CreatureData.creatures.push_back(entity(i));
    // Numbering from 10000 keeps these ids, 10000 to 10499, apart from the 0 to 1999 of the first
    // list.
    for (int i = 0; i < 500; ++i) s.CreatureData.storage.push_back(entity(10000 + i));
    s.CreatureData.capacity = 3000;
    for (int i = 0; i < 1200; ++i) {
        CollectionItem c;
        c.id = "species_" + std::to_string(i);
        c.numSummoned = static_cast<int>(next() % 40);
        if (next() % 2) c.numMatured = static_cast<int>(next() % 40);
        // Set for about two items in three, and then either true or false, so absent, false and
        // true all occur in the text.
        if (next() % 3) c.wasEntryViewed = next() % 2 == 0;
        s.CollectionData.items.push_back(c);
        s.CollectionData.seen.push_back(c.id);
    }
    for (int i = 0; i < 900; ++i) {
        Decor d;
        d.id = "decor_" + std::to_string(i);
        d.decorID = "bench_" + std::to_string(next() % 40);
        d.abilityTimeStamp = static_cast<int>(next());
        d.abilityInUse = next() % 2 == 0;
        // Steps of 0.25 from -500 to 499.75 are exact in a float, for example a draw of 1000 gives
        // -250. The steps of 0.1 in y mostly are not, so both kinds of number are covered.
        d.x = static_cast<float>(next() % 4000) * 0.25f - 500.0f;
        d.y = static_cast<float>(next() % 4000) * 0.1f;
        s.DecorData.placed.push_back(d);
    }
    for (int r = 0; r < 40; ++r) {
        std::vector<int> row;
        for (int c = 0; c < 40; ++c) row.push_back(static_cast<int>(next() % 8));
        s.DecorData.grid.push_back(row);
    }
    return s;
}

// Built on the first call and kept for the process. The benchmarks call it ahead of their loops,
// so building the save is not timed.
const GameSave& theSave() {
    static const GameSave save = makeSave();
    return save;
}

// The one text that all the reading and parsing benchmarks take, so their rates refer to the same
// bytes.
const std::string& theText() {
    static const std::string text = eng::json::toJson(theSave());
    return text;
}

// nlohmann's tree of the same save, built by hand as a caller of that library would.
nlohmann::ordered_json toTree(const Entity& e) {
    nlohmann::ordered_json j;
    j["id"] = e.id;
    j["species"] = e.species;
    j["level"] = e.level;
    j["growth"] = e.growth;
    j["favourite"] = e.favourite;
    j["bornAt"] = e.bornAt;
    j["traits"] = e.traits;
    if (e.slot) j["slot"] = *e.slot;
    return j;
}

// Writes the keys in the order of the describe tables, which ordered_json keeps, where the plain
// nlohmann::json would sort them.
nlohmann::ordered_json toTree(const GameSave& s) {
    nlohmann::ordered_json j;
    // ordered_json holds its members in a vector, so adding a key to an object can move its
    // earlier members and leave references to them dangling. Each section is therefore finished
    // before the next key is added to j, and each list is filled before its parent gets another
    // key. Keep that order when adding fields.
    auto& p = j["Player"];
    p["name"] = s.Player.name;
    p["fb"] = s.Player.hardCurrency;
    p["hd"] = s.Player.softCurrency;
    p["level"] = s.Player.level;
    p["xp"] = s.Player.xp;
    p["rated"] = s.Player.rated;
    auto& cd = j["CreatureData"];
    // Starting from an explicit array makes an empty list come out as [] and not null. The
    // assignment returns the new member, which the loop then fills.
    auto& creatures = cd["creatures"] = nlohmann::ordered_json::array();
    for (const Entity& e : s.CreatureData.creatures) creatures.push_back(toTree(e));
    auto& storage = cd["storage"] = nlohmann::ordered_json::array();
    for (const Entity& e : s.CreatureData.storage) storage.push_back(toTree(e));
    cd["capacity"] = s.CreatureData.capacity;
    auto& col = j["CollectionData"];
    auto& items = col["items"] = nlohmann::ordered_json::array();
    for (const CollectionItem& c : s.CollectionData.items) {
        nlohmann::ordered_json i;
        i["id"] = c.id;
        if (c.numSummoned) i["numSummoned"] = *c.numSummoned;
        if (c.numMatured) i["numMatured"] = *c.numMatured;
        if (c.wasEntryViewed) i["wasEntryViewed"] = *c.wasEntryViewed;
        items.push_back(std::move(i));
    }
    col["seen"] = s.CollectionData.seen;
    auto& decor = j["DecorData"];
    auto& placed = decor["placed"] = nlohmann::ordered_json::array();
    for (const Decor& d : s.DecorData.placed) {
        nlohmann::ordered_json i;
        i["id"] = d.id;
        i["decorID"] = d.decorID;
        i["abilityTimeStamp"] = d.abilityTimeStamp;
        i["abilityInUse"] = d.abilityInUse;
        i["x"] = d.x;
        i["y"] = d.y;
        placed.push_back(std::move(i));
    }
    decor["grid"] = s.DecorData.grid;
    return j;
}

// Times the whole way from structs to a finished string, including the string's allocation. At 300
// MB/s a text of 500,000 bytes may take about 1.7 ms.
void BM_MemberTablesWrite(benchmark::State& state) {
    const GameSave& save = theSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = eng::json::toJson(save);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    // Read after the loop, so if this is the first call to theText, making the text is not timed.
    state.counters["KB"] = static_cast<double>(theText().size()) / 1024.0;
    bench::bytesPerSecondAtLeast(state, 300e6);
}
BENCHMARK(BM_MemberTablesWrite)->Unit(benchmark::kMicrosecond);

void BM_MemberTablesRead(benchmark::State& state) {
    const std::string& text = theText();
    for (auto _ : state) {
        // A new save each pass makes the read start from empty containers and pay for their
        // growth; one kept between passes would already hold the last pass's records and memory.
        GameSave save;
        const eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, save);
        // A failed read marks the run as an error, so a speed reached by stopping early does not
        // pass for a result.
        if (!result.ok()) state.SkipWithError(result.message().c_str());
        benchmark::DoNotOptimize(save.CreatureData.creatures.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    bench::bytesPerSecondAtLeast(state, 100e6);
}
BENCHMARK(BM_MemberTablesRead)->Unit(benchmark::kMicrosecond);

// Tree building is inside the loop because toJson also starts from the structs; timing dump alone
// would leave out half of the job. The bytes counted are this library's own output, whose number
// formats may differ in length.
void BM_NlohmannBuildAndDump(benchmark::State& state) {
    const GameSave& save = theSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = toTree(save).dump();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_NlohmannBuildAndDump)->Unit(benchmark::kMicrosecond);

// Stops at the tree and fills no GameSave, so it does less than BM_MemberTablesRead, which ends
// with typed records.
void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = theText();
    for (auto _ : state) {
        auto tree = nlohmann::ordered_json::parse(text);
        benchmark::DoNotOptimize(tree.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMicrosecond);

// The engine's own generic tree on the same text, the direct counterpart of BM_NlohmannParse.
void BM_TreeParse(benchmark::State& state) {
    const std::string& text = theText();
    for (auto _ : state) {
        auto tree = eng::json::Value::parse(text);
        benchmark::DoNotOptimize(tree->size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_TreeParse)->Unit(benchmark::kMicrosecond);

// The tree is parsed once before the loop, so only dumping is timed. BM_NlohmannBuildAndDump also
// pays for building its tree, so the two rates do not measure the same work.
void BM_TreeDump(benchmark::State& state) {
    const eng::json::Value tree = *eng::json::Value::parse(theText());
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tree.dump();
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TreeDump)->Unit(benchmark::kMicrosecond);

}  // namespace
