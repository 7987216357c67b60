/*
 * Pins the arithmetic of the clock and the event it raises when the debug offset changes. A
 * timestamp is the epoch plus the truncated real-time reading, minus the truncated reading kept by
 * SetEpoch, plus the offset. The fixture sets exact readings, so the expected values can be worked
 * out by hand. The last test subscribes a component in two ways and destroys it, to show that the
 * subscription ends with its owner.
 */
#include "Groundwell/Core/TimeManager.h"

#include <limits>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::Managers::TimeManager;

class TimeManagerTest : public test::EngineTest {
protected:
    // Moves the engine's real-time counter to an exact reading.
    void setRealtime(double seconds) { engine.advanceRealtime(seconds - engine.time().realtime); }
    TimeManager clock;
};

TEST_F(TimeManagerTest, BeforeAnyEpochItCountsSecondsSinceStartAndWarnsEachTime) {
    // 42.7 truncates to 42, and with no epoch set that count is the whole result. The later
    // SetEpoch(0) counts as set, so zero is a real epoch and the warning stops.
    setRealtime(42.7);
    EXPECT_FALSE(clock.EpochSet());
    EXPECT_EQ(clock.GetCurrentTimestamp(), 42);
    EXPECT_EQ(clock.GetCurrentTimestamp(), 42);
    EXPECT_EQ(log.lines(eng::LogType::Warning),
              (std::vector<std::string>(2, "Epoch has not been set, time will be invalid.")));
    clock.SetEpoch(0);
    EXPECT_TRUE(clock.EpochSet());
    log.clear();
    clock.GetCurrentTimestamp();
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TimeManagerTest, BothTermsAreTruncatedSeparately) {
    const std::int64_t E = 1780617600;
    setRealtime(10.9);
    // SetEpoch keeps 10 from the reading 10.9. At 10.95 the sum is E + 10 - 10; at 11.2 it is E +
    // 11 - 10, a whole second more although 0.3 seconds have passed.
    clock.SetEpoch(E);
    setRealtime(10.95);
    EXPECT_EQ(clock.GetCurrentTimestamp(), E);
    setRealtime(11.2);
    EXPECT_EQ(clock.GetCurrentTimestamp(), E + 1);
}

TEST_F(TimeManagerTest, TheDebugOffsetCountsOnceEverywhereButTwiceInTheCheatedDateTime) {
    const std::int64_t E = 1780617600;  // 2026-06-05 00:00:00 UTC
    clock.SetEpoch(E);
    clock.SetTimeCheated(86400);
    EXPECT_EQ(clock.GetCurrentTimestamp(), clock.GetCurrentUncheatedTimestamp() + 86400);
    auto now = clock.GetCurrentTime();
    EXPECT_EQ(now.Kind(), eng::DateTimeKind::Utc);
    EXPECT_EQ(now, eng::DateTime(2026, 6, 6, 0, 0, 0, eng::DateTimeKind::Utc));
    // GetCurrentTime holds one day of offset, which gives June 6. This method adds the 86400
    // seconds a second time and lands on June 7.
    EXPECT_EQ(clock.GetCheatedDateTime(), eng::DateTime(2026, 6, 7, 0, 0, 0, eng::DateTimeKind::Utc));
}

TEST_F(TimeManagerTest, OffsetChangesAlwaysRaiseTheEventWithTheNewTotal) {
    std::vector<std::int64_t> seen;
    clock.OnCheatedTimeChanged.add([&](std::int64_t v) { seen.push_back(v); });
    clock.SetTimeCheated(0);
    clock.SetTimeCheated(0);
    // The fraction is dropped towards zero on both signs: 90.7 adds 90 and -90.7 takes 90 away, so
    // the totals run 90, 0, -90.
    clock.AddTimeCheated(eng::TimeSpan::FromSeconds(90.7));
    clock.AddTimeCheated(eng::TimeSpan::FromSeconds(-90.7));
    clock.AddTimeCheated(eng::TimeSpan::FromSeconds(-90.7));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 0, 90, 0, -90}));
}

TEST_F(TimeManagerTest, TheEpochSetterStoresOnlyAndInvalidateUnsets) {
    setRealtime(100.5);
    clock.set_Epoch(1000);
    EXPECT_EQ(clock.GetCurrentTimestamp(), 1100);  // not re-based: the real-time term is still 0
    // Unlike set_Epoch, this also keeps the current reading: 1000 + 100 - 100 = 1000.
    clock.SetEpoch(1000);
    EXPECT_EQ(clock.GetCurrentTimestamp(), 1000);
    clock.Invalidate();
    EXPECT_FALSE(clock.EpochSet());
    EXPECT_EQ(clock.Epoch(), -1);
}

TEST_F(TimeManagerTest, AnInfiniteReadingIsTheSmallestValueAndTheSumsWrapAround) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    setRealtime(5.5);
    clock.SetEpoch(100);
    clock.SetTimeCheated(-100);
    engine.advanceRealtime(std::numeric_limits<double>::infinity());
    EXPECT_EQ(TimeManager::RealSecondsSinceStartup(), kMin);
    // The epoch adds 100 and the reading kept from 5.5 takes away 5, hence 95 above the smallest
    // value.
    EXPECT_EQ(clock.GetCurrentUncheatedTimestamp(), kMin + 95);
    // Past the smallest value the sums wrap to the top, as unchecked 64-bit arithmetic does.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The offset of -100 turns kMin + 95 into kMin - 5. One below kMin is kMax, so five below is
    // kMax - 4.
    EXPECT_EQ(clock.GetCurrentTimestamp(), kMax - 4);
    clock.Invalidate();
    // Invalidate drops the epoch term but not the kept reading: kMin - 5 again, this time without
    // the offset.
    EXPECT_EQ(clock.GetCurrentUncheatedTimestamp(), kMax - 4);
}

}  // namespace

namespace {

// A component that follows the debug offset, subscribed by the bound-method form or by a connection.
class CheatListener : public eng::Component {
public:
    CheatListener(TimeManager& time, bool scoped) : _time(time), _scoped(scoped) {}
    void Changed(std::int64_t value) { last = value; }
    std::int64_t last = 0;

protected:
    void onCreate() override {
        if (_scoped)
            _connection = _time.OnCheatedTimeChanged.connect(eng::bind(this, &CheatListener::Changed));
        else
            _time.OnCheatedTimeChanged.add(eng::bind(this, &CheatListener::Changed));
    }

private:
    TimeManager& _time;
    bool _scoped;
    // Filled just in the connection form, where it ties the subscription to the life of this
    // component. The bound-method form leaves it unused.
    eng::Connection _connection;
};

TEST_F(TimeManagerTest, AListenerComponentThatIsFreedIsNeverCalledAgain) {
    for (bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "connection" : "bound method");
        auto& object = engine.createObject("listener");
        auto& listener = object.addComponent<CheatListener>(clock, scoped);
        clock.SetTimeCheated(5);
        EXPECT_EQ(listener.last, 5);
        object.destroy();
        engine.tick(0.1);
        clock.SetTimeCheated(6);  // before: a call into the freed component
        // An empty signal shows that the subscription itself is gone, in both forms.
        EXPECT_TRUE(clock.OnCheatedTimeChanged.empty());
    }
}

}  // namespace
