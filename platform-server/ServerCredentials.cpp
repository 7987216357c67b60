/*
 * Puts the held device id and access token on a request as headers, after checking that the ones
 * the caller insists on are there.
 */
#include "platform-server/ServerCredentials.h"

#include "engine/Runtime/InvalidOperationException.h"
#include "platform-server/RequestHandler.h"

namespace Stagehold {

void ServerCredentials::ApplyCredentials(RequestHandler& handler, bool enforceDeviceId,
                                         bool enforceAccessToken) const {
    if (!_deviceId && enforceDeviceId) {
        throw eng::InvalidOperationException("Attempt to perform API call without device id.");
    }
    if (!_accessToken && enforceAccessToken) {
        throw eng::InvalidOperationException(
            "Attempt to perform protected API call without login credentials.");
    }
    if (_deviceId) handler.SetHeader("device-id", *_deviceId);
    // A held token is sent even when it is not enforced; the flags decide about failing, not about
    // sending.
    if (_accessToken) handler.SetHeader("Authorization", "Bearer " + *_accessToken);
}

}  // namespace Stagehold
