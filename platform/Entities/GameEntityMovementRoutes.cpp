// The routes of the movement controller's migrations: from room to room (straight or one curve through the
// rooms) or along given waypoints, with the speed over their first segment.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/BezierUtils.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/GameEntityMovementController.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Utilities/MathUtils.h"

namespace VerrinGamePlatform::Entities {

namespace {

using Route = GameEntityMovementController::Route;

// A turn of 45 degrees or more; angles come in [-180, 180], so the wide test never holds here.
bool sharpTurn(float angle) {
    // An angle of -120 counts as sharp because its size, 120, is within 135; one of 170 does not.
    const float turn = std::fabs(angle);
    return turn >= 225.0f || turn <= 135.0f;
}

// Gives 0 for an empty route or a single point, since the sum starts with the pair of nodes 0 and
// 1.
float polylineLength(const Route& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).magnitude();
    return length;
}

// Drops z and keeps order and count, so the first and last nodes are still the first and last
// waypoints.
Route flatPoints(const GameEntityMovementController::Points& points) {
    Route route;
    route.reserve(points.size());
    for (const eng::Vector3& point : points) route.push_back({point.x, point.y});
    return route;
}

// Half the first weight above 1 met walking from `from` towards `to` (both included); 1 when none is.
float halfOfFirstRaised(const std::vector<float>& weights, int from, int to) {
    // The walk goes either way and stops one step past `to`: from 4 to 2 it visits 4, 3 and 2 and
    // ends on 1. Equal bounds visit one node.
    const int step = from <= to ? 1 : -1;
    for (int i = from; i != to + step; i += step)
        if (weights[static_cast<std::size_t>(i)] > 1.0f) return weights[static_cast<std::size_t>(i)] * 0.5f;
    return 1.0f;
}

}  // namespace

GameEntityMovementController::MovementCommand GameEntityMovementController::ComputeMigration(
    GameEntity& entity, float speed, bool interruptible, eng::Vector3 target, Action onFinish, MigrationType type) {
    MovementCommand command =
        MakeCommand(entity, speed, MovementType::migrating, interruptible, std::move(onFinish), type);
    const eng::Vector3 world = entity.sceneObject().transform().position();
    const eng::Vector2 start{world.x, world.y};
    // Both ends are flattened to x and y, so a difference in depth alone counts as already there.
    const eng::Vector2 end{target.x, target.y};
    // Already there: nothing to build, so the migration is invalid and finishes at once.
    if ((end - start).sqrMagnitude() < 1e-10f) return command;
    const int startRoomID = _roomManager->GetNearestOpenRoomToPointInt(start);
    const int endRoomID = _roomManager->GetNearestOpenRoomToPointInt(end);
    // For any other type nothing is written to the route or its speed here.
    if (type == MigrationType::BASIC) {
        ComputeBasicMigration(speed, command._reachedPointIndex, start, end, startRoomID, endRoomID,
                              *command._routeNodes, command._lerpSpeed);
    } else if (type == MigrationType::CURVE) {
        ComputeCurveMigration(speed, command._reachedPointIndex, start, end, startRoomID, endRoomID,
                              *command._routeNodes, command._lerpSpeed);
    }
    return command;
}

GameEntityMovementController::MovementCommand GameEntityMovementController::ComputeMigration(
    GameEntity& entity, float speed, bool interruptible, const Points& routePoints, Action onFinish,
    MigrationType type) {
    // Unlike the version with a target, this one does not add the entity's position: the first
    // waypoint starts the first segment.
    MovementCommand command =
        MakeCommand(entity, speed, MovementType::migrating, interruptible, std::move(onFinish), type);
    if (routePoints.empty()) return command;
    // Writing through the reference fills the route that every copy of the command shares.
    Route& route = *command._routeNodes;
    const Route corners = flatPoints(routePoints);
    // A curve needs a corner between its ends, so a guided curve with one or two waypoints falls
    // through to the plain copy below.
    if (type == MigrationType::GUIDED_CURVE && corners.size() > 2) {
        route = CurveThrough(corners, corners.front(), corners.back());
    } else if (type == MigrationType::GUIDED_BASIC || type == MigrationType::GUIDED_CURVE) {
        route = corners;
    }
    // A single waypoint leaves no segment to measure, so a speed of 4 gives 2 here.
    command._lerpSpeed = ComputeLerpSpeed(speed, 0, route);
    return command;
}

std::vector<int> GameEntityMovementController::RoomPath(int startRoomID, int endRoomID) {
    std::vector<int> path = _roomManager->FindOpenPath(startRoomID, endRoomID);
    if (path.empty()) path = _roomManager->FindPath(startRoomID, endRoomID);
    return path;
}

void GameEntityMovementController::ComputeBasicMigration(float speed, int reachedIndex, eng::Vector2 start,
                                                         eng::Vector2 end, int startRoomID, int endRoomID,
                                                         Route& route, float& lerpSpeed) {
    // Within one room the target is the whole route, and no path is searched.
    route = startRoomID == endRoomID ? Route{end}
                                     : _roomManager->GetVectorsForRoomList(RoomPath(startRoomID, endRoomID));
    // Without a node there is no last one to replace below, so the route stays empty with speed 0.
    if (route.empty()) {
        lerpSpeed = 0.0f;
        return;
    }
    // The last room's point gives way to the exact target: nodes A, B, C become A, B, target. A
    // route of one node becomes the target itself.
    route.back() = end;
    // A start closer than 0.5 to the first node is left out. It would make a tiny first segment,
    // and the speed is divided by that length: speed 2 over 0.1 units would give 20.
    if ((route.front() - start).magnitude() >= _movementMinDistance) route.insert(route.begin(), start);
    // Computed after the insert, because the reached index counts nodes of the finished route.
    lerpSpeed = ComputeLerpSpeed(speed, reachedIndex, route);
}

void GameEntityMovementController::ComputeCurveMigration(float speed, int reachedIndex, eng::Vector2 start,
                                                         eng::Vector2 end, int startRoomID, int endRoomID,
                                                         Route& route, float& lerpSpeed) {
    // One room, or a target within 0.5, gets a straight segment. ComputeMigration has already
    // returned if the two points coincide, so this segment has a length to divide by.
    if (startRoomID == endRoomID || (end - start).magnitude() < _movementMinDistance) {
        route = {start, end};
    } else {
        Route corners = _roomManager->GetVectorsForRoom(RoomPath(startRoomID, endRoomID));
        if (corners.empty()) {
            route.clear();
            lerpSpeed = 0.0f;
            return;
        }
        // The ends replace the first and last rooms' points instead of being added to them. With a
        // single corner both lines write the same node, which ends up as the target.
        corners.front() = start;
        corners.back() = end;
        route = CurveThrough(corners, start, end);
    }
    lerpSpeed = ComputeLerpSpeed(speed, reachedIndex, route);
}

GameEntityMovementController::Route GameEntityMovementController::CurveThrough(const Route& corners,
                                                                               eng::Vector2 start,
                                                                               eng::Vector2 end) {
    // The cast drops the fraction, so corners spanning 7.8 units get 7 samples and those under one
    // unit get 0.
    const auto samples = static_cast<int>(polylineLength(corners) / _segDistance);
    if (samples == 0) return corners;
    Route curve =
        Quorrel::Extensions::BezierUtils::CalculateRationalBSplineCurve(corners, ComputeBezierWeights(corners), samples);
    // The samples need not land exactly on the ends, so missing ones are added. The start goes
    // first: it also fills an empty curve, which makes back() valid on the next line.
    if (curve.empty() || curve.front() != start) curve.insert(curve.begin(), start);
    if (curve.back() != end) curve.push_back(end);
    return curve;
}

float GameEntityMovementController::ComputeLerpSpeed(float speed, int reachedIndex, const Route& route) {
    const auto next = static_cast<std::size_t>(reachedIndex) + 1;
    // Covers a route with no segment after the reached node; a negative index is caught before
    // `next` is used to read the route.
    if (route.size() < 2 || reachedIndex < 0 || next >= route.size()) return speed * 0.5f;
    // Dividing by the length makes the value a share of the segment, so long and short segments
    // are crossed at the same pace: speed 3 over 6 units gives 0.5.
    return speed / (route[next] - route[next - 1]).magnitude();
}

std::vector<float> GameEntityMovementController::ComputeBezierWeights(const Route& routeNodes) {
    // Serves twice: as the angle difference, in degrees, below which two turns count as close, and
    // as the amount added to a weight.
    constexpr float near = 10.0f;
    const int count = static_cast<int>(routeNodes.size());
    std::vector<float> weights(routeNodes.size(), 1.0f);
    const std::map<int, float> angles = Utilities::MathUtils::RouteAngles(routeNodes);
    bool adjustEnds = false;
    for (const auto& [index, angle] : angles) {
        if (!sharpTurn(angle)) continue;
        // The closest absolute angle among the other turns before it, and after it.
        float before = std::numeric_limits<float>::infinity();
        // Infinity stands for no other turn on that side and fails the closeness tests below.
        float after = std::numeric_limits<float>::infinity();
        for (const auto& [other, otherAngle] : angles) {
            if (other == index || other < 1) continue;
            // Both angles lose their sign, so a left and a right turn can match: 90 and -95 differ
            // by 5. The other turn need not be sharp itself.
            const float difference = std::fabs(std::fabs(angle) - std::fabs(otherAngle));
            float& side = other < index ? before : after;
            side = std::min(side, difference);
        }
        if (before < near || after < near) adjustEnds = true;
        float& weight = weights[static_cast<std::size_t>(index)];
        // The last node has no turn after it, so the side before it decides alone.
        if (index == count - 1) {
            weight = before < near ? 1.0f + near : 1.0f;
        } else if (before < near && after < near) {
            // Close turns on both sides give 1 + 20 * 1.5 = 31, on one side 1 + 10 = 11. With five
            // nodes and angles 90, 95 and 100 at nodes 1 to 3, the weights there become 11, 31 and
            // 11.
            weight = 1.0f + (near + near) * 1.5f;
        } else if (before < near || after < near) {
            weight = 1.0f + near;
        }
    }
    // With fewer than three nodes the inner range from 1 to count - 2 would be empty and the walk
    // would run backwards.
    if (adjustEnds && count >= 3) {
        // In the five-node example the first raised weight from either end is 11, so both end
        // weights become 5.5.
        weights.front() = halfOfFirstRaised(weights, 1, count - 2);
        weights.back() = halfOfFirstRaised(weights, count - 1, 2);
    }
    return weights;
}

}  // namespace VerrinGamePlatform::Entities
