/*
 * Runs the short life of a tip: Setup stores what onStart reads, so it must come first. onStart
 * then places the tip and starts two routines side by side, a quick fade-in and a longer rise. The
 * end of the rise starts the fade-out, whose end destroys the object.
 */
#include "platform/UI/ToolTip.h"

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

namespace {

// A fade of the label's alpha that goes on when the template has no label, so the tip still goes.
eng::Routine FadeLabel(eng::Ref<eng::RichLabel> label, float duration, float from, float to,
                       CoroutineUtils::Callback onComplete) {
    return CoroutineUtils::FadeAction(
        [label](float alpha) {
            if (eng::RichLabel* shown = label.get()) shown->color.a = alpha;
        },
        duration, from, to, std::move(onComplete), Easing::Sinusoidal::Out);
}

}  // namespace

void ToolTip::Setup(const std::string& tipText, bool invertTextColour, eng::SceneObject& button,
                    eng::Vector3 startOffset) {
    text = tipText;
    if (eng::RichLabel* label = TextRenderer.get()) label->text = tipText;
    _invertTextColour = invertTextColour;
    _button = button;
    _startPos = {startOffset.x, startOffset.y};
}

void ToolTip::onStart() {
    if (eng::Canvas* canvas = sceneObject().getComponent<eng::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = SortOrder;
    }
    eng::Transform& transform = sceneObject().transform();
    // The offset is added to the position the caller gave the tip, so the placing has to be done
    // before the start.
    const eng::Vector3 start = transform.localPosition() + eng::Vector3{_startPos.x, _startPos.y, 0.0f};
    transform.setLocalPosition(start);
    if (eng::RichLabel* label = TextRenderer.get(); label != nullptr && (_invertTextColour || _shouldOverrideTextColour))
        label->color = _textColour;
    float buttonHeight = 0.0f;
    if (eng::SceneObject* button = _button.get())
        if (const eng::UiRect* rect = button->getComponent<eng::UiRect>()) buttonHeight = rect->rect().height;
    // For a button 60 high the tip rises 30 + 20 = 50 from its start; without a button or its
    // rectangle it rises 20.
    const eng::Vector3 target = start + eng::Vector3{0.0f, buttonHeight / 2.0f + RiseAboveButton, 0.0f};
    // Transparent from the outset, so the text does not show at full strength before the first
    // fade step.
    if (eng::RichLabel* label = TextRenderer.get()) label->color.a = 0.0f;

    startRoutine(FadeLabel(TextRenderer, FadeInTime, 0.0f, 1.0f, {}));
    // The handle lets the last callback find the object already gone instead of holding a dangling
    // reference.
    const eng::Ref<eng::SceneObject> self(sceneObject());
    startRoutine(CoroutineUtils::MoveToPosition(
        self, RiseTime, {start.x, start.y}, {target.x, target.y},
        [this, self] {
            // Runs within this component's own routine, so the component is still there.
            startRoutine(FadeLabel(TextRenderer, FadeOutTime, 1.0f, 0.0f, [self] {
                if (eng::SceneObject* tip = self.get()) tip->destroy();
            }));
        },
        Easing::Elastic::Out));
}

void ToolTip::onDisable() {
    if (eng::SceneObject* container = _parentContainer.get()) container->destroy();
    sceneObject().destroy();
}

}  // namespace VerrinGamePlatform::UI
