#pragma once
// One mail marked read while offline.
#include <cstdint>

#include "engine/Json/Fwd.h"
#include "platform-server/IEnqueable.h"

namespace Stagehold {

class MarkAsRead : public IEnqueable {
public:
    std::int32_t id = 0;

    std::string AddToList(const std::string& json) const override;
    std::string CreateNewList() const override;

    static void describe(eng::json::Members<MarkAsRead>& m);
};

}  // namespace Stagehold
