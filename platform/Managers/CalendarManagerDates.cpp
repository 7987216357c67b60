// The calendar's dates and texts: the table of the dates each item covers, the month grids, the menu's
// date, time, name and description texts, and its links (newsletter, notification settings, social
// pages, the beetle bank's shop section).
#include <algorithm>
#include <utility>

#include "Gatewise/ServerCommandSystem/Commands/SubscribeToNewsletter.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "Groundwell/Utilities/RegexUtility.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Input/Input.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Text/Format.h"
#include "platform-server/Constants.h"
#include "platform-server/SubscriptionData.h"
#include "platform/Enumerations/ShopViewItemTypes.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/ShelfSceneLauncher.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

namespace {

// 4294967295, the highest second count an item's time may have; the bound itself still passes.
constexpr std::uint32_t CalendarDatesLastSecond = 0xFFFFFFFFu;

// A local date as whole days since the calendar's first day: the date table's key.
std::int64_t CalendarDayNumber(const eng::DateTime& date) {
    // Whole division drops the time of day, so a grid cell at noon and an event starting at 23:59
    // on the same date get the same key.
    return date.Ticks() / eng::TimeSpan::TicksPerDay;
}

// Compared in 64 bits, before any narrowing: 0 and 4294967295 pass, while -1 and 4294967296 are
// refused instead of wrapping into some other date.
bool CalendarDatesReadable(std::int64_t seconds) {
    return seconds >= 0 && seconds <= static_cast<std::int64_t>(CalendarDatesLastSecond);
}

}  // namespace

const char* CalendarManager::MonthLocaliseKey(int month) {
    static constexpr const char* Keys[] = {"CALENDAR_JANUARY", "CALENDAR_FEBRUARY", "CALENDAR_MARCH",
                                           "CALENDAR_APRIL",   "CALENDAR_MAY",      "CALENDAR_JUNE",
                                           "CALENDAR_JULY",    "CALENDAR_AUGUST",   "CALENDAR_SEPTEMBER",
                                           "CALENDAR_OCTOBER", "CALENDAR_NOVEMBER", "CALENDAR_DECEMBER"};
    // A month outside 1 to 12 gives an empty key rather than an index outside the array; month 1
    // reads Keys[0].
    return month >= 1 && month <= 12 ? Keys[month - 1] : "";
}

std::string CalendarManager::Localised(const std::string& key) const {
    // With no localisation provider the key itself is the text, so callers get a string to show
    // either way.
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

void CalendarManager::BuildEventTable() {
    // Set before the settings are read, so a build that finds no calendar counts as done too and
    // GetEventOfDate does not try again at each lookup.
    _eventTableBuilt = true;
    const std::vector<CalendarItem>* calendar = Calendar();
    if (calendar == nullptr) return;
    for (const CalendarItem& item : *calendar) {
        // Theming items must be passed over before the table is filled: a later item replaces an
        // earlier one on a shared date, so a theme listed after an event would hide it.
        if (item.type == "creatureTheming" || item.type == "environmentTheming") continue;
        if (!CalendarDatesReadable(item.startTime) || !CalendarDatesReadable(item.endTime)) {
            eng::logError("[CalendarManager] " + item.ToString() +
                          " has a start or end that is no date; it is left off the calendar");
            continue;
        }
        // One shared object serves all the dates of the item, so the cells of a long event point
        // to the same event.
        auto event = std::make_shared<const CalendarEvent>(item);
        const std::int64_t first = CalendarDayNumber(event->StartDateTime());
        // Fills LastDays() dates in a row from the start date: with a first day of 100 and
        // LastDays() of 3, the keys are 100, 101 and 102. A count of 0 adds nothing. Plain
        // assignment is what lets a later item take over a date.
        for (std::int64_t day = 0; day < event->LastDays(); ++day) _eventItemDict[first + day] = event;
    }
}

std::shared_ptr<const CalendarEvent> CalendarManager::GetEventOfDate(const eng::DateTime& date) {
    // Built on demand, so the first lookup also bears the cost of the whole table and logs the
    // skipped items.
    if (!_eventTableBuilt) BuildEventTable();
    const auto found = _eventItemDict.find(CalendarDayNumber(date));
    return found != _eventItemDict.end() ? found->second : nullptr;
}

std::vector<eng::DateTime> CalendarManager::GetDateTimeListInMonth(int year, int month) {
    const eng::DateTime first(year, month, 1, 12, 0, 0);
    const int weekday = static_cast<int>(first.DayOfWeek());  // Sunday 0
    // (weekday + 6) % 7 is the number of days since Monday: Monday 1 gives 0, Wednesday 3 gives 2,
    // Sunday 0 gives 6. The lead is thus at most 6 days, and 6 + 31 = 37 fits in the 42 cells, so
    // no month is cut off.
    const eng::DateTime start = first.AddDays(-((weekday + 6) % 7));
    std::vector<eng::DateTime> dates;
    dates.reserve(GRID_DAYS);
    for (int i = 0; i < GRID_DAYS; ++i) dates.push_back(start.AddDays(i));
    return dates;
}

// Joins three sources for each date: the event table, the claim record and today's date as last
// set. Building a grid also changes state, since it can replace the cell that TodayGridDay
// returns.
CalendarManager::GridDays CalendarManager::GetGridDayListInMonth(int year, int month) {
    GridDays days;
    days.reserve(GRID_DAYS);
    // Cut to the date because the cells stand at noon; both sides of the IsToday test need their
    // time removed to match.
    const eng::DateTime today = _todayDateTime.Date();
    // The claims are read once for each year the grid shows, not once a cell.
    int claimsYear = 0;
    std::optional<std::vector<int>> claims;
    for (const eng::DateTime& date : GetDateTimeListInMonth(year, month)) {
        // A December or January grid can cross New Year, and the claims are days of one year only.
        // Without the switch, 1 January (day 1) would be looked up in the claims of the year
        // before.
        if (claimsYear != date.Year()) {
            claimsYear = date.Year();
            claims = GetClaimedDaysOfYear(claimsYear);
        }
        auto cell = std::make_shared<CalendarGridDay>();
        cell->DateTime = date;
        cell->IsCurrentMonth = date.Month() == month;
        cell->IsToday = date.Date() == today;
        // The two flags mark the first and last date of the event; an event that starts and ends
        // on the same date gets both.
        if (std::shared_ptr<const CalendarEvent> event = GetEventOfDate(date))
            cell->SetEventItem(event, date.Date() == event->StartDateTime().Date(),
                               date.Date() == event->EndDateTime().Date());
        // No claim record, as before the start, leaves the cell unclaimed. DayOfYear counts from 1
        // like the claims do, so 1 February is looked up as 32.
        cell->IsRewardClaimed =
            claims && std::find(claims->begin(), claims->end(), date.DayOfYear()) != claims->end();
        // The same cell goes into the returned grid and into _todayGridDay, so a change made
        // through one shows in the other. Today can also be a leading or trailing cell of a
        // neighbouring month's grid, and then that cell takes over.
        if (cell->IsToday) _todayGridDay = cell;
        days.push_back(std::move(cell));
    }
    return days;
}

CalendarManager::GridDays CalendarManager::GetGridDayListByMonthOffset(int monthOffset) {
    // Year and month are both taken from the shifted date, so an offset of 2 in November asks for
    // January of the next year.
    const eng::DateTime month = _todayDateTime.AddMonths(monthOffset);
    GridDays days = GetGridDayListInMonth(month.Year(), month.Month());
    // The key is the month number without its year, so offsets 0 and 12 share one entry and the
    // later build replaces the earlier. The stored list is a copy, but its cells are the ones
    // returned.
    _calendarDayDict[month.Month()] = days;
    return days;
}

std::string CalendarManager::GetMonthNameByMonthOffset(int monthOffset) {
    return Localised(MonthLocaliseKey(_todayDateTime.AddMonths(monthOffset).Month()));
}

std::string CalendarManager::GetDaySuffix(int day, const std::string& langCode) {
    if (langCode == "en") {
        // 11, 12 and 13 are tested before the last digit, which would otherwise give them "st",
        // "nd" and "rd"; 21, 22 and 23 go on to the switch and do get those.
        const int tens = day % 100;
        if (tens == 11 || tens == 12 || tens == 13) return "th";
        switch (day % 10) {
            case 1:
                return "st";
            case 2:
                return "nd";
            case 3:
                return "rd";
            default:
                return "th";
        }
    }
    // French marks only the first of the month; languages not listed here get no suffix.
    if (langCode == "fr") return day == 1 ? "er" : "";
    if (langCode == "ja") return "日";
    if (langCode == "ko") return "일";
    if (langCode == "zh-Hans") return "号";
    if (langCode == "zh-Hant") return "號";
    return "";
}

std::string CalendarManager::GetCalendarDateString(const eng::DateTime& dateTime) {
    // English is assumed without a provider, so the day still gets an English suffix: 7 May then
    // reads "7th CALENDAR_MAY", the month staying a bare key.
    const std::string lang = _localisationProvider != nullptr ? _localisationProvider->LanguageCode() : "en";
    const std::string dayText = std::to_string(dateTime.Day()) + GetDaySuffix(dateTime.Day(), lang);
    // Polish takes the month as a number with a leading dot and two digits, so May becomes ".05";
    // other languages take the localised month name.
    const std::string monthText = lang == "pl" ? eng::format(".{0:D2}", dateTime.Month())
                                               : Localised(MonthLocaliseKey(dateTime.Month()));
    if (_localisationProvider == nullptr) return dayText + " " + monthText;
    return _localisationProvider->GetString("CALENDAR_DATE_FULL", {dayText, monthText});
}

std::string CalendarManager::GetEventTimeString(const CalendarGridDay& gridDay) const {
    const CalendarEvent* event = gridDay.EventItem.get();
    // The start is tested first, so a one-day event shows when it begins and not when it finishes.
    if (event != nullptr && gridDay.IsEventStartDay)
        return Localised("CALENDAR_PREFIX_BEGINS") + " " +
               eng::format(EVENT_TIME_FORMAT, event->StartDateTime());
    if (event != nullptr && gridDay.IsEventEndDay)
        return Localised("CALENDAR_PREFIX_FINISHES") + " " +
               eng::format(EVENT_TIME_FORMAT, event->EndDateTime());
    // Days in the middle of an event and days without one both get a single space: of a three-day
    // event, only the first and third day show a time.
    return " ";
}

std::optional<std::string> CalendarManager::GetEventName(const CalendarGridDay& gridDay) {
    const CalendarEvent* event = gridDay.EventItem.get();
    if (event == nullptr) return std::nullopt;
    // Items of type Event share two generic names, chosen by their mini event type; the others are
    // named by their own id, so an id "abc" needs the localisation key "abc_NAME".
    if (event->EventType() == CalendarEvent::EventTypes::Event) {
        const bool wisp = event->MiniEventType() == Data::MiniEventType::Capture ||
                          event->MiniEventType() == Data::MiniEventType::Customer;
        return Localised(wisp ? "WISP_EVENT_NAME" : "MINI_EVENT_NAME");
    }
    return Localised(event->ID() + "_NAME");
}

std::string CalendarManager::GetEventDesc(const CalendarGridDay& gridDay) {
    const CalendarEvent* event = gridDay.EventItem.get();
    if (event == nullptr) return Localised("CALENDAR_NO_NEWS");
    const eng::DateTime now = _timeManager->GetCurrentTime().ToLocalTime();
    // The start is included and the end is not, so at the exact end time the event no longer
    // counts as running.
    const bool running = event->StartDateTime() <= now && now < event->EndDateTime();
    // With no build configuration the build counts as 0, so a running event that asks for any
    // minimum build shows the update text.
    const int build = _buildConfiguration != nullptr ? _buildConfiguration->BuildNumber() : 0;
    // The update text appears only while the event runs; before and after, the normal description
    // stays. With a minimum of 120, build 119 is told to update and build 120 is not. A minimum
    // below 1 asks for nothing.
    if (running && event->MinBuild() >= 1 && event->MinBuild() > build)
        return Localised("UPDATE_REQUIRED_EVENT");
    if (event->EventType() == CalendarEvent::EventTypes::Event) return Localised("MINI_EVENT_DESC");
    return Localised(event->ID() + "_DESC");
}

void CalendarManager::OpenBeetleBank() {
    if (_staticInterfaceLayer != nullptr)
        _staticInterfaceLayer->OpenShopMenu(Enumerations::ShopViewItemTypes::BeetleBank);
}

void CalendarManager::OpenSubscriptionWebview() {
    if (_staticInterfaceLayer == nullptr) return;
    // Stays empty when the "getUserID" action is missing or holds no callable; the page is opened
    // all the same.
    std::string userId;
    const auto& actions = _staticInterfaceLayer->friendsCustomActions;
    if (const auto found = actions.find("getUserID"); found != actions.end() && found->second)
        userId = found->second("");
    _staticInterfaceLayer->CloseMenusAndOpenWebView(UI::ShelfPages::subscribe, userId);
}

void CalendarManager::ShowBasicDialog(const std::string& text) {
    if (_dialogs != nullptr) _dialogs->OpenBasicDialog(text, nullptr, nullptr, nullptr);
}

void CalendarManager::BindPromptEmail() {
    if (_dialogManager == nullptr) return;
    // The dialog can be answered after this manager is gone, so its callback holds the guard
    // weakly and not `this`.
    const std::weak_ptr<CalendarManager*> guard = _guard;
    _dialogManager->OpenEmailPromptDialog(
        [guard](const std::string& address) {
            if (const auto held = guard.lock(); held && *held != nullptr) (*held)->SubscribeEmail(address);
        },
        true);
}

void CalendarManager::SubscribeEmail(const std::string& address) {
    // An address that does not read as one ends here with a dialog naming it, and no command is
    // made.
    if (!Quorrel::Groundwell::Utilities::RegexUtility::IsValidEmailString(address)) {
        const std::string text = _localisationProvider != nullptr
                                     ? _localisationProvider->GetString("INVALID_EMAIL", {address})
                                     : "INVALID_EMAIL";
        ShowBasicDialog(text);
        return;
    }
    if (_serverCommandFactory == nullptr) return;
    const std::weak_ptr<CalendarManager*> guard = _guard;
    // Shared by the success and failure callbacks, each with its own copy, so either outcome ends
    // in one dialog. The answer may come after the manager is gone; then nothing is shown.
    auto answered = [guard](bool subscribed) {
        const auto held = guard.lock();
        if (!held || *held == nullptr) return;
        CalendarManager& self = **held;
        self.ShowBasicDialog(self.Localised(subscribed ? "VALID_EMAIL" : "SOMETHING_WRONG_EMAIL"));
    };
    _serverCommandFactory
        ->SubscribeToNewsletter(
            address, "en",
            [answered](Stagehold::ServerCommands::ServerCommand& command) {
                // An answer that does not say it succeeded is a failure.
                const auto data = command.DataAs<Stagehold::SubscriptionData>();
                answered(data != nullptr && data->success);
            },
            [answered](Stagehold::ServerCommands::ServerCommand&) {
                eng::logWarning("[CalendarManager] The newsletter sign-up failed");
                answered(false);
            })
        ->Execute();
}

void CalendarManager::OpenNotificationSettings() {
    // On desktop the call is only logged; elsewhere the application opens the system's settings.
    if (eng::input().isDesktop()) {
        eng::logInfo("#CalendarManager OpenNotificationSettings");
        return;
    }
    eng::engine().application().openNotificationSettings();
}

// The social page methods below all open their address through here.
void CalendarManager::OpenLink(const std::string& url) {
    eng::engine().application().openUrl(url);
}

void CalendarManager::OpenFacebookPage() {
    OpenLink(Stagehold::Constants::FB_PAGE_URL());
}

void CalendarManager::OpenTiktokPage() {
    OpenLink(Stagehold::Constants::TIKTOK_PAGE_URL());
}

void CalendarManager::OpenInstagramPage() {
    OpenLink(Stagehold::Constants::INSTA_PAGE_URL());
}

}  // namespace VerrinGamePlatform::Managers
