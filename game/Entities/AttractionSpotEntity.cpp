/*
 * Turns a press and release on the spot into one named callback. The down handler claims the touch
 * and the up handler reports it, both by the attribute the spot has at that moment, so it may be
 * set after Init.
 */
#include "game/Entities/AttractionSpotEntity.h"

#include "Groundwell/Camera/TouchManager.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;

void AttractionSpotEntity::Init(TouchManager& touchManager) {
    _touchManager = &touchManager;
    touchManager.RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &AttractionSpotEntity::OnTouchDown),
                                          VerrinConstants::touchPriorityEntity);
    touchManager.RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &AttractionSpotEntity::OnTouchUp),
                                        VerrinConstants::touchPriorityEntity);
}

std::string AttractionSpotEntity::AttributeName(FlowerAttributes attribute) {
    switch (attribute) {
        case FlowerAttributes::size:
            return "size";
        case FlowerAttributes::region:
            return "region";
        case FlowerAttributes::rarity:
            return "rarity";
        case FlowerAttributes::none:
            break;
    }
    // Reached for `none` and for a value outside the enum; OnTouchUp filters out `none` before it
    // asks for a name.
    return "none";
}

bool AttractionSpotEntity::OnTouchDown(eng::Vector2) {
    return flowerAttributeType != FlowerAttributes::none;
}

bool AttractionSpotEntity::OnTouchUp(eng::Vector2) {
    if (flowerAttributeType == FlowerAttributes::none) return false;
    // The listener is optional; without one the touch is still taken.
    if (OnSpotTouched) OnSpotTouched(AttributeName(flowerAttributeType));
    return true;
}

}  // namespace Glissom::Entities
