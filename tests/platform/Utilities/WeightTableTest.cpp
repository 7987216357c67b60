#include "platform/Utilities/WeightTable.h"

#include <gtest/gtest.h>

#include "engine/Random/Rng.h"
#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Utilities::WeightTable;

class WeightTableTest : public test::EngineTest {};

TEST_F(WeightTableTest, RollsWalkTheTableInKeyOrder) {
    // Inserted out of order: the roll walks by key, so a draw up to 1 is "a".
    const WeightTable table{{"b", 3.0f}, {"a", 1.0f}};
    struct Case {
        float draw;
        const char* trait;
    };
    for (const Case& c : {Case{0.0f, "a"}, Case{1.0f, "a"}, Case{1.01f, "b"}, Case{4.0f, "b"}}) {
        eng::Rng::shared().queueFloat(c.draw);
        EXPECT_EQ(WeightTable::RollOnWeightArray(table), c.trait) << c.draw;
    }
    // A first key of weight 0 is still taken by a draw of exactly 0.
    const WeightTable zeroFirst{{"a", 0.0f}, {"b", 2.0f}};
    eng::Rng::shared().queueFloat(0.0f);
    EXPECT_EQ(WeightTable::RollOnWeightArray(zeroFirst), "a");
    EXPECT_EQ(WeightTable::RollOnWeightArray({}), "");

    const auto ordered = WeightTable::BuildOrderedWeightTable({{"SET_10", 1}, {"SET_02", 2}, {"SET_01", 3}});
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].Trait, "SET_01");
    EXPECT_EQ(ordered[2].Trait, "SET_10");
}

TEST_F(WeightTableTest, RollsFollowTheWeights) {
    const WeightTable table{{"rare", 1.0f}, {"common", 9.0f}};
    int rare = 0;
    for (int i = 0; i < 10000; ++i) rare += WeightTable::RollOnWeightArray(table) == "rare" ? 1 : 0;
    EXPECT_NEAR(rare, 1000, 150);
}

TEST_F(WeightTableTest, ModifyingOneWeightRescalesTheOthers) {
    WeightTable table{{"a", 50}, {"b", 30}, {"c", 20}};
    WeightTable::ModifyWeights(table, "a", 10);
    EXPECT_FLOAT_EQ(table["a"], 60);
    EXPECT_FLOAT_EQ(table["b"], 24);
    EXPECT_FLOAT_EQ(table["c"], 16);
    EXPECT_FLOAT_EQ(WeightTable::GetWeightTotal(table, ""), 100);
    EXPECT_FLOAT_EQ(WeightTable::GetWeightTotal(table, "a"), 40);

    // Clamped at 100: the change is only +5.
    WeightTable clamped{{"a", 95}, {"b", 5}};
    WeightTable::ModifyWeights(clamped, "a", 10);
    EXPECT_FLOAT_EQ(clamped["a"], 100);
    EXPECT_FLOAT_EQ(clamped["b"], 0);

    // Weights of 0 stay 0; a lowered target gives its weight to the others.
    WeightTable lowered{{"a", 40}, {"b", 20}, {"z", 0}};
    WeightTable::ModifyWeights(lowered, "a", -60);
    EXPECT_FLOAT_EQ(lowered["a"], 0);
    EXPECT_FLOAT_EQ(lowered["b"], 60);
    EXPECT_FLOAT_EQ(lowered["z"], 0);

    WeightTable unchanged{{"a", 1}};
    EXPECT_THROW(WeightTable::ModifyWeights(unchanged, "missing", 1), std::out_of_range);
    EXPECT_EQ(unchanged, (WeightTable{{"a", 1}}));
}

}  // namespace
