#include "Gatewise/ServerCommandSystem/Commands/GetSettings.h"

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
