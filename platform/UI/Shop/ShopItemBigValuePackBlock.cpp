#include "platform/UI/Shop/ShopItemBigValuePackBlock.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void ShopItemBigValuePackBlock::BuildTemplate(eng::SceneObject& object) {
    // The larger panel holds a sixth slot.
    BuildParts(object, object.addComponent<ShopItemBigValuePackBlock>(), 6);
}

}  // namespace VerrinGamePlatform::UI
