#pragma once
// Player events recorded at the games service (eng::gamesService()): nothing is recorded, and the call
// answers false, while the player is not signed in. Bound once for the process; main thread only.
#include <string>
#include <utility>
#include <vector>

#include "services/Achievements/GoogleGameStatsEvent.h"

namespace Quorrel::Achievements {

class GoogleGameStatsController {
public:
    using Properties = std::vector<std::pair<std::string, GoogleGameStatsEvent::Value>>;

    bool RecordEvent(const GoogleGameStatsEvent& event, bool requestUpload);
    // "progressUpdate" with "currentProgress" and the extra properties.
    bool RecordProgressUpdate(int currentProgress, const Properties* extraProperties, bool requestUpload);
};

}  // namespace Quorrel::Achievements
