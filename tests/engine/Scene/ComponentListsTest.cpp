#include "engine/Scene/ComponentLists.h"

#include <functional>
#include <string>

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
    std::function<void()> onUpdateDo;

private:
    std::string* trace_;
    char letter_;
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

TEST_F(ComponentListsTest, AComponentDestroyedBeforeItsFirstFrameNeverStarts) {
    auto& a = add('A');
    auto& b = add('B');
    b.destroy();
    engine.tick(0.1);
    EXPECT_EQ(trace, "+A");
    EXPECT_TRUE(a.started());
}

}  // namespace
