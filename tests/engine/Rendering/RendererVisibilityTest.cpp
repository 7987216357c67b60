// The engine's visibility pass over mesh views: seen by a camera or not, each change raised once, the
// object's scale counting, and nothing changed without a camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class RendererVisibilityTest : public test::EngineTest {
protected:
    eng::MeshView& Mesh(eng::Vector3 at) {
        eng::SceneObject& object = engine.createObject("Mesh");
        object.transform().setPosition(at);
        auto& view = object.addComponent<eng::MeshView>();
        view.becameVisible.add([this] { heard.push_back("visible"); });
        view.becameInvisible.add([this] { heard.push_back("invisible"); });
        return view;
    }
    std::vector<std::string> heard;
};

TEST_F(RendererVisibilityTest, AMeshFollowsWhetherACameraSeesItEachChangeRaisedOnce) {
    eng::MeshView& far = Mesh({300.0f, 0.0f, 0.0f});
    // No camera: nothing is computed, the mesh keeps its state.
    engine.tickFrames(2, 0.1);
    EXPECT_TRUE(far.isVisible);
    EXPECT_TRUE(heard.empty());

    auto& camera = engine.createObject("Camera").addComponent<eng::Camera>();
    camera.setPosition({0.0f, 0.0f, -10.0f});
    engine.tickFrames(3, 0.1);
    EXPECT_FALSE(far.isVisible);
    EXPECT_EQ(heard, (std::vector<std::string>{"invisible"}));
    camera.setPosition({300.0f, 0.0f, -10.0f});
    engine.tickFrames(3, 0.1);
    EXPECT_TRUE(far.isVisible);
    EXPECT_EQ(heard, (std::vector<std::string>{"invisible", "visible"}));
}

TEST_F(RendererVisibilityTest, TheBoxGrowsWithItsObjectsScaleAndADisabledMeshIsLeftAlone) {
    auto& camera = engine.createObject("Camera").addComponent<eng::Camera>();
    camera.setPosition({0.0f, 0.0f, -10.0f});
    // Just outside the view at its own size; scaled up, its box reaches in.
    eng::MeshView& edge = Mesh({12.0f, 0.0f, 0.0f});
    engine.tick(0.1);
    ASSERT_FALSE(edge.isVisible);
    edge.sceneObject().transform().setLocalScale({20.0f, 20.0f, 1.0f});
    engine.tick(0.1);
    EXPECT_TRUE(edge.isVisible);
    edge.setEnabled(false);
    camera.setPosition({500.0f, 0.0f, -10.0f});
    engine.tickFrames(2, 0.1);
    EXPECT_TRUE(edge.isVisible);
}

}  // namespace
