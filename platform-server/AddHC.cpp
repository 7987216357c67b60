/*
 * Puts a hard-currency record into a queue kept as JSON text: both methods pass the record to
 * AppendToList, one with the caller's list, the other starting from an empty array.
 */
#include "platform-server/AddHC.h"

#include "engine/Json/Json.h"
#include "platform-server/QueueList.h"

namespace Stagehold {

std::string AddHC::AddToList(const std::string& json) const {
    return AppendToList(*this, json);
}

std::string AddHC::CreateNewList() const {
    return AppendToList(*this, "[]");
}

void AddHC::describe(eng::json::Members<AddHC>& m) {
    m.member("source", &AddHC::source)
        .member("amount", &AddHC::amount)
        .member("last_transaction", &AddHC::last_transaction);
}

}  // namespace Stagehold
