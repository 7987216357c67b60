/*
 * Reads an OAuth token answer, including the bodies of failed requests, since a refusal explains
 * itself there. ProcessResponse may rewrite the stored status after reading the body, so the
 * callback sees the adjusted outcome and not always the one received.
 */
#include "platform-server/QuorrelLoginGetOAuthTokenData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Populate.h"

namespace Stagehold {

QuorrelLoginGetOAuthTokenData::QuorrelLoginGetOAuthTokenData(
    ProcessQuorrelLoginGetOAuthTokenDelegate callback)
    : _callback(std::move(callback)) {}

void QuorrelLoginGetOAuthTokenData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    const std::string body = BodyText(response);
    if (IsSuccessStatusCode) {
        Populate(*this, body, "QuorrelLoginGetOAuthTokenData");
    } else if (!body.empty()) {
        Populate(*this, body, "QuorrelLoginGetOAuthTokenData");
        // The body must be read first, as this test looks at the error text it fills. For example,
        // a 400 with "invalid_grant" reaches the callback as 200 with error set, while a 400 with
        // another error text stays a failure. Callers therefore check error before using
        // access_token.
        if (error == "invalid_request" || error == "invalid_grant") {
            StatusCode = 200;
            IsSuccessStatusCode = true;
        }
    } else {
        eng::logInfo("QuorrelLoginGetOAuthTokenData response:NULL");
    }
    if (_callback) _callback(*this);
}

void QuorrelLoginGetOAuthTokenData::describe(eng::json::Members<QuorrelLoginGetOAuthTokenData>& m) {
    m.base<ReturnedData>()
        .member("access_token", &QuorrelLoginGetOAuthTokenData::access_token)
        .member("token_type", &QuorrelLoginGetOAuthTokenData::token_type)
        .member("refresh_token", &QuorrelLoginGetOAuthTokenData::refresh_token)
        .member("expires_in", &QuorrelLoginGetOAuthTokenData::expires_in)
        .member("error", &QuorrelLoginGetOAuthTokenData::error)
        .member("error_description", &QuorrelLoginGetOAuthTokenData::error_description);
}

}  // namespace Stagehold
