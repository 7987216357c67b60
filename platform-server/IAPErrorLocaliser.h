#pragma once
// The text key the player is shown for each purchase failure.
#include <array>
#include <string>

#include "platform-server/IAPErrors.h"

namespace Stagehold {

class IAPErrorLocaliser {
public:
    // One key per value, in value order.
    static const std::array<const char*, IAPErrorsCount>& ERROR_LOCALISATION_MAP();
    static std::string GetLocalisationKey(IAPErrors error);
};

}  // namespace Stagehold
