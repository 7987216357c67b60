#pragma once
// The details panel of the error dialog, for support: the device's platform, the player's id from the
// local save, and the build and server kind when the build settings are set. Filled once, when the
// dialog's scene has been built and injected (at its start). The account provider and the build settings
// outlive the dialog; the labels are held by handle.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"

namespace Gatewise {
class IAccountProvider;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace VerrinGamePlatform::SceneManagement {

class ErrorDialogGameDetails : public eng::Component {
public:
    using Inject = eng::Deps<eng::Optional<Gatewise::IAccountProvider>>;

    Quorrel::Forgewright::BuildConfiguration* BuildConfiguration = nullptr;
    eng::Ref<eng::Label> GameVersion;
    eng::Ref<eng::Label> Details;
    eng::Ref<eng::Label> PlayerID;
    eng::Ref<eng::Label> DeviceDetails;

    void Init(Gatewise::IAccountProvider* accountProvider);

protected:
    void onStart() override;

private:
    Gatewise::IAccountProvider* _accountProvider = nullptr;
};

}  // namespace VerrinGamePlatform::SceneManagement
