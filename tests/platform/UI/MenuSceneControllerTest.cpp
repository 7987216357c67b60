// The menu scenes: loaded once, shown again from the cache, hidden, unloaded, and the busy flags on
// every way out.
#include "platform/UI/MenuSceneController.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/UI/SceneLoader.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/UI/UIViewVGP.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::UI::SceneLoader;
using Quorrel::Groundwell::UI::UIViewBase;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::MenuSceneController;
using VerrinGamePlatform::UI::UIViewVGP;

// A menu scene: its view on the root, with a root container unless told otherwise.
void BuildMenu(eng::Scene& scene, bool withContainer) {
    eng::SceneObject& root = scene.createObject(scene.name());
    auto& view = root.addComponent<UIViewVGP>();
    // Left unset, the view has no container to show, which is what the NEWS case relies on to have
    // its open refused.
    if (withContainer) view.rootContainer = root.createChild("Content");
}

// A loader whose interface loads fail.
class FailingLoader : public SceneLoader {
public:
    // Ignores its arguments and returns a task that fails later, so the caller meets the error
    // when it awaits and not at the call itself.
    eng::Task<eng::Ref<eng::Component>> LoadUISceneAsync(std::string, bool, Quorrel::Groundwell::Interfaces::ViewQuery) override {
        return Fail();
    }

private:
    static eng::Task<eng::Ref<eng::Component>> Fail() {
        // Waiting one frame first puts the throw after the request has returned to its caller,
        // with the loading flags already in use.
        co_await eng::nextFrame();
        throw std::runtime_error("the scene did not load");
    }
};

// Runs the controller over a real scene loader and small scenes built in code. Both menu messages
// go into one list, so a test can check their order as well as their number.
class MenuSceneControllerTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::SceneDirector& scenes = engine.sceneDirector();
        scenes.registerScene("MenuShop", [](eng::Scene& scene) { BuildMenu(scene, true); });
        scenes.registerScene("MenuBook", [](eng::Scene& scene) { BuildMenu(scene, true); });
        scenes.registerScene("MenuNews", [](eng::Scene& scene) { BuildMenu(scene, false); });
        // A menu that takes touches: its root is a canvas with a ray caster.
        scenes.registerScene("MenuSettings", [](eng::Scene& scene) {
            BuildMenu(scene, true);
            // BuildMenu creates a single root object, so the front one is the object that carries
            // the view.
            eng::SceneObject& root = *scene.rootObjects().front();
            root.addComponent<eng::Canvas>();
            root.addComponent<eng::GraphicRaycaster>();
        });
        auto& object = engine.createObject("SceneLoader");
        // The controller is given this loader by reference, so its object has to outlive any scene
        // change.
        scenes.keepAcrossLoads(object);
        loader = &object.addComponent<SceneLoader>();
        controller.Init(*loader, nullptr);
        enabled = eng::Delegate<const std::string&>([this](const std::string& key) { events.push_back("on " + key); });
        disabled = eng::Delegate<const std::string&>([this](const std::string& key) { events.push_back("off " + key); });
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnMenuEnabled, enabled);
        MessagePost<std::string>::Instance().Listen(MessageIDs::OnMenuDisabled, disabled);
    }

    // Opens the key and runs frames until the callback has run (or a few seconds have gone).
    eng::SceneObject* Open(const std::string& key) {
        eng::SceneObject* shown = nullptr;
        controller.LoadMenuScene(key, [&shown](eng::SceneObject& object) { shown = &object; });
        // Stops as soon as the callback has run or the controller is no longer loading. A refused
        // key therefore returns null early, and a cached menu returns without a tick. The limit is
        // 30 frames of a sixtieth, half a second of engine time.
        for (int i = 0; i < 30 && shown == nullptr && controller.LoadingScene; ++i) engine.tick(1.0 / 60.0);
        return shown;
    }

    // True only when all three flags are down. After a first load it stays false until the test
    // clears MenuLoadingLockActive, because no root is running here to do it.
    bool Idle() const {
        return !controller.LoadingScene && !controller.MenuLoadingLockActive && !controller.MenuUnLoadingLockActive;
    }

    SceneLoader* loader = nullptr;
    MenuSceneController controller;
    std::vector<std::string> events;
    eng::Delegate<const std::string&> enabled, disabled;
};

TEST_F(MenuSceneControllerTest, AFirstOpenLoadsLaterAndTheSecondCallsBackBeforeItReturns) {
    eng::SceneObject* first = Open("SHOP");
    ASSERT_NE(first, nullptr);
    // The root clears this lock when the menu has animated in.
    EXPECT_TRUE(controller.MenuLoadingLockActive);
    EXPECT_FALSE(controller.LoadingScene);
    controller.MenuLoadingLockActive = false;
    EXPECT_TRUE(controller.IsMenuShowing("SHOP"));
    EXPECT_EQ(controller.GetMenuSceneName(first), "SHOP");

    // With false the menu is only hidden, and the task is complete on return without a frame. With
    // true its scene is unloaded, which the other tests wait some frames for.
    eng::Task<> hide = controller.UnloadMenuScene("SHOP", false);
    EXPECT_TRUE(hide.isCompletedSuccessfully());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(controller.IsMenuShowing("SHOP"));

    eng::SceneObject* again = nullptr;
    controller.LoadMenuScene("SHOP", [&again](eng::SceneObject& object) { again = &object; });
    // No tick separates the call from this check, so the callback must have run inside
    // LoadMenuScene, with the same object as before.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->activeSelf());
    // Unlike the first load, showing from the cache leaves no lock for the root to clear.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(events, (std::vector<std::string>{"on SHOP", "off SHOP", "on SHOP"}));
    EXPECT_EQ(engine.sceneDirector().findScene("MenuShop") != nullptr, true);
}

TEST_F(MenuSceneControllerTest, DestroyingForgetsTheMenuAndUnloadsItsScene) {
    ASSERT_NE(Open("SHOP"), nullptr);
    eng::Task<> gone = controller.UnloadMenuScene("SHOP", true);
    // Unloading a scene may take several frames, so the engine is ticked until the task ends, with
    // ten as the limit.
    for (int i = 0; i < 10 && !gone.isCompleted(); ++i) engine.tick(1.0 / 60.0);
    EXPECT_TRUE(gone.isCompletedSuccessfully());
    EXPECT_EQ(controller.CachedCount(), 0u);
    EXPECT_FALSE(controller.IsMenuShowing("SHOP"));
    EXPECT_EQ(controller.GetMenuSceneName(nullptr), std::nullopt);
}

TEST_F(MenuSceneControllerTest, RefusedKeysAndFailedLoadsLeaveTheNextOpenWorking) {
    struct Case {
        const char* key;
        bool failLoader;
        eng::LogType logged;
        const char* says;
    };
    // "UNKNOWN_MENU" has no row in this game's table; "SETTINGS_SPLASH" has one, but no scene is
    // built for it (a warning, and nothing thrown); "NEWS" has one, but its view has no root container;
    // "BOOK" through a loader that fails.
    const Case cases[] = {
        {"UNKNOWN_MENU", false, eng::LogType::Error, "menuScene:[UNKNOWN_MENU] has no interface scene"},
        {"SETTINGS_SPLASH", false, eng::LogType::Warning,
         "menuScene:[SETTINGS_SPLASH] is not built yet (no scene 'MenuSettingsSplashScreen'); not opened"},
        {"NEWS", false, eng::LogType::Warning, "menuScene:[NEWS] doesn't contain a rootContainer"},
        {"BOOK", true, eng::LogType::Error,
         "Fire and forget Task threw an exception: the scene did not load"}};
    FailingLoader& failing = engine.createObject("FailingLoader").addComponent<FailingLoader>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Emptied for each case, so the count of problems below covers this key alone.
        log.clear();
        controller.Init(c.failLoader ? static_cast<SceneLoader&>(failing) : *loader, nullptr);
        EXPECT_EQ(Open(c.key), nullptr);
        // A failure that escapes the request may be logged after the flags are down, so a few more
        // frames run before the log is read.
        engine.tickFrames(3);
        EXPECT_TRUE(Idle());
        // One line says why; only the failing loader's throw escapes the request.
        const std::vector<eng::LogEntry> problems = [&] {
            std::vector<eng::LogEntry> found;
            for (const eng::LogEntry& entry : log.entries())
                if (entry.type != eng::LogType::Log) found.push_back(entry);
            return found;
        }();
        // Stops the test here if nothing was logged, since the next lines read the first entry.
        ASSERT_EQ(problems.size(), 1u) << log.tail();
        EXPECT_EQ(problems[0].type, c.logged);
        EXPECT_NE(problems[0].text.find(c.says), std::string::npos) << problems[0].text;
        controller.Init(*loader, nullptr);
        // The real proof that no flag was left up: an ordinary menu must still open straight after
        // the refused one.
        EXPECT_NE(Open("SHOP"), nullptr);
        // Cleared by hand in place of the root. Left up, it would make the Idle check of the next
        // case fail.
        controller.MenuLoadingLockActive = false;
        eng::Task<> hide = controller.UnloadMenuScene("SHOP", false);
    }
    // Closing a key that was never opened fails with a lookup error, hides and tells nothing, and clears
    // its flag too.
    events.clear();
    eng::Task<> none = controller.UnloadMenuScene("CALENDAR", false);
    // The error is carried by the task and not thrown by the call. The assert also guards the next
    // line, because rethrowing an empty exception pointer is undefined.
    ASSERT_TRUE(none.isFaulted());
    EXPECT_THROW(std::rethrow_exception(none.exception()), std::out_of_range);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Idle());
}

TEST_F(MenuSceneControllerTest, CleanupHidesEveryMenuOnceAndEmptiesTheCache) {
    ASSERT_NE(Open("SHOP"), nullptr);
    ASSERT_NE(Open("BOOK"), nullptr);
    controller.MenuLoadingLockActive = false;
    // Drops the two "on" messages from the openings, so the list below holds only what the cleanup
    // sends.
    events.clear();
    eng::Task<> cleanup = controller.CleanupManager();
    EXPECT_TRUE(cleanup.isCompletedSuccessfully());
    // One message for each menu, in the order they were opened.
    EXPECT_EQ(events, (std::vector<std::string>{"off SHOP", "off BOOK"}));
    EXPECT_FALSE(controller.IsMenuShowing("SHOP"));
    EXPECT_FALSE(controller.IsMenuShowing("BOOK"));
    EXPECT_EQ(controller.CachedCount(), 0u);
}

TEST_F(MenuSceneControllerTest, TheTouchManagerFindsTheInterfaceRaycastersAgainAfterEachChange) {
    auto& touches = engine.createObject("TouchManager").addComponent<Quorrel::Groundwell::TouchManager>();
    // Initialised again with a touch manager, which the other tests leave out. The count starts at
    // 0 because no menu with a ray caster has been loaded yet.
    controller.Init(*loader, nullptr, &touches);
    ASSERT_EQ(touches.GraphicRaycasterCount(), 0u);

    ASSERT_NE(Open("SETTINGS"), nullptr);
    EXPECT_EQ(touches.GraphicRaycasterCount(), 1u) << "loaded";
    controller.MenuLoadingLockActive = false;
    eng::Task<> hide = controller.UnloadMenuScene("SETTINGS", false);
    ASSERT_NE(Open("SETTINGS"), nullptr);
    // Still 1 and not 2: showing the cached menu must not count the same ray caster twice.
    EXPECT_EQ(touches.GraphicRaycasterCount(), 1u) << "shown again from the cache";

    eng::Task<> gone = controller.UnloadMenuScene("SETTINGS", true);
    for (int i = 0; i < 10 && !gone.isCompleted(); ++i) engine.tick(1.0 / 60.0);
    ASSERT_TRUE(gone.isCompletedSuccessfully());
    EXPECT_EQ(touches.GraphicRaycasterCount(), 0u) << "unloaded";
}

}  // namespace
