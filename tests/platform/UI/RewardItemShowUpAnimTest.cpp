// The reward show-up panel: the item's picture and name, then half a second later its clip, its object
// on for as long as the clip plays; a picture given straight shows without a name.
#include "platform/UI/RewardItemShowUpAnim.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {

using VerrinGamePlatform::UI::RewardItemShowUpAnim;

// Steps simulated time around a panel put together by hand and checks when the clip's object goes
// on and off. SetUp gives the panel an image, a name label and a one-second clip, registers a
// sprite for HC, switches the panel off and then injects it. The tests then alternate ticks with
// checks, so each expectation depends on the time added since the last show call.
class RewardItemShowUpAnimTest : public test::AssetLoaderFixture {
protected:
    void SetUp() override {
        std::string error;
        staticSprites.Add("HC", eng::Sprite::fromText("HC", R"({"texture": {"width": 2, "height": 2,
                          "fill": [1, 2, 3, 255]}, "rect": [0, 0, 2, 2], "pixelsPerUnit": 2})", error));
        start();
        eng::SceneObject& object = engine.createObject("RewardItemShowUp");
        panel = &object.addComponent<RewardItemShowUpAnim>();
        panel->ItemImage = object.createChild("Image").addComponent<eng::Image>();
        panel->ItemName = object.createChild("Name").addComponent<eng::RichLabel>();
        clip = &object.createChild("Animation").addComponent<eng::ClipPlayer>();
        clip->addClip("ShowUp", 1.0f);
        panel->RewardAnimation = clip;
        object.setActive(false);
        panel->Init(loader, reference);
    }
    // Reads the clip object's own flag, so a switched-off panel above it doesn't hide a clip that
    // was left on.
    bool ClipShown() const { return clip->sceneObject().activeSelf(); }

    RewardItemShowUpAnim* panel = nullptr;
    eng::ClipPlayer* clip = nullptr;
};

TEST_F(RewardItemShowUpAnimTest, TheItemShowsAtOnceAndItsClipPlaysFromHalfASecondForItsLength) {
    EXPECT_FALSE(ClipShown()) << "switched off when injected";
    panel->ShowReward("HC_10");
    EXPECT_TRUE(panel->sceneObject().activeSelf());
    EXPECT_EQ(panel->ItemName->text, reference.GetLocalisedNameForItem(std::string("HC_10")));
    EXPECT_FALSE(panel->ItemName->text.empty());
    // The ticks add up to 0.4, 0.6, 1.4 and 1.7 s, which brackets a clip running from 0.5 to 1.5
    // s.
    engine.tickSeconds(0.4);
    ASSERT_NE(panel->ItemImage->sprite, nullptr);
    EXPECT_EQ(panel->ItemImage->sprite->name(), "HC");
    EXPECT_FALSE(ClipShown());
    engine.tickSeconds(0.2);
    EXPECT_TRUE(ClipShown());
    EXPECT_TRUE(clip->isPlaying("ShowUp"));
    engine.tickSeconds(0.8);
    EXPECT_TRUE(ClipShown());
    engine.tickSeconds(0.3);
    EXPECT_FALSE(ClipShown()) << "off again once the clip's length has passed";

    // Switched off mid-way, the panel stops its show-up.
    panel->ShowReward("HC_10");
    // The panel goes off at 0.2 s, before the clip is due. The next second ends at 1.2 s, inside
    // the clip's window, so a delay that had survived would show here.
    engine.tickSeconds(0.2);
    panel->sceneObject().setActive(false);
    engine.tickSeconds(1.0);
    EXPECT_FALSE(ClipShown());
}

TEST_F(RewardItemShowUpAnimTest, AGivenPictureClearsTheNameAndAnItemWithoutOneLeavesNoPicture) {
    panel->ItemName->text = "Earlier";
    std::string error;
    auto picture = eng::Sprite::fromText("Given", R"({"texture": {"width": 1, "height": 1,
                                         "fill": [1, 1, 1, 255]}, "rect": [0, 0, 1, 1]})", error);
    panel->ShowRewardBySprite(picture);
    EXPECT_EQ(panel->ItemImage->sprite, picture);
    EXPECT_EQ(panel->ItemName->text, "");
    engine.tickSeconds(0.6);
    EXPECT_TRUE(ClipShown()) << "the show-up runs as for an item";

    // The given picture is still in the image at this point, so a null sprite afterwards proves
    // that the failed lookup cleared it.
    panel->ShowReward("NOT_AN_ITEM");
    engine.tickSeconds(0.2);
    EXPECT_EQ(panel->ItemImage->sprite, nullptr);
    EXPECT_TRUE(log.contains("Couldn't get sprite for itemID: NOT_AN_ITEM"));
}

}  // namespace
