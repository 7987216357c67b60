#pragma once
// 2D geometry for the world: point-in-polygon tests, the box-against-walls test that keeps a dragged or
// moving entity inside its room and out of obstacles and locked expansions (with the correction that
// pushes it back), the ordering of polygon points, turn angles along a route and Gaussian curves.
// Polygons are closed implicitly (the last point joins the first). Single precision, no state.
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "engine/Maths/Vector2.h"

namespace VerrinGamePlatform::Utilities {

class MathUtils {
public:
    using Vector2 = eng::Vector2;
    using Polygon = std::vector<Vector2>;

    // An entity's collision box: its size and its offset from the entity's position.
    struct Box {
        Vector2 size;
        Vector2 offset;
    };

    // Even-odd rule, strict comparisons: a point on a left edge is inside, on a right edge outside.
    static bool PointInPolygon(Vector2 point, const Polygon& polygon);
    static bool PointOutPolygon(Vector2 point, const Polygon& polygon);
    // True when no polygon holds the point (true for an empty list).
    static bool PointOutsidePolygons(Vector2 point, const std::vector<Polygon>& polygons);

    static Vector2 PerpendicularClockwise(Vector2 vector2);
    static Vector2 PerpendicularCounterClockwise(Vector2 vector2);

    // The points re-ordered by a nearest-neighbour walk from the first.
    static std::vector<Vector2> GenerateWallPolygon(const std::vector<Vector2>& map);
    // The order of that walk, as indexes into the points: from the first, each next the nearest point
    // not yet walked (squared distance, the earlier on a tie).
    static std::vector<std::size_t> NearestNeighbourWalk(const std::vector<Vector2>& points);
    // Ordered by whole-degree angle around `axis_origin` against the axis towards `axis_final`; stable.
    static std::vector<Vector2> SortPolygonPoints(const std::vector<Vector2>& pts, Vector2 axis_final,
                                                  Vector2 axis_origin);
    // Ordered by angle around the points' mean.
    static std::vector<Vector2> SortPolygonPoints(const std::vector<Vector2>& pts);

    // Turn angle (degrees) at every inner point of a route.
    static std::map<int, float> RouteAngles(const std::vector<Vector2>& pts);
    // Signed angle from the first vector to the second, in degrees in [-180, 180].
    static float AngleBetween(Vector2 vector1, Vector2 vector2);
    static float AngleBetweenRad(Vector2 vector1, Vector2 vector2);
    static float AngleToSelf(Vector2 vector);

    // The nearest polygon point (the earlier on ties); the polygon must not be empty.
    static Vector2 GetNearestPolygonPointToPoint(Vector2 point, const Polygon& polygon);
    // The offset from the nearest edge point to the point; (0, 0) when no edge qualifies.
    static Vector2 ProjectedPointOnPolygon(Vector2 point, const Polygon& polygon);
    static bool ProjectedPointOnSegement(Vector2 A, Vector2 B, Vector2 point, Vector2& projection);

    // The box's size and corners with the entity at `pos`; without a box, a 5 x 5 box around it.
    static void GetBoundariesAtPosition(const std::optional<Box>& box, Vector2 pos, Vector2& size,
                                        Vector2& bottomLeft, Vector2& bottomRight, Vector2& topLeft,
                                        Vector2& topRight);
    // A corner outside the room's outer wall, with the correction that moves it back in.
    static bool BoundariesOutsidePolygon(const std::optional<Box>& box, Vector2 pos, const Polygon& polygon,
                                         Vector2& size, Vector2& correction);
    // A corner inside an obstacle, with the correction that moves it out.
    static bool BoundariesInsidePolygon(const std::optional<Box>& box, Vector2 pos, const Polygon& polygon,
                                        Vector2& size, Vector2& correction);
    static bool BoundariesInsideOnePolygon(const std::optional<Box>& box, Vector2 pos,
                                           const std::vector<Polygon>& polygons, Vector2& size,
                                           Vector2& correction);
    // Leaves the outer wall, or reaches into an inner obstacle or a locked expansion. All three tests run
    // and each writes `size`, so it ends as the expansion test's.
    static bool BoundariesOutOfBounds(const std::optional<Box>& box, Vector2 pos, const Polygon& outerBounds,
                                      const std::vector<Polygon>& innerBounds,
                                      const std::vector<Polygon>& expansionBounds, Vector2& size,
                                      Vector2& correction);
    static bool BoundariesOutOfBounds(const std::optional<Box>& box, Vector2 pos, const Polygon& outerBounds,
                                      const std::vector<Polygon>& innerBounds,
                                      const std::vector<Polygon>& expansionBounds);

    // The largest-magnitude x and y among the vectors, earlier ones winning ties.
    static Vector2 ComputeCorrection(Vector2 delta1, Vector2 delta2);
    static Vector2 ComputeCorrection(Vector2 delta1, Vector2 delta2, Vector2 delta3);
    static Vector2 ComputeCorrection(Vector2 delta_BL, Vector2 delta_BR, Vector2 delta_TL, Vector2 delta_TR);
    static Vector2 CompareX(Vector2 A, Vector2 B);
    static Vector2 CompareY(Vector2 A, Vector2 B);
    static Vector2 CompareX(Vector2 A, Vector2 B, Vector2 C);
    static Vector2 CompareY(Vector2 A, Vector2 B, Vector2 C);
    static Vector2 CompareX(Vector2 A, Vector2 B, Vector2 C, Vector2 D);
    static Vector2 CompareY(Vector2 A, Vector2 B, Vector2 C, Vector2 D);

    // a * e^(-(k - b)^2 / (2 c^2)), in double precision; with c = 0 it is not a number at k = b.
    static float GaussianParam(float k, float a, float b, float c);
    static float Gaussian(float k);
};

}  // namespace VerrinGamePlatform::Utilities
