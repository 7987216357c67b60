#pragma once
// An older coin value particle, kept for its template: when it starts it rises by `height` over
// `moveDuration` (Elastic.Out); at the top a sparkle shows and the label shows `coinValue`; after
// `waitDuration` the icon and the label fade over `fadeDuration` and the object goes. Nothing in the
// particle manager makes one. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/UI/WorldText.h"

namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Effects {

class CoinParticle : public eng::Component {
public:
    class Factory : public eng::Factory<CoinParticle> {};
    using Inject = eng::Deps<Managers::GameParticleManager&>;

    eng::Ref<eng::SpriteRenderer> icon;
    eng::Ref<eng::WorldText> label;
    int coinValue = 0;
    float height = 1.0f;
    float moveDuration = 0.8f;
    float waitDuration = 2.0f;
    float fadeDuration = 1.0f;

    void Init(Managers::GameParticleManager& manager) { gameParticleManager = &manager; }

protected:
    void onStart() override;

    Managers::GameParticleManager* gameParticleManager = nullptr;
};

}  // namespace Glissom::Effects
