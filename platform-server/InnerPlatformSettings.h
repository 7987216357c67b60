/*
 * Keeps every calendar in its own optional, so that a game with no calendar can be told from one
 * whose calendar is merely empty; code using a calendar has to check that it is present before
 * reaching into it.
 */
#pragma once
// One calendar per game of the maker, each possibly absent.
#include <optional>

#include "engine/Json/Fwd.h"
#include "platform-server/QuorrelGameCalendar.h"

namespace Stagehold {

class InnerPlatformSettings {
public:
    std::optional<QuorrelGameCalendar> Wavendel;
    std::optional<QuorrelGameCalendar> Nocterra;
    std::optional<QuorrelGameCalendar> Glissom;
    std::optional<QuorrelGameCalendar> Mirabow;
    std::optional<QuorrelGameCalendar> Nestory;
    std::optional<QuorrelGameCalendar> Kindlewood;
    std::optional<QuorrelGameCalendar> Plumaro;
    std::optional<QuorrelGameCalendar> Quillmere;
    std::optional<QuorrelGameCalendar> Wyrmfell;

    static void describe(eng::json::Members<InnerPlatformSettings>& m);
};

}  // namespace Stagehold
