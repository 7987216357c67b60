#pragma once
// What the world's widgets ask of the off-screen indicator panel, which shows an arrow at the screen's
// edge towards a registered object that is off screen. The interface's panel implements it; main thread
// only.
namespace eng {
class SceneObject;
}

namespace VerrinGamePlatform::HUD {

class IOffScreenIndicatorPanel {
public:
    virtual ~IOffScreenIndicatorPanel() = default;
    // Adds an arrow for the object unless it has one.
    virtual void RegisterIndicatorTarget(eng::SceneObject& target) = 0;
    // Removes the object's arrow when it has one.
    virtual void DeregisterIndicatorTarget(eng::SceneObject& target) = 0;
};

}  // namespace VerrinGamePlatform::HUD
