#pragma once
// The OAuth token answer. A refusal ("invalid_request", "invalid_grant") reaches the callback as a
// success with the error texts set. Its body (tokens) is never logged.
#include <cstdint>
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class QuorrelLoginGetOAuthTokenData : public ReturnedData {
public:
    std::string access_token;
    std::string token_type;
    std::string refresh_token;
    std::int32_t expires_in = 0;
    std::string error;
    std::string error_description;

    using ProcessQuorrelLoginGetOAuthTokenDelegate = std::function<void(QuorrelLoginGetOAuthTokenData&)>;

    explicit QuorrelLoginGetOAuthTokenData(ProcessQuorrelLoginGetOAuthTokenDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<QuorrelLoginGetOAuthTokenData>& m);

private:
    ProcessQuorrelLoginGetOAuthTokenDelegate _callback;
};

}  // namespace Stagehold
