#pragma once
// Writes a DateTime by a standard format letter or a custom pattern, with a culture's names, separators
// and patterns. "o", "r", "s" and "u" always use the invariant culture; "U" converts to UTC first. A
// format letter that is not standard, a "%" or "\\" at the end, an unclosed quote or a fraction run
// longer than seven throws FormatException. Month names are not declined (no genitive forms).
#include <string>
#include <string_view>

namespace eng {

class Culture;
class DateTime;

class DateTimeFormat {
public:
    static void append(std::string& out, const DateTime& value, std::string_view format,
                       const Culture& culture);
};

}  // namespace eng
