/*
 * Records the service's commands as lines of text in call order, with typed state beside them
 * where a test needs more than the text. Settings keep only their latest value, while starts and
 * purchases accumulate.
 */
#include "engine/Attribution/FakeAttributionService.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/Store/StoreTypes.h"

namespace eng {

FakeAttributionService& FakeAttributionService::current() {
    // Casting the address gives null on a mismatch, where casting a reference would throw
    // std::bad_cast instead of the error below.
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
    // Only the flag changes: events, purchases and revenue reported while stopped are still
    // recorded.
    trackingStopped_ = true;
}

void FakeAttributionService::resumeAllTracking() {
    calls_.push_back("resumeAllTracking");
    trackingStopped_ = false;
}

bool FakeAttributionService::resolveLink(const AttributionLink& link) const {
    // Calling an empty std::function would throw, so this is checked first. The handler runs
    // before this returns, and the resolve itself adds no line to the calls.
    if (!linkHandler_) return false;
    linkHandler_(link);
    return true;
}

void FakeAttributionService::setLinkHandler(LinkHandler handler) {
    calls_.push_back("setLinkHandler");
    linkHandler_ = std::move(handler);
}

void FakeAttributionService::setLimitDataSharing(bool limited) {
    calls_.push_back(std::string("setLimitDataSharing ") + (limited ? "true" : "false"));
    limitDataSharing_ = limited;
}

void FakeAttributionService::trackingOptIn() {
    calls_.push_back("trackingOptIn");
}

void FakeAttributionService::event(std::string_view name) {
    calls_.push_back("event " + std::string(name));
}

void FakeAttributionService::event(std::string_view name, const Attributes& attributes) {
    // Only the count is kept, not the keys or values. An empty map still writes its count, "event
    // Name 0", which tells it apart from the overload without attributes.
    calls_.push_back("event " + std::string(name) + " " + std::to_string(attributes.size()));
}

void FakeAttributionService::purchase(const AttributionPurchase& attributes, const StoreOrder* order) {
    std::ostringstream text;
    // The stream's default format keeps six significant digits, so a price of 1234.567 reads
    // 1234.57 here; the stored purchase keeps the full value.
    text << "purchase " << attributes.sku << ' ' << attributes.currencyCode << ' ' << attributes.localPrice << ' '
         << (order != nullptr ? order->transactionId : std::string("-"));
    calls_.push_back(text.str());
    purchases_.push_back(attributes);
}

void FakeAttributionService::adRevenue(std::string_view platform, std::string_view currency, double revenue) {
    std::ostringstream text;
    text << "adRevenue " << platform << ' ' << currency << ' ' << revenue;
    calls_.push_back(text.str());
}

}  // namespace eng
