// The pollen-flower menu's scene, built by code: the title and nectar counter, a scrolling list of one
// row per shift (each row's first child the shift's button), and the upgrade button with its icons, price
// and level texts.
#include <memory>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Scroller.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuPollenInstaller.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/PollenShiftButton.h"

namespace VerrinGamePlatform::UI {

namespace {

// The default size suits the wide title and row texts; narrower labels, such as prices, pass their
// own.
eng::Ref<eng::RichLabel> PollenMenuLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                                         eng::Vector2 size = {600, 80}) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
}

eng::Ref<eng::Image> PollenMenuImage(eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                                     eng::Vector2 size) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::Image>();
    // These pictures take no raycasts, so an icon lying over a button does not catch the press
    // meant for it.
    image.raycastTarget = false;
    return image;
}

// Builds the nesting the view relies on: Prepare finds the PollenShiftButton on the row's first
// child, and SetShiftButtons hides the row as that button's parent. The press handler is not set
// here but by SetShiftButtons, once the price is known.
void ShiftRow(eng::SceneObject& list, int index) {
    eng::SceneObject& row =
        eng::UiBuilder::makeRect(list, "Shift_" + std::to_string(index + 1), {0.5f, 1.0f}, {860, 220});
    // 110 is half the row's height, and 240 is the height of 220 plus a gap of 20. Index 2
    // therefore sits at -110 - 480 = -590. A new row height must be carried into these numbers and
    // into the list's height in BuildScene.
    row.transform().setLocalPosition({0.0f, -110.0f - 240.0f * static_cast<float>(index), 0.0f});
    eng::SceneObject& holder = eng::UiBuilder::makeRect(row, "Button", {0.5f, 0.5f}, {860, 220});
    auto& button = holder.addComponent<PollenShiftButton>();
    // Anchored at 0.48 instead of 0.5, which puts the shadow 0.02 x 220 = 4.4 units below the
    // background.
    button.shadow = PollenMenuImage(holder, "Shadow", {0.5f, 0.48f}, {860, 220});
    eng::SceneObject& back = eng::UiBuilder::makeRect(holder, "Background", {0.5f, 0.5f}, {860, 220});
    button.background = back.addComponent<eng::Image>();
    button.titleLabel = PollenMenuLabel(back, "Title", {0.4f, 0.75f});
    button.descriptionLabel = PollenMenuLabel(back, "Description", {0.4f, 0.4f});
    button.warningLabel = PollenMenuLabel(back, "Warning", {0.4f, 0.15f});
    button.warningLabel.get()->sceneObject().setActive(false);
    button.pollenIcon = PollenMenuImage(back, "PollenIcon", {0.08f, 0.5f}, {100, 100});
    button.coinIcon = PollenMenuImage(back, "CoinIcon", {0.8f, 0.5f}, {60, 60});
    button.coinLabel = PollenMenuLabel(back, "Cost", {0.9f, 0.5f}, {160, 80});
}

}  // namespace

MenuPollenView& MenuPollenView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuPollenView>();
    // The click handlers below copy this Ref and check it at each press, instead of holding a
    // plain pointer to the view.
    const eng::Ref<MenuPollenView> held(view);
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {960, 1600});
    view.rootContainer = content;
    PollenMenuImage(content, "Background", {0.5f, 0.5f}, {960, 1600});
    view.titleLabel = PollenMenuLabel(content, "Title", {0.5f, 0.95f});
    view.currentPollenLabel = PollenMenuLabel(content, "CurrentPollenLabel", {0.35f, 0.89f}, {400, 70});
    view.currentPollenAmount = PollenMenuLabel(content, "CurrentPollenAmount", {0.7f, 0.89f}, {300, 70});
    // Set before the install at the end, because Prepare copies these colours as the ones to
    // return to after a warning.
    for (const auto& label : {view.currentPollenLabel, view.currentPollenAmount})
        label.get()->color = {55.0f / 255.0f, 34.0f / 255.0f, 3.0f / 255.0f, 1.0f};

    eng::SceneObject& info = eng::UiBuilder::makeRect(content, "InfoButton", {0.92f, 0.95f}, {90, 90});
    info.addComponent<eng::Image>();
    info.addComponent<eng::Button>().onClick += [held] {
        if (MenuPollenView* shown = held.get()) shown->OnInfoPressed();
    };

    eng::SceneObject& viewport = eng::UiBuilder::makeRect(content, "Viewport", {0.5f, 0.5f}, {900, 1000});
    auto& scroller = viewport.addComponent<eng::Scroller>();
    view.scrollRect = scroller;
    // One step of 240 per row: five rows make 1200, which is 200 more than the viewport shows, so
    // the list scrolls.
    eng::SceneObject& list = eng::UiBuilder::makeRect(viewport, "ItemPanelContainer", {0.5f, 1.0f},
                                                      {900, 240.0f * static_cast<float>(ShiftRows)});
    scroller.content = list.getComponent<eng::UiRect>();
    scroller.viewport = viewport.getComponent<eng::UiRect>();
    // Prepare takes each child of this list as a shift row in order, so the rows must be added in
    // shift order. Rows beyond the shift table are hidden later: with three shifts, the last two
    // go.
    view.itemPanelContainer = list;
    for (int i = 0; i < ShiftRows; ++i) ShiftRow(list, i);

    eng::SceneObject& upgrade = eng::UiBuilder::makeRect(content, "UpgradeButton", {0.5f, 0.12f}, {700, 200});
    auto& back = upgrade.addComponent<eng::Image>();
    upgrade.addComponent<eng::Button>().onClick += [held] {
        if (MenuPollenView* shown = held.get()) shown->OnUpgradeFlowerButtonPressed();
    };
    // Sits on the same object as the clickable Button and shares its image as background, so
    // SetUpgradeFlowerInteractable can fade the picture and switch the press state together.
    auto& look = upgrade.addComponent<InterfaceButton>();
    look.background = back;
    view.upgradePollenFlowerButton = look;
    view.upgradePollenFlowerIcon = PollenMenuImage(upgrade, "FlowerIcon", {0.12f, 0.5f}, {140, 140});
    view.upgradeToLevelHeaderLabel = PollenMenuLabel(upgrade, "UpgradeHeader", {0.5f, 0.75f}, {400, 60});
    view.upgradeToLevelDetailLabel = PollenMenuLabel(upgrade, "UpgradeDetail", {0.5f, 0.45f}, {400, 60});
    // The icon and the price text get a parent of their own, so the spacer works on these two
    // within one rect.
    eng::SceneObject& price = eng::UiBuilder::makeRect(upgrade, "Price", {0.5f, 0.15f}, {300, 60});
    view.upgradeCurrencyIcon = PollenMenuImage(price, "CurrencyIcon", {0.2f, 0.5f}, {50, 50});
    view.upgradeCurrencyLabel = PollenMenuLabel(price, "CurrencyLabel", {0.6f, 0.5f}, {200, 60});
    auto& spacer = price.addComponent<IconTextSpacer>();
    spacer.iconImage = view.upgradeCurrencyIcon;
    spacer.text = view.upgradeCurrencyLabel;
    spacer.rectTransform = price.getComponent<eng::UiRect>();
    spacer.spacing = 10.0f;
    view._upgradeButtonSpacer = spacer;

    // Installed last, because the injected Init runs Prepare and writes the fixed texts. With the
    // rows and labels not yet in place, Prepare would find no buttons, and its run-once flag would
    // stop a later pass from finding them.
    auto installer = std::make_unique<Installers::MenuPollenInstaller>();
    installer->menuPollenView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
