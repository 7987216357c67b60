#pragma once
// A hard-currency change for the server's ledger that rides in the save until the server has it: sent
// only once a save holding it is on disk, under its id, and sent again under the same id by a later
// start while a loaded save still holds it (the server books an id once). A change above 0 is an
// earning, any other a spend of that (negative) change.
#include <cstdint>
#include <string>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class HCLedgerRecord {
public:
    std::string id;
    std::string reason;
    std::int32_t amount = 0;
    std::int32_t quantity = 1;

    template <class = void>
    static void describe(eng::json::Members<HCLedgerRecord>& m) {
        using R = HCLedgerRecord;
        m.member("id", &R::id)
            .member("reason", &R::reason)
            .member("amount", &R::amount)
            .member("quantity", &R::quantity);
    }
};

}  // namespace VerrinGamePlatform::Data
