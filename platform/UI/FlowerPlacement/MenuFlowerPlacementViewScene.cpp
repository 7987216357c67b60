// The flower placement menu's scene, built by code: the backing (its press closes the menu), the title,
// the four tabs, the info button, the list the set rows go into, the description panel with its sale
// value, the close button, the bottom bar's four buttons with the spend-protection catcher, the fragment
// counter and the fuse icon's template; the scene's own container binds the view and the rows' factory.
#include <memory>
#include <string>
#include <utility>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuFlowerPlacementViewInstaller.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace {

using FlowerPress = void (MenuFlowerPlacementView::*)();

// Makes a child rect under the parent and puts a label on it. The label stops catching pointer
// hits, so text lying over a button or one of its parts does not take the press meant for that
// button.
eng::RichLabel& MenuText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                         eng::Vector2 size) {
    auto& label = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

// A button running one of the view's presses while the view lives.
eng::Button& FlowerViewButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                              eng::Vector2 size, MenuFlowerPlacementView& view, FlowerPress press) {
    // The image goes on before the button and is given no sprite here. FlowerBarButton later
    // fetches this same image as its background, so it has to stay on the button's own object.
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, size);
    object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    // A null press leaves the button without any listener. BuildScene uses this for BuyButton,
    // whose press is therefore not bound in this function.
    if (press != nullptr) {
        // The listener keeps a Ref instead of the raw view address. It asks for the view again at
        // each press, and a press after the view is gone does nothing.
        const eng::Ref<MenuFlowerPlacementView> held(&view);
        button.onClick += [held, press] {
            if (MenuFlowerPlacementView* shown = held.get()) (shown->*press)();
        };
    }
    return button;
}

// A bottom-bar button: its picture, its label under it and, for the buy, the price with the cancel
// countdown of spend protection.
InterfaceButton& FlowerBarButton(eng::SceneObject& parent, const std::string& name, float x,
                                 MenuFlowerPlacementView& view, FlowerPress press) {
    // The four bar buttons share one height and size, so only the horizontal anchor differs
    // between them. BuildScene passes 0.14, 0.38, 0.62 and 0.86, the same steps as the tabs.
    eng::Button& button = FlowerViewButton(parent, name, {x, 0.06f}, {200.0f, 130.0f}, view, press);
    eng::SceneObject& object = button.sceneObject();
    auto& look = object.addComponent<InterfaceButton>();
    // Dereferenced without a check, which relies on FlowerViewButton having added an Image to this
    // very object.
    look.background = *object.getComponent<eng::Image>();
    look.externalLabel = MenuText(object, "Label", {0.5f, -0.3f}, {220.0f, 60.0f});
    eng::SceneObject& cost = eng::UiBuilder::makeRect(object, "Cost", {0.5f, 0.5f}, {180.0f, 70.0f});
    // Every bar button gets a cost and a cancel part, not just the buy. The cost label is a child
    // of the cost container, so switching the container shows or hides the price as a whole.
    look.costContainer = cost;
    look.costLabel = MenuText(cost, "CostLabel", {0.6f, 0.5f}, {120.0f, 60.0f});
    eng::SceneObject& cancel = eng::UiBuilder::makeRect(object, "Cancel", {0.5f, 0.5f}, {200.0f, 130.0f});
    look._cancelFill = cancel.addComponent<eng::Image>();
    // The cancel cover is as large as the button, 200 by 130, and starts hidden. The look keeps
    // both the object, to switch it on, and its image, to draw the fill.
    cancel.setActive(false);
    look._cancelContainer = cancel;
    return look;
}

// The icon that flies between two buttons of a fuse.
void FlowerFuseIcon(eng::SceneObject& object) {
    // Works on an object handed in from outside, so it adds the UiRect itself where the other
    // parts get theirs from makeRect. BuildScene only stores this function's address in the
    // template and does not call it. The icon ignores pointer hits, so it cannot block a button it
    // passes over.
    object.addComponent<eng::UiRect>().setSizeDelta({120.0f, 120.0f});
    object.addComponent<eng::Image>().raycastTarget = false;
}

}  // namespace

// Builds the whole tree under one root and returns the view, which is a component of that root.
// The view is added before any button because each button's listener refers to it. The installer
// runs last, when the view's fields have been filled.
MenuFlowerPlacementView& MenuFlowerPlacementView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuFlowerPlacementView>();
    // The backing measures 1080 by 1920 and the content 1040 by 1700, both centred, so 20 units
    // stay uncovered at each side and 110 above and below. It runs the same press as the close
    // button.
    FlowerViewButton(root, "Backing", {0.5f, 0.5f}, {1080.0f, 1920.0f}, view,
                     &MenuFlowerPlacementView::OnClosePressed);

    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1040.0f, 1700.0f});
    // The content holds everything except the backing and the spend-protection catcher, which hang
    // directly from the root. Switching or moving this container therefore leaves those two as
    // they are.
    view.rootContainer = content;
    eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {1040.0f, 1700.0f})
        .addComponent<eng::Image>()
        .raycastTarget = false;
    view.menuTitle = MenuText(content, "Title", {0.5f, 0.96f}, {700.0f, 90.0f});
    view.closeButton = FlowerViewButton(content, "CloseButton", {0.94f, 0.96f}, {110.0f, 110.0f}, view,
                                        &MenuFlowerPlacementView::OnClosePressed);
    view.infoButton = FlowerViewButton(content, "InfoButton", {0.06f, 0.96f}, {110.0f, 110.0f}, view,
                                       &MenuFlowerPlacementView::OnInfoPressed);

    // Names and presses stand in the same order as the field pointers in tabRefs. The loop joins
    // them by index alone, so a tab moved in one array must be moved in the other too.
    const std::pair<const char*, FlowerPress> tabs[] = {
        {"RegionTabButton", &MenuFlowerPlacementView::OnRegionTabPressed},
        {"RarityTabButton", &MenuFlowerPlacementView::OnRarityTabPressed},
        {"SizeTabButton", &MenuFlowerPlacementView::OnSizeTabPressed},
        {"SpecialTabButton", &MenuFlowerPlacementView::OnSpecialTabPressed}};
    // Pointers to the view's own fields, so that the loop can store each new button straight into
    // the right one.
    eng::Ref<eng::Button>* tabRefs[] = {&view.RegionTabButton, &view.RarityTabButton, &view.SizeTabButton,
                                        &view.SpecialTabButton};
    // Each tab sits 0.24 of the content's width further right. For i = 2 the anchor is 0.14 + 0.48
    // = 0.62. A step is about 250 of 1040 units, which leaves roughly 20 between tabs 230 wide.
    for (int i = 0; i < 4; ++i)
        *tabRefs[i] = FlowerViewButton(content, tabs[i].first, {0.14f + 0.24f * static_cast<float>(i), 0.9f},
                                       {230.0f, 100.0f}, view, tabs[i].second);

    // The rows go into the list's content, one under the other.
    eng::SceneObject& list = eng::UiBuilder::makeRect(content, "ScrollView", {0.5f, 0.6f}, {1000.0f, 480.0f});
    // Anchored at the middle of the list's top edge, unlike the other rects here, which are placed
    // inside their parent's area.
    view.scrollContent = eng::UiBuilder::makeRect(list, "Content", {0.5f, 1.0f}, {1000.0f, 480.0f});

    // The description panel.
    eng::SceneObject& panel =
        eng::UiBuilder::makeRect(content, "Description", {0.5f, 0.27f}, {1000.0f, 380.0f});
    view.itemIcon = eng::UiBuilder::makeRect(panel, "ItemIcon", {0.12f, 0.6f}, {180.0f, 180.0f})
                        .addComponent<eng::Image>();
    view.itemIcon->raycastTarget = false;
    view.itemTitle = MenuText(panel, "ItemTitle", {0.55f, 0.85f}, {700.0f, 70.0f});
    view.itemDescription = MenuText(panel, "ItemDescription", {0.55f, 0.55f}, {700.0f, 160.0f});
    view.warningLabel = MenuText(panel, "Warning", {0.55f, 0.25f}, {700.0f, 60.0f});
    // The currency label is made as a child of this container, so the sale value appears and
    // disappears with it.
    eng::SceneObject& sell = eng::UiBuilder::makeRect(panel, "SellContainer", {0.85f, 0.1f}, {260.0f, 60.0f});
    view.sellContainer = sell;
    view.currencyLabel = MenuText(sell, "CurrencyLabel", {0.6f, 0.5f}, {160.0f, 60.0f});

    // The bottom bar.
    view.buyButton = FlowerBarButton(content, "BuyButton", 0.14f, view, nullptr);
    view.fuseButton =
        FlowerBarButton(content, "FuseButton", 0.38f, view, &MenuFlowerPlacementView::OnFuseButtonPressed);
    view.sellButton =
        FlowerBarButton(content, "SellButton", 0.62f, view, &MenuFlowerPlacementView::OnSellButtonPressed);
    view.placeButton =
        FlowerBarButton(content, "PlaceButton", 0.86f, view, &MenuFlowerPlacementView::OnPlaceButtonPressed);
    // A child of the root with the backing's full size, so while active it spans the entire menu
    // and not just the buy button.
    eng::SceneObject& catcher =
        eng::UiBuilder::makeRect(root, "SpendProtectionButton", {0.5f, 0.5f}, {1080.0f, 1920.0f});
    // Only the alpha is zeroed. The image stays on the object, and its raycastTarget is not
    // switched off as it is for the labels, because the button needs it to receive presses.
    catcher.addComponent<eng::Image>().color.a = 0.0f;
    view.spendProtectionButton = catcher.addComponent<eng::Button>();
    // Starts inactive; otherwise this invisible full-size button would lie over the menu from the
    // start.
    catcher.setActive(false);

    // The fragment counter, shown where flowers are recycled for fragments.
    eng::SceneObject& fragments =
        eng::UiBuilder::makeRect(content, "Fragments", {0.85f, 0.84f}, {220.0f, 70.0f});
    view.fragmentHolder = fragments;
    view.fragmentText = MenuText(fragments, "FragmentText", {0.6f, 0.5f}, {140.0f, 60.0f});
    auto& spacer = fragments.addComponent<IconTextSpacer>();
    // Reads the view's field, so the fragment text has to be made and stored before the spacer is
    // wired.
    spacer.text = view.fragmentText;
    spacer.iconImage = eng::UiBuilder::makeRect(fragments, "FragmentIcon", {0.2f, 0.5f}, {60.0f, 60.0f})
                           .addComponent<eng::Image>();
    // The spacer works on the rect of its own object, which makeRect has already supplied; the
    // dereference depends on that.
    spacer.rectTransform = *fragments.getComponent<eng::UiRect>();
    view.fragmentSpacer = spacer;
    view.fuseIconTemplate = Installers::ObjectTemplate{"FuseIcon", &FlowerFuseIcon};

    auto installer = std::make_unique<Installers::MenuFlowerPlacementViewInstaller>();
    // The installer is given the root object, not the view component.
    installer->view = root;
    // Hands over a name and a build function only. No row is built at this point.
    installer->menuFlowerPlacementSetContainerObject = Installers::ObjectTemplate{
        MenuFlowerPlacementSetContainer::TemplateName, &MenuFlowerPlacementSetContainer::BuildTemplate};
    // Ownership of the installer moves into the context, so the local pointer is empty afterwards
    // and must not be used.
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
