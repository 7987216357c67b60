/*
 * Binds the list of calendar entries to the JSON key "calendar".
 */
#include "platform-server/QuorrelGameCalendar.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void QuorrelGameCalendar::describe(eng::json::Members<QuorrelGameCalendar>& m) {
    m.member("calendar", &QuorrelGameCalendar::calendar);
}

}  // namespace Stagehold
