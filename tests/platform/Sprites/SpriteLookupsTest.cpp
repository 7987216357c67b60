// The always-loaded sprite lookups: first entry wins, exact keys, the level atlases searched in order,
// and the addressable atlas lookup's load, unload and sprite errors.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Content/AssetType.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"
#include "platform/Sprites/AddressableSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteAtlasLookup.h"
#include "platform/Sprites/StaticSpriteLookup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SpriteContent.h"

namespace {

using namespace VerrinGamePlatform::Sprites;

std::shared_ptr<eng::SpriteAtlas> atlas(const std::string& name, const std::vector<std::string>& sprites) {
    std::string error;
    auto made = eng::SpriteAtlas::fromText(name, test::atlasText(sprites), error);
    EXPECT_NE(made, nullptr) << error;
    return made;
}

class SpriteLookupsTest : public test::EngineTest {};

TEST_F(SpriteLookupsTest, AKeyAnswersItsFirstEntryAndComparesExactly) {
    auto first = atlas("First", {"a"});
    auto second = atlas("Second", {"a"});
    StaticSpriteAtlasLookup lookup;
    lookup.Add("Buttons", first);
    lookup.Add("Buttons", second);
    struct Case {
        const char* key;
        std::shared_ptr<eng::SpriteAtlas> expected;
        bool found;
    };
    const Case cases[] = {{"Buttons", first, true},
                          {"buttons", nullptr, false},
                          {"", nullptr, false},
                          {"Backings", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(lookup.Item(c.key), c.expected);
        std::shared_ptr<eng::SpriteAtlas> out = second;
        EXPECT_EQ(lookup.TryGetAsset(c.key, out), c.found);
        EXPECT_EQ(out, c.expected) << "a miss leaves the default";
    }
}

TEST_F(SpriteLookupsTest, SpritesComeThroughTheCacheAndMissesAreNothing) {
    StaticSpriteAtlasLookup lookup;
    lookup.Add("SetSymbols", atlas("SetSymbols", {"Meadow", "Fest"}));
    auto once = lookup.GetSprite("SetSymbols", "Meadow");
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(lookup.GetSprite("SetSymbols", "Meadow"), once) << "one sprite object per name and atlas";
    EXPECT_EQ(lookup.GetSprite("SetSymbols", "Lake"), nullptr);
    EXPECT_EQ(lookup.GetSprite("SetSymbols", ""), nullptr);
    EXPECT_EQ(lookup.GetSprite("Unknown", "Meadow"), nullptr) << "an unknown atlas is nothing, not an error";

    StaticSpriteLookup sprites;
    std::string error;
    auto hc = eng::Sprite::fromText("HC", test::spriteText(), error);
    sprites.Add("HC", hc);
    EXPECT_EQ(sprites.Item("HC"), hc);
    EXPECT_EQ(sprites.Item("SC"), nullptr);
}

TEST_F(SpriteLookupsTest, TheLevelAtlasesAreSearchedInTheirListedOrder) {
    StaticSpriteAtlasLookup lookup;
    auto first = atlas("Level1", {"shared", "only1"});
    auto second = atlas("Level2", {"shared", "only2"});
    lookup.Add("Level1", first);
    lookup.Add("Level2", second);
    EXPECT_EQ(lookup.GetSpriteFromLevelAssets("only2"), nullptr) << "no level atlases listed yet";

    lookup._layerAtlasNames = {"Level1", "Level2"};
    struct Case {
        const char* sprite;
        const eng::SpriteAtlas* from;
    };
    const Case cases[] = {
        {"shared", first.get()}, {"only1", first.get()}, {"only2", second.get()}, {"none", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        auto sprite = lookup.GetSpriteFromLevelAssets(c.sprite);
        if (c.from == nullptr) {
            EXPECT_EQ(sprite, nullptr);
            continue;
        }
        EXPECT_EQ(sprite, Quorrel::Extensions::SpriteAtlasExtensions::GetSpriteCached(c.from, c.sprite));
    }

    lookup._layerAtlasNames = {"Missing", "Level2"};
    try {
        lookup.GetSpriteFromLevelAssets("only2");
        FAIL() << "a listed name the lookup lacks stops the search";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "Static Atlas name Missing not found, add it to level atlas list in inspector");
    }
}

TEST_F(SpriteLookupsTest, TheSpriteListFormsCopyTheAtlasSprites) {
    StaticSpriteAtlasLookup lookup;
    lookup.Add("Goals", atlas("Goals", {"a", "b", "c"}));
    EXPECT_EQ(lookup.GetSprites("Goals").size(), 3u);
    auto named = lookup.GetSprites("Goals", "b");
    ASSERT_EQ(named.size(), 3u) << "as long as the atlas";
    ASSERT_NE(named[0], nullptr);
    EXPECT_EQ(named[0]->name(), "b");
    EXPECT_EQ(named[1], nullptr);
    std::vector<std::shared_ptr<eng::Sprite>> two(2);
    EXPECT_EQ(lookup.GetSprites("Goals", two), 2);
    EXPECT_TRUE(lookup.GetSprites("Unknown").empty());
}

class AddressableSpriteAtlasLookupTest : public test::ContentEngineTest {};

TEST_F(AddressableSpriteAtlasLookupTest, AtlasesAreUsableOnlyOnceLoadedAndUntilUnloaded) {
    engine.content().addAsset("Atlas_Icons", eng::AssetType::Atlas, test::atlasText({"star"}));
    AddressableSpriteAtlasLookup lookup;
    lookup.Add("Icons", eng::AssetReferenceT<eng::SpriteAtlas>("Atlas_Icons"));
    try {
        lookup.GetSprite("Icons", "star");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "no atlas loaded for key Icons. make sure you call LoadAtlas(key) before using it");
    }
    lookup.LoadAtlas("Icons");
    engine.tickFrames(2, 0.016);
    ASSERT_NE(lookup.GetSprite("Icons", "star"), nullptr);
    EXPECT_EQ(lookup.GetSprite("Icons", "moon"), nullptr);
    lookup.UnloadAtlas("Icons");
    EXPECT_THROW(lookup.UnloadAtlas("Icons"), std::out_of_range);
}

TEST_F(AddressableSpriteAtlasLookupTest, AFailedLoadReachesTheUnhandledErrorLog) {
    engine.content().addAsset("Atlas_Broken", eng::AssetType::Atlas, test::atlasText({"star"}));
    engine.content().failKey("Atlas_Broken", "gone");
    AddressableSpriteAtlasLookup lookup;
    lookup.Add("Broken", eng::AssetReferenceT<eng::SpriteAtlas>("Atlas_Broken"));
    lookup.LoadAtlas("Broken");
    engine.tickFrames(2, 0.016);
    EXPECT_TRUE(log.contains("atlas failed to load for key: Broken"));
    EXPECT_TRUE(lookup.loadedAtlases().empty());
}

}  // namespace
