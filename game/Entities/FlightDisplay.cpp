/*
 * Turns a flier's movement into a displayed heading, a flap speed and a row of the view table,
 * then puts them on the entity's animation node. SteerFlight must run before ShowFlight in a
 * frame: it leaves the flap name, the mirroring and the flap speed in members, and ShowFlight
 * reads them there. The displayed angle is stored from 0 to 2 pi, while headings and table bounds
 * run from -pi to pi, so the two differ by Pi throughout.
 */
#include "game/Entities/FlightDisplay.h"

#include <cmath>

#include "engine/Maths/FloatCompare.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace Glissom::Entities {

namespace {

constexpr float kFlightTwoPi = 2.0f * FlightDisplay::Pi;
// Three quarters of a turn, as the quadrant test has always taken it.
constexpr float kFlightThreeHalvesPi = 4.71238911151886f;

float FlapVarianceDraw() {
    return eng::Rng::shared().range(0.5f, 1.5f);
}

// Rows must stay in falling order of lower bound, since ViewForAngle takes the first that fits,
// and HoverFlap relies on the upper quarter view being at index 1.
const std::vector<FlightDisplay::AngleMapping>& ViewTable() {
    static const std::vector<FlightDisplay::AngleMapping> table{
        {FlightDisplay::MS_L1, "MiddleSideView", 1},    {FlightDisplay::UQ_L, "UpperQuarterView", 1},
        {FlightDisplay::UF, "UpperFrontView", 1},       {FlightDisplay::UQ_R, "UpperQuarterView", -1},
        {FlightDisplay::MS_R, "MiddleSideView", -1},    {FlightDisplay::LQ_R, "LowerQuarterView", -1},
        {FlightDisplay::LF, "LowerFrontView", 1},       {FlightDisplay::LQ_L, "LowerQuarterView", 1},
        {FlightDisplay::MS_L2, "MiddleSideView", 1}};
    return table;
}

}  // namespace

FlightDisplay::FlightDisplay() : _angleMapping(ViewTable()) {}

const std::string& FlightDisplay::NoFlap() {
    static const std::string none;
    return none;
}

const std::string& FlightDisplay::HoverFlap() {
    return ViewTable()[1].flap;
}

void FlightDisplay::InitSwitchDisplay(eng::Vector2 movingVector) {
    // The first frame starts already facing the movement, so no turn is shown. Moving right gives
    // atan2 0, stored as Pi.
    if (!_currentAngle) _currentAngle = std::atan2(movingVector.y, movingVector.x) + Pi;
    if (!_rps) _rps = 1.5f;
    if (!_flapVariance) _flapVariance = FlapVarianceDraw();
    if (!_changeFlapVariance) _changeFlapVariance = false;
}

void FlightDisplay::UpdateFlapVariance(float progress) {
    // Only the fraction counts: progress 2.7 gives 0.7, the second half of the third cycle. A
    // flight that begins in a second half draws nothing there, because the flag is first set by a
    // first half.
    const float p = progress - std::floor(progress);
    if (p >= 0.5f && _changeFlapVariance.value_or(false)) {
        _changeFlapVariance = false;
        _flapVariance = FlapVarianceDraw();
    } else if (p < 0.5f && !_changeFlapVariance.value_or(false)) {
        _changeFlapVariance = true;
    }
}

const FlightDisplay::AngleMapping& FlightDisplay::SteerFlight(eng::Vector2 movingVector,
                                                              float animationProgress, float deltaTime,
                                                              float& angle) {
    InitSwitchDisplay(movingVector);
    float a = *_currentAngle;
    const float h = std::atan2(movingVector.y, movingVector.x);
    UpdateFlapVariance(animationProgress);
    // 0 straight down, 1 level, 2 straight up.
    const float b = h >= 0.0f ? 2.0f - std::fabs((h - 1.57f) / 1.57f) : std::fabs(h + 1.57f) / 1.57f;
    // The heading on the same 0 to 2 pi scale as the displayed angle.
    const float t = h + Pi;
    // Within one radian of the heading the climb sets the flap: with a variance of 1, level flight
    // gives 1.0, straight up 1.55 and straight down 0.45. Further off, the body flaps faster and
    // turns at the full rate, whatever UpdateRPS chose last.
    if (std::fabs(a - t) < 1.0f) {
        _flapFrequency = (b * 0.5f * 1.1f + 0.45f) * *_flapVariance;
    } else {
        _flapFrequency = *_flapVariance + 1.0f;
        _rps = 1.5f;
    }
    // Radians turned this frame: 1.5 turns per second over 1/60 s is about 0.157.
    const float step = *_rps * kFlightTwoPi * deltaTime;
    int direction = 0;
    if (std::fabs(t - a) > Pi) {
        // The short way crosses 0.
        if (t > Pi) {
            // With a = 0.2 and t = 6.0 the short way is 0.48 downward. A step of 0.157 gives
            // 0.043, the next falls below 0, and UpdateCurrentAngle puts it at 2 pi.
            if (step >= std::fabs(t - kFlightTwoPi - a)) {
                a = t;
            } else {
                a -= step;
                direction = -1;
            }
        } else if (step >= std::fabs(t + kFlightTwoPi - a)) {
            a = t;
        } else {
            a += step;
            direction = 1;
        }
    } else if (std::fabs(t - a) <= step) {
        a = t;
    } else if (a < t) {
        a += step;
        direction = 1;
    } else {
        a -= step;
        direction = -1;
    }
    // The rate chosen here serves the next frame, as this frame's step is already taken.
    UpdateRPS(t, direction);
    UpdateCurrentAngle(a);
    angle = *_currentAngle - Pi;
    const AngleMapping& row = ViewForAngle(angle);
    _currentAnimName = &row.flap;
    _currentXScale = row.xScale;
    return row;
}

// A turn toward the vertical and one toward the horizontal get different rates within a quadrant.
// No turn gets 0.1, and a heading exactly on an axis leaves the rate as it was.
void FlightDisplay::UpdateRPS(float t, int direction) {
    if ((t > Pi && t < kFlightThreeHalvesPi) || (t > 0.0f && t < Pi / 2.0f)) {
        _rps = direction == -1 ? 1.0f : 0.1f;
    } else if ((t > Pi / 2.0f && t < Pi) || (t > kFlightThreeHalvesPi && t < kFlightTwoPi)) {
        _rps = direction == 1 ? 1.0f : 0.1f;
    }
}

void FlightDisplay::UpdateCurrentAngle(float angle) {
    if (angle < 0.0f)
        angle = kFlightTwoPi;
    else if (angle > kFlightTwoPi)
        angle = 0.0f;
    _currentAngle = angle;
}

const FlightDisplay::AngleMapping& FlightDisplay::ViewForAngle(float angle) const {
    for (const AngleMapping& row : _angleMapping)
        if (row.lowerBound <= angle) return row;
    // Reached when rounding leaves the angle just under -Pi.
    return _angleMapping.back();
}

void FlightDisplay::ShowFlight(VerrinGamePlatform::Entities::GameEntity& entity,
                               VerrinGamePlatform::Entities::IGameEntityAnimator& animator,
                               const std::string& animationSet, eng::BoxShape2* touchBox, float angle,
                               float lowerBound) const {
    const float speed = _flapFrequency.value_or(1.0f);
    // The flap playing at another speed (the bobbing changes it every frame) only takes the new speed:
    // played again, it would start over each frame.
    if (animator.IsAnimationCurrent(entity, 0, *_currentAnimName)) {
        if (!eng::approxEqual(animator.GetAnimationCurrenSpeed(entity), speed))
            animator.SetAnimationSpeed(entity, speed);
    } else {
        animator.RunAnimationCommand(VerrinGamePlatform::Animation::AnimationCommand(
            &entity, animationSet, *_currentAnimName, 0, false, speed));
    }
    eng::SceneObject* node = entity.animationNode.get();
    if (node != nullptr) {
        const int sign = node->transform().localScale().x < 0.0f ? -1 : 1;
        if (sign != _currentXScale) FlipScaleX(entity);
        // The tilt is measured from the sector's middle: angle 1.0 in the sector starting at Pi/8
        // has its middle at 0.785, so the body tilts 0.215 radians, about 12 degrees.
        const float tilt = angle - (lowerBound + Pi / 8.0f);
        node->transform().setRotation(
            eng::Quaternion::angleAxis(tilt / eng::Quaternion::kDegToRad, {0.0f, 0.0f, 1.0f}));
    }
    // Written only when it changes sides: most frames it stays, and a write dirties the box's line. The
    // box is read only when the side differs from the one this display last gave it (or is unknown).
    const bool below = !(angle >= 0.0f);
    if (touchBox != nullptr && _touchBoxBelow != below) {
        const float y = below ? -std::fabs(touchBox->offset.y) : std::fabs(touchBox->offset.y);
        if (std::signbit(y) != std::signbit(touchBox->offset.y)) touchBox->offset.y = y;
        _touchBoxBelow = below;
    }
}

// Keeps the size of the scale and changes only its sign, so a second call undoes the first.
void FlightDisplay::FlipScaleX(VerrinGamePlatform::Entities::GameEntity& entity) {
    eng::SceneObject* node = entity.animationNode.get();
    if (node == nullptr) return;
    eng::Vector3 scale = node->transform().localScale();
    scale.x = -scale.x;
    node->transform().setLocalScale(scale);
}

}  // namespace Glissom::Entities
