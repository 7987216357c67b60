#pragma once
// A firefly of frog food. In the world it swirls onto its spot and floats; a tap sends it along a curve to
// the frog's cage, where it becomes a unit of cage food (the in-world count falls and the in-cage count
// rises in the frame the flight ends). In the cage it grows in at its spot and floats; dragged onto the
// frog and let go within reach it is eaten (the frog takes the unit), anywhere else it flies back to its
// spot. A second touch while it is on its way is refused. The entity itself is never saved: the counts are.
//
// A component made by its kind's template factory; its handlers are bound to it and its movements are its
// own routines, so none outlives it. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SpriteRenderer;
}
namespace VerrinGamePlatform::Managers {
enum class SpawnsListType : std::int32_t;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class FrogEntity;

class FrogFoodEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<FrogFoodEntity> {};
    using SpawnsListType = VerrinGamePlatform::Managers::SpawnsListType;
    using Easing = std::function<float(float)>;

    // Without the particles no sparkles.
    using Inject = EntityDeps<eng::Optional<Managers::GameParticleManager>>;
    template <class... Base>
    void Init(Managers::GameParticleManager* gameParticleManager, Base&&... base) {
        _gameParticleManager = gameParticleManager;
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameParticleManager* gameParticleManager) {
        _gameParticleManager = gameParticleManager;
    }

    // The shipped template: the touch box, the "Fly" skeleton with a skin per food id and the idle
    // animations, the body sprite and the sparkles.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static const std::vector<std::string>& animations();
    // The idle animation and the float cycle's base in seconds of a food id.
    static std::pair<std::string, float> IdleOf(const std::string& foodID);

    std::string _animationName = "Fly";
    eng::Ref<eng::SpriteRenderer> bodySprite;
    eng::Ref<eng::SceneObject> sparkles;
    eng::Vector3 _cagePosition;
    eng::Vector3 _endPosition;
    float _eatDistance = 4.0f;
    float _animationTime = 0.25f;
    eng::Vector3 _dragScale{1.5f, 1.5f, 1.5f};
    eng::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    bool dragging = false;
    std::function<void()> onDragStart, onFeedCancel, onFeedSuccess;
    eng::Ref<FrogEntity> frog;
    std::string anim = "Idle_Fat";

    SpawnsListType SpawnListType() const { return spawnListType; }
    const std::string& FoodID() const;
    void SetupFrogFoodInCage(eng::Vector3 endPosition, std::function<void()> onDragStarted,
                             std::function<void()> onFeedCanceled, std::function<void()> onFeedSuccessful);
    bool CanBeEaten() const;
    void ScaleOutSequence();
    void HarvestFrogFoodInWorld();
    void TransferFoodFromWorldToCage();
    void RemoveFrogFoodFromWorld();

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchExit(eng::Vector2 touchPosition);
    bool OnTouchDrag(eng::Vector2 touchPosition);
    void RegisterForTouches(eng::SceneObject& object);
    void InitialiseSpecies();

    void DoSwirlyAppear(float duration, float swirlSpeed, float xOffsetStartPosition, float spread,
                        std::function<void()> onComplete);
    void ApplyFloatToFly();
    void PlayFloatHorizontal(float amount1, float amount2, float amount3, float duration1, float duration2,
                             float duration3);
    void PlayFloatVertical(float amount1, float amount2, float amount3, float duration1, float duration2,
                           float duration3);
    void StopFloatActions();
    void StopFloatHorizontal();
    void StopFloatVertical();
    // The last float cycle's length, horizontal (the vertical one is a quarter of it).
    float FloatCycle() const { return _floatCycle; }
    void FlyMoveToCage();

    // A quadratic Bezier point at u.
    static eng::Vector3 Bezier(eng::Vector3 start, eng::Vector3 control, eng::Vector3 end, float u);

protected:
    void onStart() override;

private:
    eng::Routine FloatLegs(int axis, std::array<float, 3> amounts, std::array<float, 3> durations);
    eng::Routine SwirlRoutine(float duration, float swirlSpeed, float xOffsetStartPosition, float spread,
                              std::function<void()> onComplete);
    eng::Routine FlightRoutine(float duration, eng::Vector3 start, eng::Vector3 control, eng::Vector3 end);
    eng::Routine Scaled(float duration, eng::Vector3 from, eng::Vector3 to, std::function<void()> onComplete);
    void StopMovement();
    void LeaveCage();
    void OnCleanupFood();
    static FrogEntity* FindFrog(VerrinGamePlatform::Managers::EntityManager* entities);

    SpawnsListType spawnListType{1};
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    eng::RoutineHandle _floatHorizontal, _floatVertical, _movement, _scaling;
    eng::Connection _abilityConnection;
    float _floatCycle = 0.0f;
};

}  // namespace Glissom::Entities
