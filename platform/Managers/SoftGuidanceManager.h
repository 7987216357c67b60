#pragma once
// The quiet hints of the garden. When a creature or garden object becomes ready for the player's next
// move (its start message on the text bus, with its id), a silent wait starts for it; once the wait has
// run out and nothing else is hinted, a short flashing word is written on the toast the entity carries
// below itself, and while that toast is off screen the interface's soft-guidance arrow points at it. One
// hint is on screen at a time; of the entities whose wait has run out, the best priority (the smallest
// number) goes next, 3 s after the last hint ended. Nothing shows below a score of 90, though waits run
// and records become ready. An end message of any hint ends the entity's wait or hint.
//
// Each entity waits for one hint at a time: a second start restarts its wait, and may change its hint.
// An entity whose toast cannot carry a hint has that hint kind left out until the next start. The
// tutorial is not asked: the score is the only gate. Nothing is saved.
//
// A plain object of the game scene. The message handlers, the waits, the delayed selections and the
// off-screen watcher run on the shared runner and reach the manager through a lifetime cell that goes
// with it; the handlers stay on the buses until the game's clean-up clears them (a new start replaces
// its own). Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Tutorials/SoftGuidanceKeys.h"

namespace Gatewise {
class CoroutineManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::UI {
class SoftGuidanceArrowTemplate;
class StaticInterfaceLayer;
class ToastTemplate;
}  // namespace VerrinGamePlatform::UI
namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {

class EntityManager;
class IExpansionManager;
class IRoomManager;
class PlayerInventory;

class SoftGuidanceManager {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using SoftGuidanceKeys = Tutorials::SoftGuidanceKeys;
    using Check = std::function<bool(const std::string& guidanceID, const std::string& entityGUID)>;

    // One row of the hint table.
    struct GuidanceData {
        std::vector<MessageIDs> StartMessageIDs;
        std::vector<MessageIDs> EndMessageIDs;
        // Seconds of game time between the start and the moment the hint may show.
        int WaitTime = 0;
        Check AdditionalChecks;
        // The localisation key written on the toast.
        std::string DisplayText;
        int Priority = 0;
    };

    // One entity's running or finished wait.
    struct ActiveTimer {
        std::string GuidanceID;
        std::string EntityGUID;
        eng::RoutineHandle Timer;
        bool OnScreenReady = false;
    };

    static constexpr std::int32_t _unlockSoftGuidanceScore = 90;
    static constexpr std::int32_t _hideExpansionGuidanceScore = 300;
    static constexpr float _delayTimeBeforeNextGuidanceDisplay = 3.0f;
    // The selection's starting bound: every priority is below it.
    static constexpr int SelectionPriorityBound = 20;
    static constexpr float HintFontSize = 4.75f;

    static constexpr int PRIORITY_SUMMON = 1;
    static constexpr int PRIORITY_HATCHEGG = 2;
    static constexpr int PRIORITY_MOVECAT = 3;
    static constexpr int PRIORITY_FEEDCAT = 4;
    static constexpr int PRIORITY_HATCHPUPA = 5;
    static constexpr int PRIORITY_FUSE = 6;
    static constexpr int PRIORITY_MAKEPOLLEN = 7;
    static constexpr int PRIORITY_POPFLOWER = 8;
    static constexpr int PRIORITY_EXPANSION_CHOP = 9;
    static constexpr int PRIORITY_COLLECTHD = 10;
    static constexpr int PRIORITY_FEEDFROG = 11;
    static constexpr int PRIORITY_FYBERCREATURE = 12;
    static constexpr int PRIORITY_GLOWBUG = 13;

    static constexpr int WAIT_BEFORE_GUIDE_FUSE = 30;
    static constexpr int WAIT_BEFORE_GUIDE_MOVECAT = 5;
    static constexpr int WAIT_BEFORE_GUIDE_HATCHPUPA = 23;
    static constexpr int WAIT_BEFORE_GUIDE_FEEDCAT = 24;
    static constexpr int WAIT_BEFORE_GUIDE_SUMMON = 20;
    static constexpr int WAIT_BEFORE_GUIDE_FEEDFROG = 5;
    static constexpr int WAIT_BEFORE_GUIDE_HATCHEGG = 22;
    static constexpr int WAIT_BEFORE_GUIDE_POPFLOWER = 26;
    static constexpr int WAIT_BEFORE_GUIDE_MAKEPOLLEN = 90;
    static constexpr int WAIT_BEFORE_GUIDE_COLLECTHD = 30;
    static constexpr int WAIT_BEFORE_GUIDE_FYBERCREATURE = 45;
    static constexpr int WAIT_BEFORE_GUIDE_GLOWBUG = 10;
    static constexpr int WAIT_BEFORE_GUIDE_EXPANSION_CHOP = 35;

    // On: the start builds no table and listens to nothing.
    static constexpr bool SOFTGUIDANCE_DISABLE = false;
    // On: each step logs a line beginning "SoftGuidance ".
    static constexpr bool DEBUG_LOGS = false;

    // The hint id of each key, fixed.
    static const std::map<SoftGuidanceKeys, std::string>& SoftGuidanceDictLookup();

    SoftGuidanceManager();
    ~SoftGuidanceManager();
    SoftGuidanceManager(const SoftGuidanceManager&) = delete;
    SoftGuidanceManager& operator=(const SoftGuidanceManager&) = delete;

    // The interface root and the expansions a scene may lack: without the root no arrow shows, without
    // the expansions no expansion is hinted.
    using Inject = eng::Deps<EntityManager&, IRoomManager&, Gatewise::CoroutineManager&,
                             ILocalisationProvider&, eng::Optional<UI::StaticInterfaceLayer>,
                             PlayerInventory&, eng::Optional<IExpansionManager>>;
    void Init(EntityManager& entityManager, IRoomManager& roomManager,
              Gatewise::CoroutineManager& coroutineManager, ILocalisationProvider& localisation,
              UI::StaticInterfaceLayer* staticInterfaceLayer, PlayerInventory& playerInventory,
              IExpansionManager* expansionManager);

    // Listens to the score, builds the table without the hint ids of guidanceOptOut and listens to the
    // table's messages; a selection follows when the score already unlocks hints.
    void ManualStart(const std::optional<std::vector<std::string>>& guidanceOptOut = std::nullopt);
    // Ends every wait and the hint on screen, drops the table and the pending selection; messages after
    // it are ignored until the next start.
    void CleanupManager();
    void ActivateSoftGuidance(bool activate, const std::optional<std::vector<std::string>>& guidanceOptOut);

    void OnScoreChange(std::int32_t newPlayerScore);
    // Runs a selection 3 s from now (an earlier pending one still runs).
    void ActivateAnyActiveGuidance();

    void StartWaitTimer(const std::string& guidanceID, const std::string& entityGUID);
    void EndWaitTimer(const std::string& guidanceID, const std::string& entityGUID);

    void ActiveOnScreenGuidance(const std::string& guidanceID, const std::string& entityGUID);
    void DeactivateOnScreenGuidance(const std::string& guidanceID, const std::string& entityGUID);
    void ActiveOffScreenArrow(const std::string& guidanceID, const std::string& entityGUID);
    void DeactivateOffScreenArrow(const std::string& guidanceID, const std::string& entityGUID);

    // ---- The checks of the table's rows, in row order ----
    bool CheckEntityCanFuse(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckCaterpillarCanMove(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckPupaReadyToHatch(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckCaterpillarCanBeFed(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckEntityCanSummon(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckFrogCageFull(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckEggCanBeHatched(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckFlowerReady(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckFlowerIdle(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckReadyToCollectHD(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckShouldWatchFyberSnail(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckShouldClaimGlowbug(const std::string& guidanceID, const std::string& entityGUID) const;
    bool CheckCanChopExpansion(const std::string& guidanceID, const std::string& entityGUID) const;

    // ---- What is showing, for the headless player and tests ----
    bool SoftGuidanceUnlocked() const { return _softGuidanceUnlocked; }
    // The entity whose hint is on screen, or empty.
    const std::string& OnScreenGuidanceGUID() const { return _onScreenActiveGuidanceGUID; }
    // The hint id on screen, or empty.
    std::string OnScreenGuidanceID() const;
    UI::ToastTemplate* ActiveToast() const;
    bool ActiveGuidanceOffScreen() const { return _activeGuidanceOffScreen; }
    // Whether the table holds the hint (not opted out, not dropped); false before a start.
    bool HasGuidance(const std::string& guidanceID) const { return _guidanceData.count(guidanceID) > 0; }
    // The entity's wait or hint record, or none (also after clean-up).
    std::optional<ActiveTimer> TimerOf(const std::string& entityGUID) const;
    // Every entity's record in its stored order, read in place; none after clean-up.
    void ForEachTimer(const std::function<void(const ActiveTimer&)>& visit) const;

private:
    // The entity records in insertion order: a removed record's place is taken by the next one added,
    // which the selection's order among equal priorities follows.
    class TimerRecords {
    public:
        ActiveTimer* Find(const std::string& entityGUID);
        const ActiveTimer* Find(const std::string& entityGUID) const;
        ActiveTimer& Add(ActiveTimer record);
        void Remove(const std::string& entityGUID);
        // The records in their stored order.
        std::vector<ActiveTimer*> InOrder();

    private:
        std::vector<std::optional<ActiveTimer>> _places;
        // Freed places, the last freed taken first.
        std::vector<std::size_t> _free;
    };

    void BuildTable();
    void Listen();
    void StopListening();
    bool IsOfType(const std::string& entityGUID, const char* typeKey) const;
    Entities::GameEntity* Entity(const std::string& entityGUID) const;
    // No entity on screen and no toast carrying a hint.
    bool NothingOnScreen() const;
    void WaitRanOut(const std::string& entityGUID);
    void SelectNextGuidance();
    // The entity's first active toast below it whose label is off.
    static UI::ToastTemplate* FindHintToast(Entities::GameEntity& entity);
    void WatchOffScreen();
    void DebugLog(const std::string& line) const;

    static eng::Routine OffScreenWatcher(std::weak_ptr<SoftGuidanceManager*> self);

    EntityManager* _entityManager = nullptr;
    IRoomManager* _roomManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    IExpansionManager* _expansionManager = nullptr;

    std::map<std::string, GuidanceData> _guidanceData;
    // None after clean-up: starts and ends are ignored then.
    std::optional<TimerRecords> _silentTimers;
    std::string _onScreenActiveGuidanceGUID;
    eng::Ref<UI::ToastTemplate> _activeToast;
    eng::RoutineHandle _guidanceOffscreenWatcher;
    bool _activeGuidanceOffScreen = false;
    eng::Ref<UI::SoftGuidanceArrowTemplate> _softGuidanceArrow;
    eng::RoutineHandle _nextGuidanceDisplay;
    bool _softGuidanceUnlocked = false;

    eng::Connection _scoreChanged;
    // The bus handlers of the last start, by message.
    std::vector<std::pair<MessageIDs, eng::Delegate<std::string>>> _handlers;
    // What the handlers and routines hold instead of `this`.
    std::shared_ptr<SoftGuidanceManager*> _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
