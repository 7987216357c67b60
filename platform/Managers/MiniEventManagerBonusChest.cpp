// The mini event's bonus chest: recorded as its view opens, paid once as the view announces the opening.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/Logging/Log.h"
#include "extensions/Extensions/RandomExtensions.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SeededDrawScope.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

namespace {

// Refuses or records an offered chest, shows it, and later turns the opening message into one
// weighted draw and a gift. The two halves share only _bonusChest: OpenBonusChest fills it, and
// OnBonusChestRewarded checks, charges and empties it. The message reaches the handler only while
// ListenToBonusChest has it registered.
constexpr const char* BonusChestRoll = "MiniEventBonusChest";

// Why the chest cannot be offered; empty when it can.
std::string BonusChestFault(int price, const std::vector<int>& chances, const std::vector<int>& amounts,
                            const std::vector<std::string>& items) {
    // Index i across the three lists is one line of the chest. The draw picks an index from the
    // chances and uses it on items and amounts, so equal lengths keep it in range.
    if (chances.size() != amounts.size() || chances.size() != items.size())
        return "its chances, amounts and items differ in length";
    if (chances.empty()) return "it has no line";
    if (chances.size() > static_cast<std::size_t>(MiniEventManager::BONUS_CHEST_LINES))
        return "it has more lines than its view";
    const auto negative = [](int value) { return value < 0; };
    // Zero passes for all three. A negative price would turn the later charge into a credit.
    if (price < 0 || std::any_of(chances.begin(), chances.end(), negative) ||
        std::any_of(amounts.begin(), amounts.end(), negative))
        return "a price, chance or amount is negative";
    // The 64-bit start value keeps the sum from overflowing int. Negatives are already refused, so
    // a sum of 0 means all chances are 0: {0, 0} is refused, {0, 5} passes.
    if (std::accumulate(chances.begin(), chances.end(), std::int64_t{0}) == 0) return "no line has a chance";
    return {};
}

}  // namespace

bool MiniEventManager::OpenBonusChest(int price, std::vector<int> chances, std::vector<int> amounts,
                                      std::vector<std::string> items) {
    if (const std::string fault = BonusChestFault(price, chances, amounts, items); !fault.empty()) {
        eng::logError("[MiniEventManager] Bonus chest refused: " + fault);
        return false;
    }
    // Copied, because the lists are moved into the view below. A new offer replaces an unopened
    // one, while a refused one leaves it standing.
    _bonusChest = BonusChest{price, chances, amounts, items};
    if (UI::StaticInterfaceLayer* layer = _staticInterfaceLayer.get())
        layer->OpenMiniEventBonusChestView(price, std::move(chances), std::move(amounts), std::move(items));
    return true;
}

void MiniEventManager::ListenToBonusChest(bool listen) {
    // Repeating the current state does nothing, so the handler is not registered twice.
    if (listen == _listeningToBonusChest) return;
    auto& bus = MessagePost<bool>::Instance();
    const auto handler = eng::bind(this, &MiniEventManager::OnBonusChestRewarded);
    if (listen)
        bus.Listen(MessageIDs::Goal_EventBonusChestRewarded, handler);
    else
        bus.Unlisten(MessageIDs::Goal_EventBonusChestRewarded, handler);
    _listeningToBonusChest = listen;
}

void MiniEventManager::OnBonusChestRewarded(bool purchasedWithHC) {
    if (!_bonusChest) {
        eng::logWarning("[MiniEventManager] A bonus chest was opened with none on offer: nothing given");
        return;
    }
    // Tested before the chest is taken, so a refused purchase leaves it on offer. Holding exactly
    // the price is enough.
    if (purchasedWithHC && _playerInventory->GetHC() < _bonusChest->price) {
        eng::logWarning("[MiniEventManager] The bonus chest costs " + std::to_string(_bonusChest->price) +
                        " HC, more than the player holds: nothing bought");
        return;
    }
    // Taken before it is paid, so a second word of the same opening finds none.
    const BonusChest chest = std::move(*_bonusChest);
    // Moving out of the optional leaves it engaged; this reset is what empties it.
    _bonusChest.reset();
    if (purchasedWithHC)
        _playerInventory->ModifyHC(-static_cast<std::int64_t>(chest.price), "MiniEventBonusChestBought", 1);
    // Pairs each index with its chance, so the draw returns a line number: chances {70, 30} become
    // (0, 70), (1, 30).
    std::vector<std::pair<std::size_t, std::int32_t>> lines;
    for (std::size_t i = 0; i < chest.chances.size(); ++i) lines.emplace_back(i, chest.chances[i]);
    std::size_t line = 0;
    {
        // The player's own roll, so a save restored from before it draws the same line again.
        std::optional<SeededDrawScope> seeded;
        // The optional lets the scope cover just this draw and end before the gift; without a
        // random manager the draw runs unscoped.
        if (_randomManager != nullptr) seeded.emplace(*_randomManager, BonusChestRoll, true);
        line =
            Quorrel::Extensions::RandomExtensions::WeightedDictionary<std::size_t>::GetWeightedValue(lines);
    }
    _playerInventory->GiveItems(chest.items[line], chest.amounts[line], "miniEventBonusChest");
}

}  // namespace VerrinGamePlatform::Managers
