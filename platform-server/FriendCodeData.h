#pragma once
// A friend-code answer. expires is the server's date text as it came.
#include <cstdint>
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class FriendCodeData : public ReturnedData {
public:
    std::string code;
    std::int32_t num_uses = 0;
    std::string expires;

    using ProcessFriendCodeDelegate = std::function<void(FriendCodeData&)>;

    explicit FriendCodeData(ProcessFriendCodeDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<FriendCodeData>& m);

private:
    ProcessFriendCodeDelegate _callback;
};

}  // namespace Stagehold
