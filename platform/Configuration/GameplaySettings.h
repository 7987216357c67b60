#pragma once
// The gameplay settings of the per-game configuration: how summon flowers are recycled.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class GameplaySettings {
public:
    bool SellSummonItemsForFragments() const { return _sellSummonItemsForFragments; }
    void SetSellSummonItemsForFragments(bool value) { _sellSummonItemsForFragments = value; }
    float SummonItemFragmentsPerHCValue() const { return _summonItemFragmentsPerHCValue; }
    void SetSummonItemFragmentsPerHCValue(float value) { _summonItemFragmentsPerHCValue = value; }
    int SummonItemCharacterFoodFragmentCost() const { return _summonItemCharacterFoodFragmentCost; }
    void SetSummonItemCharacterFoodFragmentCost(int value) { _summonItemCharacterFoodFragmentCost = value; }

    // Brings the fragment settings into range: a fragment value not above 0 becomes 5.0, a food cost
    // below 1 becomes 150; values in range stay.
    void ImportValuesFromVerrinConstants();

    template <class = void>
    static void describe(eng::json::Members<GameplaySettings>& m) {
        m.member("_sellSummonItemsForFragments", &GameplaySettings::_sellSummonItemsForFragments)
            .member("_summonItemFragmentsPerHCValue", &GameplaySettings::_summonItemFragmentsPerHCValue)
            .member("_summonItemCharacterFoodFragmentCost",
                    &GameplaySettings::_summonItemCharacterFoodFragmentCost);
    }

private:
    bool _sellSummonItemsForFragments = false;
    float _summonItemFragmentsPerHCValue = 0.0f;
    int _summonItemCharacterFoodFragmentCost = 0;
};

}  // namespace VerrinGamePlatform::Configuration
