/*
 * Checks how a slider limits and rounds its value and when it tells its listeners. The fixture
 * collects what the change signal delivers, so a test can compare both the values and the number
 * of notifications. Range, rounding and value act on each other: a new limit can move the current
 * value, and that move is reported like one made through the setter.
 */
#include "engine/UI/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "tests/support/EngineTest.h"

namespace {

class SliderTest : public test::EngineTest {
protected:
    void SetUp() override {
        slider = &engine.createObject("slider").addComponent<eng::Slider>();
        connection = slider->onValueChanged.connect([this](float value) { heard.push_back(value); });
    }
    eng::Slider* slider = nullptr;
    std::vector<float> heard;
    eng::Connection connection;
};

TEST_F(SliderTest, ValuesAreKeptInRangeAndRoundedWhenWhole) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // With whole numbers on, 2.5 becomes 2, so a half goes to the even neighbour and not upward. A
    // range given backwards still limits: with 5 and 1, a value of 3 stays and 9 becomes 5. NaN
    // ends at 0, the low end of its range.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f},  {0, 1, false, -1.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f},  {0, 10, true, 2.5f, 2.0f},
        {0, 10, true, 11.0f, 10.0f}, {5, 1, false, 3.0f, 3.0f},  {5, 1, false, 9.0f, 5.0f},
        {0.5f, 2.5f, true, 0.6f, 1.0f}, {0, 1, false, NAN, 0.0f},
    };
    for (const Case& c : cases) {
        // One slider serves the whole table, so the value, both limits and the rounding flag are
        // set again before the value under test goes in.
        slider->setValueWithoutNotify(0.0f);
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderTest, ChangedFiresOncePerChangeAndNotAtAllWithoutNotify) {
    slider->setMaxValue(100.0f);
    slider->setValue(40.0f);
    slider->setValue(40.0f);
    slider->setValueWithoutNotify(70.0f);
    EXPECT_FLOAT_EQ(slider->value(), 70.0f);
    slider->setValue(20.0f);
    // The second 40 changes nothing and is not reported, and the silent 70 is left out. The 20 is
    // reported because it differs from the stored 70.
    EXPECT_EQ(heard, (std::vector<float>{40.0f, 20.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueAndSaysSo) {
    slider->setMaxValue(10.0f);
    slider->setValue(8.0f);
    // Drops the notification for the 8, so that what follows shows only the effect of the new
    // limit.
    heard.clear();
    slider->setMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(heard, (std::vector<float>{5.0f}));
    // Half of the narrowed range 0 to 5 is 2.5; the earlier maximum of 10 would have given 5.
    slider->setNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

}  // namespace
