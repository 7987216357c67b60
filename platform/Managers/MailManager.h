#pragma once
// The game's reader and sender of server mail. Before a save, at most once every 20 s, it asks for the
// mailbox and sorts the mails into four pools by kind (gifts, messages, admin mail, coupons); one notice
// at a time shows the next pool's mail, and its close hands the content over: gifts and admin mail to the
// gift manager (a box in the garden or a stored gift), a message's attachments into the inventory, a
// coupon as a one-item gift. It also sends friend gifts and the debug menu's test mail and coupon.
//
// Only mail the server sends pays its attachments: admin and coupon mail, and mail from the server's own
// sender. A player's gift is a basic gift whatever it carries, and a player's message pays nothing.
// A mail that does not read (an unknown kind, a bad id, an attachment without an item or quantity) is
// skipped and logged.
//
// Exactly once: paying a mail and keeping its id in the save's paid mails happen in one frame, and the
// read tag goes out only after a save that holds both (at once when no save loop is bound); a paid mail
// the server still lists pays nothing and has its read tag sent again, and its id is forgotten once the
// server no longer lists it.
//
// A plain object, one per game scene. Server answers reach it through a guard that reads as gone with
// it. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "platform-server/InMailItem.h"

namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Stagehold {
class CouponAttachment;
class MailboxData;
class OutMailItem;
}  // namespace Stagehold
namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}
namespace Gatewise {
class IPersistenceManager;
}
namespace VerrinGamePlatform::UI {
class IDialogManager;
}

namespace VerrinGamePlatform::Managers {

class GiftManager;
class PlayerInventory;

class MailManager {
public:
    using Action = std::function<void()>;
    using IServerCommandFactory = Stagehold::ServerCommands::IServerCommandFactory;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;

    static constexpr std::int32_t CHECK_GAP_SECONDS = 20;
    // The test mail's sender picture.
    static constexpr const char* TEST_MAIL_PICTURE = "https://content.quorrel.example/avatars/test-mail.png";

    using Inject =
        eng::Deps<IServerCommandFactory&, ILocalisationProvider&, TimeManager&, UI::IDialogManager&,
                  GiftManager&, PlayerInventory&, eng::Optional<Quorrel::Zendesk::ZendeskManager>,
                  eng::Optional<Gatewise::IPersistenceManager>>;
    void Init(IServerCommandFactory& serverCommandFactory, ILocalisationProvider& localisationManager,
              TimeManager& timeManager, UI::IDialogManager& dialogManager, GiftManager& giftManager,
              PlayerInventory& playerInventory, Quorrel::Zendesk::ZendeskManager* zendeskManager = nullptr,
              Gatewise::IPersistenceManager* persistence = nullptr);
    MailManager();
    ~MailManager();
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    void ManualStart() {}
    // The throttled mailbox request; the game's pre-save handler calls it before every save.
    void CheckMailBox();
    // refused: the server answered and turned the mail down itself (no such recipient, a mail it does
    // not take), so it holds no such mail; false when nothing is known (no answer, offline, a fault),
    // so it may hold it.
    using FailAction = std::function<void(bool refused)>;
    // The key, when not empty, names the mail: the server stores a key's mail once.
    void SendGiftMail(const std::string& recipientUserGameID, const std::string& senderName,
                      const std::string& senderPicUrl, const std::string& idempotencyKey, Action onSuccess,
                      FailAction onFail);
    void CreateMail(const Stagehold::OutMailItem& outMailItem, Action onSuccess, Action onFail);
    void TestCreateMail(const std::string& recipientID);
    void TryClaimCoupon(const std::string& couponCode);

    // Whether the mail was sent by the server, so its attachments are paid.
    static bool IsServerMail(const Stagehold::InMailItem& mail);
    // The mails of one answer sorted into the pools, as a successful answer does, without the
    // pools' steps (the fuzz target's and the benchmark's door).
    void QueueMailItems(std::vector<Stagehold::InMailItem> mailItems);

    std::size_t GiftPoolSize() const { return _giftItemQueue.size(); }
    std::size_t MailPoolSize() const { return _mailItemQueue.size(); }
    std::size_t AdminPoolSize() const { return _adminItemQueue.size(); }
    std::size_t CouponPoolSize() const { return _couponItemQueue.size(); }
    bool IsProcessing() const { return _processing; }
    // Mailbox answers taken since the start, so a caller can wait for checks rather than for time.
    std::size_t MailboxAnswers() const { return _mailboxAnswers; }

private:
    void OnMailbox(Stagehold::MailboxData& mailbox);
    void QueueItemIfUntracked(std::deque<Stagehold::InMailItem>& mailQueue, Stagehold::InMailItem mailItem);
    void BeginProcessing(const std::vector<Stagehold::InMailItem>& mailItems);
    void EndProcessing();
    void PutBack(std::deque<Stagehold::InMailItem>& mailQueue, std::vector<Stagehold::InMailItem> mailItems);
    void ProcessGiftItemInPool();
    void ProcessMailItemInPool();
    void ProcessAdminItemInPool();
    void ProcessCouponItemInPool();
    void OpenGiftAttachments(const Stagehold::InMailItem& giftItem);
    void OpenMailAttachments(const Stagehold::InMailItem& mailItem);
    void OpenCouponAttachments(const Stagehold::InMailItem& giftItem,
                               const Stagehold::CouponAttachment& coupon);
    // The mail is paid: its id goes into the save's paid mails in the same frame, its read tag waits for
    // a save holding both.
    void MarkPaid(std::int32_t mailID);
    void TagWhenSaved(std::vector<std::int32_t> mailIDs);
    void OnPreSave();
    void OnPostSave(bool saved);
    void TagMailRead(std::int32_t mailID);
    void TagMailListRead(const std::vector<std::int32_t>& mailIDList);
    // The key, when not empty, goes into the body as "idempotencyKey".
    void SendMail(const Stagehold::OutMailItem& outMailItem, const std::string& idempotencyKey, Action onSuccess,
                  FailAction onFail);
    // Runs the action on this manager when it is still there.
    Action Guarded(std::function<void(MailManager&)> action) const;

    std::int64_t _lastCheckTimestamp = 0;
    std::size_t _mailboxAnswers = 0;
    std::deque<Stagehold::InMailItem> _mailItemQueue;
    std::deque<Stagehold::InMailItem> _giftItemQueue;
    std::deque<Stagehold::InMailItem> _adminItemQueue;
    std::deque<Stagehold::InMailItem> _couponItemQueue;
    std::set<std::int32_t> _processingIds;
    std::set<std::int32_t> _readIds;
    bool _processing = false;
    // Paid since the last save began, and paid before the save now being written.
    std::vector<std::int32_t> _paidSinceSave;
    std::vector<std::int32_t> _paidInSave;

    IServerCommandFactory* _serverCommandFactory = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    TimeManager* _timeManager = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    GiftManager* _giftManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    Quorrel::Zendesk::ZendeskManager* _zendeskManager = nullptr;
    Gatewise::IPersistenceManager* _persistence = nullptr;
    eng::Connection _preSave;
    eng::Connection _postSave;
    std::shared_ptr<MailManager*> _guard;
};

}  // namespace VerrinGamePlatform::Managers
