/*
 * Checks which way rotations turn and how a child's place, turn and scale in the world follow from
 * its parent's. A local point is scaled, then turned, then shifted by the parent, and setting a
 * world value runs those steps backwards to find the local one.
 */
#include "engine/Scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Quaternion;
using eng::Vector3;

class TransformRotationTest : public test::EngineTest {};

void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

TEST(QuaternionTest, APositiveTurnAboutZTurnsXTowardsY) {
    expectNear(Quaternion::angleAxis(90, {0, 0, 1}) * Vector3{1, 0, 0}, {0, 1, 0});
    expectNear(Quaternion::angleAxis(90, {0, 0, 5}) * Vector3{1, 0, 0}, {0, 1, 0});  // the axis is normalised
    // b first, then a.
    const Quaternion a = Quaternion::angleAxis(90, {0, 0, 1});
    const Quaternion b = Quaternion::angleAxis(90, {1, 0, 0});
    // The vector tells the two orders apart. With b first, y turns to z and a leaves it there,
    // giving (0, 0, 1); with a first, y would turn to -x and stay there.
    expectNear((a * b) * Vector3{0, 1, 0}, a * (b * Vector3{0, 1, 0}));
    expectNear(a.inverse() * (a * Vector3{3, 4, 5}), {3, 4, 5});
    EXPECT_EQ(Quaternion::angleAxis(30, {0, 0, 0}), Quaternion::identity());
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), a), 90, 1e-4);
}

TEST_F(TransformRotationTest, WorldValuesComposeThroughTheParents) {
    eng::SceneObject& parent = engine.createObject("parent");
    eng::SceneObject& child = parent.createChild("child");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalRotation(Quaternion::angleAxis(90, {0, 0, 1}));
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({1, 0, 0});
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and shifted by 10 along x.
    expectNear(child.transform().position(), {10, 2, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    expectNear(child.transform().rotation() * Vector3{1, 0, 0}, {0, 1, 0});

    child.transform().setPosition({4, 6, 1});
    expectNear(child.transform().position(), {4, 6, 1});
    // Backwards: (4, 6, 1) less the parent's position is (-6, 6, 1), turned back by 90 degrees it
    // is (6, 6, 1), and halved it is (3, 3, 0.5).
    expectNear(child.transform().localPosition(), {3, 3, 0.5f});
    child.transform().setRotation(Quaternion::identity());
    expectNear(child.transform().rotation() * Vector3{1, 0, 0}, {1, 0, 0});
    expectNear(parent.transform().inverseTransformPoint(parent.transform().transformPoint({1, 2, 3})),
               {1, 2, 3});
}

TEST_F(TransformRotationTest, ATurnedFlatParentKeepsTheLocalAxisItFlattens) {
    eng::SceneObject& parent = engine.createObject("parent");
    eng::SceneObject& child = parent.createChild("child");
    parent.transform().setLocalRotation(Quaternion::angleAxis(90, {0, 0, 1}));
    parent.transform().setLocalScale({1, 1, 0});
    child.transform().setLocalPosition({0, 0, 5});
    child.transform().setPosition({1, 2, 3});
    // Turned back, (1, 2, 3) is (2, -1, 3). The parent's z scale is 0, so no local z can be worked
    // out from the 3, and the old 5 stays. In the world that 5 is multiplied by 0, hence z = 0
    // below.
    expectNear(child.transform().localPosition(), {2, -1, 5});
    expectNear(child.transform().position(), {1, 2, 0});
}

}  // namespace
