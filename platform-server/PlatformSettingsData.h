#pragma once
// The platform settings document, read in the field form: keys without a field are ignored and a
// missing key leaves its field at the default.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/InnerSettings.h"

namespace Stagehold {

class PlatformSettingsData {
public:
    std::string dlc_url;
    std::vector<std::int32_t> errors;
    std::int32_t id = 0;
    bool maintenance = false;
    std::string name;
    std::int32_t version = 0;
    std::int64_t updated_on = 0;
    std::string update_desc;
    std::string store_url_amazon;
    std::string store_url_android;
    std::string store_url_ios;
    std::string store_url_web;
    std::int64_t time = 0;
    float max_analytics_version_amazon = 0;
    float max_analytics_version_android = 0;
    float max_analytics_version_ios = 0;
    float min_version_amazon = 0;
    float min_version_android = 0;
    float min_version_ios = 0;
    float recommended_version_amazon = 0;
    float recommended_version_android = 0;
    float recommended_version_ios = 0;
    std::optional<InnerSettings> settings;

    bool HasErrors() const;
    // Offline, one 41 and one 43 are first taken out of errors itself.
    bool HasErrors(bool inOfflineMode);

    // The document read from text; nothing when it does not read.
    static std::optional<PlatformSettingsData> FromJson(const std::string& json);

    static void describe(eng::json::Members<PlatformSettingsData>& m);
};

}  // namespace Stagehold
