/*
 * Records when the holder was made and moves the last-save time forward whenever the save loop
 * raises its pre-save event, keeping plain pointers to services it does not own.
 */
#include "game/Data/Server/GlissomDataManager.h"

#include "engine/Runtime/Engine.h"
#include "engine/Signals/Delegate.h"

namespace Glissom::Data::Server {

void GlissomDataManager::Init(GlissomAccountProvider& accountProvider,
                              Gatewise::IPersistenceManager& persistenceManager, GlissomGameData& gameData,
                              EventBus& eventBus) {
    _accountProvider = &accountProvider;
    _persistenceManager = &persistenceManager;
    _gameData = &gameData;
    _eventBus = &eventBus;
    _createdAt = eng::engine().time().realtime;
    // Both times start equal, so the age of the last save is meaningful before any save happened.
    _lastSaveAt = _createdAt;
    _preSave = persistenceManager.OnPreSave.connect(eng::bind(this, &GlissomDataManager::OnPreSave));
}

void GlissomDataManager::OnPreSave() {
    _lastSaveAt = eng::engine().time().realtime;
}

}  // namespace Glissom::Data::Server
