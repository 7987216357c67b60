#pragma once
// The login scene's installer: binds the GDPR consent manager (also answering for IGDPRConsentSession),
// the version checker (also answering for the screens' IServerVersionChecker), the recovery list's entry
// factory, and the builder of the interface scene "LoginCoreView", whose host and screens' controller it
// injects from this container and whose graph comes from GraphFactory (the login flow graph unless a test
// gives its own).
#include "Gatewise/Core/Host/LoginCoreViewScene.h"
#include "engine/Injection/Installer.h"

namespace Gatewise {

class LoginCoreInstaller : public eng::Installer {
public:
    LoginCoreInstaller();

    LoginCoreViewScene::GraphFactory GraphFactory;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Gatewise
