/*
 * Checks that a handler stays in an event exactly as long as the connection returned by connect
 * lives. The tests end connections by destruction, disconnect, assignment, remove and clear, then
 * fire the event and compare a trace or a counter, so a handler that ran once too often shows up.
 * Moving or copying the event must carry the link along, and an event that goes first must leave
 * its connections unconnected.
 */
#include "engine/Signals/Connection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Signals/Multicast.h"

namespace {

// A subscriber that holds its subscription, as a member.
struct Listener {
    Listener(eng::Multicast<int>& event, std::string* trace, char tag)
        : trace(trace), tag(tag), connection(event.connect(eng::bind(this, &Listener::hit))) {}
    void hit(int) { *trace += tag; }
    std::string* trace;
    char tag;
    // Declared last, so it is built after trace and tag, and destroyed before them.
    eng::Connection connection;
};

TEST(Connection, TheHandlerStaysOnlyWhileItsConnectionLives) {
    eng::Multicast<int> event;
    std::string trace;
    {
        Listener a(event, &trace, 'a');
        auto b = std::make_unique<Listener>(event, &trace, 'b');
        event(1);
        // Freeing b ends its subscription: the fires give "ab", then "a", then nothing once a has
        // left its scope, hence "aba".
        b.reset();
        event(2);
        EXPECT_TRUE(a.connection.connected());
    }
    event(3);
    EXPECT_EQ(trace, "aba");
    EXPECT_TRUE(event.empty());
}

TEST(Connection, MovingKeepsOneSubscriptionAndAssigningEndsTheOldOne) {
    eng::Multicast<> event;
    int first = 0, second = 0;
    eng::Connection held = event.connect([&] { ++first; });
    eng::Connection moved = std::move(held);
    EXPECT_FALSE(held.connected());
    event();
    moved = event.connect([&] { ++second; });  // the first handler goes
    event();
    moved.disconnect();
    // A second disconnect must be harmless; the counts below show that each handler ran once.
    moved.disconnect();
    event();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(event.count(), 0u);
}

TEST(Connection, AnEndedConnectionIsSkippedEvenByTheFireAlreadyRunning) {
    eng::Multicast<int> event;
    std::string trace;
    std::unique_ptr<Listener> late;
    // Runs first and frees the later subscriber in the middle of the fire.
    eng::Connection killer = event.connect([&](int) {
        trace += 'k';
        late.reset();
    });
    // Connected after killer, so it stands behind it in the list and is still to come when killer
    // frees it; no 'b' may appear.
    late = std::make_unique<Listener>(event, &trace, 'b');
    event(1);
    event(2);
    EXPECT_EQ(trace, "kk");
}

TEST(Connection, AnEventThatGoesFirstLeavesTheConnectionEmpty) {
    eng::Connection connection;
    {
        eng::Multicast<> event;
        connection = event.connect([] {});
        EXPECT_TRUE(connection.connected());
    }
    EXPECT_FALSE(connection.connected());
    connection.disconnect();  // nothing to reach, nothing to do
}

TEST(Connection, AMovedEventKeepsItsConnections) {
    int calls = 0;
    auto event = std::make_unique<eng::Multicast<>>();
    eng::Connection connection = event->connect([&] { ++calls; });
    eng::Multicast<> moved = std::move(*event);
    // Frees the emptied original, so the call and connected() below can only work through moved.
    event.reset();
    moved();
    EXPECT_TRUE(connection.connected());
    // Moved over an event with connections of its own: those end, the moved ones follow.
    eng::Multicast<> target;
    eng::Connection own = target.connect([&] { calls += 100; });
    target = std::move(moved);
    EXPECT_FALSE(own.connected());
    target();
    EXPECT_TRUE(connection.connected());
    connection.disconnect();
    target();
    // One call came through moved and one through target; a surviving own handler would have added
    // 100.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(target.empty());
}

TEST(Connection, ACopyOfTheEventFollowsTheConnectionsEnd) {
    eng::Multicast<> event;
    int calls = 0;
    eng::Connection connection = event.connect([&] { ++calls; });
    eng::Multicast<> copy = event;
    copy();
    event = copy;  // the same handlers again: the connection holds
    EXPECT_TRUE(connection.connected());
    // Assigns from a temporary, whose own list goes away afterwards; the connection must hold
    // there too.
    event = eng::Multicast<>(copy);
    EXPECT_TRUE(connection.connected());
    connection.disconnect();
    copy();
    event();
    EXPECT_EQ(calls, 1);
}

TEST(Connection, RemovingOrClearingTheHandlerEndsTheConnection) {
    eng::Multicast<> event;
    eng::Delegate<> handler = [] {};
    eng::Connection removed = event.connect(handler);
    eng::Connection cleared = event.connect([] {});
    EXPECT_TRUE(event.remove(handler));
    EXPECT_FALSE(removed.connected());
    EXPECT_TRUE(cleared.connected());
    event.clear();
    EXPECT_FALSE(cleared.connected());
    // A handler added again later is not the ended connection's: ending it again removes nothing.
    event.add(handler);
    removed.disconnect();
    EXPECT_EQ(event.count(), 1u);
}

}  // namespace
