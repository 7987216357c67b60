#pragma once
// Uniform Catmull-Rom points (tension one half) over lists of 2D points or of transforms, open or looping.
// With loop off the end segments repeat their end point as the missing neighbour; with loop on they take
// it from the other end of the list. Stateless; single precision.
#include <stdexcept>
#include <vector>

#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"

namespace Quorrel::Extensions {

class CatmullRomSpline {
public:
    CatmullRomSpline() = default;

    // A valid index for pos. Loop: -1 maps to the last index, length to 0 and length + 1 to 1; otherwise
    // clamped to [0, length - 1].
    static int CatmullRomClampListPos(int pos, int length, bool loop = false);

    // The point at t on the segment from p1 (t = 0) to p2 (t = 1).
    static eng::Vector3 CalculateCatmullRomPoint(float t, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2,
                                                 eng::Vector3 p3);
    static eng::Vector2 CalculateCatmullRomPoint(float lerp, eng::Vector2 p0, eng::Vector2 p1,
                                                 eng::Vector2 p2, eng::Vector2 p3);
    // Between points index and index + 1 of the list; an index outside the list throws std::out_of_range.
    static eng::Vector2 CalculateCatmullRomPoint(float lerp, int index,
                                                 const std::vector<eng::Vector2>& controlPointsList,
                                                 bool loop = false);
    // Between the world positions of transforms p and p + 1: any handle whose `position()` reads the
    // world position (a pointer or reference to a transform).
    template <class TransformHandle>
    static eng::Vector3 CalculateCatmullRomPoint(float t, int p,
                                                 const std::vector<TransformHandle>& controlPointsList,
                                                 bool loop = false) {
        const int length = static_cast<int>(controlPointsList.size());
        const auto at = [&](int index) -> eng::Vector3 {
            return controlPointsList.at(static_cast<std::size_t>(index))->position();
        };
        return CalculateCatmullRomPoint(t, at(CatmullRomClampListPos(p - 1, length, loop)), at(p),
                                        at(CatmullRomClampListPos(p + 1, length, loop)),
                                        at(CatmullRomClampListPos(p + 2, length, loop)));
    }
};

}  // namespace Quorrel::Extensions
