#pragma once
// Number, date and text conventions of one culture, and the current culture.
//
// Cultures are immutable. The built-in ones live until the process ends. The current culture and the
// cultures added (or copied by setCurrent) belong to the current engine: they live as long as it does,
// and every new engine starts with the invariant culture current and nothing added. Without an engine the
// invariant culture is current and only the built-in ones are known; changing either needs an engine
// (std::logic_error otherwise). The current culture is read from any thread; setting it is meant for
// start-up and for tests.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Collation;

enum class CompareOptions : unsigned { None = 0, IgnoreCase = 1 };

class Culture {
public:
    // Every convention a culture carries. Patterns use the custom format characters of numbers and dates.
    struct Data {
        std::string name;  // "" for the invariant culture, otherwise like "en-US"

        // Numbers ("N", "F", "E", "G", custom patterns).
        std::string numberDecimalSeparator = ".";
        std::string numberGroupSeparator = ",";
        std::vector<int> numberGroupSizes{3};  // from the decimal point leftwards; the last repeats, 0 stops
        int numberDecimalDigits = 2;
        int numberNegativePattern = 1;  // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"
        std::string negativeSign = "-";
        std::string positiveSign = "+";
        std::string nanSymbol = "NaN";
        std::string positiveInfinitySymbol = "Infinity";
        std::string negativeInfinitySymbol = "-Infinity";

        // Currency ("C"), and the ISO 4217 code of the region's currency ("" without a region).
        std::string currencySymbol = "\u00A4";
        std::string isoCurrencySymbol;
        std::string currencyDecimalSeparator = ".";
        std::string currencyGroupSeparator = ",";
        std::vector<int> currencyGroupSizes{3};
        int currencyDecimalDigits = 2;
        int currencyPositivePattern = 0;  // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"
        int currencyNegativePattern = 0;  // 0 "($n)" ... 16 "$- n"

        // Percent ("P", "%" and per mille in patterns).
        std::string percentSymbol = "%";
        std::string perMilleSymbol = "\u2030";
        std::string percentDecimalSeparator = ".";
        std::string percentGroupSeparator = ",";
        std::vector<int> percentGroupSizes{3};
        int percentDecimalDigits = 2;
        int percentPositivePattern = 0;  // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
        int percentNegativePattern = 0;  // 0 "-n %" ... 11 "n- %"

        // Dates and times.
        std::array<std::string, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
        std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        std::array<std::string, 12> monthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
        std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        std::string amDesignator = "AM";
        std::string pmDesignator = "PM";
        std::string eraName = "A.D.";
        std::string dateSeparator = "/";
        std::string timeSeparator = ":";
        std::string shortDatePattern = "MM/dd/yyyy";
        std::string longDatePattern = "dddd, dd MMMM yyyy";
        std::string shortTimePattern = "HH:mm";
        std::string longTimePattern = "HH:mm:ss";
        std::string fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
        std::string monthDayPattern = "MMMM dd";
        std::string yearMonthPattern = "yyyy MMMM";
    };

    explicit Culture(Data data);

    // The culture-neutral conventions; the current culture of each engine until something else is set.
    static const Culture& invariant();
    static const Culture& current();
    // Makes the culture current. A culture that was not obtained from this class is copied first.
    static void setCurrent(const Culture& culture);
    // Throws ArgumentException when no culture has the name.
    static void setCurrent(std::string_view name);

    // Known cultures: "" (invariant), "en-US", "en-GB", "de-DE", "fr-FR", "ja-JP", "pl-PL", "en-CA",
    // "en-AU", "en-IN", "pt-BR", "es-MX", "ko-KR", "zh-CN", and any added. Names match without regard to
    // case. find() gives nullptr for an unknown name; get() throws ArgumentException.
    static const Culture* find(std::string_view name);
    static const Culture& get(std::string_view name);
    // Every known culture: the built-in ones in the order above, then those added, oldest first.
    static std::vector<const Culture*> all();
    // Registers a culture with the current engine under data.name, replacing the conventions of a later
    // find(); earlier references keep the culture they were given.
    static const Culture& add(Data data);

    const std::string& name() const { return data_.name; }
    bool isInvariant() const { return data_.name.empty(); }
    // The region of the name ("US" of "en-US", "CN" of "zh-Hans-CN"): its last part when that is two
    // letters or three digits; empty for the invariant culture and for a name of a language alone.
    std::string_view region() const;
    const Data& data() const { return data_; }

    // Linguistic comparison in the culture's language (see Collation): letters before their accented
    // forms, then lower case before upper case; punctuation and symbols before digits before letters.
    // Returns -1, 0 or 1.
    int compare(std::string_view a, std::string_view b, CompareOptions options = CompareOptions::None) const;
    // Searches in the same order (see Collation): the UTF-16 index of the first match or -1, and whether
    // the text starts or ends with a match.
    long indexOf(std::string_view text, std::string_view value,
                 CompareOptions options = CompareOptions::None) const;
    bool isPrefix(std::string_view text, std::string_view prefix,
                  CompareOptions options = CompareOptions::None) const;
    bool isSuffix(std::string_view text, std::string_view suffix,
                  CompareOptions options = CompareOptions::None) const;

private:
    Data data_;
    std::shared_ptr<const Collation> collation_;  // shared by copies; immutable
};

}  // namespace eng
