#pragma once
// The game's news answer. A malformed entry is left out with a warning; a body that is not JSON gives
// the single code 5 (ERROR_MAILITEM_NOT_FOUND) and the entries built before.
#include <functional>
#include <vector>

#include "platform-server/NewsItem.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class NewsData : public ReturnedData {
public:
    using ProcessNewsDelegate = std::function<void(NewsData&)>;

    std::vector<NewsItem> newsItems;

    explicit NewsData(ProcessNewsDelegate callback);
    // The request layer's callback (text body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

private:
    ProcessNewsDelegate _callback;
};

}  // namespace Stagehold
