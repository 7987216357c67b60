#pragma once
// An object template an installer references: the name its copies take and what fills each new copy's
// root. An empty template (no builder) stands for a reference left unset in the scene.
#include <string>

#include "engine/Content/AssetDatabase.h"

namespace VerrinGamePlatform::Installers {

struct ObjectTemplate {
    std::string name;
    eng::AssetDatabase::TemplateBuilder build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace VerrinGamePlatform::Installers
