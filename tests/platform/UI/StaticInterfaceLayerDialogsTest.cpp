// The interface root's dialog stack, error panel, blocker presses and back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {

using ErrorType = VerrinGamePlatform::UI::StaticInterfaceLayer::ErrorType;

class StaticInterfaceLayerDialogsTest : public test::StaticInterfaceLayerFixture {
protected:
    // Opens the dialog and runs frames until its set-up callback delivers the object. The result
    // is null if that does not happen within the wait, so callers compare it with null before
    // using it.
    eng::SceneObject* Dialog(const std::string& key) {
        eng::SceneObject* shown = nullptr;
        root->OpenDialog(key, [&shown](eng::SceneObject& dialog) { shown = &dialog; });
        FramesUntil([&shown] { return shown != nullptr; });
        return shown;
    }
    // A scene still known to the director but already unloading counts as gone, so waits end when
    // the unload starts and not when it finishes.
    bool Loaded(const char* scene) {
        const eng::Scene* found = engine.sceneDirector().findScene(scene);
        return found != nullptr && !found->isUnloading();
    }
    // Queues a single input frame with the key down and runs one frame to consume it, which makes
    // one call one press.
    void PressBack() {
        eng::InputFrame frame;
        frame.escape = true;
        eng::input().script().push(frame);
        Frame();
    }
};

TEST_F(StaticInterfaceLayerDialogsTest, TwoDialogsCloseInReverseOrderAndTheLayerStays) {
    ASSERT_NE(Dialog("BASIC_DIALOG"), nullptr);
    eng::SceneObject* prompt = Dialog("BASIC_PROMPT");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(root->DialogCount(), 2u);
    // A cached dialog opened again keeps its one entry.
    root->AddToDialogStack(*prompt);
    EXPECT_EQ(root->DialogCount(), 2u);

    root->BlockerPressed();
    ASSERT_TRUE(FramesUntil([this] { return !Loaded("BasicPrompt"); }));
    EXPECT_TRUE(Loaded("BasicDialog"));
    // Waits for the unload lock as well as the count: a close asked for during an unload returns
    // without popping, and the next press would be lost.
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() == 1u && !menus.MenuUnLoadingLockActive; }));
    root->BlockerPressed();
    ASSERT_TRUE(FramesUntil([this] { return !Loaded("BasicDialog") && root->DialogCount() == 0u; }));
    EXPECT_EQ(root->CurrentLayer(), bar);
    EXPECT_EQ(root->QueuedLayer(), nullptr);
}

TEST_F(StaticInterfaceLayerDialogsTest, TheLockKeepsDialogsOutUntilADialogCloses) {
    root->LockDialogThrowing();
    root->OpenDialog("BASIC_DIALOG", {});
    Frame(10);
    EXPECT_EQ(root->DialogCount(), 0u);
    // Nothing is open here, but asking for a close still lifts the lock, and does so before any
    // frame runs.
    eng::Task<> close = root->CloseTopmostDialog();
    EXPECT_FALSE(root->DialogThrowingLocked());
    EXPECT_NE(Dialog("BASIC_DIALOG"), nullptr);
}

TEST_F(StaticInterfaceLayerDialogsTest, ClosingEverythingDuringAnUnloadEndsWhenTheUnloadDoes) {
    ASSERT_NE(Dialog("BASIC_DIALOG"), nullptr);
    ASSERT_NE(Dialog("BASIC_PROMPT"), nullptr);
    // Starts the unload and leaves it running; the lock is already set when the call returns,
    // which puts the next request in the middle of it.
    eng::Task<> first = root->CloseTopmostDialog();
    ASSERT_TRUE(menus.MenuUnLoadingLockActive);
    // Every close asked for now returns without popping until the unload has ended.
    eng::Task<> all = root->CloseAllMenusAndDialogs();
    ASSERT_TRUE(FramesUntil([&all] { return all.isCompleted(); }));
    EXPECT_TRUE(all.isCompletedSuccessfully());
    EXPECT_EQ(root->DialogCount(), 0u);
    EXPECT_FALSE(Loaded("BasicDialog"));
    EXPECT_FALSE(Loaded("BasicPrompt"));
}

TEST_F(StaticInterfaceLayerDialogsTest, AFatalErrorStaysUntilClosedAndAServerErrorDoesNotReplaceItsLike) {
    std::vector<std::string> filled;
    auto setUp = [&filled](const char* what) {
        return [&filled, what](eng::SceneObject&) { filled.push_back(what); };
    };
    // The steps share one panel, so each starts from the error type the last one left. The after
    // column is the type expected once the step has run.
    const struct {
        ErrorType type;
        const char* name;
        ErrorType after;
    } steps[] = {
        {ErrorType::None, "plain", ErrorType::None},       {ErrorType::None, "plain again", ErrorType::None},
        {ErrorType::Server, "server", ErrorType::Server},  {ErrorType::Server, "server again", ErrorType::Server},
        {ErrorType::Fatal, "fatal", ErrorType::Fatal},     {ErrorType::None, "plain after", ErrorType::Fatal},
        {ErrorType::Server, "server after", ErrorType::Fatal},
    };
    for (const auto& step : steps) {
        eng::Task<> open = root->OpenErrorPanel(step.type, setUp(step.name));
        Frame(2);
        EXPECT_EQ(root->CurrentErrorType(), step.after) << step.name;
        EXPECT_TRUE(errorPanel->activeSelf());
    }
    // Four of the seven steps fill the panel. A plain error replaces a plain one, but a second
    // server error does not replace the first, and nothing replaces the fatal one.
    EXPECT_EQ(filled, (std::vector<std::string>{"plain", "plain again", "server", "fatal"}));
    root->CloseTopmostErrorPanel();
    EXPECT_EQ(root->CurrentErrorType(), ErrorType::None);
    EXPECT_FALSE(errorPanel->activeSelf());
}

TEST_F(StaticInterfaceLayerDialogsTest, TheBackKeyClosesADialogThenBringsTheBarBackThenAsksToQuit) {
    int prompts = 0;
    root->OnGameExitPromptFired = [&prompts] { ++prompts; };
    // Puts a panel over the bar and then a dialog over the panel, so that each of the three
    // presses below meets a different situation.
    root->SetQueuedLayer(panelObject, std::nullopt, &Entity("g1"));
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == panelObject && Settled(); }));
    ASSERT_NE(Dialog("BASIC_DIALOG"), nullptr);

    PressBack();
    ASSERT_TRUE(FramesUntil([this] { return root->DialogCount() == 0u; }));
    EXPECT_EQ(root->CurrentLayer(), panelObject);
    PressBack();
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == bar && Settled(); }));
    // The press that brought the bar back must not also have asked to quit.
    EXPECT_TRUE(dialogs.opened.empty());
    PressBack();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].text, "ERROR_TEXT_54");
    EXPECT_EQ(prompts, 1);
    // Cancel leaves the application running; the quit comes from confirm alone.
    dialogs.opened[0].cancel();
    EXPECT_FALSE(engine.application().isQuitting);
    dialogs.opened[0].confirm();
    EXPECT_TRUE(engine.application().isQuitting);
}

TEST_F(StaticInterfaceLayerDialogsTest, ACustomCloseActionRunsOnceInsteadOfTheBar) {
    root->SetQueuedLayer(panelObject, std::nullopt, &Entity("g1"));
    ASSERT_TRUE(FramesUntil([this] { return root->CurrentLayer() == panelObject && Settled(); }));
    int closed = 0;
    int pressed = 0;
    eng::Connection heard = root->OnBlockerPressed().connect([&pressed] { ++pressed; });
    // The action serves one press. It takes the place of the return to the bar, so nothing is
    // queued, but the listening entity is still cleared. The next press finds no custom action and
    // queues the bar.
    root->SetCustomMenuCloseAction([&closed] { ++closed; });
    root->BlockerPressed();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root->QueuedLayer(), nullptr);
    EXPECT_EQ(root->CurrentListeningGameEntity(), nullptr);
    root->BlockerPressed();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root->QueuedLayer(), bar);
    EXPECT_EQ(pressed, 2);
    // Ignored presses do nothing at all.
    root->ignoreBlockerPresses = true;
    root->BlockerPressed();
    EXPECT_EQ(pressed, 2);
}

TEST_F(StaticInterfaceLayerDialogsTest, AToolTipLivesUntilTheNextBlockerPress) {
    root->CreateToolTip(*bar, "Tap to plant", {10, 20}, false);
    VerrinGamePlatform::UI::ToolTip* tip = root->CurrentToolTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->sceneObject().parent(), bar);
    EXPECT_EQ(tip->_startPos, (eng::Vector2{10, 20}));
    // A tip is already up, so the second request is ignored and the first tip stays.
    root->CreateToolTip(*bar, "Second", {0, 0}, false);
    EXPECT_EQ(root->CurrentToolTip(), tip);
    root->BlockerPressed();
    EXPECT_EQ(root->CurrentToolTip(), nullptr);
}

}  // namespace
