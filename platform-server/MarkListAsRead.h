/*
 * Holds a batch of mail ids behind the IEnqueable interface, so code that queues entries can add
 * it without knowing its type.
 */
#pragma once
// Several mails marked read while offline.
#include <cstdint>
#include <vector>

#include "engine/Json/Fwd.h"
#include "platform-server/IEnqueable.h"

namespace Stagehold {

class MarkListAsRead : public IEnqueable {
public:
    std::vector<std::int32_t> ids;

    std::string AddToList(const std::string& json) const override;
    std::string CreateNewList() const override;

    static void describe(eng::json::Members<MarkListAsRead>& m);
};

}  // namespace Stagehold
