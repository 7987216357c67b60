/*
 * Ties each game's calendar to a JSON key spelled exactly like its member.
 */
#include "platform-server/InnerPlatformSettings.h"

#include "engine/Json/Json.h"

namespace Stagehold {

// A further game needs both a member in the class and an entry here, since a calendar not listed
// is neither read nor written through this description.
void InnerPlatformSettings::describe(eng::json::Members<InnerPlatformSettings>& m) {
    m.member("Wavendel", &InnerPlatformSettings::Wavendel)
        .member("Nocterra", &InnerPlatformSettings::Nocterra)
        .member("Glissom", &InnerPlatformSettings::Glissom)
        .member("Mirabow", &InnerPlatformSettings::Mirabow)
        .member("Nestory", &InnerPlatformSettings::Nestory)
        .member("Kindlewood", &InnerPlatformSettings::Kindlewood)
        .member("Plumaro", &InnerPlatformSettings::Plumaro)
        .member("Quillmere", &InnerPlatformSettings::Quillmere)
        .member("Wyrmfell", &InnerPlatformSettings::Wyrmfell);
}

}  // namespace Stagehold
