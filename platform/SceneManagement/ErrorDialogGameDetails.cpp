/*
 * Fills the labels of a support panel once, at start, from the injected account provider and the
 * build settings. Init has to run before onStart, which reads the provider stored there. Each
 * label is reached through its handle and skipped when it is not there, so a partly wired panel
 * still shows the rest.
 */
#include "platform/SceneManagement/ErrorDialogGameDetails.h"

#include <string>

#include "Gatewise/ServerData/IAccountProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"

namespace VerrinGamePlatform::SceneManagement {

namespace {
const char* PlatformName(eng::RuntimePlatform platform) {
    switch (platform) {
        case eng::RuntimePlatform::Android:
            return "Android";
        case eng::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case eng::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
    }
    // A platform without a case above gives an empty name, so the label then reads only "Device
    // ID: ".
    return "";
}
}  // namespace

void ErrorDialogGameDetails::Init(Gatewise::IAccountProvider* accountProvider) {
    _accountProvider = accountProvider;
    eng::logInfo(std::string("AccountProvider is ") + (accountProvider != nullptr ? "NOT NULL" : "NULL"));
}

void ErrorDialogGameDetails::onStart() {
    // This text stays both when no provider was injected and when the local save's id is 0, which
    // counts as no login.
    std::string id = "Not logged in.";
    if (_accountProvider != nullptr)
        if (const std::uint32_t userGameId = _accountProvider->GetLocalSaveUserGameID(); userGameId != 0)
            id = std::to_string(userGameId);
    if (eng::Label* device = DeviceDetails.get())
        device->text = eng::format("Device ID: {0}", PlatformName(eng::engine().application().platform));
    if (eng::Label* player = PlayerID.get()) player->text = "PlayerID: " + id;
    // The device and player lines are filled by now; without build settings only the two labels
    // that need them are hidden.
    if (BuildConfiguration == nullptr) {
        if (eng::Label* details = Details.get()) details->sceneObject().setActive(false);
        if (eng::Label* version = GameVersion.get()) version->sceneObject().setActive(false);
        return;
    }
    if (eng::Label* version = GameVersion.get())
        version->text = eng::format("Version: {0}", BuildConfiguration->BuildNumber());
    if (eng::Label* details = Details.get())
        details->text = std::string("BuildType: ") +
                        (BuildConfiguration->EnableDeveloperFeatures ? "Development" : "Production") +
                        " - Server: " + (BuildConfiguration->UseStagingServer() ? "Staging" : "Production");
}

}  // namespace VerrinGamePlatform::SceneManagement
