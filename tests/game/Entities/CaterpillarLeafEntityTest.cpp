/*
 * Drives a real leaf through its touch life: growing in, being picked up, dragged and dropped,
 * then either feeding the caterpillar or gliding back. The leaf's three callbacks only bump
 * counters, so each outcome is read from those counts together with the leaf's state name and
 * position. Time moves only when a test runs or ticks the engine, so each wait has to outlast the
 * phase it stands for.
 */
#include "game/Entities/CaterpillarLeafEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Scene/SceneObject.h"
#include "tests/game/Entities/CaterpillarFixture.h"

namespace {
namespace leaf_test {

// A leaf in g1's leaf slot at (-1, 0) feeding a caterpillar saved at (0, 0.5), with counted actions.
class CaterpillarLeafEntityTest : public test::CaterpillarFixture {
protected:
    const eng::Vector3 end{0.0f, 0.5f, 0.0f};
    int fed = 0, started = 0, ended = 0;

    // With setUp false the leaf is placed in its slot but gets no end point and no callbacks,
    // which leaves it ungrown.
    CaterpillarLeafEntity& makeLeaf(bool setUp = true) {
        GameEntity* made = markers.CreateNewCaterpillarLeaf({-1.0f, 0.0f, 0.0f}, "S1");
        auto* leaf = dynamic_cast<CaterpillarLeafEntity*>(made);
        EXPECT_NE(leaf, nullptr);
        roomManager->PlaceEntityInSlot(*leaf, SlotType::leaf, "g11-0", false);
        if (setUp)
            leaf->SetupLeaf(end, [this] { ++started; }, [this] { ++ended; }, [this] { ++fed; });
        return *leaf;
    }
    // Reads the container, the part that a drag moves, not the leaf's own scene object.
    eng::Vector3 at(const CaterpillarLeafEntity& leaf) const { return leaf.leafContainer->transform().position(); }
    // Picks the grown leaf up and drops it at the point.
    void dropAt(CaterpillarLeafEntity& leaf, eng::Vector3 point) {
        // The leaf refuses touches while growing, and 0.3 s outlasts that. A failed ASSERT here
        // leaves only this helper; the calling test runs on.
        run(0.3);
        ASSERT_EQ(leaf.CurrentState(), "Idling");
        ASSERT_TRUE(leaf.OnTouchDown({}));
        run(0.1);
        leaf.DragTo(point);
        run(0.1);
        leaf.OnTouchUp({});
    }
};

TEST_F(CaterpillarLeafEntityTest, ALeafReleasedWithinReachFeedsOnceAndFartherAwayGlidesBack) {
    struct Case {
        float distance;  // from the caterpillar, along x
        bool feeds;
    };
    // The pair 2.8 and 2.9 brackets the reach: the first release, at (2.8, 0.5), still feeds and
    // the second does not.
    for (const Case& c : {Case{0.0f, true}, Case{2.8f, true}, Case{2.9f, false}, Case{6.0f, false}}) {
        SCOPED_TRACE("released " + std::to_string(c.distance) + " away");
        fed = started = ended = 0;
        CaterpillarLeafEntity& leaf = makeLeaf();
        // Feeding destroys the leaf, so the held reference is what can still be asked afterwards;
        // the plain one must not be used.
        const eng::Ref<CaterpillarLeafEntity> held(leaf);
        const eng::Vector3 start = leaf.sceneObject().transform().position();
        EXPECT_EQ(start, (eng::Vector3{-1.0f, 0.0f, 0.0f}));
        dropAt(leaf, {end.x + c.distance, end.y, 0.0f});
        EXPECT_EQ(started, 1);
        if (c.feeds) {
            run(0.5);
            EXPECT_EQ(fed, 1);
            EXPECT_TRUE(held.isMissing()) << "the leaf goes with its feeding";
            EXPECT_FALSE(roomManager->GetSlotData(SlotType::leaf, "g11-0").Occupied());
            EXPECT_EQ(ended, 0);
            continue;
        }
        // Returning: a quarter of the remaining way each fixed step, then it snaps to its place.
        run(0.04);
        ASSERT_EQ(leaf.CurrentState(), "Returning");
        const float before = std::hypot(at(leaf).x - start.x, at(leaf).y - start.y);
        engine.tick(0.02);
        const float after = std::hypot(at(leaf).x - start.x, at(leaf).y - start.y);
        EXPECT_NEAR(after, 0.75f * before, 1e-3f);
        run(1.0);
        // Exact equality relies on the final snap, since quartering the gap alone would only
        // approach the start.
        EXPECT_EQ(at(leaf), start);
        EXPECT_EQ(leaf.CurrentState(), "Idling");
        EXPECT_EQ(fed, 0);
        EXPECT_EQ(ended, 1);
        // The next case puts its own leaf in the same slot, so this one is cleaned up first.
        leaf.Cleanup();
        run(0.1);
    }
}

TEST_F(CaterpillarLeafEntityTest, OnlyAnIdleInteractableLeafTakesATouch) {
    CaterpillarLeafEntity& leaf = makeLeaf();
    run(0.06);
    EXPECT_EQ(leaf.CurrentState(), "GrowingIn");
    EXPECT_FALSE(leaf.OnTouchDown({})) << "still growing in";
    run(0.3);
    EXPECT_EQ(leaf.CurrentState(), "Idling");
    TestEntity& other = occupant("butterfly", SlotType::unknown, "");
    inventory->PlaceEntityInTransit(&other, "");
    EXPECT_FALSE(leaf.OnTouchDown({})) << "another entity is being moved";
    inventory->RemoveEntityInTransit();
    leaf.manualInteractable = false;
    EXPECT_FALSE(leaf.OnTouchDown({}));
    leaf.manualInteractable = true;
    EXPECT_TRUE(leaf.OnTouchDown({}));
}

TEST_F(CaterpillarLeafEntityTest, ADragHeldStillForOverASecondIsReleased) {
    CaterpillarLeafEntity& leaf = makeLeaf();
    run(0.3);
    ASSERT_TRUE(leaf.OnTouchDown({}));
    leaf.OnTouchDrag({});
    leaf.DragTo(end);
    run(0.9);
    EXPECT_EQ(leaf.CurrentState(), "Dragging") << "held for less than a second";
    // That makes 1.2 s without movement. No OnTouchUp is sent, so the release comes from the leaf
    // itself.
    run(0.3);
    run(0.5);
    EXPECT_EQ(fed, 1) << "released over the caterpillar, it feeds";
}

TEST_F(CaterpillarLeafEntityTest, NothingHappensBeforeTheLeafIsSetUp) {
    CaterpillarLeafEntity& leaf = makeLeaf(false);
    run(0.5);
    EXPECT_EQ(leaf.leafContainer->transform().localScale(), (eng::Vector3{0.0f, 0.0f, 0.0f})) << "never grown in";
}

}  // namespace leaf_test
}  // namespace
