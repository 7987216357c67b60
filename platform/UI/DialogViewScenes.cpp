// The scenes of the small dialogs the dialog manager opens and fills, built by code: the milestone, the
// two-button prompt with its review variation, the erase-data dialog with its button blocker, and the
// privacy choice. Each has a full-screen blocker behind it; a press there reaches the dialog manager.
// They take no services of their own (the manager hands the milestone its loader), so no scene context.
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/BasicMilestoneView.h"
#include "platform/UI/BasicPromptView.h"
#include "platform/UI/EraseDataDialogView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/ManagePrivacyDialogView.h"

namespace VerrinGamePlatform::UI {

namespace {

// The scene's root with the view, its blocker (an engine button) and the dialog's content container.
template <class View>
View& DialogRoot(eng::Scene& scene, const char* sceneName, eng::Vector2 size) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, sceneName);
    auto& view = root.addComponent<View>();
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "Blocker", {0.5f, 0.5f}, {4000.0f, 4000.0f});
    view.blocker = shade.addComponent<eng::Image>();
    shade.addComponent<eng::Button>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, size);
    content.addComponent<eng::Image>().raycastTarget = false;
    view.rootContainer = content;
    return view;
}

// An interface button over its engine button, with its inner label.
eng::Ref<InterfaceButton> DialogInterfaceButton(eng::SceneObject& parent, const char* name,
                                                eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {300.0f, 110.0f});
    auto& image = object.addComponent<eng::Image>();
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<InterfaceButton>();
    button.background = image;
    button.internalLabel = eng::UiBuilder::makeRichLabel(object, "Label", {0.5f, 0.5f}, {280.0f, 90.0f});
    return eng::Ref<InterfaceButton>(button);
}

// The prompt's elements under one layout container.
void PromptLayout(BasicPromptView& prompt, eng::SceneObject& layout) {
    prompt.title = eng::UiBuilder::makeRichLabel(layout, "Title", {0.5f, 0.85f}, {800.0f, 100.0f});
    prompt.description =
        eng::UiBuilder::makeRichLabel(layout, "Description", {0.5f, 0.55f}, {800.0f, 300.0f});
    const auto button = [&layout](const char* name, float x, eng::Ref<eng::Button>& engineButton,
                                  eng::Ref<eng::RichLabel>& text) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(layout, name, {x, 0.15f}, {300.0f, 110.0f});
        object.addComponent<eng::Image>();
        engineButton = object.addComponent<eng::Button>();
        text = eng::UiBuilder::makeRichLabel(object, "Label", {0.5f, 0.5f}, {280.0f, 90.0f});
    };
    button("Button1", 0.3f, prompt.button1, prompt.buttonText1);
    button("Button2", 0.7f, prompt.button2, prompt.buttonText2);
}

}  // namespace

BasicMilestoneView& BasicMilestoneView::BuildScene(eng::Scene& scene) {
    auto& view = DialogRoot<BasicMilestoneView>(scene, SceneName, {900.0f, 900.0f});
    eng::SceneObject& content = *view.rootContainer.get();
    view.title = eng::UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.88f}, {800.0f, 100.0f});
    view.description = eng::UiBuilder::makeRichLabel(content, "Description", {0.5f, 0.72f}, {800.0f, 160.0f});
    eng::Image& image = eng::UiBuilder::makeRect(content, "Image", {0.5f, 0.42f}, {300.0f, 300.0f})
                            .addComponent<eng::Image>();
    image.raycastTarget = false;
    view.itemImage = image;
    view.itemLabel = eng::UiBuilder::makeRichLabel(content, "ItemLabel", {0.5f, 0.15f}, {800.0f, 100.0f});
    return view;
}

BasicPromptView& BasicPromptView::BuildScene(eng::Scene& scene) {
    auto& view = DialogRoot<BasicPromptView>(scene, SceneName, {900.0f, 700.0f});
    PromptLayout(view, *view.rootContainer.get());
    // The review variation: a complete prompt of its own, shown only when chosen.
    eng::SceneObject& review =
        eng::UiBuilder::makeRect(view.sceneObject(), "ReviewPrompt", {0.5f, 0.5f}, {900.0f, 700.0f});
    auto& variation = review.addComponent<BasicPromptView>();
    review.addComponent<eng::Image>().raycastTarget = false;
    variation.rootContainer = review;
    PromptLayout(variation, review);
    review.setActive(false);
    view.promptVariations.emplace_back(variation);
    return view;
}

EraseDataDialogView& EraseDataDialogView::BuildScene(eng::Scene& scene) {
    auto& view = DialogRoot<EraseDataDialogView>(scene, SceneName, {900.0f, 900.0f});
    eng::SceneObject& content = *view.rootContainer.get();
    view.title = eng::UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.88f}, {800.0f, 100.0f});
    view.desc = eng::UiBuilder::makeRichLabel(content, "Description", {0.5f, 0.55f}, {800.0f, 450.0f});
    view.okayButton = DialogInterfaceButton(content, "OkayButton", {0.3f, 0.12f});
    view.okayButton->externalLabel = eng::UiBuilder::makeRichLabel(
        view.okayButton->sceneObject(), "ExternalLabel", {0.5f, 0.5f}, {280.0f, 90.0f});
    view.cancelButton = DialogInterfaceButton(content, "CancelButton", {0.7f, 0.12f});
    // Over both buttons while the count runs; hidden until then.
    eng::SceneObject& shade =
        eng::UiBuilder::makeRect(content, "ButtonBlocker", {0.5f, 0.12f}, {800.0f, 140.0f});
    shade.addComponent<eng::Image>();
    view.buttonBlocker = shade;
    view.countLabel =
        eng::UiBuilder::makeRichLabel(shade, "ButtonBlockerLabel", {0.5f, 0.5f}, {200.0f, 100.0f});
    shade.setActive(false);
    return view;
}

ManagePrivacyDialogView& ManagePrivacyDialogView::BuildScene(eng::Scene& scene) {
    auto& view = DialogRoot<ManagePrivacyDialogView>(scene, SceneName, {900.0f, 900.0f});
    eng::SceneObject& content = *view.rootContainer.get();
    view.title = eng::UiBuilder::makeRichLabel(content, "Title", {0.5f, 0.88f}, {800.0f, 100.0f});
    view.desc = eng::UiBuilder::makeRichLabel(content, "Description", {0.5f, 0.55f}, {800.0f, 450.0f});
    view.allowButton = DialogInterfaceButton(content, "AllowButton", {0.3f, 0.12f});
    view.optOutButton = DialogInterfaceButton(content, "OptOutButton", {0.7f, 0.12f});
    return view;
}

}  // namespace VerrinGamePlatform::UI
