#pragma once
// The close resource's answer: only the outcome and "errors".
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class CloseIAPResponse : public ReturnedData {
public:
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<CloseIAPResponse>& m);
};

}  // namespace Stagehold
