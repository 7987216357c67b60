#include "local-server/Http/BodyLimits.h"

#include <array>

namespace glissom::server {
namespace {

// The platform resources that take no credentials, and the error reports, which need none.
constexpr std::array<std::string_view, 4> kOpenResources = {"loginNative", "settings", "user/findByDeviceId",
                                                            "v2/logs/log"};

}  // namespace

std::size_t BodyLimits::forPath(std::string_view path, std::string_view apiName) {
    constexpr std::string_view kPlatform = "/platform/";
    constexpr std::string_view kApi = "/api/";
    if (path.substr(0, kPlatform.size()) != kPlatform) {
        return kSmall;
    }
    path.remove_prefix(kPlatform.size());
    if (path.substr(0, apiName.size()) != apiName || path.substr(apiName.size(), kApi.size()) != kApi) {
        return kSmall;
    }
    const std::string_view resource = path.substr(apiName.size() + kApi.size());
    if (resource == "user") {
        return kSave;
    }
    for (std::string_view open : kOpenResources) {
        if (resource == open) {
            return kSmall;
        }
    }
    return kSignedIn;
}

}  // namespace glissom::server
