#include "engine/Attribution/FakeAttributionService.h"

#include <sstream>
#include <stdexcept>

namespace eng {

FakeAttributionService& FakeAttributionService::current() {
    auto* fake = dynamic_cast<FakeAttributionService*>(&attributionService());
    if (!fake) throw std::logic_error("The current attribution service is not a FakeAttributionService");
    return *fake;
}

void FakeAttributionService::initialise() {
    calls_.push_back("initialise");
    ++initialiseCount_;
}

void FakeAttributionService::setCustomUserId(std::string_view userId) {
    calls_.push_back("setCustomUserId " + std::string(userId));
    customUserId_ = std::string(userId);
}

void FakeAttributionService::stopAllTracking() {
    calls_.push_back("stopAllTracking");
    trackingStopped_ = true;
}

void FakeAttributionService::resumeAllTracking() {
    calls_.push_back("resumeAllTracking");
    trackingStopped_ = false;
}

void FakeAttributionService::event(std::string_view name) {
    calls_.push_back("event " + std::string(name));
}

void FakeAttributionService::adRevenue(std::string_view network, double revenueUsd) {
    std::ostringstream text;
    text << "adRevenue " << network << ' ' << revenueUsd;
    calls_.push_back(text.str());
}

}  // namespace eng
