#include "engine/Attribution/AttributionService.h"

#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// Process-wide in a real game; here each engine has its own.
AttributionService& attributionService() {
    return slotService<AttributionService, FakeAttributionService>();
}

void setAttributionService(std::unique_ptr<AttributionService> service) {
    setSlotService(std::move(service), "setAttributionService");
}

}  // namespace eng
