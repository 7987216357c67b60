#pragma once
// The maker-account login answer. Its body is never logged.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class QuorrelLoginData : public ReturnedData {
public:
    std::string client_id;
    std::string player_id;
    bool email_sent = false;
    std::string error;
    std::string msg;

    using ProcessQuorrelLoginDelegate = std::function<void(QuorrelLoginData&)>;

    explicit QuorrelLoginData(ProcessQuorrelLoginDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<QuorrelLoginData>& m);

private:
    ProcessQuorrelLoginDelegate _callback;
};

}  // namespace Stagehold
