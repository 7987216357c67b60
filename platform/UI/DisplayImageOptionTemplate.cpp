#include "platform/UI/DisplayImageOptionTemplate.h"

namespace VerrinGamePlatform::UI {

void DisplayImageOptionTemplate::SetForeground(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* shown = profileImage.get()) shown->sprite = std::move(sprite);
}

void DisplayImageOptionTemplate::SetBackground(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* shown = backing.get()) shown->sprite = std::move(sprite);
}

void DisplayImageOptionTemplate::SetSelected(bool selected) {
    if (eng::Image* frame = frameImage.get()) frame->sceneObject().setActive(selected);
}

void DisplayImageOptionTemplate::OnProfileButtonPress() {
    SetSelected(true);
    if (onButtonPressed) onButtonPressed(avatarID);
}

}  // namespace VerrinGamePlatform::UI
