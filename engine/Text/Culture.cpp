/*
 * Builds the tables of the known cultures and answers lookups by name, requests for the current
 * culture and comparisons in a culture's language. A builder function starts from the defaults of
 * Culture::Data or from a related culture and overwrites what differs; BuiltIns turns the results
 * into cultures shared by the whole process. Added cultures and the current one sit in a
 * CultureRegistry kept in the engine's state, so a lookup tries the registry first and falls back
 * to the built-ins, or uses the built-ins alone without an engine. Text comparisons pass straight
 * to the culture's Collation.
 */
#include "engine/Text/Culture.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/Collation.h"
#include "engine/Text/Unicode.h"

// GCC 12 at -O3 reports a false overlap when a short literal is assigned to a string (a known bug).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace eng {

namespace {

// Fields not set here keep the defaults of Culture::Data, such as the separators, the group sizes
// and the English names. A change to those defaults therefore reaches this culture and the ones
// built on it.
Culture::Data englishUs() {
    Culture::Data d;
    d.name = "en-US";
    d.currencySymbol = "$";
    d.isoCurrencySymbol = "USD";
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.eraName = "AD";
    d.shortDatePattern = "M/d/yyyy";
    d.longDatePattern = "dddd, MMMM d, yyyy";
    d.shortTimePattern = "h:mm tt";
    d.longTimePattern = "h:mm:ss tt";
    // This is the long date, a space and the long time written out. Nothing derives it, so a
    // change to either part has to be repeated here.
    d.fullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    d.monthDayPattern = "MMMM d";
    d.yearMonthPattern = "MMMM yyyy";
    return d;
}

// Whatever is not overwritten stays as in en-US, for example the era "AD" and the year-month
// pattern. Changes here also reach en-AU and en-IN, which start from this table.
Culture::Data englishGb() {
    Culture::Data d = englishUs();
    d.name = "en-GB";
    d.currencySymbol = "\u00A3";
    d.isoCurrencySymbol = "GBP";
    d.amDesignator = "am";
    d.pmDesignator = "pm";
    d.shortDatePattern = "dd/MM/yyyy";
    d.longDatePattern = "dddd d MMMM yyyy";
    d.shortTimePattern = "HH:mm";
    d.longTimePattern = "HH:mm:ss";
    d.fullDateTimePattern = "dddd d MMMM yyyy HH:mm:ss";
    d.monthDayPattern = "d MMMM";
    return d;
}

// Shared by the cultures that write 1.234,5 and "1 €"-style amounts.
void europeanNumbers(Culture::Data& d, std::string group) {
    d.numberDecimalSeparator = d.currencyDecimalSeparator = d.percentDecimalSeparator = ",";
    // The chain runs from the right: the percent field takes the moved string and the other two
    // copy from it, so `group` is not read after the move.
    d.numberGroupSeparator = d.currencyGroupSeparator = d.percentGroupSeparator = std::move(group);
    d.currencySymbol = "\u20AC";
    d.isoCurrencySymbol = "EUR";
    // Pattern 3 is "n $", so an amount reads "12,50 €". Percent pattern 0 below keeps a space in
    // the same way, "n %".
    d.currencyPositivePattern = 3;
    d.currencyNegativePattern = 8;
    d.percentPositivePattern = 0;
    d.percentNegativePattern = 0;
}

Culture::Data germanDe() {
    Culture::Data d;
    d.name = "de-DE";
    europeanNumbers(d, ".");
    // Day names start with Sunday, as in the defaults. The list must stay complete: a std::array
    // given fewer values leaves the rest as empty strings without an error.
    d.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    d.abbreviatedDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
    d.monthNames = {"Januar", "Februar", "M\u00E4rz", "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    d.abbreviatedMonthNames = {"Jan.", "Feb.", "M\u00E4rz", "Apr.", "Mai",  "Juni",
                               "Juli", "Aug.", "Sept.",     "Okt.", "Nov.", "Dez."};
    d.eraName = "n. Chr.";
    d.dateSeparator = ".";
    d.shortDatePattern = "dd.MM.yyyy";
    d.longDatePattern = "dddd, d. MMMM yyyy";
    d.shortTimePattern = "HH:mm";
    d.longTimePattern = "HH:mm:ss";
    d.fullDateTimePattern = "dddd, d. MMMM yyyy HH:mm:ss";
    d.monthDayPattern = "d. MMMM";
    d.yearMonthPattern = "MMMM yyyy";
    return d;
}

Culture::Data frenchFr() {
    Culture::Data d;
    d.name = "fr-FR";
    // U+202F is the narrow no-break space, which keeps 1 234,50 from being split at the end of a
    // line.
    europeanNumbers(d, "\u202F");
    d.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    d.abbreviatedDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    d.monthNames = {"janvier", "f\u00E9vrier", "mars",      "avril",   "mai",      "juin",
                    "juillet", "ao\u00FBt",    "septembre", "octobre", "novembre", "d\u00E9cembre"};
    d.abbreviatedMonthNames = {"janv.", "f\u00E9vr.", "mars",  "avr.", "mai",  "juin",
                               "juil.", "ao\u00FBt",  "sept.", "oct.", "nov.", "d\u00E9c."};
    d.eraName = "ap. J.-C.";
    d.shortDatePattern = "dd/MM/yyyy";
    d.longDatePattern = "dddd d MMMM yyyy";
    d.shortTimePattern = "HH:mm";
    d.longTimePattern = "HH:mm:ss";
    d.fullDateTimePattern = "dddd d MMMM yyyy HH:mm:ss";
    d.monthDayPattern = "d MMMM";
    d.yearMonthPattern = "MMMM yyyy";
    return d;
}

// The date patterns of Spanish and Portuguese: "d 'de' MMMM 'de' yyyy".
void iberianDatePatterns(Culture::Data& d) {
    d.shortDatePattern = "dd/MM/yyyy";
    // The quotes make "de" plain text; a bare d would be read as the day. With day 5 of março, the
    // month-day pattern below gives "5 de março".
    d.longDatePattern = "dddd, d 'de' MMMM 'de' yyyy";
    d.shortTimePattern = "HH:mm";
    d.longTimePattern = "HH:mm:ss";
    d.fullDateTimePattern = "dddd, d 'de' MMMM 'de' yyyy HH:mm:ss";
    d.monthDayPattern = "d 'de' MMMM";
    d.yearMonthPattern = "MMMM 'de' yyyy";
}

// The long date and time patterns of Japanese and Chinese: year, month and day marked by their signs.
void hanziDatePatterns(Culture::Data& d) {
    // The short date is left to the caller, because ja-JP and zh-CN differ there. Single M and d
    // carry no leading zero, so month 3, day 5 reads "3月5日".
    d.longDatePattern = "yyyy'\u5E74'M'\u6708'd'\u65E5'";
    d.shortTimePattern = "H:mm";
    d.longTimePattern = "H:mm:ss";
    d.fullDateTimePattern = "yyyy'\u5E74'M'\u6708'd'\u65E5' H:mm:ss";
    d.monthDayPattern = "M'\u6708'd'\u65E5'";
    d.yearMonthPattern = "yyyy'\u5E74'M'\u6708'";
}

Culture::Data japaneseJp() {
    Culture::Data d;
    d.name = "ja-JP";
    d.currencySymbol = "\uFFE5";  // the full-width yen sign, as the language writes it
    d.isoCurrencySymbol = "JPY";
    // Amounts have no decimals: 1234 reads "￥1,234".
    d.currencyDecimalDigits = 0;
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"\u65E5\u66DC\u65E5", "\u6708\u66DC\u65E5", "\u706B\u66DC\u65E5", "\u6C34\u66DC\u65E5",
                  "\u6728\u66DC\u65E5", "\u91D1\u66DC\u65E5", "\u571F\u66DC\u65E5"};
    d.abbreviatedDayNames = {"\u65E5", "\u6708", "\u706B", "\u6C34", "\u6728", "\u91D1", "\u571F"};
    // The index counts from 0 and the months from 1: m = 0 gives "1月" and m = 11 gives "12月", for
    // the full and the short name alike.
    for (std::size_t m = 0; m < 12; ++m)
        d.monthNames[m] = d.abbreviatedMonthNames[m] = std::to_string(m + 1) + "\u6708";
    d.amDesignator = "\u5348\u524D";
    d.pmDesignator = "\u5348\u5F8C";
    d.eraName = "\u897F\u66A6";
    d.shortDatePattern = "yyyy/MM/dd";
    hanziDatePatterns(d);
    return d;
}

Culture::Data polishPl() {
    Culture::Data d;
    d.name = "pl-PL";
    // This call has to come before the currency and percent lines, because it sets the euro and "n
    // %", which they replace. The currency pattern it sets remains, so amounts read "12,50 zł".
    europeanNumbers(d, "\u00A0");
    d.currencySymbol = "z\u0142";
    d.isoCurrencySymbol = "PLN";
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"niedziela", "poniedzia\u0142ek", "wtorek", "\u015Broda",
                  "czwartek",  "pi\u0105tek",       "sobota"};
    d.abbreviatedDayNames = {"niedz.", "pon.", "wt.", "\u015Br.", "czw.", "pt.", "sob."};
    d.monthNames = {"stycze\u0144", "luty",         "marzec",        "kwiecie\u0144", "maj",
                    "czerwiec",     "lipiec",       "sierpie\u0144", "wrzesie\u0144", "pa\u017Adziernik",
                    "listopad",     "grudzie\u0144"};
    d.abbreviatedMonthNames = {"sty", "lut", "mar", "kwi",      "maj", "cze",
                               "lip", "sie", "wrz", "pa\u017A", "lis", "gru"};
    d.eraName = "n.e.";
    d.dateSeparator = ".";
    d.shortDatePattern = "dd.MM.yyyy";
    d.longDatePattern = "dddd, d MMMM yyyy";
    d.shortTimePattern = "HH:mm";
    d.longTimePattern = "HH:mm:ss";
    d.fullDateTimePattern = "dddd, d MMMM yyyy HH:mm:ss";
    d.monthDayPattern = "d MMMM";
    d.yearMonthPattern = "MMMM yyyy";
    return d;
}

// The symbol stays "$" as in en-US, so only the ISO code tells the two currencies apart. The long
// date and the 12-hour clock are inherited too.
Culture::Data englishCa() {
    Culture::Data d = englishUs();
    d.name = "en-CA";
    d.isoCurrencySymbol = "CAD";
    d.dateSeparator = "-";
    d.shortDatePattern = "yyyy-MM-dd";
    return d;
}

// Takes the 24-hour clock and day-first long date from en-GB, then puts back the "$" that
// englishGb() had replaced with the pound sign.
Culture::Data englishAu() {
    Culture::Data d = englishGb();
    d.name = "en-AU";
    d.currencySymbol = "$";
    d.isoCurrencySymbol = "AUD";
    d.shortDatePattern = "d/MM/yyyy";
    return d;
}

Culture::Data englishIn() {
    Culture::Data d = englishGb();
    d.name = "en-IN";
    d.currencySymbol = "\u20B9";
    d.isoCurrencySymbol = "INR";
    // The first group from the decimal point has three digits and the last size repeats, so
    // 1234567 is grouped as 12,34,567.
    d.numberGroupSizes = d.currencyGroupSizes = d.percentGroupSizes = {3, 2};
    return d;
}

Culture::Data portugueseBr() {
    Culture::Data d;
    d.name = "pt-BR";
    // The separators match those of de-DE, but the currency sign goes in front: pattern 2 is "$
    // n", which gives "R$ 1.234,50".
    d.numberDecimalSeparator = d.currencyDecimalSeparator = d.percentDecimalSeparator = ",";
    d.numberGroupSeparator = d.currencyGroupSeparator = d.percentGroupSeparator = ".";
    d.currencySymbol = "R$";
    d.isoCurrencySymbol = "BRL";
    d.currencyPositivePattern = 2;
    d.currencyNegativePattern = 9;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"domingo",      "segunda-feira", "ter\u00E7a-feira", "quarta-feira",
                  "quinta-feira", "sexta-feira",   "s\u00E1bado"};
    d.abbreviatedDayNames = {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "s\u00E1b."};
    d.monthNames = {"janeiro", "fevereiro", "mar\u00E7o", "abril",   "maio",     "junho",
                    "julho",   "agosto",    "setembro",   "outubro", "novembro", "dezembro"};
    d.abbreviatedMonthNames = {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.",
                               "jul.", "ago.", "set.", "out.", "nov.", "dez."};
    d.eraName = "d.C.";
    iberianDatePatterns(d);
    return d;
}

// The separators stay at the defaults, so an amount reads "$1,234.50", although the date patterns
// are shared with pt-BR.
Culture::Data spanishMx() {
    Culture::Data d;
    d.name = "es-MX";
    d.currencySymbol = "$";
    d.isoCurrencySymbol = "MXN";
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"domingo", "lunes", "martes", "mi\u00E9rcoles", "jueves", "viernes", "s\u00E1bado"};
    d.abbreviatedDayNames = {"dom.", "lun.", "mar.", "mi\u00E9.", "jue.", "vie.", "s\u00E1b."};
    d.monthNames = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    d.abbreviatedMonthNames = {"ene.", "feb.", "mar.", "abr.", "may.", "jun.",
                               "jul.", "ago.", "sep.", "oct.", "nov.", "dic."};
    // The time patterns set below use the 24-hour clock without tt, so these designators show only
    // in a pattern that asks for them.
    d.amDesignator = "a. m.";
    d.pmDesignator = "p. m.";
    d.eraName = "d. C.";
    iberianDatePatterns(d);
    return d;
}

Culture::Data koreanKr() {
    Culture::Data d;
    d.name = "ko-KR";
    d.currencySymbol = "\u20A9";
    d.isoCurrencySymbol = "KRW";
    d.currencyDecimalDigits = 0;
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"\uC77C\uC694\uC77C", "\uC6D4\uC694\uC77C", "\uD654\uC694\uC77C", "\uC218\uC694\uC77C",
                  "\uBAA9\uC694\uC77C", "\uAE08\uC694\uC77C", "\uD1A0\uC694\uC77C"};
    d.abbreviatedDayNames = {"\uC77C", "\uC6D4", "\uD654", "\uC218", "\uBAA9", "\uAE08", "\uD1A0"};
    for (std::size_t m = 0; m < 12; ++m)
        d.monthNames[m] = d.abbreviatedMonthNames[m] = std::to_string(m + 1) + "\uC6D4";
    d.amDesignator = "\uC624\uC804";
    d.pmDesignator = "\uC624\uD6C4";
    d.eraName = "\uC11C\uAE30";
    d.dateSeparator = "-";
    d.shortDatePattern = "yyyy-MM-dd";
    d.longDatePattern = "yyyy'\uB144' M'\uC6D4' d'\uC77C' dddd";
    // The designator stands before the hour: five past three in the afternoon reads "오후 3:05".
    d.shortTimePattern = "tt h:mm";
    d.longTimePattern = "tt h:mm:ss";
    d.fullDateTimePattern = "yyyy'\uB144' M'\uC6D4' d'\uC77C' dddd tt h:mm:ss";
    d.monthDayPattern = "M'\uC6D4' d'\uC77C'";
    d.yearMonthPattern = "yyyy'\uB144' M'\uC6D4'";
    return d;
}

Culture::Data chineseCn() {
    Culture::Data d;
    d.name = "zh-CN";
    d.currencySymbol = "\u00A5";
    d.isoCurrencySymbol = "CNY";
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.dayNames = {"\u661F\u671F\u65E5", "\u661F\u671F\u4E00", "\u661F\u671F\u4E8C", "\u661F\u671F\u4E09",
                  "\u661F\u671F\u56DB", "\u661F\u671F\u4E94", "\u661F\u671F\u516D"};
    d.abbreviatedDayNames = {"\u5468\u65E5", "\u5468\u4E00", "\u5468\u4E8C", "\u5468\u4E09",
                             "\u5468\u56DB", "\u5468\u4E94", "\u5468\u516D"};
    d.monthNames = {"\u4E00\u6708", "\u4E8C\u6708", "\u4E09\u6708",       "\u56DB\u6708",
                    "\u4E94\u6708", "\u516D\u6708", "\u4E03\u6708",       "\u516B\u6708",
                    "\u4E5D\u6708", "\u5341\u6708", "\u5341\u4E00\u6708", "\u5341\u4E8C\u6708"};
    // Unlike in ja-JP, full and short names differ: the twelfth month is "十二月" in full and "12月"
    // in short.
    for (std::size_t m = 0; m < 12; ++m) d.abbreviatedMonthNames[m] = std::to_string(m + 1) + "\u6708";
    d.amDesignator = "\u4E0A\u5348";
    d.pmDesignator = "\u4E0B\u5348";
    d.eraName = "\u516C\u5143";
    d.shortDatePattern = "yyyy/M/d";
    hanziDatePatterns(d);
    return d;
}

// Compares whole names without regard to case: "EN-us" matches "en-US", but "en" does not, since
// the lengths differ. There is no fallback from a region to its language.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // char may be signed; without the cast a byte from 0x80 up could reach the function as a
        // negative number.
        if (toLowerInvariant(static_cast<unsigned char>(a[i])) !=
            toLowerInvariant(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The built-in cultures: immutable, made once, live until the process ends.
class BuiltIns {
public:
    BuiltIns() {
        // The invariant culture must come first, because invariant() returns the front entry. The
        // order of the rest is the one documented for Culture::all(), so a new culture belongs at
        // the end, in both places.
        cultures_.push_back(std::make_unique<Culture>(Culture::Data{}));
        cultures_.push_back(std::make_unique<Culture>(englishUs()));
        cultures_.push_back(std::make_unique<Culture>(englishGb()));
        cultures_.push_back(std::make_unique<Culture>(germanDe()));
        cultures_.push_back(std::make_unique<Culture>(frenchFr()));
        cultures_.push_back(std::make_unique<Culture>(japaneseJp()));
        cultures_.push_back(std::make_unique<Culture>(polishPl()));
        cultures_.push_back(std::make_unique<Culture>(englishCa()));
        cultures_.push_back(std::make_unique<Culture>(englishAu()));
        cultures_.push_back(std::make_unique<Culture>(englishIn()));
        cultures_.push_back(std::make_unique<Culture>(portugueseBr()));
        cultures_.push_back(std::make_unique<Culture>(spanishMx()));
        cultures_.push_back(std::make_unique<Culture>(koreanKr()));
        cultures_.push_back(std::make_unique<Culture>(chineseCn()));
    }
    void appendTo(std::vector<const Culture*>& out) const {
        for (const auto& c : cultures_) out.push_back(c.get());
    }
    const Culture& invariant() const { return *cultures_.front(); }
    const Culture* find(std::string_view name) const {
        for (const auto& c : cultures_) {
            if (sameName(c->name(), name)) return c.get();
        }
        return nullptr;
    }
    // Compares addresses, not names: a caller's copy of a built-in culture is not owned, as it may
    // be destroyed long before the process ends.
    bool owns(const Culture& culture) const {
        for (const auto& c : cultures_) {
            if (c.get() == &culture) return true;
        }
        return false;
    }

private:
    std::vector<std::unique_ptr<Culture>> cultures_;
};

const BuiltIns& builtIns() {
    // Built on the first call; the language makes other threads wait until that is done. The
    // object is const afterwards, so lookups in it need no lock.
    static const BuiltIns instance;
    return instance;
}

// One engine's cultures: those added, and the current one. Entries are never removed while the engine
// lives, so references stay valid until it goes.
class CultureRegistry {
public:
    const Culture& current() const {
        // Readers take no lock. The acquire pairs with the release in setCurrent(), so a thread
        // that sees the new pointer also sees the finished culture behind it.
        const Culture* c = current_.load(std::memory_order_acquire);
        return c != nullptr ? *c : builtIns().invariant();
    }
    // intern() has stored any copy and released the mutex before the pointer is published, so
    // readers only ever get a culture that is built in or kept here.
    void setCurrent(const Culture& culture) { current_.store(&intern(culture), std::memory_order_release); }

    const Culture* find(std::string_view name) {
        std::lock_guard lock(mutex_);
        // Searches newest first, so the latest add() under a name hides earlier ones and a
        // built-in of that name. After adding "en-US" twice, the second is found, while references
        // to the first stay valid.
        for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
            if (sameName((*it)->name(), name)) return it->get();
        }
        return builtIns().find(name);
    }
    const Culture& add(Culture::Data data) {
        std::lock_guard lock(mutex_);
        added_.push_back(std::make_unique<Culture>(std::move(data)));
        // Marks the entry as one that Culture::all() lists. The plain pointer stays valid because
        // the culture itself never moves and added_ never drops it.
        named_.push_back(added_.back().get());
        return *added_.back();
    }
    void appendAddedTo(std::vector<const Culture*>& out) {
        std::lock_guard lock(mutex_);
        out.insert(out.end(), named_.begin(), named_.end());
    }

private:
    // Returns a culture that lives long enough to be current: the argument itself when it is built
    // in or held here, otherwise a copy, since the caller's object may go out of scope. The test
    // is by address, so a local copy of a known culture is copied too.
    const Culture& intern(const Culture& culture) {
        if (builtIns().owns(culture)) return culture;
        std::lock_guard lock(mutex_);
        for (const auto& c : added_) {
            if (c.get() == &culture) return culture;
        }
        added_.push_back(std::make_unique<Culture>(culture.data()));
        return *added_.back();
    }

    // Guards added_ and named_; current_ is atomic and read without it. The mutex is not
    // recursive, so methods that hold it must not call one another.
    std::mutex mutex_;
    std::deque<std::unique_ptr<Culture>> added_;
    // Those of added_ that add() made, oldest first; the others are copies kept for setCurrent.
    std::vector<const Culture*> named_;
    std::atomic<const Culture*> current_{nullptr};  // null: the invariant culture
};

// The registry of the current engine, or nullptr when no engine exists.
CultureRegistry* registry() {
    Engine* e = Engine::current();
    return e != nullptr ? &e->state().get<CultureRegistry>() : nullptr;
}

// The registry of the current engine, which must exist, for changes.
CultureRegistry& registryToChange() {
    return engine().state().get<CultureRegistry>();
}

}  // namespace

// The collation reads the name from data_, because the parameter has been moved from by then. This
// relies on data_ being declared before collation_, since members are initialised in the order of
// their declaration.
Culture::Culture(Data data)
    : data_(std::move(data)), collation_(std::make_shared<const Collation>(data_.name)) {}

const Culture& Culture::invariant() {
    return builtIns().invariant();
}
const Culture& Culture::current() {
    CultureRegistry* r = registry();
    return r != nullptr ? r->current() : invariant();
}
void Culture::setCurrent(const Culture& culture) {
    registryToChange().setCurrent(culture);
}
void Culture::setCurrent(std::string_view name) {
    // The registry is fetched before the name is looked up, so a missing engine is reported even
    // for an unknown name. If get() throws, the current culture stays as it was. What get()
    // returns is already kept, so no copy is made.
    registryToChange().setCurrent(get(name));
}
const Culture* Culture::find(std::string_view name) {
    CultureRegistry* r = registry();
    return r != nullptr ? r->find(name) : builtIns().find(name);
}

const Culture& Culture::get(std::string_view name) {
    if (const Culture* culture = find(name)) return *culture;
    throw ArgumentException("Culture is not supported. " + std::string(name) +
                            " is an invalid culture identifier.");
}

const Culture& Culture::add(Data data) {
    return registryToChange().add(std::move(data));
}

// An added culture does not replace a built-in one of the same name here: both are listed, though
// find() returns the added one. Copies made by setCurrent() are left out.
std::vector<const Culture*> Culture::all() {
    std::vector<const Culture*> cultures;
    builtIns().appendTo(cultures);
    if (CultureRegistry* r = registry()) r->appendAddedTo(cultures);
    return cultures;
}

// The result points into data_.name, so it must not be used after this culture is gone.
std::string_view Culture::region() const {
    const std::string_view name = data_.name;
    // The last dash counts, so "zh-Hans-CN" yields "CN". A name without a dash, like "en" or the
    // invariant "", has no region.
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return {};
    const std::string_view last = name.substr(dash + 1);
    // Tests letters as if in upper case but changes nothing, so the region of "en-us" is returned
    // as "us". For an empty part it gives true, which is why the length is tested as well.
    const auto every = [&](char from, char to) {
        for (const char ch : last) {
            const char upper = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
            if (upper < from || upper > to) return false;
        }
        return true;
    };
    // "es-419" gives "419", while the four letters at the end of "zh-Hans" are no region and give
    // an empty result.
    if ((last.size() == 2 && every('A', 'Z')) || (last.size() == 3 && every('0', '9'))) return last;
    return {};
}

// Reduces the options to the flag Collation takes; only the exact value IgnoreCase turns it on.
// The three searches below do the same.
int Culture::compare(std::string_view a, std::string_view b, CompareOptions options) const {
    return collation_->compare(a, b, options == CompareOptions::IgnoreCase);
}

long Culture::indexOf(std::string_view text, std::string_view value, CompareOptions options) const {
    return collation_->indexOf(text, value, options == CompareOptions::IgnoreCase);
}

bool Culture::isPrefix(std::string_view text, std::string_view prefix, CompareOptions options) const {
    return collation_->isPrefix(text, prefix, options == CompareOptions::IgnoreCase);
}

bool Culture::isSuffix(std::string_view text, std::string_view suffix, CompareOptions options) const {
    return collation_->isSuffix(text, suffix, options == CompareOptions::IgnoreCase);
}

}  // namespace eng
