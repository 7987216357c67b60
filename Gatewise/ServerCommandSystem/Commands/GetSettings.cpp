#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"

#include <cstdint>
#include <optional>

#include "engine/Json/Value.h"
#include "platform-server/IPlatformServer.h"

namespace Stagehold::ServerCommands {

void GetSettings::DoExecute() {
    Server().GetSettings(ResponseHandler<JsonData>());
}

bool GetSettings::IsJSONValid(const ReturnedData* response) {
    const auto* json = dynamic_cast<const JsonData*>(response);
    return json != nullptr && !json->jsonString.empty();
}

void GetSettings::CacheStatus(const std::shared_ptr<ReturnedData>& response) {
    // The answer is kept as text, unparsed; its error codes count as every other answer's do, so an
    // answer that carries them is never taken for settings.
    if (auto* json = dynamic_cast<JsonData*>(response.get()); json != nullptr && !json->jsonString.empty()) {
        if (std::optional<eng::json::Value> body = eng::json::Value::parse(json->jsonString)) {
            for (std::int32_t code : ReturnedData::ErrorCodesIn(*body)) json->errors.push_back(code);
        }
    }
    ServerCommand::CacheStatus(response);
    _hasJSON = IsJSONValid(response.get());
    _platformSettingsData.reset();
    if (_hasJSON)
        _platformSettingsData =
            Stagehold::PlatformSettingsData::FromJson(static_cast<const JsonData&>(*response).jsonString);
    // A text that does not read as settings counts as no settings, so the retry policy goes on.
    if (!_platformSettingsData) _hasJSON = false;
    _maintenanceActive = _hasJSON && _platformSettingsData->maintenance;
}

bool GetSettings::ContainsRestartWorthyError(const ReturnedData* response) const {
    return ServerCommand::ContainsRestartWorthyError(response) || _maintenanceActive;
}

bool GetSettings::HasError(const ReturnedData* response) const {
    return ServerCommand::HasError(response) || !_hasJSON || _maintenanceActive;
}

}  // namespace Stagehold::ServerCommands
