#pragma once
// The game's calendar: the platform's, bound in its place by the game's installer, with the game's own
// fact count.
#include "platform/Managers/CalendarManager.h"

namespace Glissom::Managers {

class GameCalendarManager : public VerrinGamePlatform::Managers::CalendarManager {
public:
    int FACT_COUNT() const override { return 21; }
};

}  // namespace Glissom::Managers
