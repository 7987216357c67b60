/*
 * Ties the three per-store version lists and the optional calendars to their JSON keys, which are
 * spelled like the members, including the lower-case "iOS".
 */
#include "platform-server/InnerSettings.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void InnerSettings::describe(eng::json::Members<InnerSettings>& m) {
    m.member("dlcVersionsiOS", &InnerSettings::dlcVersionsiOS)
        .member("dlcVersionsAndroid", &InnerSettings::dlcVersionsAndroid)
        .member("dlcVersionsAmazon", &InnerSettings::dlcVersionsAmazon)
        .member("platformSettings", &InnerSettings::platformSettings);
}

}  // namespace Stagehold
