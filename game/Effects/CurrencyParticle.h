#pragma once
// A world value particle: an item icon that springs up with its amount and fades where it is (it changes
// no counter). SetupParticle loads the icon's sprite without being awaited; the engine starts the rise on
// its first update: up 1.4 over 1.2 s, a sparkle and the label at 0.625 s, a wait of 0.6 s, then the icon
// and label fade over 0.4 s and the object goes (2.2 s). A sprite that is not found leaves the icon
// empty; a load cut short (the particle destroyed first) applies nothing of the set-up. Made by the
// particle manager; main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "engine/UI/WorldText.h"

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Effects {

class CurrencyParticle : public eng::Component {
public:
    class Factory : public eng::Factory<CurrencyParticle> {};
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using Inject = eng::Deps<Managers::GameParticleManager&, AssetLoader&>;
    // Makes the routine that ends the particle once its wait is over.
    using Ending = std::function<eng::Routine()>;

    eng::Ref<eng::SpriteRenderer> icon;
    eng::Ref<eng::WorldText> label;
    int labelValue = 0;
    float height = 1.4f;
    float moveDuration = 1.2f;
    float waitDuration = 0.6f;
    float fadeDuration = 0.4f;

    void Init(Managers::GameParticleManager& gameParticleManager, AssetLoader& assetLoader);

    // Keeps the value at once; once the item's sprite has loaded: the sprite, the label's colour when
    // given, the icon's scale, the label moved by the offset (world), its font size when 0 or more.
    eng::Task<> SetupParticle(int value, std::string iconName, float iconScale,
                              std::optional<eng::Color> fontColor, eng::Vector3 labelOffset, float fontSize);

    virtual void OnStart(Ending fadeInRoutine, bool generateSparkle);
    virtual void SetSprite(std::shared_ptr<eng::Sprite> sprite);
    virtual void SetIconScale(eng::Vector3 scale);
    virtual std::string GetLabelValueText() const;

protected:
    void onStart() override;
    // Applies the loaded sprite and the rest of the set-up.
    void ApplySetup(std::shared_ptr<eng::Sprite> sprite, float iconScale, std::optional<eng::Color> fontColor,
                    eng::Vector3 labelOffset, float fontSize);
    // The fade of the icon's sprite to nothing, then the object goes.
    eng::Routine FadeIconAndGo();

    Managers::GameParticleManager* gameParticleManager = nullptr;
    AssetLoader* assetLoader = nullptr;

private:
    eng::Task<> LoadAndApply(std::string iconName, float iconScale, std::optional<eng::Color> fontColor,
                             eng::Vector3 labelOffset, float fontSize);
};

}  // namespace Glissom::Effects
