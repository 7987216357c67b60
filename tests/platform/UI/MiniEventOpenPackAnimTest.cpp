// The reveal panel as the menu builds it: the pack count and tap texts of seed packs and rewards, which
// taps close it and whether the caller hears of it, the taps ignored while it opens, the slots in a
// circle or rows, the rays by item and rarity, an icon for every reward, and what a close leaves.
#include "platform/UI/MiniEventOpenPackAnim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Animation/Skeleton.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/SkeletalPackAnimator.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingAudioController.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MiniEventOpenPackAnim;
using VerrinGamePlatform::UI::RewardIconUITemplate;
using Reward = MiniEventOpenPackAnim::RewardType;
using State = MiniEventOpenPackAnim::PackStates;

// Makes a small sprite whose name is the only thing that matters: the ray tests compare names to
// see which of the panel's sprites was chosen.
std::shared_ptr<eng::Sprite> NamedSprite(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 8, 8};
    return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>(name, 8, 8));
}

// Builds the panel under a menu object and drives it by taps and ticked frames. Two counters keep
// the outcomes of a close apart: finished counts the callback handed to Show, closes counts the
// broadcast message. A close can raise the second without the first.
class MiniEventOpenPackAnimTest : public test::EngineTest {
protected:
    MiniEventOpenPackAnimTest() {
        eng::SceneObject& menu = engine.createObject("Menu");
        menu.addComponent<eng::UiRect>();
        panel = &MiniEventOpenPackAnim::Build(menu);
        panel->Init(&texts, &reference, &audio, nullptr);
        MessagePost<>::Instance().Listen(MessageIDs::OnOpenPackAnimClosed, countCloses);
    }
    // The message post is a shared instance that outlives the fixture, and the delegate captures
    // this, so it has to be removed before the fixture goes.
    ~MiniEventOpenPackAnimTest() override {
        MessagePost<>::Instance().Unlisten(MessageIDs::OnOpenPackAnimClosed, countCloses);
    }

    // A packCount of -1 is what the tests pass for rewards that have no pack count.
    void Show(Reward type, std::vector<std::string> rewards, int packCount) {
        panel->ShowMiniEventRewardPanel(
            type, std::move(rewards), [this] { ++finished; }, packCount);
    }
    // Ticks whole frames at 60 a second. Rounding matters because a float product such as 1.05 x
    // 60 may land just under 63, and truncating it would lose a frame.
    void Seconds(float seconds) {
        engine.tickFrames(static_cast<int>(std::lround(seconds * 60.0f)), 1.0 / 60.0);
    }
    // Opens the showing and waits until it takes taps.
    void Open() {
        // Waits 63 frames, just past the first second in which taps are ignored. A failed
        // assertion here leaves only this helper, not the test that called it.
        panel->OnPackTapped();
        Seconds(1.05f);
        ASSERT_EQ(panel->PackState(), State::OPENED);
    }
    const std::string& TapText() const { return panel->TapText.get()->text; }
    bool Shown(const eng::Ref<eng::SceneObject>& object) const { return object.get()->activeSelf(); }

    test::FakeLocalisationProvider texts;
    test::RecordingAudioController audio;
    VerrinGamePlatform::Data::Reference reference;
    MiniEventOpenPackAnim* panel = nullptr;
    int finished = 0;
    int closes = 0;
    // The same delegate object is used to listen and to unlisten. Its initialiser runs before the
    // constructor's body, so it is ready when it is registered there.
    eng::Delegate<> countCloses{[this] { ++closes; }};
};

// The order counts: the ray test takes index 4 as the legendary seed, and other tests take the
// first few or cycle through all five.
const std::vector<std::string> kFiveSeeds = {"common_seed", "uncommon_seed", "rare_seed", "epic_seed",
                                             "legendary_seed"};

TEST_F(MiniEventOpenPackAnimTest, ThePackCountAndTapTextsTellWhatATapDoesNext) {
    struct Case {
        Reward type;
        int packCount;
        const char* count;  // null: hidden
        const char* opened;
        bool backgroundCloses;
    };
    // The count shown includes the pack on screen, so 3 further packs read x4 and 0 read x1. Once
    // opened, a seed pack with more to come offers to continue, the last one shows no text, and
    // the milestone rewards offer to close. Only the milestone rewards close on a background tap.
    const Case cases[] = {
        {Reward::SEEDPACK_A, 3, "x4", "?TAP_TO_CONTINUE", false},
        {Reward::SEEDPACK_B, 0, "x1", "", false},
        {Reward::MILESTONE_GIFT, -1, nullptr, "?TAP_TO_CLOSE", true},
        {Reward::MILESTONE_EGG, -1, nullptr, "?TAP_TO_CLOSE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packCount);
        finished = 0;
        closes = 0;
        Show(c.type, {"common_seed"}, c.packCount);
        EXPECT_TRUE(panel->IsAnimPanelActive());
        EXPECT_EQ(panel->PackState(), State::IDLE);
        EXPECT_EQ(TapText(), "?TAP_TO_OPEN");
        eng::RichLabel& count = *panel->packCountDisplayText.get();
        EXPECT_EQ(count.sceneObject().activeSelf(), c.count != nullptr);
        if (c.count != nullptr) {
            EXPECT_EQ(count.text, c.count);
        }
        // The close button stays hidden until the pack is open, and then appears for seed packs
        // only.
        EXPECT_FALSE(Shown(panel->closeMenuButtonObject));
        Open();
        EXPECT_EQ(TapText(), c.opened);
        const bool seeds = c.type == Reward::SEEDPACK_A || c.type == Reward::SEEDPACK_B;
        EXPECT_EQ(Shown(panel->closeMenuButtonObject), seeds);
        EXPECT_FALSE(count.sceneObject().activeSelf()) << "no count once a pack is open";
        // The background is tapped first in every case. Where that leaves the panel open, the tap
        // button closes it, so each case ends with exactly one close whichever way it went.
        panel->BackingButton.get()->onClick();
        Seconds(0.5f);
        EXPECT_EQ(!panel->IsAnimPanelActive(), c.backgroundCloses);
        if (panel->IsAnimPanelActive()) {
            panel->TapButton.get()->onClick();
            Seconds(0.5f);
        }
        EXPECT_FALSE(panel->IsAnimPanelActive());
        EXPECT_EQ(finished, 1) << "the caller hears of each close once";
        EXPECT_EQ(closes, 1);
    }
    // The log is not reset between cases, so four showings leave four opening sounds, one each.
    EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), "MiniEvent/MiniEvent_OpenPack"), 4);
}

TEST_F(MiniEventOpenPackAnimTest, TheCloseButtonClosesASeedPackWithoutTheCallersAction) {
    // Two packs are still to come here, yet the close button skips the caller's action, so
    // finished stays 0. The closing message is still broadcast.
    Show(Reward::SEEDPACK_A, kFiveSeeds, 2);
    Open();
    panel->HandleOnClosePanelButtonPressed();
    Seconds(0.5f);
    EXPECT_FALSE(panel->IsAnimPanelActive());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(MiniEventOpenPackAnimTest, TapsAreIgnoredForTheFirstSecondOfTheOpening) {
    Show(Reward::MILESTONE_GIFT, {"HC_5"}, -1);
    panel->OnBackgroundTapped();
    EXPECT_EQ(panel->PackState(), State::IDLE) << "the background does not open";
    panel->OnPackTapped();
    EXPECT_EQ(panel->PackState(), State::OPENING);
    EXPECT_EQ(TapText(), "");
    // The waits add up to 0.2, 0.6 and 0.9 s. Both kinds of tap are tried at each point, and
    // neither may change the state.
    for (float at : {0.2f, 0.4f, 0.3f}) {  // up to 0.9 s
        Seconds(at);
        panel->OnPackTapped();
        panel->OnBackgroundTapped();
        EXPECT_EQ(panel->PackState(), State::OPENING);
    }
    // Brings the time to 1.05 s, past the limit. With finished still 0, none of the earlier taps
    // was kept and carried out as a close once the panel opened.
    Seconds(0.15f);
    EXPECT_EQ(panel->PackState(), State::OPENED);
    EXPECT_EQ(finished, 0);
}

TEST_F(MiniEventOpenPackAnimTest, SlotsSitOnACircleOrInRows) {
    eng::UiRect& area = *panel->ContentSlots.get();
    // The size is set before the first showing, because the slots are worked out from it then.
    // With a height of 1000, the two rows lie at 0.65 and 0.5 of it, 650 and 500, and a single row
    // or the circle's centre lies halfway, at 575.
    area.setSizeDelta({800.0f, 1000.0f});
    const float W = 800.0f;
    const float mid = (0.65f + 0.5f) / 2.0f * 1000.0f;
    struct Case {
        bool circle;
        std::size_t rewards;
        std::vector<std::pair<float, float>> at;
        float scale;
    };
    // On a width of 800 the circle's radius is 200, so its first outer slot is at (0, 775) and the
    // rest follow anticlockwise. Five in rows split into three at x of about -267, 0 and 267, and
    // two at -200 and 200. A single reward is drawn at scale 3 instead of 2.
    const Case cases[] = {
        // One in the middle, four around it at 90, 180, 270 and 360 degrees.
        {true, 5, {{0, mid}, {0, mid + W / 4}, {-W / 4, mid}, {0, mid - W / 4}, {W / 4, mid}}, 2.0f},
        {false, 5, {{-W / 3, 650}, {0, 650}, {W / 3, 650}, {-W / 4, 500}, {W / 4, 500}}, 2.0f},
        // Four or fewer take rows even with the circle asked for.
        {true, 2, {{-W / 4, mid}, {W / 4, mid}}, 2.0f},
        {false, 1, {{0, mid}}, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rewards) + (c.circle ? " circle" : " rows"));
        panel->circularContentDisplay = c.circle;
        Show(Reward::SEEDPACK_A, std::vector<std::string>(kFiveSeeds.begin(), kFiveSeeds.begin() + c.rewards),
             0);
        // The showings follow each other without a close, so a matching size also proves that the
        // slots are replaced and not added to the old ones. It has to hold before the loop indexes
        // them.
        ASSERT_EQ(panel->_contentSlots.size(), c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_NEAR(panel->_contentSlots[i].first.x, c.at[i].first, 0.01f) << i;
            EXPECT_NEAR(panel->_contentSlots[i].first.y, c.at[i].second, 0.01f) << i;
            EXPECT_FLOAT_EQ(panel->_contentSlots[i].second.x, c.scale);
        }
    }
}

TEST_F(MiniEventOpenPackAnimTest, RaysTellTheItemAndTheSeedsRarity) {
    // Each sprite gets its own name, so a wrong choice shows up as a wrong name. The epic colour
    // and scale are set here to prove that they are read from the panel's fields.
    panel->seedGlowBasic = NamedSprite("seedGlowBasic");
    panel->seedGlowFancy = NamedSprite("seedGlowFancy");
    panel->giftGlow = NamedSprite("giftGlow");
    panel->eggGlow = NamedSprite("eggGlow");
    panel->decorationGlow = NamedSprite("decorationGlow");
    panel->_raysRare = NamedSprite("raysRare");
    panel->ColorEpic = {0.5f, 0.0f, 1.0f, 1.0f};
    panel->EpicRayScale = 3.0f;
    struct Case {
        const char* item;
        float scale;
        float alpha;
        const char* sprite;
        bool rotate;
    };
    // The item's kind is tested as well as the rarity: eggs and decorations have their own sprites
    // and are the only ones that rotate. A seed of unknown rarity gets the same rays as a common
    // one, and the currency reward gets the gift's.
    const Case cases[] = {
        {"common_seed", 1.0f, 1.0f, "seedGlowBasic", false},
        {"rare_seed", 1.5f, 0.6f, "raysRare", false},
        {"epic_seed", 3.0f, 0.75f, "seedGlowFancy", false},
        {"legendary_seed", 2.0f, 0.75f, "seedGlowFancy", false},
        {"odd_seed", 1.0f, 1.0f, "seedGlowBasic", false},
        {"egg_101", 2.25f, 1.0f, "eggGlow", true},
        {"DECOR_033A", 2.0f, 1.0f, "decorationGlow", true},
        {"HC_5", 2.0f, 1.0f, "giftGlow", false},
    };
    for (const Case& c : cases) {
        const auto [scale, alpha, colour, sprite, rotate] = panel->GetRaysAttributes(c.item);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.item;
        EXPECT_FLOAT_EQ(alpha, c.alpha) << c.item;
        ASSERT_NE(sprite, nullptr) << c.item;
        EXPECT_EQ(sprite->name(), c.sprite) << c.item;
        EXPECT_EQ(rotate, c.rotate) << c.item;
    }
    EXPECT_FLOAT_EQ(std::get<2>(panel->GetRaysAttributes("epic_seed")).r, 0.5f);

    // Shown: the rays of the legendary seed take its alpha and the slot's scale times its own.
    Show(Reward::SEEDPACK_B, kFiveSeeds, 0);
    RewardIconUITemplate& legendary = *panel->RewardIconList[4].get();
    EXPECT_EQ(legendary.rays.get()->sprite->name(), "seedGlowFancy");
    EXPECT_FLOAT_EQ(legendary.rays.get()->color.a, 0.75f);
    // Five slots are drawn at scale 2 and the legendary rays have scale 2 of their own, which
    // makes 4 in all.
    EXPECT_FLOAT_EQ(legendary.rays.get()->sceneObject().transform().localScale().x, 2.0f * 2.0f);
}

TEST_F(MiniEventOpenPackAnimTest, MoreRewardsThanTemplatesEachGetAnIconAndFlyToTheirSlot) {
    // Read before the showing, because the list itself grows to the number of rewards. Two more
    // than the templates forces that growth.
    const std::size_t templates = panel->RewardIconList.size();
    std::vector<std::string> rewards;
    for (std::size_t i = 0; i < templates + 2; ++i) rewards.push_back(kFiveSeeds[i % 5]);
    panel->circularContentDisplay = true;
    Show(Reward::SEEDPACK_A, rewards, 0);
    ASSERT_EQ(panel->RewardIconList.size(), rewards.size());
    for (const auto& icon : panel->RewardIconList) EXPECT_TRUE(icon.get()->sceneObject().activeSelf());
    Open();
    // Gives the icons time to finish their flight, so that their positions can be compared with
    // the slots'. The tolerance of 0.5 is wider than for the slots themselves.
    Seconds(2.0f);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const eng::Vector3 at =
            panel->RewardIconList[i].get()->Icon()->sceneObject().transform().localPosition();
        EXPECT_NEAR(at.x, panel->_contentSlots[i].first.x, 0.5f) << i;
        EXPECT_NEAR(at.y, panel->_contentSlots[i].first.y, 0.5f) << i;
    }
    // A later, shorter showing hides the icons it does not use.
    panel->HandleOnClosePanelButtonPressed();
    Seconds(0.5f);
    Show(Reward::MILESTONE_GIFT, {"HC_5"}, -1);
    EXPECT_TRUE(panel->RewardIconList[0].get()->sceneObject().activeSelf());
    // The list is not cut back for a single reward: the second icon is still there to be asked,
    // but inactive.
    EXPECT_FALSE(panel->RewardIconList[1].get()->sceneObject().activeSelf());
}

TEST_F(MiniEventOpenPackAnimTest, TheOpeningLightsUpAndTheCloseStopsTheSparklesAndTheLight) {
    // Before the tap, the gift's parent object and its closed picture are shown and the open one
    // is not. The picture changes during the opening, not at the tap.
    Show(Reward::REWARD_SPECIAL, {"HC_5"}, -1);
    EXPECT_TRUE(Shown(panel->Gift));
    EXPECT_TRUE(Shown(panel->ClosedGift));
    EXPECT_FALSE(Shown(panel->OpenGift));
    panel->OnPackTapped();
    // These pointers are taken once and used again for the second showing below, which relies on
    // the panel keeping its emitters across a close.
    eng::ParticleSystem* emitters[] = {panel->sparkles1.get(), panel->sparkles2.get(),
                                       panel->sparkles3.get()};
    for (eng::ParticleSystem* sparkles : emitters)
        EXPECT_TRUE(sparkles->isPlaying()) << "all three for a special";
    Seconds(0.6f);
    EXPECT_TRUE(Shown(panel->OpenGift)) << "the gift opens as the column rises";
    EXPECT_FALSE(Shown(panel->ClosedGift));
    EXPECT_TRUE(panel->LightColumn.get()->sceneObject().activeSelf());
    // Now 1.1 s after the first tap, so the next tap is accepted and closes the panel.
    Seconds(0.5f);
    panel->OnPackTapped();  // closed before the column's fade ends
    Seconds(0.5f);
    EXPECT_FALSE(panel->IsAnimPanelActive());
    for (eng::ParticleSystem* sparkles : emitters) {
        EXPECT_FALSE(sparkles->isPlaying()) << "the panel stops what never reports its end";
        EXPECT_FALSE(sparkles->sceneObject().activeSelf());
    }
    EXPECT_FALSE(panel->LightColumn.get()->sceneObject().activeSelf());
    EXPECT_TRUE(Shown(panel->ClosedGift)) << "the gift is reset closed";
    EXPECT_FALSE(Shown(panel->Gift));
    // The slots belong to one showing and are cleared by its close.
    EXPECT_TRUE(panel->_contentSlots.empty());

    // A basic pack lights only the first emitter and plays its skeletal pack in the basic skin.
    Show(Reward::SEEDPACK_A, kFiveSeeds, 0);
    eng::Skeleton& skeleton = *panel->_skeletalPackAnimationHandler.get()->skeletonAnimation.get();
    EXPECT_TRUE(skeleton.sceneObject().activeSelf());
    EXPECT_EQ(skeleton.skin()->name(), "seedPackA");
    EXPECT_FLOAT_EQ(panel->_delayContent, 1.0f);
    // Only the first emitter may play now. The other two would still be running if the special
    // reward's close had not stopped them.
    panel->OnPackTapped();
    EXPECT_TRUE(emitters[0]->isPlaying());
    EXPECT_FALSE(emitters[1]->isPlaying());
    EXPECT_FALSE(emitters[2]->isPlaying());
}

TEST_F(MiniEventOpenPackAnimTest, AnEmptyListShowsNothingAndCallsNothingBack) {
    // With nothing to reveal the panel never becomes active. A second is ticked before the counter
    // is read, so a delayed callback would be caught too.
    Show(Reward::MILESTONE_GIFT, {}, -1);
    EXPECT_FALSE(panel->IsAnimPanelActive());
    Seconds(1.0f);
    EXPECT_EQ(finished, 0);
}

}  // namespace
