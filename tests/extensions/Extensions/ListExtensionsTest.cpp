/*
 * Tests helpers that inspect, pop from, pick from, shuffle and join sequences. The random ones are
 * made predictable by queueing numbers in the engine's generator before the call, which the
 * helpers then draw in order. The count of queued numbers left over shows how many draws were
 * made, so the tests can check when a helper draws as well as what it returns.
 */
#include "extensions/Extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Text/Culture.h"

#include <list>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Extensions;

class ListExtensionsTest : public test::EngineTest {
protected:
    // The helpers draw from this same generator, which is why numbers queued here decide their
    // picks.
    eng::Rng& rng() { return engine.random(); }
};

TEST_F(ListExtensionsTest, IsNullOrEmptyLooksOnlyForAFirstElement) {
    const std::vector<int>* absent = nullptr;
    const std::vector<int> none;
    const std::vector<int> one{7};
    const char* noText = nullptr;
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_TRUE(IsNullOrEmpty(none));
    EXPECT_TRUE(IsNullOrEmpty(&none));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
    // An empty literal is still an array holding its terminator, so it has to be treated as text
    // and not as a range with one element.
    EXPECT_TRUE(IsNullOrEmpty(""));
    EXPECT_TRUE(IsNullOrEmpty(noText));
    EXPECT_FALSE(IsNullOrEmpty(one));
    EXPECT_FALSE(IsNullOrEmpty(&one));
    EXPECT_FALSE(IsNullOrEmpty("x"));
    // An endless sequence answers at once: nothing is counted.
    EXPECT_FALSE(IsNullOrEmpty(std::views::iota(0)));
}

TEST_F(ListExtensionsTest, PopRemovesAndReturnsTheElementAtAnIndex) {
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(Pop(list, 1), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    // Two elements are left, so 2 is just past the end. Neither refused index changes the list.
    EXPECT_THROW(Pop(list, 2), std::out_of_range);
    EXPECT_THROW(Pop(list, -1), std::out_of_range);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ListExtensionsTest, PopFirstOrDefaultTakesTheFirstMatchOnly) {
    std::vector<int> list{1, 2, 3, 2};
    EXPECT_EQ(PopFirstOrDefault(list, [](int v) { return v == 2; }), 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    // Without a match the result is the default value, so for numbers a returned 0 may also be an
    // element that matched.
    EXPECT_EQ(PopFirstOrDefault(list, [](int v) { return v > 10; }), 0);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));

    std::vector<std::shared_ptr<int>> refs{std::make_shared<int>(4)};
    EXPECT_EQ(PopFirstOrDefault(refs, [](const std::shared_ptr<int>& p) { return *p == 5; }), nullptr);
}

TEST_F(ListExtensionsTest, PopRandomTakesTheDrawnPosition) {
    int a = 1, b = 2, c = 3;
    std::vector<int*> refs{&a, &b, &c};
    // The second draw applies to the shortened list: 2 takes c out of a, b, c, and then 0 takes a
    // out of a, b.
    rng().queueInts({2, 0});
    EXPECT_EQ(PopRandom(refs), &c);
    EXPECT_EQ(PopRandom(refs), &a);
    EXPECT_EQ(refs, (std::vector<int*>{&b}));

    std::vector<int> values{10, 20, 30};
    rng().queueInt(1);
    EXPECT_EQ(PopRandomStruct(values), 20);
    EXPECT_EQ(values, (std::vector<int>{10, 30}));
}

TEST_F(ListExtensionsTest, PopRandomOnAnEmptyListDrawsNothing) {
    // This number is bait: both pops on empty lists must leave it in the queue, which the last
    // check of the test confirms.
    rng().queueInt(0);
    std::vector<std::unique_ptr<int>> refs;
    EXPECT_EQ(PopRandom(refs), nullptr);

    std::vector<int> values;
    // The exception is caught by hand so that its message can be checked too.
    try {
        PopRandomStruct(values);
        FAIL() << "PopRandomStruct on an empty list returned";
    } catch (const eng::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "List is empty.");
    }
    EXPECT_EQ(rng().scriptedIntsLeft(), 1u);
}

TEST_F(ListExtensionsTest, ADrawnPositionOutsideTheListIsRefused) {
    std::vector<int> values{1, 2};
    // Valid positions are 0 and 1, so 2 is just past the end. The position has to be checked
    // before anything is removed, as the list must stay whole.
    rng().queueInt(2);
    EXPECT_THROW(PopRandomStruct(values), std::out_of_range);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
}

TEST_F(ListExtensionsTest, RandomItemPicksWithoutChangingTheSequence) {
    const std::vector<eng::Vector2> none;
    // An empty sequence gives the default value instead of throwing.
    EXPECT_EQ(RandomItem(none), eng::Vector2());

    const std::vector<std::string> list{"a", "b", "c"};
    rng().queueInt(2);
    EXPECT_EQ(RandomItem(list), "c");
    EXPECT_EQ(list.size(), 3u);

    // A sequence that cannot be indexed: the pick is the drawn position of its elements in order.
    std::list<int> linked{5, 6, 7, 8};
    // The filter leaves 5 and 7, so the drawn position 1 means 7. It counts the elements that pass
    // the filter, not the places in the list underneath.
    auto odd = linked | std::views::filter([](int v) { return v % 2 == 1; });
    rng().queueInt(1);
    EXPECT_EQ(RandomItem(odd), 7);
    EXPECT_EQ(RandomItem(std::list<int>{}), 0);
}

TEST_F(ListExtensionsTest, ShuffleSwapsEachPositionWithADrawnPartner) {
    const std::vector<char> deck{'a', 'b', 'c'};
    // i = 0 swaps with 2: c b a; i = 1 with 0: b c a; i = 2 with 1: b a c.
    rng().queueInts({2, 0, 1});
    // The result is a new list. The const deck keeps its order, so the next case can start from it
    // again.
    EXPECT_EQ(Shuffle(deck), (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(deck, (std::vector<char>{'a', 'b', 'c'}));

    // Partners equal to the position leave the order as it was.
    rng().queueInts({0, 1, 2});
    EXPECT_EQ(Shuffle(deck), deck);

    EXPECT_EQ(Shuffle(std::vector<char>{'a'}), (std::vector<char>{'a'}));
    // As above, the queued number shows by staying put that no draw was made.
    rng().queueInt(0);
    EXPECT_TRUE(Shuffle(std::vector<char>{}).empty());
    EXPECT_EQ(rng().scriptedIntsLeft(), 1u);  // an empty deck draws nothing
}

// The picks work with the standard range tools.
static_assert(std::ranges::input_range<UniqueRandomItemsSequence<std::string>>);

// Walking the sequence is what makes the draws, so each call uses up queued numbers wherever the
// picks are random.
std::vector<std::string> collect(const UniqueRandomItemsSequence<std::string>& sequence) {
    std::vector<std::string> out;
    for (const auto& item : sequence) out.push_back(item);
    return out;
}

TEST_F(ListExtensionsTest, UniqueRandomItemsCoveringTheListGiveItInOrderWithoutDrawing) {
    const std::vector<std::string> list{"a", "b", "c"};
    // With a count of 3 or 5 for three elements there is nothing to choose, so the whole list
    // comes back in its own order.
    for (int count : {3, 5}) EXPECT_EQ(collect(UniqueRandomItems(list, count)), list) << count;
    for (int count : {0, -1}) EXPECT_TRUE(collect(UniqueRandomItems(list, count)).empty()) << count;
    EXPECT_TRUE(collect(UniqueRandomItems(std::vector<std::string>{}, 2)).empty());
    EXPECT_EQ(rng().scriptedIntsLeft(), 0u);
}

TEST_F(ListExtensionsTest, UniqueRandomItemsDrawAgainForAUsedPosition) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    // 1 picks b, the next two 1s repeat a used position and are thrown away, 3 picks d and 0 picks
    // a. Three picks cost five draws here.
    rng().queueInts({1, 1, 1, 3, 0});
    EXPECT_EQ(collect(UniqueRandomItems(list, 3)), (std::vector<std::string>{"b", "d", "a"}));
    EXPECT_EQ(rng().scriptedIntsLeft(), 0u);
}

TEST_F(ListExtensionsTest, UniqueRandomItemsDrawLazilyAndAfreshForEachEnumeration) {
    std::vector<std::string> list{"a", "b", "c"};
    auto picks = UniqueRandomItems(list, 2);
    // The first walk uses 2 and 0 for c and a. The second starts over with 1 and 0 for b and a,
    // and may pick a again because used positions are remembered per walk.
    rng().queueInts({2, 0, 1, 0});
    EXPECT_EQ(rng().scriptedIntsLeft(), 4u);  // nothing drawn by the call

    auto it = picks.begin();
    EXPECT_EQ(rng().scriptedIntsLeft(), 3u);  // the first pick only
    EXPECT_EQ(*it, "c");
    ++it;
    EXPECT_EQ(*it, "a");
    // Stepping past the last pick must not draw, or the numbers left for the second walk would be
    // shifted.
    ++it;
    EXPECT_TRUE(it == picks.end());
    EXPECT_EQ(collect(picks), (std::vector<std::string>{"b", "a"}));

    // The list form sees the list as it is when enumerated.
    list.push_back("d");
    // Four picks from four elements need no draw and keep the order, so the added d is last.
    EXPECT_EQ(collect(UniqueRandomItems(list, 4)).back(), "d");
}

TEST_F(ListExtensionsTest, UniqueRandomItemsOfASequenceCopyItWhenCalled) {
    std::list<std::string> source{"x", "y"};
    auto picks = UniqueRandomItems(source, 5);
    // The source is emptied before the first walk, so the picks can only come from a copy made by
    // the call.
    source.clear();
    EXPECT_EQ(collect(picks), (std::vector<std::string>{"x", "y"}));

    // The temporary is gone by the time the sequence is walked, so the sequence has to own its
    // items.
    auto fromTemporary = UniqueRandomItems(std::vector<std::string>{"t"}, 1);
    EXPECT_EQ(collect(fromTemporary), (std::vector<std::string>{"t"}));
}

TEST_F(ListExtensionsTest, ToStringJoinsTextFormsWithTheSeparator) {
    EXPECT_EQ(ToString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    EXPECT_EQ(ToString(std::vector<int>{}, ", "), "");
    EXPECT_EQ(ToString(std::vector<int>{-4}, ", "), "-4");
    EXPECT_EQ(ToString(std::vector<bool>{true, false}, "|"), "True|False");
    // Numbers read as the runtime writes them, in the current culture.
    EXPECT_EQ(ToString(std::vector<double>{0.5, 1e20}, ";"), "0.5;1E+20");
    eng::Culture::setCurrent("de-DE");
    EXPECT_EQ(ToString(std::vector<float>{0.25f}, ";"), "0,25");
    // The culture set above stays in force until it is changed, so it is put back before the next
    // line expects a decimal point.
    eng::Culture::setCurrent(eng::Culture::invariant());
    EXPECT_EQ(ToString(std::vector<float>{0.1f, 2.0f}, " "), "0.1 2");
    EXPECT_EQ(ToString(std::vector<std::string>{"a", "", "b"}, ""), "ab");
    EXPECT_EQ(ToString(std::vector<std::string>{"x", "y"}, "--"), "x--y");

    auto one = std::make_shared<int>(1);
    // A null element is refused with an exception and is not written as empty text.
    EXPECT_THROW(ToString(std::vector<std::shared_ptr<int>>{one, nullptr}, ","), std::invalid_argument);
}

}  // namespace
