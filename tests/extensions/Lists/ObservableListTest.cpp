/*
 * Checks lists that raise an event when an item is added or removed, and the keyed lists for
 * counts, times and string pairs that share that behaviour. Recorders subscribe to a list and
 * write down each event, so the tests can compare the exact sequence as well as the final content.
 * Items placed before a recorder subscribes are not in its record. Further tests cover changes
 * made from inside a handler and the stored JSON form, whose reading raises no events.
 */
#include "extensions/Lists/ObservableList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "engine/Runtime/InvalidOperationException.h"
#include "engine/Time/DateTime.h"
#include "extensions/Lists/ObservableListItemCount.h"
#include "extensions/Lists/ObservableListKeyTime.h"
#include "extensions/Lists/ObservableListString.h"
#include "extensions/Lists/ObservableListStringPair.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Lists;
using Quorrel::Extensions::SerializableDateTime;
using Text = std::optional<std::string>;

// Records every event of a string list as "+x" or "-x". The handlers share the record, so they stay
// sound whichever of the list and the recorder goes first.
struct StringEvents {
    // The log member is declared further down, but its initialiser runs before this body, so the
    // handlers copy a valid shared pointer.
    explicit StringEvents(ObservableListString& list) {
        list.OnItemAdded += [log = log](const Text& item) { log->push_back("+" + item.value_or("null")); };
        list.OnItemRemoved += [log = log](const Text& item) { log->push_back("-" + item.value_or("null")); };
    }
    const std::vector<std::string>& seen() const { return *log; }
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

// Records the count events as "+key:n" or "-key:n", n being the record's count when the event ran.
struct CountEvents {
    explicit CountEvents(ObservableListItemCount& list) {
        list.OnItemAdded +=
            [log = log](const ObservableListItemCount::Record& r) { log->push_back("+" + text(r)); };
        list.OnItemRemoved +=
            [log = log](const ObservableListItemCount::Record& r) { log->push_back("-" + text(r)); };
    }
    static std::string text(const ObservableListItemCount::Record& r) {
        // The text is made while the event runs. The record is shared and its count may change
        // later, so keeping the pointer would show the final count instead.
        return r->K.value_or("null") + ":" + std::to_string(r->V);
    }
    const std::vector<std::string>& seen() const { return *log; }
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

// Fills the list before anyone can listen, so a recorder attached to the result starts empty.
ObservableListString strings(std::initializer_list<const char*> items) {
    ObservableListString list;
    for (const char* item : items) list.Add(item);
    return list;
}

// The list goes from a, b to z, a, b, end; the indexed write turns a into A; then b and z are
// removed, leaving A, end. The failed removal and the two positions at or past Count add nothing
// to the record.
TEST(ObservableList, PlainOperationsRaiseTheirEventsAndIndexedWritesRaiseNone) {
    ObservableListString list = strings({"a", "b"});
    StringEvents events(list);
    list.Insert(0, "z");
    list.Insert(3, "end");
    list[1] = "A";  // no event
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("missing"));
    list.RemoveAt(0);
    list.RemoveAt(list.Count());  // at Count: nothing
    list.RemoveAt(99);
    EXPECT_EQ(events.seen(), (std::vector<std::string>{"+z", "+end", "-b", "-z"}));
    EXPECT_EQ(std::vector<Text>(list.begin(), list.end()), (std::vector<Text>{"A", "end"}));
    EXPECT_EQ(list.IndexOf("end"), 1);
    EXPECT_EQ(list.IndexOf("b"), -1);
    EXPECT_TRUE(list.Contains("A"));
    EXPECT_TRUE(list.Any());
    EXPECT_FALSE(list.IsReadOnly());
}

// Insert accepts 0 to Count, so 2 is too far for a list of one. RemoveAt ignores positions past
// the end, but a negative one throws.
TEST(ObservableList, BadPositionsAreOutOfRange) {
    ObservableListString list = strings({"a"});
    StringEvents events(list);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(list.Insert(2, "x"), std::out_of_range);
    EXPECT_THROW(list.Insert(-1, "x"), std::out_of_range);
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    std::vector<Text> target;
    // EXPECT_THROW also accepts derived exception types, so this line does not fix the exact type.
    EXPECT_THROW(list.CopyTo(target, 0), std::logic_error);
    EXPECT_TRUE(events.seen().empty());
    EXPECT_EQ(list.Count(), 1);
}

// The handler sees a count of 3 for each item, which shows that the removals are all reported
// before the list is emptied.
TEST(ObservableList, ClearReportsEveryElementWhileTheListStillHoldsThem) {
    ObservableListString list = strings({"a", "b", "c"});
    std::vector<std::string> seen;
    list.OnItemRemoved +=
        [&](const Text& item) { seen.push_back(*item + "/" + std::to_string(list.Count())); };
    list.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"a/3", "b/3", "c/3"}));
    EXPECT_EQ(list.Count(), 0);

    ObservableListString quiet = strings({"a", "b"});
    StringEvents added(quiet);  // also listens for removals, so strip them first
    // With no removal listener left, Clear empties the list silently. The listener for additions
    // is still attached and shows that none are raised either.
    quiet.OnItemRemoved.clear();
    quiet.Clear();
    EXPECT_TRUE(added.seen().empty());
    EXPECT_FALSE(quiet.Any());
}

TEST(ObservableList, ClearStopsReportingOnceTheLastListenerLeaves) {
    ObservableListString list = strings({"a", "b", "c"});
    std::vector<std::string> seen;
    // The delegate is declared before it is assigned so that its own body can refer to it and
    // unsubscribe it. It must outlive the Clear call, since it is captured by reference.
    eng::Delegate<const Text&> handler;
    handler = [&](const Text& item) {
        seen.push_back(*item);
        list.OnItemRemoved -= handler;
    };
    list.OnItemRemoved += handler;
    // The handler leaves after "a", so b and c go unreported, but all three items are still
    // removed.
    list.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObservableList, ChangingTheLengthDuringAWalkFails) {
    ObservableListString list = strings({"a", "b"});
    // Clear walks the items to report them. The handler lengthens the list during that walk, and
    // the walk throws when it notices.
    list.OnItemRemoved += [&](const Text&) { list.Add("x"); };
    EXPECT_THROW(list.Clear(), eng::InvalidOperationException);

    ObservableListString walked = strings({"a", "b"});
    EXPECT_THROW(
        {
            for (const Text& item : walked) {
                // The condition adds once, at the first item; the loop's next step then finds a
                // changed length and throws.
                if (item == "a") walked.Add("c");
            }
        },
        eng::InvalidOperationException);
}

// The items are stored in order under one "_items" key, and both writers give the same text. Names
// inside a record are part of the stored form: string pairs use lower-case k and v, counts use
// capital K and V.
TEST(ObservableList, StoredFormIsItemsAndRoundTripsWithoutEvents) {
    ObservableListString list = strings({"x", "y"});
    EXPECT_EQ(eng::json::toJson(list), R"({"_items":["x","y"]})");
    EXPECT_EQ(eng::json::toJsonField(list), R"({"_items":["x","y"]})");

    ObservableListString read = strings({"old"});
    StringEvents events(read);
    // Reading replaces the old content instead of adding to it: "old" is gone, and neither its
    // removal nor the new items are reported.
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"_items":["x","y"]})", read).ok());
    EXPECT_EQ(std::vector<Text>(read.begin(), read.end()), (std::vector<Text>{"x", "y"}));
    EXPECT_TRUE(events.seen().empty());

    ObservableListStringPair pairs;
    pairs.SetValue("k1", "v1");
    // A missing value is written as null and must come back as null, not as an empty string;
    // writing the list again and comparing the texts checks this.
    pairs.SetValue("k2", std::nullopt);
    const std::string text = eng::json::toJsonField(pairs);
    EXPECT_EQ(text, R"({"_items":[{"k":"k1","v":"v1"},{"k":"k2","v":null}]})");
    ObservableListStringPair back;
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(text, back).ok());
    EXPECT_EQ(back.GetValue("k1"), Text("v1"));
    EXPECT_EQ(eng::json::toJsonField(back), text);

    ObservableListItemCount counts;
    counts.Increment("a", 3);
    EXPECT_EQ(eng::json::toJson(counts), R"({"_items":[{"K":"a","V":3}]})");
    ObservableListItemCount countsBack;
    // Reading takes counts as they are, so -1 is kept although Increment would refuse to create
    // it.
    ASSERT_TRUE(
        eng::json::fromJsonOverwrite(R"({"_items":[{"K":"a","V":3},{"K":"b","V":-1}]})", countsBack).ok());
    EXPECT_EQ(countsBack.GetCount("a"), 3);
    EXPECT_EQ(countsBack.GetCount("b"), -1);
}

// A change that would take the count below zero is refused whole: 3 - 5 leaves 3. Reaching exactly
// zero removes the record, and its event shows a count of 0. An absent key is created only by a
// positive amount, so 0 and -1 for "b" do nothing.
TEST(ObservableListItemCount, IncrementFollowsTheCountsRules) {
    ObservableListItemCount list;
    CountEvents events(list);
    EXPECT_TRUE(list.Increment("a", 3));
    EXPECT_FALSE(list.Increment("a", -5));
    EXPECT_EQ(list.GetCount("a"), 3);
    EXPECT_TRUE(list.Increment("a", 0));  // reported although nothing changed
    EXPECT_TRUE(list.Increment("a", -1));
    EXPECT_TRUE(list.Increment("a", -2));
    EXPECT_FALSE(list.HasKey("a"));
    EXPECT_FALSE(list.Increment("b", 0));
    EXPECT_FALSE(list.Increment("b", -1));
    EXPECT_EQ(list.TotalItemCount(), 0);
    EXPECT_EQ(events.seen(), (std::vector<std::string>{"+a:3", "+a:3", "-a:2", "-a:0"}));
}

// Adding a record whose key is present raises the stored record's count instead of listing a
// second one: 3 + 1 = 4, reported as "+a:4".
TEST(ObservableListItemCount, KeyedOperations) {
    ObservableListItemCount list;
    CountEvents events(list);
    list.Add(std::make_shared<SerializableKeyIntPair>("a", 3));
    list.Add(std::make_shared<SerializableKeyIntPair>("a", 1));  // counted into the same record
    list.Add(std::make_shared<SerializableKeyIntPair>("z", 0));  // refused silently
    list.SetValue("b", 4);
    list.SetValue("c", 0);  // absent and below 1: nothing
    // Records are counted here, not amounts: a and b hold 4 each, yet the total is 2.
    EXPECT_EQ(list.TotalItemCount(), 2);
    EXPECT_EQ(list.GetCount("a"), 4);
    list.SetValue("a", 0);  // present: stays listed at 0, no event
    EXPECT_TRUE(list.ContainKey("a"));
    EXPECT_EQ(list.GetCount("a"), 0);
    // Flipping the sign raises no event; the change shows later, when the removal reports "-b:-4".
    // The second removal finds nothing and stays silent.
    list.SetInverse("b");
    EXPECT_EQ(list.GetCount("b"), -4);
    list.SetInverse("missing");
    EXPECT_EQ(list.GetPair("missing"), nullptr);
    EXPECT_EQ(list.GetCount("missing"), 0);
    list.RemoveByKey("b");
    list.RemoveByKey("b");
    EXPECT_EQ(events.seen(), (std::vector<std::string>{"+a:3", "+a:4", "+b:4", "-b:-4"}));

    // A key listed twice through the plain insertion: only the first is ever found.
    list.Insert(0, std::make_shared<SerializableKeyIntPair>("a", 9));
    // Lookups stop at the first match, so the inserted 9 hides the older record, which stays in
    // the list at 0.
    EXPECT_EQ(list.GetCount("a"), 9);
    EXPECT_EQ(list.TotalItemCount(), 2);
    // A missing key matches only a missing key.
    EXPECT_TRUE(list.Increment(std::nullopt, 2));
    // A missing key and an empty key are different: the count of 2 is not found under "".
    EXPECT_EQ(list.GetCount(std::nullopt), 2);
    EXPECT_EQ(list.GetCount(""), 0);
}

// 2147483647 + 1 wraps to -2147483648. Negating that wraps back to the same value, because its
// positive counterpart does not fit an int. The limit is written as a subtraction since the
// literal 2147483648 is not an int either.
TEST(ObservableListItemCount, CountsWrapInsteadOfOverflowing) {
    ObservableListItemCount list;
    ASSERT_TRUE(list.Increment("a", 2147483647));
    EXPECT_TRUE(list.Increment("a", 1));
    EXPECT_EQ(list.GetCount("a"), -2147483647 - 1);
    list.SetInverse("a");
    EXPECT_EQ(list.GetCount("a"), -2147483647 - 1);
    // The wrapped sum would be 0, yet the call is refused.
    EXPECT_FALSE(list.Increment("a", -2147483647 - 1));
}

class ObservableListKeyTimeTest : public test::EngineTest {};

TEST_F(ObservableListKeyTimeTest, AddKeepsTheFirstTimeAndAbsentKeysGiveTheEarliestTime) {
    ObservableListKeyTime list;
    int added = 0;
    list.OnItemAdded += [&](const ObservableListKeyTime::Record&) { ++added; };
    const eng::DateTime first(2024, 5, 1, 10, 0, 0, eng::DateTimeKind::Utc);
    list.Add("a", SerializableDateTime(first));
    // The key is already present, so the later time is dropped without an event and the 2024 time
    // stays.
    list.Add("a", SerializableDateTime(eng::DateTime(2025, 1, 1, 0, 0, 0, eng::DateTimeKind::Utc)));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(list.GetValue("a").DateTime(), first);
    // An absent key reads as the earliest time, and so does the record below that has no time.
    // HasKey is what tells the two apart.
    EXPECT_EQ(list.GetValue("b").DateTime(), eng::DateTime::MinValue());
    EXPECT_FALSE(list.HasKey("b"));
    list.Add(std::make_shared<SerializableKeyTimePair>("nil", std::nullopt));
    EXPECT_EQ(list.GetValue("nil").DateTime(), eng::DateTime::MinValue());
    list.RemoveByKey("a");
    EXPECT_FALSE(list.HasKey("a"));
    EXPECT_EQ(list.Count(), 1);
}

// Asking with false only looks and returns null for an absent key. Asking with true adds a pair
// with an empty value and raises one addition; asking again returns that same pair without another
// event.
TEST(ObservableListStringPair, GetKeyValueCreatesOnceAndSetValueUsesThePairsEvent) {
    ObservableListStringPair list;
    int added = 0;
    list.OnItemAdded += [&](const ObservableListStringPair::Record&) { ++added; };
    EXPECT_EQ(list.GetKeyValue("k", false), nullptr);
    auto pair = list.GetKeyValue("k", true);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Value(), Text(""));
    EXPECT_EQ(list.GetKeyValue("k", true), pair);
    EXPECT_EQ(added, 1);

    std::vector<std::string> changes;
    // This handler listens to the pair for "k" alone and dereferences both texts, so it needs old
    // and new values that are present.
    pair->OnValueUpdated += [&](const Text& from, const Text& to) { changes.push_back(*from + ">" + *to); };
    list.SetValue("k", "v");
    // A new key is added to the list and raises the list's event, taking the count to 2, while
    // setting "k" raised just the pair's event, from empty to "v".
    list.SetValue("other", "w");
    EXPECT_EQ(changes, (std::vector<std::string>{">v"}));
    EXPECT_EQ(added, 2);
    EXPECT_EQ(list.GetValue("k"), Text("v"));
    EXPECT_EQ(list.GetValue("absent"), std::nullopt);
}

}  // namespace
