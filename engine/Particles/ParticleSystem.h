#pragma once
// A particle emitter as plain state: the modules code sets (main settings, emission, shape, colour, size,
// velocity and rotation over the lifetime, texture sheet, the renderer's material) and the play state.
// Nothing is simulated: the live particle count changes only through emit, clear and setParticleCount
// (tests stand in for the simulation). A stop that lets live particles finish leaves the emitter playing,
// not emitting, until its count reaches 0.
//
// Child emitters are the ParticleSystem components on the object's descendants; play, stop and clear
// reach them when asked to (withChildren, the default).
//
// The end of a play (the emitter stops playing: stopped with no live particles, or its last particle
// gone after a stop) runs the main module's stop action once: nothing, deactivate the object, destroy
// it, or raise onSystemStopped. The trigger module keeps its colliders by index. Main thread only.
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Particles/ParticleCurve.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Multicast.h"

#include <string>
#include <vector>

namespace eng {

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSimulationSpace { Local, World, Custom };
enum class ParticleShapeType {
    Sphere,
    Hemisphere,
    Cone,
    Box,
    Mesh,
    ConeVolume,
    Circle,
    SingleSidedEdge,
    Rectangle
};
enum class ParticleArcMode { Random, Loop, PingPong, BurstSpread };
enum class ParticleStopAction { None, Disable, Destroy, Callback };

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        ParticleCurve startDelay{0.0f};
        ParticleCurve startLifetime{5.0f};
        ParticleCurve startSize{1.0f};
        ParticleGradient startColor;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
        ParticleStopAction stopAction = ParticleStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        ParticleCurve rateOverTime{10.0f};
        ParticleCurve rateOverDistance{0.0f};
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float radius = 1.0f;
        float radiusThickness = 1.0f;
        Vector3 scale{1.0f, 1.0f, 1.0f};
        // Euler degrees.
        Vector3 rotation{0.0f, 0.0f, 0.0f};
        ParticleArcMode arcMode = ParticleArcMode::Random;
        ParticleCurve arcSpeed{1.0f};
        float arcSpread = 0.0f;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        ParticleGradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        ParticleCurve size{1.0f};
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        ParticleSimulationSpace space = ParticleSimulationSpace::Local;
        ParticleCurve speedModifier{1.0f};
        ParticleCurve radial{0.0f};
        ParticleCurve x{0.0f};
        ParticleCurve y{0.0f};
        ParticleCurve z{0.0f};
        ParticleCurve orbitalX{0.0f};
        ParticleCurve orbitalY{0.0f};
        ParticleCurve orbitalZ{0.0f};
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        ParticleCurve z{0.0f};
    };
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
    };
    // The shapes whose volumes the particles are tested against, by index.
    class TriggerModule {
    public:
        bool enabled = false;
        // Puts the shape at the index, growing the list with empty places up to it; a negative index
        // changes nothing.
        void setCollider(int index, Component* collider);
        // The shape at the index; none past the list, at an empty place or once the shape is gone.
        Component* getCollider(int index) const;
        int colliderCount() const { return static_cast<int>(colliders_.size()); }

    private:
        std::vector<Ref<Component>> colliders_;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    VelocityOverLifetimeModule velocityOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    TriggerModule trigger;
    // The renderer's material.
    std::string materialName;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return particleCount_; }
    void setParticleCount(int count);
    // How often play and stop were called on this emitter (directly or through a parent).
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }

    // Playing and emitting.
    void play(bool withChildren = true);
    // Not emitting and not playing; StopEmittingAndClear also takes the live particles.
    void stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmittingAndClear);
    void clear(bool withChildren = true);
    // Adds count live particles at once.
    void emit(int count);

    // Raised at the end of a play when the main module's stop action is Callback.
    Multicast<> onSystemStopped;

private:
    template <class F>
    void eachEmitter(bool withChildren, F&& action);
    // Playing follows the live particles once emitting has stopped; the end of a play runs the stop action.
    void updatePlaying();

    bool playing_ = false;
    bool emitting_ = false;
    int particleCount_ = 0;
    int playCount_ = 0;
    int stopCount_ = 0;
};

}  // namespace eng
