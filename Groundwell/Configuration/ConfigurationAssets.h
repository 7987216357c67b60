#pragma once
// Reads the packaged configuration assets ("Configuration/<name>" among the resources) in the engine's
// field form over an object holding the defaults. A missing or unreadable asset keeps the defaults and
// is logged as an error.
#include <string>
#include <string_view>

#include "Groundwell/Core/CLog.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"

namespace Quorrel::Groundwell::Configuration {

class ConfigurationAssets {
public:
    template <class T>
    static bool Load(std::string_view name, T& asset) {
        const std::string path = "Configuration/" + std::string(name);
        auto text = eng::engine().resources().readText(path);
        if (!text) {
            Log::CLog::LogErrorFormat("[ConfigurationAssets] Missing configuration {0}", path);
            return false;
        }
        T read = asset;
        auto result = eng::json::fromJsonFieldOverwrite(*text, read);
        if (!result.ok()) {
            Log::CLog::LogErrorFormat("[ConfigurationAssets] Cannot read {0}: {1}", path, result.message());
            return false;
        }
        asset = std::move(read);
        return true;
    }
};

}  // namespace Quorrel::Groundwell::Configuration
