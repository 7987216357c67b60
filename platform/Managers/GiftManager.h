#pragma once
// The single entry of gifts. Every gift that should appear in the garden is wrapped in a received-gift
// record and announced on OnReceiveGift; the game places it in a free gift slot or keeps it in the
// save's stored gifts, from which UnstoreGift brings them back one at a time, oldest first. Sent gifts
// are tidied at the start, and saved records that do not read (a sent gift without a recipient or
// time, a stored gift whose attachments name no item in a positive quantity) are dropped, logged.
// Friend gifts go out as gift mail under a key of their own. Before the mail goes out the gift is
// recorded as pending in the save, and the mail waits for a save on disk that holds it; the server
// stores a key's mail once, so a start that finds a pending gift sends it again under the same key and
// the friend still gets one gift. Only once the server took it does it move to the sent list, a bought
// gift being charged in that frame; a refusal drops it, a fault (no answer, offline) keeps it pending.
//
// A plain object, one per game scene. The mail's answer reaches it through a guard that reads as gone
// with it; the save signal through a connection it owns. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "platform/Data/PendingGiftItemData.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/SendGiftItemData.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Gatewise {
class IPersistenceManager;
}
namespace Stagehold {
class IPlatformServer;
}

namespace VerrinGamePlatform::Managers {

class MailManager;
class MiscManager;
class PlayerInventory;
class SocialPointsManager;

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
    // Without the save loop or the server's save signal a gift's mail goes out at once. The social
    // points give the point of a gift no caller awaits (one sent again by a later start).
    using Inject = eng::Deps<PlayerInventory&, eng::Optional<MiscManager>, eng::Optional<TimeManager>,
                             eng::Lazy<MailManager>, eng::Optional<Gatewise::IPersistenceManager>,
                             eng::Optional<Stagehold::IPlatformServer>, eng::Optional<SocialPointsManager>>;
    void Init(PlayerInventory& playerInventory, MiscManager* miscManager = nullptr,
              TimeManager* timeManager = nullptr, eng::LazyRef<MailManager> mailManager = {},
              Gatewise::IPersistenceManager* persistence = nullptr,
              Stagehold::IPlatformServer* platformServer = nullptr, SocialPointsManager* socialPoints = nullptr);

    eng::Multicast<const Data::ReceivedGiftItemData&> OnReceiveGift;
    eng::Multicast<const Data::SendGiftItemData&> OnSendGift;

    // Drops the saved records that do not read, tidies the sent gifts and sends the pending gifts again
    // under their keys.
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

    // Sends a friend gift as gift mail. Only once the server took it is it recorded in the sent list (and
    // a bought gift charged), then onSuccess runs and OnSendGift is raised; on a failure only onFail
    // runs. With sendToPlatform false (a friend whose game cannot take gift mail) nothing is sent or
    // recorded and onFail runs, so the caller never waits on an answer that cannot come. A friend with a
    // gift pending already gets that gift sent again, as it was made, and the callbacks await it.
    void SendGift(const std::string& userID, const std::string& senderName, const std::string& senderPicUrl,
                  bool sendToPlatform, bool bought, Action onSuccess, Action onFail);
    // Pending: a gift to the friend was made and the server has neither taken nor refused it. On its
    // way: its mail, or the save its mail waits for, is out and no answer has come.
    bool IsGiftPending(const std::string& userID) const;
    bool IsGiftOnItsWay(const std::string& userID) const;
    // The callbacks await the friend's gift on its way, in place of any that did; false when none is.
    bool AwaitGift(const std::string& userID, Action onSuccess, Action onFail);
    // The saved sent list, tidied first.
    std::vector<Data::SendGiftItemData>& GetSentGifts();

    // The friend gifts sent or pending today; each counts against today's limit.
    int GetSentGiftsNumberToday() const;
    // Today's sent gifts stop counting against today's limit.
    void ResetBasicGifts();

private:
    struct Waiter {
        Action onSuccess;
        Action onFail;
    };

    void DropUnreadableRecords();
    std::int64_t Now() const;
    std::optional<Data::PendingGiftItemData> PendingFor(const std::string& userID) const;
    void SendWhenSaved(const Data::PendingGiftItemData& gift);
    void OnSaveWritten(const std::string& savedJson);
    void SendPending(const Data::PendingGiftItemData& gift);
    void OnPendingSent(const std::string& key);
    void OnPendingFailed(const std::string& key, bool refused);

    PlayerInventory* _playerInventory = nullptr;
    MiscManager* _miscManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::LazyRef<MailManager> _mailManager;
    Gatewise::IPersistenceManager* _persistence = nullptr;
    SocialPointsManager* _socialPoints = nullptr;
    eng::Connection _savesWritten;
    // Keys whose mail is out, or whose save is awaited before it goes.
    std::set<std::string> _sending;
    std::set<std::string> _awaitingSave;
    std::map<std::string, Waiter> _waiters;
    std::shared_ptr<GiftManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
