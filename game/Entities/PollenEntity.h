#pragma once
// One clump of nectar lying on the ground. Its flower makes it, flying out at a harvest or in place at
// load; it then bobs and turns slowly in a pollen slot until a butterfly or the bee-fly touches it, when it
// shrinks into the creature in a fifth of a second and is removed. It is not saved (its flower's nectar
// record is) and takes no touch.
//
// A component on its entity's object, made by its kind's template factory; every movement is its own
// routine, so none outlives it. Main thread only.
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class SceneObject;
}

namespace Glissom::Entities {

class PollenEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<PollenEntity> {};
    using DeathStart = std::function<void(int nectarLeftOver)>;

    // The kind's shipped template: one look per clump type.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr float DEATH_SECONDS = 0.2f;

    eng::RoutineHandle moveLoop;
    eng::RoutineHandle rotateLoop;
    // One look per clump type, index = type - 1.
    std::vector<eng::Ref<eng::SceneObject>> nectars;
    DeathStart OnStartDeath;
    Action OnEndDeath;

    int ClumpType() const { return _clumpType; }
    bool Dying() const { return _dying.load() == 1; }
    void SetDying(bool dying);

    void SetClumpType(int clumpType);
    // Shows only the look of the clump's type.
    void ChangeSkin();
    void SetOnDeathStart(DeathStart action) { OnStartDeath = std::move(action); }
    void SetOnDeathEnd(Action action) { OnEndDeath = std::move(action); }

    // The flight to a slot: after up to 0.5 s, 0.4 to 1.0 s of eased growth from start to end, drifting
    // sideways when it comes from the flower; on landing the record takes the place and the bob starts.
    void AnimateNectarToPoint(eng::Vector3 startPos, eng::Vector3 endPos, bool fromFlower,
                              Action onAnimationEnded);
    void MoveAway(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime,
                  float sideCurveValue, Action onMoveEnded);
    // Bob up or down by up to 0.5 every 3.6 to 4.4 s, and turn once every 20 to 40 s.
    void AddBobAction(float delayTime);
    void AnimateExistingNectar();
    void MoveLoop(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime);
    void RotateLoop(float direction, float totalDuration, float delayTime);
    void StopBobActions();

    // Once only: the flower hears of it (with the nectar the consumer left), then the clump shrinks into
    // the consumer and is removed.
    void StartDeath(GameEntity* consumingEnt, int nectarLeftOver) override;
    void AddDeathAnimation(GameEntity* targetEnt, int nectarLeftOver);
    void ScaleAway(eng::Vector3 from, GameEntity* targetEnt, float totalDuration, Action onMoveEnded);
    void UpdateDeath(int nectarLeftOver);

private:
    eng::Routine MoveAwayRoutine(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime,
                                 float sideCurveValue, Action onMoveEnded);
    eng::Routine MoveLoopRoutine(eng::Vector3 from, eng::Vector3 to, float totalDuration, float delayTime);
    eng::Routine RotateLoopRoutine(float direction, float totalDuration, float delayTime);
    eng::Routine ScaleAwayRoutine(eng::Vector3 from, eng::Ref<GameEntity> target, float totalDuration,
                                  Action onMoveEnded);

    int _clumpType = 1;
    std::atomic<int> _dying{0};
};

}  // namespace Glissom::Entities
