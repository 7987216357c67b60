#pragma once
// Fetches the platform settings and reads them itself: a text that is missing, empty or does not read
// as settings is an error within the retry policy, the error codes the text carries are the answer's,
// and settings with the maintenance flag end the command with Restart.
#include <optional>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "platform-server/PlatformSettingsData.h"

namespace Stagehold::ServerCommands {

class GetSettings : public ServerCommand {
public:
    using ServerCommand::HasError;
    using ServerCommand::ServerCommand;

    bool HasJSON() const { return _hasJSON; }
    bool MaintenanceActive() const { return _maintenanceActive; }
    // The settings of the last answer; empty when it had none.
    const std::optional<Stagehold::PlatformSettingsData>& PlatformSettingsData() const {
        return _platformSettingsData;
    }

protected:
    void DoExecute() override;
    void CacheStatus(const std::shared_ptr<ReturnedData>& response) override;
    bool ContainsRestartWorthyError(const ReturnedData* response) const override;
    bool HasError(const ReturnedData* response) const override;

private:
    static bool IsJSONValid(const ReturnedData* response);

    bool _hasJSON = false;
    bool _maintenanceActive = false;
    std::optional<Stagehold::PlatformSettingsData> _platformSettingsData;
};

}  // namespace Stagehold::ServerCommands
