/*
 * Checks a dictionary that is really an ordered list of key and value records, in which a key may
 * be repeated or missing. Keyed calls work on the first matching record, while enumeration and
 * JSON show all of them in list order. Two helpers build a dictionary from literals and flatten it
 * to strings, so that order, duplicates and values can be compared at once. Further tests separate
 * what a copy shares from what a clone shares, and check what a failed or partial load leaves
 * behind.
 */
#include "extensions/Lists/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Json/Json.h"
#include "extensions/Lists/SerializableIntDictionary.h"
#include "extensions/Lists/SerializableKeyLongPair.h"
#include "extensions/Lists/SerializableKeyTimePair.h"
#include "extensions/Lists/SerializableStringDictionary.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Lists;
using Text = std::optional<std::string>;

// Goes through the records rather than the keys, so a duplicate hidden from GetValue still shows
// up here.
std::vector<std::string> texts(const SerializableIntDictionary& dict) {
    std::vector<std::string> out;
    for (const SerializableKeyIntPair& pair : dict) out.push_back(pair.ToString());
    return out;
}

SerializableIntDictionary counts(std::initializer_list<std::pair<const char*, int>> entries) {
    SerializableIntDictionary dict;
    // AddKeyValue appends without looking for the key. SetValue would overwrite an earlier match,
    // and the duplicates these tests rely on would be lost.
    for (const auto& [key, value] : entries) dict.AddKeyValue(key, value);
    return dict;
}

TEST(SerializableDictionary, TheFirstEntryOfADuplicatedKeyWins) {
    SerializableIntDictionary dict = counts({{"a", 1}, {"a", 2}});
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_EQ(dict.GetValue("a"), 1);
    // Removes only the first match, which uncovers the second record: GetValue goes from 1 to 2.
    dict.RemoveKey("a");
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict.GetValue("a"), 2);
    dict.RemoveKey("a");
    dict.RemoveKey("a");  // absent: nothing happens
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_FALSE(dict.ContainsKey("a"));
}

TEST(SerializableDictionary, SetValueOverwritesTheFirstMatchInPlaceOrAppends) {
    SerializableIntDictionary dict = counts({{"a", 1}, {"b", 2}, {"a", 3}});
    dict.SetValue("a", 10);
    dict.SetValue("c", 4);
    // Only the first "a" turns from 1 to 10 and it keeps its place; the later "a" stays 3, and the
    // unknown "c" goes to the end.
    EXPECT_EQ(texts(dict), (std::vector<std::string>{"K:a,V:10", "K:b,V:2", "K:a,V:3", "K:c,V:4"}));
}

TEST(SerializableDictionary, AbsentKeysGiveTheDefaultValue) {
    SerializableIntDictionary ints = counts({{"a", 1}});
    // A stored 0 would give the same answer, so ContainsKey is the call that tells an absent key
    // from a zero value.
    EXPECT_EQ(ints.GetValue("b"), 0);
    SerializableStringDictionary strings;
    strings.AddKeyValue("a", "x");
    EXPECT_EQ(strings.GetValue("b"), std::nullopt);
    EXPECT_EQ(strings.GetValue("a"), Text("x"));
}

TEST(SerializableDictionary, KeysCompareOrdinallyAndAMissingKeyOnlyMatchesItself) {
    SerializableIntDictionary dict = counts({{"Key", 1}, {"key", 2}});
    dict.AddKeyValue(std::nullopt, 3);
    EXPECT_EQ(dict.GetValue("Key"), 1);
    EXPECT_EQ(dict.GetValue("key"), 2);
    // Case matters: "KEY" matches neither "Key" nor "key", so the default 0 comes back.
    EXPECT_EQ(dict.GetValue("KEY"), 0);
    EXPECT_EQ(dict.GetValue(std::nullopt), 3);
    // An empty key is not a missing one, although the list holds a record whose key is missing.
    EXPECT_FALSE(dict.ContainsKey(""));
    dict.RemoveKey(std::nullopt);
    EXPECT_FALSE(dict.ContainsKey(std::nullopt));
}

TEST(SerializableDictionary, GetItemGivesTheKeyAtAPosition) {
    SerializableStringDictionary dict;
    dict.AddKeyValue("first", "value");
    dict.AddKeyValue(std::nullopt, "x");
    EXPECT_EQ(dict.GetItem(0), Text("first"));
    // A record without a key gives an empty optional; that is a valid position, unlike the indexes
    // below, which throw.
    EXPECT_EQ(dict.GetItem(1), std::nullopt);
    // Valid positions run from 0 to Count() - 1, so with two records 2 is the first one past the
    // end.
    for (int index : {-1, 2, 100}) EXPECT_THROW(dict.GetItem(index), std::out_of_range) << index;
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_THROW(dict.GetItem(0), std::out_of_range);
}

// Copying is shallow. Changing a value through the copy shows in the source, because both lists
// point at the same record, while adding or removing entries touches only the copy's own list.
TEST(SerializableDictionary, ACopySharesTheRecordsButNotTheList) {
    SerializableIntDictionary source = counts({{"a", 1}, {"b", 2}});
    SerializableIntDictionary copy(source);
    copy.SetValue("a", 10);
    EXPECT_EQ(source.GetValue("a"), 10);
    copy.AddKeyValue("c", 3);
    copy.RemoveKey("b");
    EXPECT_EQ(texts(source), (std::vector<std::string>{"K:a,V:10", "K:b,V:2"}));
    EXPECT_EQ(texts(copy), (std::vector<std::string>{"K:a,V:10", "K:c,V:3"}));
    // Equal addresses prove that the first record is one shared object and not two equal ones.
    EXPECT_EQ(&*source.begin(), &*copy.begin());
}

// Unlike a copy, a clone has records of its own, so changes on either side stay there. The
// repeated "a" and the missing value of "b" are carried over as they are.
TEST(SerializableDictionary, CloneOfAStringDictionarySharesNothing) {
    SerializableStringDictionary source;
    source.AddKeyValue("a", "x");
    source.AddKeyValue("a", "y");
    source.AddKeyValue("b", std::nullopt);
    SerializableStringDictionary clone = source.Clone();
    clone.SetValue("a", "changed");
    source.SetValue("b", "set");
    EXPECT_EQ(eng::json::toJsonField(source),
              R"({"_dict":[{"K":"a","V":"x"},{"K":"a","V":"y"},{"K":"b","V":"set"}]})");
    EXPECT_EQ(eng::json::toJsonField(clone),
              R"({"_dict":[{"K":"a","V":"changed"},{"K":"a","V":"y"},{"K":"b","V":null}]})");
}

TEST(SerializableDictionary, CreationFromAHashedMapAddsOneRecordPerEntryInItsOrder) {
    const std::unordered_map<std::string, std::string> map{{"one", "1"}, {"two", "2"}, {"three", "3"}};
    const SerializableStringDictionary dict(map);
    std::vector<std::string> expected;
    // The order of an unordered map is unspecified, so the expected list is built by walking the
    // same map instead of being written out.
    for (const auto& [key, value] : map) expected.push_back("K:" + key + ",V:" + value);
    std::vector<std::string> actual;
    for (const SerializableKeyStringPair& pair : dict) actual.push_back(pair.ToString());
    EXPECT_EQ(actual, expected);

    const SerializableDictionary<int, SerializableKeyIntPair> ints(
        std::unordered_map<std::string, int>{{"n", 5}});
    EXPECT_EQ(ints.GetValue("n"), 5);
}

TEST(SerializableDictionary, EnumerationGivesTheRecordsThemselves) {
    SerializableIntDictionary dict = counts({{"a", 1}, {"b", 2}});
    // Iteration yields references to the stored records, so multiplying V changes the dictionary
    // itself.
    for (SerializableKeyIntPair& pair : dict) pair.V *= 10;
    EXPECT_EQ(dict.GetValue("a"), 10);
    EXPECT_EQ(dict.GetValue("b"), 20);
    const auto& records = dict.GetEnumerator();
    // Stops the test on a wrong size, since the next line indexes the second record.
    ASSERT_EQ(records.size(), 2u);
    records[1]->V = 7;
    EXPECT_EQ(dict.GetValue("b"), 7);
}

TEST(SerializableDictionary, StoredAsAListOfKeyValueRecords) {
    SerializableIntDictionary dict = counts({{"a", 5}, {"a", 6}});
    const std::string json = eng::json::toJsonField(dict);
    // A list of records, unlike a JSON object with the keys as member names, keeps both "a"
    // entries and their order through the round trip.
    EXPECT_EQ(json, R"({"_dict":[{"K":"a","V":5},{"K":"a","V":6}]})");
    EXPECT_EQ(eng::json::toJson(dict), json);
    const auto back = eng::json::fromJsonField<SerializableIntDictionary>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(texts(*back), (std::vector<std::string>{"K:a,V:5", "K:a,V:6"}));
    SerializableIntDictionary empty;
    EXPECT_EQ(eng::json::toJsonField(empty), R"({"_dict":[]})");
}

// There are three outcomes: a text with the list replaces all entries, a valid text without it
// succeeds and changes nothing, and an unreadable text fails and changes nothing.
TEST(SerializableDictionary, LoadJsonReplacesEveryEntryOnlyWhenTheTextHoldsTheList) {
    const auto five = [] { return counts({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}); };

    SerializableIntDictionary replaced = five();
    // The last record has no "K" and is still accepted; its key stays missing and prints as
    // "K:,V:9".
    ASSERT_TRUE(replaced.LoadJson(R"({"_dict":[{"K":"x","V":7},{"K":"x","V":8},{"V":9}]})").ok());
    EXPECT_EQ(texts(replaced), (std::vector<std::string>{"K:x,V:7", "K:x,V:8", "K:,V:9"}));
    EXPECT_EQ(replaced.GetValue("x"), 7);

    SerializableIntDictionary kept = five();
    ASSERT_TRUE(kept.LoadJson("{}").ok());
    EXPECT_EQ(kept.Count(), 5);

    // The texts fail in different ways: one is cut off after a complete record, one is not JSON,
    // and one has a string where a number belongs. Even the record already read from the first
    // must not reach the dictionary.
    for (const char* bad :
         {R"({"_dict":[{"K":"x","V":7},)", "not json", R"({"_dict":[{"K":"x","V":"seven"}]})"}) {
        SerializableIntDictionary untouched = five();
        const eng::json::ReadResult result = untouched.LoadJson(bad);
        EXPECT_FALSE(result.ok()) << bad;
        EXPECT_FALSE(result.message().empty());
        EXPECT_EQ(untouched.Count(), 5) << bad;
    }
}

// Data files and save data may hold a null in the list: in both JSON forms it reads as an empty entry,
// which the keyed operations and the enumeration then meet like any other.
TEST(SerializableDictionary, ANullEntryReadsAsAnEmptyRecordInBothForms) {
    const char* text = R"({"_dict":[null,{"K":"a","V":"b"}]})";
    SerializableStringDictionary json;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(text, json).ok());
    SerializableStringDictionary field;
    ASSERT_TRUE(field.LoadJson(text).ok());
    // The two reading routes have to give the same result, so both dictionaries go through
    // identical checks.
    for (SerializableStringDictionary* dict : {&json, &field}) {
        ASSERT_EQ(dict->Count(), 2);
        EXPECT_EQ(dict->GetItem(0), std::nullopt);
        EXPECT_EQ(dict->GetValue("a"), Text("b"));
        std::vector<std::string> seen;
        for (const SerializableKeyStringPair& pair : *dict) seen.push_back(pair.ToString());
        EXPECT_EQ(seen, (std::vector<std::string>{"K:,V:", "K:a,V:b"}));
        dict->RemoveKey("a");
        EXPECT_EQ(dict->Count(), 1);
    }
    // The null is not written back as null: once read, it is a record whose key and value are both
    // missing.
    EXPECT_EQ(eng::json::toJson(json), R"({"_dict":[{"K":null,"V":null}]})");
}

TEST(SerializableDictionary, AStringTableReadsKeysAndTextsInOrder) {
    SerializableStringDictionary table;
    // Raw string literals leave the backslashes for the JSON reader, which has to turn them into a
    // quote, a line break and an accented letter.
    ASSERT_TRUE(table
                    .LoadJson(R"({"_dict":[{"K":"HELLO","V":"Hello"},{"K":"hello","V":"hi"},)"
                              R"({"K":"QUOTE","V":"\"q\"\n\u00e9"},{"K":"EMPTY","V":""}]})")
                    .ok());
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.GetValue("HELLO"), Text("Hello"));
    EXPECT_EQ(table.GetValue("hello"), Text("hi"));
    EXPECT_EQ(table.GetValue("QUOTE"), Text("\"q\"\n\u00e9"));
    // A text that is present but empty stays an empty string and does not become a missing value.
    EXPECT_EQ(table.GetValue("EMPTY"), Text(""));
}

TEST(SerializableKeyValuePair, TextForms) {
    EXPECT_EQ(SerializableKeyIntPair("a", 5).ToString(), "K:a,V:5");
    // A missing key or text prints as nothing, whereas a default number still prints its 0.
    EXPECT_EQ(SerializableKeyIntPair().ToString(), "K:,V:0");
    EXPECT_EQ(SerializableKeyStringPair().ToString(), "K:,V:");
    EXPECT_EQ(SerializableKeyLongPair("big", 5000000000).ToString(), "K:big,V:5000000000");
    SerializableKeyTimePair time("t", std::nullopt);
    EXPECT_EQ(time.ToString(), "K:t,V:");
    // V is an optional and still empty here, so the time has to be created in place.
    time.V.emplace(eng::DateTime(2024, 3, 7, 12, 0, 0, eng::DateTimeKind::Utc));
    EXPECT_EQ(time.ToString(), "K:t,V:SerializableDateTime(03/07/2024 12:00:00)");
}

// A new time pair reads the engine's device clock.
using SerializableKeyValuePairInEngine = test::EngineTest;

TEST_F(SerializableKeyValuePairInEngine, StoredFormsOfTheNamedRecords) {
    // Close to the upper limit of a signed 64-bit integer, and expected in the JSON as plain
    // digits without an exponent.
    SerializableKeyLongPair big("big", 9000000000000000000);
    EXPECT_EQ(eng::json::toJsonField(big), R"({"K":"big","V":9000000000000000000})");

    SerializableKeyTimePair time("t", Quorrel::Extensions::SerializableDateTime(
                                          eng::DateTime(2024, 3, 7, 12, 0, 0, eng::DateTimeKind::Utc)));
    const std::string json = eng::json::toJsonField(time);
    EXPECT_EQ(json, R"({"K":"t","V":{"_iDT":133542864000000000}})");
    const auto back = eng::json::fromJsonField<SerializableKeyTimePair>(json);
    // Both layers are checked before use: the read may fail, and the pair it gives may have no
    // time.
    ASSERT_TRUE(back && back->V);
    EXPECT_EQ(back->V->DateTime(), eng::DateTime(2024, 3, 7, 12, 0, 0));

    SerializableKeyTimePair missing;
    // A missing time is written as null, and the null read below becomes an empty optional again,
    // not some default time.
    EXPECT_EQ(eng::json::toJsonField(missing), R"({"K":null,"V":null})");
    const auto none = eng::json::fromJsonField<SerializableKeyTimePair>(R"({"K":"t","V":null})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->V.has_value());
}

}  // namespace
