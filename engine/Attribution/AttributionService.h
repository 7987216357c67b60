#pragma once
// The install and revenue attribution service as the attribution controller sees it: its start (once
// its component is made; it may be set to start by itself when created, and the engine's editor never
// starts it), a custom user id, stopping and resuming all tracking, named events and ad revenue. The engine has
// one per instance (attributionService()); being headless it sends nothing: its default is the
// recording FakeAttributionService. Main thread only.
#include <cstdint>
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

class AttributionService {
public:
    virtual ~AttributionService() = default;

    // Set on the service's component: it starts by itself when created.
    virtual bool initialisesOnCreate() const = 0;
    virtual void initialise() = 0;
    virtual void setCustomUserId(std::string_view userId) = 0;
    virtual void stopAllTracking() = 0;
    virtual void resumeAllTracking() = 0;
    virtual void event(std::string_view name) = 0;
    // A store purchase with its order (null for one without), whose receipt the service checks.
    virtual void purchase(const AttributionPurchase& attributes, const StoreOrder* order) = 0;
    // Revenue an ad paid, in US dollars, by the ad network that served it.
    virtual void adRevenue(std::string_view network, double revenueUsd) = 0;
};

// The current engine's attribution service (a FakeAttributionService unless one was installed).
AttributionService& attributionService();
void setAttributionService(std::unique_ptr<AttributionService> service);

}  // namespace eng
