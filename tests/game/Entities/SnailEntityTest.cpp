// The snail: revealed once its area is open and a video is available, once per game scene however many
// video notices come, its lines, and its tap cooldown.
#include "game/Entities/SnailEntity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/RewardVideoManager.h"
#include "tests/support/GameEntityFixture.h"

namespace {
namespace snail_test {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;

// Takes the snail from hidden to revealed and on to its taps, with a real RewardVideoManager whose
// notices the tests fire by hand. Snail injects the entity, fills in its data and runs one frame;
// Run then moves time in steps of 0.05 s. The reveal is reached either through the unlock message
// and a video notice or by calling EntityReady directly, and it comes some frames later, so the
// tests look on both sides of the delay.
class SnailEntityTest : public test::GameEntityFixture {
protected:
    SnailEntityTest() { setMisc({{"enableAds", "true"}, {"snailUnlckScr", "70"}}); }

    SnailEntity& Snail() {
        eng::SceneObject& object = engine.createObject("Snail");
        SnailEntity::Template().build(object);
        auto& snail = *object.getComponent<SnailEntity>();
        snail.Init(&videos, *map, registry, time, rooms, *runner, localisation, toasts, bubbles, *touches,
                   *interfaceLayer, animator, movement, reticles, rewardIcons, *inventory, expansion, misc,
                   dialogs, pollen, summons, reference, miniEvents, events, decorations, abilities, effects,
                   collection, remarkables, audio, analytics, theming);
        // The id that the video ready and not ready messages carry, seen in the test as "ready
        // g400".
        snail.data.GUID = "g400";
        snail.data.entityType = "fyberCreature";
        object.transform().setPosition({3.0f, 2.0f, 0.0f});
        Run(0.05);
        return snail;
    }

    void Run(double seconds) {
        // The small margin keeps rounding in the summed steps from adding a frame: Run(0.3) is six
        // ticks.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.tick(0.05);
    }

    VerrinGamePlatform::Managers::RewardVideoManager videos;
};

TEST_F(SnailEntityTest, TheSnailIsRevealedOnceHoweverManyVideoNoticesCome) {
    // The hint table hears of a shown snail's video each time it comes and goes, never before the reveal.
    std::vector<std::string> heard;
    // Kept as named handlers because Unlisten needs the same ones again at the end.
    const MessagePost<std::string>::Handler ready([&](const std::string& guid) { heard.push_back("ready " + guid); });
    const MessagePost<std::string>::Handler gone([&](const std::string& guid) { heard.push_back("gone " + guid); });
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnFyberCreatureVideoReady, ready);
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnFyberCreatureVideoNotReady, gone);
    SnailEntity& snail = Snail();
    EXPECT_FALSE(snail._hitBox->enabled());
    // The area opens while no video is available: the snail waits for one.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnAdCreatureUnlocked);
    Run(1.0);
    EXPECT_FALSE(snail.IsRevealed());
    videos.OnVideoBecomeAvailableAction();
    // Two frames after the notice are too soon; with four more, 0.3 s in all, the snail is out.
    Run(0.1);
    EXPECT_FALSE(snail.IsRevealed()) << "0.2 s after the notice";
    Run(0.2);
    EXPECT_TRUE(snail.IsRevealed());
    EXPECT_TRUE(snail._hitBox->enabled());
    // z was 0 when the snail was placed. The same check after the loop would catch a second reveal
    // that moved it again.
    EXPECT_FLOAT_EQ(snail.sceneObject().transform().position().z, -21.0f);
    // The reveal reports one ready, then three rounds add a gone and a ready apiece, which makes
    // the seven entries expected below.
    for (int i = 0; i < 3; ++i) {
        videos.OnVideoBecomeUnAvailableAction();
        videos.OnVideoBecomeAvailableAction();
        Run(0.5);
    }
    EXPECT_FLOAT_EQ(snail.sceneObject().transform().position().z, -21.0f)
        << "a second notice leaves it where it was";
    // The handlers write to the local list, so they have to leave the shared post before the test
    // returns.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnFyberCreatureVideoReady, ready);
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnFyberCreatureVideoNotReady, gone);
    EXPECT_EQ(heard, (std::vector<std::string>{"ready g400", "gone g400", "ready g400", "gone g400", "ready g400",
                                               "gone g400", "ready g400"}));
}

TEST_F(SnailEntityTest, AFirstAppearancePansSpeaksAndNeverSaysLineFour) {
    SnailEntity& snail = Snail();
    // Without this call EntityReady reveals the snail within 0.3 s, as the cooldown test shows;
    // with it, the camera pan comes first.
    videos.OnVideosUnlocked();
    EXPECT_TRUE(snail.CanShowSpeechBubble());
    snail.EntityReady();
    Run(0.3);
    EXPECT_FALSE(snail.IsRevealed()) << "the pan waits 5 s";
    Run(5.0);
    EXPECT_TRUE(snail.IsRevealed());
    EXPECT_FALSE(snail._firstUnlock);
    std::set<int> lines;
    for (int draw = 1; draw <= 8; ++draw) lines.insert(SnailEntity::SpeechLineFor(draw));
    EXPECT_EQ(lines, (std::set<int>{1, 2, 3, 5, 6, 7, 8}));
}

TEST_F(SnailEntityTest, TwoTapsWithinTheCooldownOpenTheVideoMenuOnce) {
    SnailEntity& snail = Snail();
    snail.EntityReady();
    Run(0.3);
    ASSERT_TRUE(snail.IsRevealed());
    EXPECT_TRUE(snail.OnTouchUp({}));
    EXPECT_TRUE(snail._clickSpamProtection);
    // Still inside the cooldown. After the further 0.6 s, 1.6 s from the first tap, the flag is
    // down.
    Run(1.0);
    EXPECT_TRUE(snail.OnTouchUp({})) << "consumed, with its sound, but no second menu";
    EXPECT_TRUE(snail._clickSpamProtection);
    Run(0.6);
    EXPECT_FALSE(snail._clickSpamProtection);
    // With the cooldown over, a refused tap can be due to nothing but the switched-off feature.
    snail.miscEnabled = false;
    EXPECT_FALSE(snail.OnTouchUp({}));
}

}  // namespace snail_test
}  // namespace
