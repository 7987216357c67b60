/*
 * Looks up entities and menu views, and sets guidance tasks, through the services a step carries.
 * Any service used here may be null: a lookup then gives an empty list or null, and a task list is
 * dropped.
 */
#include "game/Tutorial/GardenStepWords.h"
#include "platform/Entities/GameEntity.h"

#include "Groundwell/UI/UIViewBase.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Tutorials/GuidancePanel.h"
#include "platform/UI/MenuSceneController.h"

namespace Glissom::Tutorial {

std::vector<GameEntity*> AllOfType(const Services& services, const char* typeKey, bool activeOnly) {
    if (services.entityManager == nullptr) return {};
    const auto& types = VerrinGamePlatform::Constants::VerrinConstants::entityTypes();
    // The key is looked up in the constants' table first; one that is not there gives the same
    // empty list as a type with no entities.
    const std::string* type = types.find(typeKey);
    if (type == nullptr) return {};
    return services.entityManager->GetEntitiesOfTypeList(*type, activeOnly);
}

GameEntity* FirstOfType(const Services& services, const char* typeKey, bool activeOnly) {
    const auto all = AllOfType(services, typeKey, activeOnly);
    return all.empty() ? nullptr : all.front();
}

void SetTasks(const Services& services, std::vector<VerrinGamePlatform::Tutorials::GuidanceTask> tasks) {
    if (services.guidancePanel != nullptr) services.guidancePanel->SetTasks(std::move(tasks));
}

void PointToTap(VerrinGamePlatform::Tutorials::TutorialNode& step, const char* typeKey,
                VerrinGamePlatform::Tutorials::GuidanceTargetNames name) {
    // With no entity of the type no pointer is added, yet the tap task below is still set.
    if (auto* entity = FirstOfType(step.Managers(), typeKey)) step.AddTargetToEntity(*entity, name);
    SetTasks(step.Managers(), {{name, VerrinGamePlatform::Tutorials::GuidanceActions::Tap}});
}

Quorrel::Groundwell::UI::UIViewBase* ShowingMenuView(const Services& services, const std::string& menuName) {
    Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
    // The null test guards the call, and the view it fills in is used only after a true answer.
    if (services.menuSceneController == nullptr ||
        !services.menuSceneController->IsMenuShowing(menuName, &view))
        return nullptr;
    return view;
}

}  // namespace Glissom::Tutorial
