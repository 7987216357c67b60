// The garden mini event's rules over a saved mini-event bucket: the input's first two bytes pick the
// clock and the presses, the rest is the bucket as the save holds it. The rules start (a new or a
// resumed event), then claim, open, plant on every spot, fertilise and harvest across a few hours;
// nothing throws, a planted spot holds one of the five seed types once the rules run, and no count the
// rules read is negative.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/AudioControllerMiddleware.h"
#include "engine/Json/Json.h"
#include "engine/Scene/SceneObject.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/MiniEventInventory.h"
#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/Reference.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"

namespace {

namespace M = VerrinGamePlatform::Managers;
namespace D = VerrinGamePlatform::Data;

// Stands in for the downloaded tables with fixed values, so the rules' numbers do not depend on
// the input. It runs before any manager's Init, so the rows are there whenever a manager reads
// them. It only appends, and so expects a reference and a misc manager made fresh for this input.
void GardenTables(D::Reference& reference, M::MiscManager& misc) {
    for (const auto& [id, value] : {std::pair<const char*, int>{"fertiliserATimeDeduction", 1800},
                                    {"freeSeedPackCooldown", 28800},
                                    {"seedsPerPack", 3}}) {
        auto row = std::make_shared<D::MiniEventMiscItem>();
        row->id = id;
        row->value = value;
        reference.MiniEventMiscData.push_back(row);
    }
    // Each inner array is the row of the id at the same index, read from common to legendary:
    // growTime gives a rare seed 1200 and a legendary one 3600. The seedPackA and seedPackB rows
    // each add up to 100, so keep that sum when changing one.
    const int rows[4][5] = {
        {10, 20, 40, 80, 160}, {300, 600, 1200, 2400, 3600}, {55, 25, 12, 6, 2}, {20, 30, 25, 15, 10}};
    const char* ids[4] = {"points", "growTime", "seedPackA", "seedPackB"};
    for (int i = 0; i < 4; ++i) {
        auto row = std::make_shared<D::MiniEventSeedItem>();
        row->id = ids[i];
        row->common = rows[i][0];
        row->uncommon = rows[i][1];
        row->rare = rows[i][2];
        row->epic = rows[i][3];
        row->legendary = rows[i][4];
        reference.MiniEventSeedData.push_back(row);
    }
    // Both packs and the fertiliser cost the same 4. The prices go into miscDict, which must
    // already exist on the manager passed in.
    for (const char* key : {"SEEDPACK_A", "SEEDPACK_B", "FERTILISER_A"}) {
        D::CustomItemValue price;
        price.key = key;
        price.value = 4;
        misc.miscDict->customItemValues.push_back(price);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Engine& engine = fuzz::quietEngine();
    // Both leading bytes are read below and size - 2 is unsigned, so a shorter input would wrap to
    // a huge length. Exactly two bytes are enough and give an empty bucket text.
    if (size < 2) return 0;
    auto& [runner, audio] = fuzz::miniEventServices(engine);
    // One byte gives 256 start clocks, 3000 apart: 0 leaves the base and 255 adds 765000.
    const std::int64_t now = 1767225600 + static_cast<std::int64_t>(data[0]) * 3000;
    // Bit 0 goes to InitEvent, bits 1 to 3 claim and open the packs, and bit 4 fertilises. The
    // upper four bits also choose the seed types, so bit 4 has two effects.
    const std::uint8_t presses = data[1];
    const std::string_view saved(reinterpret_cast<const char*>(data) + 2, size - 2);

    // Owns the save, inventory, tables and clock; the names below are references into it. It is
    // declared before the managers, so it outlives them.
    fuzz::MiniEventInventory player(audio);
    M::MiscManager& misc = player.misc;
    D::Reference& reference = player.reference;
    Quorrel::Groundwell::Managers::TimeManager& time = player.time;
    time.SetEpoch(now);
    D::VerrinGameSaveData& save = player.save;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager& analytics = player.analytics;
    M::PlayerInventory& inventory = player.inventory;
    GardenTables(reference, misc);
    (void)eng::json::fromJsonOverwrite(saved, save.miniEventTarsuBucket);
    D::MiniEventTarsuBucket& bucket = save.miniEventTarsuBucket;
    // A bucket that did not read, or that names no event, gets a garden event already running:
    // started 10 before now, ending 86400 after. An event the input did supply is kept as it is,
    // whatever its id and times.
    if (!bucket.activeMiniEvent) {
        bucket.activeMiniEvent = std::make_shared<D::MiniEventData>();
        bucket.activeMiniEvent->id = "garden";
        bucket.activeMiniEvent->startTime = now - 10;
        bucket.activeMiniEvent->endTime = now + 86400;
    }

    M::CalendarManager calendar;
    calendar.Init(inventory, time, nullptr, &misc, nullptr);
    M::EntityManager entities;
    entities.Init(reference, nullptr, nullptr);
    test::FakeAccountProvider accounts;
    M::RandomManager random;
    random.Init(inventory, accounts);
    {
        // The inner scope ends both managers before the last frame below, while the services and
        // the player they were given still exist.
        M::MiniEventManager manager;
        manager.Init(nullptr, reference, inventory, nullptr, nullptr, nullptr, &runner, calendar, time,
                     nullptr, nullptr, misc, analytics, nullptr, entities, nullptr, nullptr, nullptr);
        M::MiniEventGardenSubmanager garden;
        garden.Init(manager, misc, reference, inventory, time, nullptr, nullptr, nullptr, entities, nullptr,
                    random, &runner, analytics);
        garden.InitEvent((presses & 1) != 0);
        FUZZ_CHECK(garden.Active);
        // Checked straight after InitEvent, before any press, so it judges what became of the
        // saved spots. A missing or zero timestamp means nothing is planted and the seed type is
        // not looked at; a missing type on a planted spot counts as 0.
        for (const auto& spot : bucket.gardenData.plantSpotList)
            FUZZ_CHECK(spot.plantTimeStamp.value_or(0) == 0 ||
                       (spot.seedType.value_or(0) >= 0 && spot.seedType.value_or(0) < 5));
        FUZZ_CHECK(bucket.seedData.ownedSeedNum.size() >= 5);
        if (presses & 2) garden.ClaimFreeSeedPack();
        if (presses & 4) garden.OpenPack(M::MiniEventGardenSubmanager::MiniEventSeedPackTypes::seedPackA);
        if (presses & 8) garden.OpenPack(M::MiniEventGardenSubmanager::MiniEventSeedPackTypes::seedPackB);
        // Types run on from the upper bits minus 2, so they also fall outside 0 to 4: presses 0x10
        // tries -1 to 4 on spots 0 to 5, and 0xF0 tries 13 to 18. The rules have to cope with
        // those, and with spots the saved list may not have.
        for (int spot = 0; spot < 6; ++spot) garden.PlantSeedOnSpot(spot, (presses >> 4) + spot - 2);
        if (presses & 16) garden.UseFertiliser();
        // Each offset counts from now, not from the previous step. 600 covers the two shortest
        // grow times in the table, 4000 passes the longest (3600), and the last sets the clock
        // back to long before the planting.
        for (const std::int64_t later : {std::int64_t{600}, std::int64_t{4000}, std::int64_t{-1000000}}) {
            time.SetEpoch(now + later);
            garden.PlantBonusSlowUpdate();
            garden.SlowUpdate();
            for (auto& view : garden.PlantViewDataList()) garden.HarvestSpot(view);
            (void)garden.TimeLeftUntilAllPlantsReady(true);
        }
        for (int type = 0; type < 5; ++type) FUZZ_CHECK(garden.GetOwnedSeedNum(type) >= 0);
        FUZZ_CHECK(garden.GetOwnedSeedPackNum() >= 0 && garden.GetOwnedFertiliserNum() >= 0);
        // Both cleanups run while both managers are alive; the destructors follow at the brace,
        // garden first.
        manager.CleanupManager();
        garden.CleanupManager();
    }
    // Gives the engine one frame with the managers gone, so work still queued runs within this
    // input and not in the next.
    engine.tick(1.0 / 60.0);
    return 0;
}
