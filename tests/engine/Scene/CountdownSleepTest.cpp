// The count-downs of sleepers: each entry moves as its owner's own frame step would (the same float
// subtraction while above zero and its gate is open), a value taken back is this frame's or the last
// one's as asked, an entry that reached zero goes home at the next step, and the entries' places follow
// the removals.
#include "engine/Scene/CountdownSleep.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {
namespace countdown_sleep_test {

bool gateOpen = true;
bool Gate() {
    return gateOpen;
}

TEST(CountdownSleepTest, EachEntryMovesAsItsOwnersStepWouldAndComesBackAsAsked) {
    eng::CountdownSleep sleep;
    float a = 0.04f, b = 1.0f;
    std::ptrdiff_t slotA = -1, slotB = -1;
    sleep.add(a, slotA);
    sleep.add(b, slotB, &Gate);
    EXPECT_EQ(sleep.count(), 2u);
    float awakeA = a, awakeB = b;
    const float delta = 1.0f / 60.0f;
    for (int frame = 0; frame < 3; ++frame) {
        sleep.step(delta);
        if (awakeA > 0.0f) awakeA -= delta;
        if (awakeB > 0.0f) awakeB -= delta;
    }
    // Reached zero in the third step, `a` stays until the next one; its home is not written meanwhile.
    EXPECT_EQ(a, 0.04f);
    EXPECT_EQ(sleep.count(), 2u);
    gateOpen = false;
    sleep.step(delta);  // a goes home; b's gate holds it
    EXPECT_EQ(slotA, -1);
    EXPECT_EQ(a, awakeA);
    EXPECT_EQ(slotB, 0) << "b took a's place";
    gateOpen = true;
    // Taken back before its owner's turn this frame: the value before this frame's move.
    sleep.step(delta);
    sleep.remove(slotB, false);
    EXPECT_EQ(b, awakeB);
    EXPECT_EQ(slotB, -1);
    EXPECT_EQ(sleep.count(), 0u);
    // After its turn: this frame's move included.
    sleep.add(b, slotB);
    sleep.step(delta);
    awakeB -= delta;
    sleep.remove(slotB, true);
    EXPECT_EQ(b, awakeB);
    sleep.remove(slotB, true);  // not asleep: nothing
    EXPECT_EQ(b, awakeB);
}

}  // namespace countdown_sleep_test
}  // namespace
