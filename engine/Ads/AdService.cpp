#include "engine/Ads/AdService.h"

#include "engine/Ads/FakeAdService.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// Process-wide in a real game; here each engine has its own.
AdService& adService() {
    return slotService<AdService, FakeAdService>();
}

void setAdService(std::unique_ptr<AdService> service) {
    setSlotService(std::move(service), "setAdService");
}

}  // namespace eng
