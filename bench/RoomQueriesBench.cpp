// A garden of 200 rooms (a 20 x 10 grid, 6 units apart, so each room links to up to eight) and 4,000
// slots (20 a room: 8 perches, 6 egg spots, 6 flower spots), 150 of the rooms open and a quarter of the
// open slots taken. One iteration answers 10,000 mixed queries, a third each: a route over the open
// rooms between two open rooms, the nearest empty slot of a kind to a point, and a random room with few
// occupants. Goal: under 50 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/Goal.h"
#include "bench/QuietEngine.h"
#include "engine/Runtime/Engine.h"
#include "platform/Data/MapDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/RoomManager.h"

namespace {

using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::RoomManager;

constexpr int kColumns = 20;
constexpr int kRows = 10;
// Rooms are numbered column by column, so a multiple of kRows opens whole columns: 150 opens
// columns 0 to 14 as one solid block and leaves 15 to 19 closed.
constexpr int kOpenRooms = 150;
constexpr int kQueries = 10000;

// The constructor does all the building, so one instance made ahead of the timed loop serves every
// iteration. The engine is declared first because members are built in order and destroyed in
// reverse: it exists before the room manager and outlives it.
struct Garden {
    eng::Engine engine{bench::QuietEngine()};
    RoomManager rooms;
    std::vector<int> open;

    Garden() {
        rooms.Init(nullptr, nullptr, nullptr, nullptr);
        auto start = rooms.ManualStart(RoomManager::GameSymbolLookup());
        int id = 1;
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                rooms.AddRoomMarker("g" + std::to_string(id++), {6.0f * column, 6.0f * row, 0.0f});
        std::mt19937 random(424242u);
        // An offset of at most 2.5 stays under half the 6-unit spacing, so each slot lies nearer
        // its own room's marker than any other.
        std::uniform_real_distribution<float> offset(-2.5f, 2.5f);
        const char* symbols[] = {"PerchMarkerBird", "Moss", "FlowerSpot"};
        const int counts[] = {8, 6, 6};
        // Slot ids run from g1000 to g4999, clear of the room ids g1 to g200.
        int guid = 1000;
        for (int room = 0; room < kColumns * kRows; ++room)
            for (int kind = 0; kind < 3; ++kind)
                for (int i = 0; i < counts[kind]; ++i) {
                    VerrinGamePlatform::Data::MapDataItem item;
                    item.SymbolID = symbols[kind];
                    item.GUID = "g" + std::to_string(guid++);
                    // Undoes the column-by-column numbering of the markers: room index 23 is
                    // column 2, row 3, so its slots scatter around (12, 18), where marker g24
                    // stands.
                    item.XPos = 6.0f * (room / kRows) + offset(random);
                    item.YPos = 6.0f * (room % kRows) + offset(random);
                    item.scaleX = 1.0f;
                    rooms.CheckAddMapDataItemSlot(item, nullptr);
                }
        rooms.GenerateInitiateInfo();
        rooms.AssignRoomIDsToSlots(true);
        for (int room = 1; room <= kOpenRooms; ++room) rooms.OnRoomOpenedHandle("g" + std::to_string(room));
        // Read after the openings, since the queries draw their end points from this list.
        open = rooms.GetOpenRoomIntIds();
        // A quarter of the open slots of each kind taken.
        for (SlotType type : {SlotType::moth, SlotType::egg, SlotType::pollenFlower}) {
            const auto slots = rooms.GetAllSlotsOfType(type, false);
            // Taking indexes 0, 4, 8 and so on rounds up: a list of 10 slots gets 3 occupants.
            for (std::size_t i = 0; i < slots.size(); i += 4) {
                auto& entity =
                    engine.createObject("entity").addComponent<VerrinGamePlatform::Entities::GameEntity>();
                entity.data.entityType = "butterfly";
                rooms.PlaceEntityInSlot(entity, type, slots[i]._slotID, false);
            }
        }
    }
};

void AnswerMixedRoomQueries(benchmark::State& state) {
    Garden garden;
    std::mt19937 random(7u);
    // Both bounds are inclusive, hence the minus one; the list must not be empty, or the unsigned
    // subtraction would wrap.
    std::uniform_int_distribution<std::size_t> room(0, garden.open.size() - 1);
    // The points span the whole grid, closed columns included, so some lie well away from any open
    // room.
    std::uniform_real_distribution<float> x(0.0f, 6.0f * (kColumns - 1));
    std::uniform_real_distribution<float> y(0.0f, 6.0f * (kRows - 1));
    struct Query {
        int from;
        int to;
        eng::Vector2 point;
        SlotType type;
    };
    // Drawn before the timed loop from a fixed seed, so the random numbers cost nothing in the
    // figure and each run asks the same questions.
    std::vector<Query> queries(kQueries);
    const SlotType types[] = {SlotType::moth, SlotType::egg, SlotType::pollenFlower};
    for (std::size_t i = 0; i < queries.size(); ++i)
        queries[i] = {
            garden.open[room(random)], garden.open[room(random)], {x(random), y(random)}, types[i % 3]};
    const std::vector<SlotType> avoid = {SlotType::pollenFlower};
    const std::vector<SlotType> exclude = {SlotType::egg};

    std::size_t answered = 0;
    for (auto _ : state) {
        // Reset each iteration, so the check after the loop compares a single pass with the number
        // of queries.
        answered = 0;
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const Query& q = queries[i];
            switch (i % 3) {
                case 0:
                    answered += garden.rooms.FindOpenPath(q.from, q.to).empty() ? 0 : 1;
                    break;
                case 1:
                    answered += garden.rooms.GetNearestEmptySlotOfTypeToPoint(q.type, q.point)._slotID.empty()
                                    ? 0
                                    : 1;
                    break;
                default:
                    answered +=
                        garden.rooms.GetRandomLowPopRoom(avoid, exclude, nullptr, nullptr).first != 0 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(answered);
    }
    if (answered != queries.size()) state.SkipWithError("a query found no answer");
    state.SetItemsProcessed(state.iterations() * kQueries);
    // The limit of 50 ms over 10,000 queries leaves 5 microseconds for each on average.
    bench::nanosecondsAtMost(state, 50e6);
}
BENCHMARK(AnswerMixedRoomQueries)->Unit(benchmark::kMillisecond);

}  // namespace
