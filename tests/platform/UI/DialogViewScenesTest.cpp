// The small dialogs' own scenes opened by the dialog manager: the milestone's picture by the kind of its
// item (a species tinted as a silhouette, a decoration untinted), the prompt's main layout for an unknown
// variation and back after the review variation, the erase-data blocker counting down over the buttons,
// and the privacy choice's two buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/UI/BasicMilestoneView.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/ManagePrivacyDialogView.h"
#include "tests/platform/UI/DialogManagerFixture.h"
#include "tests/support/AssetLoaderFixture.h"

namespace {
namespace dialog_view_scenes_test {

using VerrinGamePlatform::UI::BasicMilestoneView;
using VerrinGamePlatform::UI::BasicPromptView;
using VerrinGamePlatform::UI::DialogManager;
using VerrinGamePlatform::UI::EraseDataDialogView;
using VerrinGamePlatform::UI::ManagePrivacyDialogView;

// The view is tested on its own here, without a dialog manager, since its pictures come straight
// from the asset loader.
class MilestonePictureTest : public test::AssetLoaderFixture {};

TEST_F(MilestonePictureTest, AButterflyItemShowsItsSpeciesTintedAndADecorationItsPictureUntinted) {
    // The atlases are added before start(). They hold 012, 104 and D7 but not 999, which is what
    // makes the last case a missing picture.
    addAtlas(setAtlasAddress("Meadow"), {"012", "104"});
    addAtlas(*VerrinGamePlatform::Constants::VerrinConstants::addresses().find("decorationPath"), {"D7"});
    start();
    eng::Scene& scene = engine.createScene("BasicMilestone");
    BasicMilestoneView& view = BasicMilestoneView::BuildScene(scene);
    view.Init(&loader, &reference);
    // Set before the table below, because the cases copy the colour when they are built.
    view.silhouetteColor = eng::Color{0.1f, 0.2f, 0.3f, 1.0f};
    struct Case {
        const char* item;
        bool silhouette;
        const char* sprite;
        eng::Color color;
    };
    // The cases share one view and depend on their order: the last one expects D7 because the
    // third left it there, though the tint still changes. From butterfly_104_egg the part 104
    // names the picture. The decoration stays white even when a silhouette is asked for.
    const Case cases[] = {
        {"butterfly_012", true, "012", view.silhouetteColor},
        {"butterfly_104_egg", false, "104", eng::Color{1, 1, 1, 1}},
        {"DECOR_D7", true, "D7", eng::Color{1, 1, 1, 1}},
        // A missing picture leaves the last one.
        {"butterfly_999", true, "D7", view.silhouetteColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The picture arrives over several frames, so the task is kept and the engine ticked until
        // it is done before the sprite and colour are read.
        const eng::Task<> shown = view.SetImageItem(c.item, c.silhouette);
        ASSERT_TRUE(test::tickUntilDone(engine, shown));
        EXPECT_EQ(nameOf(view.itemImage->sprite), c.sprite);
        EXPECT_EQ(view.itemImage->color, c.color);
    }
}

class DialogViewScenesTest : public test::DialogManagerFixture {
protected:
    DialogViewScenesTest() {
        // The shipped scenes in place of the fixture's.
        eng::SceneDirector& scenes = engine.sceneDirector();
        // Registration has to come before a test opens a dialog, because the scene is built from
        // whatever is registered under its name at that time.
        scenes.registerScene(BasicPromptView::SceneName,
                             [](eng::Scene& scene) { BasicPromptView::BuildScene(scene); });
        scenes.registerScene(EraseDataDialogView::SceneName,
                             [](eng::Scene& scene) { EraseDataDialogView::BuildScene(scene); });
        scenes.registerScene(ManagePrivacyDialogView::SceneName,
                             [](eng::Scene& scene) { ManagePrivacyDialogView::BuildScene(scene); });
        scenes.registerScene(BasicMilestoneView::SceneName,
                             [](eng::Scene& scene) { BasicMilestoneView::BuildScene(scene); });
        // Only the root, the texts and the audio are passed and the rest is null, so tests in this
        // class have to keep to dialogs that work without the others.
        manager.Init(nullptr, root, &texts, nullptr, nullptr, nullptr, nullptr, &audio, nullptr, nullptr);
    }
    // The two extra frames run only when the stack has emptied, so that callbacks due after the
    // close have had their turn; the comma then yields true. If the wait fails, they are skipped
    // and the result is false.
    bool Closed() {
        return FramesUntil([this] { return root->DialogCount() == 0; }) && (Frame(2), true);
    }
};

TEST_F(DialogViewScenesTest, APromptTakesItsMainLayoutUnlessItsVariationIsChosenAndGetsItBackAfterwards) {
    // The first name matches no variation and keeps the main layout; the second selects the one
    // variation the prompt has.
    for (const char* name : {"NoSuchPrompt", "ReviewPrompt"}) {
        SCOPED_TRACE(name);
        manager.OpenBasicPrompt(
            "Try this?", "No", "Yes", [] {}, [] {});
        auto* prompt = Shown<BasicPromptView>("BASIC_PROMPT");
        ASSERT_NE(prompt, nullptr);
        // The view can be found before the root counts it as open, and the close further down
        // needs a dialog on the stack.
        ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() > 0; }));
        ASSERT_EQ(prompt->promptVariations.size(), 1u);
        BasicPromptView* variation = prompt->promptVariations[0].get();
        EXPECT_TRUE(OnScreen(prompt->description.get()));
        EXPECT_FALSE(OnScreen(variation->description.get()));
        // The call both returns the layout to use and switches what is on screen, so one of the
        // two layouts shows and the other is hidden.
        BasicPromptView& chosen = DialogManager::CheckPromptVariation(name, *prompt);
        const bool review = std::string(name) == "ReviewPrompt";
        EXPECT_EQ(&chosen, review ? variation : prompt);
        EXPECT_EQ(OnScreen(prompt->description.get()), !review);
        EXPECT_EQ(OnScreen(variation->description.get()), review);
        // The chosen layout's buttons are the opener's to wire: closed from the root here.
        const eng::Task<> closing = root->startTask(root->CloseTopmostDialog());
        ASSERT_TRUE(Closed());
    }
    // This opener chooses the variation by itself. The plain prompt opened afterwards must show
    // the main layout again and not what the review left on screen.
    manager.OpenReviewPrompt([] {});
    auto* prompt = Shown<BasicPromptView>("BASIC_PROMPT");
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() > 0; }));
    EXPECT_TRUE(OnScreen(prompt->promptVariations[0]->title.get()));
    prompt->promptVariations[0]->button1->invoke();
    ASSERT_TRUE(Closed());
    manager.OpenBasicPrompt(
        "Again?", "No", "Yes", [] {}, [] {});
    // Looked up again because the earlier pointer belongs to the review prompt, which has closed.
    prompt = Shown<BasicPromptView>("BASIC_PROMPT");
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() > 0; }));
    EXPECT_TRUE(OnScreen(prompt->description.get()));
    EXPECT_EQ(prompt->description->text, "Again?");
    EXPECT_FALSE(OnScreen(prompt->promptVariations[0]->description.get()));
}

TEST_F(DialogViewScenesTest, TheEraseDataBlockerCountsDownOverTheButtonsAndThePrivacyChoiceHasBoth) {
    manager.OpenEraseDataDialog();
    auto* erase = Shown<EraseDataDialogView>("ERASE_DATA");
    ASSERT_NE(erase, nullptr);
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() > 0; }));
    EXPECT_FALSE(Visible(erase->buttonBlocker.get() != nullptr ? erase->countLabel.get() : nullptr) &&
                 erase->buttonBlocker->activeSelf());
    // The view's field is the platform's own button, so the press goes through the engine button
    // on the same object.
    erase->okayButton->sceneObject().getComponent<eng::Button>()->invoke();
    EXPECT_TRUE(erase->buttonBlocker->activeSelf());
    EXPECT_EQ(erase->countLabel->text, "5");
    // After 2.05 seconds two whole seconds have gone, so the count reads 5 - 2 = 3. A further 3.1
    // makes 5.15, past the five, and the blocker is taken off the buttons.
    engine.tickSeconds(2.05, 1.0 / 60.0);
    EXPECT_EQ(erase->countLabel->text, "3");
    engine.tickSeconds(3.1, 1.0 / 60.0);
    EXPECT_FALSE(erase->buttonBlocker->activeSelf());
    // Once the count is over, a press outside still closes the dialog without a second okay.
    BlockerOf(*erase).invoke();
    ASSERT_TRUE(Closed());

    manager.OpenManagePrivacyDialog();
    auto* privacy = Shown<ManagePrivacyDialogView>("MANAGE_PRIVACY");
    ASSERT_NE(privacy, nullptr);
    // The privacy choice is checked for its engine buttons and a label only; neither button is
    // pressed.
    EXPECT_NE(privacy->allowButton->sceneObject().getComponent<eng::Button>(), nullptr);
    EXPECT_NE(privacy->optOutButton->sceneObject().getComponent<eng::Button>(), nullptr);
    EXPECT_EQ(privacy->optOutButton->internalLabel->text, "?CCPA_DENY");
}

}  // namespace dialog_view_scenes_test
}  // namespace
