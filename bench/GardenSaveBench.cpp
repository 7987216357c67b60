// Speed of the player's save document at the size of a full garden: 300 entity records with every
// member away from its default, a full collection book and well-filled buckets, over 500 KB of
// compact JSON. Written and read through the member tables, beside RapidJSON (when installed) parsing
// the same text into its DOM and writing that DOM, as yardsticks.
// Goals on one core: our write at least 1.3 times RapidJSON's write, our read into the records at
// least 1.2 times RapidJSON's DOM parse.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if __has_include(<rapidjson/document.h>)
// Turns on the two yardsticks and also the goals that name them, so that without the library no
// label points to a benchmark that was never registered.
#define GARDEN_BENCH_RAPIDJSON 1
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#endif

#include "bench/Goal.h"
#include "engine/Json/Json.h"
#include "platform/Data/VerrinGameSaveData.h"

namespace {

using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Data::VerrinGameSaveData;

// One step of a linear congruential generator; the unsigned arithmetic wraps at 32 bits by design
// of the language. The low bits of such a generator repeat after short cycles, so the lowest 8 are
// dropped, which leaves results from 0 to 16,777,215. The caller's seed is advanced in place.
std::uint32_t nextRandom(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

// All entities draw from one seed, so an added, removed or moved nextRandom call changes the
// values of everything made after it, and with them the size of the text.
EntityDataItem makeEntity(int i, std::uint32_t& seed) {
    EntityDataItem e;
    // Gives s100 to s399, the same 300 species that makeGarden enters in the collection book.
    e.speciesIdentifier = "s" + std::to_string(100 + nextRandom(seed) % 300);
    e.entityType = i % 4 == 0 ? "hdFlower" : "butterfly";
    // Adding i to 10000000 keeps this part at eight digits and makes each GUID distinct as long as
    // i is.
    e.GUID = "3f2a9c1e-" + std::to_string(10000000 + i) + "-4b7d-9e21-" + std::to_string(nextRandom(seed));
    e.homeRoomID = "g" + std::to_string(14700 + nextRandom(seed) % 80);
    e.uniqueCreatureID = i;
    // Dividing by 97 and 89 seldom gives round numbers, so the coordinates have long fractions to
    // write and parse: a draw of 4000 gives x = 1.2371 or so. x stays between -40 and 42.5, y
    // between -40 and 49.9.
    e.SetPos(static_cast<float>(nextRandom(seed) % 8000) / 97.0f - 40.0f,
             static_cast<float>(nextRandom(seed) % 8000) / 89.0f - 40.0f, 0.0f);
    e.currNectar = static_cast<std::int32_t>(nextRandom(seed) % 500);
    e.colorID = static_cast<std::int32_t>(nextRandom(seed) % 12);
    // Adding 1 keeps these from being zero: state is 1 to 5, level 1 to 30, stage 1 to 4 and
    // fullness 1 to 3.
    e.state = 1 + static_cast<std::int32_t>(nextRandom(seed) % 5);
    e.currLevel = 1 + static_cast<std::int32_t>(nextRandom(seed) % 30);
    e.currStage = 1 + static_cast<std::int32_t>(nextRandom(seed) % 4);
    e.currFullnessState = 1 + static_cast<std::int32_t>(nextRandom(seed) % 3);
    e.lastEatTimeStamp = 1780617600 + nextRandom(seed) % 1000000;
    e.targetFlower = "flower-" + std::to_string(nextRandom(seed) % 400);
    e.shift = 1 + static_cast<std::int32_t>(nextRandom(seed) % 3);
    e.inTransition = 1;
    auto& nectar = e.generatedNectar.emplace();
    // Reads homeRoomID through *, so it must have been set above. Room g14712 gives "g14712_0" to
    // "g14712_23".
    for (int n = 0; n < 24; ++n) nectar.push_back(*e.homeRoomID + "_" + std::to_string(n));
    e.fuseLevel = 1 + static_cast<std::int32_t>(nextRandom(seed) % 5);
    auto& effects = e.effectFlag.emplace();
    effects["glow"] = {static_cast<int>(nextRandom(seed) % 9), 2};
    effects["sparkle"] = {1, static_cast<int>(nextRandom(seed) % 9)};
    effects["shimmer"] = {static_cast<int>(nextRandom(seed) % 9), 3};
    effects["trail"] = {4, static_cast<int>(nextRandom(seed) % 9)};
    e.altFormOn = 1;
    e.bondedName = "Meadow Wren " + std::to_string(i);
    e.bondedFormOn = true;
    e.remarkable = i % 7 == 0;
    e.abilityID = "ability_" + std::to_string(nextRandom(seed) % 20);
    // The base is 2^31, one more than a signed 32-bit integer can hold, so this value must travel
    // through the JSON as a 64-bit number.
    e.abilityTimeStamp = 2147483648LL + nextRandom(seed);
    e.abilityInUse = true;
    e.SetScale(1.25f, 0.75f);
    e.rotation = static_cast<float>(nextRandom(seed) % 360);
    e.layerID = "7";
    e.lastTimeStamp = 1780617600 + nextRandom(seed) % 1000000;
    e.spriteTypeID = "sprite_" + std::to_string(nextRandom(seed) % 50);
    e.SetMiscValue("nextTimeAbleToClaim", std::to_string(1780617600 + nextRandom(seed) % 100000));
    e.SetMiscValue("harvestTimes", std::to_string(nextRandom(seed) % 40));
    e.SetMiscValue("lastTimeAbleToClaim", std::to_string(1780617600 + nextRandom(seed) % 100000));
    e.SetMiscValue("timeBought", std::to_string(1780617600 + nextRandom(seed) % 100000));
    return e;
}

// Builds the document in a fixed order from a fixed seed. The 280 creatures and 20 stored items
// make up the 300 entities.
std::unique_ptr<VerrinGameSaveData> makeGarden() {
    auto data = std::make_unique<VerrinGameSaveData>(true);
    std::uint32_t seed = 20260101;
    auto& player = data->playerBucket;
    player.Inventory.fb = 4200;
    player.Inventory.hd = 123456789012;
    player.Inventory.score = 18250;
    player.Inventory.level = 61;
    for (int i = 0; i < 280; ++i) data->creatureBucket.creatures.push_back(makeEntity(i, seed));
    // Numbering from 1000 keeps the creature IDs and GUIDs apart from those of the creatures,
    // which use 0 to 279.
    for (int i = 0; i < 20; ++i) data->storageBucket.storageItems.push_back(makeEntity(1000 + i, seed));
    for (int i = 0; i < 300; ++i)
        data->creatureBucket.CreatureEncounterCounts["s" + std::to_string(100 + i)] = i;
    auto& book = data->collectionBucket.attributes;
    for (int i = 0; i < 300; ++i) {
        const std::string id = "s" + std::to_string(100 + i);
        // item must stay a reference: the values below are meant for the book's own entry, and a
        // copy would lose them.
        auto& item = book.collectionList.Retrieve(id, true);
        item.numButterfliesFullyFused = static_cast<std::int32_t>(nextRandom(seed) % 40);
        item.numButterfliesFullyLeveledUp = static_cast<std::int32_t>(nextRandom(seed) % 40);
        item.numButterfliesFused = static_cast<std::int32_t>(nextRandom(seed) % 90);
        item.numButterfliesLeveledUp = static_cast<std::int32_t>(nextRandom(seed) % 90);
        item.numLayed = static_cast<std::int32_t>(nextRandom(seed) % 200);
        item.numMatured = static_cast<std::int32_t>(nextRandom(seed) % 200);
        item.numSummoned = static_cast<std::int32_t>(nextRandom(seed) % 200);
        item.numGiven = static_cast<std::int32_t>(nextRandom(seed) % 20);
        item.numRemarkableDiscovered = static_cast<std::int32_t>(nextRandom(seed) % 5);
        item.numRemarkableMatured = static_cast<std::int32_t>(nextRandom(seed) % 5);
        item.pediaClaimStage = static_cast<std::int32_t>(nextRandom(seed) % 6);
        item.highestLevelReached = static_cast<std::int32_t>(nextRandom(seed) % 6);
        item.wasEntryViewed = true;
        item.UnlockSequenceIndex = i;
        book.pageVisitationInfo[id] = true;
        book.CreaturePediaClaims[id] = i % 2 == 0;
    }
    // Each turn adds one entry to five containers, 600 in each. The counters go up in steps of 1.5
    // to 898.5, so whole and half values alternate.
    for (int i = 0; i < 600; ++i) {
        data->goalBucket.attributes.completed["g" + std::to_string(100 + i)] = 1 + i % 3;
        data->goalBucket.attributes.counters["counter_" + std::to_string(i)] = static_cast<float>(i) * 1.5f;
        data->tutorialBucket.completelist.push_back("tutorial_step_" + std::to_string(i));
        data->expansionBucket.expStgMap["g" + std::to_string(14700 + i)] = 5;
        data->summonBucket.summonPool.push_back("s" + std::to_string(100 + i));
    }
    data->expansionBucket.numberExpansionChopped = 400;
    data->expansionBucket.numberExpansionsCleared = 80;
    return data;
}

// Built at the first call and then shared, as const, so the write benchmark and the text all
// others read come from one document.
const VerrinGameSaveData& theGarden() {
    static const std::unique_ptr<VerrinGameSaveData> garden = makeGarden();
    return *garden;
}

// Our own writer's output, made once. Both readers parse these same bytes, and RapidJSON's writer
// starts from the DOM of them.
const std::string& theText() {
    static const std::string text = eng::json::toJson(theGarden());
    return text;
}

void BM_GardenWrite(benchmark::State& state) {
    const VerrinGameSaveData& garden = theGarden();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // A new string each time, so its allocation and growth are timed, as they are for the
        // fresh StringBuffer in BM_RapidJsonWrite.
        std::string text = eng::json::toJson(garden);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["KB"] = static_cast<double>(theText().size()) / 1024.0;
#ifdef GARDEN_BENCH_RAPIDJSON
    // The yardstick is found by its registered name, so renaming that function means changing this
    // string too.
    bench::bytesPerSecondAtLeastTimes(state, 1.3, "BM_RapidJsonWrite");
#endif
}
BENCHMARK(BM_GardenWrite)->Unit(benchmark::kMicrosecond);

void BM_GardenRead(benchmark::State& state) {
    const std::string& text = theText();
    for (auto _ : state) {
        // A new save each time: the read overwrites an existing object, and a reused one would
        // already hold the lists and strings of the last round. Its construction and destruction
        // are therefore timed, like those of the Document in the yardstick.
        VerrinGameSaveData garden(true);
        const eng::json::ReadResult result = eng::json::fromJsonOverwrite(text, garden);
        if (!result.ok()) state.SkipWithError(result.message().c_str());
        benchmark::DoNotOptimize(garden.creatureBucket.creatures.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
#ifdef GARDEN_BENCH_RAPIDJSON
    bench::bytesPerSecondAtLeastTimes(state, 1.2, "BM_RapidJsonParse");
#endif
}
BENCHMARK(BM_GardenRead)->Unit(benchmark::kMicrosecond);

#ifdef GARDEN_BENCH_RAPIDJSON
void BM_RapidJsonParse(benchmark::State& state) {
    const std::string& text = theText();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.data(), text.size());
        if (document.HasParseError()) state.SkipWithError("RapidJSON refused the text");
        benchmark::DoNotOptimize(document.MemberCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonParse)->Unit(benchmark::kMicrosecond);

// The text is parsed once before the loop, so only walking the DOM and writing it are timed.
void BM_RapidJsonWrite(benchmark::State& state) {
    const std::string& text = theText();
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        // Counts RapidJSON's own output, as its text need not be as long as ours.
        bytes += buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RapidJsonWrite)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
