#pragma once
// The platform settings of the session, and what is asked of them: a game's calendar and running
// event, the data version of a build, this store's versions and link. One shared instance; Data is set
// by the login flow's settings step and every reader but MaxAnalyticsBuild expects it set.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform-server/CalendarEventType.h"
#include "platform-server/PlatformSettingsData.h"
#include "platform-server/QuorrelGame.h"

namespace Stagehold {

class PlatformSettingsManager {
public:
    std::shared_ptr<PlatformSettingsData> Data;

    void Initialise(bool isAmazonBuild) { _isAmazonBuild = isAmazonBuild; }

    std::int32_t ServerVersion() const;
    bool ServerVersionHasValue() const;
    // The game's calendar list, or none.
    const std::vector<CalendarItem>* GetCalendarForGame(QuorrelGame game) const;
    CalendarEventType GetActiveEventTypeForGame(QuorrelGame game) const;
    const CalendarItem* GetActiveEventCalendarItem(QuorrelGame game) const;
    const CalendarItem* GetEventCalendarItem(QuorrelGame game, const std::string& id) const;
    std::optional<std::vector<CalendarItem>> GetEventCalendarItemsForID(QuorrelGame game,
                                                                        const std::string& id) const;
    bool IsEventActiveForGame(QuorrelGame game) const;
    std::optional<std::string> GetDLCVersion(float buildNumber) const;
    std::optional<std::string> GetDLCEndPoint(float buildNumber) const;
    const std::vector<DLCBuildVersionPair>& BuildVersionList() const;
    float MinVersion() const;
    float RecommendedVersion() const;
    float MaxAnalyticsBuild() const;
    std::string StoreURL() const;

    // "Now": the device's own UTC clock in whole Unix seconds, not the game clock.
    static std::int64_t NowUnixSeconds();

private:
    bool _isAmazonBuild = false;
};

}  // namespace Stagehold
