#include "engine/Analytics/AnalyticsService.h"

#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Runtime/ServiceSlot.h"

namespace eng {

// The hosted service's library is process-wide in a real game; here each engine has its own.
AnalyticsService& analyticsService() {
    return slotService<AnalyticsService, FakeAnalyticsService>();
}

void setAnalyticsService(std::unique_ptr<AnalyticsService> service) {
    setSlotService(std::move(service), "setAnalyticsService");
}

}  // namespace eng
