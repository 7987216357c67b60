#include "services/Achievements/GoogleGameStatsController.h"

#include "engine/GamesService/GamesService.h"

namespace Quorrel::Achievements {

bool GoogleGameStatsController::RecordEvent(const GoogleGameStatsEvent& event, bool requestUpload) {
    eng::GamesService& service = eng::gamesService();
    if (!service.isSignedIn()) return false;
    return service.recordEvent(eng::GamesServiceEvent{event.eventName, event.properties}, requestUpload);
}

bool GoogleGameStatsController::RecordProgressUpdate(int currentProgress, const Properties* extraProperties,
                                                     bool requestUpload) {
    GoogleGameStatsEvent event{"progressUpdate", {{"currentProgress", std::int64_t{currentProgress}}}};
    if (extraProperties != nullptr)
        event.properties.insert(event.properties.end(), extraProperties->begin(), extraProperties->end());
    return RecordEvent(event, requestUpload);
}

}  // namespace Quorrel::Achievements
