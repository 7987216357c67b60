/*
 * Keeps the collaborators of a mini-event family, answers its lifecycle calls with a log line and
 * finds the event's entity in the garden. The position lookup goes through the entity lookup,
 * which needs the entity manager that Injection stores and finds nothing before that.
 */
#include "platform/Managers/MiniEventSubmanager.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;

void MiniEventSubmanager::Injection(MiniEventManager& miniEventManager, MiscManager& miscManager,
                                    Data::Reference& reference, PlayerInventory& playerInventory,
                                    TimeManager& timeManager, UI::IDialogManager* dialogManager,
                                    ILocalisationProvider* localisationManager, BuffManager* buffManager,
                                    EntityManager& entityManager) {
    // Only addresses are kept, so each collaborator must outlive its use here.
    _miniEventManager = &miniEventManager;
    _miscManager = &miscManager;
    _reference = &reference;
    _playerInventory = &playerInventory;
    _timeManager = &timeManager;
    _dialogManager = dialogManager;
    _localisationManager = localisationManager;
    _buffManager = buffManager;
    _entityManager = &entityManager;
}

void MiniEventSubmanager::InitEvent(bool) {
    CLog::Log("MiniEventSubmanager.Init");
}

void MiniEventSubmanager::SlowUpdate() {
    CLog::Log("MiniEventSubmanager.SlowUpdate");
}

void MiniEventSubmanager::CleanupEvent() {
    CLog::Log("MiniEventSubmanager.CleanupEvent");
}

void MiniEventSubmanager::CleanupManager() {
    CLog::Log("MiniEventSubmanager.CleanupManager");
}

Entities::GameEntity* MiniEventSubmanager::GetMiniEventEntity() {
    // A cached entity that has gone gives null here, so the code falls through to a new search.
    if (Entities::GameEntity* cached = _miniEventEntity.get()) return cached;
    if (_entityManager == nullptr) return nullptr;
    const auto& types = Constants::VerrinConstants::entityTypes();
    const std::string* type = types.find("TYPE_MINIEVENT");
    if (type == nullptr) return nullptr;
    const auto entities = _entityManager->GetEntitiesOfTypeList(*type, false);
    // A miss is not cached: the next call searches again and can find an entity registered later.
    // Only the front entry counts, so a null there ends the search.
    if (entities.empty() || entities.front() == nullptr) return nullptr;
    _miniEventEntity = eng::Ref<Entities::GameEntity>(*entities.front());
    return _miniEventEntity.get();
}

eng::Vector3 MiniEventSubmanager::GetMiniEventCharacterPosition() {
    Entities::GameEntity* entity = GetMiniEventEntity();
    // Callers cannot tell this zero vector from an entity standing at the origin.
    if (entity == nullptr) return eng::Vector3{};
    return entity->sceneObject().transform().position();
}

}  // namespace VerrinGamePlatform::Managers
