// Textures, sprites and atlases read from their files: by address through the catalogue and by path from
// the packaged resources; an atlas lookup makes a new sprite each time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Content/AssetDatabase.h"
#include "engine/Content/PackagedResources.h"
#include "engine/Crypto/Base64.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "engine/Text/ArgumentException.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::AssetType;
using eng::Color32;

// Lays the texels out as four bytes each, r, g, b, a, in list order, and encodes them as the
// "pixels" text of a texture; a 2 × 2 texture makes 16 bytes.
std::string pixelsOf(const std::vector<Color32>& texels) {
    std::vector<std::uint8_t> bytes;
    for (const auto& c : texels) bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
    return eng::Base64::encode(bytes);
}

// Shared by several tests. Leaf sets its pivot and pixels per unit and leaves out the border; Egg
// sets a border and leaves out the other two, so its values show the defaults.
const std::string kAtlas = R"({"texture": {"width": 64, "height": 32, "fill": [10, 20, 30, 255]},
  "sprites": [{"name": "Leaf", "rect": [0, 0, 32, 32], "pivot": [0.5, 0], "pixelsPerUnit": 32},
              {"name": "Egg", "rect": [32, 0, 16, 8], "border": [1, 2, 3, 4]}]})";

class SpriteAtlasTest : public test::ContentEngineTest {};

TEST_F(SpriteAtlasTest, ATextureFileHoldsItsTexelsBottomRowFirst) {
    // Listed row by row from the bottom: the texel at x, y is entry y * 2 + x, and the four differ
    // so that a swapped row or channel shows.
    const std::vector<Color32> texels{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {1, 2, 3, 4}};
    engine.content().addAsset("Tex_Grid", AssetType::Texture,
                              R"({"width": 2, "height": 2, "filterMode": "Point", "mipmaps": false,
                                  "pixels": ")" +
                                  pixelsOf(texels) + "\"}");
    auto handle = engine.content().loadAsset<eng::Texture>("Tex_Grid");
    // The load gets one frame to finish before its result is read.
    engine.tick(0.016);
    auto texture = handle.result();
    ASSERT_NE(texture, nullptr) << handle.error();
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->filterMode(), eng::FilterMode::Point);
    // With "mipmaps" false the only level is the full-size one.
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_EQ(texture->getPixel(0, 0), texels[0]);
    EXPECT_EQ(texture->getPixel(1, 0), texels[1]);
    EXPECT_EQ(texture->getPixel(0, 1), texels[2]);
    EXPECT_EQ(texture->getPixel(1, 1), texels[3]);
    // x = -5 becomes 0 and y = 9 becomes 1, which is entry 1 * 2 + 0 = 2.
    EXPECT_EQ(texture->getPixel(-5, 9), texels[2]) << "coordinates clamp to the edges";
}

TEST_F(SpriteAtlasTest, MalformedTexturesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        // A part of the expected message, so each record must fail for its own reason and not for
        // another.
        const char* reason;
    };
    // Eight bytes, half of the 16 that a 2 × 2 texture needs.
    const std::string twoTexels = pixelsOf({{1, 1, 1, 1}, {2, 2, 2, 2}});
    // After the first, each record is an object with one thing wrong: a size of 0, 4097 or 2.5, a
    // channel of 256, a fill of three numbers, an unknown filter, a number for a flag, or fill and
    // pixels both missing or both given.
    const std::vector<Case> cases{
        {R"([1, 2])", "a texture is an object"},
        {R"({"width": 0, "height": 4, "fill": [0, 0, 0, 0]})", "\"width\" and \"height\""},
        {R"({"width": 4097, "height": 4, "fill": [0, 0, 0, 0]})", "\"width\" and \"height\""},
        {R"({"width": 2.5, "height": 4, "fill": [0, 0, 0, 0]})", "\"width\" and \"height\""},
        {R"({"width": 2, "height": 2, "fill": [0, 0, 256, 0]})", "\"fill\""},
        {R"({"width": 2, "height": 2, "fill": [0, 0, 0]})", "\"fill\""},
        {R"({"width": 2, "height": 2})", "needs \"pixels\" or \"fill\""},
        {R"({"width": 2, "height": 2, "filterMode": "Cubic", "fill": [0, 0, 0, 0]})", "\"filterMode\""},
        {R"({"width": 2, "height": 2, "mipmaps": 1, "fill": [0, 0, 0, 0]})", "\"mipmaps\""},
        {R"({"width": 2, "height": 2, "fill": [0, 0, 0, 0], "pixels": "AAAA"})", "not both"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(eng::Texture::fromText("T", c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
    // Two texels of data for a 2 × 2 texture, and data that is not Base64 at all.
    std::string error;
    EXPECT_EQ(
        eng::Texture::fromText("T", R"({"width": 2, "height": 2, "pixels": ")" + twoTexels + "\"}", error),
        nullptr);
    EXPECT_NE(error.find("\"pixels\""), std::string::npos) << error;
    EXPECT_EQ(eng::Texture::fromText("T", R"({"width": 1, "height": 1, "pixels": "!!!!!!!!"})", error),
              nullptr);
    EXPECT_EQ(eng::Texture::fromText("T", "{\"width\": 1,", error), nullptr) << "not JSON";
}

TEST_F(SpriteAtlasTest, AnAtlasLoadsByAddressAndEveryLookupMakesANewSprite) {
    engine.content().addAsset("Atlas_Garden", AssetType::Atlas, kAtlas);
    auto handle = engine.content().loadAsset<eng::SpriteAtlas>("Atlas_Garden");
    engine.tick(0.016);
    auto atlas = handle.result();
    ASSERT_NE(atlas, nullptr) << handle.error();
    EXPECT_EQ(atlas->name(), "Atlas_Garden");
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"Leaf", "Egg"}));

    auto first = atlas->getSprite("Leaf");
    auto second = atlas->getSprite("Leaf");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get()) << "each lookup hands out a sprite of its own";
    EXPECT_NE(first->instanceId(), second->instanceId());
    EXPECT_EQ(first->texture(), atlas->texture()) << "sprites share the atlas's texture";
    EXPECT_EQ(first->name(), "Leaf");
    EXPECT_EQ(first->rect(), (eng::Rect{0, 0, 32, 32}));
    EXPECT_EQ(first->pixelSize(), (eng::Vector2{32, 32}));
    // Leaf is 32 / 32 = 1 unit on each side; a pivot at 0.5, 0 puts the left edge at -0.5 and the
    // bottom at 0.
    EXPECT_EQ(first->bounds(), (eng::Rect{-0.5f, 0.0f, 1.0f, 1.0f})) << "size / ppu, the pivot at the origin";

    auto egg = atlas->getSprite("Egg");
    ASSERT_NE(egg, nullptr);
    EXPECT_FLOAT_EQ(egg->pixelsPerUnit(), 100.0f) << "the default pixels per unit";
    EXPECT_EQ(egg->pivot(), (eng::Vector2{0.5f, 0.5f}));
    // Pivot times size in pixels: 0.5 * 16 = 8 and 0.5 * 8 = 4.
    EXPECT_EQ(egg->pivotPixels(), (eng::Vector2{8.0f, 4.0f}));
    EXPECT_EQ(egg->border(), (eng::SpriteBorder{1, 2, 3, 4}));
    // 16 and 8 pixels at 100 per unit are 0.16 by 0.08, and the centre pivot moves the corner back
    // by half of each.
    EXPECT_EQ(egg->bounds(), (eng::Rect{-0.08f, -0.04f, 0.16f, 0.08f}));

    EXPECT_EQ(atlas->getSprite("leaf"), nullptr) << "names match exactly";
    EXPECT_EQ(atlas->getSprite("Stone"), nullptr);
    EXPECT_EQ(atlas->getSprite(""), nullptr);

    auto all = atlas->getSprites();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Leaf");
    EXPECT_EQ(all[1]->name(), "Egg");
    // The list is made of new sprites too, not of the ones handed out before.
    EXPECT_NE(all[0].get(), first.get());
}

TEST_F(SpriteAtlasTest, ASpriteOutlivesItsAtlasAndKeepsTheTexture) {
    std::string error;
    auto atlas = eng::SpriteAtlas::fromText("Atlas", kAtlas, error);
    ASSERT_NE(atlas, nullptr) << error;
    auto leaf = atlas->getSprite("Leaf");
    // A weak pointer does not keep the texture alive, so after the atlas is gone only leaf can be
    // holding it.
    std::weak_ptr<eng::Texture> texture = atlas->texture();
    atlas.reset();
    ASSERT_FALSE(texture.expired());
    EXPECT_EQ(leaf->texture()->getPixel(3, 3), (Color32{10, 20, 30, 255}));
}

TEST_F(SpriteAtlasTest, ARepeatedNameKeepsTheFirstEntry) {
    std::string error;
    auto atlas =
        eng::SpriteAtlas::fromText("Atlas", R"({"texture": {"width": 8, "height": 8, "fill": [0, 0, 0, 0]},
      "sprites": [{"name": "A", "rect": [0, 0, 4, 4]}, {"name": "A", "rect": [4, 4, 4, 4]}]})",
                                   error);
    ASSERT_NE(atlas, nullptr) << error;
    // The second A is dropped and the atlas still loads: the rect stays the first one's, and the
    // repeat is only logged.
    EXPECT_EQ(atlas->spriteCount(), 1);
    EXPECT_EQ(atlas->getSprite("A")->rect(), (eng::Rect{0, 0, 4, 4}));
    EXPECT_TRUE(log.contains("lists the sprite 'A' twice"));
}

TEST_F(SpriteAtlasTest, MalformedSpritesAndAtlasesAreRefused) {
    const std::string texture = R"("texture": {"width": 8, "height": 8, "fill": [0, 0, 0, 0]})";
    struct Case {
        std::string entry;
        const char* reason;
    };
    // The texture is 8 × 8, so a width of 9 or an x of -1 reaches past it, and [0, 0, 0, 4] covers
    // nothing. The later entries spoil one field or the shape of the entry, and the message has to
    // say which.
    const std::vector<Case> cases{
        {R"({"name": "A", "rect": [0, 0, 9, 8]})", "outside its texture"},
        {R"({"name": "A", "rect": [-1, 0, 4, 4]})", "outside its texture"},
        {R"({"name": "A", "rect": [0, 0, 0, 4]})", "without area"},
        {R"({"name": "A", "rect": [0, 0, 4]})", "\"rect\""},
        {R"({"name": "A", "rect": [0, 0, "4", 4]})", "\"rect\""},
        {R"({"name": "A", "pivot": [0.5]})", "\"pivot\""},
        {R"({"name": "A", "pixelsPerUnit": 0})", "\"pixelsPerUnit\""},
        {R"({"name": "A", "border": [0, -1, 0, 0]})", "\"border\""},
        {R"({"name": 7})", "\"name\""},
        {R"({"rect": [0, 0, 4, 4]})", "needs a \"name\""},
        {R"("Leaf")", "is an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        // One faulty entry is enough to refuse the whole atlas; it is not just skipped.
        const std::string text = "{" + texture + R"(, "sprites": [)" + c.entry + "]}";
        EXPECT_EQ(eng::SpriteAtlas::fromText("Atlas", text, error), nullptr) << c.entry;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.entry << " -> " << error;
    }
    std::string error;
    // An atlas without a texture, then one whose "sprites" is an object instead of a list.
    EXPECT_EQ(eng::SpriteAtlas::fromText("Atlas", R"({"sprites": []})", error), nullptr);
    EXPECT_EQ(eng::SpriteAtlas::fromText("Atlas", "{" + texture + R"(, "sprites": {}})", error), nullptr);
    EXPECT_EQ(eng::Sprite::fromText("S", R"({"rect": [0, 0, 1, 1]})", error), nullptr) << "no texture";

    engine.content().addAsset("Atlas_Bad", AssetType::Atlas, R"({"texture": 3, "sprites": []})");
    auto handle = engine.content().loadAsset<eng::SpriteAtlas>("Atlas_Bad");
    engine.tick(0.016);
    // Through the content database a refusal arrives as a failed handle, whose error names the
    // asset.
    EXPECT_EQ(handle.status(), eng::AsyncStatus::Failed);
    EXPECT_NE(handle.error().find("The atlas 'Atlas_Bad' cannot be read"), std::string::npos)
        << handle.error();
}

TEST_F(SpriteAtlasTest, PackagedSpritesAndAtlasesLoadByPath) {
    // The record gives neither name nor rect nor pivot, so the checks below show the defaults.
    // load takes the path under resources without the extension.
    content.write("resources/Sprites/Logo.json",
                  R"({"texture": {"width": 20, "height": 10, "fill": [255, 255, 255, 255]},
                      "pixelsPerUnit": 10})");
    content.write("resources/Atlases/Garden.json", kAtlas);
    auto logo = eng::PackagedResources::load<eng::Sprite>("Sprites/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->name(), "Logo") << "named after the file when the record names nothing";
    EXPECT_EQ(logo->rect(), (eng::Rect{0, 0, 20, 10})) << "the whole texture by default";
    // 20 and 10 pixels at 10 per unit are 2 by 1, centred on the default pivot.
    EXPECT_EQ(logo->bounds(), (eng::Rect{-1.0f, -0.5f, 2.0f, 1.0f}));
    auto atlas = eng::PackagedResources::load<eng::SpriteAtlas>("Atlases/Garden");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(eng::PackagedResources::load<eng::SpriteAtlas>("Sprites/Logo"), nullptr) << "not an atlas";
}

TEST_F(SpriteAtlasTest, SamplingTakesTheNearestTexelOrBlendsTheFourAround) {
    eng::Texture texture("Ramp", 2, 1, {{0, 0, 0, 255}, {200, 100, 50, 255}}, false);
    // 0.1 of two texels is 0.2, inside texel 0; 0.9 gives 1.8, inside texel 1; 1.0 gives 2, one
    // past the end, and is held to texel 1.
    EXPECT_EQ(texture.sample(0.1f, 0.5f, eng::FilterMode::Point), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture.sample(0.9f, 0.5f, eng::FilterMode::Point), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(texture.sample(1.0f, 0.5f, eng::FilterMode::Point), (Color32{200, 100, 50, 255}));
    // Texel centres at u = 0.25 and 0.75: halfway is an even blend, the outer quarters clamp.
    EXPECT_EQ(texture.sample(0.5f, 0.5f, eng::FilterMode::Bilinear), (Color32{100, 50, 25, 255}));
    EXPECT_EQ(texture.sample(0.0f, 0.5f, eng::FilterMode::Bilinear), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture.sample(1.0f, 0.5f, eng::FilterMode::Bilinear), (Color32{200, 100, 50, 255}));
    EXPECT_THROW(eng::Texture("Bad", 0, 1), eng::ArgumentException);
    // The list does not hold the two texels that a 2 × 1 texture needs.
    EXPECT_THROW(texture.setPixels({{}}), eng::ArgumentException);
    // A bad size is reported by false here, where the constructor throws.
    EXPECT_FALSE(texture.reinitialize(1, 5000));
    // The pixel list follows the new size: 3 * 3 = 9.
    EXPECT_TRUE(texture.reinitialize(3, 3));
    EXPECT_EQ(texture.pixels().size(), 9u);
}

TEST_F(SpriteAtlasTest, AnAtlasAndASpriteWriteBackAsTextThatReadsTheSame) {
    std::string error;
    auto atlas = eng::SpriteAtlas::fromText("Atlas", kAtlas, error);
    ASSERT_NE(atlas, nullptr) << error;
    // One texel now differs from the fill, so text that wrote only a fill colour would not read
    // back the same.
    atlas->texture()->setPixel(1, 2, {9, 8, 7, 6});
    auto again = eng::SpriteAtlas::fromText("Atlas", atlas->toText(), error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->definitions(), atlas->definitions());
    EXPECT_EQ(again->texture()->pixels(), atlas->texture()->pixels());
    EXPECT_EQ(again->texture()->filterMode(), atlas->texture()->filterMode());

    auto egg = atlas->getSprite("Egg");
    // "Other" would be used only if the text carried no name; it carries Egg.
    auto eggAgain = eng::Sprite::fromText("Other", egg->toText(), error);
    ASSERT_NE(eggAgain, nullptr) << error;
    EXPECT_EQ(eggAgain->definition(), egg->definition()) << "the written name is kept";
    EXPECT_EQ(eggAgain->texture()->getPixel(1, 2), (Color32{9, 8, 7, 6}));
}

}  // namespace
