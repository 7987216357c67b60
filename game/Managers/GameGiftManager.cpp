#include "game/Managers/GameGiftManager.h"

#include "engine/Logging/Log.h"
#include "game/Entities/GiftEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/GiftManager.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Managers {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::ReceivedGiftItemData;
using VerrinGamePlatform::Data::SlotType;

void GameGiftManager::Init(GiftManager& giftManager, RoomManager* roomManager, GameMarkerManager* markerManager) {
    _giftManager = &giftManager;
    _roomManager = roomManager;
    _markerManager = markerManager;
}

void GameGiftManager::ManualStart() {
    _giftManager->ManualStart();
    _received = _giftManager->OnReceiveGift.connect(
        [this](const ReceivedGiftItemData& gift) { HandleReceivedGift(gift); });
    _sent = _giftManager->OnSendGift.connect(
        [this](const VerrinGamePlatform::Data::SendGiftItemData& gift) { HandleSentGift(gift); });
}

void GameGiftManager::CleanupManager() {
    _received = {};
    _sent = {};
    _giftManager->CleanupManager();
}

void GameGiftManager::HandleReceivedGift(const ReceivedGiftItemData& receivedGift) {
    const bool slotFree = _roomManager != nullptr && !_roomManager->GetAllSlotsOfType(SlotType::gift, true).empty();
    if (slotFree && CreateNewGift(receivedGift)) return;
    _giftManager->StoreGift(receivedGift);
}

bool GameGiftManager::CreateNewGift(const ReceivedGiftItemData& receivedGift) {
    // No gift box can be made yet: the gift waits in storage rather than become a box without contents.
    if (_markerManager == nullptr || !_markerManager->HasKindFactory("TYPE_GIFT")) {
        eng::logInfo("[GameGiftManager] No gift box can be made; the gift of mail " +
                     std::to_string(receivedGift.RelatedMailID) + " is stored");
        return false;
    }
    const eng::Vector3 point = VerrinConstants::giftSpawnSearchPoint;
    const auto slot = _roomManager->GetNearestEmptySlotOfTypeToPoint(SlotType::gift, {point.x, point.y});
    VerrinGamePlatform::Entities::GameEntity* made =
        _markerManager->CreateNewGift(slot._position, "GIFT", slot._rotation);
    auto* box = dynamic_cast<Entities::GiftEntity*>(made);
    if (box == nullptr) {
        // A box of another class holds no gift: it goes, and the gift is stored.
        if (made != nullptr) made->Cleanup();
        return false;
    }
    // The box's record holds the gift from this frame on, so the gift is never in the save twice or lost.
    box->SetupGift(receivedGift, slot._rotation);
    box->ScaleBirth({});
    _roomManager->PlaceEntityInSlot(*box, SlotType::gift, slot._slotID, true);
    return true;
}

}  // namespace Glissom::Managers
