#pragma once
// The single entry of gifts. Every gift that should appear in the garden is wrapped in a received-gift
// record and announced on OnReceiveGift; the game places it in a free gift slot or keeps it in the
// save's stored gifts, from which UnstoreGift brings them back one at a time, oldest first. Sent gifts
// are tidied at the start, and saved records that do not read (a sent gift without a recipient or
// time, a stored gift whose attachments name no item in a positive quantity) are dropped, logged.
// Friend gifts go out as gift mail and are recorded only once the server took them.
//
// A plain object, one per game scene. The mail's answer reaches it through a guard that reads as gone
// with it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/SendGiftItemData.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}

namespace VerrinGamePlatform::Managers {

class MailManager;
class MiscManager;
class PlayerInventory;

class GiftManager {
public:
    using Action = std::function<void()>;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    GiftManager();
    ~GiftManager();
    GiftManager(const GiftManager&) = delete;
    GiftManager& operator=(const GiftManager&) = delete;

    // Without the misc values every basic gift is plain soft currency; without the mail manager no
    // friend gift can be sent. The mail manager needs this class, so it is reached at first use.
    using Inject = eng::Deps<PlayerInventory&, eng::Optional<MiscManager>, eng::Optional<TimeManager>,
                             eng::Lazy<MailManager>>;
    void Init(PlayerInventory& playerInventory, MiscManager* miscManager = nullptr,
              TimeManager* timeManager = nullptr, eng::LazyRef<MailManager> mailManager = {});

    eng::Multicast<const Data::ReceivedGiftItemData&> OnReceiveGift;
    eng::Multicast<const Data::SendGiftItemData&> OnSendGift;

    // Drops the saved records that do not read, then tidies the sent gifts.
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

    // Sends a friend gift as gift mail. Only once the server took it is it recorded in the sent list,
    // then onSuccess runs and OnSendGift is raised; on a failure only onFail runs. With sendToPlatform
    // false (a friend whose game cannot take gift mail) nothing is sent or recorded and onFail runs, so
    // the caller never waits on an answer that cannot come.
    void SendGift(const std::string& userID, const std::string& senderName, const std::string& senderPicUrl,
                  bool sendToPlatform, Action onSuccess, Action onFail);
    // The saved sent list, tidied first.
    std::vector<Data::SendGiftItemData>& GetSentGifts();

    // The friend gifts sent today; each counts against today's limit.
    int GetSentGiftsNumberToday() const;
    // Today's sent gifts stop counting against today's limit.
    void ResetBasicGifts();

private:
    void DropUnreadableRecords();
    std::int64_t Now() const;

    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::LazyRef<MailManager> _mailManager;
    std::shared_ptr<GiftManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
