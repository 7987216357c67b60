#pragma once
// An answer without payload: the HTTP outcome and the error codes.
#include <functional>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class EmptyData : public ReturnedData {
public:
    using EmptyDataDelegate = std::function<void(EmptyData&)>;

    explicit EmptyData(EmptyDataDelegate callback);
    // The request layer's callback (byte body).
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<EmptyData>& m);

private:
    EmptyDataDelegate _callback;
};

}  // namespace Stagehold
