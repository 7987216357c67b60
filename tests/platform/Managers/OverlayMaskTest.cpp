/*
 * Checks two scene components in a running test engine. The overlay mask is driven by ticks: its
 * first frame places and darkens the sprite, and later calls switch a state at once while the
 * sprite's alpha follows over time. The room gizmos are reached through a single shared instance
 * that takes its rooms from the harness on the first Init and answers path queries from that copy.
 */
#include "platform/Managers/OverlayMask.h"

#include <gtest/gtest.h>

#include "platform/Managers/RoomGizmos.h"
#include "tests/support/RoomHarness.h"

namespace {

using VerrinGamePlatform::Managers::OverlayMask;
using VerrinGamePlatform::Managers::RoomGizmos;

class OverlayMaskTest : public test::EngineTest {};

TEST_F(OverlayMaskTest, TheOverlayStartsDarkAtItsDepthAndFadesWhileItsStateChangesAtOnce) {
    auto& object = engine.createObject("Overlay");
    object.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    auto& sprite = object.addComponent<eng::SpriteRenderer>();
    auto& mask = object.addComponent<OverlayMask>();
    // Both references have to be set before the first tick, which moves the object to depth -12,
    // keeping x and y, and sets the sprite's alpha to 0.
    mask.overlayMaskTransform = &object;
    mask.overlayMaskSprite = &sprite;
    engine.tick(0.02f);
    EXPECT_EQ(object.transform().localPosition(), (eng::Vector3{1.0f, 2.0f, -12.0f}));
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
    EXPECT_EQ(mask.GetGameMapLayer(), "5");

    EXPECT_FLOAT_EQ(mask.SetFadeDuration(0.2f), 0.2f);
    mask.LightUp();
    EXPECT_TRUE(mask.GetIsLight());
    // Half a second in steps of 0.02 outlasts the 0.2 second fade, so the alpha has reached its
    // end value.
    engine.tickSeconds(0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sprite.color.a, 1.0f);
    mask.Darken();
    EXPECT_FALSE(mask.GetIsLight());
    engine.tickSeconds(0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.0f);
}

class RoomGizmosTest : public test::RoomHarness {};

TEST_F(RoomGizmosTest, TheHolderIsOneObjectAndCopiesTheRoomsOnce) {
    RoomGizmos& gizmos = RoomGizmos::Instance();
    EXPECT_EQ(&RoomGizmos::Instance(), &gizmos);
    EXPECT_EQ(gizmos.sceneObject().name(), "gizmosObj");
    Room("g1", 0.0f, 0.0f);
    Room("g2", 5.0f, 0.0f);
    rooms->GenerateInitiateInfo();
    gizmos.Init(rooms->OuterWallArray(), rooms->InnerWallArrays(), rooms->GetRoomMap());
    Room("g3", 10.0f, 0.0f);
    // The third room exists by now, yet this second Init changes nothing and the count stays at 2.
    gizmos.Init(rooms->OuterWallArray(), rooms->InnerWallArrays(), rooms->GetRoomMap());
    EXPECT_EQ(gizmos.Rooms().size(), 2u);
    EXPECT_EQ(gizmos.Finder().FindPath(1, 2), (std::vector<int>{1, 2}));
}

}  // namespace
