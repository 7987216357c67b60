#pragma once
// The nectar step: the first butterfly eats the pollen flower's nectar clumps until none is left or it
// levels up. The flower is given six clumps when it holds none; an arrow shows the first clump and a
// routine pointer runs from the butterfly to it, moved on 0.2 s after the last clump eaten (a burst of
// clumps retargets once). It hears of eaten clumps through their death callbacks, which hold the step by
// handle. While the butterfly, the flower or the clumps are missing it waits, looking again each second.
#include <vector>

#include "engine/Objects/Ref.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Entities {
class MothEntity;
}

namespace Glissom::Tutorial {

class TutorialCollectingNectar : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    int INIT_POLLEN_COUNT = 6;
    static constexpr float RetargetDelay = 0.2f;
    static constexpr float PanGapSeconds = 2.0f;
    static constexpr float LookAgainSeconds = 1.0f;

    int PollenLeft() const { return _pollenLeft; }
    // The clump the pointers show, and how often they were moved on.
    const VerrinGamePlatform::Entities::GameEntity* FoodEntity() const { return _foodEntity.get(); }
    int Retargets() const { return _retargets; }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    void TryBegin();
    void OnPollenEaten();
    void OnButterflyLevelUp();
    void Retarget();
    bool ButterflyLevelled() const;
    eng::Routine PanRoutine();

    bool _begun = false;
    int _pollenLeft = 0;
    int _retargets = 0;
    eng::Ref<Entities::MothEntity> _butterflyEntity;
    std::vector<eng::Ref<VerrinGamePlatform::Entities::GameEntity>> _foodEntities;
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _foodEntity;
    eng::Ref<VerrinGamePlatform::Tutorials::GuidanceTargetInScene> _guidanceTarget;
    eng::RoutineHandle _retargetRoutine, _panRoutine, _lookAgain;
};

}  // namespace Glissom::Tutorial
