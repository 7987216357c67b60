/*
 * Binds one counter's four fields to JSON keys of the same names; the counter answers read their
 * counters through this binding.
 */
#include "platform-server/PublicCounter.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void PublicCounter::describe(eng::json::Members<PublicCounter>& m) {
    m.member("counter_key", &PublicCounter::counter_key)
        .member("counter_value", &PublicCounter::counter_value)
        .member("created_on", &PublicCounter::created_on)
        .member("id", &PublicCounter::id);
}

}  // namespace Stagehold
