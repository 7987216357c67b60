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

}  // namespace
