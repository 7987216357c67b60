// The age-gate result screen in its own additive scene, found or loaded by its controller, with its
// retry button pressed through the event system.
#include "Gatewise/UI/AgeGateResultView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/UI/AgeGateUIController.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "services/AgeGating/AgeGateResult.h"
#include "services/AgeGating/AgeSignalSnapshot.h"
#include "tests/Gatewise/UI/ScreenPress.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::AgeGating;
using Quorrel::Gatewise::AgeGating::AgeGateUIController;
using D = AgeGateDecision;
using R = AgeGateRecoveryAction;

// Sends hand-made age-gate results through the controller and checks which message object and
// which buttons the view leaves active. The first showing loads the registered scene over several
// frames, so the tests run the engine until the task completes. Later showings reuse the loaded
// view and take effect within the call. The access status in the snapshot matters for a required
// verification, where it chooses between two messages.
AgeGateResult result(D decision, R recovery, AgeSignalAccessStatus access = AgeSignalAccessStatus::Unknown) {
    auto snapshot = std::make_shared<AgeSignalSnapshot>();
    snapshot->AccessStatus = access;
    return AgeGateResult(decision, snapshot, recovery, "test");
}

class AgeGateResultViewTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::display().setSize(1080, 1920);
        engine.createObject("events").addComponent<eng::EventSystem>();
        // The controller knows the scene by name alone, so the name and its builder must be
        // registered before the first showing.
        engine.sceneDirector().registerScene(AgeGateResultView::SceneName, &AgeGateResultView::BuildScene);
    }
    // Returns null when the scene is not loaded or holds no view. The search has to include
    // inactive objects, because the view stays in the scene with its object switched off after an
    // allowed result.
    AgeGateResultView* shown() {
        eng::Scene* scene = engine.sceneDirector().findScene(AgeGateResultView::SceneName);
        if (scene == nullptr) return nullptr;
        for (const auto& root : scene->rootObjects())
            if (auto* view = root->getComponentInChildren<AgeGateResultView>(true)) return view;
        return nullptr;
    }
    // The names of the view's active message objects.
    std::vector<std::string> activeMessages(const AgeGateResultView& view) {
        std::vector<std::string> names;
        // Goes through the references in this fixed order and skips an unset one before reading
        // it, since a test below clears two of them. An empty result means that no message is
        // showing.
        for (const auto* object :
             {&view._messageObjectChild, &view._messageObjectTeen, &view._messageObjectUnknown,
              &view._messageObjectError, &view._messageObjectSignificantChangePending,
              &view._messageObjectSignificantChangeDeclined})
            if (*object && (*object)->activeSelf()) names.push_back((*object)->name());
        return names;
    }

    AgeGateUIController controller{AgeGateResultView::SceneName};
};

TEST_F(AgeGateResultViewTest, EachBlockShowsItsMessageAndARetryButtonWhereRetryingHelps) {
    struct Case {
        std::string name;
        AgeGateResult result;
        std::string message;
        bool retry;
    };
    // A required verification shows the teen message when the access status is
    // VerificationRequired and the unknown message when it keeps the helper's default. Among these
    // rows the retry button is missing for the recoveries None and ContactSupport.
    const std::vector<Case> cases = {
        {"below minimum", result(D::BlockBelowMinimumAge, R::None), "MessageChild", false},
        {"teen verification",
         result(D::BlockVerificationRequired, R::OpenGooglePlay, AgeSignalAccessStatus::VerificationRequired),
         "MessageTeen", true},
        {"unknown verification", result(D::BlockVerificationRequired, R::OpenSystemSettings),
         "MessageUnknown", true},
        {"change pending", result(D::BlockSignificantChangePending, R::Retry),
         "MessageSignificantChangePending", true},
        {"change declined", result(D::BlockSignificantChangeDeclined, R::ContactSupport),
         "MessageSignificantChangeDeclined", false},
        {"retryable", result(D::RetryableFailure, R::CheckNetwork), "MessageError", true},
        {"fatal", result(D::FatalFailure, R::UpdateApplication), "MessageError", true},
    };
    // The controller outlives each row, so from the second row on the view still carries the
    // previous message. Comparing the whole list with one name therefore also proves that the old
    // message was switched off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Task<> show = controller.ShowAsync(c.result, [] {});
        ASSERT_TRUE(engine.runUntil([&] { return show.isCompleted(); }, 20));
        AgeGateResultView* view = shown();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->sceneObject().activeSelf());
        EXPECT_EQ(activeMessages(*view), std::vector<std::string>{c.message});
        EXPECT_EQ(view->_retryButtonObject->activeSelf(), c.retry);
    }
}

TEST_F(AgeGateResultViewTest, TwoShowsDuringTheLoadLoadTheSceneOnceAndRetryIsCalledOnce) {
    int firstRetries = 0, secondRetries = 0;
    eng::Task<> first =
        controller.ShowAsync(result(D::BlockSignificantChangePending, R::Retry), [&] { ++firstRetries; });
    // No frame runs between the two calls, so the second one arrives while the load started by the
    // first is still pending. Both tasks must complete from that one load.
    eng::Task<> second =
        controller.ShowAsync(result(D::BlockSignificantChangePending, R::Retry), [&] { ++secondRetries; });
    ASSERT_TRUE(engine.runUntil([&] { return first.isCompleted() && second.isCompleted(); }, 20));
    // Counts by name, because a second additive load would leave two scenes with the same name,
    // which findScene alone would not reveal.
    int scenes = 0;
    for (eng::Scene* scene : engine.sceneDirector().loadedScenes())
        if (scene->name() == AgeGateResultView::SceneName) ++scenes;
    EXPECT_EQ(scenes, 1);
    AgeGateResultView* view = shown();
    ASSERT_NE(view, nullptr);
    auto* retry = view->_retryButtonObject->getComponent<eng::Button>();
    test::pressButton(engine, *retry);
    EXPECT_EQ(firstRetries, 0);
    EXPECT_EQ(secondRetries, 1);  // the later showing's callback
    test::pressButton(engine, *retry);
    EXPECT_EQ(secondRetries, 1);  // a second press before the next showing does nothing
}

TEST_F(AgeGateResultViewTest, AnAllowedResultOrAMissingObjectIsLoggedAndHideAndUnloadClear) {
    // An allowed result still loads the scene and completes the task, but the view logs the
    // mistake and its object ends up inactive.
    eng::Task<> show = controller.ShowAsync(result(D::AllowAdult, R::None), [] {});
    ASSERT_TRUE(engine.runUntil([&] { return show.isCompleted(); }, 20));
    EXPECT_TRUE(log.contains("Age gate blocked view was shown for allowed result: AllowAdult"));
    AgeGateResultView* view = shown();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->sceneObject().activeSelf());
    // A pending change with no pending object set shows the error object.
    view->_messageObjectSignificantChangePending = nullptr;
    view->_messageObjectChild = nullptr;
    // The view is already loaded, so the messages can be read straight after the call without
    // running the engine.
    show = controller.ShowAsync(result(D::BlockSignificantChangePending, R::Retry), [] {});
    EXPECT_EQ(activeMessages(*view), std::vector<std::string>{"MessageError"});
    show = controller.ShowAsync(result(D::BlockBelowMinimumAge, R::None), [] {});
    EXPECT_TRUE(log.contains("No age gate message object is assigned for decision: BlockBelowMinimumAge"));
    // Hiding switches the object off but keeps the scene loaded, so the view pointer is still
    // valid here. After the unload it must not be used.
    controller.Hide();
    EXPECT_FALSE(view->sceneObject().activeSelf());
    eng::Task<> unload = controller.UnloadAsync();
    ASSERT_TRUE(engine.runUntil([&] { return unload.isCompleted(); }, 20));
    // One more frame runs after the unload task completes, before the scene is looked up.
    engine.tick(0.02);
    EXPECT_EQ(engine.sceneDirector().findScene(AgeGateResultView::SceneName), nullptr);
}

TEST_F(AgeGateResultViewTest, AnUnknownOrBlankSceneNameShowsNothing) {
    // A name of spaces counts as no name at all. Both this failure and the unknown name are logged
    // during the call, so no frame is run before the log is read.
    AgeGateUIController blank{"  "};
    eng::Task<> show = blank.ShowAsync(result(D::FatalFailure, R::Retry), [] {});
    EXPECT_TRUE(log.contains("No age-gate result scene name has been configured."));
    EXPECT_TRUE(log.contains("Age gate blocked startup, but no AgeGateResultView could be loaded."));
    AgeGateUIController unknown{"NoSuchScene"};
    show = unknown.ShowAsync(result(D::FatalFailure, R::Retry), [] {});
    EXPECT_TRUE(log.contains("Failed to load age-gate scene: NoSuchScene"));
    // With nothing loaded there is nothing to wait for, so the task is complete on return.
    eng::Task<> unload = unknown.UnloadAsync();
    EXPECT_TRUE(unload.isCompleted());
}

}  // namespace
