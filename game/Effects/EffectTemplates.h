#pragma once
// The shipped object templates of the garden's effects, one per effect kind: a root object carrying the
// effect's component, its renderers, labels and particle systems wired on children. Their look (sprites,
// fonts, particle settings) is art a scene may replace with templates of its own; the particle systems
// here play once, for a second. Stateless.
#include "platform/Installers/ObjectTemplate.h"

namespace Glissom::Effects {

class EffectTemplates {
public:
    using ObjectTemplate = VerrinGamePlatform::Installers::ObjectTemplate;

    static ObjectTemplate GenericSparkle();
    static ObjectTemplate FlashSparkle();
    static ObjectTemplate LeafParticle();
    static ObjectTemplate DustParticle();
    static ObjectTemplate ExpansionParticle();
    static ObjectTemplate CurrencyParticle();
    static ObjectTemplate CurrencyParticleUI();
    static ObjectTemplate GemParticle();
    static ObjectTemplate EventPointsParticle();
    static ObjectTemplate LabelParticle();
    static ObjectTemplate UIParticle();
    static ObjectTemplate UISpiralParticle();
    static ObjectTemplate SpeciesLight();
    static ObjectTemplate FuseEffect();
    static ObjectTemplate BurstEffect();
    static ObjectTemplate AoeBurstEffect();
    static ObjectTemplate BlackOut();
    static ObjectTemplate LightRay();
    static ObjectTemplate FlareEffect();
    static ObjectTemplate PulsingLight();
    static ObjectTemplate LeafBurstEffect();
    static ObjectTemplate FireworkSparkle();
    static ObjectTemplate CloudEffect();
};

}  // namespace Glissom::Effects
