// A world sprite renderer showing a sprite loaded by address: replacing the picture in any way lets go
// of the held handle, and an atlas without the sprite leaves the picture without an error.
#include "Groundwell/Game/AsyncSpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "tests/support/ContentTest.h"

namespace {

eng::SpriteDefinition named(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 1, 1};
    return definition;
}

using Quorrel::Groundwell::Game::AsyncSpriteRenderer;

const char* kSprite = R"({"texture": {"width": 4, "height": 4, "fill": [255, 255, 255, 255]}})";
const char* kAtlas = R"({"texture": {"width": 8, "height": 8, "fill": [0, 0, 0, 255]},
  "sprites": [{"name": "Leaf", "rect": [0, 0, 4, 4]}]})";

class AsyncSpriteRendererTest : public test::ContentTest {
protected:
    AsyncSpriteRendererTest() {
        content.addAsset("Sprite_A", eng::AssetType::Sprite, kSprite);
        content.addAsset("Atlas_Garden", eng::AssetType::Atlas, kAtlas);
        component.Init(loader);
    }

    std::string spriteName() const { return renderer.sprite ? renderer.sprite->name() : "(none)"; }

    Quorrel::Groundwell::Utilities::AssetLoader loader;
    eng::SceneObject& object = engine.createObject("bee");
    eng::SpriteRenderer& renderer = object.addComponent<eng::SpriteRenderer>();
    AsyncSpriteRenderer& component = object.addComponent<AsyncSpriteRenderer>();
};

TEST_F(AsyncSpriteRendererTest, ReplacingThePictureEitherWayReleasesTheHeldHandle) {
    EXPECT_EQ(component.SpriteRenderer(), &renderer);
    auto load = component.LoadSpriteAsync("Sprite_A");
    engine.tickFrames(2);
    ASSERT_TRUE(load.isCompletedSuccessfully()) << errorText(load);
    EXPECT_EQ(spriteName(), "Sprite_A");
    EXPECT_EQ(content.referenceCount("Sprite_A"), 1);

    auto hand = std::make_shared<eng::Sprite>(named("Hand"), std::make_shared<eng::Texture>("T", 1, 1));
    component.set_sprite(hand);
    EXPECT_EQ(component.sprite(), hand);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0) << "the property is SetSprite here";

    auto again = component.LoadSpriteAsync("Sprite_A");
    engine.tickFrames(2);
    component.SetSprite(nullptr);
    EXPECT_EQ(renderer.sprite, nullptr);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
}

TEST_F(AsyncSpriteRendererTest, AnAtlasWithoutTheSpriteLeavesThePictureWithoutError) {
    auto leaf = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Leaf");
    engine.tickFrames(2);
    ASSERT_TRUE(leaf.isCompletedSuccessfully()) << errorText(leaf);
    EXPECT_EQ(spriteName(), "Leaf");
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1);

    auto stone = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Stone");
    auto notAtlas = component.LoadSpriteFromAtlasAsync("Sprite_A", "Leaf");
    engine.tickFrames(2);
    EXPECT_TRUE(stone.isCompletedSuccessfully()) << errorText(stone);
    EXPECT_TRUE(notAtlas.isFaulted()) << "a key that holds no atlas fails its load, which raises";
    EXPECT_EQ(spriteName(), "Leaf");
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1) << "the shown sprite's atlas stays held, once";
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
}

TEST_F(AsyncSpriteRendererTest, DestroyingTheComponentCancelsItsLoadAndReleasesWhatItHeld) {
    auto first = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Leaf");
    engine.tickFrames(2);
    content.holdKey("Sprite_A");
    auto pending = component.LoadSpriteAsync("Sprite_A");
    component.destroy();
    engine.tick(0.016);
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 0);
    content.completeHeld("Sprite_A");
    engine.tickFrames(3);
    EXPECT_TRUE(pending.isCanceled());
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
    EXPECT_EQ(spriteName(), "Leaf");
}

}  // namespace
