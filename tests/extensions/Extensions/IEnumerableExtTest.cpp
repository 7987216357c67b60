/*
 * Checks that a one-item sequence can be walked twice with the same result, so that enumerating it
 * does not use it up.
 */
#include "extensions/Extensions/IEnumerableExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(IEnumerableExt, YieldGivesTheItemOnceOnEveryEnumeration) {
    const auto sequence = Quorrel::Extensions::Yield(std::string("only"));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> seen(sequence.begin(), sequence.end());
        EXPECT_EQ(seen, std::vector<std::string>{"only"});
    }
}

}  // namespace
