/*
 * Maps a status to its enumerator's text.
 */
#include "engine/Analytics/DependencyCheck.h"

namespace eng {

const char* DependencyCheck::statusName(Status status) {
    switch (status) {
        case Status::Available:
            return "Available";
        case Status::Disabled:
            return "Disabled";
        case Status::Broken:
            return "Broken";
        case Status::Missing:
            return "Missing";
        case Status::Refused:
            return "Refused";
        case Status::Updating:
            return "Updating";
        case Status::Outdated:
            return "Outdated";
        case Status::Other:
            return "Other";
    }
    // Reached only by a value outside the enumerators, which run from 0 to 7:
    // static_cast<Status>(8) gives "Unknown". A new enumerator needs its own case above.
    return "Unknown";
}

}  // namespace eng
