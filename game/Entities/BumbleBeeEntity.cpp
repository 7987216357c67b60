/*
 * Supplies what sets the bumblebee apart: a template that adds its component before the shared
 * BuildTemplate uses it, and its own animation and ability names.
 */
#include "game/Entities/BumbleBeeEntity.h"

#include "engine/Scene/SceneObject.h"

namespace Glissom::Entities {

VerrinGamePlatform::Installers::ObjectTemplate BumbleBeeEntity::Template() {
    return {"BumbleBee", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<BumbleBeeEntity>();
                BuildTemplate(root, entity, "BumbleBee");
            }};
}

void BumbleBeeEntity::SetupParameters() {
    _animationName = "BumbleBee";
    _abilityID = "incPol1";
}

}  // namespace Glissom::Entities
