#include "platform/Managers/GiftManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Groundwell/Core/TimeManager.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Managers/MailManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"

namespace VerrinGamePlatform::Managers {

GiftManager::GiftManager() : _guard(std::make_shared<GiftManager*>(this)) {}

GiftManager::~GiftManager() {
    *_guard = nullptr;
}

void GiftManager::Init(PlayerInventory& playerInventory, MiscManager* miscManager, TimeManager* timeManager,
                       eng::LazyRef<MailManager> mailManager) {
    _playerInventory = &playerInventory;
    _miscManager = miscManager;
    _timeManager = timeManager;
    _mailManager = std::move(mailManager);
}

void GiftManager::ManualStart() {
    DropUnreadableRecords();
    _playerInventory->SyncSentGifts();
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
                           const std::string& senderPicUrl, bool sendToPlatform, Action onSuccess, Action onFail) {
    Data::SendGiftItemData record;
    record.timestamp = Now();
    record.recipientUserGameID = userID;
    record.giftOpened = false;
    MailManager* mail = _mailManager.get();
    if (!sendToPlatform || mail == nullptr) {
        // Nothing can be sent, so nothing is waited for: the caller hears it at once.
        if (onFail) onFail();
        return;
    }
    const std::weak_ptr<GiftManager*> guard = _guard;
    mail->SendGiftMail(
        userID, senderName, senderPicUrl,
        [guard, record, onSuccess = std::move(onSuccess)] {
            const auto held = guard.lock();
            if (!held || *held == nullptr) return;
            GiftManager& self = **held;
            self._playerInventory->AddToSentGifts(record);
            if (onSuccess) onSuccess();
            self.OnSendGift(record);
        },
        [guard, onFail = std::move(onFail)] {
            const auto held = guard.lock();
            if (held && *held != nullptr && onFail) onFail();
        });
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
    return _playerInventory->GetSentGiftsNumberToday();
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
