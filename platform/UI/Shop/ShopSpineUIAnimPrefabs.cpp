/*
 * Finds display templates by name and builds the template of a premium decoration.
 * PremDecorTemplate prepares the skeleton data once and returns a named build function, which adds
 * skeleton, player and display to a root and links them.
 */
#include "platform/UI/Shop/ShopSpineUIAnimPrefabs.h"

#include <memory>
#include <utility>

#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "platform/UI/Shop/ShopSpinePremDecorUIAnim.h"
#include "platform/UI/SpineUIAnimation.h"

namespace VerrinGamePlatform::UI {

const Installers::ObjectTemplate* ShopSpineUIAnimPrefabs::GeShopSpineUIAnimPrefabByDecorID(
    std::string_view shopAnimID) const {
    // A linear search, so of two templates with one name the earlier wins. The pointer leads into
    // the list itself and must not be kept across changes to the list.
    for (const Installers::ObjectTemplate& prefab : _shopSpineUIAnimList)
        if (prefab.name == shopAnimID) return &prefab;
    return nullptr;
}

Installers::ObjectTemplate ShopSpineUIAnimPrefabs::PremDecorTemplate(std::string name, int tickCount) {
    auto data = std::make_shared<eng::SkeletonData>();
    data->slots = {{"decoration", "decoration", {}}};
    data->animations.push_back({"Idle", 2.0f});
    for (int tick = 1; tick <= tickCount; ++tick)
        data->animations.push_back({"Tick_" + std::to_string(tick), 1.0f});
    // The build function captures this shared pointer, so the data outlives this call and all
    // copies share it, read-only.
    std::shared_ptr<const eng::SkeletonData> shared = std::move(data);
    return {std::move(name), [shared, tickCount](eng::SceneObject& root) {
                auto& skeleton = root.addComponent<eng::Skeleton>();
                skeleton.setData(shared);
                auto& animation = root.addComponent<SpineUIAnimation>();
                animation.skeletonGraphic = eng::Ref<eng::Skeleton>(skeleton);
                auto& display = root.addComponent<ShopSpinePremDecorUIAnim>();
                display._spineUIAnimation = eng::Ref<SpineUIAnimation>(animation);
                // The display picks ticks up to _tickMax, so this must equal the number of tick
                // animations added above. With a tickCount of 5 it may ask for "Tick_5", which
                // exists.
                display._tickMax = tickCount;
            }};
}

}  // namespace VerrinGamePlatform::UI
