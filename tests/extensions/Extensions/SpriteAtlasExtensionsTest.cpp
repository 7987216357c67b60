// The cached atlas lookup hands out one sprite object per atlas and name until the atlas's entry is
// purged; the asynchronous lookups go through an atlas reference and warn when something is missing.
#include "extensions/Extensions/SpriteAtlasExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "tests/support/ContentTest.h"

namespace {

using Quorrel::Extensions::SpriteAtlasExtensions;

// Leaf covers x 0 to 31 and Egg x 32 to 47, so both rectangles fit the 64 by 32 texture. No sprite
// is called "Stone"; the tests for missing names rely on that.
const char* kAtlas = R"({"texture": {"width": 64, "height": 32, "fill": [0, 128, 0, 255]},
  "sprites": [{"name": "Leaf", "rect": [0, 0, 32, 32]}, {"name": "Egg", "rect": [32, 0, 16, 16]}]})";

// The engine, content and log members used below are inherited from the base fixture; this class
// adds just the atlas builder.
class SpriteAtlasExtensionsTest : public test::ContentTest {
protected:
    // Parses the text afresh on each call, so two calls with the same name give atlases with equal
    // content but separate identities, which is what the cache tells apart. A failed parse is
    // reported with its error text but does not stop the test, and the caller then goes on with a
    // null atlas.
    std::shared_ptr<eng::SpriteAtlas> atlas(const std::string& name = "Atlas_Garden") {
        std::string error;
        auto made = eng::SpriteAtlas::fromText(name, kAtlas, error);
        EXPECT_NE(made, nullptr) << error;
        return made;
    }
};

// The cache is keyed by the atlas's instance id, and each entry holds sprites by name. The test
// walks one entry through its life: filled, hit, kept beside a second atlas's entry, left behind
// when its atlas is freed, and dropped when a third atlas arrives. The steps build on each other,
// so the sizes checked depend on their order.
TEST_F(SpriteAtlasExtensionsTest, TheSameAtlasAndNameGiveTheSameSpriteUntilTheAtlasIsPurged) {
    auto garden = atlas();
    auto first = SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"), first) << "a hit is the same object";
    // The raw pointer form reaches the same entry as the shared pointer form.
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden.get(), "Leaf"), first);
    EXPECT_NE(garden->getSprite("Leaf"), first) << "the atlas itself makes a new one each time";
    auto egg = SpriteAtlasExtensions::GetSpriteCached(garden, "Egg");
    ASSERT_NE(egg, nullptr);
    EXPECT_NE(egg, first);
    EXPECT_EQ(egg->name(), "Egg");

    // Another atlas object, even with the same content and name, has its own entry.
    auto reloaded = atlas();
    auto other = SpriteAtlasExtensions::GetSpriteCached(reloaded, "Leaf");
    EXPECT_NE(other, first);
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"), first) << "the first entry stays";
    // Two atlases have been seen, so there are two entries; Leaf and Egg of the first atlas share
    // one.
    EXPECT_EQ(SpriteAtlasExtensions::SpriteCache().size(), 2u);

    // A freed atlas keeps its entry until a new atlas is first seen; then the entry goes.
    const auto gardenId = garden->instanceId();
    // The id had to be read before this, because it is the key for finding the leftover entry once
    // the atlas is gone.
    garden.reset();
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(reloaded, "Leaf"), other) << "a hit purges nothing";
    EXPECT_EQ(SpriteAtlasExtensions::SpriteCache().count(gardenId), 1u);
    auto third = atlas("Atlas_Pond");
    // This lookup is the first for the third atlas, so it purges the freed one: two entries plus
    // one new, less one dead, leaves two.
    ASSERT_NE(SpriteAtlasExtensions::GetSpriteCached(third, "Egg"), nullptr);
    EXPECT_EQ(SpriteAtlasExtensions::SpriteCache().count(gardenId), 0u);
    EXPECT_EQ(SpriteAtlasExtensions::SpriteCache().size(), 2u);
    EXPECT_EQ(first->name(), "Leaf") << "a sprite handed out outlives its atlas";

    SpriteAtlasExtensions::ClearSpriteCache();
    EXPECT_TRUE(SpriteAtlasExtensions::SpriteCache().empty());
    // The test still holds the old sprite in `other`, so the new one cannot reuse its address and
    // the comparison is meaningful.
    EXPECT_NE(SpriteAtlasExtensions::GetSpriteCached(reloaded, "Leaf"), other) << "cleared: a fresh lookup";
}

// The null atlas and the empty name must be tried before "Stone": a lookup by a real name creates
// the atlas's entry even when the sprite is missing, and the check for an empty cache would then
// fail.
TEST_F(SpriteAtlasExtensionsTest, MissingAtlasNameOrSpriteGivesNothingAndStoresNothing) {
    auto garden = atlas();
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(nullptr, "Leaf"), nullptr);
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, ""), nullptr);
    EXPECT_TRUE(SpriteAtlasExtensions::SpriteCache().empty()) << "no entry for a call that asks nothing";
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, "Stone"), nullptr);
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, "Stone"), nullptr);
    const auto& entry = SpriteAtlasExtensions::SpriteCache().at(garden->instanceId());
    EXPECT_TRUE(entry.Sprites.empty()) << "a missing name is never stored";
    EXPECT_EQ(entry.Atlas.get(), garden.get());
}

// Both flags matter: the cache is bypassed while the editor flag is set and play mode is off. Each
// lookup then makes a new sprite and leaves no entry behind.
TEST_F(SpriteAtlasExtensionsTest, InTheEditorOutsidePlayModeTheCacheIsNotTouched) {
    engine.application().isEditor = true;
    engine.application().isPlaying = false;
    auto garden = atlas();
    auto first = SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"), first);
    EXPECT_TRUE(SpriteAtlasExtensions::SpriteCache().empty());
    // Turning play mode on is enough to bring the cache back, although the editor flag stays set.
    engine.application().isPlaying = true;
    // The two arguments may be evaluated in either order; whichever runs first fills the cache and
    // the other hits it.
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"),
              SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"));
}

TEST_F(SpriteAtlasExtensionsTest, TheCacheBelongsToItsEngine) {
    auto garden = atlas();
    ASSERT_NE(SpriteAtlasExtensions::GetSpriteCached(garden, "Leaf"), nullptr);
    {
        // The inner braces limit the second engine's life. While it exists the cache seen is its
        // own; after it is destroyed the fixture engine's single entry is visible again.
        eng::Engine second{test::engineOptions()};
        EXPECT_TRUE(SpriteAtlasExtensions::SpriteCache().empty()) << "a new engine starts empty";
    }
    EXPECT_EQ(SpriteAtlasExtensions::SpriteCache().size(), 1u);
}

// A name that is not in the atlas, or an atlas that cannot be loaded, gives a successfully
// completed task with a null result and a logged warning, not a failed task.
TEST_F(SpriteAtlasExtensionsTest, GetSpriteAsyncLooksTheNameUpInTheReferencedAtlas) {
    content.addAsset("Atlas_Garden", eng::AssetType::Atlas, kAtlas);
    eng::AssetReferenceT<eng::SpriteAtlas> reference("Atlas_Garden");
    // All three calls are made before a frame runs, so they wait on the same load; the read count
    // of 1 below shows that they share it.
    auto leaf = SpriteAtlasExtensions::GetSpriteAsync(reference, "Leaf");
    auto again = SpriteAtlasExtensions::GetSpriteAsync(reference, "Leaf");
    auto stone = SpriteAtlasExtensions::GetSpriteAsync(reference, "Stone");
    engine.tickFrames(3);
    ASSERT_TRUE(leaf.isCompletedSuccessfully());
    ASSERT_NE(leaf.result(), nullptr);
    EXPECT_EQ(leaf.result()->name(), "Leaf");
    EXPECT_NE(again.result(), leaf.result()) << "not through the cache";
    EXPECT_EQ(content.readCount("Atlas_Garden"), 1) << "the reference's one load is shared";
    ASSERT_TRUE(stone.isCompletedSuccessfully());
    EXPECT_EQ(stone.result(), nullptr);
    EXPECT_TRUE(log.contains("Sprite 'Stone' not found in atlas Atlas_Garden"));

    // Here the atlas itself cannot be found, so the warning names the sprite and says that the
    // atlas was null.
    eng::AssetReferenceT<eng::SpriteAtlas> missing("Atlas_Missing");
    auto none = SpriteAtlasExtensions::GetSpriteAsync(missing, "Leaf");
    engine.tickFrames(3);
    ASSERT_TRUE(none.isCompletedSuccessfully());
    EXPECT_EQ(none.result(), nullptr);
    EXPECT_TRUE(log.contains("Atlas for sprite 'Leaf' was null"));

    auto empty = SpriteAtlasExtensions::GetSpriteAsync(reference, "");
    // No frame has run since the call, so this passes only if the task was complete when it was
    // returned.
    ASSERT_TRUE(empty.isCompletedSuccessfully()) << "an empty name answers at once";
    EXPECT_EQ(empty.result(), nullptr);
    // A reference without a key also gives null, and its result can be read without running a
    // frame.
    eng::AssetReferenceT<eng::SpriteAtlas> noKey;
    EXPECT_EQ(SpriteAtlasExtensions::GetSpriteAsync(noKey, "Leaf").result(), nullptr);
    EXPECT_FALSE(SpriteAtlasExtensions::GetSpriteReference(reference, "Leaf").has_value());
    reference.releaseAsset();
}

TEST_F(SpriteAtlasExtensionsTest, AssignSpriteAsyncPutsTheResultOnItsTargetAndClearsItWhenMissing) {
    content.addAsset("Atlas_Garden", eng::AssetType::Atlas, kAtlas);
    eng::AssetReferenceT<eng::SpriteAtlas> reference("Atlas_Garden");
    eng::SceneObject& object = engine.createObject("icon");
    auto& image = object.addComponent<eng::Image>();
    auto& renderer = object.addComponent<eng::SpriteRenderer>();
    // The temporary atlas is gone after this statement, but the sprite stays valid. Starting both
    // components with Egg makes a replaced or cleared picture visible.
    auto old = atlas()->getSprite("Egg");
    image.sprite = old;
    renderer.sprite = old;

    // Neither call is waited for; the frames run below carry both assignments to their targets.
    SpriteAtlasExtensions::AssignSpriteAsync(reference, "Leaf", eng::Ref<eng::SpriteRenderer>(renderer));
    SpriteAtlasExtensions::AssignSpriteAsync(reference, "Stone", eng::Ref<eng::Image>(image));
    engine.tickFrames(3);
    ASSERT_NE(renderer.sprite, nullptr);
    EXPECT_EQ(renderer.sprite->name(), "Leaf");
    EXPECT_EQ(image.sprite, nullptr) << "a missing sprite clears the picture";
    EXPECT_TRUE(log.contains("Sprite 'Stone' not found in atlas Atlas_Garden"));

    // A canceled assignment leaves its target alone.
    image.sprite = old;
    // Nothing has been loaded through this new reference yet, so the assignment is still pending
    // when it is canceled.
    eng::AssetReferenceT<eng::SpriteAtlas> fresh("Atlas_Garden");
    eng::CancelSource cancel;
    SpriteAtlasExtensions::AssignSpriteAsync(fresh, "Leaf", eng::Ref<eng::Image>(image), cancel.token());
    // The cancel comes before the first frame. The old sprite stays, unlike the missing sprite
    // above, which set the target to null.
    cancel.cancel();
    engine.tickFrames(3);
    EXPECT_EQ(image.sprite, old);
    // Each reference made its own load, so each is released separately.
    reference.releaseAsset();
    fresh.releaseAsset();
}

}  // namespace
