// Rescaling a pixel buffer: the whole texture or a rectangle of it, into a new texture or in place.
#include "extensions/Extensions/TextureExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprites/Texture.h"
#include "engine/Text/ArgumentException.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Color32;
using eng::FilterMode;
using Mossbrook::Managers::TextureExtensions;

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};

// Red, green along the bottom row; blue, white along the top.
eng::Texture quad() {
    // Texels are listed row by row from the bottom, left to right, so (0, 0) is red and (1, 1) is
    // white.
    return eng::Texture("Quad", 2, 2, {kRed, kGreen, kBlue, kWhite}, false);
}

class TextureExtensionsTest : public test::EngineTest {};

TEST_F(TextureExtensionsTest, CopyAndScaleResamplesIntoANewTextureWithTheFilterGiven) {
    eng::Texture src = quad();
    auto big = TextureExtensions::CopyAndScale(src, 4, 4, FilterMode::Point);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->width(), 4);
    EXPECT_EQ(big->height(), 4);
    EXPECT_TRUE(big->hasMipmaps());
    EXPECT_EQ(big->uploadCount(), 1);
    EXPECT_EQ(big->getPixel(0, 0), kRed);
    EXPECT_EQ(big->getPixel(1, 1), kRed);
    EXPECT_EQ(big->getPixel(2, 0), kGreen);
    EXPECT_EQ(big->getPixel(0, 3), kBlue);
    EXPECT_EQ(big->getPixel(3, 3), kWhite);
    EXPECT_EQ(src.filterMode(), FilterMode::Point) << "the drawing sets the source's filter";
    EXPECT_EQ(src.uploadCount(), 1) << "and uploads the source again";
    EXPECT_EQ(src.width(), 2) << "the source keeps its size";

    auto one = TextureExtensions::CopyAndScale(src, 1, 1, FilterMode::Bilinear);
    // In each channel two of the four texels are 255 and two are 0, so the mean is 127.5, and the
    // tie goes to the even 128.
    EXPECT_EQ(one->getPixel(0, 0), (Color32{128, 128, 128, 255})) << "the mean of the four, halves to even";
}

TEST_F(TextureExtensionsTest, TheWholeAreaGivesTheSamePictureAsCopyAndScale) {
    for (const FilterMode mode : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear}) {
        std::vector<Color32> texels;
        // Fifteen texels fill 5 by 3, and the largest index, 14, keeps each channel within a byte:
        // 238, 73 and 196. Scaling to 7 by 4 is not a whole multiple, so samples fall between
        // texels and a small shift between the two methods would show.
        for (int i = 0; i < 15; ++i)
            texels.push_back({static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 13),
                              static_cast<std::uint8_t>(i * i), 255});
        eng::Texture src("Ramp", 5, 3, texels, true);
        auto whole = TextureExtensions::CopyAndScale(src, 7, 4, mode);
        auto area = TextureExtensions::CopyAndScaleArea(src, 7, 4, {0, 0, 5, 3}, mode);
        EXPECT_EQ(whole->pixels(), area->pixels()) << static_cast<int>(mode);
    }
}

TEST_F(TextureExtensionsTest, AnAreaTakesOnlyItsRectangleCountedFromTheLowerLeft) {
    eng::Texture src = quad();
    // The rectangle is x, y, width, height. With point filtering a one-texel area fills the whole
    // result with that texel.
    auto topRight = TextureExtensions::CopyAndScaleArea(src, 3, 3, {1, 1, 1, 1}, FilterMode::Point);
    for (const Color32 c : topRight->pixels()) EXPECT_EQ(c, kWhite);
    auto bottomRow = TextureExtensions::CopyAndScaleArea(src, 2, 1, {0, 0, 2, 1}, FilterMode::Point);
    EXPECT_EQ(bottomRow->pixels(), (std::vector<Color32>{kRed, kGreen}));
}

TEST_F(TextureExtensionsTest, ScaleResizesTheSourceInPlace) {
    eng::Texture src = quad();
    // The single column has its centre at half of 2 texels, exactly 1.0, which belongs to the
    // right column: green below, white above.
    TextureExtensions::Scale(src, 1, 2, FilterMode::Point);
    EXPECT_EQ(src.width(), 1);
    EXPECT_EQ(src.height(), 2);
    EXPECT_EQ(src.pixels(), (std::vector<Color32>{kGreen, kWhite})) << "each texel centre samples its column";
    EXPECT_EQ(src.uploadCount(), 2) << "uploaded by the drawing and once more with its new texels";

    // Zero and an oversized edge are refused before the source is altered, so it keeps the 1 by 2
    // size from the step above.
    EXPECT_THROW(TextureExtensions::Scale(src, 0, 2), eng::ArgumentException);
    EXPECT_THROW(TextureExtensions::CopyAndScale(src, 2, 5000), eng::ArgumentException);
    EXPECT_EQ(src.width(), 1) << "a refused size changes nothing";
    EXPECT_EQ(TextureExtensions::DEPTH_BUFFER, 32);
}

}  // namespace
