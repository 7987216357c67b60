#pragma once
// The pollen-flower menu as far as its opener reaches it: the shift and upgrade actions, the flower's
// level and the shift cost's multiplier.
#include <functional>
#include <utility>

#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

class MenuPollenView : public BasicView {
public:
    using ShiftAction = std::function<void(int, int, int)>;
    using UpgradeAction = std::function<void(int)>;

    ShiftAction onShiftButton;
    UpgradeAction onUpgradeButton;
    int flowerLevel = 0;
    int shiftCostMultiplier = 0;

    void SetUp(ShiftAction onShift, UpgradeAction onUpgrade, int level, int costMultiplier) {
        onShiftButton = std::move(onShift);
        onUpgradeButton = std::move(onUpgrade);
        flowerLevel = level;
        shiftCostMultiplier = costMultiplier;
    }
};

}  // namespace VerrinGamePlatform::UI
