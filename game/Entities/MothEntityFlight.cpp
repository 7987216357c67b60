// The flight display: the body turns toward the heading at a rate set by the quadrant and the turn's
// direction, the heading picks the view (flap action, mirroring, a small tilt), and the flap speed
// follows the climb, or, while hovering, the bobbing.
#include <algorithm>
#include <cmath>

#include "engine/Maths/FloatCompare.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/MothEntity.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace Glissom::Entities {

namespace {

constexpr float kTwoPi = 2.0f * MothEntity::Pi;
// Three quarters of a turn, as the quadrant test has always taken it.
constexpr float kThreeHalvesPi = 4.71238911151886f;

float FlapVarianceDraw() { return eng::Rng::shared().range(0.5f, 1.5f); }

}  // namespace

void MothEntity::UpdateMovingInfo(eng::Vector2 movingVector, float speed) {
    StopHoverAnimation();
    GameEntity::UpdateMovingInfo(movingVector, speed);
    if (movingVector.x * movingVector.x + movingVector.y * movingVector.y < 1e-10f) return;
    if (eng::approxEqual(speed, -1.0f) || eng::approxEqual(speed, 0.0f)) return;
    SwitchDisplayFlying(movingVector);
}

void MothEntity::InitSwitchDisplay(eng::Vector2 movingVector) {
    if (!_currentAngle) _currentAngle = std::atan2(movingVector.y, movingVector.x) + Pi;
    if (!_rps) _rps = 1.5f;
    if (!_flapVariance) _flapVariance = FlapVarianceDraw();
    if (!_changeFlapVariance) _changeFlapVariance = false;
}

void MothEntity::UpdateFlapVariance() {
    const float progress = _gameEntityAnimator->GetAnimationCurrentProgress(*this);
    const float p = progress - std::floor(progress);
    if (p >= 0.5f && _changeFlapVariance.value_or(false)) {
        _changeFlapVariance = false;
        _flapVariance = FlapVarianceDraw();
    } else if (p < 0.5f && !_changeFlapVariance.value_or(false)) {
        _changeFlapVariance = true;
    }
}

void MothEntity::SwitchDisplayFlying(eng::Vector2 movingVector) {
    InitSwitchDisplay(movingVector);
    float a = *_currentAngle;
    const float h = std::atan2(movingVector.y, movingVector.x);
    UpdateFlapVariance();
    // 0 straight down, 1 level, 2 straight up.
    const float b = h >= 0.0f ? 2.0f - std::fabs((h - 1.57f) / 1.57f) : std::fabs(h + 1.57f) / 1.57f;
    const float t = h + Pi;
    if (std::fabs(a - t) < 1.0f) {
        _flapFrequency = (b * 0.5f * 1.1f + 0.45f) * *_flapVariance;
    } else {
        _flapFrequency = *_flapVariance + 1.0f;
        _rps = 1.5f;
    }
    const float step = *_rps * kTwoPi * eng::engine().time().delta;
    int direction = 0;
    if (std::fabs(t - a) > Pi) {
        // The short way crosses 0.
        if (t > Pi) {
            if (step >= std::fabs(t - kTwoPi - a)) {
                a = t;
            } else {
                a -= step;
                direction = -1;
            }
        } else if (step >= std::fabs(t + kTwoPi - a)) {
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
    UpdateRPS(t, direction);
    UpdateCurrentAngle(a);
    const float angle = *_currentAngle - Pi;
    const AngleMapping& row = ViewForAngle(angle);
    _currentAnimName = row.view + "_flap";
    _currentXScale = row.xScale;
    UpdateDisplay(angle, row.lowerBound);
    _flapFrequency.reset();
}

void MothEntity::UpdateRPS(float t, int direction) {
    if ((t > Pi && t < kThreeHalvesPi) || (t > 0.0f && t < Pi / 2.0f)) {
        _rps = direction == -1 ? 1.0f : 0.1f;
    } else if ((t > Pi / 2.0f && t < Pi) || (t > kThreeHalvesPi && t < kTwoPi)) {
        _rps = direction == 1 ? 1.0f : 0.1f;
    }
}

void MothEntity::UpdateCurrentAngle(float angle) {
    if (angle < 0.0f)
        angle = kTwoPi;
    else if (angle > kTwoPi)
        angle = 0.0f;
    _currentAngle = angle;
}

const MothEntity::AngleMapping& MothEntity::ViewForAngle(float angle) const {
    for (const AngleMapping& row : _angleMapping)
        if (row.lowerBound <= angle) return row;
    return _angleMapping.back();
}

void MothEntity::UpdateDisplay(float angle, float lowerBound) {
    UpdateAnimation();
    UpdateXScale();
    UpdateRotation(angle, lowerBound);
    if (eng::BoxShape2* box = _touchBox.get()) box->offset.y = angle >= 0.0f ? std::fabs(box->offset.y) : -std::fabs(box->offset.y);
}

void MothEntity::UpdateAnimation() {
    const float speed = _flapFrequency.value_or(1.0f);
    // The flap playing at another speed (the bobbing changes it every frame) only takes the new speed:
    // played again, it would start over each frame.
    if (_gameEntityAnimator->IsAnimationCurrent(*this, 0, _currentAnimName)) {
        if (!eng::approxEqual(_gameEntityAnimator->GetAnimationCurrenSpeed(*this), speed))
            _gameEntityAnimator->SetAnimationSpeed(*this, speed);
        return;
    }
    _gameEntityAnimator->RunAnimationCommand(
        VerrinGamePlatform::Animation::AnimationCommand(this, _animationName, _currentAnimName, 0, false, speed));
}

void MothEntity::UpdateXScale() {
    const eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    const int sign = node->transform().localScale().x < 0.0f ? -1 : 1;
    if (sign != _currentXScale) FlipScaleX();
}

void MothEntity::FlipScaleX() {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    eng::Vector3 scale = node->transform().localScale();
    scale.x = -scale.x;
    node->transform().setLocalScale(scale);
}

void MothEntity::UpdateRotation(float angle, float lowerBound) {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) return;
    const float tilt = angle - (lowerBound + Pi / 8.0f);
    node->transform().setRotation(eng::Quaternion::angleAxis(tilt / eng::Quaternion::kDegToRad, {0.0f, 0.0f, 1.0f}));
}

void MothEntity::SwitchDisplayHovering() {
    InitSwitchDisplay({0.0f, 0.0f});
    UpdateFlapVariance();
    if (!_flapFrequency) _flapFrequency = 1.0f;
    const float start = _hoverStartPosition.y;
    const float span = std::fabs(_hoverEndPosition.y - start);
    const float below = start - sceneObject().transform().localPosition().y;
    // Faster while the leg is below its start, slower above. Before the first leg there is no span:
    // the sign of the offset decides, and none leaves the flap at its rest speed.
    float ratio = 0.0f;
    if (span > 0.0f)
        ratio = below / span;
    else if (below != 0.0f)
        ratio = below > 0.0f ? 1.0f : -1.0f;
    _flapFrequency = std::clamp(ratio + 1.0f, 0.75f, 1.5f);
    UpdateCurrentAngle(*_currentAngle);
    UpdateRPS(Pi, 0);
    _currentAnimName = "UpperQuarterView_flap";
    const eng::SceneObject* node = animationNode.get();
    if (node == nullptr || node->transform().localScale().x > 0.0f) {
        _currentXScale = 1;
        UpdateDisplay(Pi, 5.0f * Pi / 6.0f);
    } else {
        _currentXScale = -1;
        UpdateDisplay(0.0f, -Pi / 12.0f);
    }
}

}  // namespace Glissom::Entities
