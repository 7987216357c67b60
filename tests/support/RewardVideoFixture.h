#pragma once
// A player inventory with rewarded videos ready: videos unlocked from a score of 0, the built-in hurry
// pool (the misc values of 0 keep 4 charges and a 7200 s cooldown), the clock at kStart, an ads library
// whose service has a video ready for its unit "unit", a recording save loop and the shared runner. The
// reward-video manager is the test's own. A platform fixture.
#include <cstdint>
#include <memory>
#include <optional>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "services/Ads/MaxAdsManager.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/ScriptedStartUp.h"

namespace test {

class RewardVideoFixture : public PlayerInventoryFixture {
protected:
    RewardVideoFixture() {
        setMisc({{"snailUnlckScr", "0"}, {"MaxVideoHurryCharges", "0"}, {"EntityHurryCooldown", "0"}});
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        time.set_Epoch(kStart);
        ads.ApplyDoNotSellMetaData(false);
        ads.Initialise(std::nullopt);
        service.callbacks().initialised();
        service.setReady("unit", true);
    }

    static constexpr std::int64_t kStart = 1'800'000'000;
    eng::FakeAdService& service = eng::FakeAdService::current();
    Quorrel::Ads::MaxAdsManager ads{"unit"};
    RecordingSaveLoop saveLoop;
    Gatewise::CoroutineManager& runner =
        eng::engine().createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
};

}  // namespace test
