/*
 * Adds this spending record to a queue kept as JSON text and returns the new text.
 */
#include "platform-server/SpendHC.h"

#include "engine/Json/Json.h"
#include "platform-server/QueueList.h"

namespace Stagehold {

std::string SpendHC::AddToList(const std::string& json) const {
    return AppendToList(*this, json);
}

std::string SpendHC::CreateNewList() const {
    // Starting from an empty array gives a list of exactly this one entry.
    return AppendToList(*this, "[]");
}

void SpendHC::describe(eng::json::Members<SpendHC>& m) {
    m.member("item", &SpendHC::item)
        .member("cost", &SpendHC::cost)
        .member("quantity", &SpendHC::quantity)
        .member("last_transaction", &SpendHC::last_transaction);
}

}  // namespace Stagehold
