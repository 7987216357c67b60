#pragma once
// A session answer: the server's Unix time in seconds.
#include <cstdint>
#include <functional>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class SessionData : public ReturnedData {
public:
    std::uint32_t time = 0;
    std::int32_t version = 0;

    using SessionDelegate = std::function<void(SessionData&)>;

    explicit SessionData(SessionDelegate callback);
    // The request layer's callback (text body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    static void describe(eng::json::Members<SessionData>& m);

private:
    SessionDelegate _callback;
};

}  // namespace Stagehold
