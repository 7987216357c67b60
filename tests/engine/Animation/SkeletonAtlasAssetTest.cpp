// Skeleton atlas files: read through the content like every kind, refused with a reason when malformed.
#include <gtest/gtest.h>

#include "engine/Animation/SkeletonAtlasAsset.h"
#include "engine/Content/AssetDatabase.h"
#include "engine/Content/AssetType.h"
#include "tests/support/EngineTest.h"

namespace {

class SkeletonAtlasAssetTest : public test::EngineTest {};

TEST_F(SkeletonAtlasAssetTest, TheContentReadsItsPagesAndRegions) {
    EXPECT_EQ(eng::parseAssetType("skeletonAtlas"), eng::AssetType::SkeletonAtlas);
    engine.content().addAsset("Moth_Blue", eng::AssetType::SkeletonAtlas,
                              R"({"pages": ["Moth.png"], "regions": ["wing", "body"]})");
    auto handle = engine.content().loadAsset<eng::SkeletonAtlasAsset>("Moth_Blue");
    // The handle is filled while the engine ticks, so the result is read only after frames have
    // passed.
    engine.tickFrames(2, 0.016);
    ASSERT_NE(handle.result(), nullptr) << handle.error();
    EXPECT_TRUE(handle.result()->hasRegion("body"));
    EXPECT_FALSE(handle.result()->hasRegion("tail"));
    std::string error;
    // Writes the loaded atlas out and parses it again, so toText() must produce text that
    // fromText() accepts with the same pages.
    auto again = eng::SkeletonAtlasAsset::fromText("again", handle.result()->toText(), error);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pages(), handle.result()->pages());
}

TEST_F(SkeletonAtlasAssetTest, MalformedFilesAreRefused) {
    // Among these are an array in place of the object, an object without "regions", a page that is
    // a number and "pages" given as a plain string. Each must return null and also fill in the
    // error, so a caller can report why.
    for (const char* text : {"", "[]", R"({"pages": []})", R"({"pages": [1], "regions": []})",
                             R"({"pages": "a", "regions": []})"}) {
        std::string error;
        EXPECT_EQ(eng::SkeletonAtlasAsset::fromText("A", text, error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
