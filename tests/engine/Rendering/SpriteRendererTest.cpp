// A sprite renderer's drawn area: the sprite's bounds about its pivot, mirrored by the flips, sized by the
// draw mode, then placed and scaled into the world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "tests/support/EngineTest.h"

namespace {

class SpriteRendererTest : public test::EngineTest {
protected:
    // 40 × 20 pixels at 20 per unit: 2 × 1 units, pivot a quarter in from the left, at the bottom.
    std::shared_ptr<eng::Sprite> sprite() {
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
    renderer.flipX = renderer.flipY = false;
    renderer.drawMode = eng::SpriteDrawMode::Simple;
    EXPECT_EQ(renderer.worldBounds({10, 20, 5}), (eng::Rect{9.5f, 20.0f, 2.0f, 1.0f}));
    EXPECT_EQ(renderer.worldBounds({10, 20, 5}, {2, 3}), (eng::Rect{9.0f, 20.0f, 4.0f, 3.0f}));
    EXPECT_EQ(renderer.worldBounds({0, 0, 0}, {-1, 1}), (eng::Rect{-1.5f, 0.0f, 2.0f, 1.0f}))
        << "a negative scale mirrors and the area stays positive";
}

}  // namespace
