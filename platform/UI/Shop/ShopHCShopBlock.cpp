#include "platform/UI/Shop/ShopHCShopBlock.h"

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void ShopHCShopBlock::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<ShopHCShopBlock>());
}

void ShopHCShopBlock::OnBuyButtonClicked() {
    // The purchase flow checks the currency itself.
    ShopBlockBase::OnBuyButtonClicked();
}

}  // namespace VerrinGamePlatform::UI
