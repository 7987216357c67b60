/*
 * Exercises the multicast event: an ordered list of delegates called in turn. The tests let
 * handlers append letters to a shared string, so its content shows who ran and in what order.
 */
#include "engine/Core/Multicast.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct Counter {
    std::string* trace;
    char tag;
    void hit() { *trace += tag; }
};

TEST(Multicast, FireUsesTheListAsItStoodWhenTheFireBegan) {
    eng::Multicast<> event;
    std::string trace;
    eng::Delegate<> late = [&] { trace += 'L'; };
    // Kept in a variable so that the handler can pass remove the same delegate that was added.
    eng::Delegate<> second = [&] { trace += 'B'; };
    event.add([&] {
        trace += 'A';
        event.add(late);
        event.remove(second);
    });
    event.add(second);

    event.invoke();
    EXPECT_EQ(trace, "AB");  // the removal and the addition wait for the next fire
    trace.clear();
    event.invoke();
    EXPECT_EQ(trace, "AL");
}

TEST(Multicast, BoundMethodsCompareEqualAndRemovalTakesTheLastAdded) {
    std::string trace;
    Counter a{&trace, 'a'};
    Counter b{&trace, 'b'};
    eng::Multicast<> event;
    event.add(eng::bind(&a, &Counter::hit));
    event.add(eng::bind(&b, &Counter::hit));
    event.add(eng::bind(&a, &Counter::hit));
    // The list is a, b, a. Taking out the last a leaves "ab"; taking out the first would give
    // "ba".
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    event.invoke();
    EXPECT_EQ(trace, "ab");
    // One a is still listed, so addUnique refuses and the two removals below are enough to empty
    // the list.
    EXPECT_FALSE(event.addUnique(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_FALSE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_TRUE(event.empty());
}

TEST(Multicast, FirstExceptionStopsTheFireAndReachesTheCaller) {
    eng::Multicast<int> event;
    int after = 0;
    // This handler comes first, so the second must not run and `after` keeps its 0.
    event.add([](int) { throw std::runtime_error("boom"); });
    event.add([&](int v) { after = v; });
    EXPECT_THROW(event.invoke(3), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
