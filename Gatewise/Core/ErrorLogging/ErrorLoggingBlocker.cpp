/*
 * Forwards to the persistence manager; the pointer identifies the blocker, so release with the one
 * used to block.
 */
#include "Gatewise/Core/ErrorLogging/ErrorLoggingBlocker.h"

#include "Gatewise/Persistence/IPersistenceManager.h"

namespace Gatewise {

void ErrorLoggingBlocker::AddSaveBlocker(const void* thing) {
    _persistenceManager->BlockSaving(thing);
}

void ErrorLoggingBlocker::RemoveSaveBlocker(const void* thing) {
    _persistenceManager->UnblockSaving(thing);
}

}  // namespace Gatewise
