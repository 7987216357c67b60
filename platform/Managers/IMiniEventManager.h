#pragma once
// What the platform and the game's effects read of the mini-event rules. The mini-event manager
// implements it; the running event's answers default to "no event" for an implementation that runs
// none. Main thread only.
#include <optional>
#include <string>

#include "platform/Data/MiniEventType.h"

namespace VerrinGamePlatform::Managers {

class MapItem;

class IMiniEventManager {
public:
    virtual ~IMiniEventManager() = default;
    virtual bool IsCurrentMiniEventSet(const std::string& setID) const = 0;
    virtual bool IsNextMiniEventSet(const std::string& setID) const = 0;
    // The player's score has reached the mini events' unlock score.
    virtual bool IsMiniEventUnlocked() const { return false; }
    // An active event that is not deactivated is saved.
    virtual bool AnyEventActive() const { return false; }
    virtual Data::MiniEventType ActiveType() const { return Data::MiniEventType::Undefined; }
    // The points icon of the running event's type.
    virtual std::string GetEventPointsSpriteName() const { return {}; }
    // The running event's reward species and decoration ids; empty: none.
    virtual std::string GetRewardSpecies1() const { return {}; }
    virtual std::string GetRewardSpecies2() const { return {}; }
    virtual std::string GetRewardDecor() const { return {}; }
    // The running event's decoration variant; empty: no event runs.
    virtual std::string GetMiniEventDecorationVariant() const { return {}; }
    // Seconds until the next event starts; -1 without a next event.
    virtual int GetTimeUntilNextMiniEvent() const { return -1; }
    // The reward set the running or the next event prefers, when it may still be offered.
    virtual std::optional<std::string> TryGetPreferredRewardSetForCurrentEvent() const {
        return std::nullopt;
    }
    virtual std::optional<std::string> TryGetPreferredRewardSetForNextEvent() const { return std::nullopt; }
    // The next event chooses its rewards for the player (it has no offerable preferred set).
    virtual bool AreNextEventRewardsPersonalised() const { return true; }
    virtual bool IsNextEventRewardSetInData() const { return false; }
    // The map item of the event room, as the garden's map hands it over; an implementation without an
    // event room ignores it.
    virtual void SetMinieventRoomMapItem(MapItem& /*mapItem*/) {}
};

}  // namespace VerrinGamePlatform::Managers
