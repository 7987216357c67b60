/*
 * Checks how scenes are loaded, switched, unloaded and searched by name. A load request makes an
 * empty scene that can be looked up at once; its registered builder fills it during a later engine
 * tick, and the returned operation reports the outcome through progress, callbacks, co_await or a
 * stored error. The fixture registers the builders and the tests look at the state between ticks,
 * so checks ahead of a tick see the request pending. Fixture tests begin with one scene, "Main",
 * which is also the active one. The teardown test builds its own engine because it has to destroy
 * it midway.
 */
#include "engine/Scene/SceneDirector.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {

// The tag tells which object a query met; a marker added without an argument has an empty one.
class Marker : public eng::Component {
public:
    explicit Marker(std::string tag = {}) : tag(std::move(tag)) {}
    std::string tag;
};

class SceneDirectorTest : public test::EngineTest {
protected:
    // Bound after the base class has built the engine, as bases are constructed before members.
    eng::SceneDirector& scenes = engine.sceneDirector();

    // Registering stores the builders without running them. Tests count on the details: "Menu" has
    // two roots and one marker, on "first".
    void SetUp() override {
        scenes.registerScene("Menu", [](eng::Scene& scene) {
            scene.createObject("first").addComponent<Marker>("menu");
            scene.createObject("second");
        });
        scenes.registerScene("Level", [](eng::Scene& scene) {
            // The inactive object comes first and has a marker too, so a search that forgot to
            // skip it would return "hidden" ahead of "level". The "level" marker sits on a child,
            // so a search must also go below the roots.
            auto& hidden = scene.createObject("hidden");
            hidden.addComponent<Marker>("hidden");
            hidden.setActive(false);
            scene.createObject("root").createChild("deep").addComponent<Marker>("level");
        });
        scenes.registerScene("Broken", [](eng::Scene& scene) {
            // Made before the throw, so the failed build leaves something to be discarded.
            scene.createObject("half");
            throw std::runtime_error("no floor");
        });
    }

    std::vector<std::string> rootNames(const eng::Scene& scene) {
        std::vector<std::string> names;
        for (auto& root : scene.rootObjects()) names.push_back(root->name());
        return names;
    }
};

TEST_F(SceneDirectorTest, AnUnknownNameGivesNoOperationAndLoadsNothing) {
    EXPECT_FALSE(scenes.load("Nowhere").has_value());
    EXPECT_FALSE(scenes.unload("Nowhere").has_value());
    EXPECT_EQ(scenes.findScene("Nowhere"), nullptr);
    EXPECT_EQ(engine.scenes().size(), 1u);
    EXPECT_TRUE(log.contains("'Nowhere'"));
}

TEST_F(SceneDirectorTest, AnAdditiveLoadIsValidAtOnceAndBuiltAtTheNextHandOver) {
    int completions = 0;
    auto op = scenes.load("Menu");
    ASSERT_TRUE(op.has_value());
    op->onCompleted([&completions] { ++completions; });
    // The pointer taken before the build is used again after the tick: the builder fills this same
    // scene.
    eng::Scene* menu = scenes.findScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isLoaded());
    EXPECT_TRUE(menu->rootObjects().empty());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);

    engine.tick(0.016);
    EXPECT_TRUE(menu->isLoaded());
    EXPECT_EQ(rootNames(*menu), (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Without a mode argument the load is additive, so "Main" keeps the activity.
    EXPECT_EQ(engine.activeScene().name(), "Main");
    // A callback added afterwards runs at once.
    op->onCompleted([&completions] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(SceneDirectorTest, ASlowLoadReportsProgressBelowOneUntilBuilt) {
    scenes.setLoadFrames(3);
    auto op = scenes.load("Menu");
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        // Sampled ahead of the tick: the three values belong to 0, 1 and 2 ticks passed, and the
        // third tick builds the scene.
        seen.push_back(op->progress());
        engine.tick(0.016);
    }
    EXPECT_EQ(seen[0], 0.0f);
    EXPECT_GT(seen[2], seen[1]);
    EXPECT_LT(seen[2], 1.0f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(scenes.findScene("Menu")->isLoaded());
}

TEST_F(SceneDirectorTest, AnAwaitingTaskResumesOnceTheSceneIsBuilt) {
    // The director comes in as a parameter because the coroutine's frame keeps its parameters,
    // whereas captures would stay in the lambda object.
    auto load = [](eng::SceneDirector* manager) -> eng::Task<int> {
        co_await *manager->load("Menu");
        co_return static_cast<int>(manager->findScene("Menu")->rootObjects().size());
    };
    auto task = load(&scenes);
    EXPECT_FALSE(task.isCompleted());
    engine.tick(0.016);
    ASSERT_TRUE(task.isCompleted());
    EXPECT_EQ(task.result(), 2);
}

TEST_F(SceneDirectorTest, ASwitchLoadBecomesActiveAndUnloadsTheRestButThePersistentScene) {
    auto& keeper = engine.createObject("keeper");
    auto& kept = keeper.addComponent<Marker>("kept");
    ASSERT_TRUE(scenes.keepAcrossLoads(keeper));
    // A Ref can be asked whether its target is gone; the plain references to a freed object could
    // not be touched after the switch.
    eng::Ref<Marker> keptRef = kept;
    auto& doomed = engine.createObject("doomed").addComponent<Marker>();
    eng::Ref<Marker> doomedRef = doomed;
    scenes.load("Menu");
    engine.tick(0.016);
    std::vector<std::string> changes;
    // The handler reads the name of the scene being left, so that scene must still exist while the
    // handlers run.
    scenes.activeSceneChanged.add(
        [&changes](eng::Scene* from, eng::Scene* to) { changes.push_back(from->name() + ">" + to->name()); });

    auto op = scenes.load("Level", eng::SceneLoadMode::Switch);
    engine.tick(0.016);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.activeScene().name(), "Level");
    EXPECT_EQ(changes, (std::vector<std::string>{"Main>Level"}));
    EXPECT_TRUE(doomedRef.isMissing());
    EXPECT_TRUE(keptRef);
    // "Menu" was loaded but not active: a switch drops such scenes as well as the formerly active
    // one.
    EXPECT_EQ(scenes.findScene("Menu"), nullptr);
    EXPECT_EQ(scenes.findScene("Main"), nullptr);
    EXPECT_EQ(keeper.scene(), &scenes.persistentScene());
    EXPECT_EQ(scenes.findActiveObject("keeper"), &keeper);
}

TEST_F(SceneDirectorTest, AnUnloadCompletesAtTheHandOverAfterTheSceneIsFreed) {
    scenes.load("Menu");
    engine.tick(0.016);
    eng::Ref<eng::Scene> menu = scenes.findScene("Menu");
    auto op = scenes.unload("Menu");
    ASSERT_TRUE(op.has_value());
    EXPECT_FALSE(op->isLoad());
    // The name is given up at the request while the scene itself lives on until the tick, so a
    // second unload by name finds nothing to do.
    EXPECT_EQ(scenes.findScene("Menu"), nullptr);
    EXPECT_TRUE(menu);  // freed at the end of the frame
    EXPECT_FALSE(scenes.unload("Menu").has_value());
    engine.tick(0.016);
    EXPECT_TRUE(menu.isMissing());
    // Two ticks are needed: the first frees the scene at its end, and the hand-over in the second
    // completes the operation.
    EXPECT_FALSE(op->isDone());
    engine.tick(0.016);
    EXPECT_TRUE(op->isDone());
}

TEST_F(SceneDirectorTest, UnloadingTheActiveSceneHandsActivityOnButTheLastSceneStays) {
    EXPECT_FALSE(scenes.unload("Main").has_value());
    EXPECT_TRUE(log.contains("last loaded scene"));
    scenes.persistentScene();  // never a successor
    EXPECT_FALSE(scenes.unload("Main").has_value());

    scenes.load("Menu");
    engine.tick(0.016);
    auto op = scenes.unload("Main");
    ASSERT_TRUE(op.has_value());
    // Activity passes on within the unload call, before any tick.
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    EXPECT_FALSE(scenes.unload(scenes.persistentScene()).has_value());
}

TEST_F(SceneDirectorTest, AFailedBuildFaultsTheOperationAndUnloadsWhatItMade) {
    auto op = scenes.load("Broken");
    // The operation is copied into the coroutine's frame, yet the copy and `op` both report the
    // same load.
    auto wait = [](eng::SceneOperation operation) -> eng::Task<> { co_await operation; };
    auto task = wait(*op);
    // The builder's exception does not leave the tick; it is kept in the operation and thrown
    // again to whoever awaits it.
    engine.tick(0.016);
    EXPECT_TRUE(op->isDone());
    ASSERT_TRUE(task.isFaulted());
    EXPECT_THROW(task.result(), std::runtime_error);
    EXPECT_TRUE(op->error());
    EXPECT_EQ(scenes.findScene("Broken"), nullptr);
    engine.tick(0.016);
    EXPECT_EQ(engine.scenes().size(), 1u);
}

TEST_F(SceneDirectorTest, ASceneUnloadedWhileLoadingIsNeverBuilt) {
    int built = 0;
    scenes.registerScene("Counted", [&built](eng::Scene&) { ++built; });
    auto load = scenes.load("Counted");
    auto unload = scenes.unload("Counted");
    ASSERT_TRUE(unload.has_value());
    // The unload needs the second tick to complete. The abandoned load ends as done too, instead
    // of staying pending.
    engine.tickFrames(2);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(unload->isDone());
}

TEST_F(SceneDirectorTest, TwoLoadsOfOneNameMakeTwoScenesAndTheFirstIsFound) {
    scenes.load("Menu");
    scenes.load("Menu");
    engine.tick(0.016);
    int menus = 0;
    for (auto& scene : engine.scenes()) menus += scene->name() == "Menu";
    EXPECT_EQ(menus, 2);
    // Index 0 is "Main", so index 1 is the "Menu" requested first.
    EXPECT_EQ(scenes.findScene("Menu"), engine.scenes()[1].get());
}

TEST_F(SceneDirectorTest, QueriesSkipInactiveObjectsAndSearchScenesInLoadOrder) {
    scenes.load("Level");
    scenes.load("Menu");
    EXPECT_EQ(scenes.findFirstActiveComponent<Marker>(), nullptr);  // not built yet
    engine.tick(0.016);
    ASSERT_NE(scenes.findFirstActiveComponent<Marker>(), nullptr);
    EXPECT_EQ(scenes.findFirstActiveComponent<Marker>()->tag, "level");
    EXPECT_NE(scenes.findActiveObject("deep"), nullptr);
    EXPECT_EQ(scenes.findActiveObject("hidden"), nullptr);
    // "deep" held the one active marker in "Level", so the search moves on to the next scene,
    // "Menu".
    scenes.findActiveObject("deep")->setActive(false);
    EXPECT_EQ(scenes.findFirstActiveComponent<Marker>()->tag, "menu");
}

// All of a kind, as the depth-first search over the loaded scenes meets them: one an object (its first),
// none from an inactive object or a scene being unloaded, the order following a change of sibling order.
TEST_F(SceneDirectorTest, AllOfAKindComeInTheSearchsOrderOnceAnObjectFromShownObjectsOfLoadedScenes) {
    scenes.load("Level");
    scenes.load("Menu");
    engine.tick(0.016);
    auto& a = engine.createObject("a");
    a.createChild("a1").addComponent<Marker>("a1");
    auto& a2 = a.createChild("a2");
    a2.addComponent<Marker>("a2");
    a2.setActive(false);
    auto& a3 = a.createChild("a3");
    a3.createChild("a3x").addComponent<Marker>("a3x");
    // Added after the child's marker, yet expected before it: the order follows the tree, parent
    // first, and not the time of adding.
    a3.addComponent<Marker>("a3");
    auto& b = engine.createObject("b");
    b.addComponent<Marker>("b");
    b.addComponent<Marker>("b-second");
    // What a walk of the loaded scenes finds, in its order.
    const auto walked = [this] {
        std::vector<std::string> tags;
        // A std::function, since the lambda has to call itself by name.
        std::function<void(const eng::SceneObject&)> visit = [&](const eng::SceneObject& object) {
            // Returning here skips the whole subtree, not just the inactive object.
            if (!object.activeInHierarchy()) return;
            if (const Marker* marker = object.getComponent<Marker>()) tags.push_back(marker->tag);
            for (const auto& child : object.children()) visit(*child);
        };
        for (eng::Scene* scene : scenes.loadedScenes())
            for (const auto& root : scene->rootObjects()) visit(*root);
        return tags;
    };
    const auto found = [this] {
        std::vector<std::string> tags;
        for (const Marker* marker : scenes.findActiveComponents<Marker>()) tags.push_back(marker->tag);
        return tags;
    };
    // "Main" was there before the two loads, so its objects lead. Left out are "a2" and "hidden"
    // as inactive and "b-second" as the second marker on its object.
    EXPECT_EQ(found(), (std::vector<std::string>{"a1", "a3", "a3x", "b", "level", "menu"}));
    EXPECT_EQ(found(), walked());
    // Among the children a3 moves ahead of a1, taking a3x along; among the roots b moves ahead of
    // a.
    a3.setSiblingIndex(0);
    b.setSiblingIndex(0);
    EXPECT_EQ(found(), (std::vector<std::string>{"b", "a3", "a3x", "a1", "level", "menu"}));
    // No tick follows: the scene's markers drop out at the request, though the scene is not freed
    // yet.
    scenes.unload("Level");
    EXPECT_EQ(found(), (std::vector<std::string>{"b", "a3", "a3x", "a1", "menu"}));
    EXPECT_EQ(found(), walked());
}

TEST_F(SceneDirectorTest, SettingTheSameActiveSceneRaisesNoChange) {
    int changes = 0;
    scenes.activeSceneChanged.add([&changes](eng::Scene*, eng::Scene*) { ++changes; });
    engine.setActiveScene(engine.activeScene());
    EXPECT_EQ(changes, 0);
    // Creating a scene does not make it active; the single change counted comes from the call
    // after it.
    auto& other = engine.createScene("Other");
    engine.setActiveScene(other);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(&scenes.activeScene(), &other);
}

}  // namespace

namespace {

// As a local in a coroutine it shows when the frame is destroyed, so the flag must outlive that
// frame.
struct SetOnDestroy {
    bool* flag;
    ~SetOnDestroy() { *flag = true; }
};

TEST(SceneDirectorTeardownTest, AWaitForALoadThatNeverRanGoesWithTheEngine) {
    bool frameGone = false;
    // Declared outside the engine's block so that the task can still be asked after the engine is
    // gone.
    eng::Task<> task;
    {
        eng::Engine engine{test::engineOptions()};
        engine.sceneDirector().registerScene("Late", [](eng::Scene&) {});
        auto wait = [](eng::SceneOperation operation, bool* gone) -> eng::Task<> {
            SetOnDestroy guard{gone};
            co_await operation;
        };
        // The engine is never ticked, so the coroutine is still suspended on the load when the
        // block ends. Its frame is freed then, even though `task` still refers to it.
        task = wait(*engine.sceneDirector().load("Late"), &frameGone);
    }
    EXPECT_TRUE(frameGone);
    EXPECT_FALSE(task.isCompleted());
}

}  // namespace
