#pragma once
// The outcome of the hosted service's check of its dependencies: cancelled, failed with an error, or
// finished with a status (only Available lets the service be used).
#include <optional>
#include <string>

namespace eng {

struct DependencyCheck {
    enum class Status { Available = 0, Disabled, Broken, Missing, Refused, Updating, Outdated, Other };

    bool canceled = false;
    std::optional<std::string> error;
    Status status = Status::Available;

    static const char* statusName(Status status);
};

}  // namespace eng
