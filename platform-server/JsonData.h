#pragma once
// An answer kept as its body text, unparsed; every successful body is also written to the settings
// cache file (key "SETTINGS"), whatever call it answers.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class JsonData : public ReturnedData {
public:
    using ProcessJsonDelegate = std::function<void(JsonData&)>;

    std::string jsonString;

    explicit JsonData(ProcessJsonDelegate callback);
    // The request layer's callback (text body).
    void ProcessResponse(const eng::HttpResponse& response);

private:
    ProcessJsonDelegate _callback;
};

}  // namespace Stagehold
