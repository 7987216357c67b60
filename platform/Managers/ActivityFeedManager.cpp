/*
 * Keeps the four injected pointers, which may be null, and gives every feed operation an empty
 * body, so no state changes after Init.
 */
#include "platform/Managers/ActivityFeedManager.h"

namespace VerrinGamePlatform::Managers {

void ActivityFeedManager::Init(ILocalisationProvider* localisationManager, MiscManager* miscManager,
                               Data::Reference* reference, IServerCommandFactory* serverCommandFactory) {
    _localisationManager = localisationManager;
    _miscManager = miscManager;
    _reference = reference;
    _serverCommandFactory = serverCommandFactory;
}

void ActivityFeedManager::AddActivity(const std::string&, const std::string&, Action) {}

// The callback is dropped unrun, so a caller must not wait for it to continue.
void ActivityFeedManager::GetActivityList(int, int, const std::vector<std::string>&, Action) {}

void ActivityFeedManager::CacheAndSendBackActivityList() {}

void ActivityFeedManager::GetCachedActivityList() {}

}  // namespace VerrinGamePlatform::Managers
