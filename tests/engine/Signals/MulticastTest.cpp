/*
 * Checks which handlers an event calls, in what order, and when changes to its list take effect. A
 * fire works on the list as it stood at its start: additions and plain removals wait for the next
 * fire, while an ended connection is skipped at once. Calls are recorded as letters in a string,
 * which is then compared. The component tests bind engine objects, which are freed when the engine
 * ticks, and expect their handlers to drop out without being called.
 */
#include "engine/Signals/Multicast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>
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
    // The first handler runs again and adds late a second time, but this fire started with one
    // late, so a single 'L' follows.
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
    // The list is a, b, a; taking the last a leaves a, b, where taking the first would have left
    // b, a.
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    event.invoke();
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(event.addUnique(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_FALSE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_TRUE(event.empty());
}

// Connections end in place and the list is swept now and then; against a plain model, a long run of
// connects, ends in any order, adds, removals of the last-added equal handler, copies held across changes
// and fires keeps every fire's calls and their order, in the event and in its copy.
TEST(Multicast, ManyConnectsAndEndsInAnyOrderKeepTheCallsAndTheirOrder) {
    eng::Multicast<> event;
    std::string calls;
    struct Held {
        char tag;
        std::unique_ptr<eng::Connection> connection;  // null: added by add()
        // Shared with the snapshots in copied, so ending a connection here also strikes it from
        // the model of the copy.
        std::shared_ptr<bool> alive;                  // the connection's, while it lasts
    };
    std::vector<Held> model;  // in the order added
    std::vector<eng::Delegate<>> handlers;
    for (char tag = 'A'; tag <= 'Z'; ++tag) handlers.push_back([&calls, tag] { calls += tag; });
    auto expected = [&] {
        std::string out;
        for (const Held& h : model) out += h.tag;
        return out;
    };
    auto end = [&](std::size_t at) {
        // The flag is cleared before the entry goes, because erasing it destroys the Connection
        // and drops this hold on the flag.
        if (model[at].alive) *model[at].alive = false;
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    };
    std::uint32_t seed = 7;
    auto next = [&seed](std::size_t below) {
        // A fixed seed repeats the same run each time; unsigned overflow wraps, and the shift
        // discards the low bits, which repeat soonest in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::size_t>((seed >> 8) % below);
    };
    std::optional<eng::Multicast<>> copy;
    std::vector<std::pair<char, std::shared_ptr<bool>>> copied;
    for (int step = 0; step < 6000; ++step) {
        // Of 20 values, 0 to 7 connect, 8 to 13 end a connection, 14 adds, 15 removes, 16 copies
        // and 17 to 19 fire. With an empty model 8 to 13 fall through to the fire as well, which
        // checks the empty event.
        const std::size_t op = next(20);
        const std::size_t h = next(handlers.size());
        const char tag = static_cast<char>('A' + h);
        if (op < 8) {
            model.push_back({tag, std::make_unique<eng::Connection>(event.connect(handlers[h])),
                             std::make_shared<bool>(true)});
        } else if (op < 14 && !model.empty()) {
            const std::size_t at = next(model.size());
            // An entry made by add has no connection to end, so the step leaves it alone.
            if (model[at].connection) end(at);
        } else if (op == 14) {
            event.add(handlers[h]);
            model.push_back({tag, nullptr, nullptr});
        } else if (op == 15) {
            const bool removed = event.remove(handlers[h]);
            auto last = std::find_if(model.rbegin(), model.rend(), [&](const Held& e) { return e.tag == tag; });
            ASSERT_EQ(removed, last != model.rend());
            // Turns the reverse iterator into a forward index: for A, B, A the last A is rbegin,
            // and std::next(last).base() points at index 2.
            if (removed) end(static_cast<std::size_t>(std::distance(model.begin(), std::next(last).base())));
        } else if (op == 16) {
            // A copy shares the list until one side changes; ending a connection silences it in both.
            copy.emplace(event);
            copied.clear();
            for (const Held& e : model) copied.emplace_back(e.tag, e.alive);
        } else {
            calls.clear();
            event.invoke();
            ASSERT_EQ(calls, expected()) << "at step " << step;
            ASSERT_EQ(event.count(), model.size());
            if (copy) {
                std::string inCopy;
                // A null flag marks a handler from add: removing it from event does not touch the
                // copy, which goes on calling it.
                for (const auto& [t, alive] : copied)
                    if (!alive || *alive) inCopy += t;
                calls.clear();
                copy->invoke();
                ASSERT_EQ(calls, inCopy) << "the copy, at step " << step;
            }
        }
    }
}

// A fire that ends connections as it runs skips them at once, also once the list has been swept and the
// fire's own copy is the old one; what it adds waits for the next fire.
TEST(Multicast, ConnectionsEndedDuringAFireOfALongListAreSkippedAtOnce) {
    eng::Multicast<> event;
    std::string calls;
    std::vector<std::unique_ptr<eng::Connection>> held(40);
    eng::Connection changer = event.connect([&] {
        // Even places are freed while this handler, first in the list, is running; of 40 the 20
        // odd ones remain, giving 13579 four times.
        for (std::size_t i = 0; i < held.size(); i += 2) held[i].reset();
        event.add([&] { calls += '+'; });
    });
    for (std::size_t i = 0; i < held.size(); ++i) {
        const char tag = static_cast<char>('0' + i % 10);
        held[i] = std::make_unique<eng::Connection>(event.connect([&calls, tag] { calls += tag; }));
    }
    event.invoke();
    EXPECT_EQ(calls, "13579135791357913579");
    calls.clear();
    // With changer gone the second fire adds nothing, so only the '+' handler from the first fire
    // is left to count at the end.
    changer.disconnect();
    event.invoke();
    EXPECT_EQ(calls, "13579135791357913579+");
    for (auto it = held.rbegin(); it != held.rend(); ++it) it->reset();
    EXPECT_EQ(event.count(), 1u);
}

TEST(Multicast, FirstExceptionStopsTheFireAndReachesTheCaller) {
    eng::Multicast<int> event;
    int after = 0;
    event.add([](int) { throw std::runtime_error("boom"); });
    event.add([&](int v) { after = v; });
    EXPECT_THROW(event.invoke(3), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

class Subscriber : public eng::Component {
public:
    void hit(int value) { sum += value; }
    void report(int value) const { *seen += value; }
    int sum = 0;
    int* seen = nullptr;
};

using HandleBoundTest = test::EngineTest;

TEST_F(HandleBoundTest, AFreedEngineObjectIsSkippedNeverCalled) {
    eng::Multicast<int> event;
    auto& object = engine.createObject("o");
    auto& subscriber = object.addComponent<Subscriber>();
    event.add(eng::bind(&subscriber, &Subscriber::hit));
    eng::Ref<Subscriber> ref = subscriber;
    auto viaHandle = eng::bind(ref, &Subscriber::hit);
    EXPECT_EQ(viaHandle, eng::bind(&subscriber, &Subscriber::hit));  // same owner, same method
    event.add(viaHandle);
    event(2);
    // The event holds two equal handlers, since add does not refuse duplicates: 2 + 2 gives 4, and
    // the next fire adds 1 + 1.
    EXPECT_EQ(subscriber.sum, 4);
    object.destroy();
    event(1);  // destroyed, not yet freed: still there until the frame ends
    EXPECT_EQ(subscriber.sum, 6);
    engine.tick(0.1);
    EXPECT_NO_THROW(event(1));  // before: a call into freed memory
    EXPECT_EQ(event.count(), 0u);
}

TEST_F(HandleBoundTest, FreedSubscribersLeaveTheListAndNeverBlockANewOne) {
    eng::Multicast<int> event;
    for (int round = 0; round < 3; ++round) {
        auto& object = engine.createObject("o");
        auto& subscriber = object.addComponent<Subscriber>();
        // A new subscriber may get the address of the freed one, so the stale binding must not
        // count as its duplicate.
        EXPECT_TRUE(event.addUnique(eng::bind(&subscriber, &Subscriber::hit)));
        EXPECT_FALSE(event.addUnique(eng::bind(&subscriber, &Subscriber::hit)));
        event(1);
        EXPECT_EQ(subscriber.sum, 1);
        object.destroy();
        engine.tick(0.1);
    }
    EXPECT_EQ(event.count(), 0u);
}

TEST_F(HandleBoundTest, ABindingThroughAHandleCallsOnlyWhileTheObjectIsThere) {
    eng::Ref<Subscriber> missing;
    auto handler = eng::bind(missing, &Subscriber::hit);
    EXPECT_TRUE(handler.expired());
    EXPECT_NO_THROW(handler(1));

    int seen = 0;
    auto& object = engine.createObject("o");
    auto& subscriber = object.addComponent<Subscriber>();
    // seen lives in the test, so the result can still be read after the subscriber is freed.
    subscriber.seen = &seen;
    auto reporter = eng::bind(eng::Ref<Subscriber>(subscriber), &Subscriber::report);
    EXPECT_EQ(reporter, eng::bind(static_cast<const Subscriber*>(&subscriber), &Subscriber::report));
    reporter(2);
    object.destroy();
    engine.tick(0.1);
    reporter(3);
    EXPECT_EQ(seen, 2);
}

}  // namespace
