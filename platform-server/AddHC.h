#pragma once
// Hard currency earned or initialised while offline, queued for replay.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"
#include "platform-server/IEnqueable.h"

namespace Stagehold {

class AddHC : public IEnqueable {
public:
    std::string source;
    std::int32_t amount = 0;
    std::int64_t last_transaction = 0;

    std::string AddToList(const std::string& json) const override;
    std::string CreateNewList() const override;

    static void describe(eng::json::Members<AddHC>& m);
};

}  // namespace Stagehold
