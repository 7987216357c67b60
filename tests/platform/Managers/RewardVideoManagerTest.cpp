#include "platform/Managers/RewardVideoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Ads/FakeAdService.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Ads/MaxAdsManager.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace reward_video_test {

using VerrinGamePlatform::Managers::AdPlacement;
using VerrinGamePlatform::Managers::RewardVideoManager;

// Videos unlocked from a score of 0, a pool of 3 charges refilled one per 1800 s, and an ads library
// whose service has a video ready for its unit.
class RewardVideoManagerTest : public test::PlayerInventoryFixture {
protected:
    RewardVideoManagerTest() {
        setMisc({{"snailUnlckScr", "0"}, {"MaxVideoHurryCharges", "3"}, {"EntityHurryCooldown", "1800"}});
        inventory = std::make_unique<Inventory>();
        start(*inventory);
        time.set_Epoch(kStart);
        ads.ApplyDoNotSellMetaData(false);
        ads.Initialise(std::nullopt);
        service.callbacks().initialised();
        service.setReady("unit", true);
        videos.Init(*inventory, misc, &ads, &time, &root);
    }

    int shows() const {
        return static_cast<int>(
            std::count(service.calls().begin(), service.calls().end(), "showRewarded unit HURRY_ABILITY"));
    }
    void play() {
        videos.TryPlayVideo([this] { results.push_back("success"); }, [this] { results.push_back("fail"); },
                            AdPlacement::HURRY_ABILITY);
    }

    static constexpr std::int64_t kStart = 1'800'000'000;
    eng::FakeAdService& service = eng::FakeAdService::current();
    Quorrel::Ads::MaxAdsManager ads{"unit"};
    VerrinGamePlatform::UI::StaticInterfaceLayer& root =
        eng::engine().createObject("root").addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    RewardVideoManager videos;
    std::vector<std::string> results;
};

TEST_F(RewardVideoManagerTest, AWatchedVideoRunsItsSuccessOnceAndALateAnswerNothing) {
    videos.ManualStart();
    play();
    EXPECT_EQ(shows(), 1);
    EXPECT_TRUE(videos.IsVideoShowing());
    EXPECT_TRUE(results.empty()) << "nothing before the service answers";

    service.callbacks().rewarded("unit");
    service.callbacks().hidden("unit");
    service.callbacks().rewarded("unit");
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_FALSE(videos.IsVideoShowing());
}

TEST_F(RewardVideoManagerTest, AVideoClosedOrFailedBeforeItsRewardFailsOnce) {
    videos.ManualStart();
    play();
    service.callbacks().hidden("unit");
    service.callbacks().rewarded("unit");
    play();
    service.callbacks().displayFailed("unit", 3, "no fill");
    EXPECT_EQ(results, (std::vector<std::string>{"fail", "fail"})) << "a reward after the close pays nothing";
}

TEST_F(RewardVideoManagerTest, WithoutAVideoThePlayFailsAtOnceAndShowsNothing) {
    play();
    EXPECT_EQ(results, std::vector<std::string>{"fail"}) << "not started: no video";
    videos.ManualStart();
    service.setReady("unit", false);
    play();
    EXPECT_EQ(results, (std::vector<std::string>{"fail", "fail"}));
    EXPECT_EQ(shows(), 0);
}

TEST_F(RewardVideoManagerTest, ClearedActionsAreNotRunByTheAnswer) {
    videos.ManualStart();
    play();
    videos.ClearVideoActions();
    service.callbacks().rewarded("unit");
    EXPECT_TRUE(results.empty());
}

TEST_F(RewardVideoManagerTest, ThePoolRefillsOneChargePerCooldownUpToItsSize) {
    videos.ManualStart();
    EXPECT_EQ(videos.CalculateVideoHurryCharges(), 3) << "never refilled: full at once";
    for (int watched = 0; watched < 3; ++watched) videos.HandleEntityHurryVideoWatched();
    EXPECT_EQ(inventory->GetLastVideoHurryTimestamp(), kStart);
    EXPECT_FALSE(root.EntityCanUseVideoHurryCheck()) << "no charge left";

    struct Case {
        std::int64_t after;
        std::int64_t charges;
    };
    // Counted from the last refill, at most up to the pool's size.
    for (const Case& c :
         {Case{1799, 0}, Case{1800, 1}, Case{3599, 1}, Case{3600, 2}, Case{5399, 2}, Case{5400 + 9000, 3}}) {
        time.set_Epoch(kStart + c.after);
        EXPECT_EQ(videos.CalculateVideoHurryCharges(), c.charges) << c.after << " s on";
    }
    EXPECT_TRUE(root.EntityCanUseVideoHurryCheck());
    service.setReady("unit", false);
    EXPECT_FALSE(root.EntityCanUseVideoHurryCheck()) << "charges but no video";
}

TEST_F(RewardVideoManagerTest, TheInterfaceRootAsksOnlyWhileTheManagerIsStarted) {
    EXPECT_FALSE(static_cast<bool>(root.EntityCanUseVideoHurryCheck));
    videos.ManualStart();
    EXPECT_EQ(root.rewardVideoManager, &videos);
    EXPECT_TRUE(root.EntityCanUseVideoHurryCheck());
    videos.CleanupManager();
    EXPECT_EQ(root.rewardVideoManager, nullptr);
    EXPECT_FALSE(static_cast<bool>(root.EntityCanUseVideoHurryCheck));
}

}  // namespace reward_video_test
}  // namespace
