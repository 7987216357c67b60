/*
 * Checks how whole scenes end, either by an unload that waits for the end of the frame or by a
 * teardown of every scene at once. Witness components write each object's name into a string as
 * they are disabled and destroyed, so the string shows the order in which a scene is taken apart.
 * An unload takes what the scene holds when the frame ends, so objects may still be destroyed,
 * moved out or added after the request. The active scene refuses to be unloaded, so another has to
 * be made active first.
 */
#include "engine/Scene/Scene.h"

#include <string>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {

// Records D (disable) and X (destroy) with its object's name; may make an object in its scene when it goes.
class Witness : public eng::Component {
public:
    explicit Witness(std::string* trace, bool spawnOnDestroy = false)
        : trace_(trace), spawnOnDestroy_(spawnOnDestroy) {}
    void onDisable() override { *trace_ += "D" + sceneObject().name() + " "; }
    void onDestroy() override {
        *trace_ += "X" + sceneObject().name() + " ";
        // The new witness gets the default false, so it makes nothing when it goes in turn.
        // Without that, each object taken down would leave another behind and the scene would
        // never run empty.
        if (spawnOnDestroy_) sceneObject().scene()->createObject("late").addComponent<Witness>(trace_);
    }

private:
    std::string* trace_;
    bool spawnOnDestroy_;
};

class SceneTest : public ::testing::Test {
protected:
    // Declared before the engine so that it is destroyed after it: objects still alive at the end
    // of a test run their hooks from the engine's destructor.
    std::string trace;
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
};

TEST_F(SceneTest, AnUnloadedSceneTearsDownItsObjectsAtTheEndOfTheFrameAndGoes) {
    auto& level = engine.createScene("Level");
    auto& root = level.createObject("root");
    root.addComponent<Witness>(&trace);
    auto& child = root.createChild("child");
    // The spawning witness sits on the child of the first root, so "late" is made while other is
    // still waiting. It joins the end of the roots and is therefore taken down after other.
    auto& witness = child.addComponent<Witness>(&trace, true);
    auto& other = level.createObject("other");
    other.addComponent<Witness>(&trace);
    eng::Ref<eng::Scene> levelRef = level;
    eng::Ref<eng::SceneObject> childRef = child;
    eng::Ref<Witness> witnessRef = witness;
    int steps = 0;
    auto counting = [](int* s) -> eng::Routine {
        for (;;) {
            ++*s;
            co_yield nullptr;
        }
    };
    witness.startRoutine(counting(&steps));
    auto wait = [](eng::CancelToken token) -> eng::Task<> { co_await eng::delay(100, token); };
    auto task = wait(witness.destroyToken());

    engine.unloadScene(level);
    engine.unloadScene(level);  // asking twice is asking once
    EXPECT_TRUE(level.isUnloading());
    EXPECT_TRUE(childRef) << "nothing goes before the end of the frame";
    EXPECT_EQ(trace, "");
    // After this tick level, root, child, witness and other may no longer be touched; the Refs
    // taken above are what can still be asked.
    engine.tick(0.1);
    EXPECT_EQ(trace, "Droot Xroot Dchild Xchild Dother Xother Dlate Xlate ")
        << "roots in order, depth first; what a hook makes in the scene goes with it";
    EXPECT_TRUE(levelRef.isMissing());
    EXPECT_TRUE(childRef.isMissing());
    EXPECT_TRUE(witnessRef.isMissing());
    EXPECT_EQ(steps, 2) << "its routine stepped in the frame, then stopped";
    ASSERT_EQ(engine.scenes().size(), 1u);
    EXPECT_EQ(engine.scenes()[0].get(), &engine.activeScene());
    engine.tick(0.1);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task.isCanceled());
}

TEST_F(SceneTest, TheActiveSceneCannotBeUnloadedUntilAnotherIsActive) {
    auto& main = engine.activeScene();
    main.createObject("kept").addComponent<Witness>(&trace);
    EXPECT_THROW(engine.unloadScene(main), eng::InvalidOperationException);
    // The refusal leaves no trace: the scene is not marked, and the next frame takes nothing from
    // it.
    EXPECT_FALSE(main.isUnloading());
    engine.tick(0.1);
    EXPECT_EQ(trace, "");
    ASSERT_NE(main.findRoot("kept"), nullptr);

    auto& next = engine.createScene("Next");
    engine.setActiveScene(next);
    // Objects made through the engine go into the scene that is active at that moment, so this one
    // is in Next and outlives the unload of main.
    auto& made = engine.createObject("made");
    EXPECT_EQ(made.scene(), &next);
    engine.unloadScene(main);
    EXPECT_THROW(engine.setActiveScene(main), eng::InvalidOperationException)
        << "a scene on its way out cannot come back";
    engine.tick(0.1);
    EXPECT_EQ(trace, "Dkept Xkept ");
    ASSERT_EQ(engine.scenes().size(), 1u);
    EXPECT_EQ(&engine.activeScene(), &next);
}

TEST_F(SceneTest, DestroysOfTheFrameRunBeforeTheUnloadAndAnObjectMovedOutSurvives) {
    auto& level = engine.createScene("Level");
    auto& doomed = level.createObject("doomed");
    doomed.addComponent<Witness>(&trace);
    auto& moving = level.createObject("moving");
    moving.addComponent<Witness>(&trace);
    auto& home = engine.createObject("home");
    doomed.destroy();
    engine.unloadScene(level);
    // The move comes after the unload was asked for and still rescues the object. It is not even
    // disabled on the way, as the trace holds nothing about it.
    moving.setParent(&home);
    engine.tick(0.1);
    // The doomed object appears once: its own destroy took it first, and the unload did not find
    // it again.
    EXPECT_EQ(trace, "Ddoomed Xdoomed ");
    ASSERT_EQ(home.childCount(), 1u);
    EXPECT_EQ(home.child(0)->scene(), &engine.activeScene());
}

// Asks for the active scene as it is freed, as a launcher closing its own scene in its destructor does.
class AsksTheActiveSceneWhenFreed : public eng::Component {
public:
    explicit AsksTheActiveSceneWhenFreed(std::string* asked) : asked_(asked) {}
    // Runs when the component's memory is released, which is later than onDestroy, so the engine
    // must still have an active scene to answer with at that point.
    ~AsksTheActiveSceneWhenFreed() override { *asked_ = eng::engine().activeScene().name(); }

private:
    std::string* asked_;
};

// An owner whose services the objects reach tears every scene down before it goes: each object's hooks
// run then, once (the engine's own end does not repeat them), and the engine goes on with an empty scene.
TEST(SceneTearDownTest, EveryScenesObjectsGoAtOnceAndTheEngineGoesOnWithAnEmptyScene) {
    std::string trace;
    std::string askedWhenFreed;
    {
        eng::Engine engine(test::engineOptions());
        test::LogCapture log;
        engine.activeScene().createObject("first").addComponent<Witness>(&trace);
        auto& level = engine.createScene("Level");
        auto& root = level.createObject("root");
        root.addComponent<Witness>(&trace, true);
        root.addComponent<AsksTheActiveSceneWhenFreed>(&askedWhenFreed);
        eng::Ref<eng::SceneObject> rootRef = root;
        engine.setActiveScene(level);

        // Unlike unloadScene, this takes the active scene too and does its work inside the call,
        // with no tick. Scenes go in the order they were made: first is torn down before root
        // although Level is the active one.
        engine.tearDownScenes();
        EXPECT_EQ(trace, "Dfirst Xfirst Droot Xroot Dlate Xlate ");
        EXPECT_TRUE(rootRef.isMissing());
        EXPECT_EQ(askedWhenFreed, "Main") << "the new scene answers while the old ones are freed";
        ASSERT_EQ(engine.scenes().size(), 1u);
        EXPECT_EQ(engine.scenes()[0].get(), &engine.activeScene());
        EXPECT_TRUE(engine.activeScene().rootObjects().empty());
        engine.createObject("after").addComponent<Witness>(&trace);
        engine.tick(0.1);
    }
    // Read after the block, when the engine's destructor has run. The destructor adds the hooks of
    // "after" and nothing else.
    EXPECT_EQ(trace, "Dfirst Xfirst Droot Xroot Dlate Xlate Dafter Xafter ");
}

}  // namespace
