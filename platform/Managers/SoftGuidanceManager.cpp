/*
 * Carries each hint along one chain: a bus message reaches StartWaitTimer, the delayed WaitRanOut
 * marks the entity's record ready, ActiveOnScreenGuidance writes on the toast, and EndWaitTimer
 * takes it all down and schedules SelectNextGuidance. The methods share the hint table, the
 * records found by entity GUID, and the GUID and toast of the hint on screen. Init has to come
 * before ManualStart, which builds the table before it subscribes because the handlers are made
 * from the table's rows. Callbacks handed to the buses, the score signal and the runner lock the
 * lifetime cell before they touch the manager.
 */
#include "platform/Managers/SoftGuidanceManager.h"

#include <algorithm>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Camera/Camera.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WorldText.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IExpansionManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/SoftGuidanceArrowTemplate.h"
#include "platform/UI/SpriteProgressBar.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/ToastDisplayType.h"
#include "platform/UI/ToastTemplate.h"

namespace VerrinGamePlatform::Managers {

using Quorrel::Groundwell::Log::CLog;
using Constants::VerrinConstants;
using Entities::GameEntity;
using UI::ToastTemplate;

// ---- The entity records ----

SoftGuidanceManager::ActiveTimer* SoftGuidanceManager::TimerRecords::Find(const std::string& entityGUID) {
    // A linear scan that skips freed places. The pointer it returns goes into the vector, so it
    // holds only until an Add that grows the vector or the removal of that record.
    for (auto& place : _places)
        if (place && place->EntityGUID == entityGUID) return &*place;
    return nullptr;
}

const SoftGuidanceManager::ActiveTimer* SoftGuidanceManager::TimerRecords::Find(
    const std::string& entityGUID) const {
    // The cast is sound because the other overload only reads; it lacks const just because it
    // hands out a mutable record.
    return const_cast<TimerRecords*>(this)->Find(entityGUID);
}

SoftGuidanceManager::ActiveTimer& SoftGuidanceManager::TimerRecords::Add(ActiveTimer record) {
    // With no freed place the record goes to the end, which may move all the others in memory.
    // Otherwise the last freed place is refilled: with A, B, C stored and A then C removed, the
    // next record lands in place 2 and the one after it in place 0.
    if (_free.empty()) return _places.emplace_back(std::move(record)).value();
    const std::size_t at = _free.back();
    _free.pop_back();
    return _places[at].emplace(std::move(record));
}

void SoftGuidanceManager::TimerRecords::Remove(const std::string& entityGUID) {
    for (std::size_t at = 0; at < _places.size(); ++at) {
        if (!_places[at] || _places[at]->EntityGUID != entityGUID) continue;
        // The place is emptied, not erased, so the other records keep their positions and
        // addresses.
        _places[at].reset();
        _free.push_back(at);
        return;
    }
}

std::vector<SoftGuidanceManager::ActiveTimer*> SoftGuidanceManager::TimerRecords::InOrder() {
    // The list is a snapshot of pointers: adding or removing records while walking it can leave
    // pointers to dead ones.
    std::vector<ActiveTimer*> records;
    for (auto& place : _places)
        if (place) records.push_back(&*place);
    return records;
}

// ---- Set-up ----

const std::map<Tutorials::SoftGuidanceKeys, std::string>& SoftGuidanceManager::SoftGuidanceDictLookup() {
    // A std::map walks its keys by enum value, not in the order written here, and Listen
    // subscribes in that order. The flower hand-over therefore needs FLOWER_READY_TO_POP to
    // compare below FLOWER_READY_TO_MAKE_POLLEN.
    static const std::map<SoftGuidanceKeys, std::string> lookup = {
        {SoftGuidanceKeys::BUTTERFLY_READY_TO_FUSE, "ButterflyReadyForFuse"},
        {SoftGuidanceKeys::CATERPILLAR_READY_TO_MOVE, "CaterpillarReadyToMove"},
        {SoftGuidanceKeys::PUPA_READY_TO_HATCH, "PupaReadyToHatch"},
        {SoftGuidanceKeys::CATERPILLAR_READY_TO_FEED, "CaterpillarReadyToFeed"},
        {SoftGuidanceKeys::INCUBATOR_READFY_TO_SUMMON, "IncubatorReadyForSummon"},
        {SoftGuidanceKeys::FROG_CAGE_FULL, "FrogCageFull"},
        {SoftGuidanceKeys::EGG_READY_TO_HATCH, "EggReadyToHatch"},
        {SoftGuidanceKeys::FLOWER_READY_TO_POP, "FlowerReadyToPop"},
        {SoftGuidanceKeys::FLOWER_READY_TO_MAKE_POLLEN, "FlowerReadyToMakePollen"},
        {SoftGuidanceKeys::BUTTERFLY_READY_TO_COLLECT, "ButterflyReadyToCollect"},
        {SoftGuidanceKeys::FYBER_CREATURE_VIDEO_AVAILABLE, "FyberCreatureVideoAvailable"},
        {SoftGuidanceKeys::GLOWBUG_READY_TO_HARVEST, "GlowBugReadyToHarvest"},
        {SoftGuidanceKeys::EXPANSION_READY_TO_CHOP, "ExpansionReadyToChop"},
    };
    return lookup;
}

// The cell holds a plain pointer to this object, and the manager keeps the only lasting shared
// reference to it. Others hold weak ones, so resetting it cuts them all off at once.
SoftGuidanceManager::SoftGuidanceManager() : _lifetime(std::make_shared<SoftGuidanceManager*>(this)) {}

SoftGuidanceManager::~SoftGuidanceManager() {
    // The handlers, waits and watcher that are left find the cell empty from now on.
    _lifetime.reset();
}

void SoftGuidanceManager::Init(EntityManager& entityManager, IRoomManager& roomManager,
                               Gatewise::CoroutineManager& coroutineManager,
                               ILocalisationProvider& localisation,
                               UI::StaticInterfaceLayer* staticInterfaceLayer,
                               PlayerInventory& playerInventory, IExpansionManager* expansionManager) {
    // Nothing here is owned: the services must outlive their use by the manager. The two passed as
    // pointers may be null and are tested where they are used.
    _entityManager = &entityManager;
    _roomManager = &roomManager;
    _coroutineManager = &coroutineManager;
    _localisation = &localisation;
    _staticInterfaceLayer = staticInterfaceLayer;
    _playerInventory = &playerInventory;
    _expansionManager = expansionManager;
}

void SoftGuidanceManager::ManualStart(const std::optional<std::vector<std::string>>& guidanceOptOut) {
    // The gate stays shut while the table is built and is opened only from the score read further
    // down.
    _softGuidanceUnlocked = false;
    _scoreChanged =
        _playerInventory->OnScoreChange.connect([weak = std::weak_ptr(_lifetime)](std::int32_t score) {
            if (auto self = weak.lock()) (*self)->OnScoreChange(score);
        });
    // With the switch on, no record store is created either, so every later start, end and
    // selection returns at its first test.
    if constexpr (!SOFTGUIDANCE_DISABLE) ActivateSoftGuidance(true, guidanceOptOut);
    // The bound is inclusive: a score of 89 stays locked and 90 unlocks. The score is read here as
    // well because the signal reports only later changes.
    _softGuidanceUnlocked = _playerInventory->Score() >= _unlockSoftGuidanceScore;
    if (_softGuidanceUnlocked) ActivateAnyActiveGuidance();
}

void SoftGuidanceManager::ActivateSoftGuidance(
    bool activate, const std::optional<std::vector<std::string>>& guidanceOptOut) {
    if (!activate) {
        CleanupManager();
        return;
    }
    // Created only when missing, so activating again without a clean-up keeps the running waits,
    // while the table below is rebuilt from scratch.
    if (!_silentTimers) _silentTimers.emplace();
    BuildTable();
    // Opted-out rows go before Listen runs, so no handler is made for them. An id the table does
    // not hold erases nothing.
    if (guidanceOptOut)
        for (const std::string& id : *guidanceOptOut) _guidanceData.erase(id);
    Listen();
}

void SoftGuidanceManager::BuildTable() {
    // Wraps a member check as a Check. Capturing this directly is fine here because the wrapper
    // lives in the manager's own table, and the manager can be neither copied nor moved.
    const auto check = [this](bool (SoftGuidanceManager::*method)(const std::string&, const std::string&)
                                  const) {
        return [this, method](const std::string& id, const std::string& guid) {
            return (this->*method)(id, guid);
        };
    };
    const auto& ids = SoftGuidanceDictLookup();
    // A new hint needs an entry in SoftGuidanceDictLookup as well as a row here: at() throws for a
    // key without an id, and Listen passes over an id without a row.
    const auto row = [&](SoftGuidanceKeys key, std::vector<MessageIDs> starts, std::vector<MessageIDs> ends,
                         int wait, Check predicate, std::string text, int priority) {
        _guidanceData[ids.at(key)] = {std::move(starts),    std::move(ends), wait,
                                      std::move(predicate), std::move(text), priority};
    };
    _guidanceData.clear();
    row(SoftGuidanceKeys::BUTTERFLY_READY_TO_FUSE, {MessageIDs::OnEntityReadyToFuse},
        {MessageIDs::OnEntityCannotFuse, MessageIDs::OnEntityDestroyed}, WAIT_BEFORE_GUIDE_FUSE,
        check(&SoftGuidanceManager::CheckEntityCanFuse), "CAN_FUSE", PRIORITY_FUSE);
    row(SoftGuidanceKeys::CATERPILLAR_READY_TO_MOVE, {MessageIDs::OnEntityReadyToMove},
        {MessageIDs::OnCaterpillarMovingStart}, WAIT_BEFORE_GUIDE_MOVECAT,
        check(&SoftGuidanceManager::CheckCaterpillarCanMove), "MOVE", PRIORITY_MOVECAT);
    row(SoftGuidanceKeys::PUPA_READY_TO_HATCH, {MessageIDs::OnPupaReadyToBeHatched},
        {MessageIDs::OnPupaBecameMoth}, WAIT_BEFORE_GUIDE_HATCHPUPA,
        check(&SoftGuidanceManager::CheckPupaReadyToHatch), "EMERGE", PRIORITY_HATCHPUPA);
    row(SoftGuidanceKeys::CATERPILLAR_READY_TO_FEED, {MessageIDs::OnEntityReadyToBeFed},
        {MessageIDs::OnEntityFed}, WAIT_BEFORE_GUIDE_FEEDCAT,
        check(&SoftGuidanceManager::CheckCaterpillarCanBeFed), "FEED", PRIORITY_FEEDCAT);
    row(SoftGuidanceKeys::INCUBATOR_READFY_TO_SUMMON, {MessageIDs::OnIncubatorReadyToSummon},
        {MessageIDs::OnIncubatorSummon, MessageIDs::OnIncubatorCannotSummon}, WAIT_BEFORE_GUIDE_SUMMON,
        check(&SoftGuidanceManager::CheckEntityCanSummon), "ATTRACT", PRIORITY_SUMMON);
    row(SoftGuidanceKeys::FROG_CAGE_FULL, {MessageIDs::OnFrogCageFull},
        {MessageIDs::OnFrogCageNotFull, MessageIDs::OnFrogEat}, WAIT_BEFORE_GUIDE_FEEDFROG,
        check(&SoftGuidanceManager::CheckFrogCageFull), "FEED_TOAD", PRIORITY_FEEDFROG);
    row(SoftGuidanceKeys::EGG_READY_TO_HATCH, {MessageIDs::OnEggReadyToBeHatched}, {MessageIDs::OnEggHatched},
        WAIT_BEFORE_GUIDE_HATCHEGG, check(&SoftGuidanceManager::CheckEggCanBeHatched), "HATCH",
        PRIORITY_HATCHEGG);
    row(SoftGuidanceKeys::FLOWER_READY_TO_POP, {MessageIDs::OnPollenFlowerReady},
        {MessageIDs::OnPollenFlowerHarvested}, WAIT_BEFORE_GUIDE_POPFLOWER,
        check(&SoftGuidanceManager::CheckFlowerReady), "POP", PRIORITY_POPFLOWER);
    // The message that ends the pop hint starts this one for the same flower, which then waits 90
    // s before it may be hinted again.
    row(SoftGuidanceKeys::FLOWER_READY_TO_MAKE_POLLEN, {MessageIDs::OnPollenFlowerHarvested},
        {MessageIDs::OnPollenFlowerShiftStarted}, WAIT_BEFORE_GUIDE_MAKEPOLLEN,
        check(&SoftGuidanceManager::CheckFlowerIdle), "MAKE_POLLEN", PRIORITY_MAKEPOLLEN);
    row(SoftGuidanceKeys::BUTTERFLY_READY_TO_COLLECT, {MessageIDs::OnEntityReadyToCollectYield},
        {MessageIDs::OnEntityCollectYield}, WAIT_BEFORE_GUIDE_COLLECTHD,
        check(&SoftGuidanceManager::CheckReadyToCollectHD), "COLLECT", PRIORITY_COLLECTHD);
    row(SoftGuidanceKeys::FYBER_CREATURE_VIDEO_AVAILABLE, {MessageIDs::OnFyberCreatureVideoReady},
        {MessageIDs::OnFyberCreatureVideoNotReady}, WAIT_BEFORE_GUIDE_FYBERCREATURE,
        check(&SoftGuidanceManager::CheckShouldWatchFyberSnail), "", PRIORITY_FYBERCREATURE);
    row(SoftGuidanceKeys::GLOWBUG_READY_TO_HARVEST, {MessageIDs::OnGlowbuReadyToCollectYield},
        {MessageIDs::OnGlowbugCollectYield}, WAIT_BEFORE_GUIDE_GLOWBUG,
        check(&SoftGuidanceManager::CheckShouldClaimGlowbug), "CLAIM", PRIORITY_GLOWBUG);
    row(SoftGuidanceKeys::EXPANSION_READY_TO_CHOP, {MessageIDs::OnExpansionChopCanAfford},
        {MessageIDs::OnExpansionChopCannotAfford}, WAIT_BEFORE_GUIDE_EXPANSION_CHOP,
        check(&SoftGuidanceManager::CheckCanChopExpansion), "CLEAR", PRIORITY_EXPANSION_CHOP);
}

void SoftGuidanceManager::Listen() {
    // A start after one whose handlers the buses still hold replaces them rather than doubling them.
    StopListening();
    // The handlers capture this weak reference, not the manager, since the bus may still call them
    // after the manager is gone.
    const std::weak_ptr<SoftGuidanceManager*> weak = _lifetime;
    const auto add = [&](MessageIDs message, std::string id, bool start) {
        eng::Delegate<std::string> handler([weak, id = std::move(id), start](const std::string& guid) {
            auto self = weak.lock();
            if (!self) return;
            if (start)
                (*self)->StartWaitTimer(id, guid);
            else
                (*self)->EndWaitTimer(id, guid);
        });
        MessagePost<std::string>::Instance().Listen(message, handler);
        // The delegate is kept beside its message because StopListening has to hand the same pair
        // back to Unlisten.
        _handlers.emplace_back(message, std::move(handler));
    };
    // In table order, each hint's starts before its ends: a message that ends one hint and starts the
    // next (a harvested flower) ends the first before it starts the second.
    for (const auto& [key, id] : SoftGuidanceDictLookup()) {
        const auto row = _guidanceData.find(id);
        if (row == _guidanceData.end()) continue;
        // Every start and end message gets its own handler carrying a copy of the hint id, so one
        // message can serve several hints.
        for (MessageIDs message : row->second.StartMessageIDs) add(message, id, true);
        for (MessageIDs message : row->second.EndMessageIDs) add(message, id, false);
    }
}

void SoftGuidanceManager::StopListening() {
    if (_handlers.empty()) return;
    auto& bus = MessagePost<std::string>::Instance();
    for (const auto& [message, handler] : _handlers) bus.Unlisten(message, handler);
    _handlers.clear();
}

void SoftGuidanceManager::CleanupManager() {
    if (_silentTimers) {
        // The GUIDs are copied out first because EndWaitTimer removes the records that InOrder
        // points to.
        std::vector<std::string> guids;
        for (const ActiveTimer* record : _silentTimers->InOrder()) guids.push_back(record->EntityGUID);
        // The hint id is only used in log lines, so an empty one does here. This has to run while
        // _silentTimers still exists, or EndWaitTimer would return without cancelling the wait or
        // hiding the toast.
        for (const std::string& guid : guids) EndWaitTimer("", guid);
        _silentTimers.reset();
    }
    _guidanceData.clear();
    _onScreenActiveGuidanceGUID.clear();
    _activeToast = {};
    // Comes after the loop because EndWaitTimer schedules a selection itself. The null test lets
    // clean-up run on a manager that was never given its services.
    if (_coroutineManager != nullptr) {
        _coroutineManager->EndCoroutine(std::exchange(_guidanceOffscreenWatcher, {}));
        _coroutineManager->EndCoroutine(std::exchange(_nextGuidanceDisplay, {}));
    }
    _activeGuidanceOffScreen = false;
    _softGuidanceArrow = {};
}

// ---- The score gate and the selection ----

void SoftGuidanceManager::OnScoreChange(std::int32_t newPlayerScore) {
    // The gate can close again: a score falling from 95 to 80 stops new hints, but the one already
    // on screen stays until it ends.
    _softGuidanceUnlocked = newPlayerScore >= _unlockSoftGuidanceScore;
    if (_softGuidanceUnlocked) ActivateAnyActiveGuidance();
}

void SoftGuidanceManager::ActivateAnyActiveGuidance() {
    if (_coroutineManager == nullptr) return;
    // The delay leaves a pause between hints, and the choice is made when it runs out, so a record
    // that becomes ready meanwhile still competes.
    _nextGuidanceDisplay = _coroutineManager->RunActionAfterDelay(
        [weak = std::weak_ptr(_lifetime)] {
            if (auto self = weak.lock()) (*self)->SelectNextGuidance();
        },
        _delayTimeBeforeNextGuidanceDisplay, true);
}

void SoftGuidanceManager::SelectNextGuidance() {
    // A selection can come due after clean-up has dropped the records; it then does nothing.
    if (!_silentTimers) return;
    const ActiveTimer* best = nullptr;
    // Starts above the largest priority in use, 13, so the first ready record always passes the
    // comparison below.
    int bestPriority = SelectionPriorityBound;
    for (const ActiveTimer* record : _silentTimers->InOrder()) {
        const auto row = _guidanceData.find(record->GuidanceID);
        // A record can outlive its row, when the hint kind was dropped or opted out after the wait
        // began; such a record is passed over.
        if (row == _guidanceData.end() || !record->OnScreenReady) continue;
        // Not greater: of equal priorities the one met last wins.
        if (row->second.Priority <= bestPriority) {
            bestPriority = row->second.Priority;
            best = record;
        }
    }
    // The screen is tested now, not when the selection was scheduled, because a wait that ran out
    // in between may already have shown its hint.
    if (best == nullptr || !NothingOnScreen()) return;
    // Copies, because showing can fail and end the record, which would destroy the strings while
    // they are still being read.
    const std::string id = best->GuidanceID;
    const std::string guid = best->EntityGUID;
    ActiveOnScreenGuidance(id, guid);
}

bool SoftGuidanceManager::NothingOnScreen() const {
    // Both are asked because they can disagree: when a toast is destroyed its reference empties
    // while the GUID stays set. The screen then counts as taken until the watcher has tidied up.
    return _onScreenActiveGuidanceGUID.empty() && _activeToast.get() == nullptr;
}

// ---- Waits ----

void SoftGuidanceManager::StartWaitTimer(const std::string& guidanceID, const std::string& entityGUID) {
    // An entity already showing its hint ignores further starts, so its record keeps the id that
    // is on screen.
    if (!_silentTimers || entityGUID == _onScreenActiveGuidanceGUID) return;
    const auto row = _guidanceData.find(guidanceID);
    if (row == _guidanceData.end()) return;
    // This is the only time the check is asked; it is not repeated when the wait runs out, so
    // withdrawing a hint depends on its end message. A refused start leaves an earlier record of
    // the entity untouched.
    if (!row->second.AdditionalChecks || !row->second.AdditionalChecks(guidanceID, entityGUID)) return;
    ActiveTimer* record = _silentTimers->Find(entityGUID);
    if (record == nullptr) record = &_silentTimers->Add({guidanceID, entityGUID, {}, false});
    // The old wait has to end before the new one is stored, or it would mark the record ready too
    // early. A butterfly 20 s into its 30 s fuse wait that gets a collect start becomes a collect
    // record and waits a full 30 s from then.
    _coroutineManager->EndCoroutine(std::exchange(record->Timer, {}));
    record->GuidanceID = guidanceID;
    record->OnScreenReady = false;
    record->Timer = _coroutineManager->RunActionAfterDelay(
        [weak = std::weak_ptr(_lifetime), entityGUID] {
            if (auto self = weak.lock()) (*self)->WaitRanOut(entityGUID);
        },
        static_cast<float>(row->second.WaitTime), true);
    DebugLog("SoftGuidance wait started: " + guidanceID + " for " + entityGUID);
}

void SoftGuidanceManager::WaitRanOut(const std::string& entityGUID) {
    if (!_silentTimers) return;
    ActiveTimer* record = _silentTimers->Find(entityGUID);
    if (record == nullptr) return;
    // The wait has finished, so its handle is emptied before anything else: showing may lead to
    // EndWaitTimer, which would otherwise try to end the routine that is running this very call.
    record->Timer = {};
    record->OnScreenReady = true;
    const std::string id = record->GuidanceID;
    DebugLog("SoftGuidance ready: " + id + " for " + entityGUID);
    // If another hint is up or the score is too low, the record just stays ready and a later
    // selection picks it up.
    if (NothingOnScreen()) ActiveOnScreenGuidance(id, entityGUID);
}

void SoftGuidanceManager::EndWaitTimer(const std::string& guidanceID, const std::string& entityGUID) {
    if (!_silentTimers) return;
    // The record is found by entity alone and guidanceID is not compared with it, so an end
    // message of one hint also ends a wait for another. Neither argument may refer to the record's
    // strings or to _onScreenActiveGuidanceGUID, since those are destroyed or cleared before the
    // last use below.
    ActiveTimer* record = _silentTimers->Find(entityGUID);
    if (record == nullptr) return;
    _coroutineManager->EndCoroutine(std::exchange(record->Timer, {}));
    if (entityGUID == _onScreenActiveGuidanceGUID) DeactivateOnScreenGuidance(guidanceID, entityGUID);
    _silentTimers->Remove(entityGUID);
    DebugLog("SoftGuidance ended: " + guidanceID + " for " + entityGUID);
    // Scheduled even if the entity was only waiting; should a hint be up when the selection runs,
    // it changes nothing.
    ActivateAnyActiveGuidance();
}

// ---- Showing and hiding ----

ToastTemplate* SoftGuidanceManager::FindHintToast(GameEntity& entity) {
    // The entity's own components first, then its children's, depth first.
    std::vector<const eng::SceneObject*> pending{&entity.sceneObject()};
    while (!pending.empty()) {
        const eng::SceneObject* object = pending.front();
        // Taking from the front and putting children back at the front gives a depth-first walk: a
        // root with children A and B, where A holds A1, is visited as root, A, A1, B.
        pending.erase(pending.begin());
        for (ToastTemplate* toast : object->getComponents<ToastTemplate>()) {
            // A toast whose label is already on is passed over, so a hint does not overwrite what
            // it is showing. An entity with only such toasts counts as having none.
            eng::WorldText* label = toast->label.get();
            if (toast->isActiveAndEnabled() && toast->ToastType == UI::ToastDisplayType::BelowEntity &&
                label != nullptr && !label->enabled())
                return toast;
        }
        std::vector<const eng::SceneObject*> children;
        for (const auto& child : object->children()) children.push_back(child.get());
        pending.insert(pending.begin(), children.begin(), children.end());
    }
    return nullptr;
}

void SoftGuidanceManager::ActiveOnScreenGuidance(const std::string& guidanceID,
                                                 const std::string& entityGUID) {
    // Only the row and the score are tested here; WaitRanOut and SelectNextGuidance make sure
    // beforehand that nothing else is on screen. A locked score leaves the record ready for later.
    const auto row = _guidanceData.find(guidanceID);
    if (row == _guidanceData.end() || !_softGuidanceUnlocked) return;
    // Set before the entity is looked up so that the failure paths below, which go through
    // EndWaitTimer, clear it again.
    _onScreenActiveGuidanceGUID = entityGUID;
    GameEntity* entity = Entity(entityGUID);
    if (entity == nullptr) {
        // Gone before its hint could show: its record ends, so the next selection can go on.
        EndWaitTimer(guidanceID, entityGUID);
        return;
    }
    ToastTemplate* toast = FindHintToast(*entity);
    if (toast == nullptr) {
        CLog::LogWarning("SoftGuidance: " + entityGUID + " has no toast for " + guidanceID +
                         "; that hint is left out until the next start");
        EndWaitTimer(guidanceID, entityGUID);
        // Dropping the row stops the hint for every entity: new starts find no row and ready
        // records are skipped. The row iterator must not be used after this.
        _guidanceData.erase(guidanceID);
        ActivateAnyActiveGuidance();
        return;
    }
    const std::string text =
        row->second.DisplayText.empty() ? std::string() : _localisation->GetString(row->second.DisplayText);
    _activeToast = eng::Ref<ToastTemplate>(toast);
    // Routines already running on the toast are stopped and their handles emptied before the hint
    // is written, so that an earlier fade or delay does not act on it.
    toast->stopAllRoutines();
    toast->fadeRoutine = {};
    toast->delayRoutine = {};
    toast->SetVisible(true, false, false, true);
    if (toast->enableProgressBar)
        if (UI::SpriteProgressBar* bar = toast->progressbar.get()) bar->SetEnabled(false);
    if (eng::WorldText* label = toast->label.get()) label->text = text;
    toast->SetLabelFontSize(HintFontSize);
    toast->SetFlashText(true);
    DebugLog("SoftGuidance shown: " + guidanceID + " on " + entityGUID);
    // Started last because the watcher reads _activeToast and treats an empty one as a hint that
    // is over.
    WatchOffScreen();
}

void SoftGuidanceManager::DeactivateOnScreenGuidance(const std::string& guidanceID,
                                                     const std::string& entityGUID) {
    // Clears the on-screen state only; removing the record and scheduling the next hint are left
    // to the caller. entityGUID must not be a reference to this member, because it is still logged
    // below.
    _onScreenActiveGuidanceGUID.clear();
    if (ToastTemplate* toast = _activeToast.get()) {
        toast->SetFlashText(false);
        const eng::SceneObject* parent = toast->sceneObject().parent();
        // Visibility is changed only on a toast that is active in the scene; one under a
        // switched-off object just has its flashing stopped.
        if (toast->sceneObject().activeInHierarchy() && (parent == nullptr || parent->activeInHierarchy()))
            toast->SetVisible(false, false, false, true);
    }
    _activeToast = {};
    if (_coroutineManager != nullptr)
        _coroutineManager->EndCoroutine(std::exchange(_guidanceOffscreenWatcher, {}));
    _activeGuidanceOffScreen = false;
    DeactivateOffScreenArrow(guidanceID, entityGUID);
    DebugLog("SoftGuidance hidden: " + guidanceID + " on " + entityGUID);
}

void SoftGuidanceManager::WatchOffScreen() {
    // Ending the previous watcher first keeps a single one running, so two do not compete over the
    // off-screen flag and the arrow.
    _coroutineManager->EndCoroutine(std::exchange(_guidanceOffscreenWatcher, {}));
    _guidanceOffscreenWatcher = _coroutineManager->RunCoroutine(OffScreenWatcher(_lifetime));
}

// Static, with the weak reference taken by value: the coroutine frame holds its own copy and no
// hidden this.
eng::Routine SoftGuidanceManager::OffScreenWatcher(std::weak_ptr<SoftGuidanceManager*> self) {
    for (;;) {
        auto alive = self.lock();
        if (!alive) co_return;
        SoftGuidanceManager& manager = **alive;
        ToastTemplate* toast = manager._activeToast.get();
        if (toast == nullptr) {
            // The toast went with its entity (stored, sold) before an end message came: that hint is
            // over, so the next one may show.
            manager._guidanceOffscreenWatcher = {};
            // A copy, because both paths below clear the member. The watcher's handle was emptied
            // just before so that hiding the hint does not try to end the routine that is running
            // it.
            const std::string guid = manager._onScreenActiveGuidanceGUID;
            if (guid.empty()) co_return;
            if (const std::optional<ActiveTimer> record = manager.TimerOf(guid)) {
                manager.EndWaitTimer(record->GuidanceID, guid);
            } else {
                // Without a record EndWaitTimer would return at once, so the screen is cleared and
                // the next selection scheduled here instead.
                manager.DeactivateOnScreenGuidance("", guid);
                manager.ActivateAnyActiveGuidance();
            }
            co_return;
        }
        const eng::WorldText* label = toast->label.get();
        const eng::SceneObject& shown = label != nullptr ? label->sceneObject() : toast->sceneObject();
        // The camera test takes half extents around the centre: a label of 2 by 1 is tested with 1
        // by 0.5. Without a label the toast's position is tested as a point.
        const eng::Vector2 half = label != nullptr ? label->size * 0.5f : eng::Vector2{};
        const bool visible =
            shown.activeInHierarchy() && eng::Camera::anySees(shown.transform().position(), half);
        const std::string guid = manager._onScreenActiveGuidanceGUID;
        const std::string id = manager.OnScreenGuidanceID();
        // Acts only when visibility changes, not on every pass. The flag is false when a hint
        // begins, so a hint that starts off screen gets its arrow on the first pass.
        if (visible && manager._activeGuidanceOffScreen) {
            manager._activeGuidanceOffScreen = false;
            manager.DeactivateOffScreenArrow(id, guid);
        } else if (!visible && !manager._activeGuidanceOffScreen) {
            manager._activeGuidanceOffScreen = true;
            manager.ActiveOffScreenArrow(id, guid);
        }
        // The shared reference has to go before the coroutine suspends. Held across the yield, it
        // would keep the cell alive after the manager's destructor, and the next pass would follow
        // a dangling pointer.
        alive.reset();
        co_yield nullptr;
    }
}

void SoftGuidanceManager::ActiveOffScreenArrow(const std::string& guidanceID, const std::string& entityGUID) {
    // An arrow already in use is left alone. The off-screen flag was set by the watcher before
    // this call, so it tells where the toast is, not whether an arrow is showing.
    if (_softGuidanceArrow.get() != nullptr || _staticInterfaceLayer == nullptr) return;
    UI::SoftGuidanceArrowTemplate* arrow = _staticInterfaceLayer->ActivateSoftGuidanceArrow(true);
    if (arrow == nullptr) return;
    _softGuidanceArrow = eng::Ref<UI::SoftGuidanceArrowTemplate>(arrow);
    ToastTemplate* toast = _activeToast.get();
    arrow->TrackGuidanceObject(toast != nullptr ? &toast->sceneObject() : nullptr);
    DebugLog("SoftGuidance arrow on: " + guidanceID + " at " + entityGUID);
}

void SoftGuidanceManager::DeactivateOffScreenArrow(const std::string& guidanceID,
                                                   const std::string& entityGUID) {
    // Hiding a hint always comes through here, also when no arrow was up, so an empty reference is
    // a normal case.
    if (_softGuidanceArrow.get() == nullptr) return;
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->ActivateSoftGuidanceArrow(false);
    _softGuidanceArrow = {};
    DebugLog("SoftGuidance arrow off: " + guidanceID + " at " + entityGUID);
}

// ---- The checks ----

GameEntity* SoftGuidanceManager::Entity(const std::string& entityGUID) const {
    return _entityManager != nullptr ? _entityManager->GetEntityByGUID(entityGUID) : nullptr;
}

bool SoftGuidanceManager::IsOfType(const std::string& entityGUID, const char* typeKey) const {
    const GameEntity* entity = Entity(entityGUID);
    return entity != nullptr && entity->data.entityType == VerrinConstants::entityTypes().at(typeKey);
}

// The start message already says that the entity is ready, so this check, like several below, only
// confirms that the entity exists and has the expected type.
bool SoftGuidanceManager::CheckEntityCanFuse(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_BUTTERFLY");
}

bool SoftGuidanceManager::CheckCaterpillarCanMove(const std::string&, const std::string&) const {
    // This game moves every caterpillar out of the incubator itself: no caterpillar is hinted to move.
    static_assert(VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom);
    // With every start refused, this hint never creates a record. Its end message is still heard,
    // though, and a caterpillar that starts moving loses whatever record it has, such as a feed
    // wait.
    return false;
}

bool SoftGuidanceManager::CheckPupaReadyToHatch(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_PUPA");
}

bool SoftGuidanceManager::CheckCaterpillarCanBeFed(const std::string&, const std::string& entityGUID) const {
    if (!IsOfType(entityGUID, "TYPE_CATERPILLAR")) return false;
    const std::optional<Data::SlotDataItem> slot = _roomManager->GetIncubatorEggSlot();
    // With no incubator egg slot there is no room to exclude, so any caterpillar may be hinted.
    if (!slot) return true;
    // Refuses a caterpillar whose home is the room of the incubator's egg slot. Entity is followed
    // without a null test because IsOfType has just found the same GUID.
    return Entity(entityGUID)->data.homeRoomID.value_or("") != slot->_roomID;
}

bool SoftGuidanceManager::CheckEntityCanSummon(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_INCUBATOR");
}

bool SoftGuidanceManager::CheckFrogCageFull(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_FLOWERFROG");
}

bool SoftGuidanceManager::CheckEggCanBeHatched(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_EGG");
}

bool SoftGuidanceManager::CheckFlowerReady(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_POLLENFLOWER");
}

// The same test as CheckFlowerReady: the two flower hints differ in the messages that start them,
// not in what is asked of the entity.
bool SoftGuidanceManager::CheckFlowerIdle(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_POLLENFLOWER");
}

bool SoftGuidanceManager::CheckReadyToCollectHD(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_BUTTERFLY");
}

bool SoftGuidanceManager::CheckShouldWatchFyberSnail(const std::string&,
                                                     const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_FYBERCREATURE");
}

bool SoftGuidanceManager::CheckShouldClaimGlowbug(const std::string&, const std::string& entityGUID) const {
    return IsOfType(entityGUID, "TYPE_GLOWBUG");
}

bool SoftGuidanceManager::CheckCanChopExpansion(const std::string&, const std::string& entityGUID) const {
    // The upper bound is exclusive: at 299 an expansion may still start its wait, at 300 it may
    // not. As the score is read only at the start, a wait begun below 300 runs on past it. The
    // null test has to stand before the call on the expansion manager.
    return _playerInventory->Score() < _hideExpansionGuidanceScore &&
           IsOfType(entityGUID, "TYPE_EXPANSIONBLOCK") && _expansionManager != nullptr &&
           _expansionManager->GetCanAffordAExpansionChop();
}

// ---- Reading ----

std::string SoftGuidanceManager::OnScreenGuidanceID() const {
    if (_onScreenActiveGuidanceGUID.empty()) return {};
    // Only the GUID is kept for the hint on screen, so its id is read back from the entity's
    // record; without a record the answer is empty.
    const std::optional<ActiveTimer> record = TimerOf(_onScreenActiveGuidanceGUID);
    return record ? record->GuidanceID : std::string();
}

ToastTemplate* SoftGuidanceManager::ActiveToast() const {
    return _activeToast.get();
}

std::optional<SoftGuidanceManager::ActiveTimer> SoftGuidanceManager::TimerOf(
    const std::string& entityGUID) const {
    if (!_silentTimers) return std::nullopt;
    const ActiveTimer* record = _silentTimers->Find(entityGUID);
    // Returns a copy, so the result stays valid when the record is later changed or removed; the
    // watcher relies on this when it ends the wait.
    return record != nullptr ? std::optional<ActiveTimer>(*record) : std::nullopt;
}

void SoftGuidanceManager::ForEachTimer(const std::function<void(const ActiveTimer&)>& visit) const {
    if (!_silentTimers) return;
    // The visitor gets the stored records themselves and must not start or end waits, which could
    // invalidate the pointers still to be visited.
    for (const ActiveTimer* record : const_cast<TimerRecords&>(*_silentTimers).InOrder()) visit(*record);
}

void SoftGuidanceManager::DebugLog(const std::string& line) const {
    // The switch removes the logging at compile time, but callers still build the string they pass
    // in.
    if constexpr (DEBUG_LOGS) CLog::Log(line);
}

}  // namespace VerrinGamePlatform::Managers
