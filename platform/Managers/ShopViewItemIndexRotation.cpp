// A row's move to another of its packs: at random, or the weekly walk of a decoration row.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Core/CLog.h"
#include "engine/Random/Rng.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopViewItemIndex.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

void ShopViewItemIndex::ActiveAnotherPack() {
    if (PackNames.empty()) return;
    std::vector<const std::string*> candidates;
    for (const std::string& name : PackNames) {
        if (name != ActivedPackName && _shopManager->IsPackValid(name)) candidates.push_back(&name);
    }
    // With no other valid pack the row keeps the one it has.
    if (candidates.empty()) return;
    const int drawn = eng::Rng::shared().range(0, static_cast<int>(candidates.size()));
    ActivedPackName =
        *candidates[static_cast<std::size_t>(std::clamp(drawn, 0, static_cast<int>(candidates.size()) - 1))];
}

void ShopViewItemIndex::ActivateNextOrderedWeeklyPack() {
    if (PackNames.empty() || ViewType != Enumerations::ShopViewItemTypes::Decor) return;
    if (_limitedListIsExhausted) {
        CLog::Log("[ShopManager] the weekly packs of row " + std::to_string(ID) + " are exhausted");
        return;
    }
    const auto currentAt = std::find(PackNames.begin(), PackNames.end(), ActivedPackName);
    if (currentAt == PackNames.end()) return;  // a row always offers one of its own packs
    const std::size_t current = static_cast<std::size_t>(currentAt - PackNames.begin());
    const ShopManager::DetailPtr currentRecord = _shopManager->GetShopViewItemDetail(ActivedPackName);
    const std::int64_t currentShown = currentRecord != nullptr ? currentRecord->FirstShownTimestamp() : 0;

    const auto activate = [this](const std::string& pack, ShopViewItemDetail& record, bool stamp) {
        CLog::Log("[ShopManager] weekly row " + std::to_string(ID) + ": " + ActivedPackName + " -> " + pack);
        ActivedPackName = pack;
        if (stamp) _shopManager->UpdateWeeklyShopItemTimestamp(pack, record);
    };
    // Packs not sold out, in the order the walk met them.
    std::vector<std::pair<std::string, ShopManager::DetailPtr>> candidates;
    for (std::size_t step = 1; step <= PackNames.size(); ++step) {
        const std::size_t at = (current + step) % PackNames.size();
        const std::string& pack = PackNames[at];
        // A pack without an active row has no record and cannot be offered: the walk passes it by.
        if (const ShopManager::DetailPtr record = _shopManager->TryGetPackItem(pack)) {
            if (record->FirstShownTimestamp() == 0) return activate(pack, *record, true);
            if (!record->IsSoldOut()) {
                candidates.emplace_back(pack, record);
                if (_shopManager->GetWeeklyDealTimeLeft(*record) > 0) return activate(pack, *record, false);
                if (record->FirstShownTimestamp() < currentShown) return activate(pack, *record, true);
            }
        }
        if (at != current) continue;
        // Every other pack was seen: the current one stays another week while it can still be bought.
        if (currentRecord != nullptr && !currentRecord->IsSoldOut()) {
            CLog::Log("[ShopManager] weekly row " + std::to_string(ID) + " keeps " + ActivedPackName);
            _shopManager->UpdateWeeklyShopItemTimestamp(ActivedPackName, *currentRecord);
            return;
        }
        for (const auto& [name, record] : candidates) {
            if (_shopManager->GetWeeklyDealTimeLeft(*record) >= 1) return activate(name, *record, false);
        }
        if (candidates.empty()) {
            _limitedListIsExhausted = true;
            return;
        }
        const auto oldest =
            std::min_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
                return a.second->FirstShownTimestamp() < b.second->FirstShownTimestamp();
            });
        return activate(oldest->first, *oldest->second, true);
    }
}

}  // namespace VerrinGamePlatform::Managers
