#pragma once
// A buff manager with no buff active: every multiplier is 1 and a buff applied is not kept. Tests derive
// from it to answer buff records of their own.
#include <string>

#include "platform/Managers/IBuffManager.h"

namespace test {

class NeutralBuffManager : public VerrinGamePlatform::Managers::IBuffManager {
public:
    float GetMultiplierEggLayPrice() const override { return 1.0f; }
    float GetMultiplierFuseCost() const override { return 1.0f; }
    float GetMultiplierSCHarvest() const override { return 1.0f; }
    float GetMultiplierTimeEgg() const override { return 1.0f; }
    float GetMultiplierPollenTime() const override { return 1.0f; }
    float GetMultiplierSummonFlowerCost() const override { return 1.0f; }
    void ApplyBuff(const std::string&, int) override {}
};

}  // namespace test
