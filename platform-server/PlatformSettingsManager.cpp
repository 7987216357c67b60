/*
 * Answers questions about the settings document held in Data: the server version, a game's
 * calendar events, the DLC version for a build, and the version limits and store link of the
 * platform. Event queries start from GetCalendarForGame, and those about the present compare its
 * items with the current UTC time. DLC queries run from BuildVersionList through GetDLCVersion to
 * GetDLCEndPoint. Where a value differs by platform, the Amazon flag is tested first and so wins
 * over Android.
 */
#include "platform-server/PlatformSettingsManager.h"

#include <algorithm>

#include "engine/Logging/Log.h"
#include "engine/Time/DateTime.h"
#include "platform-server/QuorrelGameCalendar.h"
#include "platform-server/ServerUtils.h"

namespace Stagehold {

namespace {

// One shared empty list, so that BuildVersionList can return a reference even without settings.
const std::vector<DLCBuildVersionPair>& noPairs() {
    static const std::vector<DLCBuildVersionPair> none;
    return none;
}

// std::to_string writes six decimals; trailing zeros go first, then a bare point: 1.5 goes from
// "1.500000" to "1.5", and 100 from "100.000000" over "100." to "100". The point stops the
// trimming, so the zeros before it stay.
std::string numberText(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::int64_t PlatformSettingsManager::NowUnixSeconds() {
    // A tick is 100 nanoseconds, so ten million make a second; the division drops the fraction.
    return (eng::DateTime::UtcNow().Ticks() - eng::DateTime::UnixEpochTicks) / 10'000'000;
}

// Before the settings have arrived there is no version to expect (0), rather than a read through null.
std::int32_t PlatformSettingsManager::ServerVersion() const {
    return Data ? Data->version : 0;
}

bool PlatformSettingsManager::ServerVersionHasValue() const {
    return Data && Data->version > 0;
}

// Null means that the settings, their platform part or the game's own calendar are absent, or that
// the game has no case here. A calendar without items is not null but an empty list. The pointer
// leads into the settings themselves, so it must not be kept once they are replaced.
const std::vector<CalendarItem>* PlatformSettingsManager::GetCalendarForGame(QuorrelGame game) const {
    if (!Data || !Data->settings || !Data->settings->platformSettings) return nullptr;
    const InnerPlatformSettings& calendars = *Data->settings->platformSettings;
    const std::optional<QuorrelGameCalendar>* calendar = nullptr;
    switch (game) {
        case QuorrelGame::Glissom:
            calendar = &calendars.Glissom;
            break;
        case QuorrelGame::Nocterra:
            calendar = &calendars.Nocterra;
            break;
        case QuorrelGame::Wavendel:
            calendar = &calendars.Wavendel;
            break;
        case QuorrelGame::Mirabow:
            calendar = &calendars.Mirabow;
            break;
        case QuorrelGame::Nestory:
            calendar = &calendars.Nestory;
            break;
        case QuorrelGame::Plumaro:
            calendar = &calendars.Plumaro;
            break;
        case QuorrelGame::Wyrmfell:
            calendar = &calendars.Wyrmfell;
            break;
        default:
            return nullptr;
    }
    return *calendar ? &(*calendar)->calendar : nullptr;
}

// The first running item of a known type decides, in list order; running items of other types are
// passed over. So this can give None while IsEventActiveForGame is true.
CalendarEventType PlatformSettingsManager::GetActiveEventTypeForGame(QuorrelGame game) const {
    const std::vector<CalendarItem>* calendar = GetCalendarForGame(game);
    if (calendar == nullptr || calendar->empty()) return CalendarEventType::None;
    const std::int64_t now = NowUnixSeconds();
    for (const CalendarItem& item : *calendar) {
        if (!item.IsActiveAt(now)) continue;
        if (item.type == QuorrelGameCalendar::EVENT_TYPE_WEEKEND_BONUS) return CalendarEventType::Bonus;
        if (item.type == QuorrelGameCalendar::EVENT_TYPE_EVENT) return CalendarEventType::Event;
        if (item.type == QuorrelGameCalendar::EVENT_TYPE_MINI_EVENT) return CalendarEventType::MiniEvent;
    }
    return CalendarEventType::None;
}

// Takes the first running item whatever its type, so list order decides between overlapping
// events.
const CalendarItem* PlatformSettingsManager::GetActiveEventCalendarItem(QuorrelGame game) const {
    const std::vector<CalendarItem>* calendar = GetCalendarForGame(game);
    if (calendar == nullptr) return nullptr;
    const std::int64_t now = NowUnixSeconds();
    for (const CalendarItem& item : *calendar) {
        if (item.IsActiveAt(now)) return &item;
    }
    return nullptr;
}

const CalendarItem* PlatformSettingsManager::GetEventCalendarItem(QuorrelGame game,
                                                                  const std::string& id) const {
    const std::vector<CalendarItem>* calendar = GetCalendarForGame(game);
    if (calendar == nullptr) return nullptr;
    for (const CalendarItem& item : *calendar) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// Gives copies, which outlive a change of the settings. No value means no calendar or an empty
// one; an empty vector means that no item has the id.
std::optional<std::vector<CalendarItem>> PlatformSettingsManager::GetEventCalendarItemsForID(
    QuorrelGame game, const std::string& id) const {
    const std::vector<CalendarItem>* calendar = GetCalendarForGame(game);
    if (calendar == nullptr || calendar->empty()) return std::nullopt;
    std::vector<CalendarItem> matching;
    for (const CalendarItem& item : *calendar) {
        if (item.id == id) matching.push_back(item);
    }
    return matching;
}

bool PlatformSettingsManager::IsEventActiveForGame(QuorrelGame game) const {
    return GetActiveEventCalendarItem(game) != nullptr;
}

const std::vector<DLCBuildVersionPair>& PlatformSettingsManager::BuildVersionList() const {
    if (!Data || !Data->settings) return noPairs();
    if (_isAmazonBuild) return Data->settings->dlcVersionsAmazon;
    if (ServerUtils::IsAndroid()) return Data->settings->dlcVersionsAndroid;
    return Data->settings->dlcVersionsiOS;
}

std::optional<std::string> PlatformSettingsManager::GetDLCVersion(float buildNumber) const {
    std::vector<DLCBuildVersionPair> fitting;
    for (const DLCBuildVersionPair& pair : BuildVersionList()) {
        if (pair.maxBuild <= buildNumber) fitting.push_back(pair);
    }
    // Being stable, the sort keeps equal maxBuild values in list order, so back() takes the last
    // listed of them.
    std::stable_sort(
        fitting.begin(), fitting.end(),
        [](const DLCBuildVersionPair& a, const DLCBuildVersionPair& b) { return a.maxBuild < b.maxBuild; });
    std::optional<std::string> version;
    if (!fitting.empty()) version = fitting.back().dlcVersion;
    eng::logInfo("BuildVersion: " + numberText(buildNumber) +
                 " <==requires==> DLC version: " + version.value_or(""));
    return version;
}

std::optional<std::string> PlatformSettingsManager::GetDLCEndPoint(float buildNumber) const {
    std::optional<std::string> version = GetDLCVersion(buildNumber);
    if (!version || !Data) return std::nullopt;
    // Joined without a separator, so dlc_url has to bring its own.
    return Data->dlc_url + *version;
}

float PlatformSettingsManager::MinVersion() const {
    if (_isAmazonBuild) return Data->min_version_amazon;
    return ServerUtils::IsAndroid() ? Data->min_version_android : Data->min_version_ios;
}

float PlatformSettingsManager::RecommendedVersion() const {
    if (_isAmazonBuild) return Data->recommended_version_amazon;
    return ServerUtils::IsAndroid() ? Data->recommended_version_android : Data->recommended_version_ios;
}

float PlatformSettingsManager::MaxAnalyticsBuild() const {
    // This fallback applies only while there are no settings; a key missing from a document that
    // did arrive gives the field's default, 0.
    if (!Data) return 9999999.0f;
    if (_isAmazonBuild) return Data->max_analytics_version_amazon;
    return ServerUtils::IsAndroid() ? Data->max_analytics_version_android : Data->max_analytics_version_ios;
}

std::string PlatformSettingsManager::StoreURL() const {
    // Before the settings arrive there is no store link to give.
    if (!Data) return {};
    if (_isAmazonBuild) return Data->store_url_amazon;
    if (!ServerUtils::IsAndroid()) return Data->store_url_ios;
    return Data->store_url_android;
}

}  // namespace Stagehold
