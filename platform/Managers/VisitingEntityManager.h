#pragma once
// The visiting butterfly: for an hour (the configuration's visitorsDuration) a species of a calendar event
// set the player has started but not finished comes to the garden, and its egg can be bought with hard
// currency at twice (visitorEggCostMulti) the buffed lay cost. After a visit, bought or not, a cool-down
// counted from the arrival passes before the next; none comes below visitorsMinScore. The current
// visitor and its arrival live in the save; whether the last visit was bought lives in memory only.
//
// This game binds it as a single of the game scene and never starts it: until ManualStart nothing is
// restored or queued and the offer does nothing. The HUD subscribes to the created and destroyed events
// and reads the visitor and its time left. Once started, an update runs every 2 s of frame time on the
// shared runner until clean-up; the routine and the purchase reach the manager only through a cell
// emptied when it goes. Every collaborator is reached at its first use. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "platform/Fwd.h"

namespace Gatewise {
class CoroutineManager;
}

namespace Quorrel::Groundwell {
class CameraManager;
}

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}

namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::UI {
class DialogManager;
class IDialogManager;
class MenuSceneController;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Managers {

class CollectionManager;
class EntityManager;
class IMiniEventManager;
class PlayerInventory;

class VisitingEntityManager {
public:
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    static constexpr float UPDATE_DELAY = 2.0f;

    using Inject =
        eng::Deps<eng::Lazy<Configuration::VGPGameConfiguration>, eng::Lazy<PlayerInventory>,
                  eng::Lazy<TimeManager>, eng::Lazy<IMiniEventManager>, eng::Lazy<Data::Reference>,
                  eng::Lazy<Gatewise::CoroutineManager>, eng::Lazy<CameraManager>, eng::Lazy<EntityManager>,
                  eng::Lazy<UI::StaticInterfaceLayer>, eng::Lazy<UI::IDialogManager>,
                  eng::Lazy<UI::DialogManager>, eng::Lazy<AnalyticsManager>, eng::Lazy<ILocalisationProvider>,
                  eng::Lazy<UI::MenuSceneController>, eng::Lazy<CollectionManager>>;

    VisitingEntityManager();
    ~VisitingEntityManager();
    VisitingEntityManager(const VisitingEntityManager&) = delete;
    VisitingEntityManager& operator=(const VisitingEntityManager&) = delete;

    void Init(eng::LazyRef<Configuration::VGPGameConfiguration> gameConfiguration,
              eng::LazyRef<PlayerInventory> playerInventory, eng::LazyRef<TimeManager> timeManager,
              eng::LazyRef<IMiniEventManager> miniEventManager, eng::LazyRef<Data::Reference> reference,
              eng::LazyRef<Gatewise::CoroutineManager> coroutineManager,
              eng::LazyRef<CameraManager> cameraManager, eng::LazyRef<EntityManager> entityManager,
              eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
              eng::LazyRef<UI::IDialogManager> dialogManager, eng::LazyRef<UI::DialogManager> thankYouDialogs,
              eng::LazyRef<AnalyticsManager> analyticsManager,
              eng::LazyRef<ILocalisationProvider> localisation,
              eng::LazyRef<UI::MenuSceneController> menuSceneController,
              eng::LazyRef<CollectionManager> collectionManager);

    // Restores the saved visitor (or only its arrival, so the cool-down goes on), then starts the update.
    void ManualStart();
    // Drops the event handlers and stops the update.
    void CleanupManager();

    std::string CurrentVisitorID;
    std::int64_t LastVisitorStartTime = 0;
    bool WasLastSuccessful = false;
    bool IsVisitingEntityActive() const { return !CurrentVisitorID.empty(); }

    eng::Multicast<const std::string&> OnVisitorCreated;
    eng::Multicast<const std::string&> OnVisitorDestroyed;
    eng::Multicast<> OnVisitorLayRequested;

    // Seconds until the visitor leaves, never below 0; 0 without one.
    std::int64_t GetTimeLeftOnCurrentVisitor() const;
    // The species' buffed lay cost times visitorEggCostMulti.
    int GetSpecialVisitorLayCost(const std::string& speciesID) const;

    // The HUD's visitor button: pans to the visitor, then opens its offer.
    void FocusCameraOnVisitor();
    void OpenVisitorOfferMenu();
    // The offer's buy button: the buy-HC dialog when the player cannot pay, else the confirmation.
    void BuyVisitorEgg(const std::string& speciesID, int cost);
    void ResetLayerBlockers();

    // One run of the periodic update.
    void UpdateVisitor();
    void TryQueueVisitor();
    // A species for the next visit; empty text when none qualifies.
    std::string GetLegalVisitorIfPossible() const;
    void ExpireVisitor();
    // The confirmed purchase: charges once, ends the visit and asks for the egg, then thanks the player.
    // A confirmation for a visitor no longer here (already bought, or gone) charges nothing.
    eng::Task<> ExecutePurchaseSequenceAsync(std::string speciesID, int cost);

private:
    void CheckToRestoreVisitor();
    void StartUpdate();
    void StopUpdate();
    void ShowPurchaseThankYouDialog(const std::string& speciesID);
    const Configuration::VisitorSettings& Settings() const;
    std::int64_t Now() const;

    eng::LazyRef<Configuration::VGPGameConfiguration> _gameConfiguration;
    eng::LazyRef<PlayerInventory> _playerInventory;
    eng::LazyRef<TimeManager> _timeManager;
    eng::LazyRef<IMiniEventManager> _miniEventManager;
    eng::LazyRef<Data::Reference> _reference;
    eng::LazyRef<Gatewise::CoroutineManager> _coroutineManager;
    eng::LazyRef<CameraManager> _cameraManager;
    eng::LazyRef<EntityManager> _entityManager;
    eng::LazyRef<UI::StaticInterfaceLayer> _staticInterfaceLayer;
    eng::LazyRef<UI::IDialogManager> _dialogManager;
    eng::LazyRef<UI::DialogManager> _thankYouDialogs;
    eng::LazyRef<AnalyticsManager> _analyticsManager;
    eng::LazyRef<ILocalisationProvider> _localisation;
    eng::LazyRef<UI::MenuSceneController> _menuSceneController;
    eng::LazyRef<CollectionManager> _collectionManager;

    // The runner of the update, held by handle: it may go first at the end of the game.
    eng::Ref<Gatewise::CoroutineManager> _runner;
    eng::RoutineHandle _updateRoutine;
    // What outlives a call (the update routine, the purchase's later steps) reaches the manager through it.
    std::shared_ptr<VisitingEntityManager*> _alive;
};

}  // namespace VerrinGamePlatform::Managers
