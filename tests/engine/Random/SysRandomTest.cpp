/*
 * Draws from seeded generators and checks range, mean and repeatability. Fixed seeds keep the
 * first two tests the same from run to run, while the last compares two unseeded instances.
 */
#include "engine/Random/SysRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(SysRandom, BoundedDrawsExcludeTheUpperBound) {
    eng::SysRandom random(1);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.next(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        low |= v == -3;
        high |= v == 2;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(random.next(4, 4), 4);
    EXPECT_EQ(random.next(4, 1), 4);
    EXPECT_EQ(random.next(0), 0);
    for (int i = 0; i < 1000; ++i) {
        // The span from INT_MIN to INT_MAX does not fit in an int, so a width computed in int
        // would overflow.
        ASSERT_LT(random.next(INT_MIN, INT_MAX), INT_MAX);
        const int n = random.next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, INT_MAX);
    }
}

TEST(SysRandom, DoublesAreInTheHalfOpenUnitInterval) {
    eng::SysRandom random(2);
    double sum = 0.0;
    for (int i = 0; i < 5000; ++i) {
        const double d = random.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
    }
    // The mean of 5000 uniform draws strays by about 0.004, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 5000.0, 0.5, 0.02);
}

TEST(SysRandom, ASeedRepeatsAndUnseededInstancesDiffer) {
    eng::SysRandom a(77), b(77);
    std::vector<int> first, second;
    for (int i = 0; i < 10; ++i) {
        first.push_back(a.next());
        second.push_back(b.next());
    }
    EXPECT_EQ(first, second);
    a.seed(77);
    EXPECT_EQ(a.next(), first[0]);

    eng::SysRandom c, d;
    bool differs = false;
    // One equal pair may be chance, so four pairs are compared.
    for (int i = 0; i < 4; ++i) differs |= c.next() != d.next();
    EXPECT_TRUE(differs);
}

}  // namespace
