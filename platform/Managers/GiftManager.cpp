#include "platform/Managers/GiftManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Crypto/Guid.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SocialPointsManager.h"
#include "platform-server/IPlatformServer.h"

namespace VerrinGamePlatform::Managers {

GiftManager::GiftManager() : _guard(std::make_shared<GiftManager*>(this)) {}

GiftManager::~GiftManager() {
    *_guard = nullptr;
}

void GiftManager::Init(PlayerInventory& playerInventory, MiscManager* miscManager, TimeManager* timeManager,
                       eng::LazyRef<MailManager> mailManager, Gatewise::IPersistenceManager* persistence,
                       Stagehold::IPlatformServer* platformServer, SocialPointsManager* socialPoints) {
    _playerInventory = &playerInventory;
    _miscManager = miscManager;
    _timeManager = timeManager;
    _mailManager = std::move(mailManager);
    _socialPoints = socialPoints;
    _savesWritten = {};
    // Both or neither: a save asked for is only known to be on disk through the server's signal.
    _persistence = platformServer != nullptr ? persistence : nullptr;
    if (_persistence != nullptr)
        _savesWritten = platformServer->OnUserSaveWritten.connect(
            [this](const std::string& savedJson) { OnSaveWritten(savedJson); });
}

void GiftManager::ManualStart() {
    DropUnreadableRecords();
    _playerInventory->SyncSentGifts();
    // The loaded save holds them, so their mail may go again at once; the server stores a key's mail once.
    for (const Data::PendingGiftItemData& gift : _playerInventory->GetPendingGifts()) {
        eng::logInfo("[GiftManager] The gift to " + gift.recipient + " is still pending; it is sent again");
        SendPending(gift);
    }
}

void GiftManager::DropUnreadableRecords() {
    auto& sent = _playerInventory->GetSentGifts();
    const auto sentBefore = sent.size();
    std::erase_if(sent, [](const Data::SendGiftItemData& gift) {
        return !gift.recipientUserGameID || gift.recipientUserGameID->empty() || gift.timestamp <= 0;
    });
    if (sent.size() != sentBefore)
        eng::logError("[GiftManager] " + std::to_string(sentBefore - sent.size()) +
                      " saved sent gift(s) without a recipient or time were dropped");
    std::vector<Data::PendingGiftItemData> pending = _playerInventory->GetPendingGifts();
    const auto pendingBefore = pending.size();
    std::set<std::string> keys, recipients;
    std::erase_if(pending, [&](const Data::PendingGiftItemData& gift) {
        // One gift per friend at a time, each under a key of its own.
        return gift.recipient.empty() || gift.key.empty() || gift.timestamp <= 0 ||
               !keys.insert(gift.key).second || !recipients.insert(gift.recipient).second;
    });
    if (pending.size() != pendingBefore) {
        eng::logError("[GiftManager] " + std::to_string(pendingBefore - pending.size()) +
                      " saved pending gift(s) without a recipient, key or time, or repeating one, were dropped");
        _playerInventory->SetPendingGifts(std::move(pending));
    }
    auto& stored = _playerInventory->GetStoredGifts();
    const auto storedBefore = stored.size();
    std::erase_if(stored, [](const Data::ReceivedGiftItemData& gift) { return !IsReadable(gift); });
    if (stored.size() != storedBefore)
        eng::logError("[GiftManager] " + std::to_string(storedBefore - stored.size()) +
                      " saved stored gift(s) whose attachments do not read were dropped");
}

std::int64_t GiftManager::Now() const {
    return _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
}

void GiftManager::SendGift(const std::string& userID, const std::string& senderName,
                           const std::string& senderPicUrl, bool sendToPlatform, bool bought, Action onSuccess,
                           Action onFail) {
    if (!sendToPlatform || _mailManager.get() == nullptr) {
        // Nothing can be sent, so nothing is waited for: the caller hears it at once.
        if (onFail) onFail();
        return;
    }
    std::optional<Data::PendingGiftItemData> gift = PendingFor(userID);
    const bool madeNow = !gift;
    if (madeNow) {
        gift.emplace();
        gift->recipient = userID;
        gift->key = eng::Guid::newGuid().toString("N");
        gift->bought = bought;
        gift->timestamp = Now();
        gift->senderName = senderName;
        gift->senderPicUrl = senderPicUrl;
        _playerInventory->AddPendingGift(*gift);
    }
    _waiters[gift->key] = Waiter{std::move(onSuccess), std::move(onFail)};
    if (_sending.contains(gift->key) || _awaitingSave.contains(gift->key)) return;
    // An older pending gift went out before, so a save on disk holds it already.
    if (madeNow) {
        SendWhenSaved(*gift);
    } else {
        SendPending(*gift);
    }
}

std::optional<Data::PendingGiftItemData> GiftManager::PendingFor(const std::string& userID) const {
    for (const Data::PendingGiftItemData& gift : _playerInventory->GetPendingGifts())
        if (gift.recipient == userID) return gift;
    return std::nullopt;
}

bool GiftManager::IsGiftPending(const std::string& userID) const {
    return PendingFor(userID).has_value();
}

bool GiftManager::IsGiftOnItsWay(const std::string& userID) const {
    const auto gift = PendingFor(userID);
    return gift && (_sending.contains(gift->key) || _awaitingSave.contains(gift->key));
}

bool GiftManager::AwaitGift(const std::string& userID, Action onSuccess, Action onFail) {
    if (!IsGiftOnItsWay(userID)) return false;
    _waiters[PendingFor(userID)->key] = Waiter{std::move(onSuccess), std::move(onFail)};
    return true;
}

void GiftManager::SendWhenSaved(const Data::PendingGiftItemData& gift) {
    if (_persistence == nullptr) {
        SendPending(gift);
        return;
    }
    // The mail goes once a save holding the pending gift is on disk: a kill after the server stored it
    // then leaves a save that sends it again under its key, never one that forgot it.
    _awaitingSave.insert(gift.key);
    _persistence->QueueSave();
}

void GiftManager::OnSaveWritten(const std::string& savedJson) {
    for (const Data::PendingGiftItemData& gift : _playerInventory->GetPendingGifts()) {
        // A gift made after the save was taken is not in it: its key (unique) is not in the text.
        if (!_awaitingSave.contains(gift.key) || savedJson.find(gift.key) == std::string::npos) continue;
        _awaitingSave.erase(gift.key);
        SendPending(gift);
    }
}

void GiftManager::SendPending(const Data::PendingGiftItemData& gift) {
    MailManager* mail = _mailManager.get();
    if (mail == nullptr || _sending.contains(gift.key)) return;
    _sending.insert(gift.key);
    const std::weak_ptr<GiftManager*> guard = _guard;
    const auto guarded = [guard](auto action) {
        return [guard, action](auto... args) {
            const auto held = guard.lock();
            if (held && *held != nullptr) action(**held, args...);
        };
    };
    const std::string key = gift.key;
    mail->SendGiftMail(
        gift.recipient, gift.senderName, gift.senderPicUrl, key,
        guarded([key](GiftManager& self) { self.OnPendingSent(key); }),
        guarded([key](GiftManager& self, bool refused) { self.OnPendingFailed(key, refused); }));
}

void GiftManager::OnPendingSent(const std::string& key) {
    _sending.erase(key);
    Waiter waiter;
    if (auto found = _waiters.find(key); found != _waiters.end()) {
        waiter = std::move(found->second);
        _waiters.erase(found);
    }
    const auto pending = _playerInventory->GetPendingGifts();
    const auto gift = std::find_if(pending.begin(), pending.end(),
                                   [&](const Data::PendingGiftItemData& held) { return held.key == key; });
    if (gift == pending.end()) return;
    Data::SendGiftItemData record;
    record.timestamp = gift->timestamp;
    record.recipientUserGameID = gift->recipient;
    record.giftOpened = false;
    // One frame: the pending record goes, the sent record and a bought gift's charge come, so any save
    // holds the gift pending (uncharged, sent again under its key) or sent and charged.
    _playerInventory->RemovePendingGift(key);
    _playerInventory->AddToSentGifts(record);
    if (gift->bought)
        _playerInventory->ModifyHC(-Constants::VerrinConstants::GIFT_COST_TO_BUY, "socialGiftPurchased", 1);
    if (waiter.onSuccess) {
        waiter.onSuccess();
    } else if (_socialPoints != nullptr) {
        // No one awaits it (a later start sent it again): its point is given here.
        _socialPoints->IncreaseSocialXP(1, nullptr);
    }
    OnSendGift(record);
    if (_persistence != nullptr) _persistence->QueueSave();
}

void GiftManager::OnPendingFailed(const std::string& key, bool refused) {
    _sending.erase(key);
    Action onFail;
    if (auto found = _waiters.find(key); found != _waiters.end()) {
        onFail = std::move(found->second.onFail);
        _waiters.erase(found);
    }
    if (refused) {
        // The server turned this mail down itself: it holds no gift, so nothing is left to send.
        eng::logWarning("[GiftManager] The server refused a gift; it is no longer pending");
        _playerInventory->RemovePendingGift(key);
    } else {
        // Nothing is known: the server may hold it. It stays pending, sent again under its key.
        eng::logWarning("[GiftManager] A gift got no answer; it stays pending and is sent again later");
    }
    if (onFail) onFail();
}

std::vector<Data::SendGiftItemData>& GiftManager::GetSentGifts() {
    _playerInventory->SyncSentGifts();
    return _playerInventory->GetSentGifts();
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

int GiftManager::GetSentGiftsNumberToday() const {
    const std::int64_t today = PlayerInventory::DayNumber(Now());
    int pendingToday = 0;
    for (const Data::PendingGiftItemData& gift : _playerInventory->GetPendingGifts())
        if (PlayerInventory::DayNumber(gift.timestamp) == today) ++pendingToday;
    return _playerInventory->GetSentGiftsNumberToday() + pendingToday;
}

void GiftManager::ResetBasicGifts() {
    _playerInventory->ResetSentBasicGifts();
}

std::string GiftManager::CalculateBasicGiftReward() const {
    std::string reward = "SC";
    bool reached = false;
    if (_miscManager != nullptr && _miscManager->miscDict != nullptr) {
        const int roll = eng::Rng::shared().range(0, 100);
        int sum = 0;
        for (const Data::RewardItemTier& tier : _miscManager->miscDict->basicGiftTiers) {
            sum += tier.chance;
            if (sum >= roll) {
                reward = tier.rewardType;
                reached = true;
                break;
            }
        }
    }
    // No tier reached: the plain soft-currency item, unscaled.
    if (!reached) return reward;
    // The tables write the currency words in either case; the item grammar knows them upper case.
    const std::size_t cut = reward.find('_');
    std::string first = reward.substr(0, cut);
    for (char& c : first) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (first == "HC" || first == "SC") reward = first + (cut == std::string::npos ? "" : reward.substr(cut));
    if (first != "SC") return reward;
    const double scaled = std::ceil(static_cast<double>(_playerInventory->ScoreIfCapped()) /
                                    Constants::VerrinConstants::scoreAdjustedSCModifier / 25.0);
    return "SC_" + std::to_string(std::max<std::int64_t>(1, static_cast<std::int64_t>(scaled)));
}

}  // namespace VerrinGamePlatform::Managers
