#pragma once
// Sits next to a skeletal player and lets it advance only while its object's renderer (the object's mesh
// view) is visible to a camera: when created it enables the player only if the renderer is visible, and
// afterwards follows the renderer's became-visible and became-invisible notices, which the engine's
// visibility pass raises; it holds its subscriptions as connections. Main thread only.
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"

namespace VerrinGamePlatform::Animation {

class SkeletalVisibilityCuller : public eng::Component {
public:
    // The renderer's visibility notices.
    void OnBecameVisible();
    void OnBecameInvisible();

protected:
    void onCreate() override;

private:
    void SetPlaying(bool playing);
    eng::Connection _visible, _invisible;
};

}  // namespace VerrinGamePlatform::Animation
