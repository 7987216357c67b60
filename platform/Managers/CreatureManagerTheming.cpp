// The creature theming events of CreatureManager: the calendar's theming items, started and ended by a
// slow update every SLOW_UPDATE_DELAY seconds, and the skin, background and narrative line they give.
#include <algorithm>
#include <exception>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Text/Format.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

namespace {

std::string EventLine(const std::string& type, const char* what) {
    return "[CTE] Creature theming event for entity " + type + " has " + what + ".";
}

// Whole days rounded down, also before the start (a force-started event).
std::int64_t DaysSince(std::int64_t start, std::int64_t now) {
    const std::int64_t elapsed = now - start;
    // Integer division cuts toward zero, so a negative elapsed time with a remainder needs one
    // more day taken off. One second before the start, elapsed is -1: the quotient is 0, the
    // remainder -1, and the result -1. An exact number of days before the start has no remainder
    // and stays as it is.
    const std::int64_t days = elapsed / CreatureManager::SecondsPerDay;
    return elapsed < 0 && elapsed % CreatureManager::SecondsPerDay != 0 ? days - 1 : days;
}

}  // namespace

// Looks up characterVariant in the entity type table; nullopt means the table has no such key.
// Active events and their messages are keyed by the type found here, not by the variant.
std::optional<std::string> CreatureManager::EntityTypeOf(const CalendarItem& item) {
    const std::string* type = VerrinConstants::entityTypes().find(item.characterVariant);
    if (type == nullptr) return std::nullopt;
    return *type;
}

// Keeps copies of the items SlowUpdate can work with. SlowUpdate dereferences EntityTypeOf without
// a check, so an item with an unknown variant must be dropped here. An item whose end equals its
// start is kept.
std::vector<CreatureManager::CalendarItem> CreatureManager::ThemingItemsOf(
    const std::vector<CalendarItem>& calendar) {
    std::vector<CalendarItem> items;
    for (const CalendarItem& item : calendar) {
        if (item.type != CreatureThemingType) continue;
        if (!EntityTypeOf(item)) {
            eng::logError("[CTE] The creature theming event '" + item.id + "' names no entity type ('" +
                          item.characterVariant + "'); it is skipped");
            continue;
        }
        if (item.endTime < item.startTime) {
            eng::logError("[CTE] The creature theming event '" + item.id +
                          "' ends before it starts; it is skipped");
            continue;
        }
        items.push_back(item);
    }
    return items;
}

// The format text comes from calendar data, so a bad placeholder shows up only at run time, as an
// exception. It is caught and logged here, and the caller gets nullopt in place of a key.
std::optional<std::string> CreatureManager::FillNarrativeKey(const std::string& format, int day) {
    try {
        return eng::format(format, day);
    } catch (const std::exception& error) {
        eng::logError("[CTE] The narrative key '" + format + "' does not read: " + error.what());
        return std::nullopt;
    }
}

void CreatureManager::InitialiseCreatureThemingEvents() {
    const std::vector<CalendarItem>* calendar =
        _platformSettingsManager != nullptr
            ? _platformSettingsManager->GetCalendarForGame(VerrinConstants::GAME_TYPE)
            : nullptr;
    // A missing settings manager or calendar counts as an empty list, and an empty list starts no
    // slow update.
    _creatureThemingEventList = calendar != nullptr ? ThemingItemsOf(*calendar) : std::vector<CalendarItem>{};
    if (!_creatureThemingEventList.empty()) StartSlowUpdate();
}

void CreatureManager::StartSlowUpdate() {
    // Ends an earlier routine first, so that a second start does not leave two of them running.
    StopSlowUpdate();
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get()) {
        // The runner outlives this manager; its action reaches it only through the guard.
        _slowUpdateRoutine = runner->RunActionAfterDelay(
            [guard = std::weak_ptr<CreatureManager*>(_guard)] {
                if (const auto self = guard.lock()) (*self)->SlowUpdate();
            },
            SLOW_UPDATE_DELAY, false);
    } else {
        eng::logWarning("[CTE] No shared runner: the creature theming events are looked at only now");
    }
    // The first pass runs at once, with or without a runner, so an event already in its window
    // does not wait for the delay.
    SlowUpdate();
}

void CreatureManager::StopSlowUpdate() {
    if (!_slowUpdateRoutine) return;
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        runner->EndCoroutine(*_slowUpdateRoutine);
    // Forgotten even when the runner is gone, so a later call does not try to end the same routine
    // again.
    _slowUpdateRoutine.reset();
}

// Starts due events first, then ends those whose time is up. One event per entity type can be
// active: with windows 100 to 200 and 150 to 300 for one type, the second is passed over while the
// first is in the map and starts on the pass after the first was erased. The score is looked at on
// each pass, so an event can start in mid-window once the player reaches it, but a falling score
// does not end one.
void CreatureManager::SlowUpdate() {
    const std::int64_t now = Now();
    auto& bus = MessagePost<std::string>::Instance();
    for (const CalendarItem& item : _creatureThemingEventList) {
        if (item.startTime > now || now > item.endTime) continue;
        const std::string type = *EntityTypeOf(item);
        if (Score() < GetCreatureUnlockScoreByType(type) || _activeCreatureThemingEvents.contains(type))
            continue;
        // Stored before the broadcast, so a listener can already ask for the event's skin,
        // background and narrative key.
        _activeCreatureThemingEvents[type] = item;
        bus.Broadcast(MessageIDs::OnCreatureThemingEventStarted, type);
        eng::logInfo(EventLine(type, "started"));
    }
    // The types are collected first because erasing inside the loop over the map would invalidate
    // the iterator it stands on.
    std::vector<std::string> ended;
    for (const auto& [type, item] : _activeCreatureThemingEvents)
        if (item.endTime <= now) ended.push_back(type);
    for (const std::string& type : ended) {
        // Sent while the event is still in the map, so a listener can still read what is ending;
        // the erase has to stay last.
        bus.Broadcast(MessageIDs::OnCreatureThemingEventEnded, type);
        eng::logInfo(EventLine(type, "ended"));
        _activeCreatureThemingEvents.erase(type);
    }
}

std::optional<std::string> CreatureManager::GetCreatureSkinForEvent(const std::string& creatureType) const {
    const auto found = _activeCreatureThemingEvents.find(creatureType);
    if (found == _activeCreatureThemingEvents.end()) return std::nullopt;
    return found->second.characterSkinVariant;
}

std::optional<std::string> CreatureManager::GetCreatureRoomThemingForEvent(
    const std::string& creatureType) const {
    const auto found = _activeCreatureThemingEvents.find(creatureType);
    if (found == _activeCreatureThemingEvents.end()) return std::nullopt;
    return found->second.backgroundVariant;
}

// Gives the narrative key as the calendar holds it, with a day placeholder left unfilled;
// GetNarrativeKeyForDayOfEvent fills it.
std::optional<std::string> CreatureManager::GetNarrativeKeyForEvent(const std::string& creatureType) const {
    const auto found = _activeCreatureThemingEvents.find(creatureType);
    if (found == _activeCreatureThemingEvents.end()) return std::nullopt;
    return found->second.narrativeVariant;
}

// Counts from 1: the first day gives 0 whole days plus 1. A force-started event can give 0 or less
// before its start. The type must have an active event, otherwise at() throws.
int CreatureManager::GetDayOfActiveCreatureEvent(const std::string& creatureType) const {
    const CalendarItem& item = _activeCreatureThemingEvents.at(creatureType);
    return static_cast<int>(DaysSince(item.startTime, Now()) + 1);
}

std::optional<std::string> CreatureManager::GetNarrativeKeyForDayOfEvent(
    const std::string& creatureType) const {
    const auto found = _activeCreatureThemingEvents.find(creatureType);
    // This check also keeps the at() in GetDayOfActiveCreatureEvent from throwing.
    if (found == _activeCreatureThemingEvents.end()) return std::nullopt;
    return FillNarrativeKey(found->second.narrativeVariant, GetDayOfActiveCreatureEvent(creatureType));
}

// Drops the active events without an ended message, so listeners are not told.
void CreatureManager::CleanUpCreatureThemingEvents() {
    _activeCreatureThemingEvents.clear();
    _creatureThemingEventList.clear();
    StopSlowUpdate();
}

// Skips the window and score checks of SlowUpdate, but finds only items that ThemingItemsOf kept.
void CreatureManager::DebugForceStartThemingEvent(const std::string& id) {
    const auto found = std::find_if(_creatureThemingEventList.begin(), _creatureThemingEventList.end(),
                                    [&](const CalendarItem& item) { return item.id == id; });
    if (found == _creatureThemingEventList.end()) {
        eng::logWarning("[CTE][DEBUG] No creature theming event found with id '" + id + "'");
        return;
    }
    const auto type = EntityTypeOf(*found);
    if (!type) {
        eng::logWarning("[CTE][DEBUG] Unknown characterVariant '" + found->characterVariant + "' on event '" +
                        id + "'");
        return;
    }
    // Replaces an event already active for this type, with no ended message for the old one. The
    // next SlowUpdate still ends the new one if its end time has passed.
    _activeCreatureThemingEvents[*type] = *found;
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnCreatureThemingEventStarted, *type);
    eng::logInfo("[CTE][DEBUG] Force-started creature theming event '" + id + "' for entity " + *type + ".");
}

void CreatureManager::DebugForceEndThemingEvents() {
    if (_activeCreatureThemingEvents.empty()) {
        eng::logInfo("[CTE][DEBUG] No active creature theming events.");
        return;
    }
    // The map is emptied before the messages go out, so a listener that asks finds no active
    // event. A later SlowUpdate can start an event again while its window is open.
    auto running = std::move(_activeCreatureThemingEvents);
    // A moved-from map is valid but its content is unspecified, so it is cleared explicitly.
    _activeCreatureThemingEvents.clear();
    for (const auto& [type, item] : running) {
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnCreatureThemingEventEnded, type);
        eng::logInfo("[CTE][DEBUG] Force-ended creature theming event '" + item.id + "'");
    }
}

}  // namespace VerrinGamePlatform::Managers
