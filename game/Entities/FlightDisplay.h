#pragma once
// How a flying butterfly shows its flight, shared by the garden's butterflies and the mission's display
// double: the body turns toward the heading at a rate set by the quadrant and the turn's direction (the
// short way round, through 0 when that is shorter), the heading picks one of nine views (flap action,
// mirroring, a small tilt within the view's 45 degree sector), and the flap speed follows the climb with a
// random variance drawn again once per flap cycle.
//
// Held as a base by the entity that flies, which passes its animator's reading in and its own parts to
// the display. Plain data and arithmetic; main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/Maths/Vector2.h"

namespace eng {
class BoxShape2;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
class IGameEntityAnimator;
}  // namespace VerrinGamePlatform::Entities

namespace Glissom::Entities {

class FlightDisplay {
public:
    // The lower bounds of the view sectors (radians); a heading of 0 points right, pi/2 up.
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float MS_L1 = 7.0f * Pi / 8.0f;
    static constexpr float UQ_L = 5.0f * Pi / 8.0f;
    static constexpr float UF = 3.0f * Pi / 8.0f;
    static constexpr float UQ_R = Pi / 8.0f;
    static constexpr float MS_R = -Pi / 8.0f;
    static constexpr float LQ_R = -3.0f * Pi / 8.0f;
    static constexpr float LF = -5.0f * Pi / 8.0f;
    static constexpr float LQ_L = -7.0f * Pi / 8.0f;
    static constexpr float MS_L2 = -Pi;

    struct AngleMapping {
        float lowerBound;
        std::string view;
        int xScale;
        // The view's flap action, "<view>_flap".
        std::string flap = view + "_flap";
    };

    FlightDisplay();

    // No flap chosen yet.
    static const std::string& NoFlap();
    // The hover's flap, the upper quarter view's.
    static const std::string& HoverFlap();

    // The flap action shown: one of the view table's names (or NoFlap()), which live as long as the
    // process, so a frame's flights compare and pass names every flier shares instead of each reading
    // a copy of its own.
    const std::string* _currentAnimName = &NoFlap();
    // The displayed heading, 0 to 2 pi.
    std::optional<float> _currentAngle;
    // Turn rate, revolutions per second.
    std::optional<float> _rps;
    // Flap speed factor, 0.5 to 1.5.
    std::optional<float> _flapVariance;
    // Set in the first half of a flap cycle: a new variance may be drawn in the second.
    std::optional<bool> _changeFlapVariance;
    // The side of the body the touch box was last put on by the display (true below), so a frame whose
    // side is the same one reads nothing of the box; unknown until the first display, and forgotten by
    // every other write of the box's offset (`ForgetTouchBoxSide`).
    mutable std::optional<bool> _touchBoxBelow;
    // The speed the flap action is given; cleared after each displayed movement.
    std::optional<float> _flapFrequency;
    int _currentXScale = 1;
    // The view table, highest lower bound first: one constant table that every flier reads, so a
    // frame's flights share its lines rather than each reading a copy of its own.
    const std::vector<AngleMapping>& _angleMapping;

    // The first row whose lower bound is at or below the angle (-pi..pi); the last row below them all.
    const AngleMapping& ViewForAngle(float angle) const;
    // Fills what is not set yet; set values stay.
    void InitSwitchDisplay(eng::Vector2 movingVector);
    // progress: the flap action's progress (whole cycles and their fraction).
    void UpdateFlapVariance(float progress);
    void UpdateRPS(float t, int direction);
    // Below 0 wraps to 2 pi, above 2 pi to 0.
    void UpdateCurrentAngle(float angle);
    // One moving frame: turns toward the movement's heading, sets the flap speed and the view
    // (`_currentAnimName`, `_currentXScale`); gives the shown angle (-pi..pi) and its view row.
    const AngleMapping& SteerFlight(eng::Vector2 movingVector, float animationProgress, float deltaTime,
                                    float& angle);

    // The view on the entity's animation node: the flap action (replayed when its name or speed
    // differs, on the animation set), the mirroring, the tilt, and the touch box's offset above or
    // below the body.
    void ShowFlight(VerrinGamePlatform::Entities::GameEntity& entity,
                    VerrinGamePlatform::Entities::IGameEntityAnimator& animator,
                    const std::string& animationSet, eng::BoxShape2* touchBox, float angle,
                    float lowerBound) const;
    // The touch box's offset was written elsewhere: the next display reads it again.
    void ForgetTouchBoxSide() { _touchBoxBelow.reset(); }
    // Negates the x scale of the entity's animation node.
    static void FlipScaleX(VerrinGamePlatform::Entities::GameEntity& entity);
};

}  // namespace Glissom::Entities
