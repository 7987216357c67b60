#pragma once
// The game's own bindings of the game scene, installed beside the platform's: the marker manager (world
// assembly and entity creation), the particle manager and one factory per effect kind, each making a new
// copy of its template. The templates are the shipped ones (EffectTemplates) unless whoever builds the
// scene sets its own. The garden's managers come with the garden itself, and each entity kind's factory
// with its class.
//
// Held by the scene's container object; main thread only.
#include "engine/Injection/Installer.h"
#include "game/Effects/EffectTemplates.h"

namespace Glissom::Injection {

class GameInstaller : public eng::Installer {
public:
    using ObjectTemplate = VerrinGamePlatform::Installers::ObjectTemplate;
    using Templates = Effects::EffectTemplates;

    ObjectTemplate genericSparkle = Templates::GenericSparkle();
    ObjectTemplate currencyParticle = Templates::CurrencyParticle();
    ObjectTemplate currencyParticleUI = Templates::CurrencyParticleUI();
    ObjectTemplate gemParticle = Templates::GemParticle();
    ObjectTemplate leafParticle = Templates::LeafParticle();
    ObjectTemplate dustParticle = Templates::DustParticle();
    ObjectTemplate uiParticle = Templates::UIParticle();
    ObjectTemplate uiSpiralParticle = Templates::UISpiralParticle();
    ObjectTemplate expansionParticle = Templates::ExpansionParticle();
    ObjectTemplate speciesLight = Templates::SpeciesLight();
    ObjectTemplate fuseEffect = Templates::FuseEffect();
    ObjectTemplate burstEffect = Templates::BurstEffect();
    ObjectTemplate aoeBurstEffect = Templates::AoeBurstEffect();
    ObjectTemplate blackOut = Templates::BlackOut();
    ObjectTemplate lightRay = Templates::LightRay();
    ObjectTemplate flareEffect = Templates::FlareEffect();
    ObjectTemplate flashSparkle = Templates::FlashSparkle();
    ObjectTemplate pulsingLight = Templates::PulsingLight();
    ObjectTemplate labelParticle = Templates::LabelParticle();
    ObjectTemplate leafBurstEffect = Templates::LeafBurstEffect();
    ObjectTemplate fireworkSparkle = Templates::FireworkSparkle();
    ObjectTemplate cloudEffect = Templates::CloudEffect();
    ObjectTemplate eventPointsParticle = Templates::EventPointsParticle();

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Glissom::Injection
