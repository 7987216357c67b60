#pragma once
// The grow spot: the place in a room where a caterpillar lives and later pupates, over one egg slot and
// one pupa slot. While a caterpillar, a pupa or a glowbug is in transit, every spot whose two slots are
// both empty lights its select reticle; a tap on a lit spot moves the entity there and ends the transit.
// Made by the room's trigger each time its room opens; never saved.
//
// A component made by its kind's template factory; its transit subscription is a scoped connection and
// its touches are handle-bound. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Data/SlotType.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Managers {
class RoomManager;
}

namespace Glissom::Entities {

class GrowSpotEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<GrowSpotEntity> {};
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    // The shipped template: the entity on its root with the moss sprite.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // The rooms' slots first, then the base's collaborators.
    using Inject = EntityDeps<RoomManager&>;
    template <class... Base>
    void Init(RoomManager& roomManager, Base&&... base) {
        InitOwn(roomManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RoomManager& roomManager);

    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> reticle;
    eng::Vector3 reticleOffset{0.0f, 0.4f, 0.0f};
    std::string eggSlotID;
    std::string pupaSlotID;
    // Lit, taking the entity in transit.
    bool running = false;
    std::vector<std::string> legalEntityTypes;

    // The player state's transit event.
    void CheckIfShouldLightUp(bool placed, eng::Component* entityInTransit, const std::optional<std::string>& title);
    // Takes every touch.
    bool OnTouchDown(eng::Vector2 position);
    // On a lit spot, moves the entity in transit here.
    bool OnTouchUp(eng::Vector2 position);

protected:
    void onStart() override;

private:
    void ShowReticle(bool visible, bool instant);

    RoomManager* _rooms = nullptr;
    eng::Connection _transitConnection;
};

}  // namespace Glissom::Entities
