#pragma once
// The cross-game news answer ("news_items"); malformed entries are left out with a warning.
#include <functional>
#include <vector>

#include "platform-server/GlobalNewsItem.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class GlobalNewsData : public ReturnedData {
public:
    using ProcessGlobalNewsDelegate = std::function<void(GlobalNewsData&)>;

    std::vector<GlobalNewsItem> globalNewsItems;

    explicit GlobalNewsData(ProcessGlobalNewsDelegate callback);
    // The request layer's callback (text body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

private:
    ProcessGlobalNewsDelegate _callback;
};

}  // namespace Stagehold
