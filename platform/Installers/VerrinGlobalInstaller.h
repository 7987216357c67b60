#pragma once
// The platform's project-wide composition root: what lives for the whole process and survives every scene
// switch and restart. Its steps run in the order of Steps(): the error dialog controller (made at once),
// the scene core, the games-service adapters (not yet in the platform), the misc values (made at once),
// the shared routine runner, touch and camera (components on new persistent objects "CoroutineUtility",
// "TouchManager" and "CameraManager", freed with the container), the target frame rate
// (VerrinConstants::FRAME_RATE), and the interface sound listener (not yet in the platform).
//
// Installing also registers the builder of the error dialog's scene "VerrinErrorDialogView" unless one is
// registered; the builder injects the view and its details panel (given the bound build settings) from
// this container while the container lives.
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Injection/Installer.h"
#include "platform/Installers/InstallStep.h"

namespace VerrinGamePlatform::Installers {

class VerrinGlobalInstaller : public eng::Installer {
public:
    using Step = InstallStep<VerrinGlobalInstaller, eng::Container>;

    void InstallBindings(eng::Container& container) override;
    static const std::vector<Step>& Steps();
};

}  // namespace VerrinGamePlatform::Installers
