#pragma once
// The single entry of gifts. Every gift that should appear in the garden is wrapped in a received-gift
// record and announced on OnReceiveGift; the game places it in a free gift slot or keeps it in the
// save's stored gifts, from which UnstoreGift brings them back one at a time, oldest first. Sent gifts
// are tidied at the start.
//
// A plain object, one per game scene. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/SendGiftItemData.h"

namespace VerrinGamePlatform::Managers {

class MiscManager;
class PlayerInventory;

class GiftManager {
public:
    // Without the misc values every basic gift is plain soft currency.
    using Inject = eng::Deps<PlayerInventory&, eng::Optional<MiscManager>>;
    void Init(PlayerInventory& playerInventory, MiscManager* miscManager = nullptr);

    eng::Multicast<const Data::ReceivedGiftItemData&> OnReceiveGift;
    eng::Multicast<const Data::SendGiftItemData&> OnSendGift;

    // Tidies the sent gifts.
    void ManualStart();
    // Both events lose their handlers.
    void CleanupManager();

    // Builds the record and announces it.
    void ReceiveGift(std::int32_t mailID, const std::string& senderName, const std::string& senderPicUrl,
                     std::int64_t timestamp, std::optional<std::vector<Stagehold::MailAttachment>> attachments,
                     const std::optional<std::string>& giftType);
    // Keeps the gift in the stored gifts, unless that very record is there already.
    void StoreGift(const Data::ReceivedGiftItemData& receivedGiftItemData);
    // Takes the oldest stored gift that reads out of the list and announces it. A stored gift whose
    // attachments do not read (no item, or no positive quantity) is logged, skipped and kept as it is.
    void UnstoreGift();

    // Whether a gift's attachments can be given: each names an item in a positive quantity.
    static bool IsReadable(const Data::ReceivedGiftItemData& gift);

    // The item string of one basic gift: a draw from 0 to 99 against the running sum of the tiers'
    // chances, the first tier reaching it winning; soft currency scales with the capped score
    // ("SC_" and at least 1). No tier reached, or no tiers: plain "SC".
    std::string CalculateBasicGiftReward() const;

    // The friend gifts sent today; each counts against today's limit.
    int GetSentGiftsNumberToday() const;
    // Today's sent gifts stop counting against today's limit.
    void ResetBasicGifts();

private:
    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
};

}  // namespace VerrinGamePlatform::Managers
