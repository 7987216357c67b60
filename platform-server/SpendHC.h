#pragma once
// Hard currency spent while offline, queued for replay.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/IEnqueable.h"

namespace Stagehold {

class SpendHC : public IEnqueable {
public:
    std::string item;
    std::int32_t cost = 0;
    std::int32_t quantity = 0;
    std::int64_t last_transaction = 0;

    std::string AddToList(const std::string& json) const override;
    std::string CreateNewList() const override;

    static void describe(eng::json::Members<SpendHC>& m);
};

}  // namespace Stagehold
