/*
 * Drives scene objects, their components and their routines through an engine whose frames run
 * when a test ticks it, and checks what happens and in which order. Test components append letters
 * or names to a string the fixture owns, so one string comparison covers which hooks ran, how
 * often and in what order. Effects of a call itself, such as create, enable or a routine's first
 * step, are checked before the next tick; start, updates and destruction are checked after it. A
 * destroyed object stays usable until the tick that frees it; after that tick the tests ask a Ref
 * or the survivors, not the old reference.
 */
#include "engine/Scene/SceneObject.h"

#include <string>
#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/RoutineRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/Task.h"
#include "tests/support/EngineTest.h"

namespace {

using test::EngineTest;

// Records each hook as a letter: C create, E enable, S start, U update, L late, D disable, X destroy.
class Recorder : public eng::Component {
public:
    // The mask governs the per-frame hooks alone: with TickNone a recorder still writes C, E, S, D
    // and X, but no U or L.
    explicit Recorder(std::string* trace, std::uint32_t ticks = eng::TickUpdate) : trace_(trace) {
        setTicks(ticks);
    }
    void onCreate() override { *trace_ += 'C'; }
    void onEnable() override { *trace_ += 'E'; }
    void onStart() override { *trace_ += 'S'; }
    void onUpdate() override { *trace_ += 'U'; }
    void onLateUpdate() override { *trace_ += 'L'; }
    void onDisable() override { *trace_ += 'D'; }
    void onDestroy() override { *trace_ += 'X'; }

private:
    std::string* trace_;
};

// Lookups by type through bases laid out at other offsets than the component's own.
class TypeMark {
public:
    virtual ~TypeMark() = default;
    int mark = 7;
};
class TypeMarkFirst : public TypeMark, public eng::Component {};  // its Component part lies after the mark
class TypeMarkLast : public eng::Component, public TypeMark {};
// Each N makes a distinct type whose value names it, so a lookup that answered with a neighbouring
// type would show up as a wrong number.
template <int N>
class NumberedComponent : public eng::Component {
public:
    int number = N;
};

// The trace outlives the engine, whose teardown still calls the hooks.
class SceneObjectTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so the string has to stay above the
    // engine for hooks run by the engine's destructor to have somewhere to write.
    std::string trace;
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
};

TEST_F(SceneObjectTest, HooksRunInLifeCycleOrder) {
    auto& object = engine.createObject("a");
    object.addComponent<Recorder>(&trace, eng::TickUpdate | eng::TickLateUpdate);
    EXPECT_EQ(trace, "CE");  // creation and enable run at once, so the caller configures before start
    engine.tick(0.1);
    EXPECT_EQ(trace, "CESUL");
    object.setActive(false);
    engine.tick(0.1);
    EXPECT_EQ(trace, "CESULD");
    object.setActive(true);
    // The object keeps running until the frame ends, so the last tick adds U and L before D and X.
    // Switching it back on gave E but no second S: a component starts once, however often it is
    // enabled.
    object.destroy();
    engine.tick(0.1);
    EXPECT_EQ(trace, "CESULDEULDX");
}

TEST_F(SceneObjectTest, RefsReadAsMissingOnlyAfterTheFrameEnds) {
    auto& parent = engine.createObject("parent");
    auto& child = parent.createChild("child");
    eng::Ref<eng::SceneObject> childRef = child;
    parent.destroy();
    EXPECT_TRUE(childRef);
    // destroy() was called on the parent, yet the child reports pending too: the mark covers the
    // subtree before anything is freed.
    EXPECT_TRUE(childRef->isPendingDestroy());
    EXPECT_EQ(parent.childCount(), 1u);  // a destroyed child still counts until the frame ends
    engine.tick(0.1);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(engine.activeScene().rootObjects().empty());
}

TEST_F(SceneObjectTest, DeactivatingAParentDisablesTheSubtreeAndStopsRoutines) {
    auto& parent = engine.createObject("p");
    auto& child = parent.createChild("c");
    auto& rec = child.addComponent<Recorder>(&trace, eng::TickNone);
    int steps = 0;
    // The counter comes in as a parameter because a coroutine copies its parameters into its own
    // frame. Captures would stay in the lambda object, which would then have to exist at every
    // later step.
    auto counting = [](int* s) -> eng::Routine {
        for (;;) {
            ++*s;
            co_yield nullptr;
        }
    };
    rec.startRoutine(counting(&steps));
    EXPECT_EQ(steps, 1);  // first step inside the start call
    engine.tickFrames(2, 0.1);
    // One step in the start call and one in each of the two frames: 1 + 2 = 3.
    EXPECT_EQ(steps, 3);
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    engine.tickFrames(2, 0.1);
    EXPECT_EQ(steps, 3);
    // The D comes from switching off the parent, as the child itself was not touched. There is no
    // X, so being disabled is enough to end a routine; its component still exists.
    EXPECT_EQ(trace, "CESD");
}

TEST_F(SceneObjectTest, ChildrenKeepOrderAndLookupsSearchTheTree) {
    auto& root = engine.createObject("root");
    auto& a = root.createChild("a");
    auto& b = root.createChild("b");
    auto& c = root.createChild("c");
    // Takes c from the end to the front and shifts the others back: a b c becomes c a b, which
    // puts b at index 2.
    c.setSiblingIndex(0);
    EXPECT_EQ(root.child(0)->name(), "c");
    EXPECT_EQ(b.siblingIndex(), 2);
    auto& deep = a.createChild("deep");
    auto& rec = deep.addComponent<Recorder>(&trace, eng::TickNone);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), &rec);
    // The upward search begins at the object asked, so deep finds the recorder it holds itself.
    EXPECT_EQ(deep.getComponentInParent<Recorder>(), &rec);
    a.setActive(false);
    // By default the search passes over inactive objects. Here deep is inactive only through its
    // parent a, and passing true brings it back in.
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &rec);
    EXPECT_EQ(root.findChild("b"), &b);
    EXPECT_NE(a.instanceId(), 0);
}

TEST_F(SceneObjectTest, TypeLookupsAnswerAsACastWouldAcrossManyTypesAndRepeatedAsks) {
    auto& object = engine.createObject("object");
    auto& first = object.addComponent<TypeMarkFirst>();
    auto& last = object.addComponent<TypeMarkLast>();
    auto& other = engine.createObject("other");
    // More component types than a type's remembered answers hold, so some ask again.
    [&]<int... N>(std::integer_sequence<int, N...>) { (other.addComponent<NumberedComponent<N>>(), ...); }
    (std::make_integer_sequence<int, 40>{});
    // The first round asks each question afresh; the later rounds repeat it after many other types
    // have been asked for, and have to get the same answers.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object.getComponent<TypeMarkFirst>(), &first);
        EXPECT_EQ(object.getComponent<TypeMarkLast>(), &last);
        // Both components have a TypeMark part, and the one added first answers. The pointers are
        // compared as TypeMark*, so the lookup must adjust the address to that base, as
        // static_cast does.
        EXPECT_EQ(object.getComponent<TypeMark>(), static_cast<TypeMark*>(&first));
        auto markers = object.getComponents<TypeMark>();
        ASSERT_EQ(markers.size(), 2u);
        EXPECT_EQ(markers[1], static_cast<TypeMark*>(&last));
        // Reading the field through the pointer checks the adjustment once more: in TypeMarkLast
        // the mark does not lie at the start of the object, and an unadjusted pointer would read
        // other bytes.
        EXPECT_EQ(markers[1]->mark, 7);
        EXPECT_EQ(other.getComponent<TypeMark>(), nullptr);
        EXPECT_EQ(other.getComponent<NumberedComponent<0>>()->number, 0);
        EXPECT_EQ(other.getComponent<NumberedComponent<23>>()->number, 23);
        EXPECT_EQ(other.getComponent<NumberedComponent<39>>()->number, 39);
        EXPECT_EQ(object.getComponent<NumberedComponent<23>>(), nullptr);
        EXPECT_EQ(other.getComponents<eng::Component>().size(), 40u);
    }
    first.destroy();
    // A frame of zero length still carries out pending destroys. The lookup that answered with
    // first three times must now move on to last, so an answer remembered for a type may not pin a
    // particular component.
    engine.tick(0.0);
    EXPECT_EQ(object.getComponent<TypeMark>(), static_cast<TypeMark*>(&last));
}

TEST_F(SceneObjectTest, DestroyTokenCancelsTheComponentsTasks) {
    auto& object = engine.createObject("o");
    auto& rec = object.addComponent<Recorder>(&trace, eng::TickNone);
    auto wait = [](eng::CancelToken token) -> eng::Task<> { co_await eng::delay(100, token); };
    // The token belongs to the component, while destroy() is called on its object. Taking the
    // component down with the object cancels the token, and the wait ends as canceled instead of
    // completing.
    auto task = wait(rec.destroyToken());
    object.destroy();
    engine.tickFrames(2, 0.1);
    EXPECT_TRUE(task.isCanceled());
}

TEST_F(SceneObjectTest, AOnceASecondRoutineCountsFrameTimeAndStopsWithItsObject) {
    // An entity's refresh: frame time summed from the frame it starts in, the excess dropped at each
    // whole second.
    auto& object = engine.createObject("entity");
    auto& rec = object.addComponent<Recorder>(&trace, eng::TickNone);
    auto everySecond = [](int* ran) -> eng::Routine {
        float elapsed = 0;
        for (;;) {
            elapsed += eng::engine().time().delta;
            // A single check per step, not a loop, so one frame adds at most one to the count
            // whatever its length.
            if (elapsed >= 1.0f) {
                elapsed = 0;
                ++*ran;
            }
            co_yield nullptr;
        }
    };
    int ran = 0;
    const auto handle = rec.startRoutine(everySecond(&ran));
    // A quarter is exact in binary, so these sums carry no rounding error: three frames give 0.75,
    // and the fourth gives exactly 1.0, which meets the >= test.
    engine.tickSeconds(0.75, 0.25);
    EXPECT_EQ(ran, 0);
    engine.tick(0.25);
    EXPECT_EQ(ran, 1);
    engine.tick(1.5);  // a long frame counts once; its excess is dropped
    EXPECT_EQ(ran, 2);
    // Shows that the 0.5 s left from the long frame is gone. Had it been kept, the second of these
    // three frames would have reached 1.0 and ran would already be 3.
    engine.tickSeconds(0.75, 0.25);
    EXPECT_EQ(ran, 2);
    engine.tick(0.25);
    EXPECT_EQ(ran, 3);

    object.destroy();
    engine.tick(0.25);
    EXPECT_FALSE(engine.routines().isRunning(handle));
    // Twelve more quarter frames would bring ran to 6 if the routine were still being stepped.
    engine.tickSeconds(3.0, 0.25);
    EXPECT_EQ(ran, 3);
}

TEST_F(SceneObjectTest, RoutinesWaitForTimeNestedRoutinesAndHandles) {
    auto& object = engine.createObject("o");
    auto& rec = object.addComponent<Recorder>(&trace, eng::TickNone);
    std::string steps;
    auto inner = [](std::string* s) -> eng::Routine {
        *s += 'i';
        co_yield eng::WaitForSeconds{0.25f};
        *s += 'j';
    };
    // The captured inner lives in the lambda object, not in the coroutine's frame, so outer must
    // still exist when its body reads it. As a local of the test it does.
    auto outer = [inner](std::string* s) -> eng::Routine {
        *s += 'a';
        eng::Routine nested = inner(s);
        // Yielding a routine hands it over and suspends the outer one until it has ended. The
        // nested routine's first step runs straight away, which is why "ai" is there before any
        // tick.
        co_yield std::move(nested);
        *s += 'b';
        co_yield eng::WaitForEndOfFrame{};
        *s += 'c';
    };
    auto handle = rec.startRoutine(outer(&steps));
    EXPECT_EQ(steps, "ai");
    engine.tick(0.1);
    engine.tick(0.1);
    EXPECT_EQ(steps, "ai");
    engine.tick(0.1);  // 0.3 s: the inner wait is over, and the outer goes on to the end of this frame
    EXPECT_EQ(steps, "aijbc");
    EXPECT_FALSE(engine.routines().isRunning(handle));

    int waited = 0;
    auto longOne = [](int* w) -> eng::Routine {
        co_yield eng::WaitForSeconds{1.0f};
        *w += 1;
    };
    auto waiter = [](eng::RoutineHandle h, int* w) -> eng::Routine {
        // Yielding a handle waits for a routine that was started on its own, so that routine has
        // to be started first to have a handle to pass in.
        co_yield h;
        *w += 10;
    };
    auto h = rec.startRoutine(longOne(&waited));
    rec.startRoutine(waiter(h, &waited));
    engine.tickSeconds(1.05, 0.1);
    // One more frame gives the waiter room to go on after longOne has ended. The two add 1 and 10,
    // so 11 means that both finished, once each.
    engine.tick(0.1);
    EXPECT_EQ(waited, 11);
}

TEST_F(SceneObjectTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : eng::Component {
        Thrower() { setTicks(eng::TickUpdate); }
        void onUpdate() override { throw std::runtime_error("hook failed"); }
    };
    auto& object = engine.createObject("o");
    object.addComponent<Thrower>();
    object.addComponent<Recorder>(&trace);
    engine.tick(0.1);
    EXPECT_TRUE(log.contains("hook failed"));
    // The U shows that the exception ended the Thrower's hook and not the frame. It also must not
    // leave tick(), since an exception reaching the test body would fail the test.
    EXPECT_EQ(trace, "CESU");
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Adds `count` recorders and a child with one to its own object from the chosen hook, once.
class Spawner : public eng::Component {
public:
    enum class When { SecondEnable, Destroy };
    Spawner(std::string* trace, When when, int count) : trace_(trace), when_(when), count_(count) {}
    void onEnable() override {
        // The first enable happens inside addComponent, so the second is the reactivation. The
        // count reaches 2 once, so later enables add nothing more.
        if (when_ == When::SecondEnable && ++enables_ == 2) spawn();
    }
    void onDestroy() override {
        if (when_ == When::Destroy) spawn();
    }

private:
    void spawn() {
        // The object's own component list grows while that object is still running its hooks, so
        // the code calling them must cope with a list that changes under it.
        for (int i = 0; i < count_; ++i) sceneObject().addComponent<Recorder>(trace_, eng::TickNone);
        sceneObject().createChild("spawned").addComponent<Recorder>(trace_, eng::TickNone);
    }
    std::string* trace_;
    When when_;
    int count_;
    int enables_ = 0;
};

TEST_F(SceneObjectTest, HooksMayAddComponentsWhileTheObjectChangesState) {
    auto& activated = engine.createObject("activated");
    activated.addComponent<Spawner>(&trace, Spawner::When::SecondEnable, 8);
    activated.setActive(false);
    activated.setActive(true);
    // Nine components are the Spawner and its eight recorders. The nine "CE" pairs are counted
    // differently: eight recorders here and one on the spawned child, as the Spawner writes
    // nothing. Each new recorder is enabled once, not again by the activation under way.
    EXPECT_EQ(activated.components().size(), 9u);
    EXPECT_EQ(trace, repeat("CE", 9));

    trace.clear();
    auto& destroyed = engine.createObject("destroyed");
    destroyed.addComponent<Spawner>(&trace, Spawner::When::Destroy, 8);
    destroyed.destroy();
    engine.tick(0.1);
    // The first object's recorders start; what the dying one made in its last hook goes with it.
    EXPECT_EQ(trace, repeat("S", 9) + repeat("CE", 9) + repeat("DX", 9));
    EXPECT_TRUE(engine.activeScene().findRoot("destroyed") == nullptr);
    // Another frame would reach anything the destroyed object had left queued, such as the start
    // of a recorder that was freed before it could run.
    engine.tick(0.1);
}

TEST_F(SceneObjectTest, AComponentFreedOutsideTheFrameIsNeverCalledAgain) {
    {
        // Built directly on the stack, so the block frees it instead of the end of a frame, while
        // its recorder is still waiting to be started.
        eng::SceneObject loose("loose", &engine.activeScene());
        loose.addComponent<Recorder>(&trace, eng::TickUpdate);
        // Not in the tree, so no parent can take it over (this reached past the end of the roots).
        auto& parent = engine.createObject("parent");
        loose.setParent(&parent);
        EXPECT_EQ(loose.parent(), nullptr);
        EXPECT_EQ(parent.childCount(), 0u);
    }
    engine.tick(0.1);  // its start would reach freed memory
    // No S, as the waiting start went with the object, and no D or X either: an object that simply
    // leaves its block runs no closing hooks.
    EXPECT_EQ(trace, "CE");
}

TEST_F(SceneObjectTest, AMovedSubtreeFollowsItsNewParentsScene) {
    auto& other = engine.createScene("Other");
    auto& target = other.createObject("target");
    auto& moved = engine.createObject("moved");
    auto& child = moved.createChild("child");
    auto& grandchild = child.createChild("grandchild");
    moved.setParent(&target);
    EXPECT_EQ(child.scene(), &other);
    EXPECT_EQ(grandchild.scene(), &other);
    // Without a parent the object becomes a root of the scene it is in now, which is Other since
    // the move, and not of the active scene. It goes to the end of that scene's roots, after
    // target.
    grandchild.setParent(nullptr);
    ASSERT_EQ(other.rootObjects().size(), 2u);
    EXPECT_EQ(other.rootObjects().back().get(), &grandchild);
}

TEST_F(SceneObjectTest, EmptyRoutinesEndWithoutAStep) {
    auto& rec = engine.createObject("o").addComponent<Recorder>(&trace, eng::TickNone);
    // A default-made routine holds no coroutine. Starting it is allowed, and the handle that comes
    // back does not count as running.
    auto none = rec.startRoutine(eng::Routine{});
    EXPECT_FALSE(engine.routines().isRunning(none));

    std::string steps;
    auto outer = [](std::string* s) -> eng::Routine {
        *s += 'a';
        eng::Routine empty;
        co_yield std::move(empty);
        *s += 'b';
    };
    auto handle = rec.startRoutine(outer(&steps));
    // No tick has run yet: yielding an empty routine waits for nothing, so the outer one runs on
    // to its end inside the start call.
    EXPECT_EQ(steps, "ab");
    EXPECT_FALSE(engine.routines().isRunning(handle));
}

TEST_F(SceneObjectTest, AFailingRoutineWaitEndsThatRoutineOnly) {
    auto& rec = engine.createObject("o").addComponent<Recorder>(&trace, eng::TickUpdate);
    auto failing = [](bool* after) -> eng::Routine {
        // The exception comes from the wait's condition, not from the routine's body, so it is
        // raised in whichever engine code evaluates the wait.
        eng::WaitUntil broken{[]() -> bool { throw std::runtime_error("wait broke"); }};
        co_yield std::move(broken);
        *after = true;
    };
    int steps = 0;
    auto counting = [](int* n) -> eng::Routine {
        for (;;) {
            ++*n;
            co_yield nullptr;
        }
    };
    bool after = false;
    auto broken = rec.startRoutine(failing(&after));
    rec.startRoutine(counting(&steps));
    EXPECT_NO_THROW(engine.tickFrames(2, 0.1));
    // A wait that fails does not count as over: the routine is dropped at its yield, and the line
    // after it does not run. The counting routine beside it still gets its 1 + 2 steps.
    EXPECT_FALSE(after);
    EXPECT_FALSE(engine.routines().isRunning(broken));
    EXPECT_TRUE(log.contains("wait broke"));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(trace, "CESUU");
}

// Records "X<name> " when its component goes.
class Named : public eng::Component {
public:
    explicit Named(std::string* trace) : trace_(trace) {}
    // Reads the object's name from inside the hook, so the object must still be whole when its
    // components are told they are going.
    void onDestroy() override { *trace_ += "X" + sceneObject().name() + " "; }

private:
    std::string* trace_;
};

std::string names(const std::vector<std::unique_ptr<eng::SceneObject>>& objects) {
    std::string out;
    for (auto& o : objects) out += o->name();
    return out;
}

TEST_F(SceneObjectTest, ManyDestroysInOneFrameRunInRequestOrderAndKeepTheSurvivorsOrder) {
    auto& parent = engine.createObject("p");
    std::vector<eng::SceneObject*> children;
    for (char name : std::string("abcdefgh")) {
        // These raw pointers do not keep the children alive. After the tick below, only those of
        // the survivors c, d, e and g may still be followed.
        children.push_back(&parent.createChild(std::string(1, name)));
        children.back()->addComponent<Named>(&trace);
    }
    auto& grandchild = children[1]->createChild("z");
    grandchild.addComponent<Named>(&trace);
    auto& lone = children[6]->addComponent<Named>(&trace);
    eng::Ref<eng::SceneObject> grandchildRef = grandchild;

    grandchild.destroy();  // before its parent, in the same frame
    children[5]->destroy();
    children[1]->destroy();  // b, whose child z went first
    children[0]->destroy();
    children[7]->destroy();
    children[5]->destroy();  // asked twice
    lone.destroy();          // one of g's two components
    engine.tick(0.1);
    // Seven requests give six entries: the second one for f adds nothing, and b does not repeat
    // its child z, which had already gone. The single Xg is the lone component, as g itself stays.
    EXPECT_EQ(trace, "Xz Xf Xb Xa Xh Xg ");
    EXPECT_EQ(names(parent.children()), "cdeg");
    EXPECT_EQ(children[6]->components().size(), 1u);
    EXPECT_TRUE(grandchildRef.isMissing());

    // Every root at once, in creation order.
    trace.clear();
    // Calling destroy() inside the loop is possible because it only marks the object; the list of
    // roots stays as it is until the tick. The object made after the loop carries no mark and so
    // survives the same frame.
    for (auto& root : engine.activeScene().rootObjects()) root->destroy();
    engine.createObject("new");
    engine.tick(0.1);
    EXPECT_EQ(trace, "Xc Xd Xe Xg ");
    EXPECT_EQ(names(engine.activeScene().rootObjects()), "new");
}

TEST_F(SceneObjectTest, AHookMayDestroyMoreWhichGoesInTheSameFrame) {
    struct Chain : eng::Component {
        eng::Ref<eng::SceneObject> next;
        std::string* trace = nullptr;
        void onDestroy() override {
            *trace += sceneObject().name();
            // The last link has no next, and an unset Ref tests false, which ends the chain.
            if (next) next->destroy();
        }
    };
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b");
    auto& c = engine.createObject("c");
    auto& first = a.addComponent<Chain>();
    first.trace = &trace;
    first.next = &c;
    auto& second = c.addComponent<Chain>();
    second.trace = &trace;
    a.destroy();
    engine.tick(0.1);
    // The request for c is made while a is already being destroyed, and is still served in that
    // tick. The root b lies between the two, so removing both must neither disturb nor skip it.
    EXPECT_EQ(trace, "ac");
    EXPECT_EQ(names(engine.activeScene().rootObjects()), "b");
    EXPECT_EQ(engine.activeScene().findRoot("b"), &b);
}

TEST_F(SceneObjectTest, ReparentingFollowsTheActiveStateOfTheNewParent) {
    auto& off = engine.createObject("off");
    off.setActive(false);
    auto& on = engine.createObject("on");
    auto& moved = on.createChild("moved");
    auto& leaf = moved.createChild("leaf");
    auto& rec = leaf.addComponent<Recorder>(&trace);
    engine.tick(0.1);
    EXPECT_EQ(trace, "CESU");
    leaf.setActive(false);
    leaf.setActive(true);
    // Hooks follow the effective state, so the move itself disables the leaf although its own
    // switch stays on. Together with the off and on just before, this adds D, E, D.
    moved.setParent(&off);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(rec.isActiveAndEnabled());
    engine.tick(0.1);
    EXPECT_EQ(trace, "CESUDED");
    off.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    engine.tick(0.1);
    // Back on, the recorder gets E and then U but no second S, as it had started before the move.
    EXPECT_EQ(trace, "CESUDEDEU");
    moved.setActive(false);
    off.setActive(false);
    // With moved switched off, turning its parent off and on changes nothing for the leaf, so no
    // letters are added here.
    off.setActive(true);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "its own parent is still off";
    moved.setParent(nullptr);
    EXPECT_FALSE(leaf.activeInHierarchy());
    moved.setActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    EXPECT_EQ(trace, "CESUDEDEUDE");
}

TEST_F(SceneObjectTest, StoppingOneComponentsRoutinesLeavesTheOthersRunning) {
    auto& first = engine.createObject("a").addComponent<Recorder>(&trace, eng::TickNone);
    auto& second = engine.createObject("b").addComponent<Recorder>(&trace, eng::TickNone);
    int a = 0;
    int b = 0;
    auto counting = [](int* s) -> eng::Routine {
        for (;;) {
            ++*s;
            co_yield nullptr;
        }
    };
    auto a1 = first.startRoutine(counting(&a));
    auto a2 = first.startRoutine(counting(&a));
    auto b1 = second.startRoutine(counting(&b));
    first.stopAllRoutines();
    EXPECT_FALSE(engine.routines().isRunning(a1));
    EXPECT_FALSE(engine.routines().isRunning(a2));
    EXPECT_TRUE(engine.routines().isRunning(b1));
    engine.tickFrames(2, 0.1);
    // The two routines took one step each when they started, and none after the stop: 1 + 1 = 2.
    // The other component's routine took 1 + 2 = 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    auto a3 = first.startRoutine(counting(&a));  // the owner starts again after a stop
    engine.tick(0.1);
    EXPECT_TRUE(engine.routines().isRunning(a3));
    EXPECT_EQ(a, 4);
    // The two are b1 and a3; stopped routines are no longer counted. The new one took a from 2 to
    // 3 at its start and to 4 in the frame.
    EXPECT_EQ(engine.routines().runningCount(), 2u);
}

}  // namespace
