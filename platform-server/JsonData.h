#pragma once
// An answer kept as its body text, unparsed. Only the settings call's answer is also written to the
// settings cache file (key "SETTINGS"), for the offline start; other JSON-data calls leave it alone.
#include <functional>
#include <string>

#include "platform-server/ReturnedData.h"

namespace Stagehold {

class JsonData : public ReturnedData {
public:
    using ProcessJsonDelegate = std::function<void(JsonData&)>;

    std::string jsonString;
    // Set by the settings call alone.
    bool WritesSettingsCache = false;

    explicit JsonData(ProcessJsonDelegate callback);
    // The request layer's callback (text body).
    void ProcessResponse(const eng::HttpResponse& response);

private:
    ProcessJsonDelegate _callback;
};

}  // namespace Stagehold
