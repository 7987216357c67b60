/*
 * Tracks the play state of an emitter and, on request, of the emitters below it. play, stop and
 * clear go through eachEmitter, which runs one action on this emitter and then depth first on its
 * descendants. A play ends in updatePlaying, reached from stop, or from setParticleCount once
 * emitting is off.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Scene/SceneObject.h"

namespace eng {

namespace {

template <class F>
void eachBelow(const SceneObject& object, F& action) {
    for (const auto& child : object.children()) {
        // Skips the child's whole subtree too.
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
        // Cleared before updatePlaying reads the count. With 5 live particles, StopEmitting leaves
        // the emitter playing, while clearing ends the play in this call.
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) system.particleCount_ = 0;
        system.updatePlaying();
    });
}

void ParticleSystem::clear(bool withChildren) {
    // An emitter that is still emitting keeps playing at 0 particles.
    eachEmitter(withChildren, [](ParticleSystem& system) { system.setParticleCount(0); });
}

void ParticleSystem::setParticleCount(int count) {
    particleCount_ = count < 0 ? 0 : count;
    // The last particle of a stopped emitter ends its play.
    if (!emitting_) updatePlaying();
}

void ParticleSystem::updatePlaying() {
    const bool wasPlaying = playing_;
    playing_ = particleCount_ > 0;
    // Only a change from playing to not playing goes on, so a second stop does not repeat the
    // action. playing_ is already false when the action runs.
    if (!wasPlaying || playing_) return;
    switch (main.stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            sceneObject().setActive(false);
            break;
        case ParticleStopAction::Destroy:
            sceneObject().destroy();
            break;
        case ParticleStopAction::Callback:
            onSystemStopped();
            break;
    }
}

void ParticleSystem::TriggerModule::setCollider(int index, Component* collider) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Index 2 on an empty list makes three places, the first two empty.
    if (colliders_.size() <= at) colliders_.resize(at + 1);
    colliders_[at] = collider != nullptr ? Ref<Component>(collider) : Ref<Component>{};
}

Component* ParticleSystem::TriggerModule::getCollider(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= colliders_.size()) return nullptr;
    return colliders_[static_cast<std::size_t>(index)].get();
}

void ParticleSystem::emit(int count) {
    if (count > 0) particleCount_ += count;
}

}  // namespace eng
