/*
 * Fills the mission dialog's time, price and star display and builds its scene by code. BuildScene
 * creates the objects and stores references to them in the view, and the setters later write
 * through those references, passing over a label or star that is gone. The time label's own colour
 * is shared state: it has to be stored before a discount paints over it, so both onStart and
 * SetMissionTimeText ask KeepTimeColour for it. ProcessCostStrings touches no label and only
 * returns marked-up text.
 */
#include "platform/UI/SwitchMissionDialog/SwitchMissionDialogView.h"

#include <cstddef>

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/HtmlColor.h"
#include "engine/UI/UiBuilder.h"
#include "platform/UI/BasicView.h"

namespace VerrinGamePlatform::UI {

// Runs from both onStart and SetMissionTimeText, since the time may be set before the view starts.
// The flag is raised only once a label was there to read, so a call without one leaves the next
// call free to try again; after that the stored colour stays, even when the label is showing the
// discount colour.
void SwitchMissionDialogView::KeepTimeColour() {
    if (_timeColourKept) return;
    if (eng::RichLabel* label = timeDesc.get()) {
        _initialMissionTimeTextColor = label->color;
        _timeColourKept = true;
    }
}

void SwitchMissionDialogView::onStart() {
    UIViewVGP::onStart();
    KeepTimeColour();
    startRoutine(BasicView::EnterAfterLayout(*this, _initialBlockerAlpha, _blockerEaseIn));
}

eng::Task<> SwitchMissionDialogView::CleanupSelf() {
    return startTask(BasicView::FadeOutWithView(*this, _blockerEaseOut));
}

// An original time that is present always gets the markup, even if it equals the actual one. With
// "2h" now and "3h" before, the plain style gives "<s> 3h </s> 2h" and the italic style
// "<i>2h</i>".
void SwitchMissionDialogView::SetMissionTimeText(const std::string& actualMissionTime,
                                                 const std::optional<std::string>& originalMissionTime) {
    KeepTimeColour();
    eng::RichLabel* label = timeDesc.get();
    if (label == nullptr) return;
    if (!originalMissionTime) {
        // Only the italic style recolours the label, so only it has a colour to put back when a
        // later mission has no discount.
        if (_useItalicDiscountStyle) label->color = _initialMissionTimeTextColor;
        label->text = actualMissionTime;
    } else if (_useItalicDiscountStyle) {
        label->color = _timeDiscountTextColor;
        label->text = "<i>" + actualMissionTime + "</i>";
    } else {
        label->text = "<s> " + *originalMissionTime + " </s> " + actualMissionTime;
    }
}

// The result always holds two strings, the price and then the suffix. With 50 before and 40 now,
// the plain style gives "<s> 50 </s> 40" and leaves the suffix bare.
std::vector<std::string> SwitchMissionDialogView::ProcessCostStrings(int originalCost, int actualCost,
                                                                     const std::string& suffix) const {
    const std::string actual = std::to_string(actualCost);
    if (originalCost == actualCost) return {actual, suffix};
    if (_useItalicDiscountStyle) {
        const std::string colour = "<color=#" + eng::toHtmlStringRGBA(_costDiscountTextColor) + ">";
        // Each string opens and closes its own tags, so the two stay valid when shown in separate
        // labels.
        return {colour + "<i>" + actual + "</i></color>", colour + "<i>" + suffix + "</i></color>"};
    }
    return {"<s> " + std::to_string(originalCost) + " </s> " + actual, suffix};
}

// The index is cast to int so that a negative difficulty compares as signed and hides every star.
// With five stars, 3 shows indices 0 to 2, and 5 or more shows all.
void SwitchMissionDialogView::SetDifficulty(int difficulty) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (eng::Image* star = stars[i].get())
            star->sceneObject().setActive(static_cast<int>(i) < difficulty);
}

// ---- The scene ----

namespace {

eng::Ref<eng::RichLabel> SwitchLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                                     eng::Vector2 size = {700, 70}) {
    return eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
}

// The engine button and the InterfaceButton sit on the same object, whose image serves as the
// background; the label is a child object, a little smaller than the button.
eng::Ref<InterfaceButton> SwitchButton(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {300, 110});
    auto& image = object.addComponent<eng::Image>();
    object.addComponent<eng::Button>();
    auto& button = object.addComponent<InterfaceButton>();
    button.background = image;
    button.internalLabel = SwitchLabel(object, "Label", {0.5f, 0.5f}, {280, 90});
    return button;
}

}  // namespace

// The returned view is a component of the new root object, so it belongs to the scene and not to
// the caller.
SwitchMissionDialogView& SwitchMissionDialogView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<SwitchMissionDialogView>();
    // The press outside the dialog: a full-screen blocker behind the rest.
    eng::SceneObject& shade = eng::UiBuilder::makeRect(root, "Blocker", {0.5f, 0.5f}, {4000, 4000});
    view.blocker = shade.addComponent<eng::Image>();
    shade.addComponent<eng::Button>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1000});
    view.rootContainer = content;
    view.background =
        eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {900, 1000}).addComponent<eng::Image>();
    view.background.get()->raycastTarget = false;
    view.title = SwitchLabel(content, "Title", {0.5f, 0.92f});

    eng::SceneObject& text = eng::UiBuilder::makeRect(content, "TextContainer", {0.5f, 0.55f}, {800, 600});
    view.textContainer = text;
    view.timeTitle = SwitchLabel(text, "TimeTitle", {0.3f, 0.9f}, {350, 60});
    view.timeDesc = SwitchLabel(text, "TimeDesc", {0.7f, 0.9f}, {350, 60});
    view._initialMissionTimeTextColor = view.timeDesc.get()->color;
    view.difficultyTitle = SwitchLabel(text, "DifficultyTitle", {0.3f, 0.7f}, {350, 60});
    for (int i = 0; i < 5; ++i) {
        // The stars run left to right at anchors 0.55, 0.63, 0.71, 0.79 and 0.87; SetDifficulty
        // relies on their being added in that order.
        auto& star = eng::UiBuilder::makeRect(text, "Star_" + std::to_string(i + 1),
                                              {0.55f + 0.08f * static_cast<float>(i), 0.7f}, {50, 50})
                         .addComponent<eng::Image>();
        star.raycastTarget = false;
        view.stars.emplace_back(star);
    }
    view.rewardTitle = SwitchLabel(text, "RewardTitle", {0.3f, 0.5f}, {350, 60});
    view.rewardIcon =
        eng::UiBuilder::makeRect(text, "RewardIcon", {0.55f, 0.5f}, {90, 90}).addComponent<eng::Image>();
    view.rewardIcon.get()->raycastTarget = false;
    view.rewardDesc = SwitchLabel(text, "RewardDesc", {0.8f, 0.5f}, {300, 60});
    view.desc = SwitchLabel(text, "Desc", {0.5f, 0.2f}, {760, 140});

    eng::SceneObject& buttons =
        eng::UiBuilder::makeRect(content, "ButtonContainer", {0.5f, 0.12f}, {800, 140});
    view.buttonContainer = buttons;
    view.okayButton = SwitchButton(buttons, "OkayButton", {0.7f, 0.5f});
    view.cancelButton = SwitchButton(buttons, "CancelButton", {0.3f, 0.5f});
    return view;
}

}  // namespace VerrinGamePlatform::UI
