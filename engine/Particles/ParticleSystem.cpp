#include "engine/Particles/ParticleSystem.h"

#include "engine/Scene/SceneObject.h"

namespace eng {

namespace {

template <class F>
void eachBelow(const SceneObject& object, F& action) {
    for (const auto& child : object.children()) {
        if (child->isPendingDestroy()) continue;
        for (ParticleSystem* system : child->getComponents<ParticleSystem>()) action(*system);
        eachBelow(*child, action);
    }
}

}  // namespace

template <class F>
void ParticleSystem::eachEmitter(bool withChildren, F&& action) {
    action(*this);
    if (withChildren) eachBelow(sceneObject(), action);
}

void ParticleSystem::play(bool withChildren) {
    eachEmitter(withChildren, [](ParticleSystem& system) {
        system.playing_ = true;
        system.emitting_ = true;
        ++system.playCount_;
    });
}

void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    eachEmitter(withChildren, [behavior](ParticleSystem& system) {
        system.emitting_ = false;
        ++system.stopCount_;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particleCount_ = 0;
        system.playing_ = system.particleCount_ > 0;
    });
}

void ParticleSystem::clear(bool withChildren) {
    eachEmitter(withChildren, [](ParticleSystem& system) { system.setParticleCount(0); });
}

void ParticleSystem::setParticleCount(int count) {
    particleCount_ = count < 0 ? 0 : count;
    // The last particle of a stopped emitter ends its play.
    if (!emitting_ && particleCount_ == 0) playing_ = false;
}

void ParticleSystem::emit(int count) {
    if (count > 0) particleCount_ += count;
}

}  // namespace eng
