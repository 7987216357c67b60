/*
 * Checks how observable value holders store, compare, announce and serialise what they hold. Each
 * event test attaches lambdas to OnValueUpdated that write into captured locals, assigns through
 * SetValue, and inspects those locals straight afterwards, so handlers have to run inside the
 * SetValue call. The last test follows the JSON path instead, where a value is read in without
 * passing through the event.
 */
#include "extensions/Lists/ObservableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "extensions/Lists/ObservableBool.h"
#include "extensions/Lists/ObservableFloat.h"
#include "extensions/Lists/ObservableInt.h"
#include "extensions/Lists/ObservableString.h"
#include "extensions/Lists/ObservableStringPair.h"

namespace {

using namespace Quorrel::Lists;

TEST(ObservableObject, RaisesOnlyOnRealChangesAfterStoring) {
    ObservableInt value(5);
    std::vector<std::pair<int, int>> seen;
    // Filled from inside the handler: it ends as 7 only if the new value is stored before the
    // handlers run.
    int readInside = 0;
    value.OnValueUpdated.add([&](const int& o, const int& n) {
        seen.emplace_back(o, n);
        readInside = value.Value();
    });
    value.SetValue(5);
    value.SetValue(7);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{5, 7}}));
    EXPECT_EQ(readInside, 7);
    int plain = value;
    EXPECT_EQ(plain, 7);
}

// A handler that assigns again starts a fire of its own; the later handlers of the first fire are still
// told the value that fire was about.
TEST(ObservableObject, AHandlerThatAssignsAgainLeavesTheLaterHandlersTheirNewValue) {
    using Seen = std::vector<std::pair<std::string, std::string>>;
    Seen seen;
    // Gives a missing string a visible text, so that it can't be mistaken for an empty one.
    auto text = [](const std::optional<std::string>& s) { return s.value_or("<none>"); };

    ObservableString value("a");
    value.OnValueUpdated.add([&](const auto& o, const auto& n) {
        seen.emplace_back(text(o), text(n));
        // The guard ends the recursion: the nested fire carries "c", so it assigns nothing
        // further.
        if (n == "b") value.SetValue("c");
    });
    value.OnValueUpdated.add([&](const auto& o, const auto& n) { seen.emplace_back(text(o), text(n)); });
    value.SetValue("b");
    // The first handler sees a to b and assigns "c"; that inner fire tells both handlers b to c,
    // and only then does the outer fire reach the second handler, still with a to b.
    EXPECT_EQ(seen, (Seen{{"a", "b"}, {"b", "c"}, {"b", "c"}, {"a", "b"}}));
    EXPECT_EQ(value.Value(), "c");

    seen.clear();
    ObservableStringPair pair("key", "a");
    pair.OnValueUpdated.add([&](const auto& o, const auto& n) {
        seen.emplace_back(text(o), text(n));
        if (n == "b") pair.SetValue("c");
    });
    pair.OnValueUpdated.add([&](const auto& o, const auto& n) { seen.emplace_back(text(o), text(n)); });
    pair.SetValue("b");
    EXPECT_EQ(seen, (Seen{{"a", "b"}, {"b", "c"}, {"b", "c"}, {"a", "b"}}));
    EXPECT_EQ(pair.Value(), "c");
}

TEST(ObservableObject, FloatEqualityTreatsSignedZerosAndNaNsAsEqual) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float held, assigned;
        bool raises;
    };
    // Plain == already equates 0.0 and -0.0 but never NaN with NaN, so the second case needs its
    // own rule in the comparison.
    const Case cases[] = {{0.0f, -0.0f, false}, {nan, nan, false}, {1.0f, nan, true}, {1.0f, 1.5f, true}};
    for (const auto& c : cases) {
        ObservableFloat value(c.held);
        int raised = 0;
        value.OnValueUpdated.add([&](const float&, const float&) { ++raised; });
        value.SetValue(c.assigned);
        EXPECT_EQ(raised, c.raises ? 1 : 0) << c.held << " <- " << c.assigned;
    }
}

// Missing over missing counts as a change, giving two raises. The first "a" makes three, and the
// second "a" equals the held text and adds none.
TEST(ObservableObject, AMissingStringRaisesOnEveryAssignment) {
    ObservableString text;
    int raised = 0;
    text.OnValueUpdated.add([&](const auto&, const auto&) { ++raised; });
    text.SetValue(std::nullopt);
    text.SetValue(std::nullopt);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(text.ToString(), "");
    text.SetValue("a");
    text.SetValue("a");
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(text.ToString(), "a");
}

TEST(ObservableObject, EqualityAndHashFollowTheHeldValue) {
    ObservableInt a(5), b(5);
    ObservableFloat f(5.0f);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a.Equals(5));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // Both hold five, yet an int holder and a float holder are not equal.
    EXPECT_FALSE(a.Equals(f));
    // The two zeros compare equal, so their hashes must match as well.
    EXPECT_EQ(ObservableFloat(-0.0f).GetHashCode(), ObservableFloat(0.0f).GetHashCode());
    EXPECT_EQ(ObservableFloat(0.5f).ToString(), "0.5");
    EXPECT_EQ(ObservableBool(true).ToString(), "True");
}

TEST(ObservableObject, StoredAsTheSingleMemberDAndReadWithoutEvents) {
    ObservableBool flag(true);
    EXPECT_EQ(eng::json::toJson(flag), R"({"_d":true})");
    EXPECT_EQ(eng::json::toJsonField(flag), R"({"_d":true})");
    ObservableBool read(false);
    int raised = 0;
    read.OnValueUpdated.add([&](const bool&, const bool&) { ++raised; });
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"_d":true})", read).ok());
    EXPECT_TRUE(read.Value());
    // The value went from false to true, but reading JSON fills the member without telling the
    // handlers.
    EXPECT_EQ(raised, 0);

    ObservableStringPair pair("key", "value");
    EXPECT_EQ(eng::json::toJson(pair), R"({"k":"key","v":"value"})");
    // The key decides here: "a" sorts before "key", while the value "z" sorts after "value".
    EXPECT_LT(ObservableStringPair("a", "z").CompareTo(&pair), 0);
}

}  // namespace
