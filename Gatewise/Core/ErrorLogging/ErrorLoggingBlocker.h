#pragma once
// Lets the error dialog block saving while it is shown: it passes itself when it opens and again when
// the player answers. One instance, made by the login library's installer; the save loop is injected
// and outlives it.
#include "engine/Injection/Deps.h"

namespace Gatewise {

class IPersistenceManager;

class ErrorLoggingBlocker {
public:
    using Inject = eng::Deps<IPersistenceManager&>;

    void Init(IPersistenceManager& persistenceManager) { _persistenceManager = &persistenceManager; }

    void AddSaveBlocker(const void* thing);
    void RemoveSaveBlocker(const void* thing);

private:
    IPersistenceManager* _persistenceManager = nullptr;
};

}  // namespace Gatewise
