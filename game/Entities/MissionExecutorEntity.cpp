/*
 * Builds the double's object tree and drives its two flights. Initiate has to come first: it turns
 * the template's route points into positions, settles which skeleton and skin are used and fills
 * _animationName, on which the later animator calls depend. FlyAway and FlyBack hand the same
 * positions, in opposite orders, to Migrate, which passes them to the movement controller.
 * UpdateMovingInfo turns a movement's direction into a view of the flap through FlightDisplay.
 */
#include "game/Entities/MissionExecutorEntity.h"

#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/MothEntity.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotType.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/IGameEntityMovementController.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::MigrationType;

VerrinGamePlatform::Installers::ObjectTemplate MissionExecutorEntity::Template() {
    return {"MissionExecutor", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<MissionExecutorEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {2.3f, 2.3f};
                box.offset = {0.0f, 0.3f};
                entity._touchBox = box;
                MothEntity::AddSkeletons(root);
                // Up from the pad, across the garden's top and out of view.
                eng::SceneObject& route = root.createChild("Route");
                // Offsets from the pad, not world positions: Initiate adds perchPos to each, so a
                // pad at (2, 1, 0) makes the first point (3.5, 4, 0).
                for (const eng::Vector3 point :
                     {eng::Vector3{1.5f, 3.0f, 0.0f}, eng::Vector3{4.0f, 7.0f, 0.0f},
                      eng::Vector3{9.0f, 12.0f, 0.0f}, eng::Vector3{16.0f, 18.0f, 0.0f}}) {
                    eng::SceneObject& node = route.createChild("RoutePoint");
                    node.transform().setLocalPosition(point);
                    entity.RoutePoints.emplace_back(node);
                }
            }};
}

void MissionExecutorEntity::Initiate(eng::Vector3 perchPos) {
    _touchManager->RegisterDownButtonAction(sceneObject(),
                                            eng::bindFunc(this, &MissionExecutorEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityDraggableEntity);
    manualInteractable = false;
    sceneObject().transform().setPosition(perchPos);
    _speciesItem = _reference->GetSpecies(data.speciesIdentifier.value_or(""));
    // If Initiate runs again, the flag keeps the clean-up from being added twice, and clearing the
    // route below keeps the old points from staying in front of the new ones.
    if (!_initiated) OnCleanup.add(eng::bind(this, &MissionExecutorEntity::OnOwnCleanup));
    _initiated = true;
    _routePositions.clear();
    for (const eng::Ref<eng::SceneObject>& point : RoutePoints)
        if (const eng::SceneObject* node = point.get())
            _routePositions.push_back(perchPos + node->transform().localPosition());
    // An unknown species and an unknown size word both end in nullptr, which is logged and shown
    // as MothMedium; Initiate goes on either way.
    const char* skeleton =
        _speciesItem != nullptr ? MothEntity::SkeletonForSize(_speciesItem->size) : nullptr;
    if (skeleton == nullptr)
        CLog::LogError("[MissionExecutorEntity] species \"" + data.speciesIdentifier.value_or("") +
                       "\" has no known size: shown as a medium butterfly");
    _animationName = skeleton != nullptr ? skeleton : "MothMedium";
    MothEntity::ShowSkeleton(sceneObject(), _animationName);
    _gameEntityAnimator->InitAnimator(*this, _animationName);
    _gameEntityAnimator->SwitchSkin(*this, data.speciesIdentifier.value_or(""), _animationName);
}

void MissionExecutorEntity::OnOwnCleanup() {
    // Null when the entity was set up through the base's Init alone, without InitOwn.
    if (_rooms != nullptr)
        _rooms->RemoveEntityFromSlot(*this, VerrinGamePlatform::Data::SlotType::mission, std::nullopt, false,
                                     false, false);
    _movementController->ForceCancelMovement(data.GUID.value_or(""), *this);
}

void MissionExecutorEntity::Migrate(std::vector<eng::Vector3> route, Action onFinish) {
    if (route.empty()) {
        // A template without a route point: the flight ends where it starts.
        CLog::LogError("[MissionExecutorEntity] no route to fly");
        // Run at once, within the call, so a caller waiting for the end of the flight still gets
        // it.
        if (onFinish) onFinish();
        return;
    }
    // The flight begins at the first route point and not where the double stands: with the pad at
    // the origin, FlyAway places it at (1.5, 3, 0) and FlyBack at (16, 18, 0).
    sceneObject().transform().setPosition(route.front());
    _movementController->MigrateEntity(data.GUID.value_or(""), *this, FLIGHT_SPEED, true, route,
                                       std::move(onFinish), MigrationType::GUIDED_BASIC);
}

void MissionExecutorEntity::FlyAway(Action flyCompleteAction) {
    Migrate(_routePositions, std::move(flyCompleteAction));
}

void MissionExecutorEntity::FlyBack(Action flyCompleteAction) {
    std::vector<eng::Vector3> route(_routePositions.rbegin(), _routePositions.rend());
    const eng::Ref<MissionExecutorEntity> self(this);
    Migrate(std::move(route), [self, flyCompleteAction = std::move(flyCompleteAction)] {
        if (flyCompleteAction) flyCompleteAction();
        // Looked up after the callback, which may have removed the double. The scale is set, not
        // multiplied, so repeated flights leave the same mirrored pose.
        if (MissionExecutorEntity* executor = self.get())
            executor->sceneObject().transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    });
}

void MissionExecutorEntity::Idle() {
    _gameEntityAnimator->RunAnimationCommand(VerrinGamePlatform::Animation::AnimationCommand(
        this, _animationName, "IdlingSideView_active1", 0, false, 1.0f));
}

bool MissionExecutorEntity::OnTouchDown(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    // Cleared before OnTap is raised, so that a listener which allows tapping again is not
    // overruled on return.
    manualInteractable = false;
    OnTap();
    return true;
}

void MissionExecutorEntity::UpdateMovingInfo(eng::Vector2 movingVector, float speed) {
    GameEntity::UpdateMovingInfo(movingVector, speed);
    // The base has been told already; what follows needs a direction. A vector shorter than
    // 0.00001 has none, and speeds of -1 and 0 also leave the view as it was.
    if (movingVector.x * movingVector.x + movingVector.y * movingVector.y < 1e-10f) return;
    if (eng::approxEqual(speed, -1.0f) || eng::approxEqual(speed, 0.0f)) return;
    float angle = 0.0f;
    const AngleMapping& row =
        SteerFlight(movingVector, _gameEntityAnimator->GetAnimationCurrentProgress(*this),
                    eng::engine().time().delta, angle);
    ShowFlight(*this, *_gameEntityAnimator, _animationName, _touchBox.get(), angle, row.lowerBound);
    _flapFrequency.reset();
}

}  // namespace Glissom::Entities
