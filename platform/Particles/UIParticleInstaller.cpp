/*
 * Binds the effect factory and a strategy for each template that is set. The effect factory's
 * lambda collects the strategies when the container runs it, so it can name types that are bound
 * further down. A new effect type needs both an entry in that list and a BindStrategy call.
 */
#include "platform/Particles/UIParticleInstaller.h"

#include <memory>
#include <vector>

#include "engine/Injection/Container.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Particles/UIClaimParticleStrategy.h"
#include "platform/Particles/UIGenericSparkleStrategy.h"
#include "platform/Particles/UIParticleEffectFactory.h"
#include "platform/Particles/UIPlantParticleStrategy.h"
#include "platform/Particles/UIRewardSparkleStrategy.h"
#include "platform/Particles/UISocialPointsClaimStrategy.h"
#include "platform/Particles/UISwipeParticleStrategy.h"

namespace VerrinGamePlatform::Particles {

namespace {

// Binds a strategy together with its nested Factory type, which ties the template to this strategy
// alone.
template <class Strategy>
void BindStrategy(eng::Container& container, const Installers::ObjectTemplate& effectTemplate,
                  const char* field) {
    // Returning before either binding leaves the strategy unknown to the container, so tryResolve
    // gives null for it and the effect factory skips it.
    if (!effectTemplate) return;
    container.bind<Strategy>();
    Installers::BindTemplateFactory<typename Strategy::Factory>(container, effectTemplate, field);
}

}  // namespace

void UIParticleInstaller::InstallBindings(eng::Container& container) {
    // The container has no list bindings: the factory gathers the strategies bound here, in this order.
    container.bind<UIParticleEffectFactory>().fromFactory([](eng::Container& c) {
        // tryResolve is used because a scene may leave templates unset. A strategy that is bound
        // but not listed here would never reach the effect factory.
        const std::vector<UIParticleEffectStrategyBase*> all = {
            c.tryResolve<UIGenericSparkleStrategy>(),  c.tryResolve<UISwipeParticleStrategy>(),
            c.tryResolve<UIClaimParticleStrategy>(),   c.tryResolve<UISocialPointsClaimStrategy>(),
            c.tryResolve<UIRewardSparkleStrategy>(),   c.tryResolve<UIPlantParticleStrategy>()};
        return std::make_unique<UIParticleEffectFactory>(all);
    });
    BindStrategy<UIGenericSparkleStrategy>(container, uiGenericSparkle, "uiGenericSparkle");
    BindStrategy<UISwipeParticleStrategy>(container, uiSwipeParticle, "uiSwipeParticle");
    BindStrategy<UIClaimParticleStrategy>(container, uiClaimParticle, "uiClaimParticle");
    BindStrategy<UISocialPointsClaimStrategy>(container, uiSocialPointsClaimParticle,
                                              "uiSocialPointsClaimParticle");
    BindStrategy<UIRewardSparkleStrategy>(container, uiRewardSparkle, "uiRewardSparkle");
    BindStrategy<UIPlantParticleStrategy>(container, uiPlantParticle, "uiPlantParticle");
}

}  // namespace VerrinGamePlatform::Particles
