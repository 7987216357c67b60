/*
 * Switches the object's skeleton on and off with the visibility of its mesh view.
 */
#include "platform/Animation/SkeletalVisibilityCuller.h"

#include "engine/Animation/Skeleton.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::Animation {

void SkeletalVisibilityCuller::onCreate() {
    eng::MeshView* renderer = sceneObject().getComponent<eng::MeshView>();
    // The notices report changes, so the starting state has to be set by hand. Without a mesh view
    // the skeleton is disabled and no notice is followed.
    SetPlaying(renderer != nullptr && renderer->isVisible);
    if (renderer == nullptr) return;
    _visible = renderer->becameVisible.connect([this] { OnBecameVisible(); });
    _invisible = renderer->becameInvisible.connect([this] { OnBecameInvisible(); });
}

void SkeletalVisibilityCuller::OnBecameVisible() {
    SetPlaying(true);
}

void SkeletalVisibilityCuller::OnBecameInvisible() {
    SetPlaying(false);
}

void SkeletalVisibilityCuller::SetPlaying(bool playing) {
    // Looked up on each call, so an object without a skeleton is simply left alone.
    if (eng::Skeleton* skeleton = sceneObject().getComponent<eng::Skeleton>()) skeleton->setEnabled(playing);
}

}  // namespace VerrinGamePlatform::Animation
