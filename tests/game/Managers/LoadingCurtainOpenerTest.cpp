// The curtain opener: it says the curtain closed once the leaves are laid, opens it on the next frame,
// and says it is open only when every leaf has hidden; a curtain that goes first is never called open.
#include "game/Managers/LoadingCurtainOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Display.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"
#include "platform/SceneManagement/LoadingTransitionController.h"
#include "platform/SceneManagement/LoadingTransitionLeaf.h"
#include "tests/support/EngineTest.h"

namespace {

using Glissom::Managers::LoadingCurtainOpener;
using VerrinGamePlatform::SceneManagement::LoadingTransitionController;
using VerrinGamePlatform::SceneManagement::LoadingTransitionLeaf;

class LoadingCurtainOpenerTest : public test::EngineTest {
protected:
    std::vector<std::string> lines;

    // A small screen's curtain (4 x 4 leaves of 200) with its opener, made in that order.
    LoadingCurtainOpener& MakeOpener() {
        eng::display().setSize(325, 325);
        eng::SceneObject& layer = engine.createObject("Layer");
        layer.addComponent<eng::UiRect>();
        layer.addComponent<eng::Canvas>();
        eng::SceneObject& bushes = layer.createChild("Bushes");
        bushes.addComponent<eng::UiRect>();
        auto& curtain = bushes.addComponent<LoadingTransitionController>();
        curtain._anchorPoint = layer.createChild("Anchor");
        curtain._loadingPartTemplate = {{200, 200}, [](eng::SceneObject& leaf) {
                                            leaf.addComponent<eng::UiRect>();
                                            auto& image = leaf.addComponent<eng::Image>();
                                            leaf.addComponent<LoadingTransitionLeaf>(
                                                eng::Ref<eng::Image>(image),
                                                std::vector<std::shared_ptr<eng::Sprite>>{});
                                        }};
        auto& opener = layer.addComponent<LoadingCurtainOpener>();
        opener.curtain = curtain;
        opener.report = [this](const std::string& line) { lines.push_back(line); };
        return opener;
    }
};

TEST_F(LoadingCurtainOpenerTest, SaysClosedThenOpensOnTheNextFrameAndIsOpenWhenEveryLeafHides) {
    LoadingCurtainOpener& opener = MakeOpener();
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(lines, std::vector<std::string>{"Loading curtain closed over the game scene: 16 leaves"});
    engine.tick(1.0 / 60.0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Loading curtain opening");
    // The flights take two seconds of scaled time.
    engine.tickSeconds(1.9);
    EXPECT_FALSE(opener.IsOpen());
    EXPECT_FALSE(opener.HasOpened());
    EXPECT_EQ(lines.size(), 2u);
    engine.tickSeconds(0.2);
    EXPECT_TRUE(opener.IsOpen());
    EXPECT_TRUE(opener.HasOpened());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Loading curtain open: the garden shows");
}

TEST_F(LoadingCurtainOpenerTest, ACurtainThatGoesBeforeItHasOpenedIsNeverCalledOpen) {
    LoadingCurtainOpener& opener = MakeOpener();
    engine.tickFrames(3);
    ASSERT_EQ(lines.size(), 2u);
    opener.curtain.get()->sceneObject().destroy();
    engine.tickSeconds(3.0);
    EXPECT_FALSE(opener.IsOpen());
    EXPECT_FALSE(opener.HasOpened());
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
