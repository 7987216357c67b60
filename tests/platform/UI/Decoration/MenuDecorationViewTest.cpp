// The decoration menu opened through the interface root over the real decoration rules: the tab of a
// first opening and of one with new pieces, the bar's buttons, placing, swapping and taking away by a
// spot's tap (each piece held once at every frame, reloaded), the old-prefix repair, the five sorts and
// the cool-down marks.
#include "platform/UI/Decoration/MenuDecorationView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/Decoration/DecorationItemButton.h"
#include "platform/UI/InterfaceButton.h"
#include "tests/support/DecorationMenuFixture.h"

namespace {
namespace menu_decoration_view_test {

using VerrinGamePlatform::Data::DecorationBucket;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::DecorMenuTabs;
using VerrinGamePlatform::UI::InterfaceButton;

// The menu is worked through its own buttons and through the message a tapped spot sends, and the
// results are read from the decoration rules and the saved bucket. Give returns the id of the
// piece itself, which the tests pass on, and not the id of its decoration record.
class MenuDecorationViewTest : public test::DecorationMenuFixture {
protected:
    // The message stands in for a spot in the scene, which is not needed here. Listeners run
    // within the call, so the outcome can be checked at once.
    void TapSpot(const std::string& spot) {
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnDecorSlotTapped, spot);
    }
    // A button's state as the bar shows it: hidden, off or on.
    static std::string Look(const eng::Ref<InterfaceButton>& button) {
        // Asked first, so an inactive button reads "hidden" whether or not it could be pressed.
        if (!button->sceneObject().activeSelf()) return "hidden";
        return button->Interactable() ? "on" : "off";
    }
    // The order is place, remove, find: "hidden on off" means no place button, a usable remove
    // button and a find button that cannot be pressed.
    std::string Bar() const {
        return Look(opened->placeDecorButton) + " " + Look(opened->removeDecorButton) + " " +
               Look(opened->findDecorButton);
    }
    // The piece must be in the tab now shown, as only that tab's buttons are searched. A failed
    // ASSERT returns from this helper and the calling test goes on.
    void Select(const std::string& pieceID) {
        auto* button = opened->ButtonFor(pieceID);
        ASSERT_NE(button, nullptr) << pieceID;
        button->Press();
    }
    // Null when nothing is in transit or when it is not a GameEntity, so tests use it only after a
    // press that puts the marker there.
    VerrinGamePlatform::Entities::GameEntity* Marker() const {
        return dynamic_cast<VerrinGamePlatform::Entities::GameEntity*>(inventory->entityInTransit());
    }
    int Played(const std::string& event) const {
        return static_cast<int>(std::count(audio.played.begin(), audio.played.end(), event));
    }
};

TEST_F(MenuDecorationViewTest, AFirstOpeningFromASpotShowsStorageAndTheSpotsCloseActionRuns) {
    Give("DECOR_033A");
    PlaceOn("g1", Give("DECOR_040A"));
    int closed = 0;
    root.OpenDecorationMenu(
        "", nullptr, [&] { ++closed; }, false);
    ASSERT_NE(Open(false), nullptr);
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Storage);
    // Storage lists only what is not placed, so the piece on g1 is missing here although the
    // player owns it.
    EXPECT_EQ(Shown(), std::vector<std::string>{"DECOR_033A"});
    EXPECT_EQ(opened->placeDecorButton->externalLabel->text, "Place/Swap");
    Close();
    // At least one run is asked for, not exactly one; the action may be called again on the way
    // out.
    EXPECT_GE(closed, 1) << "the spot's close action runs as the menu hides";
}

// Only a spot's opening hands the menu the opener's actions; the bar's passes none.
TEST_F(MenuDecorationViewTest, OnlyASpotsOpeningHandsTheMenuItsActions) {
    int changes = 0;
    // The same two actions are passed as in the second opening, so the empty members below come
    // from the opening by the bar and not from missing arguments.
    ASSERT_NE(Open(true, [&] { ++changes; }, [] {}), nullptr);
    EXPECT_FALSE(opened->OnChangeDecorAction);
    EXPECT_FALSE(opened->OnCloseMenuAction);
    Close();
    ASSERT_NE(Open(false, [&] { ++changes; }, [] {}), nullptr);
    // The ASSERT ends the test here if the action is empty, before it is called below.
    ASSERT_TRUE(opened->OnChangeDecorAction);
    EXPECT_TRUE(opened->OnCloseMenuAction);
    opened->OnChangeDecorAction();
    EXPECT_EQ(changes, 1);
}

// Three rules pick the tab in turn: forest at the bar's first opening, then the tab last shown,
// and storage ahead of both when there are pieces not yet seen.
TEST_F(MenuDecorationViewTest, AFirstOpeningFromTheBarShowsForestAndNewPiecesShowStorageOnce) {
    Give("DECOR_033A");
    PlaceOn("g1", Give("DECOR_040A"));
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Forest);
    EXPECT_EQ(Shown(), std::vector<std::string>{"DECOR_040A"});
    Close();
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Forest) << "the bar reopens the tab last shown";
    Close();

    // The second argument leaves the piece unseen, and it alone makes the count 1; the two given
    // earlier count as seen.
    Give("DECOR_051C", false);
    EXPECT_EQ(decorations.GetUnseenDecorationCount(), 1);
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Storage);
    EXPECT_EQ(decorations.GetUnseenDecorationCount(), 0) << "seen once shown";
    // The lock turns away a switch asked for while it is on, so the tab must still be storage
    // after the call.
    opened->LockTabSwitching(true);
    opened->SwitchToForestTab();
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Storage) << "locked";
    opened->LockTabSwitching(false);
    opened->SwitchToForestTab();
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Forest);
}

TEST_F(MenuDecorationViewTest, TheBarFollowsTheSelectionAndWhatIsPlacedAndEachTabKeepsItsSelection) {
    const std::string stone = Give("DECOR_033A");
    const std::string arch = Give("DECOR_040A");
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    // Place needs a selected piece and remove needs one standing in the forest, so both are off;
    // find is hidden in storage altogether.
    EXPECT_EQ(Bar(), "off off hidden") << "nothing selected, nothing placed";
    Select(stone);
    EXPECT_EQ(Bar(), "on off hidden");
    EXPECT_TRUE(opened->ButtonFor(stone)->SelectionShown());
    EXPECT_EQ(opened->nameLabel->text, "Mossy stone");
    Close();

    // From here each tab has one piece, the stone in storage and the arch in the forest, so a
    // selection carried into the wrong tab would show.
    PlaceOn("g1", arch);
    ASSERT_NE(Open(true), nullptr);
    EXPECT_EQ(opened->CurrentTab(), DecorMenuTabs::Storage);
    ASSERT_TRUE(opened->SelectingDecor());
    EXPECT_EQ(opened->SelectingDecor()->id, stone) << "kept across openings";
    opened->SwitchToForestTab();
    // Remove is usable as soon as anything is placed, but find needs a piece selected to look for.
    EXPECT_EQ(Bar(), "hidden on off") << "placed, but nothing selected in the forest";
    Select(arch);
    EXPECT_EQ(Bar(), "hidden on on");
    opened->SwitchToStorageTab();
    // Each tab has its own selection, so choosing the arch in the forest must not have replaced
    // the stone here, nor may coming back here lose the arch.
    EXPECT_EQ(opened->SelectingDecor()->id, stone);
    opened->SwitchToForestTab();
    EXPECT_EQ(opened->SelectingDecor()->id, arch);
}

// Every frame from the press of Place to after the spot's tap, the bucket as a save would write it holds
// each piece once; the swap puts the spot's piece back in storage in the same call.
TEST_F(MenuDecorationViewTest, PlacingAndSwappingByASpotsTapMoveEachPieceOnceAtEveryFrame) {
    const std::string stone = Give("DECOR_033A");
    const std::string arch = Give("DECOR_040A");
    PlaceOn("g1", arch);
    // The bucket is written to JSON and read into a fresh one, so the count is of what a reload
    // would give. A piece must be in the inventory once and in exactly one of storage and the
    // placed spots: after the swap the stone counts from g1 and the arch from storage.
    const auto heldOnce = [&](const char* when) {
        DecorationBucket reloaded;
        ASSERT_TRUE(eng::json::fromJsonOverwrite(eng::json::toJson(save.decorationBucket), reloaded).ok());
        for (const std::string& piece : {stone, arch}) {
            int held = 0, owned = 0;
            for (const auto& copy : reloaded.decorStorage) held += copy.id == piece;
            for (const auto& [spot, copy] : reloaded.decorPlaced) held += copy.id == piece;
            for (const auto& copy : reloaded.decorInventory) owned += copy.id == piece;
            EXPECT_EQ(held, 1) << piece << " " << when;
            EXPECT_EQ(owned, 1) << piece << " " << when;
        }
    };
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    Select(stone);
    // The press only starts the move: a marker goes in transit and the piece stays in storage
    // until a spot is tapped, which is why it is held once in the frames between.
    opened->OnPlaceDecor();
    ASSERT_NE(inventory->entityInTransit(), nullptr);
    EXPECT_EQ(Marker()->data.entityType, "DECOR_IN_TRANSIT");
    // The marker's state tells the two moves apart, 1 for placing and 0 for taking away further
    // down.
    EXPECT_EQ(Marker()->data.state, 1);
    // The tap comes at frame 20 of 40, before that frame's tick, so 20 frames are checked on each
    // side of it.
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 20) {
            // The tap, the marker's removal and the second tap all happen with no frame between.
            // If the menu were still listening, the second tap would act again and play a second
            // sound.
            TapSpot("g1");
            inventory->RemoveEntityInTransit();
            TapSpot("g1");  // heard once
        }
        engine.tick(kFrame);
        heldOnce(frame < 20 ? "before the tap" : "after the tap");
    }
    EXPECT_FALSE(menus.IsMenuShowing("DECORATION")) << "the press closed the menu";
    ASSERT_NE(decorations.GetDecorOnSlot("g1"), nullptr);
    EXPECT_EQ(decorations.GetDecorOnSlot("g1")->id, stone);
    // One piece left and one came back in the same call, so the size is 1 as before and only the
    // id tells that the swap took place.
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 1u);
    EXPECT_EQ(save.decorationBucket.decorStorage[0].id, arch) << "swapped back into storage";
    EXPECT_EQ(Played("Decoration/Decoration_Place"), 1);
    EXPECT_FALSE(opened->SlotActionWaiting());
    EXPECT_FALSE(opened->SelectingDecor()) << "placing clears the storage selection";

    // Taking away: only the forest's pieces, the forest selection cleared.
    ASSERT_NE(Open(true), nullptr);
    opened->SwitchToForestTab();
    Select(stone);
    // The same two-step way as placing: the press puts out the marker, and the piece leaves g1
    // only when the spot is tapped.
    opened->OnRemoveDecor();
    EXPECT_EQ(Marker()->data.state, 0);
    TapSpot("g1");
    inventory->RemoveEntityInTransit();
    engine.tick(kFrame);
    heldOnce("after taking away");
    EXPECT_EQ(decorations.GetDecorOnSlot("g1"), nullptr);
    // The stone joins the arch in storage, so both pieces are unplaced and the forest is empty.
    EXPECT_EQ(save.decorationBucket.decorStorage.size(), 2u);
    EXPECT_FALSE(opened->SelectingDecor());
}

// Time passes between the press and the tap, so the piece has to be looked for in storage again at
// the tap. Without that the stone would stand on g1 and g2 at once.
TEST_F(MenuDecorationViewTest, APieceNoLongerStoredWhenTheSpotIsTappedIsNotPlacedAgain) {
    const std::string stone = Give("DECOR_033A");
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    Select(stone);
    opened->OnPlaceDecor();
    inventory->RemoveEntityInTransit();
    // Placed elsewhere meanwhile; a second press waits as one action, not two.
    PlaceOn("g2", stone);
    opened->OnPlaceDecor();
    // The action still waiting runs here, finds the stone gone from storage and leaves g1 empty.
    TapSpot("g1");
    EXPECT_EQ(decorations.GetDecorOnSlot("g1"), nullptr);
    EXPECT_EQ(Held(stone), std::make_pair(1, 1));
    EXPECT_EQ(decorations.GetDecorOnSlot("g2")->id, stone);
    // The log line shows that the tap was heard and refused, and not just missed.
    EXPECT_TRUE(log.contains("no longer stored"));
}

// This game's records carry the prefix: only an id naming no record, but one once the prefix goes, is
// written back without it; a sound id and an unknown one stay as saved.
TEST_F(MenuDecorationViewTest, ASavedIdWithAnExtraPrefixIsShownAndSavedWithoutIt) {
    // The four ids cover each outcome: 070B is a record only without the prefix, the doubled one
    // loses a single prefix and becomes DECOR_040A, DECOR_033A is a record as it stands, and 999Z
    // is none either way.
    const std::string bench = Give("DECOR_070B");
    const std::string doubled = Give("DECOR_DECOR_040A");
    const std::string sound = Give("DECOR_033A");
    const std::string unknown = Give("DECOR_999Z");
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    // The inventory and storage hold separate copies of a piece, so both are searched by the
    // piece's own id. An absent decoration id is listed as an empty text, which would not match.
    const auto savedAs = [&](const std::string& pieceID) {
        std::vector<std::string> ids;
        for (const auto& piece : save.decorationBucket.decorInventory)
            if (piece.id == pieceID) ids.push_back(piece.decorID.value_or(""));
        for (const auto& piece : save.decorationBucket.decorStorage)
            if (piece.id == pieceID) ids.push_back(piece.decorID.value_or(""));
        return ids;
    };
    struct Case {
        const std::string& piece;
        const char* shown;
    };
    // The menu was opened before this loop, so the repair has already been made and these are
    // reads only.
    for (const Case& c : {Case{bench, "070B"}, Case{doubled, "DECOR_040A"}, Case{sound, "DECOR_033A"},
                          Case{unknown, "DECOR_999Z"}}) {
        SCOPED_TRACE(c.piece);
        ASSERT_NE(opened->ButtonFor(c.piece), nullptr);
        EXPECT_EQ(opened->ButtonFor(c.piece)->decorNameDebug->text, c.shown);
        EXPECT_EQ(savedAs(c.piece), (std::vector<std::string>{c.shown, c.shown})) << "both saved copies";
    }
    Select(bench);
    EXPECT_EQ(opened->nameLabel->text, "Fern bench");
    // The quote mark directly before 070B is what proves the prefix gone, as "DECOR_070B" would
    // contain the bare id as well.
    EXPECT_NE(eng::json::toJson(save.decorationBucket).find("\"070B\""), std::string::npos);
}

// Equal keys are never compared: each case's pieces differ in the key sorted by.
TEST_F(MenuDecorationViewTest, TheFiveSortsPutTheMissingLast) {
    // Given in an order that matches none of the expected ones, so a list left unsorted would
    // fail.
    for (const char* id : {"DECOR_060A", "DECOR_040A", "DECOR_033A", "DECOR_051C"}) Give(id);
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"DECOR_051C", "DECOR_040A", "DECOR_033A", "DECOR_060A"}))
        << "by name until another sort is picked; no English name last";
    struct Case {
        const char* word;
        std::vector<std::string> order;  // only the pieces whose keys differ
    };
    // Only 040A and 051C are listed for the two ability sorts. The other pieces come after them,
    // and their order between themselves is not checked.
    const Case cases[] = {
        {"ID", {"DECOR_033A", "DECOR_040A", "DECOR_051C", "DECOR_060A"}},
        {"Set", {"DECOR_033A", "DECOR_040A", "DECOR_051C", "DECOR_060A"}},
        {"Ability Name", {"DECOR_040A", "DECOR_051C"}},
        {"Ability Tier", {"DECOR_040A", "DECOR_051C"}},
        {"Name", {"DECOR_051C", "DECOR_040A", "DECOR_033A", "DECOR_060A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Pressing the button opens the list of words, and picking one sorts and closes it again.
        opened->ButtonPressedSortBy();
        EXPECT_TRUE(opened->SortListOpen());
        opened->ButtonPressedSortBySelection(c.word);
        EXPECT_FALSE(opened->SortListOpen());
        const std::vector<std::string> shown = Shown();
        // Four pieces are required before the comparison, which goes only as far as the expected
        // order and would otherwise read past the end of a shorter list.
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_TRUE(std::equal(c.order.begin(), c.order.end(), shown.begin()));
        EXPECT_EQ(opened->Buttons().size(), 4u) << "one button a piece";
        EXPECT_EQ(opened->Buttons().front()->GetAttachedDecorItem().decorID, shown.front());
    }
    EXPECT_EQ(opened->SortByButtonLabel->text, "?DECORATION_NAME");
    opened->ButtonPressedSortBySelection("Colour");
    // Name was the last sort picked and puts 051C first; a fall back to ID would have put 033A
    // there.
    EXPECT_EQ(Shown().front(), "DECOR_051C") << "an unknown word keeps the sort";
}

TEST_F(MenuDecorationViewTest, ARechargingPieceKeepsItsMarkUntilItsCoolDownEndsAndTheTimeCountsDown) {
    const std::string arch = Give("DECOR_040A");
    // The piece has a copy in the inventory and one in storage, and both are marked so that they
    // agree.
    for (auto* list : {&save.decorationBucket.decorInventory, &save.decorationBucket.decorStorage})
        for (auto& piece : *list) {
            piece.abilityInUse = true;
            // With a cool-down of 3600 s the stamp lies 3510 s back, which leaves the 90.
            piece.abilityTimeStamp = now() - 3600 + 90;  // 90 s left
        }
    root.OpenDecorationMenu("", nullptr, nullptr, false);
    ASSERT_NE(Open(false), nullptr);
    EXPECT_TRUE(opened->ButtonFor(arch)->CooldownShown());
    EXPECT_EQ(opened->CooldownButtonCount(), 1u);
    Select(arch);
    EXPECT_TRUE(opened->RechargeShown());
    EXPECT_EQ(opened->abilityLabel->text, "Glows");
    engine.tickSeconds(1.0, kFrame);
    // One second of the 90 has gone, and 89 s reads as 0:01:29.
    EXPECT_EQ(opened->remainingCooldownLabel->text, "0:01:29");
    // 91 s have now passed in all, one more than were left, so the mark, the count and the
    // recharge display must all be gone with nothing pressed.
    engine.tickSeconds(90.0, kFrame);
    EXPECT_FALSE(opened->ButtonFor(arch)->CooldownShown());
    EXPECT_EQ(opened->CooldownButtonCount(), 0u);
    EXPECT_FALSE(opened->RechargeShown());

    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 90061 s is one day, one hour, one minute and one second. The hours get two digits behind a
    // day count but no leading zero without one, so 35999 gives 9:59:59. They are shown even at
    // zero, as 59 s gives 0:00:59.
    for (const Case& c : {Case{86400 + 3661, "1:01:01:01"}, Case{86399, "23:59:59"}, Case{36000, "10:00:00"},
                          Case{35999, "9:59:59"}, Case{59, "0:00:59"}})
        EXPECT_EQ(MenuDecorationView::RemainingText(c.seconds), c.text);
}

}  // namespace menu_decoration_view_test
}  // namespace
