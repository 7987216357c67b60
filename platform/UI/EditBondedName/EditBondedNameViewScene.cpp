// The bonded- and remarkable-name editors' scenes, built by code: the title, the name's input with its
// placeholder, the congratulations panel of a first naming and the done button; each scene's own
// container binds its view.
#include <memory>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/TextInput.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Installers/Menus/MenuEditBondedNameViewInstaller.h"
#include "platform/Installers/Menus/MenuEditRemarkableNameViewInstaller.h"
#include "platform/UI/EditBondedName/EditBondedNameView.h"
#include "platform/UI/EditRemarkableName/EditRemarkableNameView.h"
#include "platform/UI/MenuSceneContext.h"

namespace VerrinGamePlatform::UI {

namespace {

// Shared construction of both editors' scenes; View has to derive from EditBondedNameView for the
// layout call to compile. The layout comes in as a function pointer because BuildLayout is
// protected: this free function cannot name it, while the static BuildScene members can.
template <class View, class Installer>
View& BuildNameEditor(eng::Scene& scene, const char* sceneName,
                      void (*layout)(EditBondedNameView&, eng::SceneObject&)) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, sceneName);
    auto& view = root.addComponent<View>();
    layout(view, root);
    // Installed last, when the view component exists and its Refs to the labels, the input and the
    // panel are already set. The context takes ownership of the installer, so its view has to be
    // assigned before the move.
    auto installer = std::make_unique<Installer>();
    installer->view = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace

// Fills the Refs that SetUp and the button handler read later. The four blocks under Content sit
// at 0.85, 0.6, 0.35 and 0.1 of the second anchor coordinate, an even step of 0.25, so a new block
// means spacing them again.
void EditBondedNameView::BuildLayout(EditBondedNameView& view, eng::SceneObject& root) {
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900.0f, 900.0f});
    view.rootContainer = content;
    // The background takes no raycasts, so it does not intercept presses.
    content.addComponent<eng::Image>().raycastTarget = false;
    view._titleText = eng::UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.85f}, {800.0f, 120.0f});
    eng::SceneObject& input = eng::UiBuilder::makeRect(content, "InputField", {0.5f, 0.6f}, {700.0f, 100.0f});
    input.addComponent<eng::Image>();
    view._inputField = input.addComponent<eng::TextInput>();
    view._placeholderText =
        eng::UiBuilder::makeRichLabel(input, "Placeholder", {0.5f, 0.5f}, {680.0f, 90.0f});
    eng::SceneObject& congratulations =
        eng::UiBuilder::makeRect(content, "Congratulations", {0.5f, 0.35f}, {800.0f, 240.0f});
    // Both congratulations labels are children of this object, so SetUp shows or hides the whole
    // panel by switching this one object.
    view._congratulationsContainer = congratulations;
    view._congratulationsTitle = eng::UiBuilder::makeRichLabel(congratulations, "CongratulationsTitle",
                                                               {0.5f, 0.75f}, {780.0f, 80.0f});
    view._congratulationsDesc =
        eng::UiBuilder::makeRichLabel(congratulations, "CongratulationsDesc", {0.5f, 0.3f}, {780.0f, 120.0f});
    eng::SceneObject& done = eng::UiBuilder::makeRect(content, "DoneButton", {0.5f, 0.1f}, {400.0f, 140.0f});
    done.addComponent<eng::Image>();
    // The handler holds a Ref rather than the reference, so a click after the view is destroyed
    // does nothing.
    const eng::Ref<EditBondedNameView> held(&view);
    done.addComponent<eng::Button>().onClick += [held] {
        if (EditBondedNameView* shown = held.get()) shown->OnDoneButtonPressed();
    };
}

EditBondedNameView& EditBondedNameView::BuildScene(eng::Scene& scene) {
    return BuildNameEditor<EditBondedNameView, Installers::MenuEditBondedNameViewInstaller>(scene, SceneName,
                                                                                            &BuildLayout);
}

// Replaces only the texts; the checks, the suggestion and the hand-back stay those of the base
// editor. The order has to match the members of Keys.
const EditBondedNameView::Keys& EditRemarkableNameView::NameKeys() const {
    static constexpr Keys keys{"ENTER_REMARKABLE_NAME",
                               "EDIT_REMARKABLE_INSTRUCTION",
                               "EDIT_REMARKABLE_CONGRATULATIONS_TITLE",
                               "EDIT_REMARKABLE_CONGRATULATIONS_DESC",
                               "EDIT_REMARKABLE_INVALID",
                               "EDIT_REMARKABLE_INVALID_SHORT",
                               "EDIT_REMARKABLE_INVALID_LONG",
                               "EDIT_REMARKABLE_INVALID_SPECIAL"};
    return keys;
}

EditRemarkableNameView& EditRemarkableNameView::BuildScene(eng::Scene& scene) {
    return BuildNameEditor<EditRemarkableNameView, Installers::MenuEditRemarkableNameViewInstaller>(
        scene, SceneName, &BuildLayout);
}

}  // namespace VerrinGamePlatform::UI
