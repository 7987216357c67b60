/*
 * Checks how 2D matrices become poses and how a rigger turns two JSON texts into an animation that
 * poses its parts. The rigger parses both texts in ProcessData and builds a RiggedAnimation on a
 * scene object of its own. From there the order is view, action, keyframe: the view places the
 * parts and decides which actions exist, the action chooses the keyframes, and a keyframe moves,
 * mirrors or hides the parts.
 */
#include "platform/Animation/RiggedAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Content/TextAsset.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Animation/AnimationRigger.h"
#include "tests/support/EngineTest.h"

namespace {
namespace rigged_animation_test {

using VerrinGamePlatform::Animation::AnimationRigger;
using VerrinGamePlatform::Animation::MatrixDataItem;
using VerrinGamePlatform::Animation::RiggedAnimation;

TEST(RiggedAnimationDecomposeTest, AMatrixGivesItsScalesTurnPositionAndShowing) {
    struct Case {
        const char* name;
        // The six values are a, b, c, d and then the shift in x and y; a and b form the first
        // column, c and d the second.
        MatrixDataItem matrix;
        float sx, sy, degrees;
        bool enabled;
    };
    const Case cases[] = {
        {"identity", {1, 0, 0, 1, 0, 0}, 1, 1, 0, true},
        {"scaled", {2, 0, 0, 3, 0, 0}, 2, 3, 0, true},
        {"a quarter turn", {0, 1, -1, 0, 0, 0}, 1, 1, 90, true},
        // Mirrored (negative determinant): x turns negative when a < d, else y.
        {"mirrored with a < d", {-1, 0, 0, 1, 0, 0}, -1, 1, 0, true},
        {"mirrored with a >= d", {1, 0, 0, -1, 0, 0}, 1, -1, 0, true},
        // All zero hides the part, and the turn that does not compute is 0.
        {"all zero", {0, 0, 0, 0, 0, 0}, 0, 0, 0, false},
        {"one axis flat", {0, 0, 0, 1, 0, 0}, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the depth, which passes unchanged into the position's z.
        const RiggedAnimation::TempKeyframe pose = RiggedAnimation::DecomposeMatrix4(c.matrix, 0.5f);
        EXPECT_FLOAT_EQ(pose.scale.x, c.sx);
        EXPECT_FLOAT_EQ(pose.scale.y, c.sy);
        EXPECT_FLOAT_EQ(pose.scale.z, 1.0f);
        // The turn goes through floating-point trigonometry, so it is compared with a tolerance.
        EXPECT_NEAR(pose.rotation.z, c.degrees, 1e-4);
        EXPECT_EQ(pose.enabled, c.enabled);
        EXPECT_FLOAT_EQ(pose.pos.z, 0.5f);
    }
    // The shift is divided by 100 and keeps its sign: 150 gives 1.5 and -20 gives -0.2.
    const auto placed = RiggedAnimation::DecomposeMatrix4({1, 0, 0, 1, 150, -20}, 0.0f);
    EXPECT_FLOAT_EQ(placed.pos.x, 1.5f);
    EXPECT_FLOAT_EQ(placed.pos.y, -0.2f);
}

class RiggedAnimationTest : public test::EngineTest {};

TEST_F(RiggedAnimationTest, TheAlternativeDecompositionLogsATurnItsColumnsDisagreeOn) {
    const auto agreed = RiggedAnimation::DecomposeMatrix1({0, 1, -1, 0, 0, 0}, 0.0f);
    // This is the same quarter turn with a full turn added, 360 + 90, so the angles of the two
    // decompositions cannot be compared directly.
    EXPECT_NEAR(agreed.rotation.z, 450.0f, 1e-3);  // 360 - atan2(-1, 0)
    // Checked before the sheared matrix is tried, because the captured log keeps its lines.
    EXPECT_FALSE(log.contains("this rotation is broken"));
    const auto sheared = RiggedAnimation::DecomposeMatrix1({1, 0, 1, 1, 0, 0}, 0.0f);
    EXPECT_TRUE(log.contains("this rotation is broken"));
    // The second column is (1, 1), so the turn is 360 - 45 = 315, while the first column (1, 0)
    // shows no turn.
    EXPECT_NEAR(sheared.rotation.z, 315.0f, 1e-3);  // the second column's turn
    // The mirroring is lost here: the x scale is 1, where DecomposeMatrix4 gives -1 for the same
    // matrix.
    EXPECT_FLOAT_EQ(RiggedAnimation::DecomposeMatrix1({-1, 0, 0, 1, 0, 0}, 0.0f).scale.x, 1.0f);
}

constexpr const char* kRigger = R"({"Items": [{"Name": "Bird/Front/Back", "Items": [
    {"Name": "Body", "SpriteName": "Body.png", "x": 6, "y": 50, "z": 2, "w": 32, "h": 80},
    {"Name": "Wing", "SpriteName": "Wing.png", "x": 0, "y": 0, "z": 0, "w": 10, "h": 10}]}]})";
// The levels are animation, view, action, part and keyframes. Only Wing under Front has any, and
// its three frames are a shift, a hidden one and a mirrored one.
constexpr const char* kMatrices = R"({"Items": [{"Name": "Bird", "Items": [{"Name": "Front", "Items": [
    {"Name": "flap", "Items": [{"Name": "Wing", "Items": [{"a": 1, "d": 1, "tx": 100}, {"a": 0, "b": 0, "c": 0, "d": 0},
                                                          {"a": -1, "d": 1}]}]}]}]}]})";

TEST_F(RiggedAnimationTest, ARiggerBuildsTheAnimationAndItsKeyframesPoseTheParts) {
    AnimationRigger& rigger = engine.createObject("rigger").addComponent<AnimationRigger>();
    rigger.riggerData = std::make_shared<eng::TextAsset>("rigger", kRigger);
    rigger.animationData = std::make_shared<eng::TextAsset>("matrices", kMatrices);
    rigger.LoadAllAnimationNames();
    // The names come from the processed data, so setting the two assets is not enough.
    EXPECT_TRUE(rigger.animations.empty());
    rigger.ProcessData();
    rigger.LoadAllAnimationNames();
    EXPECT_EQ(rigger.animations, (std::vector<std::string>{"Bird"}));
    EXPECT_EQ(rigger.GenerateRiggedAnimation("Fish"), nullptr);
    EXPECT_TRUE(log.contains("Couldn't find Fish animation in animationViews"));

    RiggedAnimation* rigged = rigger.GenerateRiggedAnimation("Bird");
    ASSERT_NE(rigged, nullptr);
    EXPECT_EQ(rigged->sceneObject().name(), "Bird");
    // The views come out sorted by name, although the data gives Front first.
    EXPECT_EQ(rigged->viewNames, (std::vector<std::string>{"Back", "Front"}));
    EXPECT_EQ(rigged->GetAllPartNames(), (std::vector<std::string>{"Body", "Wing"}));
    EXPECT_EQ(rigged->viewData.at("Back"), rigged->viewData.at("Front"));

    // The view comes first, since it fills the list of actions that ApplyAction chooses from.
    rigged->ApplyView("Front");
    eng::SceneObject& body = *rigged->parts.at("Body");
    EXPECT_FLOAT_EQ(body.transform().localPosition().x, 0.1f);
    EXPECT_FLOAT_EQ(body.parent()->transform().localPosition().z, -2.0f);
    EXPECT_EQ(body.getComponent<eng::SpriteRenderer>()->sortingLayerName, "GameLayer");
    EXPECT_EQ(rigged->actionNames, (std::vector<std::string>{"flap"}));

    eng::SceneObject& wing = *rigged->parts.at("Wing");
    // Applying an action shows its first keyframe at once: the shift of 100 becomes 1.0 on the
    // outer node, while the view's offset sits on the inner one.
    rigged->ApplyAction("flap");
    EXPECT_EQ(rigged->numKeyframes, 3);
    EXPECT_FLOAT_EQ(wing.parent()->transform().localPosition().x, 1.0f);
    rigged->ApplyKeyframe(1);  // all zero: hidden
    EXPECT_FALSE(wing.getComponent<eng::SpriteRenderer>()->enabled());
    // The frame after a hidden one has to turn the renderer on again.
    rigged->ApplyKeyframe(2);  // mirrored
    EXPECT_FLOAT_EQ(wing.parent()->transform().localScale().x, -1.0f);
    EXPECT_TRUE(wing.getComponent<eng::SpriteRenderer>()->enabled());
    // With three keyframes, 3 wraps round to 0.
    rigged->ApplyKeyframe(3);  // the keyframe count wraps to the first
    EXPECT_EQ(rigged->selectedKeyframe, 0);
    EXPECT_FLOAT_EQ(wing.parent()->transform().localPosition().x, 1.0f);

    // The export covers all frames of the action, and the hidden one stays in its place with
    // enabled off.
    const auto exported = rigged->GetAllKeyframesForSelectedParts();
    ASSERT_TRUE(exported.has_value());
    ASSERT_EQ(exported->at("Wing").size(), 3u);
    EXPECT_FALSE(exported->at("Wing")[1].enabled);
}

TEST_F(RiggedAnimationTest, WithoutAViewNothingIsAppliedAndTheLineSaysSo) {
    // The component is added by hand, without a rigger, so it has no views or parts.
    RiggedAnimation& rigged = engine.createObject("Bird").addComponent<RiggedAnimation>();
    rigged.ApplyAction("flap");
    EXPECT_TRUE(log.contains("No selected view for actionName flap"));
    EXPECT_FALSE(rigged.GetAllKeyframesForSelectedParts().has_value());
    EXPECT_TRUE(log.contains("You need to select a view and an action before exporting the parts for it"));
    // A view it lacks is still the selected one.
    rigged.ApplyView("Side");
    EXPECT_TRUE(log.contains("can't find view Side for animation Bird"));
    EXPECT_EQ(rigged.selectedView, std::optional<std::string>("Side"));
}

}  // namespace rigged_animation_test
}  // namespace
