#pragma once
// The garden event's rules running under a 14-day garden event on the manual clock, for the garden
// page's widgets: common seeds ripen in 120 s, the others as the garden tables have them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Core/TimeManager.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/RandomManager.h"
#include "tests/support/FakeAccountProvider.h"
#include "tests/support/GardenTables.h"
#include "tests/support/MiniEventFixture.h"

namespace test {

class MiniEventGardenFixture : public MiniEventFixture {
protected:
    using MiniEventGardenSubmanager = VerrinGamePlatform::Managers::MiniEventGardenSubmanager;

    static constexpr int CommonRipeSeconds = 120;

    MiniEventGardenFixture() {
        accounts.userGameID = 1000;
        random.Init(*inventory, accounts);
        FillGardenTables(reference, misc);
        for (auto& row : reference.MiniEventSeedData)
            if (row->id == "growTime") row->common = CommonRipeSeconds;
        auto prices = misc.miscDict;
        setMisc({{"miniEvntUnlckScr", "0"},
                 {"GardenEventOnPlantBonusArray", "[5, 10, 20, 40, 80]"},
                 {"GardenEventOnPlantNoBonusFrequency", "3"},
                 {"GardenEventOnPlantBonusDurationSeconds", "60"}});
        misc.miscDict = prices;
        rulesOf = std::make_unique<MiniEventGardenSubmanager>();
        rulesOf->Init(*manager, misc, reference, *inventory, time, &dialogs, nullptr, nullptr, registry,
                      &audio, random, &runner, analytics);
        Item("garden", T0 - 10, T0 + 14 * DaySeconds);
        manager->ManualStart(false);
    }

    MiniEventGardenSubmanager& rules() { return *rulesOf; }
    void GiveSeeds(int type, int count) { inventory->MiniEventModifySeed(type, count); }
    void At(std::int64_t t) { time.SetEpoch(t); }
    std::int64_t Now() const { return time.GetCurrentTimestamp(); }
    // Plants straight through the rules, as a drop would.
    void Planted(int spot, int type) {
        GiveSeeds(type, 1);
        ASSERT_TRUE(rules().PlantSeedOnSpot(spot, type));
    }

    FakeAccountProvider accounts;
    VerrinGamePlatform::Managers::RandomManager random;
    std::unique_ptr<MiniEventGardenSubmanager> rulesOf;
};

}  // namespace test
