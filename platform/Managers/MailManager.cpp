/*
 * Turns the server's mailbox answers into notices, rewards and read tags, and sends outgoing mail.
 * A check sorts new mails into four pools by kind; a pool step takes mail out and opens a notice,
 * and the notice's callback pays it and asks for its read tag. The pools share _processing, so
 * while one waits for its notice the others stand still. With persistence, a tag leaves only after
 * a save holding the payment was written; a tag lost on the way is made up from the inventory's
 * record of paid mails.
 */
#include "platform/Managers/MailManager.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/Commands/CheckMailbox.h"
#include "Gatewise/ServerCommandSystem/Commands/CouponRedeem.h"
#include "Gatewise/ServerCommandSystem/Commands/CreateMail.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkAsRead.h"
#include "Gatewise/ServerCommandSystem/Commands/MarkListAsRead.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "platform-server/QuorrelGame.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "platform-server/Constants.h"
#include "platform-server/MailboxData.h"
#include "platform-server/OutMailItem.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "services/MailSystem/MailTypes.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Managers {

namespace {

using Quorrel::Groundwell::MailSystem::IsKnownMailType;
using Quorrel::Groundwell::MailSystem::MailTypes;
using Stagehold::InMailItem;
using Stagehold::ServerCommands::ServerCommand;

// Compared with a mail's sender to recognise the platform's own mail, and also handed on in place
// of a picture address for such mail.
constexpr std::string_view ServerSender = Constants::VerrinConstants::QUORREL_NAME;

std::int32_t Kind(MailTypes type) {
    return static_cast<std::int32_t>(type);
}

// This game's coupon record of the mail; none when the game has no coupon handling or the mail carries
// no record for it.
const Stagehold::CouponAttachment* CouponOfGame(const Stagehold::MiscMailData& misc) {
    const std::string game = Stagehold::QuorrelGameName(Constants::VerrinConstants::GAME_TYPE);
    const Stagehold::CouponAttachment* coupon = nullptr;
    if (game == "Plumaro")
        coupon = &misc.corvaneCouponData;
    else if (game == "Glissom")
        coupon = &misc.glissomCouponData;
    else if (game == "Nocterra")
        coupon = &misc.nocterraCouponData;
    else
        eng::logWarning("No coupon handling exists for " + game);
    // The record is a plain member of the mail, so it exists even when the server sent none; an
    // empty giftID is what marks it as absent.
    if (coupon != nullptr && coupon->giftID.empty()) return nullptr;
    return coupon;
}

// Why the mail cannot be handled; empty when it can.
std::string Unreadable(const InMailItem& mail) {
    // Runs before the mail enters a pool, so the pool steps can rely on a positive id, a known
    // kind and attachments with an item and a quantity of at least 1. One bad attachment rejects
    // the whole mail, and it is then neither paid nor tagged.
    if (mail.id <= 0) return "its id " + std::to_string(mail.id) + " is not a mail id";
    if (!IsKnownMailType(mail.mailBody.mailType))
        return "its kind " + std::to_string(mail.mailBody.mailType) + " is unknown";
    if (mail.mailBody.attachments)
        for (const Stagehold::MailAttachment& a : *mail.mailBody.attachments)
            if (a.itemName.empty() || a.itemQuantity <= 0)
                return "an attachment has no item or no positive quantity";
    return {};
}

std::vector<std::int32_t> IdsOf(const std::vector<InMailItem>& mails) {
    std::vector<std::int32_t> ids;
    ids.reserve(mails.size());
    for (const InMailItem& mail : mails) ids.push_back(mail.id);
    return ids;
}

void Append(std::vector<std::int32_t>& to, const std::vector<std::int32_t>& ids) {
    to.insert(to.end(), ids.begin(), ids.end());
}

}  // namespace

// The shared cell holds this manager's address. Server and dialog callbacks keep only a weak
// pointer to the cell, so they can outlive the manager without keeping it alive.
MailManager::MailManager() : _guard(std::make_shared<MailManager*>(this)) {}

// Emptied as well as released: a callback that has already locked the cell would keep it alive,
// and must find null in it.
MailManager::~MailManager() {
    *_guard = nullptr;
}

// Needed before any other call, since the methods use these pointers without a test. Only
// zendeskManager and persistence may be null.
void MailManager::Init(IServerCommandFactory& serverCommandFactory,
                       ILocalisationProvider& localisationManager, TimeManager& timeManager,
                       UI::IDialogManager& dialogManager, GiftManager& giftManager,
                       PlayerInventory& playerInventory, Quorrel::Zendesk::ZendeskManager* zendeskManager,
                       Gatewise::IPersistenceManager* persistence) {
    _serverCommandFactory = &serverCommandFactory;
    _localisationManager = &localisationManager;
    _timeManager = &timeManager;
    _dialogManager = &dialogManager;
    _giftManager = &giftManager;
    _playerInventory = &playerInventory;
    _zendeskManager = zendeskManager;
    _persistence = persistence;
    // Without persistence there is no save to wait for, and TagWhenSaved sends its tags at once.
    if (_persistence != nullptr) {
        _preSave = _persistence->OnPreSave.connect([this] { OnPreSave(); });
        _postSave = _persistence->OnPostSave.connect([this](bool saved) { OnPostSave(saved); });
    }
}

// Wraps an action for a callback that may come late: it runs with the manager when the cell is
// still there and filled, and does nothing after the manager has gone.
MailManager::Action MailManager::Guarded(std::function<void(MailManager&)> action) const {
    return [guard = std::weak_ptr<MailManager*>(_guard), action = std::move(action)] {
        if (const auto held = guard.lock(); held && *held != nullptr) action(**held);
    };
}

// Decides whether attachments are paid as written. Admin and coupon kinds count whoever sent them;
// other kinds count when mail.sender is the platform's. It does not read mailBody.senderName,
// which is display text filled in by whoever sends the mail.
bool MailManager::IsServerMail(const InMailItem& mail) {
    const std::int32_t kind = mail.mailBody.mailType;
    return kind == Kind(MailTypes::Admin) || kind == Kind(MailTypes::Coupon) || mail.sender == ServerSender;
}

// ---- The mailbox ----

void MailManager::CheckMailBox() {
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    if (now - _lastCheckTimestamp < CHECK_GAP_SECONDS) return;
    // Set before the answer is known, so a failed check also uses up the gap and the next try
    // waits just as long.
    _lastCheckTimestamp = now;
    const std::weak_ptr<MailManager*> guard = _guard;
    auto command = _serverCommandFactory->CheckMailbox(
        [guard](ServerCommand& done) {
            const auto held = guard.lock();
            if (!held || *held == nullptr) return;
            if (auto mailbox = done.DataAs<Stagehold::MailboxData>()) (*held)->OnMailbox(*mailbox);
        },
        [](ServerCommand&) { eng::logWarning("CheckMailBox FAILURE"); });
    if (command) command->Execute();
}

void MailManager::OnMailbox(Stagehold::MailboxData& mailbox) {
    ++_mailboxAnswers;
    // The server lists every unread mail: a paid one it no longer lists will not come again.
    _playerInventory->KeepPaidMailsListed(IdsOf(mailbox.mailItems));
    // An empty mailbox leaves only here, after the inventory has received the empty list. The ids
    // above also have to be read before the mails are moved out below.
    if (mailbox.mailItems.empty()) return;
    QueueMailItems(std::move(mailbox.mailItems));
    // The first pool to open a notice sets _processing, and the calls after it then return at
    // once. Their mails stay queued until a later mailbox answer that lists mail runs this row
    // again.
    ProcessGiftItemInPool();
    ProcessMailItemInPool();
    ProcessAdminItemInPool();
    ProcessCouponItemInPool();
}

void MailManager::QueueMailItems(std::vector<InMailItem> mailItems) {
    std::vector<std::int32_t> tagAgain;
    for (InMailItem& mail : mailItems) {
        // An oldMailType other than -1 replaces the kind before anything reads it, so both the
        // check and the choice of pool go by the older value.
        if (mail.mailBody.oldMailType != -1) mail.mailBody.mailType = mail.mailBody.oldMailType;
        if (const std::string why = Unreadable(mail); !why.empty()) {
            eng::logWarning("[MailManager] Mail " + std::to_string(mail.id) + " is skipped: " + why);
            continue;
        }
        if (_playerInventory->IsMailPaid(mail.id)) {
            // Paid before, its read tag lost or not yet sent: it pays nothing and is tagged again once
            // the save holding its payment has been written.
            const bool waiting = std::count(_paidSinceSave.begin(), _paidSinceSave.end(), mail.id) > 0 ||
                                 std::count(_paidInSave.begin(), _paidInSave.end(), mail.id) > 0;
            if (!waiting) tagAgain.push_back(mail.id);
            continue;
        }
        const std::int32_t kind = mail.mailBody.mailType;
        if (kind == Kind(MailTypes::Coupon))
            QueueItemIfUntracked(_couponItemQueue, std::move(mail));
        else if (kind == Kind(MailTypes::Admin))
            QueueItemIfUntracked(_adminItemQueue, std::move(mail));
        else if (kind == Kind(MailTypes::Gift))
            QueueItemIfUntracked(_giftItemQueue, std::move(mail));
        else
            QueueItemIfUntracked(_mailItemQueue, std::move(mail));
    }
    if (!tagAgain.empty()) TagMailListRead(tagAgain);
}

// The server repeats a mail until it is tagged read, so the same id can arrive with several
// answers. It is dropped when its notice is open, when its tag was sent or is waiting for a save,
// or when it already stands in this pool.
void MailManager::QueueItemIfUntracked(std::deque<InMailItem>& mailQueue, InMailItem mailItem) {
    const std::int32_t id = mailItem.id;
    if (_processingIds.contains(id) || _readIds.contains(id)) return;
    if (std::any_of(mailQueue.begin(), mailQueue.end(),
                    [id](const InMailItem& held) { return held.id == id; }))
        return;
    mailQueue.push_back(std::move(mailItem));
}

void MailManager::BeginProcessing(const std::vector<InMailItem>& mailItems) {
    _processing = true;
    // These mails have left their queue, so without their ids here a mailbox answer arriving
    // during the notice would queue them a second time.
    for (const InMailItem& mail : mailItems) _processingIds.insert(mail.id);
}

// The callbacks call this first, because a pool step started while _processing is still set would
// return without doing anything.
void MailManager::EndProcessing() {
    _processing = false;
    _processingIds.clear();
}

// ---- The pools ----

void MailManager::PutBack(std::deque<InMailItem>& mailQueue, std::vector<InMailItem> mailItems) {
    // The notice was refused (a menu was loading): nothing was paid, and the mails wait at the head of
    // their pool for the next mailbox answer, rather than holding every pool for the session.
    eng::logWarning("[MailManager] A mail notice could not open now; " + std::to_string(mailItems.size()) +
                    " mail(s) wait for the next check");
    EndProcessing();
    // Inserted at the head to keep the order: mails 1 and 2 put back before a waiting 3 give 1, 2,
    // 3.
    mailQueue.insert(mailQueue.begin(), std::make_move_iterator(mailItems.begin()),
                     std::make_move_iterator(mailItems.end()));
}

// Takes the whole pool into one notice, unlike the other pools, which show one mail at a time.
void MailManager::ProcessGiftItemInPool() {
    if (_giftItemQueue.empty() || _processing) return;
    std::vector<InMailItem> gifts(std::make_move_iterator(_giftItemQueue.begin()),
                                  std::make_move_iterator(_giftItemQueue.end()));
    _giftItemQueue.clear();
    BeginProcessing(gifts);
    const bool one = gifts.size() == 1;
    // One gift gives "1", the singular word and the sender's name; three gifts give "3", the
    // plural word and the general word for friends.
    const std::string notice = _localisationManager->GetString(
        "GIFT_RECEIVE",
        {std::to_string(gifts.size()), _localisationManager->GetString(one ? "GIFT_NORMAL" : "GIFTS_NORMAL"),
         one ? gifts.front().mailBody.senderName : _localisationManager->GetString("SOCIAL_FRIENDS")});
    // The callback captures a copy, so gifts still holds the mails for PutBack when the notice is
    // refused.
    const bool shown = _dialogManager->OpenNoticeDialogWithCallback(notice, Guarded([gifts](MailManager& self) {
        self.EndProcessing();
        for (const InMailItem& gift : gifts) self.OpenGiftAttachments(gift);
        self.TagWhenSaved(IdsOf(gifts));
    }));
    if (!shown) PutBack(_giftItemQueue, std::move(gifts));
}

// Shows the front mail; its callback calls this method again, so the pool empties one notice after
// another. That chain stays within this pool and does not start the others.
void MailManager::ProcessMailItemInPool() {
    if (_mailItemQueue.empty() || _processing) return;
    InMailItem mail = std::move(_mailItemQueue.front());
    _mailItemQueue.pop_front();
    BeginProcessing({mail});
    const std::string notice = _localisationManager->GetString(
        "GIFT_RECEIVE", {"1", _localisationManager->GetString("GIFT_NORMAL"), mail.mailBody.senderName});
    const bool shown = _dialogManager->OpenNoticeDialogWithCallback(notice, Guarded([mail](MailManager& self) {
        self.EndProcessing();
        self.OpenMailAttachments(mail);
        self.ProcessMailItemInPool();
        self.TagWhenSaved({mail.id});
    }));
    if (!shown) PutBack(_mailItemQueue, {mail});
}

void MailManager::ProcessAdminItemInPool() {
    if (_adminItemQueue.empty() || _processing) return;
    InMailItem mail = std::move(_adminItemQueue.front());
    _adminItemQueue.pop_front();
    BeginProcessing({mail});
    // Takes the place of a picture address and reaches ReceiveGift through OpenGiftAttachments. It
    // must be set before finish copies the mail.
    mail.mailBody.senderPicUrl = std::string(ServerSender);
    // Shown as written: the text is the sender's, never a format.
    const std::string notice = mail.mailBody.message;
    Action finish = Guarded([mail](MailManager& self) {
        self.EndProcessing();
        self.OpenGiftAttachments(mail);
        self.TagWhenSaved({mail.id});
        self.ProcessAdminItemInPool();
    });
    // A mail without text is paid at once with no notice. As finish goes on to the next admin
    // mail, several such mails in a row are handled in nested calls.
    if (notice.empty())
        finish();
    else if (!_dialogManager->OpenNoticeDialogWithCallback(notice, std::move(finish)))
        PutBack(_adminItemQueue, {mail});
}

// Handles one coupon per call: the callback does not go on to the next, so further coupons wait
// for a later mailbox answer.
void MailManager::ProcessCouponItemInPool() {
    if (_couponItemQueue.empty() || _processing) return;
    InMailItem mail = std::move(_couponItemQueue.front());
    _couponItemQueue.pop_front();
    BeginProcessing({mail});
    const Stagehold::CouponAttachment* coupon = CouponOfGame(mail.mailBody.miscData);
    if (coupon == nullptr) {
        // Left unread on the server; a later check brings it back.
        EndProcessing();
        return;
    }
    const std::string notice = _localisationManager->DoesKeyExist(coupon->messageText)
                                   ? _localisationManager->GetString(coupon->messageText)
                                   : coupon->messageText;
    const bool shown =
        _dialogManager->OpenNoticeDialogWithCallback(notice, Guarded([mail, record = *coupon](MailManager& self) {
            self.EndProcessing();
            self.OpenCouponAttachments(mail, record);
        }));
    if (!shown) PutBack(_couponItemQueue, {mail});
}

// ---- Handing over ----

void MailManager::OpenGiftAttachments(const InMailItem& giftItem) {
    const Stagehold::MailItemBody& body = giftItem.mailBody;
    // A player's gift is a basic gift: the box rolls its own reward when it carries none.
    std::optional<std::vector<Stagehold::MailAttachment>> attachments;
    // No value and an empty list differ here: a player's gift passes no value, while a server mail
    // passes its attachments exactly as they came.
    if (IsServerMail(giftItem))
        attachments = body.attachments;
    else if (body.attachments && !body.attachments->empty())
        eng::logInfo("[MailManager] The attachments of player mail " + std::to_string(giftItem.id) +
                     " are not paid; it is a basic gift");
    // The mark and the payment are made in the same call, so a save started after it holds both,
    // and a repeated mail is then recognised as paid.
    MarkPaid(giftItem.id);
    _giftManager->ReceiveGift(giftItem.id, body.senderName, body.senderPicUrl, giftItem.createdTime,
                              std::move(attachments), body.giftType);
}

void MailManager::OpenMailAttachments(const InMailItem& mailItem) {
    // Marked even when there is nothing to pay, so that a repeat of the mail is tagged again
    // instead of showing its notice once more.
    MarkPaid(mailItem.id);
    if (!mailItem.mailBody.attachments) return;
    if (!IsServerMail(mailItem)) {
        if (!mailItem.mailBody.attachments->empty())
            eng::logInfo("[MailManager] The attachments of player mail " + std::to_string(mailItem.id) +
                         " are not paid");
        return;
    }
    for (const Stagehold::MailAttachment& a : *mailItem.mailBody.attachments)
        _playerInventory->GiveItems(a.itemName, a.itemQuantity, a.extraInfo);
}

// Turns the coupon record into a gift with a single attachment, one piece of giftID. The list is
// passed directly, so the attachments in the mail body play no part.
void MailManager::OpenCouponAttachments(const InMailItem& giftItem,
                                        const Stagehold::CouponAttachment& coupon) {
    Stagehold::MailAttachment attachment;
    attachment.itemName = coupon.giftID;
    attachment.itemQuantity = 1;
    // Matches "HC" anywhere in the id, not just at its start; other ids get an empty extraInfo.
    attachment.extraInfo = coupon.giftID.find("HC") != std::string::npos ? "Coupon_Reward" : "";
    // A coupon from the platform passes the platform's name as the picture, as admin mail does;
    // otherwise the friend's picture address is used.
    const std::string picture = coupon.fromName == ServerSender ? coupon.fromName : coupon.friendPicUrl;
    MarkPaid(giftItem.id);
    _giftManager->ReceiveGift(giftItem.id, coupon.fromName, picture, giftItem.createdTime,
                              std::vector<Stagehold::MailAttachment>{attachment}, giftItem.mailBody.giftType);
    TagWhenSaved({giftItem.id});
}

// ---- Paid mails and read tags ----

void MailManager::MarkPaid(std::int32_t mailID) {
    _playerInventory->AddPaidMail(mailID);
}

// Expects mails that are already marked paid. Their ids enter _readIds at once, so a repeat is not
// queued while the tag still waits for its save.
void MailManager::TagWhenSaved(std::vector<std::int32_t> mailIDs) {
    for (std::int32_t id : mailIDs) _readIds.insert(id);
    if (_persistence == nullptr) {
        TagMailListRead(mailIDs);
        return;
    }
    // Listed before the save is requested, so that a save starting at once already finds them in
    // OnPreSave.
    Append(_paidSinceSave, mailIDs);
    _persistence->QueueSave();
}

void MailManager::OnPreSave() {
    // What was paid until now goes into this save.
    Append(_paidInSave, _paidSinceSave);
    _paidSinceSave.clear();
}

void MailManager::OnPostSave(bool saved) {
    // After a failed save the ids stay in _paidInSave. The next OnPreSave appends to them, so they
    // are tagged together with the newer ones once a save succeeds.
    if (!saved || _paidInSave.empty()) return;
    std::vector<std::int32_t> ids;
    ids.swap(_paidInSave);
    TagMailListRead(ids);
}

// A failure is only logged and the id stays in _readIds. The retry comes from QueueMailItems, when
// the server lists the mail again and the inventory knows it as paid.
void MailManager::TagMailRead(std::int32_t mailID) {
    _readIds.insert(mailID);
    auto command = _serverCommandFactory->MarkAsRead(
        mailID, [](ServerCommand&) { eng::logInfo("Tag mail read"); },
        [mailID](ServerCommand&) { eng::logWarning("Tag mail read failure: " + std::to_string(mailID)); });
    if (command) command->Execute();
}

void MailManager::TagMailListRead(const std::vector<std::int32_t>& mailIDList) {
    if (mailIDList.empty()) return;
    // A single id goes through the single-mail command; two or more share one list command.
    if (mailIDList.size() == 1) {
        TagMailRead(mailIDList.front());
        return;
    }
    for (std::int32_t id : mailIDList) _readIds.insert(id);
    auto command = _serverCommandFactory->MarkListAsRead(
        mailIDList, [](ServerCommand&) { eng::logInfo("Tag mail read"); },
        [](ServerCommand&) { eng::logWarning("Tag mail list read failure"); });
    if (command) command->Execute();
}

// ---- Sending ----

void MailManager::SendGiftMail(const std::string& recipientUserGameID, const std::string& senderName,
                               const std::string& senderPicUrl, const std::string& idempotencyKey,
                               Action onSuccess, FailAction onFail) {
    Stagehold::OutMailItem mail;
    mail.recipientID = recipientUserGameID;
    mail.mailBody.mailType = Kind(MailTypes::Gift);
    mail.mailBody.senderName = senderName;
    mail.mailBody.senderPicUrl = senderPicUrl;
    SendMail(mail, idempotencyKey, std::move(onSuccess), std::move(onFail));
}

// Sends without a key and folds both kinds of failure into one onFail, so this caller cannot tell
// a refusal from a failed request.
void MailManager::CreateMail(const Stagehold::OutMailItem& outMailItem, Action onSuccess, Action onFail) {
    SendMail(outMailItem, {}, std::move(onSuccess), [onFail = std::move(onFail)](bool) {
        if (onFail) onFail();
    });
}

void MailManager::SendMail(const Stagehold::OutMailItem& outMailItem, const std::string& idempotencyKey,
                           Action onSuccess, FailAction onFail) {
    Stagehold::OutMailItem copy = outMailItem;
    std::string json = eng::json::toJsonField(copy, eng::json::WriteOptions{.pretty = true});
    // An added member of the body: a mail without a key goes exactly as it always did.
    if (!idempotencyKey.empty()) {
        if (auto tree = eng::json::Value::parse(json)) {
            tree->set("idempotencyKey", eng::json::Value(idempotencyKey));
            json = tree->dumpPretty();
        }
    }
    // Kept for both answers; a command calls only one of them.
    auto failed = std::make_shared<FailAction>(std::move(onFail));
    auto command = _serverCommandFactory->CreateMail(
        json,
        [onSuccess = std::move(onSuccess), failed](ServerCommand& done) {
            // The server's own refusal comes through as an answer: asking again would not help.
            if (done.HasAnyServerErrorCode()) {
                eng::logWarning("Send mail refused");
                // True means the server refused the mail, so repeating it is pointless; the
                // failure callback below passes false when the command itself failed.
                if (*failed) (*failed)(true);
                return;
            }
            eng::logInfo("Send mail Success");
            if (onSuccess) onSuccess();
        },
        [failed](ServerCommand&) {
            eng::logWarning("Send mail failure");
            if (*failed) (*failed)(false);
        });
    if (!command) return;
    using Code = Stagehold::Constants::errors;
    // Added before Execute, so that an unknown recipient or wrong parameters reach the first
    // callback as an answer and are reported as a refusal.
    command->AddPermissibleErrors({static_cast<std::int32_t>(Code::ERROR_MAILITEM_RECEPIENT_NOT_FOUND),
                                   static_cast<std::int32_t>(Code::ERROR_PARAMS_INCORRECT)});
    command->Execute();
}

void MailManager::TestCreateMail(const std::string& recipientID) {
    Stagehold::OutMailItem mail;
    mail.recipientID = recipientID;
    mail.mailBody.message = "testMessage";
    // The receiver puts this kind in the general mail pool, where OpenMailAttachments pays the 100
    // HC and 1000 SC only if the mail's sender is the platform's.
    mail.mailBody.mailType = Kind(MailTypes::Message);
    mail.mailBody.senderName =
        _zendeskManager != nullptr ? _zendeskManager->GetCustomField("userName") : std::string("unknown");
    mail.mailBody.senderPicUrl = TEST_MAIL_PICTURE;
    Stagehold::MailAttachment hc;
    hc.itemName = "HC";
    hc.itemQuantity = 100;
    Stagehold::MailAttachment sc;
    sc.itemName = "SC";
    sc.itemQuantity = 1000;
    mail.mailBody.attachments = std::vector<Stagehold::MailAttachment>{hc, sc};
    // Null callbacks are allowed here, as CreateMail and SendMail test each one before calling it.
    CreateMail(mail, nullptr, nullptr);
}

// Sends the code and logs the outcome; nothing is granted here and the caller gets no result.
void MailManager::TryClaimCoupon(const std::string& couponCode) {
    auto command = _serverCommandFactory->CouponRedeem(
        couponCode, [](ServerCommand&) { eng::logInfo("Coupon redeem Success"); },
        [](ServerCommand&) { eng::logWarning("Coupon redeem failure"); });
    if (command) command->Execute();
}

}  // namespace VerrinGamePlatform::Managers
