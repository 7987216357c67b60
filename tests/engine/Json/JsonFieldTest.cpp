// The field form: static-data tables, string tables, downloaded data.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"

namespace {
// The file's own names, kept apart from those of the test files compiled in one unit with it.
namespace json_field_test {

using eng::json::ErrorKind;
using eng::json::fromJsonField;
using eng::json::fromJsonFieldOverwrite;
using eng::json::MemberFlags;
using eng::json::Members;
using eng::json::ReadResult;
using eng::json::RecordOptions;
using eng::json::toJsonField;

// A string table: entries kept as a list of key/value records under "_dict".
struct KeyStringPair {
    std::string K;
    std::string V;
    // Each call ties a JSON key to a member, and members are written in the order of these calls,
    // so K comes before V in the text.
    static void describe(Members<KeyStringPair>& m) {
        m.member("K", &KeyStringPair::K).member("V", &KeyStringPair::V);
    }
};

struct StringDictionary {
    std::vector<KeyStringPair> _dict;
    static void describe(Members<StringDictionary>& m) { m.member("_dict", &StringDictionary::_dict); }
};

TEST(JsonFieldTest, AStringTableReplacesItsEntriesOnlyWhenTheTextHoldsThem) {
    StringDictionary table;
    table._dict = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}};
    // The key "_dict" is missing here, which differs from an empty list: the five entries stay.
    ASSERT_TRUE(fromJsonFieldOverwrite("{}", table).ok());
    EXPECT_EQ(table._dict.size(), 5u);
    ASSERT_TRUE(
        fromJsonFieldOverwrite(R"({"_dict":[{"K":"x","V":"y"},{"K":"x","V":"z"},{"K":"q"}]})", table).ok());
    // Both records with the key "x" are kept, since the field is a list and looks for no
    // duplicates. The third record lacks "V" and gets the empty string of a new KeyStringPair.
    ASSERT_EQ(table._dict.size(), 3u);
    EXPECT_EQ(table._dict[1].V, "z");
    EXPECT_EQ(table._dict[2].V, "");
    EXPECT_EQ(toJsonField(table), R"({"_dict":[{"K":"x","V":"y"},{"K":"x","V":"z"},{"K":"q","V":""}]})");
}

// A static-data table, with records that rebuild an index after filling.
struct Species {
    std::string id;
    int rarity = 0;
    std::vector<std::string> regions;
    static void describe(Members<Species>& m) {
        m.member("id", &Species::id).member("rarity", &Species::rarity).member("regions", &Species::regions);
    }
};

// _isLoaded and afterFills are not named in describe, so neither takes part in reading or writing.
// The hook is not named there either; the field form finds it by its method name.
struct SpeciesTable {
    bool DataValid = false;
    std::vector<Species> _items;
    bool _isLoaded = false;  // runtime state, not data
    int afterFills = 0;
    static void describe(Members<SpeciesTable>& m) {
        m.member("DataValid", &SpeciesTable::DataValid).member("_items", &SpeciesTable::_items);
    }
    void OnAfterDeserialize() { ++afterFills; }
};

TEST(JsonFieldTest, ATableTextReadsOverTheTableAndKeepsWhatItLacks) {
    SpeciesTable table;
    // The old entry shows that a list in the text replaces the one in the table instead of adding
    // to it.
    table._items = {{"old", 1, {}}};
    const ReadResult result = fromJsonFieldOverwrite(
        R"({"DataValid":true,"_items":[{"id":"moth","rarity":2,"regions":["north"]},{"id":"wren"}],"extra":1})",
        table);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_TRUE(table.DataValid);
    ASSERT_EQ(table._items.size(), 2u);
    EXPECT_EQ(table._items[0].regions, (std::vector<std::string>{"north"}));
    // The second record is built anew, so the missing rarity is the default 0.
    EXPECT_EQ(table._items[1].rarity, 0);
    // One read of the table makes one call, however many entries the list holds.
    EXPECT_EQ(table.afterFills, 1);

    SpeciesTable noValid;
    noValid.DataValid = false;
    // An empty list is present and is taken, while the missing DataValid keeps the value it had
    // before the read.
    ASSERT_TRUE(fromJsonFieldOverwrite(R"({"_items":[]})", noValid).ok());
    EXPECT_FALSE(noValid.DataValid);
}

TEST(JsonFieldTest, BuildingANewRecordFromText) {
    ReadResult result;
    // The record comes back as an optional, and the pointer receives the outcome, so a caller can
    // tell "nothing there" from "could not be read".
    const std::optional<SpeciesTable> table =
        fromJsonField<SpeciesTable>(R"({"DataValid":true,"_items":[{"id":"a"}]})", &result);
    ASSERT_TRUE(table);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(table->_items.size(), 1u);

    EXPECT_FALSE(fromJsonField<SpeciesTable>("", &result));
    EXPECT_TRUE(result.ok());  // empty text: no record, and no error
    // Text of blanks alone counts as empty too.
    EXPECT_FALSE(fromJsonField<SpeciesTable>(" \n ", &result));
    EXPECT_TRUE(result.ok());

    // The text stops inside a literal that could still become "true", so the error is an early
    // end. The string "yes" further down is complete JSON of the wrong type, hence a conversion
    // error. Neither call returns a half-filled record.
    EXPECT_FALSE(fromJsonField<SpeciesTable>(R"({"DataValid":tr)", &result));
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind, ErrorKind::UnexpectedEnd);
    EXPECT_FALSE(fromJsonField<SpeciesTable>(R"({"DataValid":"yes"})", &result));
    EXPECT_EQ(result.error->kind, ErrorKind::Conversion);
}

// A manifest of downloaded files: {"Items":[...]} of plain string records.
struct ManifestItemData {
    std::string id;
    std::string file;
    std::string type;
    std::string md5;
    std::string md5enc;
    std::string fullPathCache;  // private cache, not data
    static void describe(Members<ManifestItemData>& m) {
        m.member("id", &ManifestItemData::id)
            .member("file", &ManifestItemData::file)
            .member("type", &ManifestItemData::type)
            .member("md5", &ManifestItemData::md5)
            .member("md5enc", &ManifestItemData::md5enc);
    }
};

// Inside the template the bare name Wrapper means Wrapper<T>, so describe serves every element
// type that can itself be read and written.
template <class T>
struct Wrapper {
    std::vector<T> Items;
    static void describe(Members<Wrapper>& m) { m.member("Items", &Wrapper::Items); }
};

TEST(JsonFieldTest, AManifestRoundTrips) {
    Wrapper<ManifestItemData> manifest;
    // The sixth value goes to fullPathCache, which describe does not name. It is absent from the
    // text below and empty again after the way back.
    manifest.Items = {{"misc", "Misc", "json", "0123456789abcdef0123456789abcdef", "ffff", "cached"}};
    const std::string text = toJsonField(manifest);
    EXPECT_EQ(
        text,
        R"({"Items":[{"id":"misc","file":"Misc","type":"json","md5":"0123456789abcdef0123456789abcdef",)"
        R"("md5enc":"ffff"}]})");
    const auto back = fromJsonField<Wrapper<ManifestItemData>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Items.size(), 1u);
    EXPECT_EQ(back->Items[0].md5enc, "ffff");
    EXPECT_EQ(back->Items[0].fullPathCache, "");
    // An empty list still yields a record, unlike empty text, so the optional can be dereferenced
    // here.
    EXPECT_TRUE(fromJsonField<Wrapper<ManifestItemData>>(R"({"Items":[]})")->Items.empty());
}

// Hooks: the record keeps a map at run time and a list in the text.
struct Lookup {
    std::vector<KeyStringPair> stored;
    std::vector<std::string> index;  // built from `stored` after filling
    int beforeStores = 0;
    static void describe(Members<Lookup>& m) { m.member("stored", &Lookup::stored); }
    // The hook rebuilds the stored list from the run-time index. Clearing first matters, because a
    // second store would otherwise append the same keys again. The added "!" makes values that
    // only this hook could have produced.
    void OnBeforeSerialize() {
        ++beforeStores;
        stored.clear();
        for (const std::string& k : index) stored.push_back({k, k + "!"});
    }
    // The opposite direction: the keys of the list that was just read become the index. It has to
    // run after the list is filled, or it would copy the old content.
    void OnAfterDeserialize() {
        index.clear();
        for (const KeyStringPair& p : stored) index.push_back(p.K);
    }
};

// Holder has no hooks of its own; it places Lookup once as a direct member and once inside a list,
// the two ways a nested record can be reached.
struct Holder {
    Lookup lookup;
    std::vector<Lookup> many;
    static void describe(Members<Holder>& m) {
        m.member("lookup", &Holder::lookup).member("many", &Holder::many);
    }
};

TEST(JsonFieldTest, HooksRunBeforeStoringAndAfterFillingAtEveryLevel) {
    Holder h;
    h.lookup.index = {"a", "b"};
    h.many.resize(1);
    h.many[0].index = {"c"};
    const std::string text = toJsonField(h);
    EXPECT_EQ(
        text,
        R"({"lookup":{"stored":[{"K":"a","V":"a!"},{"K":"b","V":"b!"}]},"many":[{"stored":[{"K":"c","V":"c!"}]}]})");
    // The counter in the caller's own object went up, so the hooks work on the record itself and
    // storing may change it.
    EXPECT_EQ(h.lookup.beforeStores, 1);
    EXPECT_EQ(h.many[0].beforeStores, 1);

    Holder back;
    ASSERT_TRUE(fromJsonFieldOverwrite(text, back).ok());
    // The index is not in the text. It can only come from the hook after filling.
    EXPECT_EQ(back.lookup.index, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(back.many.size(), 1u);
    EXPECT_EQ(back.many[0].index, (std::vector<std::string>{"c"}));
}

TEST(JsonFieldTest, TheJsonFormRunsNoHooks) {
    Holder h;
    h.lookup.index = {"a"};
    // Without the hook the list is still empty although the index holds "a", and the empty list is
    // what gets written.
    EXPECT_EQ(eng::json::toJson(h), R"({"lookup":{"stored":[]},"many":[]})");
    EXPECT_EQ(h.lookup.beforeStores, 0);
    Holder back;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"lookup":{"stored":[{"K":"z","V":""}]}})", back).ok());
    // The list was read, yet nothing copied its key to the index. A type that depends on its hooks
    // needs the field form.
    EXPECT_TRUE(back.lookup.index.empty());
}

// Which members each form sees.
struct Mixed {
    int plain = 1;
    int jsonOnly = 2;   // left out of the field form
    int fieldOnly = 3;  // left out of the Json form
    int neither = 4;
    int marked = 5;
    std::optional<int> none;
    int Computed() const { return 6; }
    static void describe(Members<Mixed>& m) {
        // The record-wide options matter to the Json form: OptIn hides unmarked members such as
        // plain there, yet the field form writes plain, and writes none as null in spite of
        // OmitNulls. NonSerialized beats Include for the member neither, which shows up in no
        // form. The computed property is written by the Json form alone.
        m.options(RecordOptions::OptIn | RecordOptions::OmitNulls)
            .member("plain", &Mixed::plain)
            .member("jsonOnly", &Mixed::jsonOnly, MemberFlags::FieldIgnore | MemberFlags::Include)
            .member("fieldOnly", &Mixed::fieldOnly, MemberFlags::Ignore)
            .member("neither", &Mixed::neither, MemberFlags::NonSerialized | MemberFlags::Include)
            .member("marked", &Mixed::marked, MemberFlags::Include)
            .member("none", &Mixed::none)
            .property("Computed", &Mixed::Computed, MemberFlags::Include);
    }
};

TEST(JsonFieldTest, EachFormSeesItsOwnMembers) {
    Mixed m;
    EXPECT_EQ(eng::json::toJson(m), R"({"jsonOnly":2,"marked":5,"Computed":6})");
    EXPECT_EQ(toJsonField(m), R"({"plain":1,"fieldOnly":3,"marked":5,"none":null})");

    // Both forms read the same text, which names every stored member. What keeps its starting
    // number was hidden from that form, and such a key is passed over without an error.
    Mixed fromField;
    const char* all = R"({"plain":10,"jsonOnly":20,"fieldOnly":30,"neither":40,"marked":50,"none":7})";
    ASSERT_TRUE(fromJsonFieldOverwrite(all, fromField).ok());
    EXPECT_EQ(fromField.plain, 10);
    EXPECT_EQ(fromField.jsonOnly, 2);
    EXPECT_EQ(fromField.fieldOnly, 30);
    EXPECT_EQ(fromField.neither, 4);
    EXPECT_EQ(fromField.none, 7);

    Mixed fromJson;
    ASSERT_TRUE(eng::json::fromJsonOverwrite(all, fromJson).ok());
    EXPECT_EQ(fromJson.plain, 1);
    EXPECT_EQ(fromJson.jsonOnly, 20);
    EXPECT_EQ(fromJson.fieldOnly, 3);
    EXPECT_EQ(fromJson.neither, 4);
    EXPECT_EQ(fromJson.marked, 50);
}

// Nested records are never null in the field form.
struct Point {
    int x = 0;
    int y = 0;
    static void describe(Members<Point>& m) { m.member("x", &Point::x).member("y", &Point::y); }
};

// The origin starts as {1, 1}, unlike a new Point, so the tests can tell Shape's own starting
// value from Point's default.
struct Shape {
    Point origin{1, 1};
    std::unique_ptr<Point> anchor;
    std::optional<Point> pivot;
    std::vector<int> sizes{1, 2};
    static void describe(Members<Shape>& m) {
        m.member("origin", &Shape::origin)
            .member("anchor", &Shape::anchor)
            .member("pivot", &Shape::pivot)
            .member("sizes", &Shape::sizes);
    }
};

TEST(JsonFieldTest, NestedRecordsAreNeverNull) {
    Shape s;
    // The field form writes a default Point for the null pointer and for the empty optional; the
    // Json form writes null for both.
    EXPECT_EQ(toJsonField(s),
              R"({"origin":{"x":1,"y":1},"anchor":{"x":0,"y":0},"pivot":{"x":0,"y":0},"sizes":[1,2]})");
    EXPECT_EQ(eng::json::toJson(s), R"({"origin":{"x":1,"y":1},"anchor":null,"pivot":null,"sizes":[1,2]})");

    Shape back;
    ASSERT_TRUE(fromJsonFieldOverwrite(R"({"origin":null,"anchor":null,"pivot":null})", back).ok());
    // A null resets the origin to Point's default, 0, and not to the 1 that Shape gives it. The
    // pointer and the optional come back filled.
    EXPECT_EQ(back.origin.x, 0);
    ASSERT_TRUE(back.anchor);
    ASSERT_TRUE(back.pivot);
}

TEST(JsonFieldTest, OverwritingFillsNestedRecordsInPlaceAndReplacesLists) {
    Shape s;
    s.origin = {5, 6};
    s.anchor = std::make_unique<Point>(Point{7, 8});
    // The address is kept to show that reading fills the same Point again. A new one would also
    // have lost x, which stays 7 because the text has only y.
    const Point* anchor = s.anchor.get();
    ASSERT_TRUE(fromJsonFieldOverwrite(R"({"origin":{"x":9},"anchor":{"y":1},"sizes":[3]})", s).ok());
    EXPECT_EQ(s.origin.x, 9);
    EXPECT_EQ(s.origin.y, 6);
    EXPECT_EQ(s.anchor.get(), anchor);
    EXPECT_EQ(s.anchor->x, 7);
    EXPECT_EQ(s.anchor->y, 1);
    // Lists don't follow the in-place rule: [3] takes the place of {1, 2}.
    EXPECT_EQ(s.sizes, (std::vector<int>{3}));
}

// A record that refers to itself through a pointer still writes in the field form.
struct Node {
    // Since the field form writes a default record for a null pointer, a Node would hold a Node
    // without end.
    int value = 0;
    std::unique_ptr<Node> next;
    static void describe(Members<Node>& m) { m.member("value", &Node::value).member("next", &Node::next); }
};

TEST(JsonFieldTest, ASelfReferringRecordEndsItsDefaultChain) {
    Node n;
    const std::string text = toJsonField(n);
    // The chain must be broken off somewhere with an empty object. The test leaves the depth open
    // and asks only that the result is valid JSON.
    EXPECT_NE(text.find("{}"), std::string::npos);
    EXPECT_TRUE(eng::json::Value::parse(text));
    EXPECT_EQ(eng::json::toJson(n), R"({"value":0,"next":null})");
}

TEST(JsonFieldTest, FieldFormKeysAreCaseSensitiveUnlessAsked) {
    Point p;
    // The unknown key "X" is no error; it is ignored and x keeps its 0.
    ASSERT_TRUE(fromJsonFieldOverwrite(R"({"X":4})", p).ok());
    EXPECT_EQ(p.x, 0);
    eng::json::ReadOptions options;
    options.caseInsensitiveKeys = true;
    ASSERT_TRUE(fromJsonFieldOverwrite(R"({"X":4})", p, options).ok());
    EXPECT_EQ(p.x, 4);
}

}  // namespace json_field_test
}  // namespace
