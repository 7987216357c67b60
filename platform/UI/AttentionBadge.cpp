/*
 * Switches the backing and the text on or off together and writes the text for a count or a
 * general notice.
 */
#include "platform/UI/AttentionBadge.h"

#include <string>

#include "engine/Scene/SceneObject.h"

namespace VerrinGamePlatform::UI {

void AttentionBadge::Show(bool shown) {
    if (eng::Image* image = backing.get()) image->sceneObject().setActive(shown);
    if (eng::RichLabel* label = text.get()) label->sceneObject().setActive(shown);
}

void AttentionBadge::SetAttention(int number) {
    if (number < 1) {
        Show(false);
        return;
    }
    Show(true);
    // 9 shows as "9", while 10 and 250 both show as the nine with the plus.
    if (eng::RichLabel* label = text.get())
        label->text = number > 9 ? "9<size=80%><voffset=0.1em>+</voffset></size>" : std::to_string(number);
}

void AttentionBadge::ShowGenericAttention(bool active) {
    Show(active);
    if (eng::RichLabel* label = text.get()) label->text = "!";
}

}  // namespace VerrinGamePlatform::UI
