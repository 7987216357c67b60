#pragma once
// The bootstrap of the scene that opens the application: once the scene core is injected (right after
// the component is made) it starts the core's one-time start-up without waiting; a failure of the start-up
// loop is logged as an exception. The core is the
// project container's and outlives every scene; what it starts runs on the core's own lifetime.
#include "engine/Injection/Deps.h"
#include "engine/Scene/Component.h"

namespace VerrinGamePlatform::SceneManagement {

class VerrinGameCore;

class BootStrapCore : public eng::Component {
public:
    using Inject = eng::Deps<VerrinGameCore&>;

    void Init(VerrinGameCore& gameCore);

private:
    VerrinGameCore* _verrinGameCore = nullptr;
};

}  // namespace VerrinGamePlatform::SceneManagement
