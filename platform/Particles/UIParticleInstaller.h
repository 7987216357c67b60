#pragma once
// A scene's interface particle bindings: the effect factory, and for each effect template the scene sets
// its strategy and the strategy's template factory. A template left unset leaves its type without a
// strategy (playing it warns and gives nothing).
#include "engine/Injection/Installer.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Particles {

class UIParticleInstaller : public eng::Installer {
public:
    Installers::ObjectTemplate uiGenericSparkle;
    Installers::ObjectTemplate uiSwipeParticle;
    Installers::ObjectTemplate uiClaimParticle;
    Installers::ObjectTemplate uiSocialPointsClaimParticle;
    Installers::ObjectTemplate uiRewardSparkle;
    Installers::ObjectTemplate uiPlantParticle;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace VerrinGamePlatform::Particles
