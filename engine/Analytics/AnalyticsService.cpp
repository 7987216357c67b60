#include "engine/Analytics/AnalyticsService.h"

#include <stdexcept>

#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"

namespace eng {

namespace {
// The hosted service's library is process-wide in a real game; here each engine has its own.
struct AnalyticsServiceSlot {
    std::unique_ptr<AnalyticsService> service;
};
}  // namespace

AnalyticsService& analyticsService() {
    auto& slot = engine().state().get<AnalyticsServiceSlot>();
    if (!slot.service) slot.service = std::make_unique<FakeAnalyticsService>();
    return *slot.service;
}

void setAnalyticsService(std::unique_ptr<AnalyticsService> service) {
    if (!service) throw std::invalid_argument("setAnalyticsService: no service given");
    engine().state().get<AnalyticsServiceSlot>().service = std::move(service);
}

}  // namespace eng
