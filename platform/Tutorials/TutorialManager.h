#pragma once
// The game's front of the tutorial: started once the save is in the player inventory, it starts the
// selector; it reports a step's start ("Begin") and records its completion (the save's completed list,
// a queued save, "Complete", OnTutorialComplete and the message OnTutorialFinished). A plain object of
// the game scene's container; it reaches the selector lazily (the selector takes it too).
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Gatewise {
class IPersistenceManager;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
}

namespace VerrinGamePlatform::Tutorials {

class TutorialSelector;

class TutorialManager {
public:
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    static constexpr const char* EventName = "ProgressionEventTutorial";

    using Inject = eng::Deps<Managers::PlayerInventory&, eng::Lazy<TutorialSelector>, AnalyticsManager&,
                             eng::Optional<Gatewise::IPersistenceManager>>;
    void Init(Managers::PlayerInventory& playerInventory, eng::LazyRef<TutorialSelector> tutorialSelector,
              AnalyticsManager& analyticsManager, Gatewise::IPersistenceManager* persistence);

    void ManualStart();
    void CleanupManager();
    void TutorialStart(const std::string& tutorialID);
    void TutorialComplete(const std::string& tutorialID);

    Managers::PlayerInventory* Inventory() const { return _playerInventory; }

    eng::Multicast<const std::string&> OnTutorialBegin;
    eng::Multicast<const std::string&> OnTutorialComplete;

private:
    void Report(const std::string& tutorialID, const char* state);

    Managers::PlayerInventory* _playerInventory = nullptr;
    eng::LazyRef<TutorialSelector> _tutorialSelector;
    AnalyticsManager* _analyticsManager = nullptr;
    Gatewise::IPersistenceManager* _persistence = nullptr;
};

}  // namespace VerrinGamePlatform::Tutorials
