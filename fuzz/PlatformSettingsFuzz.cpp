// The platform settings document (the settings call's answer, also kept for the offline start) read as
// the settings step reads it, with the games' calendars inside; the first byte picks the store (odd: the
// other store's build). A document that reads is written back as text that reads the same, and the
// settings manager answers every question on it: each game's calendar and running event, the data
// version of a build, this store's versions and link.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Json/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/QuorrelGameCalendar.h"

using namespace Stagehold;

namespace {

void askAboutCalendars(const PlatformSettingsManager& manager) {
    for (std::int32_t g = 0; g <= static_cast<std::int32_t>(QuorrelGame::Wyrmfell); ++g) {
        const auto game = static_cast<QuorrelGame>(g);
        (void)manager.GetActiveEventTypeForGame(game);
        const CalendarItem* active = manager.GetActiveEventCalendarItem(game);
        FUZZ_CHECK(manager.IsEventActiveForGame(game) == (active != nullptr));
        const std::vector<CalendarItem>* calendar = manager.GetCalendarForGame(game);
        if (calendar == nullptr) continue;
        for (const CalendarItem& item : *calendar) {
            const CalendarItem* found = manager.GetEventCalendarItem(game, item.id);
            FUZZ_CHECK(found != nullptr && found->id == item.id);
            const auto sharing = manager.GetEventCalendarItemsForID(game, item.id);
            FUZZ_CHECK(sharing && !sharing->empty());
            (void)item.ToString();
        }
    }
}

void askAboutVersions(const PlatformSettingsManager& manager) {
    for (float build : {-1.0f, 0.0f, 100.0f, 1e9f}) {
        const std::optional<std::string> version = manager.GetDLCVersion(build);
        // The version of the greatest build bound at or below the build, when there is one.
        std::optional<float> best;
        for (const DLCBuildVersionPair& pair : manager.BuildVersionList()) {
            if (pair.maxBuild <= build && (!best || pair.maxBuild > *best)) best = pair.maxBuild;
        }
        FUZZ_CHECK(version.has_value() == best.has_value());
        if (version) FUZZ_CHECK(manager.GetDLCEndPoint(build) == manager.Data->dlc_url + *version);
    }
    (void)manager.MinVersion();
    (void)manager.RecommendedVersion();
    (void)manager.MaxAnalyticsBuild();
    (void)manager.StoreURL();
    FUZZ_CHECK(manager.ServerVersionHasValue() == (manager.ServerVersion() > 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::optional<PlatformSettingsData> settings = PlatformSettingsData::FromJson(text);
    if (!settings) return 0;

    const std::string written = eng::json::toJsonField(*settings);
    std::optional<PlatformSettingsData> again = PlatformSettingsData::FromJson(written);
    FUZZ_CHECK(again);
    FUZZ_CHECK(eng::json::toJsonField(*again) == written);

    // The first byte says whether this is the other store's build.
    PlatformSettingsManager manager;
    manager.Initialise(data[0] % 2 == 1);
    manager.Data = std::make_shared<PlatformSettingsData>(*settings);
    askAboutCalendars(manager);
    askAboutVersions(manager);
    (void)manager.Data->HasErrors(true);
    return 0;
}
