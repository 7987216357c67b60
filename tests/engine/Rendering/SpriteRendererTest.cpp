// A sprite renderer's drawn area: the sprite's bounds about its pivot, mirrored by the flips, sized by the
// draw mode, then placed and scaled into the world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Maths/Quaternion.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

// Supplies a fresh engine, with a renderer on an object named Bee, to each test. The engine
// belongs to the base class, so it exists before the renderer member is initialised from it.
class SpriteRendererTest : public test::EngineTest {
protected:
    // 40 × 20 pixels at 20 per unit: 2 × 1 units, pivot a quarter in from the left, at the bottom.
    std::shared_ptr<eng::Sprite> sprite() {
        // A quarter of 2 units puts the left edge at -0.5, and a pivot y of 0 puts the bottom edge
        // at 0.
        eng::SpriteDefinition definition{"Bee", {0, 0, 40, 20}, {0.25f, 0.0f}, 20.0f, {}};
        return std::make_shared<eng::Sprite>(definition, std::make_shared<eng::Texture>("Tex", 40, 20));
    }
    eng::SpriteRenderer& renderer =
        engine.activeScene().createObject("Bee").addComponent<eng::SpriteRenderer>();
};

TEST_F(SpriteRendererTest, StartsAsAnOpaqueWhiteEmptyRendererInTheDefaultLayer) {
    EXPECT_EQ(renderer.sprite, nullptr);
    EXPECT_EQ(renderer.color, (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(renderer.sortingLayerName, "Default");
    EXPECT_EQ(renderer.sortingOrder, 0);
    EXPECT_TRUE(renderer.enabled());
    EXPECT_EQ(renderer.localBounds(), (eng::Rect{}));
    // Without a sprite the area has no size but still sits at the given position.
    EXPECT_EQ(renderer.worldBounds({3, 4, 0}), (eng::Rect{3, 4, 0, 0}));
}

TEST_F(SpriteRendererTest, BoundsFollowPivotFlipsDrawModeAndPlacement) {
    renderer.sprite = sprite();
    struct Case {
        bool flipX;
        bool flipY;
        eng::SpriteDrawMode mode;
        eng::Rect local;
    };
    // Simple keeps the sprite's own 2 x 1 and ignores size, while Sliced and Tiled take 4 x 3,
    // with the pivot still a quarter in: 0.25 * 4 puts the left edge at -1. A flip mirrors about
    // the pivot, so -1 .. 3 becomes -3 .. 1 and the left edge moves to -3.
    const Case cases[] = {
        {false, false, eng::SpriteDrawMode::Simple, {-0.5f, 0.0f, 2.0f, 1.0f}},
        {true, false, eng::SpriteDrawMode::Simple, {-1.5f, 0.0f, 2.0f, 1.0f}},
        {false, true, eng::SpriteDrawMode::Simple, {-0.5f, -1.0f, 2.0f, 1.0f}},
        {true, true, eng::SpriteDrawMode::Simple, {-1.5f, -1.0f, 2.0f, 1.0f}},
        {false, false, eng::SpriteDrawMode::Sliced, {-1.0f, 0.0f, 4.0f, 3.0f}},
        {true, false, eng::SpriteDrawMode::Tiled, {-3.0f, 0.0f, 4.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        renderer.flipX = c.flipX;
        renderer.flipY = c.flipY;
        renderer.drawMode = c.mode;
        renderer.size = {4.0f, 3.0f};
        EXPECT_EQ(renderer.localBounds(), c.local) << c.flipX << c.flipY << static_cast<int>(c.mode);
    }
    // The last case leaves flipX and Tiled set, and the placements below expect the plain 2 x 1
    // area.
    renderer.flipX = renderer.flipY = false;
    renderer.drawMode = eng::SpriteDrawMode::Simple;
    EXPECT_EQ(renderer.worldBounds({10, 20, 5}), (eng::Rect{9.5f, 20.0f, 2.0f, 1.0f}));
    // Scaling works about the pivot: the left edge -0.5 becomes -1, giving 10 - 1 = 9, and the
    // size becomes 4 x 3.
    EXPECT_EQ(renderer.worldBounds({10, 20, 5}, {2, 3}), (eng::Rect{9.0f, 20.0f, 4.0f, 3.0f}));
    EXPECT_EQ(renderer.worldBounds({0, 0, 0}, {-1, 1}), (eng::Rect{-1.5f, 0.0f, 2.0f, 1.0f}))
        << "a negative scale mirrors and the area stays positive";

    // Where the object stands: its world position and the scales down its tree.
    renderer.sceneObject().transform().setLocalPosition({10, 20, 5});
    renderer.sceneObject().transform().setLocalScale({2, 3, 1});
    // Called without arguments, it reads position and scale from the object and must agree with
    // the explicit call above.
    EXPECT_EQ(renderer.worldBounds(), (eng::Rect{9.0f, 20.0f, 4.0f, 3.0f}));
}

TEST_F(SpriteRendererTest, WorldBoundsFollowTheTurnsAndTheTiledSizeDownTheTree) {
    renderer.sprite = sprite();
    eng::SceneObject& object = renderer.sceneObject();
    eng::SceneObject& layer = engine.activeScene().createObject("Layer");
    layer.transform().setLocalPosition({100, 0, 5});
    object.setParent(&layer);
    // Set once the parent is in place, this is an offset from the layer, so the pivot stands at
    // 110, 20 in the world.
    object.transform().setLocalPosition({10, 20, 0});
    struct Case {
        float degrees;  // counter-clockwise
        bool tiled;
        eng::Rect world;
    };
    // The sprite spans x -0.5 .. 1.5 and y 0 .. 1 about its pivot; tiled at 4 x 3 it spans -1 .. 3, 0 .. 3.
    const Case cases[] = {
        {0.0f, false, {109.5f, 20.0f, 2.0f, 1.0f}},
        {90.0f, false, {109.0f, 19.5f, 1.0f, 2.0f}},
        {-90.0f, false, {110.0f, 18.5f, 1.0f, 2.0f}},
        {180.0f, false, {108.5f, 19.0f, 2.0f, 1.0f}},
        {0.0f, true, {109.0f, 20.0f, 4.0f, 3.0f}},
        {90.0f, true, {107.0f, 19.0f, 3.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << (c.tiled ? " tiled" : ""));
        object.transform().setLocalRotation(eng::Quaternion::euler(0, 0, c.degrees));
        renderer.drawMode = c.tiled ? eng::SpriteDrawMode::Tiled : eng::SpriteDrawMode::Simple;
        renderer.size = {4.0f, 3.0f};
        // The result is the upright box around the turned sprite. At 90 degrees a point (x, y)
        // goes to (-y, x), so the tiled area spans -3 .. 0 by -1 .. 3, and from the pivot that
        // gives 107, 19 with size 3 x 4.
        const eng::Rect bounds = renderer.worldBounds();
        // Sines and cosines leave small rounding errors, hence the tolerance.
        EXPECT_NEAR(bounds.x, c.world.x, 1e-4f);
        EXPECT_NEAR(bounds.y, c.world.y, 1e-4f);
        EXPECT_NEAR(bounds.width, c.world.width, 1e-4f);
        EXPECT_NEAR(bounds.height, c.world.height, 1e-4f);
    }
    // A tiled renderer keeps its object's scale: only the drawn size changes.
    object.transform().setLocalRotation({});
    object.transform().setLocalScale({2, 1, 0});
    // The tiled span -1 .. 3 doubles to -2 .. 6, so x is 110 - 2 = 108 and the width 8. The z
    // scale of 0 does not flatten the area.
    EXPECT_EQ(renderer.worldBounds(), (eng::Rect{108.0f, 20.0f, 8.0f, 3.0f}));
}

TEST_F(SpriteRendererTest, AMeshViewDrawsAtOrderZeroUntilToldAndKeepsWhatItIsTold) {
    auto& mesh = engine.activeScene().createObject("Wing").addComponent<eng::MeshView>();
    EXPECT_TRUE(mesh.enabled());
    EXPECT_EQ(mesh.sortingOrder, 0);
    mesh.sortingOrder = -7;
    mesh.setEnabled(false);
    // Frames run in between to show that ticking does not put the order or the enabled flag back.
    engine.tickFrames(3);
    EXPECT_FALSE(mesh.enabled());
    EXPECT_FALSE(mesh.isActiveAndEnabled());
    EXPECT_EQ(mesh.sortingOrder, -7);
}

}  // namespace
