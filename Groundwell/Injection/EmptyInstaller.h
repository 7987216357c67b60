#pragma once
// An installer that binds nothing, for a scene that needs an installer slot without bindings.
#include "engine/Injection/Installer.h"

namespace Quorrel::Groundwell::Injection {

class EmptyInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container&) override {}
};

}  // namespace Quorrel::Groundwell::Injection
