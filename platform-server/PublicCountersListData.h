#pragma once
// Several counters by key.
#include <functional>
#include <map>
#include <string>

#include "platform-server/PublicCounter.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class PublicCountersListData : public ReturnedData {
public:
    bool success = false;
    std::string message;
    std::map<std::string, PublicCounter> counters;

    using ProcessPublicCountersListDelegate = std::function<void(PublicCountersListData&)>;

    explicit PublicCountersListData(ProcessPublicCountersListDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    // The counter's value, or 0 when there is none under the key.
    std::int32_t GetCounterValue(const std::string& key) const;

    static void describe(eng::json::Members<PublicCountersListData>& m);

private:
    ProcessPublicCountersListDelegate _callback;
};

}  // namespace Stagehold
