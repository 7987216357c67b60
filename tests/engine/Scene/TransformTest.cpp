#include "engine/Scene/Transform.h"

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class TransformTest : public test::EngineTest {};

TEST_F(TransformTest, WorldValuesComeThroughTheParentsPositionsAndScales) {
    auto& parent = engine.createObject("parent");
    auto& child = parent.createChild("child");
    parent.transform().setLocalPosition({10, 0, 5});
    parent.transform().setLocalScale({2, 3, 1});
    child.transform().setLocalPosition({1, 1, 1});
    EXPECT_EQ(child.transform().position(), (eng::Vector3{12, 3, 6}));
    EXPECT_EQ(child.transform().lossyScale(), (eng::Vector3{2, 3, 1}));
    child.transform().setPosition({14, 9, 5});
    EXPECT_EQ(child.transform().localPosition(), (eng::Vector3{2, 3, 0}));
    EXPECT_EQ(parent.transform().inverseTransformPoint({14, 9, 5}), (eng::Vector3{2, 3, 0}));
    // A parent flattened on an axis keeps the child's local value there.
    parent.transform().setLocalScale({0, 1, 1});
    child.transform().setPosition({100, 0, 5});
    EXPECT_EQ(child.transform().localPosition(), (eng::Vector3{2, 0, 0}));
}

// Keeping the world place across a move: the object stays where it was seen, turned and sized as it was;
// an axis the new parent flattens keeps its local scale; a refused move changes nothing.
TEST_F(TransformTest, AMoveThatKeepsTheWorldPlaceLeavesPositionRotationAndScaleInTheWorld) {
    auto& from = engine.createObject("from");
    from.transform().setLocalPosition({3, 4, 5});
    from.transform().setLocalScale({2, 2, 1});
    auto& moved = from.createChild("moved");
    moved.transform().setLocalPosition({1, -1, 2});
    moved.transform().setLocalRotation(eng::Quaternion::angleAxis(30, {0, 0, 1}));
    auto& to = engine.createObject("to");
    to.transform().setLocalPosition({-6, 2, 0});
    to.transform().setLocalRotation(eng::Quaternion::angleAxis(90, {0, 0, 1}));
    to.transform().setLocalScale({4, 0.5f, 0});
    const eng::Vector3 seen = moved.transform().position();
    const eng::Quaternion turned = moved.transform().rotation();
    moved.setParent(&to, true);
    ASSERT_EQ(moved.parent(), &to);
    const auto near = [](eng::Vector3 a, eng::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    };
    near({seen.x, seen.y, 0}, {moved.transform().position().x, moved.transform().position().y, 0});
    const eng::Vector3 ahead = moved.transform().rotation() * eng::Vector3{1, 0, 0};
    near(ahead, turned * eng::Vector3{1, 0, 0});
    near(moved.transform().localScale(), {0.5f, 4, 1});
    // Without keeping, the local values stay as they are.
    moved.setParent(&from, false);
    near(moved.transform().localScale(), {0.5f, 4, 1});
    // A move into its own subtree is refused and leaves the place alone.
    auto& inner = moved.createChild("inner");
    const eng::Vector3 before = moved.transform().localPosition();
    moved.setParent(&inner, true);
    EXPECT_EQ(moved.parent(), &from);
    EXPECT_EQ(moved.transform().localPosition(), before);
}

}  // namespace
