#include "platform-server/JsonData.h"

#include <utility>

#include "engine/Http/HttpResponse.h"
#include "platform-server/Constants.h"
#include "platform-server/ReturnedDataSerialiser.h"

namespace Stagehold {

JsonData::JsonData(ProcessJsonDelegate callback) : _callback(std::move(callback)) {
    cacheFileName = Constants::CacheFileNames().at("SETTINGS");
}

// The callback runs on failure too, but then jsonString is not filled and the cache file is not
// written, so a failed settings call leaves the last stored settings in place.
void JsonData::ProcessResponse(const eng::HttpResponse& response) {
    CacheResult(response);
    if (IsSuccessStatusCode) {
        jsonString = BodyText(response);
        if (WritesSettingsCache) ReturnedDataSerialiser().Serialise(jsonString, cacheFileName);
    }
    if (_callback) _callback(*this);
}

}  // namespace Stagehold
