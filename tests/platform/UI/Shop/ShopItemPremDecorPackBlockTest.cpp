// The premium decoration's pack block: its animated display in place of the pack's picture, made once,
// placed under the block and ticking; without a display the picture stays.
#include "platform/UI/Shop/ShopItemPremDecorPackBlock.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Animation/Skeleton.h"
#include "engine/Random/Rng.h"
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"
#include "tests/support/ShopPackBlockFixture.h"

namespace {
namespace shop_prem_decor_block_test {

using VerrinGamePlatform::UI::ShopItemPremDecorPackBlock;
using VerrinGamePlatform::UI::ShopSpineUIAnim;
using VerrinGamePlatform::UI::ShopSpineUIAnimPrefabs;

using ShopItemPremDecorPackBlockTest = test::ShopPackBlockFixture;

// The three cases cover the outcomes of the template lookup. pack_fountain finds a working
// template, pack_arch has none in the list, and pack_broken finds one whose copy carries no
// display component.
TEST_F(ShopItemPremDecorPackBlockTest, TheDecorationsDisplayTakesThePicturesPlaceOnceAndTicks) {
    // A template whose copy holds no display is as good as none.
    prefabs._shopSpineUIAnimList = {ShopSpineUIAnimPrefabs::PremDecorTemplate("pack_fountain"),
                                    {"pack_broken", [](eng::SceneObject&) {}}};
    struct Case {
        const char* picture;
        bool animated;
    };
    for (const Case& c :
         {Case{"pack_fountain", true}, Case{"pack_arch", false}, Case{"pack_broken", false}}) {
        // Each case gets its own block, so no display or picture carries over from the case
        // before.
        ShopItemPremDecorPackBlock& block = Make<ShopItemPremDecorPackBlock>();
        const Record record = MakeRecord("O_PREM_001", Types::PremDecor, {"DECOR_033A:1"}, "PACK_DESC",
                                         [&](ShopPackItem& row) { row.foregroundImage = c.picture; });
        Show(block, record);
        EXPECT_EQ(Text(block._flavourDescription), "Grow faster") << c.picture;
        EXPECT_EQ(Shown(block.ItemIcon), !c.animated) << c.picture;
        ShopSpineUIAnim* display = block._shopSpineUIAnim.get();
        // ASSERT rather than EXPECT, because the rest of the loop body reads through this pointer
        // when a display is expected.
        ASSERT_EQ(display != nullptr, c.animated) << c.picture;
        // Both picture-only cases end here, and their block is destroyed before the next one is
        // made.
        if (display == nullptr) {
            block.sceneObject().destroy();
            continue;
        }
        EXPECT_EQ(display->ShopAnimID(), "pack_fountain");
        EXPECT_EQ(display->sceneObject().parent(), block._packAnimTransform.get());
        auto& skeleton = *display->sceneObject().getComponent<eng::Skeleton>();
        EXPECT_EQ(skeleton.state().getCurrent(0)->name(), "Idle");

        // Redrawn by the catalogue: the same display, no second one.
        record->OnRefresh();
        // The refresh is given a frame to take effect before the pointer and the child count show
        // that nothing was made again.
        engine.tick(kFrame);
        EXPECT_EQ(block._shopSpineUIAnim.get(), display);
        EXPECT_EQ(block._packAnimTransform.get()->childCount(), 1u);

        // One queued number is enough: 6.5 s in quarter-second frames crosses the 6 s interval
        // once, and the drawn 2 names Tick_2.
        eng::Rng::shared().queueInts({2});
        engine.tickSeconds(6.5, 0.25);
        ASSERT_NE(skeleton.state().getCurrent(1), nullptr);
        EXPECT_EQ(skeleton.state().getCurrent(1)->name(), "Tick_2");

        // The reference reads as null once its object is gone, so it can be checked after the
        // destroy, when the plain display pointer must no longer be used.
        const eng::Ref<ShopSpineUIAnim> made(*display);
        block.sceneObject().destroy();
        engine.tick(kFrame);
        EXPECT_EQ(made.get(), nullptr) << "the display goes with its block";
    }
    EXPECT_TRUE(
        log.contains("[ShopItemPremDecorPackBlock] The shop animation template pack_broken has no display"));
}

}  // namespace shop_prem_decor_block_test
}  // namespace
