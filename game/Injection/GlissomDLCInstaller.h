#pragma once
// The project-wide installer that hands the login flow the game's loader of its downloaded values: the
// login's asset step asks for IDLCAssetLoader, answered by one DLCAssetLoader made on first need over
// the project's misc values.
#include "engine/Injection/Installer.h"

namespace Glissom::Injection {

class GlissomDLCInstaller : public eng::Installer {
public:
    void InstallBindings(eng::Container& container) override;
};

}  // namespace Glissom::Injection
