// The Json form: save files and server payloads.
#include "engine/Json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using eng::json::ErrorKind;
using eng::json::fromJsonOverwrite;
using eng::json::MemberFlags;
using eng::json::Members;
using eng::json::ReadError;
using eng::json::ReadOptions;
using eng::json::ReadResult;
using eng::json::RecordOptions;
using eng::json::toJson;

// With a start position of 0, rfind can match only at the very beginning, so it does not search
// the rest of the text. A prefix longer than the text gives false.
bool startsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

// ---- the foundation's user settings file, as a local stand-in

template <class T>
struct Observable {
    // The braces zero the value when no other is given. The wrapper is an object of its own in the
    // text, so a float inside it reads {"_d":1.0} and not 1.0.
    T _d{};
    Observable() = default;
    explicit Observable(T v) : _d(v) {}
    static void describe(Members<Observable>& m) { m.member("_d", &Observable::_d); }
};

// No names are registered for this type, so it travels as its number: 43 in the text is Unknown,
// and 14 reads back as French.
enum class SystemLanguage : std::int32_t { English = 10, French = 14, Unknown = 43 };

struct SaveBase {
    bool dataCleared = true;
    bool dataValid = true;
    bool saveQueued = false;
    virtual ~SaveBase() = default;
    static void describe(Members<SaveBase>& m) {
        // Listed but not marked: an opt-in record never writes them.
        m.options(RecordOptions::OptIn)
            .member("DataCleared", &SaveBase::dataCleared)
            .member("DataValid", &SaveBase::dataValid)
            .member("SaveQueued", &SaveBase::saveQueued, MemberFlags::NonSerialized);
    }
};

// The starting values given here are what a file without the key leaves in place, so changing one
// changes the result of reading older or partial text.
struct FoundationUserData : SaveBase {
    Observable<float> CancelSeconds{1.0f};
    Observable<bool> HighGraphics{true};
    Observable<bool> LimitFrameRate{false};
    Observable<bool> IgnoreBackgroundAudio{false};
    bool ShouldCheckDeviceGraphicsCapabilities = true;
    SystemLanguage UserSelectedLanguage = SystemLanguage::Unknown;
    bool DontAskAgainPermissionStorageWrite = false;

    static void describe(Members<FoundationUserData>& m) {
        using F = FoundationUserData;
        const auto in = MemberFlags::Include;
        // The base comes first, then the members, and this order is the order in the text. The
        // exact-text test below breaks when two lines swap places. None of the base's members is
        // marked, so the base adds nothing to the output.
        m.options(RecordOptions::OptIn)
            .base<SaveBase>()
            .member("CancelSeconds", &F::CancelSeconds, in)
            .member("HighGraphics", &F::HighGraphics, in)
            .member("LimitFrameRate", &F::LimitFrameRate, in)
            .member("IgnoreBackgroundAudio", &F::IgnoreBackgroundAudio, in)
            .member("ShouldCheckDeviceGraphicsCapabilities", &F::ShouldCheckDeviceGraphicsCapabilities, in)
            .member("UserSelectedLanguage", &F::UserSelectedLanguage, in)
            .member("DontAskAgainPermissionStorageWrite", &F::DontAskAgainPermissionStorageWrite, in);
    }
};

TEST(JsonTest, FoundationUserDataAtCreationHasItsExactText) {
    FoundationUserData data;
    // A whole float keeps its ".0", which tells it from an integer in the text.
    EXPECT_EQ(toJson(data),
              R"({"CancelSeconds":{"_d":1.0},"HighGraphics":{"_d":true},"LimitFrameRate":{"_d":false},)"
              R"("IgnoreBackgroundAudio":{"_d":false},"ShouldCheckDeviceGraphicsCapabilities":true,)"
              R"("UserSelectedLanguage":43,"DontAskAgainPermissionStorageWrite":false})");
}

TEST(JsonTest, SettingsFileReadsOverCreationValues) {
    FoundationUserData data;
    const ReadResult result = fromJsonOverwrite(
        R"({"HighGraphics":{"_d":false},"UserSelectedLanguage":14,"Removed":{"a":[1,{"b":2}]},"DataCleared":false})",
        data);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_FALSE(data.HighGraphics._d);
    EXPECT_EQ(data.UserSelectedLanguage, SystemLanguage::French);
    EXPECT_EQ(data.CancelSeconds._d, 1.0f);  // absent: kept
    EXPECT_TRUE(data.dataCleared);           // not marked: not read either

    FoundationUserData empty;
    EXPECT_TRUE(fromJsonOverwrite("{}", empty).ok());
    // An empty object changes nothing: the record still writes the same text as a new one.
    EXPECT_EQ(toJson(empty), toJson(FoundationUserData{}));
}

// ---- numbers

struct Numbers {
    // One member for each kind of number with its own limits: both floating types, both signs at
    // 64 bits, and two narrow integers that must be range-checked. The int8 is treated as a
    // number, not as a character.
    float f = 0;
    double d = 0;
    std::int64_t fileTime = 0;
    std::uint64_t big = 0;
    std::int8_t small = 0;
    std::uint16_t port = 0;
    static void describe(Members<Numbers>& m) {
        m.member("f", &Numbers::f)
            .member("d", &Numbers::d)
            .member("fileTime", &Numbers::fileTime)
            .member("big", &Numbers::big)
            .member("small", &Numbers::small)
            .member("port", &Numbers::port);
    }
};

TEST(JsonTest, FloatsKeepTheirOwnPrecisionAndIntegersStayExact) {
    Numbers n;
    n.f = 0.1f;
    n.d = 0.1;
    // This value is above 2^53, so a detour through double would lose its last digit.
    n.fileTime = 2650000000000000001;
    n.big = std::numeric_limits<std::uint64_t>::max();
    n.small = -128;
    n.port = 65535;
    const std::string text = toJson(n);
    // The float is written as 0.1, the short text that reads back as the same float. Widened to
    // double first, it would show digits like 0.10000000149.
    EXPECT_EQ(text,
              R"({"f":0.1,"d":0.1,"fileTime":2650000000000000001,"big":18446744073709551615,"small":-128,)"
              R"("port":65535})");
    Numbers back;
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.d, 0.1);
    EXPECT_EQ(back.fileTime, 2650000000000000001);
    EXPECT_EQ(back.big, n.big);
    EXPECT_EQ(back.small, -128);
    EXPECT_EQ(back.port, 65535);
}

TEST(JsonTest, NonFiniteFloatsAreWrittenAsZero) {
    Numbers n;
    // JSON has no spelling for NaN or infinity. Both turn into 0.0, and the minus sign of the
    // infinity goes too, so the original can't be recovered from the text.
    n.f = std::numeric_limits<float>::quiet_NaN();
    n.d = -std::numeric_limits<double>::infinity();
    const std::string text = toJson(n);
    EXPECT_TRUE(startsWith(text, R"({"f":0.0,"d":0.0,)")) << text;
}

TEST(JsonTest, NumbersThatDoNotFitAreConversionErrors) {
    struct Case {
        const char* text;
        const char* member;
    };
    // The first six lie one step outside an integer's range, such as 128 for an int8 that ends at
    // 127. 1e3 is refused although it equals 1000: an integer member takes plain digits only. The
    // last two are too large for their floating type.
    const Case cases[] = {
        {R"({"small":128})", "small"},
        {R"({"small":-129})", "small"},
        {R"({"port":-1})", "port"},
        {R"({"port":65536})", "port"},
        {R"({"fileTime":9223372036854775808})", "fileTime"},
        {R"({"big":18446744073709551616})", "big"},
        {R"({"fileTime":1.5})", "fileTime"},
        {R"({"fileTime":1e3})", "fileTime"},
        {R"({"f":1e39})", "f"},
        {R"({"d":1e400})", "d"},
    };
    for (const Case& c : cases) {
        Numbers n;
        const ReadResult result = fromJsonOverwrite(c.text, n);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_EQ(result.error->kind, ErrorKind::Conversion) << c.text;
        EXPECT_TRUE(startsWith(result.message(), "Error converting value")) << result.message();
        // The path names the member as its key in the text, which lets a caller report or skip
        // exactly that one.
        EXPECT_EQ(result.error->path, c.member);
    }
}

TEST(JsonTest, NumbersAtTheEdgesRead) {
    // Exact limits are accepted, and a floating value too small to represent becomes zero without
    // an error. The -0 fits even the unsigned port, and the double keeps its sign.
    Numbers n;
    ASSERT_TRUE(
        fromJsonOverwrite(
            R"({"small":-128,"fileTime":-9223372036854775808,"f":1e-50,"d":-1e-400,"port":-0,"big":0})", n)
            .ok());
    EXPECT_EQ(n.small, -128);
    EXPECT_EQ(n.fileTime, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(n.f, 0.0f);
    EXPECT_EQ(n.d, 0.0);
    EXPECT_TRUE(std::signbit(n.d));
    EXPECT_EQ(n.port, 0);
    ASSERT_TRUE(fromJsonOverwrite(R"({"f":3, "d":2})", n).ok());  // integers read into floats
    EXPECT_EQ(n.f, 3.0f);
    EXPECT_EQ(n.d, 2.0);
}

// ---- a small save with buckets

struct Item {
    std::string id;
    int count = 0;
    static void describe(Members<Item>& m) { m.member("id", &Item::id).member("count", &Item::count); }
    // The defaulted comparison lets whole lists of items be compared in one EXPECT_EQ.
    friend bool operator==(const Item&, const Item&) = default;
};

struct Inner {
    int x = 0;
    int y = 0;
    static void describe(Members<Inner>& m) { m.member("x", &Inner::x).member("y", &Inner::y); }
};

// Bucket has one member of each common shape: number, string, lists, nested record, optional,
// owning pointer. The level starts at 1 and the name at "none", so a value that was kept looks
// different from one that was reset to zero or empty. The flag "on" comes last, and tests use it
// to see whether a read got to the end.
struct Bucket {
    int level = 1;
    std::string name = "none";
    std::vector<Item> items;
    std::vector<int> marks;
    Inner inner;
    std::optional<int> ssn;
    std::unique_ptr<Item> featured;
    bool on = false;
    static void describe(Members<Bucket>& m) {
        m.member("level", &Bucket::level)
            .member("name", &Bucket::name)
            .member("items", &Bucket::items)
            .member("marks", &Bucket::marks)
            .member("inner", &Bucket::inner)
            .member("ssn", &Bucket::ssn)
            .member("featured", &Bucket::featured)
            .member("on", &Bucket::on);
    }
};

TEST(JsonTest, AllMembersOfAPlainRecordAreWrittenNullsIncluded) {
    Bucket b;
    b.items = {{"a", 1}};
    // Without OmitNulls the empty optional and the null pointer are both written as null, so every
    // described key appears.
    EXPECT_EQ(toJson(b),
              R"({"level":1,"name":"none","items":[{"id":"a","count":1}],"marks":[],"inner":{"x":0,"y":0},)"
              R"("ssn":null,"featured":null,"on":false})");
}

TEST(JsonTest, AbsentMembersKeepTheirValuesAndUnknownKeysAreIgnored) {
    Bucket b;
    b.level = 7;
    b.items = {{"a", 1}};
    b.ssn = 3;
    const ReadResult result =
        fromJsonOverwrite(R"({"unknown":{"deep":[1,[2,{"z":null}]]},"name":"fresh","also":"x"})", b);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(b.name, "fresh");
    EXPECT_EQ(b.level, 7);
    ASSERT_EQ(b.items.size(), 1u);
    EXPECT_EQ(b.ssn, 3);
}

TEST(JsonTest, MembersPresentGetNewValuesListsAndObjectsIncluded) {
    Bucket b;
    // Each member starts with content the text does not repeat, so anything left over from before
    // would show up in the checks.
    b.items = {{"a", 1}, {"b", 2}, {"c", 3}};
    b.marks = {9, 9};
    b.inner = {5, 6};
    b.featured = std::make_unique<Item>(Item{"old", 1});
    // The old address serves only for the comparison below and is never followed; the read
    // replaces the Item it points to.
    const Item* oldFeatured = b.featured.get();
    const ReadResult result =
        fromJsonOverwrite(R"({"items":[{"id":"z"}],"marks":[1],"inner":{"x":1},"featured":{"count":4}})", b);
    ASSERT_TRUE(result.ok()) << result.message();
    // Three items become one, and its missing count is the default 0. Nothing is taken over from
    // the item that stood at the same place.
    EXPECT_EQ(b.items, (std::vector<Item>{{"z", 0}}));
    EXPECT_EQ(b.marks, (std::vector<int>{1}));
    EXPECT_EQ(b.inner.x, 1);
    EXPECT_EQ(b.inner.y, 0);  // a new object: what the text lacks is the default
    ASSERT_TRUE(b.featured);
    EXPECT_NE(b.featured.get(), oldFeatured);
    // The text gave only a count. The old id is gone because the Item was built anew.
    EXPECT_EQ(b.featured->id, "");
    EXPECT_EQ(b.featured->count, 4);
}

TEST(JsonTest, NullSetsNullableMembersToNullAndOthersToEmpty) {
    Bucket b;
    b.ssn = 4;
    b.featured = std::make_unique<Item>();
    b.items = {{"a", 1}};
    b.inner = {3, 3};
    const ReadResult result =
        fromJsonOverwrite(R"({"ssn":null,"featured":null,"items":null,"name":null,"inner":null})", b);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_FALSE(b.ssn);
    EXPECT_FALSE(b.featured);
    EXPECT_TRUE(b.items.empty());
    EXPECT_EQ(b.name, "");
    EXPECT_EQ(b.inner.x, 0);
}

TEST(JsonTest, WrongTypesStopTheReadAndEarlierMembersKeepTheirNewValues) {
    struct Case {
        const char* badMember;  // between "level":5 and "on":true
        ErrorKind kind;
        const char* prefix;
    };
    // An object or array where another kind of value belongs is a Mismatch. A single value of the
    // wrong type, such as 5 for a string or "list" for a list, is a Conversion, and its message
    // quotes the value.
    const Case cases[] = {
        {R"("name":{"a":1})", ErrorKind::Mismatch, "Cannot deserialize the current JSON object"},
        {R"("name":[1])", ErrorKind::Mismatch, "Cannot deserialize the current JSON array"},
        {R"("name":5)", ErrorKind::Conversion, "Error converting value 5 to type 'string'"},
        {R"("items":{"id":"a"})", ErrorKind::Mismatch, "Cannot deserialize the current JSON object"},
        {R"("items":"list")", ErrorKind::Conversion, "Error converting value \"list\""},
        {R"("inner":[1,2])", ErrorKind::Mismatch, "Cannot deserialize the current JSON array"},
        {R"("inner":3)", ErrorKind::Conversion, "Error converting value 3"},
        {R"("marks":[1,"two"])", ErrorKind::Conversion, "Error converting value \"two\" to type 'int32'"},
        {R"("ssn":true)", ErrorKind::Conversion, "Error converting value true to type 'int32'"},
        {R"("ssn":{})", ErrorKind::Mismatch, "Cannot deserialize the current JSON object"},
        {R"("items":[{"count":"x"}])", ErrorKind::Conversion, "Error converting value \"x\""},
    };
    for (const Case& c : cases) {
        Bucket b;
        // The 7 must survive the case [1,"two"], whose first element is fine: a list is taken over
        // only when all of it was read.
        b.marks = {7};
        // The bad member stands between two good ones, as in {"level":5,"name":5,"on":true}, so
        // one text shows both what was read before the error and what was not reached after it.
        const std::string text = std::string(R"({"level":5,)") + c.badMember + R"(,"on":true})";
        const ReadResult result = fromJsonOverwrite(text, b);
        ASSERT_FALSE(result.ok()) << text;
        EXPECT_EQ(result.error->kind, c.kind) << text;
        EXPECT_TRUE(startsWith(result.message(), c.prefix)) << result.message();
        EXPECT_EQ(b.level, 5) << text;                      // read before the error
        EXPECT_FALSE(b.on) << text;                         // after it: never reached
        EXPECT_EQ(b.marks, (std::vector<int>{7})) << text;  // a list that failed part-way is not taken
        // Even the case with an item whose count is wrong leaves no partly read item in the list.
        EXPECT_TRUE(b.items.empty()) << text;
    }
}

TEST(JsonTest, ANullForAValueTypeIsAConversionError) {
    Bucket b;
    // An int can't hold null, and the read does not quietly put 0 there: it reports an error and
    // the level keeps its 1.
    const ReadResult result = fromJsonOverwrite(R"({"level":null})", b);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(startsWith(result.message(), "Error converting value {null} to type 'int32'"))
        << result.message();
    EXPECT_EQ(b.level, 1);
}

TEST(JsonTest, TruncatedTextKeepsTheMembersCompletedBeforeTheCut) {
    // Each member: its key, where its value ends in the full text, whether a cut right at that end is
    // still ambiguous (a number may go on), and how to tell old from new.
    const std::string full =
        R"({"level":12,"name":"fresh \"one\"","items":[{"id":"i","count":2}],"inner":{"x":4,"y":5},"on":true})";
    // The two function pointers are filled by lambdas without captures, which convert to them.
    // Both are needed, because a half-read value would be neither new nor old.
    struct Member {
        const char* key;
        const char* valueEndsAfter;
        bool numberAtEnd;
        bool (*isNew)(const Bucket&);
        bool (*isOld)(const Bucket&);
    };
    const Member members[] = {
        {"level", "12", true, [](const Bucket& b) { return b.level == 12; },
         [](const Bucket& b) { return b.level == 1; }},
        {"name", R"(one\"")", false, [](const Bucket& b) { return b.name == "fresh \"one\""; },
         [](const Bucket& b) { return b.name == "none"; }},
        {"items", "2}]", false,
         [](const Bucket& b) {
             return b.items == std::vector<Item>{{"i", 2}};
         },
         [](const Bucket& b) { return b.items.empty(); }},
        {"inner", "5}", false, [](const Bucket& b) { return b.inner.x == 4 && b.inner.y == 5; },
         [](const Bucket& b) { return b.inner.x == 0 && b.inner.y == 0; }},
        {"on", "true", false, [](const Bucket& b) { return b.on; }, [](const Bucket& b) { return !b.on; }},
    };
    // Every proper prefix is tried, from the empty text to the one that lacks only the last brace.
    // Each must fail, even when all members are already complete.
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        Bucket b;
        const ReadResult result = fromJsonOverwrite(std::string_view(full).substr(0, cut), b);
        ASSERT_FALSE(result.ok()) << cut;
        // A cut within a key or a string value is an unterminated string; a cut elsewhere is an
        // unexpected end.
        EXPECT_TRUE(result.error->kind == ErrorKind::UnexpectedEnd ||
                    result.error->kind == ErrorKind::UnterminatedString)
            << result.message();
        for (const Member& m : members) {
            // The quotes and the colon belong to the search, so a name that happens to occur
            // inside a value is not taken for the key.
            const std::size_t keyAt = full.find(std::string("\"") + m.key + "\":");
            // Searching from the key onwards finds this member's own end mark and not an equal
            // text further left.
            const std::size_t end = full.find(m.valueEndsAfter, keyAt) + std::strlen(m.valueEndsAfter);
            // For "level":12 the value ends at position 11. A cut there leaves a text that could
            // go on as 120, so the old level must stay; only cut 12, which includes the comma,
            // settles the number. The closing quote, bracket or last letter of the other values
            // settles them at once.
            const bool complete = m.numberAtEnd ? cut > end : cut >= end;
            if (complete) {
                EXPECT_TRUE(m.isNew(b)) << m.key << " cut at " << cut;
            } else {
                EXPECT_TRUE(m.isOld(b)) << m.key << " cut at " << cut;
            }
        }
    }
    // The uncut text has to succeed, or the failures above would prove nothing about the cuts.
    Bucket whole;
    EXPECT_TRUE(fromJsonOverwrite(full, whole).ok());
}

TEST(JsonTest, TextOtherThanAnObjectLeavesTheRecordAlone) {
    struct Case {
        const char* text;
        const char* prefix;
    };
    // Here even the empty text is an error, unlike in fromJsonField, which reports no record and
    // no error for it.
    const Case cases[] = {
        {"null", "Error converting value {null}"},
        {"[1]", "Cannot deserialize the current JSON array"},
        {"5", "Error converting value 5"},
        {"", "Unexpected end when deserializing object"},
    };
    for (const Case& c : cases) {
        Bucket b;
        b.level = 9;
        const ReadResult result = fromJsonOverwrite(c.text, b);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_TRUE(startsWith(result.message(), c.prefix)) << result.message();
        // The level was set to 9 beforehand, so both a reset to the default and a stray write
        // would be noticed.
        EXPECT_EQ(b.level, 9);
    }
}

TEST(JsonTest, TextAfterTheObjectIsAnErrorButTheObjectWasRead) {
    Bucket b;
    // Text after the closing brace makes the result a failure, but the first object is already in
    // the record and is not taken back. The second object is not read, or the level would be 4.
    const ReadResult result = fromJsonOverwrite(R"({"level":3} {"level":4})", b);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind, ErrorKind::Syntax);
    EXPECT_EQ(b.level, 3);
}

// ---- the error callback

TEST(JsonTest, AHandledErrorSkipsThatMemberOrElementAndTheReadGoesOn) {
    std::vector<std::string> heard;
    ReadOptions options;
    // The return value decides: true means the error is dealt with and the read goes on, false
    // stops it. The callback hears of every error in either case.
    options.onError = [&](const ReadError& e) {
        heard.push_back(e.path);
        return true;
    };
    Bucket b;
    b.name = "kept";
    const ReadResult result = fromJsonOverwrite(
        R"({"level":2,"name":{"oops":[1,2]},"marks":[1,"x",3,{}],"items":[{"id":"a","count":"bad"},{"id":"b"}],"on":true})",
        b, options);
    ASSERT_TRUE(result.ok()) << result.message();
    // The index in a path counts positions in the text, not in the finished list. The {} is
    // marks[3] even though "x" before it was dropped.
    EXPECT_EQ(heard, (std::vector<std::string>{"name", "marks[1]", "marks[3]", "items[0].count"}));
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(b.name, "kept");
    // Skipped elements leave no gap: four in the text, two in the list.
    EXPECT_EQ(b.marks, (std::vector<int>{1, 3}));
    // Only the count of the first item failed, so the item itself stays, with its id and the
    // default count.
    EXPECT_EQ(b.items, (std::vector<Item>{{"a", 0}, {"b", 0}}));
    EXPECT_TRUE(b.on);
}

TEST(JsonTest, AnUnhandledErrorStopsTheRead) {
    int heard = 0;
    ReadOptions options;
    options.onError = [&](const ReadError& e) {
        ++heard;
        // The wrong name is accepted and passed over; the element marks[1] is not.
        return e.path != "marks[1]";  // handle everything but this one
    };
    Bucket b;
    const ReadResult result =
        fromJsonOverwrite(R"({"name":1,"level":4,"marks":[1,"x"],"on":true})", b, options);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->path, "marks[1]");
    // One call for the name and one for marks[1]. After the refusal nothing more is read, so "on"
    // stays false.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(b.level, 4);
    EXPECT_FALSE(b.on);
}

TEST(JsonTest, TruncationStopsTheReadEvenWhenTheCallbackHandlesIt) {
    // A caller that swallows every error still gets a failed read for a cut text.
    std::vector<std::string> heard;
    ReadOptions options;
    options.onError = [&](const ReadError& e) {
        // The message is collected this time, to check what the callback was told about the cut.
        heard.push_back(e.message);
        return true;
    };
    Bucket b;
    // The text ends inside a string. Skipping a member needs a place to go on from, and here there
    // is none, so the answer true does not rescue the read.
    const ReadResult result = fromJsonOverwrite(R"({"level":4,"name":"cut)", b, options);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind, ErrorKind::UnterminatedString);
    // The callback hears of the cut once and not again for the enclosing object.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(startsWith(heard[0], "Unterminated string"));
    EXPECT_EQ(b.level, 4);
}

// ---- options

TEST(JsonTest, KeysCanMatchWithoutRegardToCaseAndExactMatchesWin) {
    // Two keys that differ only in case, both legal in one record. They check which one wins when
    // case is ignored.
    struct Entry {
        std::string id;
        std::string ID;
        static void describe(Members<Entry>& m) { m.member("id", &Entry::id).member("ID", &Entry::ID); }
    };
    struct Manifest {
        std::string file;
        int size = 0;
        static void describe(Members<Manifest>& m) {
            // The key is "Size" although the member is called size, so the "size" in the text
            // matches only when case is ignored.
            m.member("file", &Manifest::file).member("Size", &Manifest::size);
        }
    };
    Manifest exact;
    // Keys are compared exactly by default. Both are unknown here and ignored, and the read still
    // succeeds.
    ASSERT_TRUE(fromJsonOverwrite(R"({"FILE":"a","size":3})", exact).ok());
    EXPECT_EQ(exact.file, "");
    EXPECT_EQ(exact.size, 0);

    ReadOptions options;
    options.caseInsensitiveKeys = true;
    Manifest loose;
    ASSERT_TRUE(fromJsonOverwrite(R"({"FILE":"a","size":3})", loose, options).ok());
    EXPECT_EQ(loose.file, "a");
    EXPECT_EQ(loose.size, 3);

    Entry e;
    // An exact match goes before a loose one. Otherwise the text's "ID" could end up in id,
    // depending on which member is looked at first.
    ASSERT_TRUE(fromJsonOverwrite(R"({"ID":"upper","id":"lower"})", e, options).ok());
    EXPECT_EQ(e.id, "lower");
    EXPECT_EQ(e.ID, "upper");
}

// The nested record starts as {1, 2}, unlike a new Inner, so a kept y of 2 proves that it was
// filled in place. Two lists with the same content differ only in the ReplaceOnRead mark.
struct Reused {
    std::vector<int> appended{1};
    std::vector<int> replaced{1};
    Inner inner{1, 2};
    std::optional<Inner> maybe;
    std::map<std::string, int> counts{{"a", 1}};
    static void describe(Members<Reused>& m) {
        m.member("appended", &Reused::appended)
            .member("replaced", &Reused::replaced, MemberFlags::ReplaceOnRead)
            .member("inner", &Reused::inner)
            .member("maybe", &Reused::maybe)
            .member("counts", &Reused::counts);
    }
};

TEST(JsonTest, ReusingObjectsFillsThemInPlaceExceptWhereReplacedOnRead) {
    const char* text = R"({"appended":[2],"replaced":[2],"inner":{"x":5},"maybe":{"y":3},"counts":{"b":2}})";
    ReadOptions reuse;
    reuse.reuseObjects = true;
    Reused r;
    // The optional needs a value beforehand, since an empty one has nothing to reuse.
    r.maybe = Inner{7, 7};
    ASSERT_TRUE(fromJsonOverwrite(text, r, reuse).ok());
    // With reuse a list is added to: {1} and [2] give {1, 2}. The marked list beside it ends as
    // {2}.
    EXPECT_EQ(r.appended, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.replaced, (std::vector<int>{2}));
    EXPECT_EQ(r.inner.x, 5);
    EXPECT_EQ(r.inner.y, 2);
    EXPECT_EQ(r.maybe->x, 7);
    EXPECT_EQ(r.maybe->y, 3);
    // Dictionaries are merged: the old "a" stays and "b" joins it.
    EXPECT_EQ(r.counts, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));

    // The same text without the option: the list is replaced, the missing y falls to 0 and the old
    // "a" is gone.
    Reused fresh;
    ASSERT_TRUE(fromJsonOverwrite(text, fresh).ok());
    EXPECT_EQ(fresh.appended, (std::vector<int>{2}));
    EXPECT_EQ(fresh.inner.y, 0);
    EXPECT_EQ(fresh.counts, (std::map<std::string, int>{{"b", 2}}));
}

TEST(JsonTest, ARecordReplacedOnReadIgnoresReuse) {
    struct Holder {
        std::vector<int> list{1};
        static void describe(Members<Holder>& m) {
            // Set as an option of the record, the rule covers members that carry no mark of their
            // own and beats the reader's reuseObjects. Without it the list would come out as {1,
            // 2}.
            m.options(RecordOptions::ReplaceOnRead).member("list", &Holder::list);
        }
    };
    ReadOptions reuse;
    reuse.reuseObjects = true;
    Holder h;
    ASSERT_TRUE(fromJsonOverwrite(R"({"list":[2]})", h, reuse).ok());
    EXPECT_EQ(h.list, (std::vector<int>{2}));
}

struct Sparse {
    std::optional<int> count;
    std::optional<std::string> label;
    std::unique_ptr<Item> item;
    std::string text;
    std::vector<int> list;
    int zero = 0;
    float fzero = 0;
    bool flag = false;
    static void describe(Members<Sparse>& m) {
        // OmitNulls drops only what is null. Empty strings, empty lists and zeros are real values
        // and stay, unless a member carries OmitDefault, as the last two do.
        m.options(RecordOptions::OmitNulls)
            .member("count", &Sparse::count)
            .member("label", &Sparse::label)
            .member("item", &Sparse::item)
            .member("text", &Sparse::text)
            .member("list", &Sparse::list)
            .member("zero", &Sparse::zero)
            .member("fzero", &Sparse::fzero, MemberFlags::OmitDefault)
            .member("flag", &Sparse::flag, MemberFlags::OmitDefault);
    }
};

TEST(JsonTest, NullsAndDefaultsCanBeLeftOut) {
    Sparse s;
    EXPECT_EQ(toJson(s), R"({"text":"","list":[],"zero":0})");
    // An optional that holds 0 is not null, so it is written; the same goes for the empty label.
    s.count = 0;
    s.label = "";
    s.item = std::make_unique<Item>();
    // Negative zero compares equal to 0, so OmitDefault leaves it out, and a sign set here does
    // not reach the text.
    s.fzero = -0.0f;  // equal to the default
    s.flag = true;
    EXPECT_EQ(
        toJson(s),
        R"({"count":0,"label":"","item":{"id":"","count":0},"text":"","list":[],"zero":0,"flag":true})");
    // NaN equals nothing, not even itself, so it does not count as the default. The key appears
    // with a 0.0 that a plain zero would not have produced.
    s.fzero = std::numeric_limits<float>::quiet_NaN();  // not the default, though written as 0.0
    EXPECT_NE(toJson(s).find(R"("fzero":0.0)"), std::string::npos);
}

TEST(JsonTest, RecordWideDefaultOmission) {
    struct Decor {
        std::string id;
        std::string decorID;
        int abilityTimeStamp = 0;
        bool abilityInUse = false;
        static void describe(Members<Decor>& m) {
            // One option on the record stands for an OmitDefault mark on each member, so a record
            // in its starting state shrinks to {}. Reading it back into a new Decor restores the
            // defaults.
            m.options(RecordOptions::OmitDefaults)
                .member("id", &Decor::id)
                .member("decorID", &Decor::decorID)
                .member("abilityTimeStamp", &Decor::abilityTimeStamp)
                .member("abilityInUse", &Decor::abilityInUse);
        }
    };
    Decor d;
    EXPECT_EQ(toJson(d), "{}");
    d.decorID = "bench";
    // The -1 shows that the test is for the default value and not for values above zero.
    d.abilityTimeStamp = -1;
    EXPECT_EQ(toJson(d), R"({"decorID":"bench","abilityTimeStamp":-1})");
}

// ---- key hiding across a base

struct PlatformUserBucket {
    int flags = 0;
    static void describe(Members<PlatformUserBucket>& m) { m.member("flags", &PlatformUserBucket::flags); }
};

struct GameUserBucket {
    std::string nickname;
    static void describe(Members<GameUserBucket>& m) { m.member("nickname", &GameUserBucket::nickname); }
};

// The base describes a userData of its own type between two other members, so its place in the
// output would be visible if it were written.
struct PlatformSave {
    int coins = 0;
    PlatformUserBucket userData;
    int gems = 0;
    virtual ~PlatformSave() = default;
    static void describe(Members<PlatformSave>& m) {
        const auto in = MemberFlags::Include;
        m.options(RecordOptions::OptIn)
            .member("coins", &PlatformSave::coins, in)
            .member("userData", &PlatformSave::userData, in)
            .member("gems", &PlatformSave::gems, in);
    }
};

// This userData hides the inherited one in C++ and also uses the same key. Both members exist in
// the object side by side, but just one can own the key in the text.
struct GameSave : PlatformSave {
    GameUserBucket userData;
    bool wiped = false;  // not saved
    static void describe(Members<GameSave>& m) {
        m.options(RecordOptions::OptIn)
            .base<PlatformSave>()
            .member("userData", &GameSave::userData, MemberFlags::Include)
            .member("wiped", &GameSave::wiped);
    }
};

TEST(JsonTest, ASubclassMemberAloneOwnsAKeyItsBaseAlsoUses) {
    GameSave save;
    save.coins = 3;
    // The hidden member is reachable only by naming its class. It gets a value so that its absence
    // from the text means something.
    save.PlatformSave::userData.flags = 5;
    save.userData.nickname = "wren";
    save.wiped = true;
    // The key follows the base's coins and gems: it takes its place from the subclass, and the
    // base's slot between the two is dropped.
    EXPECT_EQ(toJson(save), R"({"coins":3,"gems":0,"userData":{"nickname":"wren"}})");

    GameSave back;
    const ReadResult result =
        fromJsonOverwrite(R"({"userData":{"nickname":"moth","flags":9},"coins":4,"wiped":true})", back);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(back.userData.nickname, "moth");
    // The 9 under "flags" belongs to the base's type. GameUserBucket does not know that key and
    // ignores it, and the base's member is not filled behind its back.
    EXPECT_EQ(back.PlatformSave::userData.flags, 0);
    EXPECT_EQ(back.coins, 4);
    EXPECT_FALSE(back.wiped);

    PlatformSave platform;  // the base on its own still owns its key
    ASSERT_TRUE(fromJsonOverwrite(R"({"userData":{"flags":9}})", platform).ok());
    EXPECT_EQ(platform.userData.flags, 9);
}

// ---- enumerations, dictionaries, pairs, properties, trees

enum class Rarity { Common = 0, Rare = 1, Legendary = 4 };

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, which is why the
// unnamed namespace is closed before it and opened again after it. It must also come before the
// first use of the names.
template <>
struct eng::json::EnumNames<Rarity> {
    // The numbers have a gap, 0, 1 and 4, so a name can't be found by using the value as an index,
    // and a value such as 3 has none.
    static constexpr std::pair<Rarity, std::string_view> names[] = {
        {Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}, {Rarity::Legendary, "Legendary"}};
};

namespace {

// The two single enumerations differ only in the EnumName mark, which also applies to the elements
// of namedList. The dictionaries cover the three kinds of key: enumeration, integer and string.
struct Catalogue {
    Rarity plain = Rarity::Rare;
    Rarity named = Rarity::Legendary;
    std::vector<Rarity> namedList{Rarity::Common};
    std::map<Rarity, int> byRarity{{Rarity::Rare, 2}};
    std::map<int, std::string> byId{{5, "five"}};
    std::unordered_map<std::string, float> weights{{"w", 0.5f}};
    std::pair<int, int> range{1, 2};
    static void describe(Members<Catalogue>& m) {
        m.member("plain", &Catalogue::plain)
            .member("named", &Catalogue::named, MemberFlags::EnumName)
            .member("namedList", &Catalogue::namedList, MemberFlags::EnumName)
            .member("byRarity", &Catalogue::byRarity)
            .member("byId", &Catalogue::byId)
            .member("weights", &Catalogue::weights)
            .member("range", &Catalogue::range);
    }
};

TEST(JsonTest, EnumerationsDictionariesAndPairs) {
    Catalogue c;
    // JSON keys are strings, so the integer 5 becomes "5", and an enumeration used as a key is
    // written by name even without the mark. A pair turns into an object with the keys Item1 and
    // Item2.
    const std::string text = toJson(c);
    EXPECT_EQ(
        text,
        R"({"plain":1,"named":"Legendary","namedList":["Common"],"byRarity":{"Rare":2},"byId":{"5":"five"},)"
        R"("weights":{"w":0.5},"range":{"Item1":1,"Item2":2}})");
    Catalogue back;
    // Both maps start out equal to the ones in c, so they are emptied to make sure that the
    // content compared below comes from the text.
    back.byRarity.clear();
    back.byId.clear();
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    EXPECT_EQ(back.byRarity, c.byRarity);
    EXPECT_EQ(back.byId, c.byId);
    EXPECT_EQ(back.range, c.range);

    // Writing a value outside the list is no error. It falls back to the number, which the reader
    // accepts as well.
    c.named = static_cast<Rarity>(3);  // no name: the integer
    EXPECT_NE(toJson(c).find(R"("named":3)"), std::string::npos);
}

TEST(JsonTest, EnumerationsReadFromNamesInAnyCaseOrIntegers) {
    Catalogue c;
    ASSERT_TRUE(
        fromJsonOverwrite(R"({"plain":"legendary","named":0,"byRarity":{"common":1,"4":2}})", c).ok());
    EXPECT_EQ(c.plain, Rarity::Legendary);
    EXPECT_EQ(c.named, Rarity::Common);
    EXPECT_EQ(c.byRarity, (std::map<Rarity, int>{{Rarity::Common, 1}, {Rarity::Legendary, 2}}));
}

TEST(JsonTest, AnUnknownEnumerationNameIsAConversionErrorThatCanBeSkipped) {
    Catalogue c;
    // Without a callback the first unknown name ends the read, so the valid "named" behind it is
    // not reached.
    const ReadResult strict = fromJsonOverwrite(R"({"plain":"Mythic","named":"Rare"})", c);
    ASSERT_FALSE(strict.ok());
    EXPECT_TRUE(startsWith(strict.message(), "Error converting value \"Mythic\" to type"))
        << strict.message();

    // A reader that allows schema changes skips the member and reads the rest.
    ReadOptions options;
    options.onError = [](const ReadError& e) {
        // Only errors with this wording are let through. A text that is broken in another way
        // still fails.
        return e.message.find("Error converting value") != std::string::npos;
    };
    Catalogue lenient;
    ASSERT_TRUE(fromJsonOverwrite(R"({"plain":"Mythic","named":"Rare","byId":{"x":"bad key","7":"ok"}})",
                                  lenient, options)
                    .ok());
    // The skipped member keeps what it had, the starting value Rare, and the members behind it are
    // read.
    EXPECT_EQ(lenient.plain, Rarity::Rare);
    EXPECT_EQ(lenient.named, Rarity::Rare);
    // "x" is no integer, so that entry is dropped by itself and the key 7 beside it is kept.
    EXPECT_EQ(lenient.byId, (std::map<int, std::string>{{7, "ok"}}));
}

struct Profile {
    int level = 3;
    std::string firstName = "Ada";
    bool cleared = true;
    int Level() const { return level; }
    std::string Name() const { return firstName; }
    bool Cleared() const { return cleared; }
    void SetCleared(bool v) { cleared = v; }
    // The keys "level" and "Level" are different ones, the first a stored member, the second
    // computed. A property takes a member function or a lambda to read from, and becomes readable
    // from text only when a setter is given too.
    static void describe(Members<Profile>& m) {
        m.member("level", &Profile::level)
            .property("Level", &Profile::Level)
            .property("Name", [](const Profile& p) { return p.Name() + "!"; })
            .property("Cleared", &Profile::Cleared, &Profile::SetCleared);
    }
};

TEST(JsonTest, ComputedPropertiesAreWrittenAndOnlySettableOnesAreRead) {
    Profile p;
    EXPECT_EQ(toJson(p), R"({"level":3,"Level":3,"Name":"Ada!","Cleared":true})");
    // The keys "Level" and "Name" have no setter, so their values are passed over without an
    // error. "Cleared" goes through SetCleared and reaches the stored flag.
    ASSERT_TRUE(fromJsonOverwrite(R"({"Level":9,"Name":"x","Cleared":false})", p).ok());
    EXPECT_EQ(p.level, 3);
    EXPECT_EQ(p.firstName, "Ada");
    EXPECT_FALSE(p.cleared);
}

TEST(JsonTest, ATreeMemberHoldsAnyJson) {
    struct Envelope {
        int version = 0;
        // A Value takes whatever stands under the key, so part of a text can be carried along
        // without a described type.
        eng::json::Value payload;
        static void describe(Members<Envelope>& m) {
            m.member("version", &Envelope::version).member("payload", &Envelope::payload);
        }
    };
    Envelope e;
    const char* text = R"({"version":2,"payload":{"b":[1,2.5,"x"],"a":null}})";
    ASSERT_TRUE(fromJsonOverwrite(text, e).ok());
    EXPECT_EQ(e.payload["b"][2], eng::json::Value("x"));
    // The exact text comes back, which means that the tree keeps "b" before "a", the order of the
    // text, and does not sort its keys.
    EXPECT_EQ(toJson(e), text);
}

// ---- custom conversions

// A dictionary held as a list of pairs, written as a JSON object.
struct PairList {
    // A list keeps the order of the entries and would keep repeated keys, which a map would not.
    // Without a describe method the type depends on the Converter below.
    std::vector<std::pair<std::string, int>> entries;
};

}  // namespace

template <>
struct eng::json::Converter<PairList> {
    // Each value must directly follow its key, between the begin and end calls of the object.
    static void write(Writer& w, const PairList& v) {
        w.beginObject();
        for (const auto& [k, n] : v.entries) {
            w.writeKey(k);
            w.writeInt(n);
        }
        w.endObject();
    }
    static bool read(Reader& r, PairList& v) {
        // The position is noted before anything is consumed, so an error points at the start of
        // the value.
        const std::size_t at = r.offset();
        if (r.peek() != Reader::Token::BeginObject) return r.mismatch(at, "PairList");
        // Entries gather in a separate list and replace the target at the very end. A failure
        // half-way leaves v as it was.
        PairList fresh;
        std::string_view key;
        if (!r.beginObject()) return false;
        while (r.nextKey(key)) {
            // The key arrives as a view that nextKey fills, so a copy is made before the reader
            // moves on to the value.
            std::string name(key);
            int n = 0;
            if (!readValue(r, n)) return false;
            fresh.entries.emplace_back(std::move(name), n);
        }
        // The loop ends both after the last entry and when the text breaks off. Without this check
        // a broken object would pass as a complete one.
        if (r.failed()) return false;
        v = std::move(fresh);
        return true;
    }
};

namespace {

// A type converting itself: a colour as "#rrggbb".
struct Colour {
    int rgb = 0;
    void writeJson(eng::json::Writer& w) const {
        // A hash sign, at most eight hex digits of an unsigned int and the ending zero need ten
        // characters.
        char text[16];
        // The padding to six digits is needed for the way back, since readJson accepts exactly
        // seven characters: 1 becomes "#000001".
        std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
        w.writeString(text);
    }
    bool readJson(eng::json::Reader& r) {
        const std::size_t at = r.offset();
        // A value that is not a string is turned away before it is read, with the expected type
        // named in the error.
        if (r.peek() != eng::json::Reader::Token::String) return r.mismatch(at, "Colour");
        std::string_view s;
        if (!r.readString(s)) return false;
        // The string has been consumed by now, so the error uses the position noted at the start.
        if (s.size() != 7 || s[0] != '#') return r.conversionError(at, "Colour");
        rgb = std::stoi(std::string(s.substr(1)), nullptr, 16);
        return true;
    }
};

// Three routes meet here: a separate Converter, a type with its own two methods, and a list whose
// elements use those methods.
struct Themed {
    PairList table;
    Colour tint;
    std::vector<Colour> palette;
    static void describe(Members<Themed>& m) {
        m.member("table", &Themed::table).member("tint", &Themed::tint).member("palette", &Themed::palette);
    }
};

TEST(JsonTest, CustomTypesWriteAndReadThemselves) {
    Themed t;
    // The pairs are out of alphabetical order on purpose; the text must show "b" before "a" for
    // the list to count as unsorted.
    t.table.entries = {{"b", 2}, {"a", 1}};
    t.tint.rgb = 0x12ab34;
    t.palette = {Colour{1}, Colour{0xffffff}};
    const std::string text = toJson(t);
    EXPECT_EQ(text, R"({"table":{"b":2,"a":1},"tint":"#12ab34","palette":["#000001","#ffffff"]})");
    Themed back;
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    EXPECT_EQ(back.table.entries, t.table.entries);
    EXPECT_EQ(back.tint.rgb, 0x12ab34);
    ASSERT_EQ(back.palette.size(), 2u);

    // "red" is a string and so gets past the token check, then fails on its length. The message
    // carries both the value and the type name that readJson passed on.
    const ReadResult bad = fromJsonOverwrite(R"({"tint":"red"})", back);
    EXPECT_TRUE(startsWith(bad.message(), "Error converting value \"red\" to type 'Colour'"))
        << bad.message();
}

// A converter that refuses a value without giving a reason.
struct Picky {
    int n = 0;
    void writeJson(eng::json::Writer& w) const { w.writeInt(n); }
    bool readJson(eng::json::Reader& r) {
        // False comes back with no error recorded and nothing read from the text, which leaves it
        // to the caller to notice.
        if (r.peek() != eng::json::Reader::Token::Number) return false;
        return eng::json::readValue(r, n);
    }
};

TEST(JsonTest, AConverterThatFailsSilentlyStillFailsTheRead) {
    struct Box {
        Picky a;
        Picky b;
        static void describe(Members<Box>& m) { m.member("a", &Box::a).member("b", &Box::b); }
    };
    Box box;
    const ReadResult result = fromJsonOverwrite(R"({"a":"no","b":2})", box);
    // A false return is enough to fail the read. The library fills in a conversion error of its
    // own, with the value and the path "a".
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->kind, ErrorKind::Conversion);
    EXPECT_TRUE(startsWith(result.message(), "Error converting value \"no\"")) << result.message();
    EXPECT_EQ(result.error->path, "a");

    ReadOptions options;
    options.onError = [](const ReadError&) { return true; };
    ASSERT_TRUE(fromJsonOverwrite(R"({"a":"no","b":2})", box, options).ok());
    // After the error is handled, the value that Picky refused without reading has to be skipped
    // as well. Otherwise the reader would not find "b" and its 2.
    EXPECT_EQ(box.b.n, 2);
}

// ---- trees and round trips

TEST(JsonTest, RecordsConvertToAndFromTrees) {
    Bucket b;
    b.items = {{"a", 1}};
    b.ssn = 2;
    eng::json::Value tree = eng::json::toValue(b);
    EXPECT_EQ(tree["items"][0]["id"], eng::json::Value("a"));
    EXPECT_EQ(tree["ssn"], eng::json::Value(2));
    // The tree is separate from the record, so these changes reach only what is read from the tree
    // afterwards.
    tree["level"] = 11;
    // The parse result is dereferenced at once, which is fine for a literal known to be valid
    // JSON; text from elsewhere would need the result tested first.
    tree["items"].push_back(*eng::json::Value::parse(R"({"id":"b","count":3})"));
    Bucket back;
    ASSERT_TRUE(eng::json::fromValue(tree, back).ok());
    EXPECT_EQ(back.level, 11);
    // The reading rules for text hold for trees as well: the list is built from both items, the
    // original one and the one pushed on.
    EXPECT_EQ(back.items, (std::vector<Item>{{"a", 1}, {"b", 3}}));
    EXPECT_EQ(back.ssn, 2);
}

TEST(JsonTest, ASaveRoundTripsThroughText) {
    Bucket b;
    b.level = -4;
    // The name holds a two-byte UTF-8 letter, quotes and a line break, so both plain bytes and
    // characters that need escaping make the round trip.
    b.name = "caf\xC3\xA9 \"quoted\"\n";
    b.items = {{"a", 1}, {"", -2}};
    b.marks = {3, 1, 2};
    b.inner = {8, 9};
    // A zero in the optional has to come back as zero and not as null.
    b.ssn = 0;
    b.featured = std::make_unique<Item>(Item{"f", 6});
    b.on = true;
    const std::string text = toJson(b);
    Bucket back;
    ASSERT_TRUE(fromJsonOverwrite(text, back).ok());
    // Bucket has no comparison of its own, so equal texts stand in for equal records.
    EXPECT_EQ(toJson(back), text);
    EXPECT_EQ(back.name, b.name);

    const std::string pretty = toJson(b, eng::json::WriteOptions{true, 2});
    Bucket fromPretty;
    ASSERT_TRUE(fromJsonOverwrite(pretty, fromPretty).ok());
    // The indented form differs only in white space: read back and written compactly, it gives the
    // same text.
    EXPECT_EQ(toJson(fromPretty), text);
}

TEST(JsonTest, NonRecordValuesTooCanBeWrittenAndRead) {
    // A list can be the outermost value; no record is needed around it. An empty optional takes
    // its place as null, so the positions of the others don't shift.
    std::vector<std::optional<int>> list{1, std::nullopt, 3};
    EXPECT_EQ(toJson(list), "[1,null,3]");
    // The 9 shows that the list is replaced at the outermost level too.
    std::vector<std::optional<int>> back{9};
    ASSERT_TRUE(fromJsonOverwrite("[null,2]", back).ok());
    EXPECT_EQ(back, (std::vector<std::optional<int>>{std::nullopt, 2}));
}

}  // namespace

// ---- dictionaries and pairs read straight into their entries

struct Tally {
    // Three dictionaries with different work to do: string keys in order, integer keys that must
    // be converted from text, and pairs as values.
    std::map<std::string, int> counts;
    std::unordered_map<int, std::string> names;
    std::map<std::string, std::pair<int, int>> spans;
    static void describe(Members<Tally>& m) {
        m.member("counts", &Tally::counts).member("names", &Tally::names).member("spans", &Tally::spans);
    }
};

TEST(JsonTest, DictionaryEntriesTakeTheLastValueOfAKeyAndDropOnesThatFailed) {
    Tally t;
    // "kept" is missing from the text, while "m" is present with a bad value. The two tell apart
    // an entry that was never mentioned from one that failed.
    t.counts = {{"kept", 7}, {"m", 1}};
    t.names = {{1, "one"}};
    std::vector<std::string> heard;
    ReadOptions options;
    options.onError = [&](const ReadError& e) {
        heard.push_back(e.path);
        return true;
    };
    const std::string text =
        R"({"counts":{"b":1,"a":2,"b":3,"bad":"x","m":"y","z":[1]},"names":{"2":"two","2":"deux","x":"?"}})";
    // The copy takes the first read, so that t still has its starting entries for the second one
    // with reuse.
    Tally fresh = t;
    ASSERT_TRUE(fromJsonOverwrite(text, fresh, options).ok());
    // The later 3 wins over the 1 for "b". A new dictionary is built, so "kept" is gone, and "m"
    // has no entry because its only value failed.
    EXPECT_EQ(fresh.counts, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
    EXPECT_EQ(fresh.names, (std::unordered_map<int, std::string>{{2, "deux"}}));
    // A bad value is reported under its key. For "x" the key itself could not be converted, so the
    // path stops at the dictionary.
    EXPECT_EQ(heard, (std::vector<std::string>{"counts.bad", "counts.m", "counts.z", "names"}));
    // Read over the dictionaries already there: a failed value neither adds its key nor changes the
    // value a key already had.
    options.reuseObjects = true;
    ASSERT_TRUE(fromJsonOverwrite(text, t, options).ok());
    // With reuse, "m" keeps its old 1 although the text tried to change it, and "kept" stays.
    EXPECT_EQ(t.counts, (std::map<std::string, int>{{"a", 2}, {"b", 3}, {"kept", 7}, {"m", 1}}));
    EXPECT_EQ(t.names, (std::unordered_map<int, std::string>{{1, "one"}, {2, "deux"}}));
}

// The map type is the only difference between two instances, so any difference in the results
// comes from the map.
template <class Map>
struct CountsOf {
    Map counts;
    static void describe(Members<CountsOf>& m) { m.member("counts", &CountsOf::counts); }
};

TEST(JsonTest, AFlatMapReadsAndWritesAsStdMapDoesWhateverTheKeyOrder) {
    using Tree = CountsOf<std::map<std::string, int>>;
    using Flat = CountsOf<eng::FlatMap<std::string, int>>;
    std::string reversed = R"({"counts":{)";
    // Each entry is followed by a comma, and the last comma is overwritten with the brace that
    // closes the dictionary. The numbers fall from 999 to 0, so the keys come mostly in falling
    // order, with a step up where k99 follows k100.
    for (int i = 999; i >= 0; --i) reversed += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    reversed.back() = '}';
    reversed += '}';
    // The texts cover sorted keys, a repeated key, repeats mixed with values that fail, an empty
    // dictionary, a null and a thousand keys out of order.
    const std::string texts[] = {
        R"({"counts":{"a":1,"b":2,"c":3}})",
        R"({"counts":{"c":3,"a":1,"b":2,"a":4}})",
        R"({"counts":{"b":1,"a":"x","b":"y","c":2,"a":3,"d":[1],"c":5}})",
        R"({"counts":{}})",
        R"({"counts":null})",
        reversed,
    };
    for (const std::string& text : texts) {
        // Building a new map and merging into one with entries are different tasks, so each text
        // is tried both ways.
        for (const bool reuse : {false, true}) {
            std::vector<std::string> heardTree;
            std::vector<std::string> heardFlat;
            ReadOptions treeOptions;
            treeOptions.reuseObjects = reuse;
            treeOptions.onError = [&](const ReadError& e) {
                heardTree.push_back(e.path);
                return true;
            };
            // The options are copied and then given their own callback, so that the errors of the
            // two reads land in separate lists and can be compared.
            ReadOptions flatOptions = treeOptions;
            flatOptions.onError = [&](const ReadError& e) {
                heardFlat.push_back(e.path);
                return true;
            };
            Tree tree;
            // "b" occurs in some of the texts and "kept" in none, which gives the merge both an
            // entry to change and one to leave alone.
            tree.counts = {{"b", 10}, {"kept", 7}};
            Flat flat;
            flat.counts = {{"b", 10}, {"kept", 7}};
            ASSERT_TRUE(fromJsonOverwrite(text, tree, treeOptions).ok()) << text;
            ASSERT_TRUE(fromJsonOverwrite(text, flat, flatOptions).ok()) << text;
            // The two map types can't be compared directly. Copied into lists of pairs, they must
            // agree in content and also in order.
            EXPECT_EQ((std::vector<std::pair<std::string, int>>(flat.counts.begin(), flat.counts.end())),
                      (std::vector<std::pair<std::string, int>>(tree.counts.begin(), tree.counts.end())))
                << text.substr(0, 60) << (reuse ? " (reused)" : "");
            // The same errors in the same order: the flat map may not drop or repeat a report
            // because it stores its entries differently.
            EXPECT_EQ(heardFlat, heardTree) << text.substr(0, 60);
            EXPECT_EQ(toJson(flat), toJson(tree)) << text.substr(0, 60);
        }
    }
}

TEST(JsonTest, AFlatMapKeepsWhatItReadBeforeAReadFails) {
    // A fatal error mid-way leaves the entries read so far, in key order, as std::map would hold them.
    CountsOf<eng::FlatMap<std::string, int>> flat;
    CountsOf<std::map<std::string, int>> tree;
    // The text stops where the value of "b" should begin, with the keys before it out of order.
    const std::string text = R"({"counts":{"m":1,"a":2,"z":3,"b":)";
    EXPECT_FALSE(fromJsonOverwrite(text, flat).ok());
    EXPECT_FALSE(fromJsonOverwrite(text, tree).ok());
    ReadOptions reuse;
    reuse.reuseObjects = true;
    // The second read goes over the maps that the first failed read left behind, now with reuse.
    EXPECT_FALSE(fromJsonOverwrite(text, flat, reuse).ok());
    EXPECT_FALSE(fromJsonOverwrite(text, tree, reuse).ok());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>(flat.counts.begin(), flat.counts.end())),
              (std::vector<std::pair<std::string, int>>(tree.counts.begin(), tree.counts.end())));
    // "a" came after "m" in the text, so finding it checks that lookup works after a failed read.
    EXPECT_EQ(flat.counts.find("a")->second, 2);
}

TEST(JsonTest, PairsReadTheirItemsInAnyOrderAndCase) {
    struct Case {
        const char* text;
        std::pair<int, int> want;
        bool caseInsensitive;
    };
    // A missing item is 0, a repeated one takes its last value, so Item1 ends as 5, and an unknown
    // key is skipped. Keys in the wrong case count as unknown and leave {0, 0} unless the option
    // is on.
    const Case cases[] = {
        {R"({"Item1":1,"Item2":2})", {1, 2}, false},
        {R"({"Item2":2,"Item1":1})", {1, 2}, false},
        {R"({ "Item1" : 1 , "Item2" : 2 })", {1, 2}, false},
        {R"({"Item2":2})", {0, 2}, false},
        {R"({"Item1":1,"Item1":5,"Other":[1],"Item2":2})", {5, 2}, false},
        {R"({"item1":1,"ITEM2":2})", {0, 0}, false},
        {R"({"item1":1,"ITEM2":2})", {1, 2}, true},
        {R"({})", {0, 0}, false},
    };
    for (const Case& c : cases) {
        Tally t;
        ReadOptions options;
        options.caseInsensitiveKeys = c.caseInsensitive;
        // Each case becomes the value of the key "s", as in {"spans":{"s":{"Item2":2}}}.
        const std::string text = std::string(R"({"spans":{"s":)") + c.text + "}}";
        ASSERT_TRUE(fromJsonOverwrite(text, t, options).ok()) << c.text;
        // The at call throws for a missing key, so an empty object must still create its entry.
        EXPECT_EQ(t.spans.at("s"), c.want) << c.text;
    }
}

TEST(JsonTest, AShortTextAfterALongOneOfTheSameTypeIsNotHandedAllTheRoom) {
    Tally big;
    // Twenty thousand entries make the first text far longer than the second, both from the same
    // type.
    for (int i = 0; i < 20000; ++i) big.counts["key" + std::to_string(i)] = i;
    const std::string long_ = toJson(big);
    Tally small;
    small.counts["a"] = 1;
    const std::string short_ = toJson(small);
    EXPECT_EQ(short_, R"({"counts":{"a":1},"names":{},"spans":{}})");
    // A string that was given room according to the earlier text would hold on to all of it for a
    // few dozen characters. The limit of a quarter leaves the exact way of growing open.
    EXPECT_LT(short_.capacity(), long_.size() / 4);
    // Writing the large record again after the small one must give the same text, so the short
    // write in between leaves no trace in the result.
    EXPECT_EQ(toJson(big), long_);
}
