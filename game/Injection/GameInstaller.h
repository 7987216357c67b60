#pragma once
// The game's own bindings of the game scene, installed beside the platform's: the marker manager (world
// assembly and entity creation), the particle manager and one factory per effect kind, each making a new
// copy of its template. The templates are the shipped ones (EffectTemplates) unless whoever builds the
// scene sets its own. The garden's managers come with the garden itself.
//
// Each world entity kind whose class is in the game is listed in `entityKinds`: its type key, its object
// template and its factory. The installer binds each factory and hands the marker manager one creation
// function per kind, so the map's markers and the saved records make that kind; a kind not listed makes
// nothing and its saved record stays.
//
// Held by the scene's container object; main thread only.
#include <vector>

#include "engine/Injection/Installer.h"
#include "game/Effects/EffectTemplates.h"

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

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

    // One world entity kind. `typeKey` is a literal ("TYPE_EGG"); `bind` binds the kind's template factory;
    // `make` asks it for a new entity.
    struct EntityKind {
        const char* typeKey = "";
        ObjectTemplate objectTemplate;
        void (*bind)(eng::Container&, const ObjectTemplate&, const char* field) = nullptr;
        VerrinGamePlatform::Entities::GameEntity* (*make)(eng::Container&) = nullptr;
    };
    // The kinds whose classes are in the game, with their shipped templates.
    static std::vector<EntityKind> DefaultEntityKinds();
    // The rewarded ad unit the ads library shows.
    static constexpr const char* RewardedAdUnitId = "glissom-rewarded";
    std::vector<EntityKind> entityKinds = DefaultEntityKinds();

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Glissom::Injection
