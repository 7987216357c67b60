/*
 * Supplies a start for the forest that finishes without waiting.
 */
#include "game/Managers/GameForestManager.h"

namespace Glissom::Managers {

eng::Task<> GameForestManager::ManualStart() {
    co_return;
}

}  // namespace Glissom::Managers
