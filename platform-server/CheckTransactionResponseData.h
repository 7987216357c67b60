#pragma once
// Whether a transaction found unfinished may still be claimed.
#include "engine/Json/Fwd.h"

namespace Stagehold {

class CheckTransactionResponseData {
public:
    bool can_confirm = false;

    static void describe(eng::json::Members<CheckTransactionResponseData>& m);
};

}  // namespace Stagehold
