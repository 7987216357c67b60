#pragma once
// Writes a TimeSpan by a standard ("c", "t", "T", "g", "G") or custom format string. Custom formats
// accept only d, h, m, s, f and F runs, quoted or backslash-escaped literals and the "%" prefix; any
// other character throws FormatException, as does a run that is too long. Custom formats print no sign.
#include <string>
#include <string_view>

namespace eng {

class Culture;
class TimeSpan;

class TimeSpanFormat {
public:
    static void append(std::string& out, const TimeSpan& value, std::string_view format,
                       const Culture& culture);
};

}  // namespace eng
