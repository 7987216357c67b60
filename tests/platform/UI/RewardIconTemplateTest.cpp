/*
 * Tests the reward icon that lives in the world: attaching it to an entity, loading its sprite by
 * name, and the timed moves and fades of icon, label and rays. A fixture builds the widget from
 * its template and hands it a loader. The animation tests pass callbacks that write step names
 * into one list, so the order of completion can be compared, and they tick in exact frames to look
 * just before and just after a change.
 */
#include "platform/UI/RewardIconTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Maths/Quaternion.h"
#include "engine/Tasks/CancelToken.h"
#include "platform/Installers/WidgetTemplates.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {

using Icon = VerrinGamePlatform::UI::RewardIconTemplate;

constexpr double kIconFrame = 1.0 / 64;  // exact in binary; each chained step starts within a frame

// A reward icon from the shipped template over a loader whose "HC" sprite is 2 wide and 1 high.
class RewardIconTemplateTest : public test::AssetLoaderFixture {
protected:
    Icon* icon = nullptr;
    std::vector<std::string> steps;

    // The sprite is registered before start() and the widget gets the loader last. The texture is
    // 4 x 2 pixels at 2 pixels per unit, which makes the sprite 2 x 1 units.
    void SetUp() override {
        std::string error;
        staticSprites.Add("HC", eng::Sprite::fromText("HC", R"({"texture": {"width": 4, "height": 2,
                          "fill": [1, 2, 3, 255]}, "rect": [0, 0, 4, 2], "pixelsPerUnit": 2})", error));
        start();
        eng::SceneObject& copy = engine.createObject("RewardIcon");
        VerrinGamePlatform::Installers::WidgetTemplates::RewardIcon().build(copy);
        icon = copy.getComponentInChildren<Icon>(true);
        icon->Init(loader);
    }
    // Keeps the bare pointer, so step must outlive the callback; the tests pass string literals.
    Icon::Callback record(const char* step) {
        return [this, step] { steps.push_back(step); };
    }
    eng::Transform& at(eng::Component& part) { return part.sceneObject().transform(); }
};

TEST_F(RewardIconTemplateTest, AttachingKeepsTheIconUprightAtTheOffset) {
    eng::SceneObject& entity = engine.createObject("entity");
    // The entity is turned 30 degrees about z, so an icon that simply inherited the rotation would
    // be tilted. The world rotation must come out as identity while the offset stays local to the
    // entity.
    entity.transform().setLocalRotation(eng::Quaternion::euler(0, 0, 30));
    icon->AddRewardIconToGameObject(entity, {1, 2, 3});
    eng::SceneObject& root = *icon->sceneObject().parent();
    EXPECT_EQ(root.parent(), &entity);
    EXPECT_EQ(root.transform().localPosition(), (eng::Vector3{1, 2, 3}));
    EXPECT_NEAR(eng::Quaternion::angle(root.transform().rotation(), eng::Quaternion::identity()), 0.0f, 1e-3);
}

TEST_F(RewardIconTemplateTest, ASizedIconScalesItsLongerSideToTheSize) {
    const auto task = icon->SetUpIcon("HC", {1, 2, 3}, 1.5f);
    ASSERT_TRUE(test::tickUntilDone(engine, task));
    // The longer side is 2 units, so 1.5 / 2 = 0.75, used on all three axes to keep the
    // proportions.
    EXPECT_EQ(at(*icon->icon).localScale(), (eng::Vector3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(at(*icon->icon).localPosition(), (eng::Vector3{1, 2, 3}));
}

TEST_F(RewardIconTemplateTest, ACancelledLoadEndsCancelledAndChangesNothing) {
    eng::CancelSource cancel;
    // Cancelled before the call, so the load must neither set the sprite nor apply the scale and
    // position given with it.
    cancel.cancel();
    const auto task = icon->SetUpIcon("HC", {1, 2, 3}, 1.5f, cancel.token());
    test::tickUntilDone(engine, task);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_EQ(icon->icon->sprite, nullptr);
    EXPECT_EQ(at(*icon->icon).localScale(), (eng::Vector3{1, 1, 1}));
}

TEST_F(RewardIconTemplateTest, TheFadeFormShowsFullyThenFadesAndSwitchesOffWhileTheMoveRunsOn) {
    // The empty callback is allowed and adds no step. The z values 5 and 9 are there to show that
    // they have no effect.
    icon->AnimateFadeAllToPoint({0, 0, 5}, {0, -3, 9}, {0, 0, 0}, {0, -3, 0}, 1.5f, 0, 0.1f, 0.25f, 1.1f, 0, 0, 0, 0,
                                {}, record("labelMove"), record("labelFade"), record("iconMove"), record("iconFade"));
    engine.tickSeconds(0.125, kIconFrame);
    // Already at full alpha after 8 frames: this form starts visible.
    EXPECT_FLOAT_EQ(icon->icon->color.a, 1.0f);
    EXPECT_FLOAT_EQ(icon->label->color.a, 1.0f);
    engine.tickSeconds(1.0, kIconFrame);  // 1.125 s
    EXPECT_FLOAT_EQ(icon->label->color.a, 1.0f);
    engine.tickSeconds(0.125, kIconFrame);
    EXPECT_LT(icon->label->color.a, 1.0f) << "fading from about 1.2 s";
    // Fifteen frames bring the total to 95, or 1.484375 s, while the 1.5 s move needs 96. The
    // fades have reported and the moves have not.
    engine.tickSeconds(0.234375, kIconFrame);  // a frame short of 1.5 s
    EXPECT_FALSE(icon->icon->sceneObject().activeSelf());
    EXPECT_FALSE(icon->label->sceneObject().activeSelf());
    EXPECT_EQ(steps, (std::vector<std::string>{"labelFade", "iconFade"})) << "the moves still run";
    EXPECT_GT(at(*icon->icon).localPosition().y, -3.0f);
    engine.tickSeconds(0.125, kIconFrame);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(at(*icon->icon).localPosition(), (eng::Vector3{0, -3, 0})) << "the moves' z is not used";
}

TEST_F(RewardIconTemplateTest, WithNoDelaysTheLabelMovesFirstAllWithinTheCall) {
    icon->AnimateAllToPoint({0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 2, 0}, 0, 0, 0, 0, 0, 0, 0, record("rays"),
                            record("labelMove"), record("labelFade"), record("iconMove"), record("iconFade"));
    // No tick has run: with delays and durations of zero every callback fires before the call
    // returns, the label's ahead of the icon's and the rays' last.
    EXPECT_EQ(steps, (std::vector<std::string>{"labelMove", "labelFade", "iconMove", "iconFade", "rays"}));
    EXPECT_FALSE(icon->rays->sceneObject().activeSelf()) << "switched on and off again at once";
    EXPECT_EQ(at(*icon->label).localPosition(), (eng::Vector3{0, 2, 0}));
}

TEST_F(RewardIconTemplateTest, ResetDuringAMoveStopsItInPlaceAndLeavesThePartsOnButClear) {
    icon->AnimateAllToPoint({0, 0, 0}, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}, 1.0f, 0, 0.5f, 0.5f, 0, 0.5f, 0.5f);
    engine.tickSeconds(0.5, kIconFrame);
    icon->ResetIcon();
    // A copy of the position, taken after the reset. Half of the 1 s move has run, so y is above
    // 0, and a move still alive would change it during the next second.
    const eng::Vector3 stopped = at(*icon->icon).localPosition();
    EXPECT_GT(stopped.y, 0.0f);
    engine.tickSeconds(1.0, kIconFrame);
    EXPECT_EQ(at(*icon->icon).localPosition(), stopped);
    // The casts give both parts one common type, which the braced list needs. Reset hides the
    // parts by alpha alone and leaves their objects active.
    for (eng::Component* part : {static_cast<eng::Component*>(icon->icon.get()),
                                 static_cast<eng::Component*>(icon->label.get())})
        EXPECT_TRUE(part->sceneObject().activeSelf());
    EXPECT_EQ(icon->icon->color.a, 0.0f);
    EXPECT_EQ(icon->label->color.a, 0.0f);
    EXPECT_EQ(icon->rays->color.a, 0.0f);
}

TEST_F(RewardIconTemplateTest, AnEmptyLabelKeepsItsTextButTakesThePosition) {
    icon->SetUpLabel("+5");
    // The empty text does not erase "+5", but the position and size passed with it still apply.
    icon->SetUpLabel("", {1, 1, 0}, {3, 2});
    EXPECT_EQ(icon->label->text, "+5");
    EXPECT_EQ(at(*icon->label).localPosition(), (eng::Vector3{1, 1, 0}));
    EXPECT_EQ(icon->label->size, (eng::Vector2{3, 2}));
}

}  // namespace
