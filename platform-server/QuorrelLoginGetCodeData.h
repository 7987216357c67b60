#pragma once
// The authorisation-code answer. Its body is never logged.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class QuorrelLoginGetCodeData : public ReturnedData {
public:
    std::string client_id;
    std::string player_id;
    std::string code;
    std::string redirect_uri;

    using ProcessQuorrelLoginGetCodeDelegate = std::function<void(QuorrelLoginGetCodeData&)>;

    explicit QuorrelLoginGetCodeData(ProcessQuorrelLoginGetCodeDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<QuorrelLoginGetCodeData>& m);

private:
    ProcessQuorrelLoginGetCodeDelegate _callback;
};

}  // namespace Stagehold
