/*
 * Replaces out-of-range fragment settings with fixed defaults and keeps valid ones.
 */
#include "platform/Configuration/GameplaySettings.h"

namespace VerrinGamePlatform::Configuration {

void GameplaySettings::ImportValuesFromVerrinConstants() {
    // The negated comparison also catches NaN, which a test for <= 0 would let through.
    if (!(_summonItemFragmentsPerHCValue > 0.0f)) _summonItemFragmentsPerHCValue = 5.0f;
    if (_summonItemCharacterFoodFragmentCost < 1) _summonItemCharacterFoodFragmentCost = 150;
}

}  // namespace VerrinGamePlatform::Configuration
