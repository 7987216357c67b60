#include "extensions/Extensions/SerializableDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Text/ArgumentOutOfRangeException.h"
#include "tests/support/ClockScope.h"
#include "tests/support/CultureScope.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;
using Quorrel::Extensions::SerializableDateTime;

constexpr std::int64_t kMaxFileTime = 2650467743999999999;

std::string stored(std::int64_t fileTime) {
    return "{\"_iDT\":" + std::to_string(fileTime) + "}";
}

// Both JSON forms write the holder alike.
std::string written(SerializableDateTime& holder) {
    const std::string field = eng::json::toJsonField(holder);
    EXPECT_EQ(eng::json::toJson(holder), field);
    return field;
}

SerializableDateTime readField(const std::string& json) {
    SerializableDateTime holder(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(eng::json::fromJsonFieldOverwrite(json, holder).ok()) << json;
    return holder;
}

class SerializableDateTimeTest : public test::EngineTest {
protected:
    eng::testing::ClockScope clock{TimeSpan::FromHours(2)};
};

TEST_F(SerializableDateTimeTest, StoresTheFileTimeExactlyAndReadsItBackAsUtc) {
    struct Case {
        std::int64_t fileTime;
        DateTime time;
    };
    const Case cases[] = {
        {0, DateTime(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc)},
        {1, DateTime(DateTime(1601, 1, 1).Ticks() + 1, DateTimeKind::Utc)},
        {133542864000000000, DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc)},
        {kMaxFileTime, DateTime(DateTime::MaxTicks, DateTimeKind::Utc)},
    };
    for (const Case& c : cases) {
        SerializableDateTime fromTime(c.time);
        EXPECT_EQ(written(fromTime), stored(c.fileTime));

        const SerializableDateTime read = readField(stored(c.fileTime));
        EXPECT_EQ(read.DateTime().Ticks(), c.time.Ticks()) << c.fileTime;
        EXPECT_EQ(read.DateTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(read.IsZero(), c.fileTime == 0);

        SerializableDateTime viaJson(DateTime(2000, 1, 1));
        ASSERT_TRUE(eng::json::fromJsonOverwrite(stored(c.fileTime), viaJson).ok());
        EXPECT_EQ(viaJson.DateTime().Ticks(), c.time.Ticks());
    }
}

TEST_F(SerializableDateTimeTest, ALocalTimeIsStoredAsItsUtcInstant) {
    SerializableDateTime local(DateTime(2024, 3, 7, 14, 0, 0, DateTimeKind::Local));
    SerializableDateTime utc(DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));
    SerializableDateTime unspecified(DateTime(2024, 3, 7, 12, 0, 0));
    EXPECT_EQ(written(local), written(utc));
    EXPECT_EQ(written(unspecified), written(utc));
    // The cache keeps the value as given until the holder is read from JSON.
    EXPECT_EQ(local.DateTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.DateTime().Hour(), 14);
}

TEST_F(SerializableDateTimeTest, ANewHolderIsTheCurrentUtcTime) {
    clock.clock.SetUtcNow(DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));
    SerializableDateTime now;
    EXPECT_EQ(written(now), stored(133542864000000000));
    const DateTime time = now;
    EXPECT_EQ(time.Ticks(), DateTime(2024, 3, 7, 12, 0, 0).Ticks());
}

TEST_F(SerializableDateTimeTest, TheMinimumDateTimeIsCachedButNeverStored) {
    SerializableDateTime fresh(DateTime::MinValue());
    EXPECT_TRUE(fresh.IsZero());
    EXPECT_EQ(fresh.DateTime(), DateTime::MinValue());
    EXPECT_EQ(written(fresh), stored(0));

    SerializableDateTime holder(DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));
    holder.SetDateTime(DateTime::MinValue());
    EXPECT_EQ(holder.DateTime(), DateTime::MinValue());
    EXPECT_EQ(written(holder), stored(133542864000000000));
    // Read back, the stored instant returns.
    EXPECT_EQ(readField(written(holder)).DateTime().Year(), 2024);
}

TEST_F(SerializableDateTimeTest, SetZeroClearsOnlyTheStoredValue) {
    SerializableDateTime holder(DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));
    holder.SetZero();
    EXPECT_TRUE(holder.IsZero());
    EXPECT_EQ(holder.DateTime().Year(), 2024);
    EXPECT_EQ(written(holder), stored(0));
}

TEST_F(SerializableDateTimeTest, ReadingJsonReplacesTheCachedValue) {
    SerializableDateTime holder(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(holder.DateTime().Year(), 2000);
    ASSERT_TRUE(eng::json::fromJsonFieldOverwrite(stored(133542864000000000), holder).ok());
    EXPECT_EQ(holder.DateTime().Year(), 2024);
    holder.SetDateTime(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(holder.DateTime().Year(), 2030);
}

TEST_F(SerializableDateTimeTest, AFileTimePastTheCalendarReadsAsTheMaximumAndIsStoredBack) {
    const SerializableDateTime past = readField(stored(kMaxFileTime + 1));
    EXPECT_EQ(past.DateTime(), DateTime::MaxValue());
    SerializableDateTime copy = past;
    EXPECT_EQ(written(copy), stored(kMaxFileTime));
    EXPECT_EQ(readField(stored(INT64_MAX)).DateTime(), DateTime::MaxValue());
}

TEST_F(SerializableDateTimeTest, ANegativeFileTimeIsLoggedAndTriedAgainOnTheNextRead) {
    SerializableDateTime holder = readField(stored(-5));
    log.clear();
    const DateTime first = holder.DateTime();
    // The cache as it stood: the value the holder had before the read.
    EXPECT_EQ(first.Year(), 2000);
    const auto lines = log.lines(eng::LogType::Log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Error trying to convert -5 to a DateTime:\n", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "-5\n2650467743999999999");
    holder.DateTime();
    EXPECT_EQ(log.lines(eng::LogType::Log).size(), 4u);
    EXPECT_EQ(written(holder), stored(-5));
}

TEST_F(SerializableDateTimeTest, TheFieldFormAlsoReadsTheFormerKey) {
    EXPECT_EQ(readField(R"({"InternalDateTime":133542864000000000})").DateTime().Year(), 2024);
    // Later keys win, as members read in document order.
    EXPECT_EQ(readField(R"({"_iDT":0,"InternalDateTime":133542864000000000})").DateTime().Year(), 2024);
    EXPECT_EQ(readField(R"({"other":1})").DateTime().Year(), 2000);

    SerializableDateTime json(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    ASSERT_TRUE(eng::json::fromJsonOverwrite(R"({"InternalDateTime":133542864000000000})", json).ok());
    EXPECT_EQ(json.DateTime().Year(), 2000);
}

TEST_F(SerializableDateTimeTest, ValuesThatDoNotFitLeaveTheHolderUnchanged) {
    for (const char* json :
         {R"({"_iDT":"soon"})", R"({"_iDT":1.5})", R"([1])", R"({"_iDT":18446744073709551615})"}) {
        SerializableDateTime holder(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        EXPECT_FALSE(eng::json::fromJsonFieldOverwrite(json, holder).ok()) << json;
        EXPECT_EQ(written(holder), stored(DateTime(2000, 1, 1).Ticks() - DateTime::FileTimeEpochTicks))
            << json;
    }
    // A null reads as a holder of no value.
    const SerializableDateTime none = readField("null");
    EXPECT_TRUE(none.IsZero());
}

TEST_F(SerializableDateTimeTest, ATimeBeforeTheFileTimeEpochIsRejected) {
    SerializableDateTime holder(DateTime(2024, 3, 7, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_THROW(holder.SetDateTime(DateTime(1500, 1, 1)), eng::ArgumentOutOfRangeException);
    EXPECT_EQ(holder.DateTime().Year(), 2024);
    EXPECT_EQ(written(holder), stored(133542864000000000));
    EXPECT_THROW(SerializableDateTime(DateTime(1600, 12, 31)), eng::ArgumentOutOfRangeException);
}

TEST_F(SerializableDateTimeTest, TextFormShowsTheCachedValue) {
    const SerializableDateTime holder(DateTime(2024, 3, 7, 12, 5, 9, DateTimeKind::Utc));
    EXPECT_EQ(holder.ToString(), "SerializableDateTime(03/07/2024 12:05:09)");
    eng::testing::CultureScope german("de-DE");
    EXPECT_EQ(holder.ToString(), "SerializableDateTime(07.03.2024 12:05:09)");
}

}  // namespace
