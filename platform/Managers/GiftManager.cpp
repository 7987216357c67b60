#include "platform/Managers/GiftManager.h"

#include <algorithm>

#include "engine/Logging/Log.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

void GiftManager::Init(PlayerInventory& playerInventory) {
    _playerInventory = &playerInventory;
}

void GiftManager::ManualStart() {
    _playerInventory->SyncSentGifts();
}

void GiftManager::CleanupManager() {
    OnReceiveGift.clear();
    OnSendGift.clear();
}

void GiftManager::ReceiveGift(std::int32_t mailID, const std::string& senderName, const std::string& senderPicUrl,
                              std::int64_t timestamp,
                              std::optional<std::vector<Stagehold::MailAttachment>> attachments,
                              const std::optional<std::string>& giftType) {
    Data::ReceivedGiftItemData gift;
    gift.RelatedMailID = mailID;
    gift.SenderName = senderName;
    gift.SenderPicUrl = senderPicUrl;
    gift.Timestamp = timestamp;
    gift.GiftType = giftType;
    gift.Attachments = std::move(attachments);
    OnReceiveGift(gift);
}

void GiftManager::StoreGift(const Data::ReceivedGiftItemData& receivedGiftItemData) {
    _playerInventory->AddToStoredGifts(receivedGiftItemData);
}

bool GiftManager::IsReadable(const Data::ReceivedGiftItemData& gift) {
    if (!gift.Attachments) return true;
    return std::all_of(gift.Attachments->begin(), gift.Attachments->end(),
                       [](const Stagehold::MailAttachment& a) { return !a.itemName.empty() && a.itemQuantity > 0; });
}

void GiftManager::UnstoreGift() {
    auto& stored = _playerInventory->GetStoredGifts();
    for (const Data::ReceivedGiftItemData& gift : stored) {
        if (IsReadable(gift)) {
            // A copy: the list changes under the reference as the gift leaves it.
            const Data::ReceivedGiftItemData taken = gift;
            _playerInventory->RemoveFromStoredGifts(taken);
            OnReceiveGift(taken);
            return;
        }
        eng::logError("[GiftManager] The stored gift of mail " + std::to_string(gift.RelatedMailID) +
                      " has an attachment that does not read; it is skipped and kept");
    }
}

}  // namespace VerrinGamePlatform::Managers
