/*
 * Counts the garden's butterflies and the perches that cap them by asking the entity, room and
 * mission managers on each call. Nothing is cached here, so a caller needs no refresh, but each
 * comparison repeats the whole count.
 */
#include "platform/Managers/ForestManager.h"

#include <algorithm>

#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMissionManager.h"
#include "platform/Managers/RoomManager.h"

namespace VerrinGamePlatform::Managers {

void ForestManager::Init(EntityManager& entityManager, RoomManager& roomManager,
                         IMissionManager* missionManager) {
    _entityManager = &entityManager;
    _roomManager = &roomManager;
    _missionManager = missionManager;
}

eng::Task<> ForestManager::ManualStart() {
    co_return;
}

int ForestManager::GetCurrentPopulation() const {
    int population = 0;
    if (_entityManager != nullptr)
        for (const char* key :
             {"TYPE_BUTTERFLY", "TYPE_PUPA", "TYPE_CATERPILLAR", "TYPE_EGG", "TYPE_EGGFAKE"})
            population +=
                _entityManager->GetActiveCreatureCountOfType(Constants::VerrinConstants::entityTypes()[key]);
    // The mission manager is optional; without one, nothing is added for butterflies that are
    // away.
    if (_missionManager != nullptr) population += _missionManager->GetNumButterfliesOnMission();
    return population;
}

int ForestManager::GetCurrentMaxPopulation() const {
    const int perches =
        _roomManager != nullptr ? _roomManager->GetNumberOfSlotsByType(Data::SlotType::moth, false) : 0;
    // With no perches the cap is 1, so a population of 0 still counts as below the maximum.
    return std::max(1, perches);
}

}  // namespace VerrinGamePlatform::Managers
