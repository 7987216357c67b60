// The daily reward's claim record as the save holds it: lines of a month key ("MMyyyy") and its day
// string, split at the first space; the first two bytes pick the year asked for. Every day read lies in
// the year and is listed once, a month that does not read adds none, and the days written back as a
// claim record read as the same days.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Time/DateTime.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzLines.h"
#include "platform/Managers/CalendarManager.h"

using VerrinGamePlatform::Managers::CalendarManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    if (size < 2) return 0;
    const int year = 1 + (static_cast<int>(data[0]) << 8 | data[1]) % 9999;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& line : fuzz::lines(data + 2, size - 2, 64)) {
        const std::size_t space = line.find(' ');
        entries.emplace_back(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    std::vector<std::string> rejected;
    const std::vector<int> days = CalendarManager::ReadClaimedDays(entries, year, &rejected);
    const int daysInYear = eng::DateTime::IsLeapYear(year) ? 366 : 365;
    FUZZ_CHECK(std::set<int>(days.begin(), days.end()).size() == days.size());
    for (int day : days) FUZZ_CHECK(day >= 1 && day <= daysInYear);
    FUZZ_CHECK(rejected.size() <= entries.size());

    // Written back month by month, as the inventory writes a claim.
    std::vector<std::pair<std::string, std::string>> written;
    for (int month = 1; month <= 12; ++month) {
        std::string claimed(static_cast<std::size_t>(eng::DateTime::DaysInMonth(year, month)), '0');
        for (int day : days) {
            const eng::DateTime date = eng::DateTime(year, 1, 1).AddDays(day - 1);
            if (date.Month() == month) claimed[static_cast<std::size_t>(date.Day() - 1)] = '1';
        }
        std::string key = (month < 10 ? "0" : "") + std::to_string(month);
        const std::string yearText = std::to_string(year);
        key += std::string(4 - yearText.size(), '0') + yearText;
        written.emplace_back(key, claimed);
    }
    std::vector<std::string> none;
    std::vector<int> again = CalendarManager::ReadClaimedDays(written, year, &none);
    FUZZ_CHECK(none.empty());
    std::vector<int> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    std::sort(again.begin(), again.end());
    FUZZ_CHECK(again == sorted);
    return 0;
}
