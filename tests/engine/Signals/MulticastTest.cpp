#include "engine/Signals/Multicast.h"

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
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    event.invoke();
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(event.addUnique(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&a, &Counter::hit)));
    EXPECT_TRUE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_FALSE(event.remove(eng::bind(&b, &Counter::hit)));
    EXPECT_TRUE(event.empty());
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
