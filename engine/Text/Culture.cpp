#include "engine/Text/Culture.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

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

// The built-in cultures: immutable, made once, live until the process ends.
class BuiltIns {
public:
    BuiltIns() {
        cultures_.push_back(std::make_unique<Culture>(Culture::Data{}));
        cultures_.push_back(std::make_unique<Culture>(englishUs()));
        cultures_.push_back(std::make_unique<Culture>(englishGb()));
        cultures_.push_back(std::make_unique<Culture>(germanDe()));
        cultures_.push_back(std::make_unique<Culture>(frenchFr()));
    }
    const Culture& invariant() const { return *cultures_.front(); }
    const Culture* find(std::string_view name) const {
        for (const auto& c : cultures_) {
            if (sameName(c->name(), name)) return c.get();
        }
        return nullptr;
    }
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
    static const BuiltIns instance;
    return instance;
}

// One engine's cultures: those added, and the current one. Entries are never removed while the engine
// lives, so references stay valid until it goes.
class CultureRegistry {
public:
    const Culture& current() const {
        const Culture* c = current_.load(std::memory_order_acquire);
        return c != nullptr ? *c : builtIns().invariant();
    }
    void setCurrent(const Culture& culture) { current_.store(&intern(culture), std::memory_order_release); }

    const Culture* find(std::string_view name) {
        std::lock_guard lock(mutex_);
        for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
            if (sameName((*it)->name(), name)) return it->get();
        }
        return builtIns().find(name);
    }
    const Culture& add(Culture::Data data) {
        std::lock_guard lock(mutex_);
        added_.push_back(std::make_unique<Culture>(std::move(data)));
        return *added_.back();
    }

private:
    const Culture& intern(const Culture& culture) {
        if (builtIns().owns(culture)) return culture;
        std::lock_guard lock(mutex_);
        for (const auto& c : added_) {
            if (c.get() == &culture) return culture;
        }
        added_.push_back(std::make_unique<Culture>(culture.data()));
        return *added_.back();
    }

    std::mutex mutex_;
    std::deque<std::unique_ptr<Culture>> added_;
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
