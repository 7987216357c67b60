/*
 * Derives an angle from the parent's movement and writes it to the child emitters: onStart takes
 * the handles and asks for update ticks, without which RotateEmissionShape would not run each
 * frame.
 */
#include "platform/Particles/ShapeRotation.h"

#include <cmath>

#include "engine/Scene/SceneObject.h"
#include "platform/Particles/ParticleUtils.h"

namespace VerrinGamePlatform::Particles {

void ShapeRotation::onStart() {
    _ps0 = ParticleUtils::EmitterOfChild(sceneObject(), 0);
    _ps1 = ParticleUtils::EmitterOfChild(sceneObject(), 1);
    _ps2 = ParticleUtils::EmitterOfChild(sceneObject(), 2);
    setTicks(eng::TickUpdate);
}

void ShapeRotation::RotateEmissionShape() {
    const eng::SceneObject* parent = sceneObject().parent();
    if (parent == nullptr) return;
    const eng::Vector3 p = parent->transform().position();
    // Radians to degrees plus a quarter turn: a step of (1, 0) gives 0 + 90 = 90, a step of (0, 1)
    // gives 90 + 90 = 180.
    const float angle =
        static_cast<float>(std::atan2(p.y - _oldParentPosition.y, p.x - _oldParentPosition.x)) * 57.29578f +
        90.0f;
    for (const eng::Ref<eng::ParticleSystem>* emitter : {&_ps0, &_ps1, &_ps2})
        if (eng::ParticleSystem* ps = emitter->get()) RotateShape(*ps, angle);
    _oldParentPosition = {p.x, p.y};
}

void ShapeRotation::RotateShape(eng::ParticleSystem& ps, float angle) {
    ps.shape.rotation = {0.0f, 0.0f, angle};
}

}  // namespace VerrinGamePlatform::Particles
