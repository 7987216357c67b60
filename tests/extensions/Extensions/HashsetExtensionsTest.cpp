#include "extensions/Extensions/HashsetExtensions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

// Included too, so the test also shows that a set finds this AddRange with the dictionary one in scope.
#include "extensions/Extensions/DictionaryExtensions.h"

namespace {

using namespace Quorrel::Extensions;

TEST(HashsetExtensions, AddRangeSkipsItemsAlreadyThere) {
    std::unordered_set<std::string> set{"a"};
    AddRange(set, std::vector<std::string>{"b", "a", "b", "c"});
    EXPECT_EQ(set, (std::unordered_set<std::string>{"a", "b", "c"}));

    std::set<int> ordered{1};
    AddRange(ordered, std::vector<int>{1, 2});
    EXPECT_EQ(ordered, (std::set<int>{1, 2}));
}

}  // namespace
