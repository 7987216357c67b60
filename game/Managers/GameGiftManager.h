#pragma once
// The game's side of gifts: a gift received goes into the garden as a gift box in the empty gift slot
// nearest the gift search point, set up with the gift and growing in, or, when no gift slot is empty (or
// no box can be made), into the save's stored gifts for later, so none is lost.
//
// One per game scene, bound by the game's installer; started and cleaned by the game manager. Its
// handlers are scoped connections: they go with it. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Signals/Connection.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/SendGiftItemData.h"

namespace VerrinGamePlatform::Managers {
class GiftManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Managers {

class GameMarkerManager;

class GameGiftManager {
public:
    using GiftManager = VerrinGamePlatform::Managers::GiftManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    using Inject = eng::Deps<GiftManager&, eng::Optional<RoomManager>, eng::Optional<GameMarkerManager>>;
    void Init(GiftManager& giftManager, RoomManager* roomManager, GameMarkerManager* markerManager);

    void ManualStart();
    void CleanupManager();

    void HandleReceivedGift(const VerrinGamePlatform::Data::ReceivedGiftItemData& receivedGift);
    void HandleSentGift(const VerrinGamePlatform::Data::SendGiftItemData&) {}

private:
    // True when the gift box was made and placed.
    bool CreateNewGift(const VerrinGamePlatform::Data::ReceivedGiftItemData& receivedGift);

    GiftManager* _giftManager = nullptr;
    RoomManager* _roomManager = nullptr;
    GameMarkerManager* _markerManager = nullptr;
    eng::Connection _received;
    eng::Connection _sent;
};

}  // namespace Glissom::Managers
