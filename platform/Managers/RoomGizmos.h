#pragma once
// A debug holder of the room data (the rooms, the walls as points and its own route finder over all
// rooms), for an editor view of the garden. It draws nothing in play and nothing in the game calls it.
// One per engine, on its own object. Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Scene/Component.h"
#include "platform/Managers/PathFinder.h"
#include "platform/Managers/RoomManager.h"

namespace VerrinGamePlatform::Managers {

class RoomGizmos : public eng::Component {
public:
    // The one holder, made on a new object "gizmosObj" when there is none.
    static RoomGizmos& Instance();

    // Copies the rooms and the outer wall once; the inner walls on every call.
    void Init(const RoomManager::WallPolygon& outerWallArray,
              const std::vector<std::pair<std::string, RoomManager::WallPolygon>>& innerWallArrays,
              const std::vector<std::unique_ptr<RoomManager::Room>>& roomMap);

    const PathFinder::NodeMap& Rooms() const { return _rooms; }
    const std::vector<eng::Vector2>& OuterWall() const { return _outerWall; }
    const std::vector<std::vector<eng::Vector2>>& InnerWalls() const { return _innerWalls; }
    PathFinder& Finder() { return _pathFinder; }

private:
    PathFinder::NodeMap _rooms;
    std::vector<eng::Vector2> _outerWall;
    std::vector<std::vector<eng::Vector2>> _innerWalls;
    PathFinder _pathFinder;
    bool _copied = false;
};

}  // namespace VerrinGamePlatform::Managers
