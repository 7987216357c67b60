/*
 * Copies room and wall data into a component that is found through the engine's state slots, so
 * each engine has its own. Until Init has run, the copies are empty and the route finder has no
 * nodes from it.
 */
#include "platform/Managers/RoomGizmos.h"

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Managers {

namespace {

struct GizmosState {
    eng::Ref<RoomGizmos> instance;
};

}  // namespace

RoomGizmos& RoomGizmos::Instance() {
    auto& state = eng::engine().state().get<GizmosState>();
    if (RoomGizmos* found = state.instance.get()) return *found;
    auto& made = eng::engine().createObject("gizmosObj").addComponent<RoomGizmos>();
    state.instance = &made;
    return made;
}

void RoomGizmos::Init(const RoomManager::WallPolygon& outerWallArray,
                      const std::vector<std::pair<std::string, RoomManager::WallPolygon>>& innerWallArrays,
                      const std::vector<std::unique_ptr<RoomManager::Room>>& roomMap) {
    // From the second call on, the rooms and the outer wall passed in are ignored, and so are
    // rooms added since.
    if (!_copied) {
        for (const auto& room : roomMap) _rooms.push_back({room->RoomIDInteger, room->Position2D});
        _outerWall = RoomManager::PointsOf(outerWallArray);
        _pathFinder.InitialiseNodeMap(_rooms);
        _copied = true;
    }
    _innerWalls.clear();
    for (const auto& [key, polygon] : innerWallArrays) _innerWalls.push_back(RoomManager::PointsOf(polygon));
}

}  // namespace VerrinGamePlatform::Managers
