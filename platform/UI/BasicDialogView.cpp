/*
 * Builds the generic dialog and runs its entrance, exit and slider reports. BuildScene creates the
 * parts, stores them in the view and connects the slider's change event to SliderValueChanged,
 * which passes the value to the caller's handler. The blocker fades are borrowed from BasicView's
 * static helpers, because this class derives from UIViewVGP directly and holds its own alpha and
 * eases.
 */
#include "platform/UI/BasicDialogView.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/UiRect.h"
#include "engine/UI/VerticalLayout.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

namespace {
template <class T>
void Hide(const eng::Ref<T>& part) {
    // Deactivates the whole scene object that carries the component; an empty reference is
    // skipped.
    if (T* shown = part.get()) shown->sceneObject().setActive(false);
}
}  // namespace

void BasicDialogView::HideAllOptionalElements() {
    Hide(icon);
    Hide(description);
    Hide(inputField);
    Hide(slider);
    // This reference is to a scene object, not a component, so the template does not fit.
    // BuildScene leaves it empty, and the check then skips it.
    if (eng::SceneObject* bar = loadingBar.get()) bar->setActive(false);
}

// Reads the value from the slider itself, so it can also be called without an event. Nothing
// happens while no handler is set.
void BasicDialogView::SliderValueChanged() {
    const eng::Slider* bar = slider.get();
    if (OnSliderValueChanged && bar != nullptr) OnSliderValueChanged(bar->value());
}

void BasicDialogView::ForceCanvasUpdate() {
    BasicView::RefreshRootLayout(*this);
}

void BasicDialogView::onStart() {
    UIViewVGP::onStart();
    // The alpha goes in by reference: the call overwrites _initialBlockerAlpha with the blocker's
    // current alpha before the routine first waits.
    startRoutine(BasicView::EnterAfterLayout(*this, _initialBlockerAlpha, _blockerEaseIn));
}

eng::Task<> BasicDialogView::CleanupSelf() {
    return startTask(BasicView::FadeOutWithView(*this, _blockerEaseOut));
}

namespace {
// Both anchors get the same point, which pins the child to one spot of its parent at the given
// size.
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, eng::Vector2 anchor, eng::Vector2 size) {
    eng::SceneObject& child = parent.createChild(name);
    auto& rect = child.addComponent<eng::UiRect>();
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(size);
    return child;
}

// Returns the engine button, since that is what the view stores; the InterfaceButton sits on the
// same scene object.
eng::Button& DialogButton(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    eng::SceneObject& object = Child(parent, name, anchor, {300, 100});
    auto& image = object.addComponent<eng::Image>();
    auto& button = object.addComponent<eng::Button>();
    object.addComponent<InterfaceButton>().background = image;
    return button;
}
}  // namespace

// The blocker must be created before the other children to lie behind them. The description is a
// child of the text container, so that the container's vertical layout places it.
BasicDialogView& BasicDialogView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = scene.createObject(SceneName);
    root.addComponent<eng::UiRect>();
    root.addComponent<eng::Canvas>();
    root.addComponent<eng::CanvasScaler>();
    root.addComponent<eng::GraphicRaycaster>();
    auto& view = root.addComponent<BasicDialogView>();
    view.rootContainer = root;
    // The press outside the dialog: a full-screen blocker behind the rest.
    eng::SceneObject& shade = Child(root, "Blocker", {0.5f, 0.5f}, {4000, 4000});
    view.blocker = shade.addComponent<eng::Image>();
    shade.addComponent<eng::Button>();
    // Drawn only: a press beside the texts and buttons still reaches the blocker.
    view.background = Child(root, "Background", {0.5f, 0.5f}, {900, 700}).addComponent<eng::Image>();
    view.background.get()->raycastTarget = false;
    view.icon = Child(root, "Icon", {0.5f, 0.65f}, {200, 200}).addComponent<eng::Image>();
    eng::SceneObject& text = Child(root, "TextContainer", {0.5f, 0.5f}, {800, 200});
    text.addComponent<eng::VerticalLayout>();
    view.textContainer = text;
    view.description = Child(text, "Description", {0.5f, 0.5f}, {800, 200}).addComponent<eng::Label>();
    view.okayButton = DialogButton(root, "OkayButton", {0.35f, 0.3f});
    view.cancelButton = DialogButton(root, "CancelButton", {0.65f, 0.3f});
    view.slider = Child(root, "Slider", {0.5f, 0.4f}, {600, 60}).addComponent<eng::Slider>();
    eng::SceneObject& input = Child(root, "InputField", {0.5f, 0.5f}, {700, 90});
    view.inputField = input.addComponent<eng::TextInput>();
    view.inputPlaceholder = Child(input, "Placeholder", {0.5f, 0.5f}, {680, 80}).addComponent<eng::Label>();
    // The handler holds a checked reference, not a plain one, so a slider event that comes after
    // the view is gone does nothing.
    const eng::Ref<BasicDialogView> held(&view);
    view.slider.get()->onValueChanged += [held](float) {
        if (BasicDialogView* shown = held.get()) shown->SliderValueChanged();
    };
    return view;
}

}  // namespace VerrinGamePlatform::UI
