#pragma once
// One counter's answer: "errors" and one counter object under the counter's key.
#include <functional>
#include <string>

#include "platform-server/PublicCounter.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class PublicCounterData : public ReturnedData {
public:
    bool success = false;
    std::string message;
    PublicCounter Counter;

    using ProcessPublicCounterDelegate = std::function<void(PublicCounterData&)>;

    explicit PublicCounterData(ProcessPublicCounterDelegate callback);
    // The request layer's callback (byte body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);

    // Errors from "errors", the counter from every other property (the last wins); a body that is
    // not a JSON object leaves the single code 0.
    void ReadCounterBody(const std::string& body);

    static void describe(eng::json::Members<PublicCounterData>& m);

private:
    ProcessPublicCounterDelegate _callback;
};

}  // namespace Stagehold
