// A set page's tile as the set page makes it: an undiscovered species' looks in an open and in a locked
// set, the attention badge from the book stages reached and claimed, a narrow tile's name, a tile
// reused while its picture loads (it never ends with the old species' picture), and its presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Content/AssetType.h"
#include "engine/Input/Input.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Enumerations/SetType.h"
#include "platform/UI/UISwipeController.h"
#include "tests/platform/UI/Book/SetsBookFixture.h"

namespace {
namespace page_container_set_button_test {

using VerrinGamePlatform::Enumerations::SetType;

// Makes set page tiles through their injected factory and reads the result from the tile's public
// parts. Sets, species and atlases are registered before Start, which readies the book that each
// tile is bound to. The tests on looks then call ManualStart and run some frames, because the
// picture arrives through the content loader and not at once. The press test skips ManualStart and
// calls the tile's press handler directly, recording opened pages through a hook.
class PageContainerSetButtonTest : public test::SetsBookFixture {
protected:
    // Leaves ManualStart to the caller, so that a test can first set the tile's width or its hook.
    PageContainerSetButton& Tile(const std::shared_ptr<SpeciesItem>& species, const std::string& setID) {
        return container.resolve<PageContainerSetButton::Factory>().Create(book, nullptr, species, setID);
    }
    static std::string PictureOf(const PageContainerSetButton& tile) {
        const auto& sprite = tile.speciesIcon->sprite;
        return sprite ? sprite->name() : "<none>";
    }
};

TEST_F(PageContainerSetButtonTest, AnUndiscoveredRareSpeciesLooksLockedAndFadesByItsSet) {
    auto open = AddSet("OPEN", 1, static_cast<int>(SetType::NORMAL), 1);
    auto shut = AddSet("SHUT", 2, static_cast<int>(SetType::NORMAL), 2);
    // The score threshold is what sets the two cases apart: the same rarity is expected fully
    // opaque in OPEN and at a quarter alpha in SHUT.
    shut->unlockScore = 500;
    auto rare = AddSpecies("r01", "OPEN", 1, "Rare");
    auto rareShut = AddSpecies("r02", "SHUT", 1, "Rare");
    AddSetAtlas("OPEN", {"r01"});
    AddSetAtlas("SHUT", {"r02"});
    // The path is a pattern with a "{0}" placeholder of three characters, which the rarity
    // replaces. Both steps fail loudly: at() throws if the key is missing, and replace() throws if
    // find() found no placeholder.
    std::string overlay = VerrinGamePlatform::Constants::VerrinConstants::addresses().at("setsOverlayPath");
    overlay.replace(overlay.find("{0}"), 3, "Rare");
    engine.content().addAsset(overlay, eng::AssetType::Sprite, test::spriteText());
    Start();
    struct Case {
        std::shared_ptr<SpeciesItem> species;
        std::string set;
        float alpha;
    } cases[] = {{rare, "OPEN", 1.0f}, {rareShut, "SHUT", 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        PageContainerSetButton& tile = Tile(c.species, c.set);
        tile.ManualStart();
        // Gives the atlas and overlay loads frames in which to finish; the picture is compared
        // right after.
        Frames(8);
        EXPECT_EQ(PictureOf(tile), c.species->id);
        EXPECT_EQ(tile.IconMaterial, "locked");
        // The icon is darkened alike in both sets, while its alpha follows the set. The shadow is
        // fully transparent in both.
        EXPECT_FLOAT_EQ(tile.speciesIcon->color.r, 0.2f);
        EXPECT_FLOAT_EQ(tile.speciesIcon->color.a, c.alpha);
        EXPECT_FLOAT_EQ(tile.speciesShadow->color.a, 0.0f);
        EXPECT_TRUE(tile.RarityOverlay->sceneObject().activeSelf());
        EXPECT_FALSE(tile.speciesNameLabel->enabled());
        EXPECT_FALSE(tile.Level5->activeSelf());
        EXPECT_FALSE(tile.AttentionBadge->activeSelf());
    }
}

TEST_F(PageContainerSetButtonTest, TheBadgeCountsBookStagesReachedAndNotClaimedAndANarrowTileWidensItsName) {
    AddSet("OPEN", 1, static_cast<int>(SetType::NORMAL), 1);
    auto species = AddSpecies("d01", "OPEN", 1);
    AddSetAtlas("OPEN", {"d01"});
    Start();
    // The badge counts from the claimed figure up to the highest stage, both included: 3 and 2
    // give 3 - 2 + 1 = 2, 5 and 1 give 5, and 3 and 4 give 0, which hides the badge. The widths
    // show that 90 moves the name's edges out by 6 on each side, while 112 and 150 leave them
    // alone.
    struct Case {
        int highest, claimed, badge;
        bool shown;
        float width;
        eng::Vector2 offsets;
    } cases[] = {{3, 2, 2, true, 90.0f, {-6.0f, 6.0f}},
                 {3, 4, 0, false, 150.0f, {0.0f, 0.0f}},
                 {5, 1, 5, true, 112.0f, {0.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        // The stages are set before the tile is made, so that its start already meets this case's
        // figures.
        Mature("d01", c.highest, c.claimed);
        PageContainerSetButton& tile = Tile(species, "OPEN");
        // The width must be in place before ManualStart, because the name's offsets are expected
        // to follow from it.
        tile.rect->setSizeDelta({c.width, 75.0f});
        tile.ManualStart();
        Frames(4);
        EXPECT_EQ(tile.AttentionCount(), c.badge);
        EXPECT_EQ(tile.AttentionBadge->activeSelf(), c.shown);
        // The label is compared just when the badge shows; what a hidden badge's text holds is
        // left open.
        if (c.shown) {
            EXPECT_EQ(tile.AttentionBadgeLabel->text, std::to_string(c.badge));
        }
        EXPECT_EQ(tile.NameLabelOffsets, c.offsets);
        EXPECT_TRUE(tile.speciesNameLabel->enabled());
        EXPECT_EQ(tile.IconMaterial, "unlocked");
        EXPECT_FLOAT_EQ(tile.speciesShadow->color.a, 0.8f);
        // The fifth stage has its own mark: a highest stage of 5 shows it and 3 does not.
        EXPECT_EQ(tile.Level5->activeSelf(), c.highest > 4);
    }
}

TEST_F(PageContainerSetButtonTest, ATileReusedWhileItsPictureLoadsNeverShowsTheOldSpecies) {
    AddSet("OPEN", 1, static_cast<int>(SetType::NORMAL), 1);
    auto first = AddSpecies("a01", "OPEN", 1);
    auto second = AddSpecies("a02", "OPEN", 2);
    AddSetAtlas("OPEN", {"a01", "a02"});
    Start();
    // Holding the atlas before the first ManualStart keeps its load pending until completeHeld, so
    // the tile can be reused in between.
    engine.content().holdKey(SetAtlasAddress("OPEN"));
    PageContainerSetButton& tile = Tile(first, "OPEN");
    tile.ManualStart();
    Frames(2);
    // The page turns: the same tile now shows the next species while the first picture still loads.
    tile.Setup(book, nullptr, second, "OPEN");
    tile.ManualStart();
    Frames(2);
    // While the load is held, the reused tile must be blank and not show either species.
    EXPECT_EQ(PictureOf(tile), "<none>");
    // Both pictures are in this one atlas, so a late answer to the first request could still find
    // "a01" in it.
    engine.content().completeHeld(SetAtlasAddress("OPEN"));
    // Checked after each single frame, since a look at the end alone would miss the old picture
    // flashing up for a moment.
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        EXPECT_NE(PictureOf(tile), "a01") << frame;
    }
    EXPECT_EQ(PictureOf(tile), "a02");
    EXPECT_EQ(tile.SpeciesID(), "a02");
    // A lower bound, so the test does not fix how many times the display completes across the two
    // starts.
    EXPECT_GE(tile.DisplaysCompleted, 1);
}

TEST_F(PageContainerSetButtonTest, APressOpensTheSpeciesPageButNotDuringASwipeNorOnADecoration) {
    AddSet("OPEN", 1, static_cast<int>(SetType::NORMAL), 1);
    auto species = AddSpecies("p01", "OPEN", 1);
    Start();
    PageContainerSetButton& tile = Tile(species, "OPEN");
    tile.OpenSpeciesPage = [this](const std::string& id) { openedSpecies.push_back(id); };
    tile.SetButtonPressed();
    EXPECT_EQ(openedSpecies, std::vector<std::string>{"p01"});
    // A finger dragging across the book's swipe area.
    eng::display().setSize(1080, 1920);
    auto& swipe = engine.createObject("Swipe").addComponent<VerrinGamePlatform::UI::UISwipeController>();
    // The corners go round the area, x from 200 to 900 and y from 200 to 1700, so the whole drag
    // at y 500 lies inside it.
    swipe.SetCustomBounds({eng::Vector3{200, 200, 0}, eng::Vector3{200, 1700, 0}, eng::Vector3{900, 1700, 0},
                           eng::Vector3{900, 200, 0}});
    swipe.SetMenuActive(true);
    book->swipeController = swipe;
    eng::input().script().drag({{300, 500}, {350, 500}, {450, 500}, {450, 500}});
    for (int i = 0; i < 3; ++i) engine.tick(1.0 / 60.0);
    // An ASSERT and not an EXPECT: without a swipe under way, the next press would prove nothing.
    ASSERT_EQ(swipe.State(), VerrinGamePlatform::UI::UISwipeController::States::Swiping);
    tile.SetButtonPressed();
    // The size is still 1 from the first press, so the press during the swipe added no page.
    EXPECT_EQ(openedSpecies.size(), 1u);
    tile.SetupDecorationButton(book, "DECOR", "OPEN");
    EXPECT_TRUE(tile.IsDecor());
    tile.SetButtonPressed();
    EXPECT_EQ(openedSpecies.size(), 1u);
}

}  // namespace page_container_set_button_test
}  // namespace
