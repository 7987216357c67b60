// The decoration menu and the garden's spots together: Place lights the uncovered spots, a tap on one
// puts the chosen piece on that spot as the spot reads it back, and Remove lights only the filled one.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "game/Entities/DecorationEntity.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/DecorationMenuFixture.h"

namespace {
namespace decoration_spot_menu_test {

using Glissom::Entities::DecorationEntity;

class DecorationSpotMenuTest : public test::DecorationMenuFixture {
protected:
    DecorationEntity& Spot(const std::string& guid, bool uncovered) {
        if (uncovered) inventory->AddToSlotsUnlocked(guid);
        eng::SceneObject& object = engine.createObject("DecorationSlot");
        DecorationEntity::Template().build(object);
        auto& spot = *object.getComponent<DecorationEntity>();
        spot.Init(&decorations, nullptr, &abilityRules, nullptr, nullptr, *map, registry, time, rooms,
                  *runner, localisation, toasts, bubbles, *touches, *interfaceLayer, animator, movement,
                  reticles, rewardIcons, *inventory, expansion, misc, dialogs, pollen, summons, reference,
                  miniEvents, events, decorations, abilityRules, effects, collection, remarkables, audio,
                  analytics, theming);
        spot.data.GUID = guid;
        engine.tick(kFrame);
        // The room's slot id, which names no spot for the decoration rules.
        spot.slotID = "3-" + guid;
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

}  // namespace decoration_spot_menu_test
}  // namespace
