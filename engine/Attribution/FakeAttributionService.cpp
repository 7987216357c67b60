#include "engine/Attribution/FakeAttributionService.h"

#include <sstream>
#include <stdexcept>

#include "engine/Store/StoreTypes.h"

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

void FakeAttributionService::purchase(const AttributionPurchase& attributes, const StoreOrder* order) {
    std::ostringstream text;
    text << "purchase " << attributes.sku << ' ' << attributes.currencyCode << ' ' << attributes.localPrice << ' '
         << (order != nullptr ? order->transactionId : std::string("-"));
    calls_.push_back(text.str());
}

void FakeAttributionService::adRevenue(std::string_view network, double revenueUsd) {
    std::ostringstream text;
    text << "adRevenue " << network << ' ' << revenueUsd;
    calls_.push_back(text.str());
}

}  // namespace eng
