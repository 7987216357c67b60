#include "engine/Maths/Vector2.h"

#include <gtest/gtest.h>

namespace {

TEST(Vector2, ArithmeticAndLength) {
    const eng::Vector2 a{3.0f, 4.0f};
    EXPECT_EQ(a + eng::Vector2(1.0f, -1.0f), eng::Vector2(4.0f, 3.0f));
    EXPECT_EQ(a - a, eng::Vector2());
    EXPECT_EQ(2.0f * a, eng::Vector2(6.0f, 8.0f));
    EXPECT_EQ(a.magnitude(), 5.0f);
    EXPECT_EQ(a.normalized(), eng::Vector2(0.6f, 0.8f));
    // A zero vector has no direction: it stays zero rather than turning into NaN.
    EXPECT_EQ(eng::Vector2().normalized(), eng::Vector2());
}

}  // namespace
