/*
 * Builds a shop entry with a single button and handles its press. The template wires the button to
 * the block, and Init supplies the interface layer and the entity manager that the press needs.
 * The press checks each thing it depends on before acting, so it either pans and opens the menu or
 * changes nothing.
 */
#include "platform/UI/Shop/ShopSnailBlock.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/UI/Shop/ShopFixedPanel.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void ShopSnailBlock::BuildTemplate(eng::SceneObject& object) {
    eng::UiRect* rect = object.getComponent<eng::UiRect>();
    // A root that already has a rectangle keeps it and is just resized.
    if (rect == nullptr) rect = &object.addComponent<eng::UiRect>();
    rect->setSizeDelta({ShopFixedPanel::PanelWidth, 300.0f});
    auto& block = object.addComponent<ShopSnailBlock>();
    eng::SceneObject& go = eng::UiBuilder::makeRect(object, "GoButton", {0.8f, 0.3f}, {240.0f, 100.0f});
    go.addComponent<eng::Image>();
    auto& button = go.addComponent<eng::Button>();
    block.GoButton = button;
    // The listener reaches the block through a Ref, so it does nothing once the block is gone.
    const eng::Ref<ShopSnailBlock> pressed(&block);
    button.onClick += [pressed] {
        if (ShopSnailBlock* shown = pressed.get()) shown->OnGoButtonPressed();
    };
}

void ShopSnailBlock::Init(StaticInterfaceLayer* staticInterfaceLayer,
                          Managers::EntityManager* entityManager) {
    _staticInterfaceLayer = staticInterfaceLayer;
    _entityManager = entityManager;
}

void ShopSnailBlock::OnGoButtonPressed() {
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    // Both dependencies are optional, and the layer is held by a Ref that can also become null
    // later.
    if (root == nullptr || _entityManager == nullptr) return;
    // The type name comes from the constants table; a missing entry ends the press quietly.
    const std::string* type = Constants::VerrinConstants::entityTypes().find("TYPE_FYBERCREATURE");
    if (type == nullptr) return;
    const auto snails = _entityManager->GetEntitiesOfTypeList(*type, true);
    // The list may be empty or start with a null entry, and front() is dereferenced just below.
    if (snails.empty() || snails.front() == nullptr) return;
    root->PanCameraToEntity(*snails.front(), false);
    root->OpenVideoMenu();
}

}  // namespace VerrinGamePlatform::UI
