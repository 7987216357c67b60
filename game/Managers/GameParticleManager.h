#pragma once
// The one service through which game code makes short-lived effects: each operation makes a new effect
// from its template (through the effect's factory), sets it up, places it and returns it; the effect then
// runs and removes itself. Nothing is pooled or tracked, and there is no clean-up: an effect lives until
// its own sequence ends it or the scene goes. "In the effects layer" means placed by the map in the layer
// of `gameLayers` "effects" ("8") at the position, unturned and keeping its template's scale; a map
// without that layer leaves the effect where its template put it, outside every layer.
//
// A plain object, one per game scene, bound by the game's installer; what it holds is the scene's and
// outlives it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Maths/Vector3.h"
#include "engine/UI/Color.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/AoeBurstEffect.h"
#include "game/Effects/BlackOut.h"
#include "game/Effects/BurstEffect.h"
#include "game/Effects/CurrencyParticle.h"
#include "game/Effects/CurrencyParticleUI.h"
#include "game/Effects/DustParticle.h"
#include "game/Effects/EventPointsParticle.h"
#include "game/Effects/ExpansionParticle.h"
#include "game/Effects/FireworkSparkle.h"
#include "game/Effects/FlareEffect.h"
#include "game/Effects/FlashSparkle.h"
#include "game/Effects/FuseEffect.h"
#include "game/Effects/GenericSparkle.h"
#include "game/Effects/LabelParticle.h"
#include "game/Effects/LeafBurstEffect.h"
#include "game/Effects/LeafParticle.h"
#include "game/Effects/LightRay.h"
#include "game/Effects/PulsingLight.h"
#include "game/Effects/SpeciesLight.h"
#include "game/Effects/UIParticle.h"
#include "game/Effects/UISpiralParticle.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Managers {
class MapItem;
class MapManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GameParticleManager {
public:
    GameParticleManager() = default;
    GameParticleManager(const GameParticleManager&) = delete;
    GameParticleManager& operator=(const GameParticleManager&) = delete;

    using MapManager = VerrinGamePlatform::Managers::MapManager;
    using MapItem = VerrinGamePlatform::Managers::MapItem;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using CoroutineManager = Gatewise::CoroutineManager;
    using IAudioController = Quorrel::Audio::IAudioController;
    using Action = std::function<void()>;
    using Easement = std::function<float(float)>;

    using Inject = eng::Deps<
        Effects::GenericSparkle::Factory&, Effects::CurrencyParticle::Factory&,
        Effects::CurrencyParticleUI::Factory&, Effects::LeafParticle::Factory&,
        Effects::DustParticle::Factory&, Effects::ExpansionParticle::Factory&,
        Effects::SpeciesLight::Factory&, Effects::FuseEffect::Factory&, Effects::PulsingLight::Factory&,
        Effects::BurstEffect::Factory&, Effects::AoeBurstEffect::Factory&, Effects::UIParticle::Factory&,
        Effects::UISpiralParticle::Factory&, Effects::BlackOut::Factory&, Effects::LightRay::Factory&,
        MapManager&, AssetLoader&, CoroutineManager&, IAudioController&, Effects::FlareEffect::Factory&,
        Effects::FlashSparkle::Factory&, Effects::LabelParticle::Factory&, Effects::LeafBurstEffect::Factory&,
        Effects::FireworkSparkle::Factory&, Effects::EventPointsParticle::Factory&>;

    // The positions of the garden's drifting leaves and dust.
    static constexpr eng::Vector3 LeafPosition{0.0f, 33.0f, -4.0f};
    static constexpr eng::Vector3 DustPosition{0.0f, 18.0f, 0.0f};
    // The soft currency's label sits a little left of its icon, in a small font.
    static constexpr eng::Vector3 SCLabelOffset{-0.1f, 0.0f, 0.0f};
    static constexpr float SCFontSize = 8.0f;
    // A font size that keeps the template's.
    static constexpr float TemplateFontSize = -1.0f;
    // The collection book's burst follows its spiral after this long.
    static constexpr float BookBurstDelay = 1.0f;
    static constexpr const char* LightRaySprite = "nocterra_MidgroundRays_01";

    void Init(Effects::GenericSparkle::Factory& genericSparkleFactory,
              Effects::CurrencyParticle::Factory& currencyParticleFactory,
              Effects::CurrencyParticleUI::Factory& currencyParticleUIFactory,
              Effects::LeafParticle::Factory& leafParticleFactory,
              Effects::DustParticle::Factory& dustParticleFactory,
              Effects::ExpansionParticle::Factory& expansionParticleFactory,
              Effects::SpeciesLight::Factory& speciesLightFactory,
              Effects::FuseEffect::Factory& fuseEffectFactory,
              Effects::PulsingLight::Factory& pulsingLightFactory,
              Effects::BurstEffect::Factory& burstEffectFactory,
              Effects::AoeBurstEffect::Factory& aoeBurstEffectFactory,
              Effects::UIParticle::Factory& uiParticleFactory,
              Effects::UISpiralParticle::Factory& uiSpiralParticleFactory,
              Effects::BlackOut::Factory& blackOutFactory, Effects::LightRay::Factory& lightRayFactory,
              MapManager& mapManager, AssetLoader& assetLoader, CoroutineManager& coroutineManager,
              IAudioController& audioController, Effects::FlareEffect::Factory& flareEffectFactory,
              Effects::FlashSparkle::Factory& flashSparkleFactory,
              Effects::LabelParticle::Factory& labelParticleFactory,
              Effects::LeafBurstEffect::Factory& leafBurstEffectFactory,
              Effects::FireworkSparkle::Factory& fireworkSparkleFactory,
              Effects::EventPointsParticle::Factory& eventPointsParticleFactory);

    // The effects layer's id.
    static const std::string& EffectsLayer();

    // The garden's leaves and dust, in the effects layer; once per game scene.
    void StartEnvironmentalEffects();
    Effects::LeafParticle& CreateLeafParticle(eng::Vector3 position, const std::string& layerID);
    Effects::DustParticle& CreateDustParticle(eng::Vector3 position, const std::string& layerID);
    Effects::GenericSparkle& CreateGenericSparkle(eng::Vector3 position);
    Effects::FlashSparkle& CreateFlashSparkle(eng::Vector3 position);

    // The value particles; their sprites load after the call returns.
    Effects::CurrencyParticle& CreateCurrencyParticle(eng::Vector3 position, int value,
                                                      const std::string& spriteName, float scale,
                                                      std::optional<eng::Color> color,
                                                      eng::Vector3 labelOffset, float fontSize);
    Effects::CurrencyParticle& CreateSCParticle(eng::Vector3 position, int value);
    Effects::CurrencyParticle& CreateHCParticle(eng::Vector3 position, int value);
    Effects::CurrencyParticle& CreateScoreParticle(eng::Vector3 position, int value);
    // Made a child of the interface parent, keeping its world position.
    Effects::CurrencyParticle& CreateUICurrencyParticle(eng::SceneObject& parent, int value,
                                                        const std::string& spriteName, float scale,
                                                        std::optional<eng::Color> color);
    // The label waits for its caller's ManualStart.
    Effects::LabelParticle& CreateLabelParticle(eng::Vector3 position, const std::string& value,
                                                std::optional<eng::Color> color);
    Effects::EventPointsParticle& CreateEventPointsParticle(eng::Vector3 position, int value, float scale,
                                                            std::optional<eng::Color> color,
                                                            eng::Vector3 labelOffset, float fontSize,
                                                            int orderItemIndex, bool isVariant);

    // Without a parent in the effects layer; with one, its child (keeping the world position) at the
    // position as a local position.
    Effects::ExpansionParticle& CreateExpansionParticle(eng::Vector3 position, eng::SceneObject* parent);
    // The parent's child keeping its world position, then put at the world position and local scale.
    Effects::PulsingLight& CreatePulsingLight(eng::Vector3 position, eng::Vector3 scale,
                                              eng::SceneObject& parent);
    // The parent's child at the local position and scale, with its pulse set up.
    Effects::PulsingLight& CreatePulsingLight(eng::Vector3 position, eng::Vector3 scale,
                                              eng::SceneObject& parent, float fadeDuration, float alphaIn,
                                              float alphaOut, Easement easing,
                                              std::shared_ptr<eng::Sprite> sprite);

    // Absent actions stay unset.
    Effects::SpeciesLight& CreateSpeciesLight(eng::Vector3 position, eng::Vector3 scale,
                                              Effects::SpeciesMode mode, int sortingOrder,
                                              Action onCompleteIn = {}, Action onCompleteOut = {},
                                              Action onStartIn = {}, Action onStartOut = {});
    Effects::BurstEffect& CreateBurstEffect(eng::Vector3 position, Action onCompleteIn = {},
                                            Action onCompleteOut = {}, Action onStartIn = {},
                                            Action onStartOut = {});
    Effects::AoeBurstEffect& CreateAoeBurstEffect(eng::Vector3 position, float radiusSize,
                                                  Action onCompleteIn = {}, Action onCompleteOut = {},
                                                  Action onStartIn = {}, Action onStartOut = {});
    Effects::BlackOut& CreateBlackOut(eng::Vector3 position, Action onCompleteIn = {},
                                      Action onCompleteOut = {}, Action onStartIn = {},
                                      Action onStartOut = {});
    Effects::FuseEffect& CreateFuseEffect(eng::Vector3 position, float rotation);
    // Tracking: the parent's child at the offset, following it. Not tracking: in the effects layer at the
    // parent's world position plus the offset, left there.
    Effects::FlareEffect& CreateFlareEffect(eng::SceneObject& parent, Effects::FlareEffectTypes flareType,
                                            eng::Vector3 flareOffset, Action onComplete, bool tracking);
    Effects::LeafBurstEffect& CreateLeafBurstEffect(eng::Vector3 position);
    Effects::FireworkSparkle& CreateFireworkSparkle(eng::Vector3 position);
    // The interface bursts' rectangles; the caller parents and places them.
    eng::UiRect& CreateUIParticle();
    eng::UiRect& CreateUISpiralParticle();

    // The collection book's particles: the spiral at once and the burst a second later, each the parent's
    // child (not keeping its world position) at the interface position's x and y.
    void CollectionBookParticleAction(eng::SceneObject& parent, eng::Vector3 position);

    // Dresses the map item as a slowly shimmering ray, without being awaited: the material loads (cut
    // short when the item goes), then the fades run on the shared coroutine runner until it stops them.
    void CreateLightRay(MapItem& mapItem);

private:
    // Places the effect in the map's layer (unturned but for the rotation, keeping its template's scale).
    template <class T>
    T& InLayer(T& effect, eng::Vector3 position, const std::string& layerID, float rotation = 0.0f);
    // Stores the given actions (absent ones stay unset) and places the effect in the effects layer.
    template <class T>
    T& WithFades(T& effect, eng::Vector3 position, Action onCompleteIn, Action onCompleteOut,
                 Action onStartIn, Action onStartOut);
    static void PlaceUnder(eng::UiRect& rect, eng::SceneObject& parent, eng::Vector3 position);
    // What runs on the shared runner, which outlives this manager, reaches it only through this.
    using Self = std::weak_ptr<GameParticleManager*>;
    static eng::Task<> DressLightRay(Self self, eng::Ref<MapItem> mapItem);
    void FadeLightRay(eng::Ref<eng::SpriteRenderer> renderer);

    std::shared_ptr<GameParticleManager*> _self = std::make_shared<GameParticleManager*>(this);

    Effects::GenericSparkle::Factory* genericSparkleFactory = nullptr;
    Effects::CurrencyParticle::Factory* currencyParticleFactory = nullptr;
    Effects::CurrencyParticleUI::Factory* currencyParticleUIFactory = nullptr;
    Effects::LeafParticle::Factory* leafParticleFactory = nullptr;
    Effects::DustParticle::Factory* dustParticleFactory = nullptr;
    Effects::ExpansionParticle::Factory* expansionParticleFactory = nullptr;
    Effects::SpeciesLight::Factory* speciesLightFactory = nullptr;
    Effects::FuseEffect::Factory* fuseEffectFactory = nullptr;
    Effects::PulsingLight::Factory* pulsingLightFactory = nullptr;
    Effects::BurstEffect::Factory* burstEffectFactory = nullptr;
    Effects::AoeBurstEffect::Factory* aoeBurstEffectFactory = nullptr;
    Effects::UIParticle::Factory* uiParticleFactory = nullptr;
    Effects::UISpiralParticle::Factory* uiSpiralParticleFactory = nullptr;
    Effects::BlackOut::Factory* blackOutFactory = nullptr;
    Effects::LightRay::Factory* lightRayFactory = nullptr;
    // A component of the map root: held by handle.
    eng::Ref<MapManager> mapManager;
    AssetLoader* assetLoader = nullptr;
    // The runner is a component of the game scene: held by handle.
    eng::Ref<CoroutineManager> coroutineManager;
    IAudioController* audioController = nullptr;
    Effects::FlareEffect::Factory* flareEffectFactory = nullptr;
    Effects::FlashSparkle::Factory* flashSparkleFactory = nullptr;
    Effects::LabelParticle::Factory* labelParticleFactory = nullptr;
    Effects::LeafBurstEffect::Factory* leafBurstEffectFactory = nullptr;
    Effects::FireworkSparkle::Factory* fireworkSparkleFactory = nullptr;
    Effects::EventPointsParticle::Factory* eventPointsParticleFactory = nullptr;
};

}  // namespace Glissom::Managers
