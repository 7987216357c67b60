#pragma once
// The mini event's bonus chest as far as its opener reaches it: the chest's HC cost and its prizes
// (chance, amount and item, row by row).
#include <string>
#include <utility>
#include <vector>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuEventBonusChestView : public BasicView {
public:
    int hcCost = 0;
    std::vector<int> chances;
    std::vector<int> amounts;
    std::vector<std::string> items;
    int opened = 0;

    void OnMenuOpen(int cost, std::vector<int> prizeChances, std::vector<int> prizeAmounts,
                    std::vector<std::string> prizeItems) {
        ++opened;
        hcCost = cost;
        chances = std::move(prizeChances);
        amounts = std::move(prizeAmounts);
        items = std::move(prizeItems);
    }
};

}  // namespace VerrinGamePlatform::UI
