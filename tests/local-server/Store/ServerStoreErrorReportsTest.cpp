// What the error reports may keep: anyone may send them, so each device's and all of them together are
// bounded, in reports and in bytes; past a bound the oldest go first and are counted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "local-server/Store/ServerStore.h"
#include "tests/support/TempFolder.h"

namespace glissom::server {
namespace {
namespace error_reports_test {

// A body of the given size that names its report: "#3xxxx...".
std::string body(int index, int size) {
    std::string text = "#" + std::to_string(index);
    text.resize(static_cast<std::size_t>(size), 'x');
    return text;
}

struct Report {
    const char* device;
    int size;
};

TEST(ServerStoreErrorReportsTest, TheOldestGoFirstPastTheDevicesOrTheTablesBound) {
    const ServerStore::ErrorReportLimits limits{3, 100, 5, 250};
    struct Case {
        const char* name;
        std::vector<Report> reports;
        std::vector<int> kept;  // by index, oldest first
    };
    const Case cases[] = {
        {"within every bound nothing goes", {{"A", 10}, {"B", 10}}, {0, 1}},
        {"a device past its count", {{"A", 10}, {"A", 10}, {"B", 10}, {"A", 10}, {"A", 10}}, {1, 2, 3, 4}},
        {"a device past its bytes", {{"A", 40}, {"A", 40}, {"A", 40}}, {1, 2}},
        {"a report beyond the device's bytes on its own", {{"A", 10}, {"A", 101}}, {0}},
        {"reports without a device share one bound", {{"", 10}, {"", 10}, {"", 10}, {"", 10}}, {1, 2, 3}},
        {"many devices past the table's count",
         {{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"E", 10}, {"F", 10}, {"G", 10}},
         {2, 3, 4, 5, 6}},
        {"many devices past the table's bytes", {{"A", 90}, {"B", 90}, {"C", 90}}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerStore store("");
        std::int64_t dropped = 0;
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            dropped += store.addErrorReport(std::nullopt, c.reports[i].device,
                                            body(static_cast<int>(i), c.reports[i].size), 1, limits);
        }
        std::vector<std::string> expected;
        for (int index : c.kept) {
            expected.push_back(body(index, c.reports[static_cast<std::size_t>(index)].size));
        }
        EXPECT_EQ(store.errorReportBodies(), expected);
        EXPECT_EQ(dropped, static_cast<std::int64_t>(c.reports.size() - c.kept.size()));
        EXPECT_EQ(store.errorReportsDropped(), dropped);
    }
}

// A folder of an older server holds reports without their device or size: they are measured when the
// store opens, and count towards the bounds from then on.
TEST(ServerStoreErrorReportsTest, AnOlderStoresReportsAreMeasuredAndBounded) {
    ::test::TempFolder folder;
    const std::string file = (folder.path() / "old.sqlite").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string old =
        "CREATE TABLE error_reports (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER, created_on "
        "INTEGER NOT NULL, body TEXT NOT NULL); INSERT INTO error_reports (created_on, body) VALUES (1, '" +
        body(0, 80) + "');";
    ASSERT_EQ(sqlite3_exec(db, old.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ServerStore store(file);
    EXPECT_EQ(store.addErrorReport(std::nullopt, "", body(1, 30), 2, {10, 100, 10, 1000}), 1);
    EXPECT_EQ(store.errorReportBodies(), std::vector<std::string>{body(1, 30)});
    ServerStore reopened(file);
    EXPECT_EQ(reopened.errorReportsDropped(), 1);
}

}  // namespace error_reports_test
}  // namespace
}  // namespace glissom::server
