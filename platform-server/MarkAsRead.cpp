/*
 * Lets one read mail join a queued list kept as JSON text. Starting a list is the same append,
 * made onto an empty array.
 */
#include "platform-server/MarkAsRead.h"

#include "engine/Json/Json.h"
#include "platform-server/QueueList.h"

namespace Stagehold {

std::string MarkAsRead::AddToList(const std::string& json) const {
    return AppendToList(*this, json);
}

std::string MarkAsRead::CreateNewList() const {
    return AppendToList(*this, "[]");
}

void MarkAsRead::describe(eng::json::Members<MarkAsRead>& m) {
    m.member("id", &MarkAsRead::id);
}

}  // namespace Stagehold
