#include "engine/Text/Culture.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/Text/ArgumentException.h"
#include "engine/Text/Unicode.h"

// GCC 12 at -O3 reports a false overlap when a short literal is assigned to a string (a known bug).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace eng {

namespace {

Culture::Data englishUs() {
    Culture::Data d;
    d.name = "en-US";
    d.currencySymbol = "$";
    d.currencyNegativePattern = 1;
    d.percentPositivePattern = 1;
    d.percentNegativePattern = 1;
    d.eraName = "AD";
    d.shortDatePattern = "M/d/yyyy";
    d.longDatePattern = "dddd, MMMM d, yyyy";
    d.shortTimePattern = "h:mm tt";
    d.longTimePattern = "h:mm:ss tt";
    d.fullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    d.monthDayPattern = "MMMM d";
    d.yearMonthPattern = "MMMM yyyy";
    return d;
}

Culture::Data englishGb() {
    Culture::Data d = englishUs();
    d.name = "en-GB";
    d.currencySymbol = "\u00A3";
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
    d.numberGroupSeparator = d.currencyGroupSeparator = d.percentGroupSeparator = std::move(group);
    d.currencySymbol = "\u20AC";
    d.currencyPositivePattern = 3;
    d.currencyNegativePattern = 8;
    d.percentPositivePattern = 0;
    d.percentNegativePattern = 0;
}

Culture::Data germanDe() {
    Culture::Data d;
    d.name = "de-DE";
    europeanNumbers(d, ".");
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

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (toLowerInvariant(static_cast<unsigned char>(a[i])) !=
            toLowerInvariant(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Owns every culture handed out; entries are never removed, so references stay valid.
class Registry {
public:
    Registry() {
        invariant_ = &store(Culture::Data{});
        store(englishUs());
        store(englishGb());
        store(germanDe());
        store(frenchFr());
        current_.store(invariant_);
    }
    const Culture& invariant() const { return *invariant_; }
    const Culture& current() const { return *current_.load(std::memory_order_acquire); }
    void setCurrent(const Culture& culture) { current_.store(&intern(culture), std::memory_order_release); }

    const Culture* find(std::string_view name) {
        std::lock_guard lock(mutex_);
        for (auto it = cultures_.rbegin(); it != cultures_.rend(); ++it) {
            if (sameName((*it)->name(), name)) return it->get();
        }
        return nullptr;
    }
    const Culture& add(Culture::Data data) {
        std::lock_guard lock(mutex_);
        return storeLocked(std::move(data));
    }

private:
    const Culture& store(Culture::Data data) {
        std::lock_guard lock(mutex_);
        return storeLocked(std::move(data));
    }
    const Culture& storeLocked(Culture::Data data) {
        cultures_.push_back(std::make_unique<Culture>(std::move(data)));
        return *cultures_.back();
    }
    const Culture& intern(const Culture& culture) {
        std::lock_guard lock(mutex_);
        for (const auto& c : cultures_) {
            if (c.get() == &culture) return culture;
        }
        return storeLocked(culture.data());
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<Culture>> cultures_;
    const Culture* invariant_ = nullptr;
    std::atomic<const Culture*> current_{nullptr};
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// Collation weights of one code point. Primary: the letter (accents and case removed) or the symbol;
// secondary: the accent; tertiary: the case.
struct Weights {
    std::uint32_t primary;
    std::uint32_t secondary;
    std::uint32_t tertiary;
};

// Base letters of U+00C0-U+017F; '*' marks a symbol, '#' a letter of its own.
constexpr std::string_view kLatinBases =
    "aaaaaaaceeeeiiii"
    "dnooooo*ouuuuy#s"
    "aaaaaaaceeeeiiii"
    "dnooooo*ouuuuy#y"
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "iiiijjkkklllllll"
    "lllnnnnnnnnnoooo"
    "oooorrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";

static_assert(kLatinBases.size() == 0x180 - 0xC0);

constexpr std::uint32_t kSymbolGroup = 1u << 24;
constexpr std::uint32_t kDigitGroup = 2u << 24;
constexpr std::uint32_t kLetterGroup = 3u << 24;

bool isSymbol(char32_t c) {
    if (c < 0x80) return !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    if (c < 0xC0) return c != 0xAA && c != 0xB5 && c != 0xBA;
    if (c == 0xD7 || c == 0xF7) return true;
    return (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE6F) ||
           (c >= 0xFF00 && c <= 0xFF20) || (c >= 0x1F000 && c <= 0x1FAFF);
}

Weights weigh(char32_t c) {
    const char32_t lower = toLowerInvariant(c);
    const std::uint32_t tertiary = lower != c ? 1 : 0;
    if (c >= '0' && c <= '9') return {kDigitGroup | (c - '0'), 0, 0};
    if (isSymbol(c)) return {kSymbolGroup | c, 0, 0};
    if (lower >= 0xC0 && lower <= 0x17F) {
        const char base = kLatinBases[lower - 0xC0];
        if (base != '#' && base != '*') {
            return {kLetterGroup | static_cast<unsigned char>(base), lower, tertiary};
        }
    }
    return {kLetterGroup | lower, 0, tertiary};
}

template <class Key>
int compareLevel(std::string_view a, std::string_view b, Key key) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::uint32_t wa = key(weigh(decodeUtf8(a, i)));
        const std::uint32_t wb = key(weigh(decodeUtf8(b, j)));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

Culture::Culture(Data data) : data_(std::move(data)) {}

const Culture& Culture::invariant() {
    return registry().invariant();
}
const Culture& Culture::current() {
    return registry().current();
}
void Culture::setCurrent(const Culture& culture) {
    registry().setCurrent(culture);
}
void Culture::setCurrent(std::string_view name) {
    registry().setCurrent(get(name));
}
const Culture* Culture::find(std::string_view name) {
    return registry().find(name);
}

const Culture& Culture::get(std::string_view name) {
    if (const Culture* culture = find(name)) return *culture;
    throw ArgumentException("Culture is not supported. " + std::string(name) +
                            " is an invalid culture identifier.");
}

const Culture& Culture::add(Data data) {
    return registry().add(std::move(data));
}

int Culture::compare(std::string_view a, std::string_view b, CompareOptions options) const {
    if (int r = compareLevel(a, b, [](const Weights& w) { return w.primary; })) return r;
    if (int r = compareLevel(a, b, [](const Weights& w) { return w.secondary; })) return r;
    if (options == CompareOptions::IgnoreCase) return 0;
    return compareLevel(a, b, [](const Weights& w) { return w.tertiary; });
}

}  // namespace eng
