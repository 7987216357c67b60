/*
 * Copies the event-detail rows out of the database once and answers lookups from that copy.
 * ManualStart runs Load, which fills the rows and then puts two handlers on the message bus; the
 * destructor cancels a load still under way and takes the handlers off. Questions about the
 * current event go through a range-checked index, so a missing event becomes an empty optional
 * instead of a bad access.
 */
#include "platform/Managers/EventManager.h"

#include <utility>

#include "Groundwell/Database/IDatabaseTable.h"
#include "engine/Logging/Log.h"
#include "engine/Signals/Delegate.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Managers/MessagePost.h"

namespace VerrinGamePlatform::Managers {

void EventManager::Init(EventDetailTable* eventDetailDatabase,
                        Stagehold::PlatformSettingsManager* platformSettingsManager,
                        eng::LazyRef<Data::Reference> reference) {
    _eventDetailDatabase = eventDetailDatabase;
    _platformSettingsManager = platformSettingsManager;
    _reference = std::move(reference);
}

EventManager::~EventManager() {
    // Comes before the early return, because a load may still be waiting when no handler has been
    // added yet.
    _lifetime.cancel();
    if (!_listening) return;
    auto& bus = MessagePost<std::string>::Instance();
    // The same object and method pairs that Load passed to Listen.
    bus.Unlisten(MessageIDs::OnEventStarted, eng::bind(this, &EventManager::OnEventStartedHandle));
    bus.Unlisten(MessageIDs::OnEventEnded, eng::bind(this, &EventManager::OnEventEndedHandle));
}

eng::Task<> EventManager::ManualStart(eng::CancelToken cancellationToken) {
    // Ends with the manager: its frame touches the manager after the wait.
    eng::Task<> load = Load(std::move(cancellationToken));
    load.endWith(_lifetime.token());
    return load;
}

eng::Task<> EventManager::Load(eng::CancelToken cancellationToken) {
    // Without a table the load ends here: Started() stays false and no handlers are added.
    if (_eventDetailDatabase == nullptr) {
        eng::logWarning("EventManager: no event-detail table; no set events");
        co_return;
    }
    auto rows = co_await _eventDetailDatabase->GetAllItems(cancellationToken);
    // Replaces the rows, so a repeated load doesn't duplicate them. Pointers from Current() should
    // not be kept across this.
    _eventDetails.assign(rows.begin(), rows.end());
    // A second load must not add the handlers twice, as each would then run twice per message.
    if (!_listening) {
        auto& bus = MessagePost<std::string>::Instance();
        bus.Listen(MessageIDs::OnEventStarted, eng::bind(this, &EventManager::OnEventStartedHandle));
        bus.Listen(MessageIDs::OnEventEnded, eng::bind(this, &EventManager::OnEventEndedHandle));
        _listening = true;
    }
    _started = true;
    eng::logInfo("EventManager: " + std::to_string(_eventDetails.size()) + " set event row(s), " +
                 (IsEventActiveAndRunning() ? "one current" : "none current"));
}

const Data::EventDetailItem* EventManager::Current() const {
    // The size is cast to int because an unsigned comparison would turn -1 into a huge number.
    // With three rows, 0 to 2 give a row, while -1 and 3 give null.
    if (_currentEventIndex < 0 || _currentEventIndex >= static_cast<int>(_eventDetails.size()))
        return nullptr;
    return _eventDetails[static_cast<std::size_t>(_currentEventIndex)].get();
}

std::optional<std::string> EventManager::GetEventType(int eventIndex) const {
    if (eventIndex < 0 || eventIndex >= static_cast<int>(_eventDetails.size())) return std::nullopt;
    return _eventDetails[static_cast<std::size_t>(eventIndex)]->eventType;
}

std::optional<std::string> EventManager::GetEventTypeForSetID(const std::string& setID) const {
    for (const auto& row : _eventDetails)
        if (row->setID == setID) return row->eventType;
    return std::nullopt;
}

std::optional<std::string> EventManager::GetEventSetFlowerName() const {
    const Data::EventDetailItem* current = Current();
    // The row holds only the set's ID; the name comes from the reference data. No current event,
    // no reference and an unknown set all give an empty result.
    if (current == nullptr || !_reference) return std::nullopt;
    const auto set = _reference->GetSetDetails(current->setID);
    if (set == nullptr) return std::nullopt;
    return set->setName;
}

std::optional<std::vector<std::string>> EventManager::GetEventSetFlowerIDs() const {
    const Data::EventDetailItem* current = Current();
    if (current == nullptr) return std::nullopt;
    return current->setFlower;
}

std::optional<std::vector<int>> EventManager::GetWispSpawnChances() const {
    const Data::EventDetailItem* current = Current();
    if (current == nullptr) return std::nullopt;
    return current->wispSpawnChances;
}

std::optional<Stagehold::CalendarItem> EventManager::GetCalendarItem(const std::string& eventID) const {
    if (_platformSettingsManager == nullptr) return std::nullopt;
    const Stagehold::CalendarItem* item =
        _platformSettingsManager->GetEventCalendarItem(Constants::VerrinConstants::GAME_TYPE, eventID);
    if (item == nullptr) return std::nullopt;
    // Returns a copy, so the caller doesn't depend on how long the settings manager keeps its
    // item.
    return *item;
}

bool EventManager::IsSetSpecialRewardClaimable(const std::string&) const {
    return false;
}

void EventManager::OnEventStartedHandle(std::string eventID) {
    eng::logInfo("EventManager OnEventStartedHandle " + eventID);
}

void EventManager::OnEventEndedHandle(std::string eventID) {
    eng::logInfo("EventManager OnEventEndedHandle " + eventID);
}

}  // namespace VerrinGamePlatform::Managers
