/*
 * Lets a batch of read mails join a queued list kept as JSON text; a new list is an append onto an
 * empty array.
 */
#include "platform-server/MarkListAsRead.h"

#include "engine/Json/Json.h"
#include "platform-server/QueueList.h"

namespace Stagehold {

std::string MarkListAsRead::AddToList(const std::string& json) const {
    return AppendToList(*this, json);
}

std::string MarkListAsRead::CreateNewList() const {
    return AppendToList(*this, "[]");
}

void MarkListAsRead::describe(eng::json::Members<MarkListAsRead>& m) {
    m.member("ids", &MarkListAsRead::ids);
}

}  // namespace Stagehold
