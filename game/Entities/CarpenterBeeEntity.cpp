/*
 * Supplies what sets this kind apart from its base: the animation name and ability ID, plus a
 * template that adds the component before BuildTemplate completes the object.
 */
#include "game/Entities/CarpenterBeeEntity.h"

#include "engine/Scene/SceneObject.h"

namespace Glissom::Entities {

VerrinGamePlatform::Installers::ObjectTemplate CarpenterBeeEntity::Template() {
    return {"CarpenterBee", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<CarpenterBeeEntity>();
                BuildTemplate(root, entity, "CarpenterBee");
            }};
}

void CarpenterBeeEntity::SetupParameters() {
    _animationName = "CarpenterBee";
    _abilityID = "incPol2";
}

}  // namespace Glissom::Entities
