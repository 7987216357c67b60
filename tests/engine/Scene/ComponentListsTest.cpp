#include "engine/Scene/ComponentLists.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

// Appends its letter (upper case in update, lower case in late update) and runs the test's action.
class Ticker : public eng::Component {
public:
    Ticker(std::string* trace, char letter, std::uint32_t ticks) : trace_(trace), letter_(letter) {
        setTicks(ticks);
    }
    void onStart() override { *trace_ += '+'; }
    void onUpdate() override {
        *trace_ += letter_;
        if (onUpdateDo) onUpdateDo();
    }
    void onLateUpdate() override { *trace_ += static_cast<char>(letter_ - 'A' + 'a'); }
    void ticksTo(std::uint32_t flags) { setTicks(flags); }
    void parkTo(bool parked) { setParked(parked); }
    std::function<void()> onUpdateDo;

private:
    std::string* trace_;
    char letter_;
};

// Its type's update is called directly; `directCalls` counts the calls that came that way.
class DirectTicker : public Ticker {
public:
    using Ticker::Ticker;
    static inline int directCalls = 0;
    static bool Register() {
        return eng::TickList::callUpdateDirectly(typeid(DirectTicker), [](eng::Component& c) {
            ++directCalls;
            static_cast<DirectTicker&>(c).DirectTicker::onUpdate();
        });
    }
};
// Derived from a type called directly, with an update of its own: the direct call is not its update.
class OwnUpdateTicker : public DirectTicker {
public:
    using DirectTicker::DirectTicker;
    void onUpdate() override {
        DirectTicker::onUpdate();
        ownCalls++;
    }
    int ownCalls = 0;
};

class ComponentListsTest : public ::testing::Test {
protected:
    Ticker& add(char letter, std::uint32_t ticks = eng::TickUpdate) {
        return engine.createObject(std::string(1, letter)).addComponent<Ticker>(&trace, letter, ticks);
    }
    // One frame's trace, without the starts.
    std::string frame() {
        trace.clear();
        engine.tick(0.1);
        std::string out;
        for (char c : trace)
            if (c != '+') out += c;
        return out;
    }
    std::string trace;
    eng::Engine engine{test::engineOptions()};
    test::LogCapture log;
};

TEST_F(ComponentListsTest, OnlyTickingActiveEnabledComponentsAreVisitedInRegistrationOrder) {
    auto& a = add('A');
    add('B', eng::TickNone);
    auto& c = add('C', eng::TickUpdate | eng::TickLateUpdate);
    auto& d = add('D');
    EXPECT_EQ(frame(), "ACDc");
    a.setEnabled(false);
    d.sceneObject().setActive(false);
    EXPECT_EQ(frame(), "Cc");
    // Back in their places, not at the end.
    d.sceneObject().setActive(true);
    a.setEnabled(true);
    c.ticksTo(eng::TickNone);
    c.ticksTo(eng::TickLateUpdate);
    EXPECT_EQ(frame(), "ADc");
}

TEST_F(ComponentListsTest, TickFlagChangesDuringAPassHoldAtOnceForThoseWhoseTurnIsToCome) {
    auto& a = add('A');
    auto& b = add('B', eng::TickNone);
    auto& c = add('C');
    auto& d = add('D', eng::TickNone);
    EXPECT_EQ(frame(), "AC");
    // During A's update: B (ahead) opts in, C (ahead) opts out, and A opts in to late update.
    a.onUpdateDo = [&] {
        b.ticksTo(eng::TickUpdate);
        c.ticksTo(eng::TickNone);
        a.ticksTo(eng::TickUpdate | eng::TickLateUpdate);
        a.onUpdateDo = nullptr;
    };
    EXPECT_EQ(frame(), "ABa");
    // During C's update: A (behind, already called) opts out, B (behind) goes out and back in, D (ahead)
    // opts in.
    c.ticksTo(eng::TickUpdate);
    c.onUpdateDo = [&] {
        a.ticksTo(eng::TickNone);
        b.ticksTo(eng::TickNone);
        b.ticksTo(eng::TickUpdate);  // out and back in behind the cursor: next pass
        d.ticksTo(eng::TickUpdate);
        c.onUpdateDo = nullptr;
    };
    EXPECT_EQ(frame(), "ABCD");
    EXPECT_EQ(frame(), "BCD");
}

// A pass steps over parked members and holes in runs, so a run's edges are where it could go wrong: the
// first and last members, a member between a parked one and a hole, and the list read again after each
// visit, which may park, wake or destroy the members still ahead.
TEST_F(ComponentListsTest, ParkedMembersAndHolesArePassedOverWhereverTheyLieAndChangesAheadHoldAtOnce) {
    struct Case {
        const char* name;
        const char* parked;     // letters parked before the frame
        const char* destroyed;  // letters destroyed (holes) before the frame
        char actor;             // whose update changes the members ahead ('-': none)
        const char* wake;       // letters it unparks
        const char* park;       // letters it parks
        const char* expected;
    };
    const Case cases[] = {
        {"none parked", "", "", '-', "", "", "ABCDEF"},
        {"every member parked", "ABCDEF", "", '-', "", "", ""},
        {"parked at both ends", "ABEF", "", '-', "", "", "CD"},
        {"a lone member between runs", "ABDEF", "", '-', "", "", "C"},
        {"holes and parked members mixed", "BE", "CF", '-', "", "", "AD"},
        {"a member woken ahead is called", "BCDEF", "", 'A', "D", "", "AD"},
        {"the last one woken from a long run", "BCDEF", "", 'A', "F", "", "AF"},
        {"a member parked ahead is not called", "", "", 'B', "", "CE", "ABDF"},
        {"woken behind the cursor waits", "A", "", 'C', "A", "", "BCDEF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        std::map<char, Ticker*> tickers;
        std::vector<eng::SceneObject*> objects;
        for (char letter = 'A'; letter <= 'F'; ++letter) {
            tickers[letter] = &add(letter);
            objects.push_back(&tickers[letter]->sceneObject());
        }
        frame();  // the starts
        for (const char* l = c.parked; *l != 0; ++l) tickers[*l]->parkTo(true);
        for (const char* l = c.destroyed; *l != 0; ++l) tickers[*l]->destroy();
        if (*c.destroyed != 0) frame();
        if (c.actor != '-')
            tickers[c.actor]->onUpdateDo = [&, c] {
                for (const char* l = c.wake; *l != 0; ++l) tickers[*l]->parkTo(false);
                for (const char* l = c.park; *l != 0; ++l) tickers[*l]->parkTo(true);
                tickers[c.actor]->onUpdateDo = nullptr;
            };
        EXPECT_EQ(frame(), c.expected);
        for (eng::SceneObject* object : objects) object->destroy();
        frame();
    }
}

TEST_F(ComponentListsTest, OptingInBehindTheCursorWaitsAndCallsNoOneTwice) {
    add('A');
    auto& b = add('B', eng::TickNone);
    auto& c = add('C');
    c.onUpdateDo = [&] {
        b.ticksTo(eng::TickUpdate);  // goes in between A and C, both already called
        c.onUpdateDo = nullptr;
    };
    EXPECT_EQ(frame(), "AC");
    EXPECT_EQ(frame(), "ABC");
}

TEST_F(ComponentListsTest, AComponentThatOptsOutInItsOwnUpdateIsNotCalledAgain) {
    auto& a = add('A');
    add('B');
    a.onUpdateDo = [&] { a.ticksTo(eng::TickNone); };
    EXPECT_EQ(frame(), "AB");
    EXPECT_EQ(frame(), "B");
}

TEST_F(ComponentListsTest, ComponentsAddedOrStartedDuringAFrameKeepTheFrameOrder) {
    auto& a = add('A');
    a.onUpdateDo = [&] {
        add('N');  // registered during the pass: starts and updates next frame
        a.onUpdateDo = nullptr;
    };
    engine.tick(0.1);
    EXPECT_EQ(trace, "+A");
    trace.clear();
    engine.tick(0.1);
    EXPECT_EQ(trace, "+AN") << "it starts and updates in the next frame, after the older one";
}

// The pass calls a registered type's update without the virtual call: the frame order, parking, the
// late updates and the guard around a failing update stay as they are, and a derived type with its own
// update is still called through it.
TEST_F(ComponentListsTest, ATypesDirectUpdateKeepsTheFrameAndReachesOnlyThatExactType) {
    static const bool registered = DirectTicker::Register();
    ASSERT_TRUE(registered);
    DirectTicker::directCalls = 0;
    add('A');
    auto& b = engine.createObject("B").addComponent<DirectTicker>(&trace, 'B',
                                                                  eng::TickUpdate | eng::TickLateUpdate);
    auto& c = engine.createObject("C").addComponent<OwnUpdateTicker>(&trace, 'C', eng::TickUpdate);
    auto& d = engine.createObject("D").addComponent<DirectTicker>(&trace, 'D', eng::TickUpdate);
    EXPECT_EQ(frame(), "ABCDb");
    EXPECT_EQ(DirectTicker::directCalls, 2) << "B and D, not C";
    EXPECT_EQ(c.ownCalls, 1);

    d.parkTo(true);
    b.onUpdateDo = [] { throw std::runtime_error("direct update failed"); };
    EXPECT_EQ(frame(), "ABCb") << "a failing direct update is logged and the frame goes on";
    EXPECT_TRUE(log.contains("direct update failed"));
    EXPECT_EQ(DirectTicker::directCalls, 3);

    b.onUpdateDo = nullptr;
    d.parkTo(false);
    b.ticksTo(eng::TickNone);
    b.ticksTo(eng::TickUpdate);  // back in the list, still called directly
    EXPECT_EQ(frame(), "ABCD");
    EXPECT_EQ(DirectTicker::directCalls, 5);
}

TEST_F(ComponentListsTest, AComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    auto& a = add('A');
    auto& b = add('B');
    b.destroy();
    engine.tick(0.1);
    EXPECT_EQ(trace, "+A");
    EXPECT_TRUE(a.started());
}

}  // namespace
