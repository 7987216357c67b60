/*
 * Ties a place in a room to an egg slot and a pupa slot, and lets a tap bring a caterpillar, pupa
 * or glowbug there. onStart fixes both slot ids before it subscribes to the transit event;
 * CheckIfShouldLightUp then switches running and the reticle together, and OnTouchUp moves
 * something only while running is true. The move keeps a strict order: free the old slot, write
 * the new position, fill the new slot, end the transit, announce it.
 */
#include "game/Entities/GrowSpotEntity.h"


#include "Groundwell/Camera/TouchManager.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotDataItem;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Effects::IReticleTemplate;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;

// Kept as a bare pointer that onStart and both handlers use without a null check, so this has to
// run before the entity starts.
void GrowSpotEntity::InitOwn(RoomManager& roomManager) { _rooms = &roomManager; }

void GrowSpotEntity::onStart() {
    const auto& types = VerrinConstants::entityTypes();
    legalEntityTypes = {types.at("TYPE_CATERPILLAR"), types.at("TYPE_PUPA"), types.at("TYPE_GLOWBUG")};
    IReticleTemplate& made = _reticleFactory->Create();
    made.AddReticleToGameObject(sceneObject(), reticleOffset, IReticleTemplate::ReticleMode::Select);
    reticle = made;
    // Hidden at once, without a fade, to match running, which starts false.
    ShowReticle(false, true);
    const auto at = data.GetPos();
    // Both ids come from the recorded position and are looked up just this once. The light-up
    // check and the move rely on them from here on.
    eggSlotID = _rooms->GetNearestSlotIDOfTypeToPoint(SlotType::egg, {at[0], at[1]}, false, false, false);
    pupaSlotID = _rooms->GetNearestSlotIDOfTypeToPoint(SlotType::pupa, {at[0], at[1]}, false, false, true);
    // Connected after the reticle and slot ids are set, so the handler finds both ready.
    _transitConnection =
        PlayerInventory::OnEntityInTransitChanged().connect(eng::bind(this, &GrowSpotEntity::CheckIfShouldLightUp));
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &GrowSpotEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityIncubator);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &GrowSpotEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityIncubator);
}

void GrowSpotEntity::ShowReticle(bool visible, bool instant) {
    // The standard reticle timing.
    if (IReticleTemplate* shown = reticle.get())
        shown->SetVisible(visible, instant, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

void GrowSpotEntity::CheckIfShouldLightUp(bool placed, eng::Component* inTransit,
                                          const std::optional<std::string>&) {
    if (placed) {
        const auto* entityInTransit = dynamic_cast<const GameEntity*>(inTransit);
        if (entityInTransit == nullptr) return;
        bool legal = false;
        // A record without an entity type equals none of the entries, so it never lights the spot.
        for (const std::string& type : legalEntityTypes) legal = legal || type == entityInTransit->data.entityType;
        if (!legal) return;
        // One occupied slot is enough to keep the spot dark, even if the other slot is the one
        // this entity would take.
        if (_rooms->GetSlotData(SlotType::egg, eggSlotID).Occupied() ||
            _rooms->GetSlotData(SlotType::pupa, pupaSlotID).Occupied())
            return;
        running = true;
        ShowReticle(true, false);
    } else if (running) {
        running = false;
        ShowReticle(false, false);
    }
}

bool GrowSpotEntity::OnTouchDown(eng::Vector2) { return true; }

bool GrowSpotEntity::OnTouchUp(eng::Vector2) {
    if (!running) return true;
    auto* entity = dynamic_cast<GameEntity*>(_playerInventory->entityInTransit());
    if (entity == nullptr) return true;
    const auto& types = VerrinConstants::entityTypes();
    const std::string type = entity->data.entityType.value_or("");
    const bool caterpillar = type == types.at("TYPE_CATERPILLAR");
    SlotType slotType = SlotType::unknown;
    std::string slotID;
    // Caterpillars and glowbugs both go to the egg slot; a pupa has its own.
    if (caterpillar || type == types.at("TYPE_GLOWBUG")) {
        slotType = SlotType::egg;
        slotID = eggSlotID;
    } else if (type == types.at("TYPE_PUPA")) {
        slotType = SlotType::pupa;
        slotID = pupaSlotID;
    }
    eng::Vector3 target = _rooms->GetSlotData(slotType, slotID)._position;
    if (caterpillar) target = target + VerrinConstants::CATERPILLAR_OFFSET;
    // The slot it leaves: the one of the target's kind nearest to where it stands.
    const eng::Vector3 from = entity->sceneObject().transform().localPosition();
    // Has to be looked up from the position before the move. Once the entity stands at the target,
    // the nearest slot would be the target itself, and the old slot would stay taken.
    const SlotDataItem left = _rooms->GetNearestSlotOfTypeToPoint(slotType, from, false, false, false);
    _rooms->RemoveEntityFromSlot(*entity, slotType, left._slotID, false, false, false);
    // The record gets the new position before the two placing calls, so both run with it already
    // in data.
    entity->data.SetPos(target.x, target.y, target.z);
    entity->PlaceEntityInWorld();
    _rooms->PlaceEntityInSlot(*entity, slotType, slotID, true);
    _playerInventory->RemoveEntityInTransit();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnEggHatched);
    // The same message id goes out twice, once without an argument and once with the GUID of this
    // spot, not of the entity moved. Both are sent for every type the spot takes.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggHatched, data.GUID.value_or(""));
    return true;
}

VerrinGamePlatform::Installers::ObjectTemplate GrowSpotEntity::Template() {
    return {"GrowSpot", [](eng::SceneObject& root) {
                root.addComponent<GrowSpotEntity>();
                // The touch routing finds the spot by its shape.
                root.addComponent<eng::BoxShape2>().size = {2.0f, 2.0f};
                root.createChild("Moss").addComponent<eng::SpriteRenderer>();
            }};
}

}  // namespace Glissom::Entities
