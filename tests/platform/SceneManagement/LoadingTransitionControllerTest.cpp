// The loading curtain: the leaf grid it lays over the screen, the leaves' own swings, and the opening that
// sends every leaf outward from the anchor.
#include "platform/SceneManagement/LoadingTransitionController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "platform/SceneManagement/LoadingTransitionLeaf.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::SceneManagement::LoadingTransitionController;
using VerrinGamePlatform::SceneManagement::LoadingTransitionLeaf;

// Lays the loading curtain on a small canvas and checks the grid of leaves, their opening flight
// and the swing of a single leaf. MakeCurtain wires the anchor, the touch blocker and the leaf
// template before a tick, and that first tick lays the grid; MoveChildren then opens it. Leaf
// positions and swings are random, so the checks use bounds around computed values. The grid size
// depends on the display size, the canvas scale and the leaf size together.
class LoadingTransitionControllerTest : public test::EngineTest {
protected:
    // A canvas of the given scale with the curtain, its anchor at (anchorX, 0) and its touch blocker.
    LoadingTransitionController& MakeCurtain(float canvasScale, eng::Vector2 leafSize, bool fromTop,
                                             float anchorX = 0.0f, bool withTemplate = true) {
        eng::SceneObject& canvasObject = engine.createObject("Canvas");
        canvasObject.addComponent<eng::UiRect>();
        canvasObject.addComponent<eng::Canvas>().setScaleFactor(canvasScale);
        eng::SceneObject& curtainObject = canvasObject.createChild("Curtain");
        curtainObject.addComponent<eng::UiRect>();
        auto& curtain = curtainObject.addComponent<LoadingTransitionController>();
        eng::SceneObject& anchor = canvasObject.createChild("Anchor");
        anchor.transform().setLocalPosition({anchorX, 0.0f, 0.0f});
        eng::SceneObject& blocker = canvasObject.createChild("TouchBlocker");
        // The blocker starts switched off, so a test can tell whether laying the grid switched it
        // on.
        blocker.setActive(false);
        curtain._anchorPoint = anchor;
        curtain._touchBlocker = blocker;
        curtain._buildFromTop = fromTop;
        if (withTemplate)
            curtain._loadingPartTemplate = {leafSize, [leafSize](eng::SceneObject& leaf) {
                                                // The rect and the image come first, because the
                                                // leaf component is handed a reference to that
                                                // image.
                                                auto& rect = leaf.addComponent<eng::UiRect>();
                                                rect.setSizeDelta(leafSize);
                                                auto& image = leaf.addComponent<eng::Image>();
                                                leaf.addComponent<LoadingTransitionLeaf>(
                                                    eng::Ref<eng::Image>(image),
                                                    std::vector<std::shared_ptr<eng::Sprite>>{});
                                            }};
        return curtain;
    }

    // Counts whole-line matches over everything logged since the test began, so a test that
    // repeats a line must compare with an earlier count.
    int countLines(const std::string& text) const {
        int count = 0;
        for (const auto& entry : log.entries())
            if (entry.text == text) ++count;
        return count;
    }
};

TEST_F(LoadingTransitionControllerTest, TheGridCoversTheScreenAtHalfALeafWithAMargin) {
    struct Case {
        int width, height;
        float scale;
        eng::Vector2 leaf;
        int leaves;
    };
    // The margin is 75 pixels on each axis, added before dividing by the canvas scale, and leaves
    // stand half a leaf apart. For 1080 x 1920 at scale 2, (1080 + 75) / 2 = 577.5 and 577.5 / 100
    // rounds up to 6 columns; (1920 + 75) / 2 = 997.5 gives 10 rows, so 60 leaves.
    const Case cases[] = {
        {1080, 1920, 1.0f, {200, 200}, 240},  // 12 columns of 1155, 20 rows of 1995
        {1920, 1080, 1.0f, {200, 200}, 240},  // 20 x 12
        {1080, 1920, 2.0f, {200, 200}, 60},   // 577.5 and 997.5 units: 6 x 10
        {1080, 1920, 1.0f, {100, 50}, 1920},  // 24 x 80
        {1125, 1925, 1.0f, {200, 200}, 240},  // exactly 12 x 20: no extra column or row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::display().setSize(c.width, c.height);
        const std::string line = "transitional leaves: " + std::to_string(c.leaves);
        // Three of the cases log the same line for 240 leaves, so only the increase since this
        // count says anything about the current case.
        const int before = countLines(line);
        auto& curtain = MakeCurtain(c.scale, c.leaf, false);
        engine.tick(1.0 / 60.0);
        EXPECT_EQ(static_cast<int>(curtain._leaves.size()), c.leaves);
        EXPECT_EQ(static_cast<int>(curtain.sceneObject().childCount()), c.leaves);
        EXPECT_EQ(countLines(line), before + 1);
        EXPECT_TRUE(curtain._touchBlocker.get()->activeSelf());
        // The parent is the canvas, so the anchor and the blocker go with the curtain and the next
        // case starts with a canvas of its own.
        curtain.sceneObject().parent()->destroy();
        engine.tick(1.0 / 60.0);
    }
}

TEST_F(LoadingTransitionControllerTest, RowsStartAtTheEdgeTheyAreBuiltFrom) {
    // 1080 x 1920 with a 200-unit leaf: W 1155, H 1995, 12 leaves a row, rows 100 apart.
    for (bool fromTop : {true, false}) {
        SCOPED_TRACE(fromTop ? "from the top" : "from the bottom");
        auto& curtain = MakeCurtain(1.0f, {200, 200}, fromTop);
        engine.tick(1.0 / 60.0);
        ASSERT_EQ(curtain._leaves.size(), 240u);
        // Rows start at half of H from the centre, 1995 / 2 = 997.5, and step towards the opposite
        // edge.
        const float firstRow = fromTop ? 997.5f : -997.5f;
        const float step = fromTop ? -100.0f : 100.0f;
        for (std::size_t i = 0; i < curtain._leaves.size(); ++i) {
            eng::SceneObject& leaf = *curtain._leaves[i].get();
            const eng::Vector2 at = leaf.getComponent<eng::UiRect>()->anchoredPosition();
            // Leaves are stored row by row, so the integer quotient by 12 is the row and the
            // remainder is the column. Built from the bottom, leaf 25 is in row 2, column 1: y =
            // -997.5 + 200 = -797.5 and x = -577.5 + 100 = -477.5, before the nudge.
            const float row = firstRow + step * static_cast<float>(i / 12);
            const float column = -577.5f + 100.0f * static_cast<float>(i % 12);
            // Each leaf is nudged by up to 100 either way and scaled within 1.5 to 2.5.
            EXPECT_LE(std::abs(at.y - row), 100.0f) << i;
            EXPECT_LE(std::abs(at.x - column), 100.0f) << i;
            const float scale = leaf.transform().localScale().x;
            EXPECT_GE(scale, 1.5f);
            EXPECT_LE(scale, 2.5f);
            // Exact equality holds because both axes must get the same drawn scale; two separate
            // draws would stretch the leaf.
            EXPECT_EQ(leaf.transform().localScale().y, scale);
        }
        curtain.sceneObject().parent()->destroy();
        engine.tick(1.0 / 60.0);
    }
}

TEST_F(LoadingTransitionControllerTest, OpeningFreesTouchAndSendsEveryLeafOutwardUntilItHides) {
    auto& curtain = MakeCurtain(1.0f, {200, 200}, false, 100.0f);
    engine.tick(1.0 / 60.0);
    std::vector<float> before;
    for (const auto& leaf : curtain._leaves) {
        const eng::Vector3 at = leaf.get()->transform().localPosition();
        // Distance is measured from the anchor at (100, 0), not from the screen centre, since the
        // anchor is the point the leaves flee.
        before.push_back(std::hypot(at.x - 100.0f, at.y));
    }
    curtain.MoveChildren();
    EXPECT_FALSE(curtain._touchBlocker.get()->activeSelf());
    // At 1.5 s of 2 s the eased share is 0.75 squared, 0.5625, which is about 1406 of the 2500
    // units. The bound of 1000 leaves some 400 units for the sway.
    engine.tickSeconds(1.5);
    for (std::size_t i = 0; i < curtain._leaves.size(); ++i) {
        eng::SceneObject& leaf = *curtain._leaves[i].get();
        EXPECT_TRUE(leaf.activeSelf());
        const eng::Vector3 at = leaf.transform().localPosition();
        // Quadratic-in over 2 s: well over half of the 2500 units by 1.5 s, less the sway.
        EXPECT_GT(std::hypot(at.x - 100.0f, at.y), before[i] + 1000.0f) << i;
    }
    // The total of 2.1 s is just past the 2 s flight, after which each leaf switches itself off.
    engine.tickSeconds(0.6);
    for (const auto& leaf : curtain._leaves) EXPECT_FALSE(leaf.get()->activeSelf());
}

TEST_F(LoadingTransitionControllerTest, TheAngleBetweenPointsIsInDegreesAndZeroForOnePoint) {
    struct Case {
        eng::Vector2 from, to;
        float degrees;
    };
    // The angle is that of the vector from the first point to the second, so the order matters:
    // (1, 1) to (0, 0) is the vector (-1, -1), which gives -135 and not 45. Points below the start
    // give negative angles, and straight left gives 180.
    const Case cases[] = {{{0, 0}, {0, 0}, 0.0f},    {{0, 0}, {5, 0}, 0.0f},    {{0, 0}, {0, 5}, 90.0f},
                          {{0, 0}, {-5, 0}, 180.0f}, {{1, 1}, {0, 0}, -135.0f}, {{0, 0}, {0, -2}, -90.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(LoadingTransitionController::GetAngleBetweenPoints(c.from, c.to), c.degrees, 1e-4f);
}

TEST_F(LoadingTransitionControllerTest, WithoutAnAnchorOrATemplateNothingIsLaidOrMoved) {
    for (bool withTemplate : {false, true}) {
        auto& curtain = MakeCurtain(1.0f, {200, 200}, false, 0.0f, withTemplate);
        // Cleared before the first tick, because that tick is when the curtain looks for its
        // anchor. The other round keeps the anchor and lacks the template, so each of the two is
        // missing once on its own.
        if (withTemplate) curtain._anchorPoint = {};
        engine.tick(1.0 / 60.0);
        EXPECT_TRUE(curtain._leaves.empty());
        EXPECT_EQ(curtain.sceneObject().childCount(), 0u);
        EXPECT_FALSE(curtain._touchBlocker.get()->activeSelf()) << "left as it was";
        curtain.MoveChildren();
        EXPECT_FALSE(curtain._touchBlocker.get()->activeSelf());
    }
    // Two rounds, each with one line from the tick that would lay the grid and one from
    // MoveChildren, make 4.
    EXPECT_EQ(countLines("[LoadingTransitionController] The anchor point or the leaf template is not set."),
              4);
}

TEST_F(LoadingTransitionControllerTest, ALeafSwingsAndSwaysUntilItIsDisabled) {
    eng::SceneObject& object = engine.createObject("Leaf");
    object.addComponent<eng::UiRect>();
    auto& image = object.addComponent<eng::Image>();
    // The leaf stands alone here, without a curtain. Its values are checked before any tick, so
    // they must be drawn as the component is added.
    auto& leaf = object.addComponent<LoadingTransitionLeaf>(eng::Ref<eng::Image>(image),
                                                            std::vector<std::shared_ptr<eng::Sprite>>{});
    EXPECT_TRUE(leaf._run);
    // Its swing is drawn from the defaults: amounts within 1.25 of them, durations within a quarter.
    EXPECT_LE(std::abs(leaf._rotationAmount), 12.5f);
    // A default of 2 s less or plus a quarter gives 1.5 to 2.5 s.
    EXPECT_GE(leaf._rotationDuration, 1.5f);
    EXPECT_LE(leaf._rotationDuration, 2.5f);
    // The sign is the direction of the sway and may be either, so only the size is bounded: 1.25
    // times 100.
    EXPECT_LE(std::abs(leaf._swayDistance), 125.0f);
    EXPECT_GE(leaf._swayDuration, 1.5f);
    EXPECT_LE(leaf._swayDuration, 2.5f);
    // A random grey, opaque.
    EXPECT_EQ(image.color.r, image.color.g);
    EXPECT_EQ(image.color.g, image.color.b);
    EXPECT_GE(image.color.r, 0.6f);
    EXPECT_EQ(image.color.a, 1.0f);

    // Sways out and back: after a whole sway and a half it is away from the start, by the distance.
    const float distance = std::abs(leaf._swayDistance);
    const double sway = leaf._swayDuration;
    // Half of the way out should cover half of the distance. The tolerance allows for whole frames
    // not landing exactly on the half: with a distance of 100 the leaf must be within 11 units of
    // 50.
    engine.tickSeconds(sway * 0.5);
    const float half = object.transform().localPosition().x;
    EXPECT_NEAR(std::abs(half), distance / 2.0f, distance * 0.1f + 1.0f);
    engine.tickSeconds(sway);
    EXPECT_NE(object.transform().localRotation().z, 0.0f);

    object.setActive(false);
    EXPECT_FALSE(leaf._run);
    // Taken after the leaf is disabled; a sway still running would move x within the following
    // second and break the exact comparison.
    const eng::Vector3 stopped = object.transform().localPosition();
    engine.tickSeconds(1.0);
    EXPECT_EQ(object.transform().localPosition().x, stopped.x);
}

}  // namespace
