#pragma once
// The frog-food step: the player drags frog food to the frog until it eats. One "FROGFOOD_B" is put in
// the frog's cage when no food is caged, neither lying there nor held in the save's cage list, so a step
// cut by a kill and run again gives it once. While the food or the frog is missing it looks again each
// second.
#include <string>

#include "engine/Objects/Ref.h"
#include "platform/Tutorials/TutorialNode.h"

namespace Glissom::Tutorial {

class TutorialFeedingFrog : public VerrinGamePlatform::Tutorials::TutorialNode {
public:
    static constexpr const char* GrantedFood = "FROGFOOD_B";
    static constexpr float LookAgainSeconds = 1.0f;

    // The food the routine pointer starts from, or none yet.
    const VerrinGamePlatform::Entities::GameEntity* Food() const { return _food.get(); }

protected:
    void onStart() override;

private:
    bool FoodIsCaged() const;
    void PointAtFood();
    void OnFrogEat(std::string frogID);

    eng::Ref<VerrinGamePlatform::Entities::GameEntity> _food;
};

}  // namespace Glissom::Tutorial
