/*
 * Drives one seed item through RefreshItem, which takes the seed type, the owned count and the
 * points, and reads back its texts, icon and pressed look. The picture comes from an atlas that
 * loads over time, so a test calls settle before it looks at the icon. Several tests put something
 * in the way of that load: a newer refresh, a missing picture, a failing atlas, or the destruction
 * of the item. Drag notices are gathered as strings in a shared list, so their order and their
 * arguments are compared together.
 */
#include "platform/UI/MiniEventSeedItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {

using VerrinGamePlatform::UI::MiniEventSeedItem;

// A seed item of our layout over a plant atlas holding the common and rare seed pictures.
class MiniEventSeedItemTest : public test::AssetLoaderFixture {
protected:
    MiniEventSeedItem* item = nullptr;
    std::vector<std::string> drags;

    void SetUp() override {
        addAtlas(address("miniEventPlantAtlasPath"), {"MiniGame_SeedGlow_White", "MiniGame_SeedGlow_Blue"});
        start();
        item = &MiniEventSeedItem::Build(engine.createObject("Row"), "Seed", {0.5f, 0.5f});
        item->Init(&loader);
        // The handlers write into this fixture's list. The start notice carries the seed type and
        // the sprite in use, so a drag begun with the wrong picture would show in the text.
        item->OnDragStartedAction += [this](int seed, std::shared_ptr<eng::Sprite> sprite) {
            drags.push_back("start " + std::to_string(seed) + " " + nameOf(sprite));
        };
        item->OnDragEndedAction += [this] { drags.push_back("end"); };
    }
    // Runs a quarter of a second of ticks, enough for a picture load to finish in these tests.
    void settle() { engine.tickSeconds(0.25); }
    eng::Image& icon() { return *item->SeedIcon; }
    bool pressedLookOff() { return item->_buttonDownStateHandler->disabled; }
};

TEST_F(MiniEventSeedItemTest, AnOwnedSeedShowsItsCountPointsAndPictureAndDrags) {
    item->RefreshItem(2, 3, 40);
    settle();
    EXPECT_EQ(item->SeedNum->text, "3");
    EXPECT_EQ(item->GivenPoints->text, "+40");
    EXPECT_EQ(item->GetSeedNum(), 3);
    EXPECT_EQ(nameOf(icon().sprite), "MiniGame_SeedGlow_Blue") << "rare_seed from the plant atlas";
    EXPECT_FLOAT_EQ(icon().color.a, 1.0f);
    EXPECT_FALSE(pressedLookOff());

    // Pressing alone starts the drag and releasing ends it; no movement is needed in between.
    item->onPointerDown({});
    item->onPointerUp({});
    EXPECT_EQ(drags, (std::vector<std::string>{"start 2 MiniGame_SeedGlow_Blue", "end"}));
}

TEST_F(MiniEventSeedItemTest, WithoutSeedsItIsFadedHasNoPressedLookAndStartsNoDrag) {
    // A negative count is treated like 0. Only the alpha changes for an empty item, so the red
    // channel has to stay at 1.
    for (int count : {0, -2}) {
        drags.clear();
        item->RefreshItem(0, count, 10);
        settle();
        EXPECT_EQ(nameOf(icon().sprite), "MiniGame_SeedGlow_White") << count;
        EXPECT_FLOAT_EQ(icon().color.a, MiniEventSeedItem::EMPTY_ALPHA) << count;
        EXPECT_FLOAT_EQ(icon().color.r, 1.0f) << count;
        EXPECT_TRUE(pressedLookOff()) << count;
        // Called directly rather than through the pointer, so the refusal has to lie in these
        // methods. The end is not announced either when no drag was started.
        item->OnDragStarted();
        item->OnDragEnded();
        EXPECT_TRUE(drags.empty()) << count;
    }
    item->RefreshItem(0, 1, 10);
    settle();
    EXPECT_FLOAT_EQ(icon().color.a, 1.0f) << "a seed got back";
    EXPECT_FALSE(pressedLookOff());
}

// No time passes between the two refreshes, so the load for type 2 is overtaken. Its blue picture
// and its faded look for 0 seeds must not land on top of the newer state.
TEST_F(MiniEventSeedItemTest, OnlyTheLastRedrawsPictureAndLookApply) {
    item->RefreshItem(2, 0, 40);
    item->RefreshItem(0, 5, 10);
    settle();
    EXPECT_EQ(nameOf(icon().sprite), "MiniGame_SeedGlow_White");
    EXPECT_FLOAT_EQ(icon().color.a, 1.0f);
    EXPECT_EQ(item->SeedNum->text, "5");
}

TEST_F(MiniEventSeedItemTest, APictureThatDoesNotLoadLeavesTheIconEmpty) {
    item->RefreshItem(2, 1, 40);
    settle();
    // Makes sure a picture was there first; otherwise the empty icon below would prove nothing
    // about clearing the old one.
    ASSERT_NE(icon().sprite, nullptr);
    item->RefreshItem(4, 1, 160);  // legendary_seed: not in the atlas
    settle();
    EXPECT_EQ(icon().sprite, nullptr);
    EXPECT_FLOAT_EQ(icon().color.a, 1.0f);
    EXPECT_EQ(item->GivenPoints->text, "+160");
}

TEST_F(MiniEventSeedItemTest, AnAtlasThatFailsToLoadLeavesTheIconEmpty) {
    MiniEventSeedItem& other = MiniEventSeedItem::Build(engine.createObject("Row2"), "Seed", {0.5f, 0.5f});
    other.Init(&loader);
    // A sprite left from before must be cleared by a failed load, not kept. The alpha is still 1
    // because two seeds are owned.
    other.SeedIcon->sprite = makeSprite("stale");
    engine.content().failKey(address("miniEventPlantAtlasPath"), "broken");
    other.RefreshItem(1, 2, 20);
    settle();
    EXPECT_EQ(other.SeedIcon->sprite, nullptr);
    EXPECT_FLOAT_EQ(other.SeedIcon->color.a, 1.0f);
}

TEST_F(MiniEventSeedItemTest, AnItemDestroyedWhileItsPictureLoadsLeavesItAlone) {
    // The icon lives elsewhere, so what the load would have done stays visible.
    eng::Image& outside = engine.createObject("Outside").addComponent<eng::Image>();
    // Four distinct values, so that a change to the alpha or the red channel by the late load
    // would be noticed.
    outside.color = eng::Color{0.2f, 0.4f, 0.6f, 0.8f};
    item->SeedIcon = outside;
    // The load is held open, the item destroyed, and only then is the load completed, so its
    // completion runs with the item already gone. With 0 seeds it would otherwise have set both a
    // picture and the faded alpha.
    engine.content().holdKey(address("miniEventPlantAtlasPath"));
    item->RefreshItem(0, 0, 10);
    settle();
    item->sceneObject().destroy();
    settle();
    engine.content().completeHeld(address("miniEventPlantAtlasPath"));
    settle();
    EXPECT_EQ(outside.sprite, nullptr);
    EXPECT_FLOAT_EQ(outside.color.a, 0.8f);
    EXPECT_FLOAT_EQ(outside.color.r, 0.2f);
}

// Types outside 0 to 4, on either side, fall back to the common name.
TEST(MiniEventSeedTypeNameTest, NamesTheFiveTypesAndReadsOthersAsCommon) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "common"}, {1, "uncommon"},  {2, "rare"},
                                                            {3, "epic"},   {4, "legendary"}, {5, "common"},
                                                            {-1, "common"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(MiniEventSeedItem::SeedTypeName(type), name) << type;
}

}  // namespace
