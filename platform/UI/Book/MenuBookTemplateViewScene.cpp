// The book's scene, built by code: the tabs down its side (the chapters the game shows), the page area
// every section's pages go under, the six pagination buttons with their labels, the back button and the
// swipe area over the pages; the scene's own container binds the view and the sections' factories.
#include <memory>
#include <string>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuBookViewInstaller.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/UISwipeController.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr float BookTabWidth = 160.0f;

// A button running one of the view's presses while the view lives.
eng::Button& BookSceneButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                             eng::Vector2 size, MenuBookTemplateView& view,
                             void (MenuBookTemplateView::*press)()) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, size);
    object.addComponent<eng::Image>();
    const eng::Ref<MenuBookTemplateView> held(&view);
    auto& button = object.addComponent<eng::Button>();
    if (press != nullptr)
        button.onClick += [held, press] {
            if (MenuBookTemplateView* shown = held.get()) (shown->*press)();
        };
    return button;
}

eng::RichLabel& BookSceneLabel(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                               eng::Vector2 size) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
}

}  // namespace

MenuBookTemplateView& MenuBookTemplateView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuBookTemplateView>();
    view.rootContainer = root;

    // The book's backing takes the touches on the pages, so a swipe or a tap there never reaches the
    // interface root's blocker behind the menu (which would close it).
    eng::SceneObject& book = eng::UiBuilder::makeRect(root, "Book", {0.5f, 0.5f}, {1400.0f, 1800.0f});
    book.addComponent<eng::Image>();
    view.backingMain = eng::UiBuilder::makeRect(book, "BackingMain", {0.5f, 0.5f}, {1200.0f, 1600.0f});

    // The tabs, in page order down the side; the blocker drawn behind them.
    eng::SceneObject& tabs = eng::UiBuilder::makeRect(root, "Tabs", {0.05f, 0.5f}, {BookTabWidth, 1600.0f});
    view._tabsBlocker = eng::UiBuilder::makeRect(tabs, "TabsBlocker", {0.5f, 0.5f}, {BookTabWidth, 1600.0f});
    const eng::Vector2 tabSize{BookTabWidth, 150.0f};
    view.contentsTabButton = BookSceneButton(tabs, "ContentsTab", {0.5f, 0.95f}, tabSize, view,
                                             &MenuBookTemplateView::OnContentsPressed);
    view.setsTabButton =
        BookSceneButton(tabs, "SetsTab", {0.5f, 0.85f}, tabSize, view, &MenuBookTemplateView::OnSetsPressed);
    view._eventSetsTabButton = BookSceneButton(tabs, "EventSetsTab", {0.5f, 0.75f}, tabSize, view,
                                               &MenuBookTemplateView::OnEventSetsPressed);
    view.goalsTabButton = BookSceneButton(tabs, "GoalsTab", {0.5f, 0.25f}, tabSize, view,
                                          &MenuBookTemplateView::OnGoalsPressed);
    // The other chapters' tabs come with their sections; a tab whose chapter has no maker is hidden.
    view.creaturesTabButton = BookSceneButton(tabs, "CreaturesTab", {0.5f, 0.65f}, tabSize, view,
                                              &MenuBookTemplateView::OnCreaturesPressed);
    view.decorationsTabButton = BookSceneButton(tabs, "DecorationsTab", {0.5f, 0.55f}, tabSize, view,
                                                &MenuBookTemplateView::OnDecorationsPressed);
    view.missionsTabButton = BookSceneButton(tabs, "MissionsTab", {0.5f, 0.45f}, tabSize, view,
                                             &MenuBookTemplateView::OnMissionsPressed);
    // Each of these tabs carries its count badge, hidden while the count is 0.
    auto badge = [](eng::Button& tab, eng::Ref<eng::SceneObject>& object, eng::Ref<eng::RichLabel>& label) {
        eng::SceneObject& shown = eng::UiBuilder::makeRect(tab.sceneObject(), "AttentionBadge", {0.9f, 0.9f}, {50.0f, 50.0f});
        object = shown;
        label = BookSceneLabel(shown, "Count", {0.5f, 0.5f}, {50.0f, 50.0f});
        shown.setActive(false);
    };
    badge(*view.setsTabButton, view.setsAttentionBadge, view.setsAttentionBadgeLabel);
    badge(*view.creaturesTabButton, view.creaturesAttentionBadge, view.creaturesAttentionBadgeLabel);
    badge(*view.decorationsTabButton, view.decorationAttentionBadge, view.decorationAttentionBadgeLabel);
    badge(*view.missionsTabButton, view.missionsAttentionBadge, view.missionsAttentionBadgeLabel);

    // The pagination bar: start, -10, -1, +1, +10, end; the actions are the view's to set.
    eng::SceneObject& bar = eng::UiBuilder::makeRect(root, "Pagination", {0.5f, 0.04f}, {1200.0f, 120.0f});
    const char* names[PAGINATION_BUTTON_COUNT] = {"Start", "Back10", "Back1", "On1", "On10", "End"};
    for (int i = 0; i < PAGINATION_BUTTON_COUNT; ++i) {
        const float x =
            i < 3 ? 0.05f + 0.12f * static_cast<float>(i) : 0.71f + 0.12f * static_cast<float>(i - 3);
        view.PaginationButtons.emplace_back(
            BookSceneButton(bar, names[i], {x, 0.5f}, {110.0f, 110.0f}, view, nullptr));
    }
    view.PaginationTitleLabel = BookSceneLabel(bar, "PaginationTitle", {0.5f, 0.7f}, {400.0f, 60.0f});
    view.PaginationPageLabel = BookSceneLabel(bar, "PaginationPage", {0.5f, 0.3f}, {400.0f, 50.0f});

    eng::Button& back = BookSceneButton(root, "BackButton", {0.92f, 0.95f}, {120.0f, 120.0f}, view,
                                        &MenuBookTemplateView::OnBackButtonPressed);
    view.backButtonObject = back.sceneObject();
    view.BackButtonLabel = BookSceneLabel(back.sceneObject(), "Label", {0.5f, 0.5f}, {100.0f, 100.0f});

    // Swipes count over the page area.
    auto& swipe = book.addComponent<UISwipeController>();
    swipe.SetBoundsParent(*book.getComponent<eng::UiRect>());
    view.swipeController = swipe;

    auto installer = std::make_unique<Installers::MenuBookViewInstaller>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
