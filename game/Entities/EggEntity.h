#pragma once
// The egg: the life cycle's first stage. A summoned egg waits on a wall-clock timer that the egg buffs
// shorten or lengthen while they last; a laid or given egg is made ready before it starts. Once ready, a
// tap hatches it into a caterpillar of its species, which keeps the egg's creature id.
//
// The wait is kept unbuffed: each change of the egg buff sets the wait to ceil(unbuffed wait × the
// current multiplier), so overlapping buffs never compound and their end restores the unbuffed wait.
// A saved egg whose species the game database lacks is logged and leaves the garden at once, its saved
// record kept for a later version of the data.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to
// it and its waits are its own routines, so none outlives it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

namespace Glissom::Entities {

class EggEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<EggEntity> {};

    using Inject = EntityDeps<Managers::GameMarkerManager&, eng::Optional<Managers::GameParticleManager>>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
              Base&&... base) {
        _gameMarkerManager = &gameMarkerManager;
        _gameParticleManager = gameParticleManager;
        GameEntity::Init(std::forward<Base>(base)...);
    }

    // The kind's shipped template: the egg's skeleton with its clips and a skin per rarity.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Run at the end of the start-up.
    Action OnInit;
    // A wait chosen by the creator, used when set (and by a ready egg).
    bool WaitTimeSetManually = false;
    std::int32_t ManualWaitTime = 0;

    static constexpr const char* _animationName = "Egg";
    static constexpr eng::Vector3 timerOffset{0.0f, -0.7f, 0.0f};
    static constexpr eng::Vector3 reticleOffset{0.0f, 0.7f, 0.0f};
    static constexpr eng::Vector3 flareOffset{0.0f, 0.7f, 1.0f};
    static constexpr eng::Vector3 caterpillarSpawnOffset{0.0f, 0.3f, 0.0f};

    bool ReadyToHatch() const { return readyToHatch; }
    bool Hatching() const { return hatching; }
    // The wait before any egg buff.
    double UnbuffedWaitTime() const { return _unbuffedWaitTime; }

    // Ready from now on, also after a reload (the stamp becomes 0).
    void SetEggReadyToBeHatched();
    void OnTimerComplete() override;
    void OnStatusPanelSpotlight(bool hasSpotlight) override;

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);
    // A tap the incubator forwards: the same as a touch that ends on the egg.
    bool ExternalTouchCall(eng::Vector2 touchPosition) { return OnTouchUp(touchPosition); }

    // The species' name once discovered, else the unknown species' text.
    std::string GetSpeciesName() const;
    void SetUpEggStatusPanel();
    // The panel's two hurries: hard currency (free while the tutorial's free hurries last), and a video.
    void HurryWithHC();
    void VideoHurry();
    void HandleBuffActivation(std::string buffID);

    void ReadySequence();
    // The incubator's summon: rising, floating, the fall (whose end runs the action) and resting.
    void PlaySummonSequence(Action onSequenceComplete);
    // After 1 s a drop from start to end with a squash, then the timer toast and the action.
    void AnimateToPoint(Action onSequenceComplete, eng::Vector3 startPos, eng::Vector3 endPos);

protected:
    void onStart() override;

private:
    void Flare();
    void OnCleanupEgg();
    void OnHatchAnimationEnded();
    void SpawnCaterpillar();
    void ShowReticle(bool visible);
    // Writes the record's start stamp into the creature list's copy.
    void SaveRecord();

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> speciesItem;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> reticle;
    bool readyToHatch = false;
    bool hatching = false;
    bool _hatchingInIncubator = false;
    float _cachedMultiplier = 1.0f;
    double _unbuffedWaitTime = 0.0;
    eng::Connection _abilityConnection;
};

}  // namespace Glissom::Entities
