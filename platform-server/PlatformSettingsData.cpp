/*
 * Turns the text of the settings document into a PlatformSettingsData and answers whether it
 * carries error codes. FromJson starts from a default object and lets the reader fill it through
 * the table in describe. The errors list filled there is what both HasErrors overloads look at,
 * and the offline one also changes it.
 */
#include "platform-server/PlatformSettingsData.h"

#include <algorithm>

#include "engine/Json/Json.h"

namespace Stagehold {

bool PlatformSettingsData::HasErrors() const {
    return !errors.empty();
}

// Only the first match of each code goes, so a repeat still counts: offline, {41, 43} becomes
// empty and gives false, while {41, 41} keeps one 41 and gives true. The removal lasts, so a later
// HasErrors() no longer sees the erased codes.
bool PlatformSettingsData::HasErrors(bool inOfflineMode) {
    if (inOfflineMode && HasErrors()) {
        for (std::int32_t code : {41, 43}) {
            auto found = std::find(errors.begin(), errors.end(), code);
            if (found != errors.end()) errors.erase(found);
        }
    }
    return HasErrors();
}

std::optional<PlatformSettingsData> PlatformSettingsData::FromJson(const std::string& json) {
    PlatformSettingsData data;
    // Keys without a field are ignored; a value of the wrong kind leaves its field at the default.
    eng::json::ReadOptions options;
    options.onError = [](const eng::json::ReadError&) { return true; };
    // A failed read drops the partly filled object, so the caller never gets half a document from
    // it.
    if (!eng::json::fromJsonFieldOverwrite(json, data, options).ok()) return std::nullopt;
    return data;
}

// The strings are the document's keys: a field may be renamed freely, but a changed string stops
// its key from being read.
void PlatformSettingsData::describe(eng::json::Members<PlatformSettingsData>& m) {
    m.member("dlc_url", &PlatformSettingsData::dlc_url)
        .member("errors", &PlatformSettingsData::errors)
        .member("id", &PlatformSettingsData::id)
        .member("maintenance", &PlatformSettingsData::maintenance)
        .member("name", &PlatformSettingsData::name)
        .member("version", &PlatformSettingsData::version)
        .member("updated_on", &PlatformSettingsData::updated_on)
        .member("update_desc", &PlatformSettingsData::update_desc)
        .member("store_url_amazon", &PlatformSettingsData::store_url_amazon)
        .member("store_url_android", &PlatformSettingsData::store_url_android)
        .member("store_url_ios", &PlatformSettingsData::store_url_ios)
        .member("store_url_web", &PlatformSettingsData::store_url_web)
        .member("time", &PlatformSettingsData::time)
        .member("max_analytics_version_amazon", &PlatformSettingsData::max_analytics_version_amazon)
        .member("max_analytics_version_android", &PlatformSettingsData::max_analytics_version_android)
        .member("max_analytics_version_ios", &PlatformSettingsData::max_analytics_version_ios)
        .member("min_version_amazon", &PlatformSettingsData::min_version_amazon)
        .member("min_version_android", &PlatformSettingsData::min_version_android)
        .member("min_version_ios", &PlatformSettingsData::min_version_ios)
        .member("recommended_version_amazon", &PlatformSettingsData::recommended_version_amazon)
        .member("recommended_version_android", &PlatformSettingsData::recommended_version_android)
        .member("recommended_version_ios", &PlatformSettingsData::recommended_version_ios)
        .member("settings", &PlatformSettingsData::settings);
}

}  // namespace Stagehold
