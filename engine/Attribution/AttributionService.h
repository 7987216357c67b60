#pragma once
// The install and revenue attribution service as the attribution controller sees it: its start (once
// its component is made; it may be set to start by itself when created, and the engine's editor never
// starts it), a link handler that hears resolved deep links, a custom user id, stopping and resuming all
// tracking, limited data sharing and the tracking opt-in, named events with or without attributes,
// store purchases and ad revenue. The engine has
// one per instance (attributionService()); being headless it sends nothing: its default is the
// recording FakeAttributionService. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct StoreOrder;

// The attributes of one store purchase, in the order they are set.
struct AttributionPurchase {
    std::string currencyCode;
    double localPrice = 0.0;
    std::string sku;
    std::string productName;
    std::string productCategory;
    std::int32_t productQuantity = 1;
    double usdValue = 0.0;
};

// A deep link the service resolved, as it hands it to the link handler.
struct AttributionLink {
    std::string link;
    std::string passthrough;
    bool deferred = false;
    std::map<std::string, std::string> urlParameters;
};

class AttributionService {
public:
    using LinkHandler = std::function<void(const AttributionLink&)>;
    using Attributes = std::map<std::string, std::string>;
    virtual ~AttributionService() = default;

    // Set on the service's component: it starts by itself when created.
    virtual bool initialisesOnCreate() const = 0;
    virtual void initialise() = 0;
    virtual void setCustomUserId(std::string_view userId) = 0;
    virtual void stopAllTracking() = 0;
    virtual void resumeAllTracking() = 0;
    // Set before the start; none takes the handler off.
    virtual void setLinkHandler(LinkHandler handler) = 0;
    virtual void setLimitDataSharing(bool limited) = 0;
    virtual void trackingOptIn() = 0;
    virtual void event(std::string_view name) = 0;
    virtual void event(std::string_view name, const Attributes& attributes) = 0;
    // A store purchase with its order (null for one without), whose receipt the service checks.
    virtual void purchase(const AttributionPurchase& attributes, const StoreOrder* order) = 0;
    // Revenue an ad paid, by the ad platform's name (the network that served it), in the currency.
    virtual void adRevenue(std::string_view platform, std::string_view currency, double revenue) = 0;
};

// The current engine's attribution service (a FakeAttributionService unless one was installed).
AttributionService& attributionService();
void setAttributionService(std::unique_ptr<AttributionService> service);

}  // namespace eng
