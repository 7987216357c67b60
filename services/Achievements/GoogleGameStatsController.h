#pragma once
// Player events recorded at the games service: nothing is recorded, and the call answers false, while
// the player is not signed in; an event with a property of a kind the service refuses is logged and not
// recorded (false). An upload of the recorded events follows when asked for. Bound once for the
// process; main thread only.
#include <string>

#include "engine/Injection/Deps.h"
#include "services/Achievements/GoogleGameStatsEvent.h"

namespace Quorrel::Achievements {

class PlatformSocialInitializer;

class GoogleGameStatsController {
public:
    using Properties = GoogleGameStatsEvent::PropertyMap;
    using Value = GoogleGameStatsEvent::Value;

    static constexpr const char* ProgressUpdateEventName = "progressUpdate";
    static constexpr const char* CurrentProgressPropertyName = "currentProgress";

    // Without the initializer nobody is ever signed in.
    using Inject = eng::Deps<PlatformSocialInitializer&>;
    void Init(PlatformSocialInitializer& platformSocialInitializer);

    bool RecordEvent(const GoogleGameStatsEvent& gameStatsEvent, bool requestUpload);
    // "progressUpdate" with the extra properties and "currentProgress" (over an extra one of that name).
    bool RecordProgressUpdate(const Value& currentProgress, const Properties* additionalProperties,
                              bool requestUpload);

private:
    PlatformSocialInitializer* _platformSocialInitializer = nullptr;
};

}  // namespace Quorrel::Achievements
