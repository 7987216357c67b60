// The decoration menu's scene, built by code: the two tabs, the grid of pieces, the selected piece's
// texts with its ability and recharge, the bar's four buttons, the sort button with its list, and the
// blocker that closes the list; the scene's own container binds the view and the buttons' factory.
#include <memory>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuDecorationViewInstaller.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace {

// This label is 800 wide, far more than the 220 of the buttons that also use it. With raycasts on
// it would catch taps meant for its own button or a neighbour.
eng::RichLabel& DecorationText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {800.0f, 60.0f}).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

eng::Image& DecorationPicture(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, {60.0f, 60.0f}).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

// A labelled button whose press runs the view's method, by handle.
InterfaceButton& DecorationButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                                  MenuDecorationView& view, void (MenuDecorationView::*press)()) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {220.0f, 100.0f});
    auto& look = object.addComponent<InterfaceButton>();
    look.background = object.addComponent<eng::Image>();
    look.externalLabel = DecorationText(object, "Label", {0.5f, 0.5f});
    // The handler looks the view up at each press and does nothing once the view is gone. The
    // press is a member pointer, so one helper serves the tabs, the actions and the sort button.
    object.addComponent<eng::Button>().onClick += [held = eng::Ref<MenuDecorationView>(view), press] {
        if (MenuDecorationView* shown = held.get()) (shown->*press)();
    };
    return look;
}

}  // namespace

// Parts added to the root later lie over earlier ones, so the content, the blocker and the sort
// list have to be made in that order.
MenuDecorationView& MenuDecorationView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuDecorationView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000.0f, 1700.0f});
    view.rootContainer = content;
    content.addComponent<eng::Image>().raycastTarget = false;

    view.forestTabButton =
        DecorationButton(content, "ForestTab", {0.3f, 0.95f}, view, &MenuDecorationView::SwitchToForestTab);
    view.storageTabButton =
        DecorationButton(content, "StorageTab", {0.7f, 0.95f}, view, &MenuDecorationView::SwitchToStorageTab);
    // Four columns of 210 take 840 of the grid's width of 900; a fifth would need 1050 and not
    // fit.
    view.grid = eng::UiBuilder::makeRect(content, "Grid", {0.5f, 0.78f}, {900.0f, 800.0f});

    view.nameLabel = DecorationText(content, "Name", {0.5f, 0.4f});
    view.descriptionLabel = DecorationText(content, "Description", {0.5f, 0.35f});
    view.abilityLabel = DecorationText(content, "Ability", {0.5f, 0.3f});
    view.abilityCooldownImage = DecorationPicture(content, "AbilityCooldownImage", {0.1f, 0.25f});
    view.cooldownLabel = DecorationText(content, "Cooldown", {0.4f, 0.25f});
    view.remainingCooldownImage = DecorationPicture(content, "RemainingCooldownImage", {0.6f, 0.25f});
    view.remainingCooldownLabel = DecorationText(content, "RemainingCooldown", {0.8f, 0.25f});

    view.placeDecorButton =
        DecorationButton(content, "PlaceButton", {0.2f, 0.1f}, view, &MenuDecorationView::OnPlaceDecor);
    view.removeDecorButton =
        DecorationButton(content, "RemoveButton", {0.45f, 0.1f}, view, &MenuDecorationView::OnRemoveDecor);
    // Swap runs the same method as place. It lies below remove: 0.08 of the content's height of
    // 1700 is 136, which clears buttons 100 high by 36.
    view.swapDecorButton =
        DecorationButton(content, "SwapButton", {0.45f, 0.02f}, view, &MenuDecorationView::OnPlaceDecor);
    view.findDecorButton =
        DecorationButton(content, "FindButton", {0.7f, 0.1f}, view, &MenuDecorationView::FindDecorInForest);

    // The list's blocker under the list, over the rest of the menu.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "SortBlocker", {0.5f, 0.5f}, {4000.0f, 4000.0f});
    view.blocker = shade.addComponent<eng::Image>();
    // The shade of 4000 by 4000 reaches past the 1000 by 1700 content, so a tap beside the menu
    // closes the list too.
    shade.addComponent<eng::Button>().onClick += [held = eng::Ref<MenuDecorationView>(view)] {
        if (MenuDecorationView* shown = held.get()) shown->ButtonPressedBlocker();
    };
    InterfaceButton& sortBy = DecorationButton(root, "SortByButton", {0.85f, 0.88f}, view,
                                               &MenuDecorationView::ButtonPressedSortBy);
    view.SortByButtonLabel = sortBy.externalLabel;
    eng::SceneObject& list = eng::UiBuilder::makeRect(root, "SortByList", {0.85f, 0.7f}, {240.0f, 560.0f});
    view.SortByList = list;
    float y = 0.9f;
    // Each word is both the label shown and the argument of the press, so changing one also
    // changes what ButtonPressedSortBySelection receives.
    for (const char* word : SortWords) {
        eng::SceneObject& option =
            eng::UiBuilder::makeRect(list, std::string("Sort") + word, {0.5f, y}, {220.0f, 100.0f});
        option.addComponent<eng::Image>();
        DecorationText(option, "Label", {0.5f, 0.5f}).text = word;
        option.addComponent<eng::Button>().onClick +=
            [held = eng::Ref<MenuDecorationView>(view), sort = std::string(word)] {
                if (MenuDecorationView* shown = held.get()) shown->ButtonPressedSortBySelection(sort);
            };
        // The centres run 0.9, 0.7, 0.5, 0.3 and 0.1. A step of 0.2 in a list 560 high is 112,
        // which leaves 12 between options of 100; a sixth word would land at -0.1, outside the
        // list.
        y -= 0.2f;
    }

    // The container comes last, so that injection finds the view's references set. Install takes
    // the installer over, so its fields have to be filled before that call.
    auto installer = std::make_unique<Installers::MenuDecorationViewInstaller>();
    installer->view = root;
    installer->decorationItemButton =
        Installers::ObjectTemplate{DecorationItemButton::TemplateName, &DecorationItemButton::BuildTemplate};
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
