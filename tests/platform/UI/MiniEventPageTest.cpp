// The page base: the blocks a showing makes visible, its event, hiding, and the hooks of a subclass.
#include "platform/UI/MiniEventPage.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingAudioController.h"

namespace {

// Stands in for a page with its own rule for being active: the override counts its calls and
// switches the page on, so a test can see both that the hook ran and what it did.
class CountingPage : public MiniEventPage {
public:
    int checks = 0;

protected:
    void CheckActive() override {
        ++checks;
        SetActive(true);
    }
};

class MiniEventPageTest : public test::EngineTest {};

TEST_F(MiniEventPageTest, ShowingMakesExactlyTheListedBlocksVisibleAndThenTells) {
    eng::SceneObject& object = engine.createObject("Page");
    auto& page = object.addComponent<CountingPage>();
    eng::SceneObject& listed = object.createChild("Listed");
    eng::SceneObject& unlisted = object.createChild("Unlisted");
    eng::SceneObject& hiddenListed = object.createChild("HiddenListed");
    hiddenListed.setActive(false);
    // The second child is left out of the list on purpose; showing must hide it as well as reveal
    // the listed ones.
    page.PageBlocks = {listed, hiddenListed};
    page.ShowPage();  // no listener: nothing to tell
    EXPECT_TRUE(page.PageShowing);
    int told = 0;
    bool blocksSetWhenTold = false;
    eng::Connection shown = page.OnPageShown.connect([&] {
        ++told;
        // Read inside the callback, because a check after ShowPage could not tell whether the
        // blocks were set before or after the event.
        blocksSetWhenTold = hiddenListed.activeSelf() && !unlisted.activeSelf();
    });
    // The first showing already hid this child, so it is made visible again to give the second one
    // something to hide.
    unlisted.setActive(true);
    page.ShowPage();
    EXPECT_TRUE(listed.activeSelf());
    EXPECT_TRUE(hiddenListed.activeSelf());
    EXPECT_FALSE(unlisted.activeSelf()) << "a visible child not listed is hidden";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(blocksSetWhenTold);

    page.HidePage();
    EXPECT_FALSE(page.PageShowing);
    EXPECT_TRUE(listed.activeSelf()) << "hiding leaves the blocks to the page";
    EXPECT_FALSE(page.Active());
    page.UpdateButtonVisibility();
    // Exactly one call since the page was built, so showing and hiding do not run the hook
    // themselves.
    EXPECT_EQ(page.checks, 1);
    EXPECT_TRUE(page.Active());
}

TEST_F(MiniEventPageTest, TheButtonSoundGoesThroughTheAudioControllerWhenThereIsOne) {
    auto& page = engine.createObject("Page").addComponent<MiniEventPage>();
    // No controller is set yet: the call must pass quietly, and the single entry checked below
    // shows it is not played later.
    page.PlayButtonAudio();
    test::RecordingAudioController audio;
    page.Init(&audio);
    page.PlayButtonAudio();
    EXPECT_EQ(audio.played, std::vector<std::string>{"GUI/Button_Activate"});
}

}  // namespace
