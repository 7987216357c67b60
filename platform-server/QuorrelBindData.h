#pragma once
// The maker-account profile (bind) answer. Its body is never logged.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class QuorrelBindData : public ReturnedData {
public:
    std::string account_id;
    std::string language;

    using ProcessQuorrelBindDelegate = std::function<void(QuorrelBindData&)>;

    explicit QuorrelBindData(ProcessQuorrelBindDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<QuorrelBindData>& m);

private:
    ProcessQuorrelBindDelegate _callback;
};

}  // namespace Stagehold
