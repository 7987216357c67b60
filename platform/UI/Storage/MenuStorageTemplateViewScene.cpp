// The storage menu's scene, built by code: the backing (a press on it closes the menu), the title, the
// two tab buttons, the population counter, the grid, the sort button with its list and blocker, the
// description panel with its containers, the level bar, the resource rows, the action buttons, the info
// button; the scene's own container binds the view and the slot pool. The sale's fly-out is left out:
// the menu flies none without one.
#include <memory>
#include <string>
#include <utility>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuStorageViewInstaller.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"

namespace VerrinGamePlatform::UI {

namespace {

using StorageMenuView = MenuStorageTemplateView;

// A plain button running one of the view's presses while the view lives.
eng::Button& StorageViewButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                               eng::Vector2 size, StorageMenuView& view, void (StorageMenuView::*press)()) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, size);
    object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    // The handler holds a reference it can test instead of a bare pointer to the view, so a press
    // that comes after the view has gone does nothing.
    const eng::Ref<StorageMenuView> held(&view);
    button.onClick += [held, press] {
        if (StorageMenuView* shown = held.get()) (shown->*press)();
    };
    return button;
}

eng::RichLabel& StorageLabel(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                             eng::Vector2 size = {400.0f, 60.0f}) {
    auto& label = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
    // The label takes no part in hit tests, so a press on a button's text reaches the button
    // beneath it.
    label.raycastTarget = false;
    return label;
}

eng::Image& StoragePicture(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                           eng::Vector2 size = {64.0f, 64.0f}) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::Image>();
    // As with the labels, icons laid over a button must not take its presses.
    image.raycastTarget = false;
    return image;
}

// A bare rectangle with no picture of its own, used to group parts so that they can be placed and
// hidden together.
eng::SceneObject& StoragePart(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                              eng::Vector2 size) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size);
}

// An action button with its look: background, icon, the label under it and a cost row.
InterfaceButton& StorageActionButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                                     StorageMenuView& view, void (StorageMenuView::*press)()) {
    eng::Button& button = StorageViewButton(parent, name, anchor, {220.0f, 140.0f}, view, press);
    eng::SceneObject& object = button.sceneObject();
    auto& look = object.addComponent<InterfaceButton>();
    // The dereference relies on StorageViewButton having added an Image to this same object. If
    // that helper stopped doing so, this would dereference null.
    look.background = *object.getComponent<eng::Image>();
    look.icon = StoragePicture(object, "Icon", {0.5f, 0.6f});
    // The anchor is a fraction of the parent, so a height of -0.2 puts the label below the
    // button's lower edge.
    look.externalLabel = StorageLabel(object, "Label", {0.5f, -0.2f}, {220.0f, 50.0f});
    eng::SceneObject& cost = StoragePart(object, "Cost", {0.5f, 0.15f}, {200.0f, 50.0f});
    look.costIcon = StoragePicture(cost, "CostIcon", {0.2f, 0.5f}, {40.0f, 40.0f});
    look.costLabel = StorageLabel(cost, "CostLabel", {0.6f, 0.5f}, {140.0f, 50.0f});
    look.costContainer = cost;
    // The cost row starts hidden, and costContainer keeps hold of it so that it can be shown
    // later.
    cost.setActive(false);
    return look;
}

}  // namespace

// Builds the whole object tree under root and stores the parts in the view's fields. The view
// component has to be added first, because each button's handler takes a reference to it.
MenuStorageTemplateView& MenuStorageTemplateView::BuildLayout(eng::SceneObject& root) {
    auto& view = root.addComponent<MenuStorageTemplateView>();
    StorageViewButton(root, "Backing", {0.5f, 0.5f}, {1080.0f, 1920.0f}, view,
                      &StorageMenuView::ButtonPressedHelpShift);
    // Everything except the backing hangs under this object, so rootContainer can be toggled
    // without touching the backing.
    eng::SceneObject& content = StoragePart(root, "Content", {0.5f, 0.5f}, {1040.0f, 1800.0f});
    view.rootContainer = content;
    view.titleLabel = StorageLabel(content, "Title", {0.5f, 0.96f});

    // Both tabs are built by one loop body. The member pointer serves twice: as the button's
    // press, and in the comparison at the end that decides which field receives the button.
    for (const auto& [tab, name, x] :
         {std::tuple{&StorageMenuView::OnForestTabPressed, "ForestTab", 0.2f},
          std::tuple{&StorageMenuView::OnStorageTabPressed, "StorageTab", 0.45f}}) {
        eng::Button& button = StorageViewButton(content, name, {x, 0.9f}, {240.0f, 100.0f}, view, tab);
        StorageLabel(button.sceneObject(), "Label", {0.5f, 0.5f}, {220.0f, 80.0f});
        (tab == &StorageMenuView::OnForestTabPressed ? view.forestTabButton : view.storageTabButton) = button;
    }
    view.populationQuantityLabel = StorageLabel(content, "Population", {0.8f, 0.9f});

    // The grid and its scroll area.
    eng::SceneObject& scroll = StoragePart(content, "ScrollView", {0.3f, 0.5f}, {600.0f, 1200.0f});
    // Anchored to the top edge of the scroll area, at height 1.0, rather than to its middle.
    view.ScrollViewContentsContainer = StoragePart(scroll, "Contents", {0.5f, 1.0f}, {600.0f, 1200.0f});

    // Sorting.
    eng::Button& sortBy = StorageViewButton(content, "SortByButton", {0.8f, 0.84f}, {300.0f, 80.0f}, view,
                                            &StorageMenuView::ButtonPressedSortBy);
    view.SortByButtonLabel = StorageLabel(sortBy.sceneObject(), "Label", {0.5f, 0.5f}, {280.0f, 70.0f});
    // The view keeps the blocker's scene object instead of its button, so the whole full-size area
    // can be switched on and off along with the list.
    view.sortListBlocker = StorageViewButton(content, "SortByBlocker", {0.5f, 0.5f}, {1080.0f, 1920.0f}, view,
                                             &StorageMenuView::ButtonPressedBlocker)
                               .sceneObject();
    eng::SceneObject& list = StoragePart(content, "SortByList", {0.8f, 0.6f}, {300.0f, 600.0f});
    view.SortByList = list;
    float y = 1.0f;
    // Each text is both the label on the entry and the argument its handler passes on. The ten
    // strings match kStorageSortTexts in StorageItemSorter.cpp, which compares them exactly, so
    // renaming an entry here means renaming it there.
    for (const char* text :
         {"Name", "ID", "Coins", "Timer", "Sell Price", "Level", "Set", "Size", "Rarity", "Type"}) {
        eng::SceneObject& entry = StoragePart(list, std::string("Sort_") + text, {0.5f, y}, {300.0f, 60.0f});
        entry.addComponent<eng::Image>();
        // StorageViewButton takes presses without arguments, so these entries wire their own
        // handler with the same guard on the view. The text is copied into a string that the
        // handler owns.
        const eng::Ref<StorageMenuView> held(&view);
        const std::string method = text;
        entry.addComponent<eng::Button>().onClick += [held, method] {
            if (StorageMenuView* shown = held.get()) shown->ButtonPressedSortBySelection(method);
        };
        StorageLabel(entry, "Label", {0.5f, 0.5f}, {280.0f, 56.0f}).text = text;
        // A tenth of the 600-high list is 60, the height of one entry, so the rows touch without
        // gaps. The ten entries run from 1.0 down to 0.1; an eleventh would land at 0.
        y -= 0.1f;
    }

    // The description panel.
    eng::SceneObject& panel = StoragePart(content, "Description", {0.8f, 0.45f}, {400.0f, 700.0f});
    view.descContainer = panel;
    view.panelTitleLabel = StorageLabel(panel, "PanelTitle", {0.5f, 0.95f});
    view.panelTitleIDLabel = StorageLabel(panel, "PanelTitleID", {0.5f, 0.88f});
    // Symbols, sell price, cooldown, bar and resources each get a container of their own, because
    // UpdateDescriptionPanel shows and hides whole rows and not their single labels.
    eng::SceneObject& symbols = StoragePart(panel, "Symbols", {0.5f, 0.8f}, {400.0f, 70.0f});
    view.symbolContainer = symbols;
    view.SetSymbolIcon = StoragePicture(symbols, "Set", {0.2f, 0.5f});
    view.RaritySymbolIcon = StoragePicture(symbols, "Rarity", {0.5f, 0.5f});
    view.SizeSymbolIcon = StoragePicture(symbols, "Size", {0.8f, 0.5f});
    eng::SceneObject& sell = StoragePart(panel, "Sell", {0.5f, 0.7f}, {400.0f, 60.0f});
    view.sellContainer = sell;
    view.sellForPriceIcon = StoragePicture(sell, "Icon", {0.2f, 0.5f});
    view.sellForPriceLabel = StorageLabel(sell, "Price", {0.6f, 0.5f}, {240.0f, 60.0f});
    eng::SceneObject& cooldown = StoragePart(panel, "Cooldown", {0.5f, 0.6f}, {400.0f, 120.0f});
    view.coolDownContainer = cooldown;
    view.cooldownMoneyIcon = StoragePicture(cooldown, "MoneyIcon", {0.2f, 0.75f});
    view.cooldownMoneyLabel = StorageLabel(cooldown, "Money", {0.6f, 0.75f}, {240.0f, 60.0f});
    view.cooldownTimeIcon = StoragePicture(cooldown, "TimeIcon", {0.2f, 0.25f});
    view.cooldownTimeLabel = StorageLabel(cooldown, "Time", {0.6f, 0.25f}, {240.0f, 60.0f});
    // The banner is a sibling of the level bar, not a child of it. UpdateLevelProgressBar depends
    // on this when it hides the bar for an egg but still shows its level.
    eng::SceneObject& banner = StoragePart(panel, "Banner", {0.5f, 0.45f}, {400.0f, 70.0f});
    view.bannerContainer = banner;
    view.bannerBacking = StoragePicture(banner, "Backing", {0.5f, 0.5f}, {400.0f, 70.0f});
    view.BannerLabel = StorageLabel(banner, "Label", {0.5f, 0.5f});
    eng::SceneObject& bar = StoragePart(panel, "ExpBar", {0.5f, 0.35f}, {400.0f, 120.0f});
    view.expBarContainer = bar;
    // Backing and fill are children of the slider and disappear with it. The progress label
    // belongs to the bar instead, so it stays when the slider is hidden for a fuse prompt or the
    // maximum level.
    eng::SceneObject& slider = StoragePart(bar, "Slider", {0.5f, 0.7f}, {380.0f, 40.0f});
    view.progressbar = slider.addComponent<eng::Slider>();
    view.progressBacking = StoragePicture(slider, "Backing", {0.5f, 0.5f}, {380.0f, 40.0f});
    view.progressFill = StoragePicture(slider, "Fill", {0.5f, 0.5f}, {380.0f, 40.0f});
    view.progressLabel = StorageLabel(bar, "Progress", {0.5f, 0.7f});
    view.descIcon = StoragePicture(bar, "DescIcon", {0.1f, 0.2f});
    view.descIconLabel = StorageLabel(bar, "DescIconLabel", {0.3f, 0.2f}, {120.0f, 50.0f});
    view.description = StorageLabel(bar, "Description", {0.5f, 0.2f});
    eng::SceneObject& resources = StoragePart(panel, "Resources", {0.5f, 0.25f}, {400.0f, 200.0f});
    view.resourceContainer = resources;
    view.resourceDescLabel = StorageLabel(resources, "Text", {0.5f, 0.9f});
    // SetDescriptionPanelToExpand writes ExpRsrcA, ExpRsrcB and ExpRsrcC to the twig, leaf and sap
    // rows in that order.
    view.twigQuantityLabel = StorageLabel(resources, "Twig", {0.5f, 0.65f});
    view.leafQuantityLabel = StorageLabel(resources, "Leaf", {0.5f, 0.4f});
    view.sapQuantityLabel = StorageLabel(resources, "Sap", {0.5f, 0.15f});

    // The action buttons.
    view.findButton =
        StorageActionButton(content, "FindButton", {0.65f, 0.06f}, view, &StorageMenuView::ButtonPressedFind);
    // The store and return buttons share one anchor and size, so they cover each other exactly if
    // both are active.
    view.storeButton = StorageActionButton(content, "StoreButton", {0.8f, 0.06f}, view,
                                           &StorageMenuView::ButtonPressedStore);
    view.returnButton = StorageActionButton(content, "ReturnButton", {0.8f, 0.06f}, view,
                                            &StorageMenuView::ButtonPressedReturn);
    view.sellButton =
        StorageActionButton(content, "SellButton", {0.95f, 0.06f}, view, &StorageMenuView::ButtonPressedSell);
    view.expandButton = StorageActionButton(content, "ExpandButton", {0.5f, 0.06f}, view,
                                            &StorageMenuView::ButtonPressedExpand);
    // No field of the view keeps this button, so view code that needed to hide or restyle it would
    // first have to store it here.
    StorageViewButton(content, "InfoButton", {0.07f, 0.97f}, {100.0f, 100.0f}, view,
                      &StorageMenuView::OnInfoPressed);
    return view;
}

// The layout comes before the installer, which is given the finished root. The returned reference
// is to a component of that root, so it is valid no longer than the scene object is.
MenuStorageTemplateView& MenuStorageTemplateView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    MenuStorageTemplateView& view = BuildLayout(root);
    auto installer = std::make_unique<Installers::MenuStorageViewInstaller>();
    // This must be set before the next step, which moves the installer into the context and leaves
    // the local pointer null.
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
