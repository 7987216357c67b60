#pragma once
// The shared rules of a calendar phase kind (the moon's phase, the zodiac sign): unlocked by its platform
// switch and the player's score (the highest unlock score of the collection sets of its kind), then the
// record of the phase that holds now kept current by a check every 2 s of frame time. The summoning
// rules read the active record. This game switches both kinds off and starts neither.
//
// A plain object, one per game scene; its check runs on the shared coroutine manager and reaches it
// through a guard. Main thread only.
#include <memory>
#include <optional>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Multicast.h"
#include "platform/Enumerations/SetType.h"

namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Data {
class CalendarPhaseItem;
class Reference;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Managers {

class PlayerInventory;

class CalendarPhaseManager {
public:
    static constexpr float UPDATE_DELAY = 2.0f;

    using Inject = eng::Deps<Data::Reference&, PlayerInventory&, eng::Optional<Gatewise::CoroutineManager>>;
    void Init(Data::Reference& reference, PlayerInventory& playerInventory,
              Gatewise::CoroutineManager* coroutineManager);

    CalendarPhaseManager();
    virtual ~CalendarPhaseManager();
    CalendarPhaseManager(const CalendarPhaseManager&) = delete;
    CalendarPhaseManager& operator=(const CalendarPhaseManager&) = delete;

    virtual Enumerations::SetType SetType() const = 0;
    virtual bool VerrinConstantsUnlocked() const = 0;
    // The record of the phase that holds now; none when the data has none.
    virtual std::shared_ptr<Data::CalendarPhaseItem> GetCurrentCalendarPhaseItem() const = 0;

    eng::Multicast<> OnCalendarPhaseUnlocked;
    eng::Multicast<> OnCalendarPhaseUpdated;

    void ManualStart();
    void CleanupManager();
    void ActivateCalendarPhase();
    void CheckScoreChange();
    void OnScoreChange(std::int32_t score);
    void UpdateActiveCalendarPhase();
    void StartSlowUpdate();
    void StopSlowUpdate();
    void SlowUpdate();

    int CalendarPhaseUnlockScore();
    bool ScoreUnlocked();
    bool CalendarPhaseUnlocked();
    const std::shared_ptr<Data::CalendarPhaseItem>& ActiveCalendarPhase() const {
        return _activeCalendarPhase;
    }

protected:
    Data::Reference* PhaseReference() const { return _reference; }

private:
    Data::Reference* _reference = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    std::optional<int> _calendarPhaseUnlockScore;
    std::shared_ptr<Data::CalendarPhaseItem> _activeCalendarPhase;
    eng::RoutineHandle _updateRoutine;
    bool _listeningToScore = false;
    std::shared_ptr<CalendarPhaseManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
