/*
 * Stores a start and an end as month and day numbers and names them for the JSON side. There is no
 * year, and nothing here compares dates or checks their order.
 */
#pragma once
// One zodiac period of the per-game configuration.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Configuration {

class Period {
public:
    int StartMonth() const { return _startMonth; }
    // Any int is accepted, so a month of 13 is stored as given.
    void SetStartMonth(int value) { _startMonth = value; }
    int StartDay() const { return _startDay; }
    void SetStartDay(int value) { _startDay = value; }
    int EndMonth() const { return _endMonth; }
    void SetEndMonth(int value) { _endMonth = value; }
    int EndDay() const { return _endDay; }
    void SetEndDay(int value) { _endDay = value; }

    template <class = void>
    static void describe(eng::json::Members<Period>& m) {
        m.member("_startMonth", &Period::_startMonth)
            .member("_startDay", &Period::_startDay)
            .member("_endMonth", &Period::_endMonth)
            .member("_endDay", &Period::_endDay);
    }

private:
    // Zero is no calendar month or day, so a period that was never filled can be told from a real
    // one.
    int _startMonth = 0;
    int _startDay = 0;
    int _endMonth = 0;
    int _endDay = 0;
};

}  // namespace VerrinGamePlatform::Configuration
