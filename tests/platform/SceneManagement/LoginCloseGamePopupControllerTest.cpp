// The back key's close-game confirmation: open and close on Android, nothing elsewhere, okay quits.
#include "platform/SceneManagement/LoginCloseGamePopupController.h"

#include <gtest/gtest.h>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "platform/UI/BasicDialogView.h"
#include "tests/support/ScriptedStartUp.h"

namespace {

using VerrinGamePlatform::SceneManagement::LoginCloseGamePopupController;
using VerrinGamePlatform::UI::BasicDialogView;

// Sends the back key to the popup controller through scripted input and checks whether the
// confirmation dialog's scene is open. The constructor registers that scene, injects the
// controller's services and ticks once, so each test starts with a ready controller and no dialog.
// PressBack runs the frames the scene change needs, and Dialog looks the view up afresh.
class LoginCloseGamePopupControllerTest : public test::ScriptedStartUpTest {
protected:
    LoginCloseGamePopupControllerTest() {
        engine.sceneDirector().registerScene(BasicDialogView::SceneName,
                                             [](eng::Scene& scene) { BasicDialogView::BuildScene(scene); });
        popup = engine.createObject("Popup").addComponent<LoginCloseGamePopupController>();
        popup.get()->Init(root.resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>(),
                          sceneLoader());
        engine.tick(1.0 / 60.0);
    }

    void PressBack() {
        eng::InputFrame frame;
        frame.escape = true;
        eng::input().script().push(frame);
        // One frame alone would not do: the key has to be read and the dialog's scene loaded or
        // unloaded before a test looks.
        engine.tickFrames(4);
    }

    static BasicDialogView* Dialog() {
        // Null when no dialog is open. A pointer kept from before a close must not be used again,
        // because the view goes with its scene.
        return eng::engine().sceneDirector().findFirstActiveComponent<BasicDialogView>();
    }

    eng::Ref<LoginCloseGamePopupController> popup;
};

TEST_F(LoginCloseGamePopupControllerTest, OnAndroidTheBackKeyOpensThenClosesTheDialog) {
    PressBack();
    ASSERT_TRUE(popup.get()->IsDialogOpen());
    BasicDialogView* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->description.get()->sceneObject().activeSelf());
    EXPECT_TRUE(dialog->icon.get()->sceneObject().activeSelf());
    PressBack();
    EXPECT_FALSE(popup.get()->IsDialogOpen());
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(LoginCloseGamePopupControllerTest, CancelClosesAndOkayQuits) {
    PressBack();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->cancelButton.get()->invoke();
    engine.tickFrames(4);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(popup.get()->IsDialogOpen());
    EXPECT_FALSE(engine.application().isQuitting);
    PressBack();
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->okayButton.get()->invoke();
    // Checked without a tick, so okay has to request the quit at once.
    EXPECT_TRUE(engine.application().isQuitting);
}

TEST_F(LoginCloseGamePopupControllerTest, OtherPlatformsIgnoreTheBackKey) {
    // Changed after the controller was set up, so the platform has to be judged when the key is
    // pressed.
    engine.application().platform = eng::RuntimePlatform::LinuxPlayer;
    PressBack();
    EXPECT_FALSE(popup.get()->IsDialogOpen());
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
