// Sprites out of sprite atlases kept in bundles, one at a time and in bulk.
#include <gtest/gtest.h>

#include "Groundwell/Managers/AssetBundleManager.h"
#include "Groundwell/Managers/SpriteAtlasBulkLoader.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Image.h"
#include "tests/Groundwell/Managers/BundleManagerFixture.h"

namespace {

using Quorrel::Extensions::Managers::SpriteAtlasBulkLoader;
using test::kBase;

// Serves one bundle, "garden", holding the atlas Flowers (Leaf at 32 by 32, Egg at 16 by 16) and a
// plain text called Notes. The tests lean on what is absent as much as on what is there: no sprite
// is named Wasp, no atlas is named Trees, and Notes exists under the wrong type.
class AssetBundleManagerSpritesTest : public test::BundleManagerFixture {
protected:
    AssetBundleManagerSpritesTest() {
        http->respond(kBase + "garden", 200,
                      test::bundleText({{"atlas", "Flowers",
                                         R"({"texture": {"width": 64, "height": 32, "fill": [0, 128, 0, 255]},
                                             "sprites": [{"name": "Leaf", "rect": [0, 0, 32, 32]},
                                                         {"name": "Egg", "rect": [32, 0, 16, 16]}]})"},
                                        test::textEntry("Notes", "not an atlas")}));
        // The true is autoUnloadAfterUse. The bulk loader test relies on it when it expects the
        // bundle to be gone after its pass, and the plain lookup test calls PreserveAssetBundle
        // before its repeated lookups.
        registerWeb("garden", true);
    }
    void load() {
        bool done = false;
        manager->LoadAssetBundle("garden", [&] { done = true; });
        engine.runUntil([&] { return done; }, 10);
    }
    static std::string nameOf(const std::shared_ptr<eng::Sprite>& sprite) {
        return sprite ? sprite->name() : "(none)";
    }
};

TEST_F(AssetBundleManagerSpritesTest, ASpriteIsLookedUpInTheAtlasAndWhatIsMissingIsNamed) {
    load();
    manager->PreserveAssetBundle("garden");
    // The id is given as "Garden" here and "garden" below; both must reach the same registration.
    auto leaf = manager->GetSpriteFromAtlas("Garden", "Flowers", "Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_EQ(leaf->name(), "Leaf");
    EXPECT_EQ(leaf->pixelSize().x, 32.0f);
    // This compares pointers, not names: two lookups of Leaf must give two separate objects.
    EXPECT_NE(manager->GetSpriteFromAtlas("garden", "Flowers", "Leaf"), leaf)
        << "a plain lookup: a new sprite";
    EXPECT_TRUE(log.lines(eng::LogType::Warning).empty());

    EXPECT_FALSE(manager->GetSpriteFromAtlas("garden", "Flowers", "Wasp"));
    // Notes is in the bundle but is a text, so this one call logs two warnings, first from the
    // typed asset lookup and then from the sprite lookup. Together with Wasp that makes the three
    // lines expected below.
    EXPECT_FALSE(manager->GetSpriteFromAtlas("garden", "Notes", "Leaf"));
    EXPECT_EQ(lines(eng::LogType::Warning),
              (std::vector<std::string>{"Unable to find Sprite (Wasp) in SpriteAtlas Flowers",
                                        "Unable to find asset named Notes with type = eng::SpriteAtlas",
                                        "Unable to find SpriteAtlas Notes for Sprite (Leaf)"}));
}

TEST_F(AssetBundleManagerSpritesTest, AnAsynchronousLookupLoadsTheBundleAndPutsTheSpriteOnAnImage) {
    std::vector<std::string> got;
    manager->GetSpriteFromAtlasAsync("garden", "Flowers", "Egg",
                                     [&](auto sprite) { got.push_back(nameOf(sprite)); });
    auto& image = engine.createObject("Icon").addComponent<eng::Image>();
    auto& gone = engine.createObject("Gone").addComponent<eng::Image>();
    manager->GetSpriteFromAtlasIntoImage("garden", "Flowers", "Leaf", image);
    manager->GetSpriteFromAtlasIntoImage("garden", "Flowers", "Leaf", gone);
    // The object goes while its sprite is still on the way, so the pending load must cope with an
    // image that no longer exists when the answer comes.
    gone.sceneObject().destroy();
    manager->GetSpriteFromAtlasAsync("garden", "Flowers", "Wasp",
                                     [&](auto sprite) { got.push_back(nameOf(sprite)); });
    engine.tickFrames(20);
    // The callback runs for a missing sprite too, with null, which nameOf turns into "(none)".
    EXPECT_EQ(got, (std::vector<std::string>{"Egg", "(none)"}));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->name(), "Leaf");
    EXPECT_TRUE(log.contains("Unable to find Sprite (Wasp) in SpriteAtlas Flowers"));

    // The image still shows Leaf at this point, so an empty sprite afterwards proves that a failed
    // lookup overwrites the old picture.
    manager->GetSpriteFromAtlasIntoImage("garden", "Flowers", "Wasp", image);
    engine.tickFrames(20);
    EXPECT_FALSE(image.sprite) << "nothing clears the image";
}

TEST_F(AssetBundleManagerSpritesTest, TheBulkLoaderHandsOutEverySpriteOnceThenReleasesTheBundle) {
    SpriteAtlasBulkLoader loader(*manager, "garden", "Flowers");
    std::vector<std::string> got;
    loader.AddLoadItem("Leaf", [&](auto sprite) { got.push_back(nameOf(sprite)); });
    loader.AddLoadItem("Wasp", [&](auto sprite) { got.push_back(nameOf(sprite)); });
    int completions = 0;
    loader.LoadAllItems([&] { ++completions; });
    // Queued after the load has begun but before any frame has run.
    loader.AddLoadItem("Egg", [&](auto sprite) { got.push_back(nameOf(sprite)); });
    EXPECT_TRUE(loader.LoadInProgress());
    // Adding 100 instead of 1 makes a wrongly run callback visible: the count would be 101 rather
    // than 1.
    loader.LoadAllItems([&] { completions += 100; });
    EXPECT_EQ(lines(eng::LogType::Error),
              std::vector<std::string>{"Bulk atlas load already in progress for atlas Flowers"});
    engine.tickFrames(20);
    EXPECT_EQ(got, (std::vector<std::string>{"Leaf", "(none)", "Egg"})) << "a late item joins the same pass";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loader.LoadInProgress());
    EXPECT_FALSE(manager->IsBundleLoaded("garden")) << "released after the load";
    EXPECT_EQ(manager->FindRegistration("garden")->ReferenceCount, 0);
    EXPECT_EQ(http->requestCount(kBase + "garden"), 1);

    // Nothing queued: done at once, nothing loaded.
    loader.LoadAllItems([&] { ++completions; });
    // No frame is ticked before this check, so the callback must have run inside LoadAllItems
    // itself.
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(loader.LoadInProgress());
}

// A missing atlas must not strand its callers: the queued item gets null and the completion
// callback still runs.
TEST_F(AssetBundleManagerSpritesTest, ABulkLoadFromAnAtlasThatIsNotThereHandsOutNothingAndStillEnds) {
    SpriteAtlasBulkLoader loader(*manager, "garden", "Trees");
    std::vector<std::string> got;
    loader.AddLoadItem("Leaf", [&](auto sprite) { got.push_back(nameOf(sprite)); });
    bool complete = false;
    loader.LoadAllItems([&] { complete = true; });
    engine.tickFrames(20);
    EXPECT_EQ(got, std::vector<std::string>{"(none)"});
    EXPECT_TRUE(complete);
    EXPECT_TRUE(log.contains("Asset \"Trees\" not found in BundleID garden"));
}

}  // namespace
