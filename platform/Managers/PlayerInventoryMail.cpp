// The server mails already paid, kept in the save until the server stops listing them, so a mail listed
// again after a kill or a lost read tag pays nothing.
#include <algorithm>

#include "platform/Data/PlayerBucket.h"
#include "platform/Data/VerrinGameSaveData.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

bool PlayerInventory::IsMailPaid(std::int32_t mailID) const {
    const auto& paid = _saveData->playerBucket.paidMailIDs;
    return paid && std::find(paid->begin(), paid->end(), mailID) != paid->end();
}

void PlayerInventory::AddPaidMail(std::int32_t mailID) {
    if (IsMailPaid(mailID)) return;
    auto& paid = _saveData->playerBucket.paidMailIDs;
    if (!paid) paid.emplace();
    paid->push_back(mailID);
}

void PlayerInventory::KeepPaidMailsListed(const std::vector<std::int32_t>& listedIDs) {
    auto& paid = _saveData->playerBucket.paidMailIDs;
    if (!paid) return;
    std::erase_if(*paid, [&](std::int32_t id) {
        return std::find(listedIDs.begin(), listedIDs.end(), id) == listedIDs.end();
    });
    if (paid->empty()) paid.reset();
}

std::vector<std::int32_t> PlayerInventory::GetPaidMails() const {
    const auto& paid = _saveData->playerBucket.paidMailIDs;
    return paid ? *paid : std::vector<std::int32_t>{};
}

}  // namespace VerrinGamePlatform::Managers
