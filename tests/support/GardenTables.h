#pragma once
// The garden mini event's table rows and prices as the garden tests set them: 3 seeds a pack, a free
// pack every 8 hours, fertiliser taking 30 minutes off, grow times of 5 minutes to an hour, points 10 to
// 160, and packs at 4 and 8 HC, fertiliser at 2.
#include <memory>
#include <string>

#include "platform/Data/CustomItemValue.h"
#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventSeedItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/MiscManager.h"

namespace test {

inline void FillGardenTables(VerrinGamePlatform::Data::Reference& reference,
                             VerrinGamePlatform::Managers::MiscManager& misc) {
    using namespace VerrinGamePlatform::Data;
    reference.MiniEventMiscData.clear();
    for (const auto& [id, value] : {std::pair<const char*, int>{"fertiliserATimeDeduction", 1800},
                                    {"freeSeedPackCooldown", 28800},
                                    {"seedsPerPack", 3}}) {
        auto row = std::make_shared<MiniEventMiscItem>();
        row->id = id;
        row->value = value;
        reference.MiniEventMiscData.push_back(row);
    }
    reference.MiniEventSeedData.clear();
    const auto seedRow = [&](const char* id, int c, int u, int r, int e, int l) {
        auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventSeedItem>();
        row->id = id;
        row->common = c;
        row->uncommon = u;
        row->rare = r;
        row->epic = e;
        row->legendary = l;
        reference.MiniEventSeedData.push_back(row);
    };
    seedRow("points", 10, 20, 40, 80, 160);
    seedRow("growTime", 300, 600, 1200, 2400, 3600);
    seedRow("seedPackA", 55, 25, 12, 6, 2);
    seedRow("seedPackB", 20, 30, 25, 15, 10);
    if (!misc.miscDict) misc.miscDict = std::make_shared<MiscDictionaries>();
    misc.miscDict->customItemValues.clear();
    for (const auto& [key, price] :
         {std::pair<const char*, int>{"SEEDPACK_A", 4}, {"SEEDPACK_B", 8}, {"FERTILISER_A", 2}}) {
        CustomItemValue value;
        value.key = key;
        value.value = price;
        misc.miscDict->customItemValues.push_back(value);
    }
}

}  // namespace test
