/*
 * Sees that the cage has frog food, then points from a food to the frog until the frog eats. The
 * grant goes into the inventory's cage list, while the pointer needs a food entity in the scene,
 * so the pointing step repeats until food, frog and target factory are all present. The eating
 * message is listened for from the start and can end the step during that search, after which the
 * next look does nothing.
 */
#include "game/Tutorial/TutorialFeedingFrog.h"

#include "engine/Scene/SceneObject.h"
#include "game/Entities/FrogFoodEntity.h"
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Tutorial {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::SpawnsListType;
using VerrinGamePlatform::Tutorials::GuidanceActions;
using VerrinGamePlatform::Tutorials::GuidanceTargetNames;

void TutorialFeedingFrog::onStart() {
    RequestStart();
    ShowBanner();
    // The check must come before the gift, since the gift itself makes the cage list count as
    // filled.
    if (!FoodIsCaged() && Managers().playerInventory != nullptr)
        Managers().playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InCage, GrantedFood, 1);
    PointAtFood();
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnFrogEat,
                                                eng::bind(this, &TutorialFeedingFrog::OnFrogEat), true);
}

// Looks first at the food entities in the scene, then at the saved cage list. Only the count
// matters in the list, not the kind: an entry with count 0 is passed over, and one with count 1 of
// whatever food gives true, so nothing is granted.
bool TutorialFeedingFrog::FoodIsCaged() const {
    for (auto* entity : AllOfType(Managers(), "TYPE_FROGFOOD"))
        if (auto* food = dynamic_cast<Entities::FrogFoodEntity*>(entity);
            food != nullptr && food->SpawnListType() == SpawnsListType::InCage)
            return true;
    // The cage's food is saved before the frog lays it out: what the save holds counts as caged.
    auto* inventory = Managers().playerInventory;
    if (inventory == nullptr) return false;
    if (const auto* cage = inventory->GetFlowersInWorldOrInCage(SpawnsListType::InCage))
        for (const auto& [id, count] : *cage)
            if (count > 0) return true;
    return false;
}

void TutorialFeedingFrog::PointAtFood() {
    if (Ended()) return;
    GameEntity* food = FirstOfType(Managers(), "TYPE_FROGFOOD");
    GameEntity* frog = FirstOfType(Managers(), "TYPE_FLOWERFROG");
    if (food == nullptr || frog == nullptr || Managers().sceneTargetFactory == nullptr) {
        startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(LookAgainSeconds,
                                                                                [this] { PointAtFood(); }));
        return;
    }
    // Set only once everything has been found, so Food() gives null during the search. It is the
    // first frog food of the scene, which need not be the one just granted.
    _food = eng::Ref<GameEntity>(*food);
    auto& target = Managers().sceneTargetFactory->Create(food->sceneObject(), GuidanceTargetNames::FrogFood);
    // The target sits on the food and looks at the frog, which gives the pointer its two ends.
    target.LookTarget(frog->sceneObject());
    PanCameraToEntity(*food);
    SetTasks(Managers(), {{GuidanceTargetNames::FrogFood, GuidanceActions::Routine}});
}

void TutorialFeedingFrog::OnFrogEat(std::string) {
    TutorialFinish();
}

}  // namespace Glissom::Tutorial
