#include "game/Injection/GameInstaller.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "audio/IAudioController.h"
#include "engine/Injection/Container.h"
#include "game/Effects/CloudEffect.h"
#include "game/Effects/GemParticle.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "game/Managers/IMiniEventWispSubmanager.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace Glissom::Injection {

using VerrinGamePlatform::Installers::BindTemplateFactory;
namespace E = Effects;

void GameInstaller::InstallBindings(eng::Container& container) {
    container.bind<Managers::GameParticleManager>();
    // World assembly and entity creation. No entity kind's class is in the game yet, so no kind has a
    // factory: a saved record of any kind stays in the save and makes nothing until its kind lands.
    container.bind<Managers::GameMarkerManager>();
    // The effects' factories, each from its field's template.
    BindTemplateFactory<E::GenericSparkle::Factory>(container, genericSparkle, "genericSparkle");
    BindTemplateFactory<E::CurrencyParticle::Factory>(container, currencyParticle, "currencyParticle");
    BindTemplateFactory<E::CurrencyParticleUI::Factory>(container, currencyParticleUI, "currencyParticleUI");
    BindTemplateFactory<E::GemParticle::Factory>(container, gemParticle, "gemParticle");
    BindTemplateFactory<E::LeafParticle::Factory>(container, leafParticle, "leafParticle");
    BindTemplateFactory<E::DustParticle::Factory>(container, dustParticle, "dustParticle");
    BindTemplateFactory<E::UIParticle::Factory>(container, uiParticle, "uiParticle");
    BindTemplateFactory<E::UISpiralParticle::Factory>(container, uiSpiralParticle, "uiSpiralParticle");
    BindTemplateFactory<E::ExpansionParticle::Factory>(container, expansionParticle, "expansionParticle");
    BindTemplateFactory<E::SpeciesLight::Factory>(container, speciesLight, "speciesLight");
    BindTemplateFactory<E::FuseEffect::Factory>(container, fuseEffect, "fuseEffect");
    BindTemplateFactory<E::BurstEffect::Factory>(container, burstEffect, "burstEffect");
    BindTemplateFactory<E::AoeBurstEffect::Factory>(container, aoeBurstEffect, "aoeBurstEffect");
    BindTemplateFactory<E::BlackOut::Factory>(container, blackOut, "blackOut");
    BindTemplateFactory<E::LightRay::Factory>(container, lightRay, "lightRay");
    BindTemplateFactory<E::FlareEffect::Factory>(container, flareEffect, "flareEffect");
    BindTemplateFactory<E::FlashSparkle::Factory>(container, flashSparkle, "flashSparkle");
    BindTemplateFactory<E::PulsingLight::Factory>(container, pulsingLight, "pulsingLight");
    BindTemplateFactory<E::LabelParticle::Factory>(container, labelParticle, "labelParticle");
    BindTemplateFactory<E::LeafBurstEffect::Factory>(container, leafBurstEffect, "leafBurstEffect");
    BindTemplateFactory<E::FireworkSparkle::Factory>(container, fireworkSparkle, "fireworkSparkle");
    BindTemplateFactory<E::CloudEffect::Factory>(container, cloudEffect, "cloudEffect");
    BindTemplateFactory<E::EventPointsParticle::Factory>(container, eventPointsParticle,
                                                         "eventPointsParticle");
}

}  // namespace Glissom::Injection
