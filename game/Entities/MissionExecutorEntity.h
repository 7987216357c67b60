#pragma once
// The mission's butterfly as the player sees it fly away and come back: a display-only double of the
// butterfly away on a mission, made from its record (never saved), wearing its species' skin. It flies the
// route of its template from the launch pad out of view, flies it back when the mission is done, idles by
// the pad and, once told it may be tapped, raises OnTap on the first tap only. Its flight shows as the
// garden's butterflies' does (FlightDisplay).
//
// A component made by its kind's template factory; its touch and its movement ends are handle-bound, so
// none outlives it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "game/Entities/EntityDeps.h"
#include "game/Entities/FlightDisplay.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace VerrinGamePlatform::Managers {
class RoomManager;
}

namespace Glissom::Entities {

class MissionExecutorEntity : public VerrinGamePlatform::Entities::GameEntity, public FlightDisplay {
public:
    class Factory : public eng::Factory<MissionExecutorEntity> {};
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;

    // The rooms' mission slot first, then the base's collaborators.
    using Inject = EntityDeps<RoomManager&>;
    template <class... Base>
    void Init(RoomManager& roomManager, Base&&... base) {
        InitOwn(roomManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(RoomManager& roomManager) { _rooms = &roomManager; }

    // The shipped template: the touch box, the three butterfly skeletons and the route's points, which lead
    // from the pad up and out of the garden.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr float FLIGHT_SPEED = 6.0f;

    std::vector<eng::Ref<eng::SceneObject>> RoutePoints;
    std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> _speciesItem;
    std::string _animationName = "MothMedium";
    std::vector<eng::Vector3> _routePositions;
    eng::Ref<eng::BoxShape2> _touchBox;
    eng::Multicast<> OnTap;

    // Registers the touch, stands at perchPos not tappable, computes the route from there and dresses as
    // the record's species; its clean-up leaves the mission slot and stops any movement.
    void Initiate(eng::Vector3 perchPos);
    void FlyAway(Action flyCompleteAction);
    // Along the route reversed; on arrival flyCompleteAction runs, then the double faces the garden.
    void FlyBack(Action flyCompleteAction);
    void Idle();
    bool OnTouchDown(eng::Vector2 touchPosition);
    void UpdateMovingInfo(eng::Vector2 movingVector, float speed) override;

private:
    void Migrate(std::vector<eng::Vector3> route, Action onFinish);
    void OnOwnCleanup();
    RoomManager* _rooms = nullptr;
    bool _initiated = false;
};

}  // namespace Glissom::Entities
