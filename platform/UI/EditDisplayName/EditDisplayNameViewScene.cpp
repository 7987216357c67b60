// The display name editor's scene, built by code: the title and tutorial texts, the name's input with its
// placeholder, the scrolling avatar grid and the done button; the scene's own container binds the view
// and the avatar options' factory.
#include <memory>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuEditDisplayNameViewInstaller.h"
#include "platform/UI/EditDisplayName/EditDisplayNameView.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

EditDisplayNameView& EditDisplayNameView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<EditDisplayNameView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000.0f, 1600.0f});
    view.rootContainer = content;
    // The backing spans the whole content area, so it is kept out of pointer hits and leaves them
    // to the input, the grid and the button.
    content.addComponent<eng::Image>().raycastTarget = false;
    view.titleText = eng::UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.92f}, {900.0f, 120.0f});
    view.tutorialText = eng::UiBuilder::makeRichLabel(content, "Tutorial", {0.5f, 0.84f}, {900.0f, 80.0f});

    eng::SceneObject& input =
        eng::UiBuilder::makeRect(content, "InputField", {0.5f, 0.74f}, {800.0f, 100.0f});
    input.addComponent<eng::Image>();
    view.inputField = input.addComponent<eng::TextInput>();
    view.placeholderText = eng::UiBuilder::makeRichLabel(input, "Placeholder", {0.5f, 0.5f}, {780.0f, 90.0f});

    eng::SceneObject& window =
        eng::UiBuilder::makeRect(content, "ScrollviewWindow", {0.5f, 0.4f}, {920.0f, 900.0f});
    view.scrollviewWindow = window;
    // Height 1.0 puts the grid's container at the window's top edge, where the other elements use
    // 0.5 for the middle; it starts at the window's own height of 900.
    view.panelContainer = eng::UiBuilder::makeRect(window, "PanelContainer", {0.5f, 1.0f}, {900.0f, 900.0f});

    eng::SceneObject& done = eng::UiBuilder::makeRect(content, "DoneButton", {0.5f, 0.06f}, {400.0f, 140.0f});
    done.addComponent<eng::Image>();
    view.doneButton = done.addComponent<eng::Button>();
    eng::UiBuilder::makeRichLabel(done, "Label", {0.5f, 0.5f}, {380.0f, 120.0f});
    // The handler holds a checked reference, not the view itself, so a click that arrives once the
    // view is gone finds null and does nothing.
    const eng::Ref<EditDisplayNameView> held(&view);
    view.doneButton->onClick += [held] {
        if (EditDisplayNameView* shown = held.get()) shown->OnDoneButtonPressed();
    };

    auto installer = std::make_unique<Installers::MenuEditDisplayNameViewInstaller>();
    // The installer is handed the root object, which carries the view component added above.
    // Installing comes last because the view's element fields are filled by then; moved further
    // up, anything that reaches the view during the install would find them empty.
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
