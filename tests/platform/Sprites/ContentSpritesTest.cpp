// The shipped content's pictures: every set of the tables has its collection-book atlas with each of its
// species' sprites, the creature icons load, and the packaged sizes list every species image.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Content/PackagedResources.h"
#include "engine/Content/TextAsset.h"
#include "engine/Json/Value.h"
#include "extensions/Extensions/SpriteAtlasExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Sprites/AssetLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/SpriteContent.h"

namespace {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Sprites::AssetLoader;

// Runs the loader against the shipped content instead of fake assets. The loader is used as
// constructed, with no Init call. Members are destroyed in reverse order, so it goes away before
// the engine it loads through.
class ContentSpritesTest : public ::testing::Test {
protected:
    eng::Engine engine{test::shippedContentOptions()};
    test::LogCapture log;
    AssetLoader loader;
};

TEST_F(ContentSpritesTest, EverySpeciesHasItsPicturesAndSize) {
    const auto sizesText = eng::PackagedResources::load<eng::TextAsset>(AssetLoader::SPRITE_SIZE_FILENAME);
    ASSERT_NE(sizesText, nullptr);
    const auto sizes = AssetLoader::ParseSpriteSizes(sizesText->text());
    ASSERT_TRUE(sizes);
    const eng::json::Value species = test::readShippedTable("SpeciesData");
    const auto* items = species.find("_items");
    ASSERT_NE(items, nullptr);
    // With an empty table the loop below would check nothing and still pass, so that is ruled out
    // first.
    ASSERT_FALSE(items->asArray()->empty());
    for (const eng::json::Value& record : *items->asArray()) {
        const std::string id = *record.find("id")->asString();
        const std::string set = *record.find("region")->asString();
        SCOPED_TRACE(id);
        // The atlas is requested again for each species, even when the set repeats, which keeps
        // every record's check independent of the others.
        auto atlas = loader.GetGlissompediaSetAtlas(set, {});
        ASSERT_TRUE(test::tickUntilDone(engine, atlas));
        ASSERT_NE(atlas.result(), nullptr);
        // The empty suffix stands for the plain picture; for 012 the names run from 012 to
        // 012-pupa.
        for (const char* suffix : {"", "-butterfly", "-portrait", "-caterpillar", "-pupa"})
            EXPECT_NE(
                Quorrel::Extensions::SpriteAtlasExtensions::GetSpriteCached(atlas.result(), id + suffix),
                nullptr)
                << suffix;
        // The key has to be spelled as the packaged table spells it, for example the sets path
        // followed by /Meadow/012.png.
        const auto size = sizes->find(VerrinConstants::addresses().at("glissompediaSetsPath") + "/" + set +
                                      "/" + id + ".png");
        ASSERT_NE(size, sizes->end());
        EXPECT_GT(size->second.first, 0);
    }
}

TEST_F(ContentSpritesTest, TheCreatureIconsLoad) {
    auto icon = loader.GetBeeFlySprite();
    // The icon arrives through a task, so frames must be ticked before its result can be read.
    ASSERT_TRUE(test::tickUntilDone(engine, icon));
    ASSERT_NE(icon.result(), nullptr);
    EXPECT_EQ(icon.result()->name(), "beeflyb");
}

}  // namespace
