#include "engine/Analytics/DependencyCheck.h"

namespace eng {

const char* DependencyCheck::statusName(Status status) {
    switch (status) {
        case Status::Available:
            return "Available";
        case Status::UnavailableDisabled:
            return "UnavailableDisabled";
        case Status::UnavailableInvalid:
            return "UnavailableInvalid";
        case Status::UnavailableMissing:
            return "UnavailableMissing";
        case Status::UnavailablePermission:
            return "UnavailablePermission";
        case Status::UnavailableUpdating:
            return "UnavailableUpdating";
        case Status::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case Status::UnavailableOther:
            return "UnavailableOther";
    }
    return "Unknown";
}

}  // namespace eng
