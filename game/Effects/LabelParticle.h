#pragma once
// A floating text: nothing happens until ManualStart; then it rises 2 over 0.8 s, shows its text at
// 0.25 s, waits 2 s, fades its text over 1 s and goes (3.8 s; SetDurations changes the three times
// beforehand). Made by the particle manager; main thread only.
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Color.h"
#include "engine/UI/WorldText.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Effects {

class LabelParticle : public eng::Component {
public:
    class Factory : public eng::Factory<LabelParticle> {};
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using Inject = eng::Deps<Managers::GameParticleManager&, AssetLoader&>;

    eng::Ref<eng::WorldText> label;
    std::string labelValue;
    float height = 2.0f;
    float moveDuration = 0.8f;
    float waitDuration = 2.0f;
    float fadeDuration = 1.0f;

    void Init(Managers::GameParticleManager& manager, AssetLoader& loader);
    // Keeps the text (written only when it shows) and sets the label's colour when given.
    void SetupParticle(std::string value, std::optional<eng::Color> fontColor);
    void SetDurations(float move, float wait, float fade);
    void ManualStart();

private:
    Managers::GameParticleManager* gameParticleManager = nullptr;
    AssetLoader* assetLoader = nullptr;
};

}  // namespace Glissom::Effects
