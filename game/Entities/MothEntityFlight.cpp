// The flight display: the body turns toward the heading at a rate set by the quadrant and the turn's
// direction, the heading picks the view (flap action, mirroring, a small tilt), and the flap speed
// follows the climb, or, while hovering, the bobbing.
#include <cmath>

#include "engine/Maths/FloatCompare.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "game/Entities/MothEntity.h"
#include "platform/Entities/IGameEntityAnimator.h"

namespace Glissom::Entities {

void MothEntity::UpdateMovingInfo(eng::Vector2 movingVector, float speed) {
    StopHoverAnimation();
    GameEntity::UpdateMovingInfo(movingVector, speed);
    if (movingVector.x * movingVector.x + movingVector.y * movingVector.y < 1e-10f) return;
    if (eng::approxEqual(speed, -1.0f) || eng::approxEqual(speed, 0.0f)) return;
    SwitchDisplayFlying(movingVector);
}

void MothEntity::SwitchDisplayFlying(eng::Vector2 movingVector) {
    float angle = 0.0f;
    const AngleMapping& row = SteerFlight(movingVector, _gameEntityAnimator->GetAnimationCurrentProgress(*this),
                                          eng::engine().time().delta, angle);
    UpdateDisplay(angle, row.lowerBound);
    _flapFrequency.reset();
}

void MothEntity::UpdateDisplay(float angle, float lowerBound) {
    ShowFlight(*this, *_gameEntityAnimator, _animationName, _touchBox.get(), angle, lowerBound);
}

void MothEntity::SwitchDisplayHovering() {
    InitSwitchDisplay({0.0f, 0.0f});
    UpdateFlapVariance(_gameEntityAnimator->GetAnimationCurrentProgress(*this));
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
    _currentAnimName = &HoverFlap();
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
