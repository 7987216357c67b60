#pragma once
// What the game's effects need of the mini event's world entity: where its points display and its
// order-item slots are, and the customer page's update when an order item reaches its slot. The event's
// entity implements it beside GameEntity; main thread only.
#include "engine/Maths/Vector3.h"

namespace VerrinGamePlatform::Entities {

class IMiniEventEntity {
public:
    virtual ~IMiniEventEntity() = default;
    // The world position of the points display (`pointsCanvas`).
    virtual eng::Vector3 PointsCanvasPosition() const = 0;
    virtual eng::Vector3 GetPositionOfOrderItemSlot(int index) const = 0;
    // The customer page's (`customerCanvas`) update of a slot.
    virtual void HandleEventPointObjectReachSlot(int orderItemIndex, int particleCount, int maxCount,
                                                 bool fadeOutCanvas) = 0;
};

}  // namespace VerrinGamePlatform::Entities
