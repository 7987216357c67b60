// The shop menu's scene, built by code: the column in its scroller, the HC shop panel over it, the
// spinner, the purchase pop-up and the help button; the scene's own container binds the view and the
// factories.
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
#include "engine/UI/VerticalLayout.h"
#include "platform/Installers/Menus/MenuShopViewInstaller.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/Shop/MenuShopView.h"
#include "platform/UI/UIAnimator.h"

namespace VerrinGamePlatform::UI {

namespace {

// Matches MenuShopView::FULL_WIDTH_BLOCK_WIDTH, so a full-width block whose template has no
// rectangle spans the column exactly; change the two together.
constexpr float ShopSceneColumnWidth = 1000.0f;
constexpr float ShopSceneColumnSpacing = 20.0f;

// A scroller with its content column: the content's top at the scroller's top.
eng::VerticalLayout& ShopSceneColumn(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                                     eng::Vector2 size) {
    eng::SceneObject& view = eng::UiBuilder::makeRect(parent, name, anchor, size);
    auto& scroller = view.addComponent<eng::Scroller>();
    // The content starts with no height. It is anchored at the scroller's top centre, and the view
    // around it doubles as the scroller's viewport.
    eng::SceneObject& content =
        eng::UiBuilder::makeRect(view, "Content", {0.5f, 1.0f}, {ShopSceneColumnWidth, 0.0f});
    auto& rect = *content.getComponent<eng::UiRect>();
    // With the pivot on the top edge too, added height extends downwards; a centred pivot would
    // push half of it above the scroller's top.
    rect.setPivot({0.5f, 1.0f});
    scroller.content = rect;
    scroller.viewport = *view.getComponent<eng::UiRect>();
    auto& column = content.addComponent<eng::VerticalLayout>();
    column.spacing = ShopSceneColumnSpacing;
    return column;
}

// A button running one of the view's presses while the view lives.
void ShopSceneButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                     MenuShopView& view, void (MenuShopView::*press)()) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {120.0f, 120.0f});
    object.addComponent<eng::Image>();
    // The handler keeps a Ref and looks it up at each press, so a click arriving after the view is
    // gone does nothing instead of calling through a dangling reference.
    const eng::Ref<MenuShopView> held(&view);
    object.addComponent<eng::Button>().onClick += [held, press] {
        if (MenuShopView* shown = held.get()) (shown->*press)();
    };
}

}  // namespace

// Works in three steps: the root and its view, then the parts, each stored in the view's field as
// it is made, and last the container. Each call adds another root to the scene.
MenuShopView& MenuShopView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuShopView>();
    view.rootContainer = root;

    eng::VerticalLayout& column =
        ShopSceneColumn(root, "ScrollView", {0.5f, 0.5f}, {ShopSceneColumnWidth, 1600.0f});
    view.ContentGroup = column;
    view._contentLayoutGroup = column;
    // ShopSceneColumn returns the layout on the content object, so this is the rectangle that
    // moves when scrolling, not the fixed viewport around it.
    view._contentPanel = *column.sceneObject().getComponent<eng::UiRect>();
    eng::SceneObject& hint =
        eng::UiBuilder::makeRect(root, "ScrollDownForDailyDeals", {0.5f, 0.05f}, {300, 80});
    // The hint lies over the column's lower end, so it must let touches through to the blocks and
    // the scroller.
    hint.addComponent<eng::Image>().raycastTarget = false;
    hint.setActive(false);
    view.ScrollDownForDailyDeals = hint;
    ShopSceneButton(root, "InfoButton", {0.9f, 0.95f}, view, &MenuShopView::OnInfoPressed);

    // The HC shop: a shade and a panel sliding in over the column.
    eng::SceneObject& hcShop =
        eng::UiBuilder::makeRect(root, "HCShop", {0.5f, 0.5f}, {ShopSceneColumnWidth, 1800.0f});
    // Centred on a 1000 by 1800 parent, the shade reaches 2000 units each way, well past the
    // panel's edges.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(hcShop, "HCShopBlocker", {0.5f, 0.5f}, {4000, 4000});
    view._hcShopBlocker = shade.addComponent<eng::Image>();
    eng::SceneObject& panel =
        eng::UiBuilder::makeRect(hcShop, "HCShopPanel", {0.5f, 0.5f}, {ShopSceneColumnWidth, 1700.0f});
    // The animator moves the panel alone. The shade is the panel's sibling and stays put, while
    // the scroller and the close button are its children and slide along.
    auto& animator = panel.addComponent<UIAnimator>();
    animator._movementHolder = *panel.getComponent<eng::UiRect>();
    animator._animationInType = UIAnimator::AnimationIn::FromBottom;
    animator._animationOutType = UIAnimator::AnimationOut::ToBottom;
    view._hcShopAnimator = animator;
    // With rects centred on their anchors, the column spans 15 to 1515 of the panel's 1700 units
    // (0.45 * 1700 = 765, plus or minus 750), and the close button starts near 1589, clear of it.
    eng::VerticalLayout& hcColumn =
        ShopSceneColumn(panel, "HCShopScrollView", {0.5f, 0.45f}, {ShopSceneColumnWidth, 1500.0f});
    view._hcShopLayout = hcColumn;
    view._hcShopContentPanel = *hcColumn.sceneObject().getComponent<eng::UiRect>();
    ShopSceneButton(panel, "HCShopCloseButton", {0.9f, 0.97f}, view,
                    &MenuShopView::HandleHCShopCloseButtonPressed);
    view._hcShop = hcShop;

    eng::SceneObject& spinner = eng::UiBuilder::makeRect(root, "SpinnerPanel", {0.5f, 0.5f}, {4000, 4000});
    spinner.addComponent<eng::Image>();
    spinner.setActive(false);
    view.SpinnerPanel = spinner;

    // The thank-you, dismissed by its own button.
    eng::SceneObject& popup = eng::UiBuilder::makeRect(root, "PurchasedPopup", {0.5f, 0.5f}, {800, 500});
    popup.addComponent<eng::Image>();
    view.purchasedPopupLabel =
        eng::UiBuilder::makeRect(popup, "Label", {0.5f, 0.6f}, {700, 200}).addComponent<eng::RichLabel>();
    eng::SceneObject& okay = eng::UiBuilder::makeRect(popup, "OkayButton", {0.5f, 0.2f}, {300, 110});
    okay.addComponent<eng::Image>();
    const eng::Ref<eng::SceneObject> shownPopup(popup);
    // Dismissing only deactivates the pop-up, so the same object and label serve the next
    // purchase.
    okay.addComponent<eng::Button>().onClick += [shownPopup] {
        if (eng::SceneObject* shown = shownPopup.get()) shown->setActive(false);
    };
    popup.setActive(false);
    view.purchasedPopup = popup;

    auto installer = std::make_unique<Installers::MenuShopViewInstaller>();
    installer->view = root;
    // Comes last, when the view's parts above are all assigned, so whatever installing sets off
    // finds them in place. The installer is moved away here, so its view has to be set before.
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
