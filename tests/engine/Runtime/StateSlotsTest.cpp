/*
 * Checks that state kept per type belongs to one engine: made on first use, shared by threads and
 * freed with that engine. Scopes end an engine in mid-test, so the lines after them see what its
 * end leaves behind. The same rule is then checked through the culture, device clock, time zone
 * and stopwatch, and last with no engine at all.
 */
#include "engine/Runtime/StateSlots.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/Stopwatch.h"
#include "engine/Text/Culture.h"
#include "engine/Text/Format.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeZone.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Culture;
using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;
using eng::TimeZone;

// Null except while the freeing order is recorded, since other tests destroy these types too.
std::vector<std::string>* freed = nullptr;

struct First {
    int value = 7;
    ~First() {
        if (freed) freed->push_back("First");
    }
};
struct Second {
    ~Second() {
        if (freed) freed->push_back("Second");
    }
};
// Reaches another slot while it is made.
struct Dependent {
    // Calls get from inside a slot's own constructor, so get must allow a nested call while an
    // object is being made.
    Dependent() : first(eng::engine().state().get<First>().value) {}
    int first;
};

TEST(StateSlots, OneObjectPerTypeMadeOnFirstUseAndFreedNewestFirstWithTheEngine) {
    std::vector<std::string> order;
    freed = &order;
    {
        eng::Engine engine{test::engineOptions()};
        auto& slots = engine.state();
        EXPECT_EQ(slots.find<First>(), nullptr);  // find never makes
        First& first = slots.get<First>();
        EXPECT_EQ(&slots.get<First>(), &first);
        EXPECT_EQ(slots.find<First>(), &first);
        slots.get<Second>();
        first.value = 9;
        // The 9 shows that the nested call found the existing First and did not make a new one
        // with 7.
        EXPECT_EQ(slots.get<Dependent>().first, 9);
        EXPECT_TRUE(order.empty());
    }
    // Dependent records nothing when freed, so two names remain, the later-made Second ahead of
    // First.
    EXPECT_EQ(order, (std::vector<std::string>{"Second", "First"}));
    // The vector is about to go out of scope, and a later First would otherwise write to it
    // through this pointer.
    freed = nullptr;
}

TEST(StateSlots, EachEngineHasItsOwnAndANestedOneHandsTheOuterBack) {
    eng::Engine outer{test::engineOptions()};
    outer.state().get<First>().value = 1;
    {
        eng::Engine inner{test::engineOptions()};
        // While both engines live, the newer one is current, and its First starts at 7 and not at
        // the outer engine's 1.
        EXPECT_EQ(eng::engine().state().get<First>().value, 7);
        Culture::setCurrent("de-DE");
    }
    EXPECT_EQ(eng::engine().state().get<First>().value, 1);
    EXPECT_TRUE(Culture::current().isInvariant());
}

TEST(StateSlots, ReachedFromAnotherThreadTheSlotIsMadeOnce) {
    eng::Engine engine{test::engineOptions()};
    std::vector<First*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Each thread writes its own element, and the vector is not resized, so the writes need no
        // lock. The results are read after the joins.
        threads.emplace_back([&engine, &seen, i] { seen[i] = &engine.state().get<First>(); });
    }
    for (auto& t : threads) t.join();
    for (First* p : seen) EXPECT_EQ(p, &engine.state().get<First>());
}

// What the layers keep process-wide starts from its defaults in every engine, whatever an earlier
// engine did with it.
TEST(StateSlots, ASecondEngineStartsWithTheDefaultCultureClockAndTimeSource) {
    {
        eng::Engine first{test::engineOptions()};
        Culture::Data data = Culture::get("en-US").data();
        data.name = "x-first-engine";
        Culture::add(data);
        Culture::setCurrent("fr-FR");
        eng::deviceClock().SetUtcNow(DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc));
        eng::deviceClock().SetLocalZone(TimeZone(TimeSpan::FromHours(5), "First"));
        eng::Stopwatch::setTimeSourceForTesting([] { return 42.0; });
        // Proves that the first engine's settings took effect; without that, finding defaults in
        // the second would show nothing.
        ASSERT_EQ(eng::format("{0}", 1.5), "1,5");
        ASSERT_EQ(TimeZone::Local().Id(), "First");
    }
    eng::Engine second{test::engineOptions()};
    EXPECT_TRUE(Culture::current().isInvariant());
    EXPECT_EQ(eng::format("{0}", 1.5), "1.5");
    EXPECT_EQ(Culture::find("x-first-engine"), nullptr);
    EXPECT_FALSE(eng::deviceClock().IsFrozen());
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
    EXPECT_NE(TimeZone::Local().Id(), "First");
    auto watch = eng::Stopwatch::StartNew();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(watch.ElapsedMillisecondsExact(), 1.0);  // the real clock, not the first engine's fixed one
}

TEST(StateSlots, WithoutAnEngineDefaultsAreReadAndChangesRefused) {
    // The checks below mean something only with no engine alive, so the test stops here if one is.
    ASSERT_EQ(eng::Engine::current(), nullptr);
    EXPECT_TRUE(Culture::current().isInvariant());
    // Looking up a named culture works without an engine, while making it current has nowhere to
    // be stored and throws.
    EXPECT_EQ(Culture::get("de-DE").name(), "de-DE");
    EXPECT_THROW(Culture::setCurrent("de-DE"), std::logic_error);
    EXPECT_THROW(Culture::add(Culture::Data{}), std::logic_error);
    EXPECT_THROW(eng::deviceClock(), std::logic_error);
    EXPECT_THROW(eng::Stopwatch::setTimeSourceForTesting(nullptr), std::logic_error);
}

}  // namespace
