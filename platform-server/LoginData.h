#pragma once
// The login answer. A successful body is written to the "LOGIN_DATA" cache file before it is read,
// so the offline login can read it back.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"
#include "platform-server/UserAccountStruct.h"

namespace Stagehold {

class LoginData : public ReturnedData {
public:
    UserAccountStruct userAccount;
    std::string access_token;

    using ProcessLoginDelegate = std::function<void(LoginData&)>;

    explicit LoginData(ProcessLoginDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<LoginData>& m);

private:
    ProcessLoginDelegate _callback;
};

}  // namespace Stagehold
