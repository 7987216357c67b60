#pragma once
// The wisp mini events' table rows as the wisp tests set them: a mother's cooldown of 4 hours, bursts of
// 4, capture chances 60/45/30/20/10 %, points 10 to 160, goals of 5 to 8 catches, video wisps from rare
// up, a spawn bag of 6/3/2/1/1, and goal rewards per kind (common: SC, uncommon: a standard burst, rare:
// 5 HC, epic: two nets, legendary: a hurry item). Rows already held are replaced; the other misc rows
// stay.
#include <memory>
#include <string>
#include <vector>

#include "platform/Data/MiniEventMiscItem.h"
#include "platform/Data/MiniEventWispItem.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/MiscManager.h"

namespace test {

inline void SetWispRow(VerrinGamePlatform::Data::Reference& reference, const std::string& id,
                       const std::vector<int>& values) {
    auto& rows = reference.MiniEventWispData;
    std::erase_if(rows, [&id](const auto& row) { return row != nullptr && row->id == id; });
    auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventWispItem>();
    row->id = id;
    int* columns[] = {&row->common, &row->uncommon, &row->rare, &row->epic, &row->legendary};
    for (std::size_t i = 0; i < values.size() && i < 5; ++i) *columns[i] = values[i];
    rows.push_back(row);
}

inline void SetWispMiscRow(VerrinGamePlatform::Data::Reference& reference, const std::string& id, int value) {
    auto& rows = reference.MiniEventMiscData;
    std::erase_if(rows, [&id](const auto& row) { return row != nullptr && row->id == id; });
    auto row = std::make_shared<VerrinGamePlatform::Data::MiniEventMiscItem>();
    row->id = id;
    row->value = value;
    rows.push_back(row);
}

// One weighted list per kind, each given as (item, weight) pairs.
inline void SetWispGoalRewards(VerrinGamePlatform::Managers::MiscManager& misc,
                               const std::vector<std::vector<std::pair<std::string, int>>>& kinds) {
    using namespace VerrinGamePlatform::Data;
    if (!misc.miscDict) misc.miscDict = std::make_shared<MiscDictionaries>();
    auto& lists = misc.miscDict->wispCaptureGoalRewards;
    lists.clear();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        WispCaptureGoalRewards list;
        list.index = static_cast<int>(kind);
        for (const auto& [id, weight] : kinds[kind]) list.rewards.push_back(WeightedItem{id, weight});
        lists.push_back(std::move(list));
    }
}

inline void FillWispTables(VerrinGamePlatform::Data::Reference& reference,
                           VerrinGamePlatform::Managers::MiscManager& misc) {
    SetWispMiscRow(reference, "wispMotherCooldown", 14400);
    SetWispMiscRow(reference, "wispSpawnCount", 4);
    SetWispRow(reference, "captureChances", {60, 45, 30, 20, 10});
    SetWispRow(reference, "points", {10, 20, 40, 80, 160});
    SetWispRow(reference, "captureGoalMin", {5, 5, 5, 5, 5});
    SetWispRow(reference, "captureGoalMax", {8, 8, 8, 8, 8});
    SetWispRow(reference, "videoEligible", {0, 0, 1, 1, 1});
    SetWispRow(reference, "OrderItemValue", {1, 2, 4, 8, 16});
    SetWispRow(reference, "OrderItemPool", {8, 6, 4, 2, 1});
    SetWispRow(reference, "spawnPool", {6, 3, 2, 1, 1});
    SetWispGoalRewards(
        misc,
        {{{"SC_100", 1}}, {{"WispBurst", 1}}, {{"HC_5", 1}}, {{"WispNets_2", 1}}, {{"WispHurryItem_1", 1}}});
}

}  // namespace test
