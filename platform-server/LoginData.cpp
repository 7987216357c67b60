/*
 * Turns a login response into account data and hands itself to the callback. Control runs from
 * CacheResult through the success test to the raw body, which is saved and then read into this
 * object. The callback gets the object by reference on failure too, so it must check the outcome
 * itself.
 */
#include "platform-server/LoginData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Logging/Log.h"
#include "platform-server/Constants.h"
#include "platform-server/Populate.h"
#include "platform-server/ReturnedDataSerialiser.h"

namespace Stagehold {

LoginData::LoginData(ProcessLoginDelegate callback) : _callback(std::move(callback)) {
    cacheFileName = Constants::CacheFileNames().at("LOGIN_DATA");
}

void LoginData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        const std::string body = BodyText(response);
        ReturnedDataSerialiser().Serialise(body, cacheFileName);
        Populate(*this, body, "LoginData");
    }
    if (_callback) _callback(*this);
}

void LoginData::describe(eng::json::Members<LoginData>& m) {
    m.base<ReturnedData>()
        .member("userAccount", &LoginData::userAccount)
        .member("access_token", &LoginData::access_token);
}

}  // namespace Stagehold
