#pragma once
// The limited-time events tied to a collection set (set events): the static event-detail rows, which
// kind of event a set belongs to and, for the current event, its type, flowers, wisp spawn chances and
// gift decorations. Nothing makes an event current yet, so every question about the current event
// answers "none"; the questions about a set work from the rows alone. The calendar's event start and end
// messages are only logged.
//
// A plain object, one per game scene, bound by the platform's installer under its class and
// IEventManager. The game database takes the interface, so the manager reaches the database lazily.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/CalendarItem.h"
#include "platform/Data/EventDetailItem.h"
#include "platform/Managers/IEventManager.h"

namespace Quorrel::Groundwell::Data {
template <class T>
class IDatabaseTable;
}
namespace Stagehold {
class PlatformSettingsManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::Managers {

class EventManager : public IEventManager {
public:
    using EventDetailTable = Quorrel::Groundwell::Data::IDatabaseTable<Data::EventDetailItem>;

    using Inject = eng::Deps<eng::Optional<EventDetailTable>,
                             eng::Optional<Stagehold::PlatformSettingsManager>, eng::Lazy<Data::Reference>>;
    void Init(EventDetailTable* eventDetailDatabase,
              Stagehold::PlatformSettingsManager* platformSettingsManager,
              eng::LazyRef<Data::Reference> reference);

    EventManager() = default;
    ~EventManager() override;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // Loads the rows and then listens to the calendar's event messages; the game's start-up does not
    // wait. A failed or canceled load leaves no rows and no listeners.
    eng::Task<> ManualStart(eng::CancelToken cancellationToken);
    bool Started() const { return _started; }
    std::size_t RowCount() const { return _eventDetails.size(); }

    bool IsEventActiveAndRunning() const override { return _currentEventIndex != -1; }
    std::optional<std::string> GetCurrentEventType() const override {
        return GetEventType(_currentEventIndex);
    }
    std::optional<std::string> GetEventType(int eventIndex) const;
    // The first row naming the set; none before the rows have loaded.
    std::optional<std::string> GetEventTypeForSetID(const std::string& setID) const override;
    std::optional<std::string> GetEventSetFlowerName() const;
    std::optional<std::vector<std::string>> GetEventSetFlowerIDs() const override;
    std::optional<std::vector<int>> GetWispSpawnChances() const;
    // This game's first calendar item with the id.
    std::optional<Stagehold::CalendarItem> GetCalendarItem(const std::string& eventID) const;
    // The gift decorations: "-", the gift keeps its own.
    std::string SmallGiftBow() const { return "-"; }
    std::string SmallGiftRibbon() const { return "-"; }
    std::string BigGiftBow() const { return "-"; }
    std::string BigGiftRibbon() const { return "-"; }
    bool IsSetSpecialRewardClaimable(const std::string& setID) const override;
    void OnEventStartedHandle(std::string eventID);
    void OnEventEndedHandle(std::string eventID);
    void CheckStartEvent() {}

private:
    eng::Task<> Load(eng::CancelToken cancellationToken);
    const Data::EventDetailItem* Current() const;

    EventDetailTable* _eventDetailDatabase = nullptr;
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    eng::LazyRef<Data::Reference> _reference;
    std::vector<std::shared_ptr<Data::EventDetailItem>> _eventDetails;
    int _currentEventIndex = -1;
    bool _started = false;
    // Bound raw on the bus: the destructor takes the handlers off again.
    bool _listening = false;
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
