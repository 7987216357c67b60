/*
 * Counts down in a routine that keeps the blocker up for the whole wait and calls back at the end.
 */
#include "platform/UI/EraseDataDialogView.h"

#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void EraseDataDialogView::StartCounter(int seconds, std::function<void()> onDone) {
    startRoutine(Count(seconds, std::move(onDone)));
}

eng::Routine EraseDataDialogView::Count(int seconds, std::function<void()> onDone) {
    if (eng::SceneObject* shade = buttonBlocker.get()) shade->setActive(true);
    // For 3 the label reads 3, 2, 1 with a second after each; zero or less skips the loop, so the
    // blocker is hidden and onDone runs without a wait.
    for (int left = seconds; left > 0; --left) {
        if (eng::RichLabel* label = countLabel.get()) label->text = std::to_string(left);
        eng::WaitForSeconds second{1.0f};
        co_yield std::move(second);
    }
    if (eng::SceneObject* shade = buttonBlocker.get()) shade->setActive(false);
    if (onDone) onDone();
}

}  // namespace VerrinGamePlatform::UI
