/*
 * Keeps a set of clouds moving in an endless chain. StartCloudEffect looks up the renderers and
 * starts each cloud once; from then on the end of a crossing calls ApplyCloudMovement again, which
 * draws new values.
 */
#include "game/Effects/CloudEffect.h"
#include "engine/Scene/Routine.h"

#include "engine/Random/Rng.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

void CloudEffect::StartCloudEffect(const std::string&) {
    // The map must be filled before the first movement, which finds the renderer to fade through
    // it. A cloud without a renderer still moves.
    cloudRenderers.clear();
    for (const eng::Ref<eng::SceneObject>& cloud : clouds)
        if (eng::SceneObject* object = cloud.get())
            if (eng::SpriteRenderer* renderer = object->getComponent<eng::SpriteRenderer>())
                cloudRenderers[object->instanceId()] = *renderer;
    for (const eng::Ref<eng::SceneObject>& cloud : clouds)
        if (eng::SceneObject* object = cloud.get()) ApplyCloudMovement(*object, false);
}

void CloudEffect::ApplyCloudMovement(eng::SceneObject& cloud, bool setStartPos) {
    eng::Rng& random = eng::Rng::shared();
    const int speedFactor = random.range(120, 360);
    const int size = random.range(2, 4);
    const int height = random.range(-1, 1);
    const int startX = random.range(-100, 100);
    const int depth = random.range(-50, 50);
    cloud.transform().setLocalScale({static_cast<float>(size), static_cast<float>(size), 0.0f});
    const float alpha = random.value() < VisibleChance ? random.range(0.8f, 1.0f) : 0.0f;
    if (auto found = cloudRenderers.find(cloud.instanceId()); found != cloudRenderers.end())
        if (eng::SpriteRenderer* renderer = found->second.get())
            GraphicExtensions::SetAlpha(*renderer, alpha);
    const float x = setStartPos ? EntryX : static_cast<float>(startX);
    const float y = static_cast<float>(height);
    cloud.transform().setLocalPosition({x, y, static_cast<float>(depth)});
    // A start past the exit has no way to go: the move ends at once and the cloud re-enters.
    const float seconds = static_cast<float>(speedFactor) / Width * (ExitX - x);
    const eng::Ref<eng::SceneObject> moved(cloud);
    startRoutine(CoroutineUtils::MoveToPosition(moved, seconds, {x, y}, {ExitX, y}, [this, moved] {
        // The reference is resolved again because the cloud may have gone during the crossing,
        // which ends its chain.
        if (eng::SceneObject* still = moved.get()) ApplyCloudMovement(*still, true);
    }));
}

}  // namespace Glissom::Effects
