#pragma once
// The inner part of the settings document: data versions per store and the games' calendars.
#include <optional>
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/DLCBuildVersionPair.h"
#include "platform-server/InnerPlatformSettings.h"

namespace Stagehold {

class InnerSettings {
public:
    std::vector<DLCBuildVersionPair> dlcVersionsiOS;
    std::vector<DLCBuildVersionPair> dlcVersionsAndroid;
    std::vector<DLCBuildVersionPair> dlcVersionsAmazon;
    std::optional<InnerPlatformSettings> platformSettings;

    static void describe(eng::json::Members<InnerSettings>& m);
};

}  // namespace Stagehold
