#pragma once
// A small game-side holder made at start-up by the concrete bindings: it keeps the account provider,
// the save loop, the save document and the event bus, and notes the real (unscaled) time of its
// creation and of the last save, heard from the save loop's pre-save event.
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "engine/Injection/Deps.h"
#include "engine/Signals/Connection.h"

namespace Quorrel::Groundwell::Core::Events {
class EventBus;
}

namespace Glissom::Data::Server {

class GlissomAccountProvider;
class GlissomGameData;

class GlissomDataManager {
public:
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using Inject =
        eng::Deps<GlissomAccountProvider&, Gatewise::IPersistenceManager&, GlissomGameData&, EventBus&>;

    void Init(GlissomAccountProvider& accountProvider, Gatewise::IPersistenceManager& persistenceManager,
              GlissomGameData& gameData, EventBus& eventBus);

    // Real seconds since start-up when the holder was made, and at the last save (the same until one).
    double CreatedAt() const { return _createdAt; }
    double LastSaveAt() const { return _lastSaveAt; }

private:
    void OnPreSave();

    GlissomAccountProvider* _accountProvider = nullptr;
    Gatewise::IPersistenceManager* _persistenceManager = nullptr;
    GlissomGameData* _gameData = nullptr;
    EventBus* _eventBus = nullptr;
    double _createdAt = 0;
    double _lastSaveAt = 0;
    // Ends the subscription when the holder goes, even in the middle of a save.
    eng::Connection _preSave;
};

}  // namespace Glissom::Data::Server
