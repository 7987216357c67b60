// The decoration menu and the garden's spots together: Place lights the uncovered spots, a tap on one
// puts the chosen piece on that spot as the spot reads it back, and Remove lights only the filled one;
// Find closes the menu onto the spot holding the selection, and does nothing when none holds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/DecorationEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/DecorationMenuFixture.h"

namespace {
namespace decoration_spot_menu_test {

using Glissom::Entities::DecorationEntity;

class DecorationSpotMenuTest : public test::DecorationMenuFixture {
protected:
    DecorationEntity& Spot(const std::string& guid, bool uncovered) {
        if (uncovered) inventory->AddToSlotsUnlocked(guid);
        auto& spot = makeDecorationSpot<DecorationEntity>(guid, decorations, abilityRules, kFrame);
        // The room's slot id, which names no spot for the decoration rules.
        spot.slotID = "3-" + guid;
        // Listed by its kind, as the garden's entities are when made.
        spot.data.entityType =
            VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT");
        registry.AddEntityToEntityList(spot);
        return spot;
    }
};

TEST_F(DecorationSpotMenuTest, ATappedSpotGetsTheChosenPieceAndShowsItAsItsOwn) {
    const std::string arch = Give("DECOR_040A");
    const std::string stone = Give("DECOR_033A");
    DecorationEntity& covered = Spot("g101", false);
    DecorationEntity& first = Spot("g107", true);
    DecorationEntity& second = Spot("g133", true);
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    opened->ButtonFor(arch)->Press();
    opened->OnPlaceDecor();
    EXPECT_FALSE(covered.running);
    EXPECT_TRUE(first.running && second.running);
    second.OnTouchUp({});
    engine.tickSeconds(0.3, kFrame);
    ASSERT_NE(second.DecorItem(), nullptr) << "placed under the spot's GUID";
    EXPECT_EQ(second.DecorItem()->id, arch);
    EXPECT_EQ(second.data.abilityID, "ABILITY_GLOW") << "the spot took the piece's ability";
    EXPECT_EQ(Held(arch), std::make_pair(1, 1));
    EXPECT_FALSE(first.running || second.running);

    Close();
    ASSERT_NE(Open(true), nullptr);
    opened->OnRemoveDecor();
    EXPECT_FALSE(first.running) << "empty";
    ASSERT_TRUE(second.running);
    second.OnTouchUp({});
    EXPECT_EQ(second.DecorItem(), nullptr);
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 2u);
    EXPECT_EQ(Held(stone), std::make_pair(1, 1));
}

TEST_F(DecorationSpotMenuTest, FindClosesTheMenuOntoTheSpotHoldingTheSelectionAndOnlyThen) {
    const std::string arch = Give("DECOR_040A");
    const std::string stone = Give("DECOR_033A");
    Spot("g107", true);
    Spot("g133", true);
    PlaceOn("g107", stone);
    PlaceOn("g133", arch);
    ASSERT_NE(Open(true), nullptr);
    ASSERT_EQ(opened->CurrentTab(), VerrinGamePlatform::UI::DecorMenuTabs::Forest);
    opened->ButtonFor(arch)->Press();
    // Taken off its spot meanwhile (the stone keeps Find on): no spot holds the selection.
    decorations.PlaceDecorOnSlot("g133", nullptr);
    engine.tickSeconds(0.5, kFrame);
    const auto presses = audio.played.size();
    opened->FindDecorInForest();
    engine.tickSeconds(0.5, kFrame);
    EXPECT_TRUE(menus.IsMenuShowing("DECORATION")) << "nothing to find";
    EXPECT_EQ(audio.played.size(), presses);
    Close();

    PlaceOn("g133", arch);
    ASSERT_NE(Open(true), nullptr);
    ASSERT_TRUE(opened->SelectingDecor());
    EXPECT_EQ(opened->SelectingDecor()->id, arch) << "the forest's selection kept";
    // The menu read a moment first, its slide-in over.
    engine.tickSeconds(0.5, kFrame);
    const auto before = audio.played.size();
    opened->FindDecorInForest();
    EXPECT_TRUE(
        engine.runUntil([&] { return !menus.IsMenuShowing("DECORATION") && !root.ChangingLayer(); }, 600));
    ASSERT_GT(audio.played.size(), before);
    EXPECT_EQ(audio.played[before], "GUI/Button_Activate");
}

}  // namespace decoration_spot_menu_test
}  // namespace
