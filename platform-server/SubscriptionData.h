#pragma once
// A newsletter subscription answer.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class SubscriptionData : public ReturnedData {
public:
    bool success = false;
    std::string message;

    using SubscriptionDelegate = std::function<void(SubscriptionData&)>;

    explicit SubscriptionData(SubscriptionDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<SubscriptionData>& m);

private:
    SubscriptionDelegate _callback;
};

}  // namespace Stagehold
