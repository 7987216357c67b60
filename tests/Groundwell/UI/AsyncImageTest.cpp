// An interface image showing a sprite loaded by address: which handle it holds, when it lets go of it,
// and what a failed, canceled or abandoned load leaves behind.
#include "Groundwell/UI/AsyncImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Groundwell/Utilities/AssetLoader.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/Texture.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Image.h"
#include "tests/support/ContentTest.h"

namespace {

// The smallest definition that will do for a sprite built by hand, for tests that care only about
// its name.
eng::SpriteDefinition named(const std::string& name) {
    eng::SpriteDefinition definition;
    definition.name = name;
    definition.rect = {0, 0, 1, 1};
    return definition;
}

using Quorrel::Groundwell::UI::AsyncImage;

// No name is given here, so the loaded sprite takes its key as its name. That is what lets the
// tests tell Sprite_A from Sprite_B, which share this text.
const char* kSprite = R"({"texture": {"width": 4, "height": 4, "fill": [255, 255, 255, 255]}})";
const char* kAtlas = R"({"texture": {"width": 8, "height": 8, "fill": [0, 0, 0, 255]},
  "sprites": [{"name": "Leaf", "rect": [0, 0, 4, 4]}, {"name": "Egg", "rect": [4, 4, 4, 4]}]})";

// The content's reference counts are the main evidence in these tests: each handle the component
// holds on a key counts as one, so a leak or an early release shows up as a wrong number.
class AsyncImageTest : public test::ContentTest {
protected:
    AsyncImageTest() {
        content.addAsset("Sprite_A", eng::AssetType::Sprite, kSprite);
        content.addAsset("Sprite_B", eng::AssetType::Sprite, kSprite);
        content.addAsset("Atlas_Garden", eng::AssetType::Atlas, kAtlas);
        // Hands the component the loader it needs before any load; the last test shows what
        // happens without this step.
        component.Init(loader);
    }

    std::string spriteName() const { return image.sprite ? image.sprite->name() : "(none)"; }

    // Declaration order matters from here on, as members are built from top to bottom. The object
    // comes before its components, and the image is added before the AsyncImage that is expected
    // to find it.
    Quorrel::Groundwell::Utilities::AssetLoader loader;
    eng::SceneObject& object = engine.createObject("icon");
    eng::Image& image = object.addComponent<eng::Image>();
    AsyncImage& component = object.addComponent<AsyncImage>();
};

TEST_F(AsyncImageTest, TakesTheImageOfItsObjectAndShowsWhatItLoadsHoldingItsHandle) {
    EXPECT_EQ(component.Image(), &image);
    auto load = component.LoadSpriteAsync("Sprite_A");
    engine.tickFrames(2);
    ASSERT_TRUE(load.isCompletedSuccessfully()) << errorText(load);
    EXPECT_EQ(spriteName(), "Sprite_A");
    // The component's own property reads through to the image, so both give the same sprite.
    EXPECT_EQ(component.sprite(), image.sprite);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 1);

    // The next load releases the handle it replaces.
    auto next = component.LoadSpriteAsync("Sprite_B");
    engine.tickFrames(2);
    EXPECT_EQ(spriteName(), "Sprite_B");
    // A falls to 0 while B rises to 1: at rest the component holds one handle, the one for the
    // picture on show.
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
    EXPECT_EQ(content.referenceCount("Sprite_B"), 1);

    // A sprite set through the property keeps the handle; SetSprite lets go of it.
    auto other = std::make_shared<eng::Sprite>(named("Hand"), std::make_shared<eng::Texture>("T", 1, 1));
    component.set_sprite(other);
    EXPECT_EQ(image.sprite, other);
    // The count stays at 1 although the picture no longer comes from Sprite_B, so the handle lasts
    // until SetSprite, another load or the component's end.
    EXPECT_EQ(content.referenceCount("Sprite_B"), 1);
    component.SetSprite(nullptr);
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(content.referenceCount("Sprite_B"), 0);
    EXPECT_FALSE(component.HeldHandle().isValid());

    component.setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(image.color, (eng::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(component.color(), image.color);
}

TEST_F(AsyncImageTest, AnAtlasSpriteIsShownAndAMissingOneRaisesNamingTheKey) {
    auto load = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Leaf");
    engine.tickFrames(2);
    ASSERT_TRUE(load.isCompletedSuccessfully()) << errorText(load);
    EXPECT_EQ(spriteName(), "Leaf");
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1);

    // The atlas itself loads, so this attempt fails only once it looks for the sprite inside. By
    // then it has a handle of its own to give back.
    auto wrong = component.LoadSpriteFromAtlasAsync("Atlas_Garden", "Stone");
    engine.tickFrames(2);
    EXPECT_EQ(errorText(wrong),
              "Sprite with name: (Stone) not found in atlas at addressable path: (Atlas_Garden)");
    EXPECT_EQ(spriteName(), "Leaf") << "the picture stays";
    // A count of 2 would mean the failed load kept its handle, and 0 that the picture on show had
    // lost its own.
    EXPECT_EQ(content.referenceCount("Atlas_Garden"), 1)
        << "the shown sprite's handle is kept, the new one let go";

    auto missing = component.LoadSpriteFromAtlasAsync("Atlas_Missing", "Leaf");
    engine.tickFrames(2);
    EXPECT_NE(errorText(missing).find("Could not load asset of type"), std::string::npos)
        << errorText(missing);
    EXPECT_EQ(spriteName(), "Leaf");

    // A key that holds a sprite, not an atlas: the atlas is missing.
    auto notAtlas = component.LoadSpriteFromAtlasAsync("Sprite_A", "Leaf");
    engine.tickFrames(2);
    EXPECT_FALSE(notAtlas.isCompletedSuccessfully());
    // The failed attempt must not leave a handle on the sprite it found in place of an atlas.
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);
}

TEST_F(AsyncImageTest, DestroyingTheComponentCancelsItsLoadAndReleasesWhatItHeld) {
    auto first = component.LoadSpriteAsync("Sprite_A");
    engine.tickFrames(2);
    ASSERT_EQ(content.referenceCount("Sprite_A"), 1);
    // Holding the key keeps the second load pending while the component is destroyed, so one
    // handle is shown and another is still on its way.
    content.holdKey("Sprite_B");
    auto pending = component.LoadSpriteAsync("Sprite_B");
    engine.tickFrames(2);
    component.destroy();
    engine.tick(0.016);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0) << "the shown sprite's handle goes with the component";
    // The content finishes loading after its requester has gone. The task must end as canceled,
    // and the handle that arrives late must be released.
    content.completeHeld("Sprite_B");
    engine.tickFrames(3);
    EXPECT_TRUE(pending.isCanceled());
    EXPECT_EQ(content.referenceCount("Sprite_B"), 0) << "the asset loader released the abandoned load";
    // The image is a separate component on the same object, so it survives and keeps its last
    // sprite.
    EXPECT_EQ(spriteName(), "Sprite_A") << "nothing new is shown";
}

TEST_F(AsyncImageTest, ACanceledTokenEndsTheLoadCanceledWithNothingShown) {
    eng::CancelSource cancel;
    auto load = component.LoadSpriteAsync("Sprite_A", cancel.token());
    // Canceled after the call but before any frame, so the load has begun and has had no chance to
    // finish.
    cancel.cancel();
    engine.tickFrames(2);
    EXPECT_TRUE(load.isCanceled());
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_EQ(content.referenceCount("Sprite_A"), 0);

    // Fire and forget: the failure goes to the log, not the caller.
    component.LoadSpriteAsyncVoid("Sprite_Missing");
    engine.tickFrames(2);
    EXPECT_TRUE(log.contains("Sprite_Missing"));
    EXPECT_EQ(image.sprite, nullptr);
}

TEST_F(AsyncImageTest, TheLoadThatCompletesLastDecidesWhatIsShown) {
    // Sprite_A is asked for first but takes 4 frames against 1 for Sprite_B, so they finish in the
    // opposite order. Neither request cancels the other: B is shown for a while, then A replaces
    // it and B's handle is released. Six frames are enough for both.
    content.delayKey("Sprite_A", 4);
    content.delayKey("Sprite_B", 1);
    auto slow = component.LoadSpriteAsync("Sprite_A");
    auto quick = component.LoadSpriteAsync("Sprite_B");
    engine.tickFrames(6);
    EXPECT_TRUE(slow.isCompletedSuccessfully());
    EXPECT_TRUE(quick.isCompletedSuccessfully());
    EXPECT_EQ(spriteName(), "Sprite_A");
    EXPECT_EQ(content.referenceCount("Sprite_A"), 1);
    EXPECT_EQ(content.referenceCount("Sprite_B"), 0) << "the earlier picture's handle was let go";
}

TEST_F(AsyncImageTest, WithoutAnAssetLoaderALoadFails) {
    // A fresh object with an image but no call to Init, so the loader is the only thing it lacks.
    eng::SceneObject& bare = engine.createObject("bare");
    bare.addComponent<eng::Image>();
    auto& unready = bare.addComponent<AsyncImage>();
    auto load = unready.LoadSpriteAsync("Sprite_A");
    // No frame is ticked first: the load has already failed when the call returns, and the error
    // comes through the task.
    EXPECT_EQ(errorText(load), "AsyncImage has no asset loader.");
}

}  // namespace
