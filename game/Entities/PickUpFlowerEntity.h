#pragma once
// An attraction flower lying in the garden on a butterfly slot. A tap collects it into the flower
// inventory, together with every other pick-up flower saved at the same spot (one a second, the tapped one
// last). Abilities of other entities collect it several times over, raise it to the next or the top
// percentage tier, or burst it for an even chance at 1 hard currency.
//
// Every change of saved state happens in the frame that decides it: the inventory gains the flowers in
// the collecting frame, and a gamble's payout and the flower's leaving the garden count land in the frame
// its shake ends, so a save at any frame holds each flower exactly once (in the garden or in the
// inventory). The record leaves the save when the flower's own end cleans it up.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it
// and its waits are its own routines and tasks, so none outlives it. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class AbilityManager;
}
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class PickUpFlowerEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<PickUpFlowerEntity> {};
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;

    // Without the loader the flower shows no picture; without the particles no effects; without the
    // ability rules no multiplier (1) and no target selection.
    using Inject = EntityDeps<eng::Optional<AssetLoader>, eng::Optional<Managers::GameParticleManager>,
                              eng::Optional<AbilityManager>>;
    template <class... Base>
    void Init(AssetLoader* assetLoader, Managers::GameParticleManager* gameParticleManager,
              AbilityManager* abilityManager, Base&&... base) {
        InitOwn(assetLoader, gameParticleManager, abilityManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(AssetLoader* assetLoader, Managers::GameParticleManager* gameParticleManager,
                 AbilityManager* abilityManager);

    // The kind's shipped template: the entity and its touch box on the root, the picture as its first
    // child "Sprite", and an animator with the "PulseFlower" state.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr float RISE_TIME = 0.2f;
    static constexpr float HOLD_TIME = 0.4f;
    static constexpr float FADE_TIME = 0.15f;

    eng::Vector3 animateStartPos;
    eng::Vector3 animateEndPos;
    eng::Vector3 flowerScale{1.0f, 1.0f, 1.0f};
    eng::Vector3 _spawnOffset;
    eng::RoutineHandle pulseCoroutine;
    eng::Ref<eng::SpriteRenderer> flowerSprite;
    eng::Ref<eng::Animator> flowerAnimator;

    const std::string& FlowerID() const;
    // Collects this flower: false, changing nothing, when it is not interactable (already collecting, or
    // blocked by an entity in transit or an ability in use).
    bool CollectFlower();
    // One tier up, or to the top; nothing at the top tier.
    void UpgradeFlower();
    void UpgradeFlowerMax();
    // The shake, then the payout (1 HC on a draw of 0.5 or above) and the burst.
    void GambleFlowerForHC();
    bool IsFlowerMaxPercentage() const;
    // The flowers one collection yields, ending the duplicate effect that gave them.
    int GetHarvestMultiplier();
    // An upgrade ability never lights a flower at the top tier.
    void CheckIfShouldLightUpAbility(bool placed, eng::Component* entityUsingAbility,
                                     const std::optional<std::string>& title);
    bool CanBeAbilityTargetOutString(const GameEntity* entityUsingAbility,
                                     std::optional<std::string>& abilityID) const;

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

    void StartPassiveFlowerPulse();
    void CollectFlowerAnimation(std::string descText);
    void ShakeSequence(Action onFinish);
    // The label a collection shows: "{percent} {trait}", with " x{n}" for a multiplier above 1.
    std::string CollectLabel(int multiplier) const;

protected:
    void onStart() override;

private:
    eng::Task<> InitialiseFlower();
    eng::Task<> LoadFlowerSprite(std::string flowerID);
    eng::Routine PulseRoutine(float delay);
    eng::Routine PickUpAllRoutine();
    eng::Routine CollectRoutine(std::string descText);
    void ChangeFlower(const std::string& newID);
    void PayOutGamble();
    void OnCleanupFlower();
    static bool IsUpgradeAbility(const std::optional<std::string>& abilityID);

    AssetLoader* _assetLoader = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    AbilityManager* _abilities = nullptr;
    eng::Connection _abilityConnection;
    bool _collecting = false;
};

}  // namespace Glissom::Entities
