/*
 * Binds the older single-item body to its JSON keys; amount is bound as text, so no number is
 * parsed here.
 */
#include "platform-server/MailItemBodyLegacy.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void MailItemBodyLegacy::describe(eng::json::Members<MailItemBodyLegacy>& m) {
    m.member("message", &MailItemBodyLegacy::message)
        .member("amount", &MailItemBodyLegacy::amount)
        .member("data", &MailItemBodyLegacy::data)
        .member("mailType", &MailItemBodyLegacy::mailType);
}

}  // namespace Stagehold
