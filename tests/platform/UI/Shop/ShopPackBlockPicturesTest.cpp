// The pack blocks' pictures through the real sprite loader: the pack's picture, its panel and each
// content's, and a block shown a second record at once ending with that record's pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "platform/Data/ShopPackItem.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/Shop/ShopItemPackBlock.h"
#include "platform/UI/Shop/ShopOfferBlock.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {
namespace shop_pack_pictures_test {

using VerrinGamePlatform::Managers::ShopViewItemDetail;
using VerrinGamePlatform::UI::ShopItemPackBlock;
using VerrinGamePlatform::UI::ShopOfferBlock;
using Types = VerrinGamePlatform::Enumerations::ShopViewItemTypes;

// Runs the blocks against real sprite loading, with records built by hand, and turns what each
// image holds into a name that can be compared.
class ShopPackBlockPicturesTest : public test::AssetLoaderFixture {
protected:
    // Contents take their pictures from the static sprites, while pack pictures and panels come
    // from two atlases. All are registered before start().
    void SetUp() override {
        for (const char* name : {"HC", "SC"}) staticSprites.Add(name, makeSprite(name));
        addAtlas(address("shopAtlasPath"), {"pack_a", "pack_b"});
        addAtlas(address("panelAtlasPath"), {"panel_a", "panel_b"});
        start();
    }
    // Made as its factory makes it, with the texts and the loader only.
    template <class Block>
    Block& Make() {
        // BuildTemplate puts the component and its children on the object, so it has to run before
        // getComponent can find the block and Init can hand it its services.
        eng::SceneObject& object = engine.createObject(Block::TemplateName);
        Block::BuildTemplate(object);
        Block& block = *object.getComponent<Block>();
        block.Init(&texts, &loader, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return block;
    }
    // Makes a Basic record with one of each item. The picture name also goes into the id, so
    // pack_a and pack_b become two different records.
    static std::shared_ptr<ShopViewItemDetail> Record(const std::string& picture, const std::string& panel,
                                                      const std::vector<std::string>& items) {
        VerrinGamePlatform::Data::ShopPackItem row;
        row.id = "O_BASIC_" + picture;
        row.priceCurrency = "HC_10";
        row.foregroundImage = picture;
        row.backgroundImage = panel;
        for (const std::string& item : items) row.Contents.push_back({item, 1});
        auto record = std::make_shared<ShopViewItemDetail>();
        record->Init(Types::Basic, row);
        record->BindBucketData(nullptr, row.id);
        return record;
    }
    static std::string Picture(const eng::Ref<eng::Image>& image) {
        return image.get() != nullptr ? nameOf(image.get()->sprite) : "<no image>";
    }
    // Lists every slot in order and marks an inactive one with a dash, so the comparison also
    // checks how many slots the block has.
    static std::vector<std::string> SlotPictures(const ShopItemPackBlock& block) {
        std::vector<std::string> seen;
        for (const auto& slot : block.ShopItems)
            seen.push_back(slot.get()->sceneObject().activeSelf() ? Picture(slot.get()->ItemIcon) : "-");
        return seen;
    }
};

// The two records differ in picture, panel and contents, so anything left from the first one is
// visible. Its first slot held SC and its second HC, where the second record wants HC and an
// inactive slot.
TEST_F(ShopPackBlockPicturesTest, AReusedBlockShowsThePicturesOfTheRecordShownLast) {
    ShopItemPackBlock& block = Make<ShopItemPackBlock>();
    // No frame runs between the two calls, so the second record arrives before the first one's
    // drawing has had any time to proceed.
    block.ShowBlock(Record("pack_a", "panel_a", {"SC", "HC", "SC"}));
    block.ShowBlock(Record("pack_b", "panel_b", {"HC"}));
    ASSERT_TRUE(test::tickUntilDone(engine, block.Drawing()));
    // The extra half second gives a late load for the first record the chance to land; if it could
    // still write its sprite, the checks below would see pack_a or panel_a.
    engine.tickSeconds(0.5, 1.0 / 60.0);
    EXPECT_EQ(Picture(block.ItemIcon), "pack_b");
    EXPECT_EQ(Picture(block.PanelBacking), "panel_b");
    EXPECT_EQ(SlotPictures(block), (std::vector<std::string>{"HC", "-", "-", "-", "-"}));
}

// An unknown content is not an error for the drawing: the task still completes successfully, and
// the slot stays active without a sprite.
TEST_F(ShopPackBlockPicturesTest, TheOfferShowsEachContentWithItsPictureAndLeavesAMissingPictureEmpty) {
    ShopOfferBlock& block = Make<ShopOfferBlock>();
    const eng::Task<> drawn = block.SetUp(Record("pack_a", "", {"SC", "HC", "no_such_item"}), {});
    ASSERT_TRUE(test::tickUntilDone(engine, drawn));
    EXPECT_TRUE(drawn.isCompletedSuccessfully());
    EXPECT_EQ(Picture(block.ItemIcon), "pack_a");
    EXPECT_EQ(Picture(block.PanelBacking), "<none>") << "no panel asked for";
    // The third slot is shown but empty, the fourth is inactive because there are only three
    // contents.
    EXPECT_EQ(SlotPictures(block), (std::vector<std::string>{"SC", "HC", "<none>", "-"}));
}

}  // namespace shop_pack_pictures_test
}  // namespace
