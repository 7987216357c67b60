/*
 * Builds one picture option and drives it at run time. BuildTemplate assembles the scene objects
 * and stores a Ref to each part in the component, and the setters go through those Refs, so they
 * do nothing once their image is gone. A press travels from the engine button through
 * OnProfileButtonPress to the owner's callback with avatarID.
 */
#include "platform/UI/DisplayImageOptionTemplate.h"

#include "engine/UI/Button.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"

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

// Marks itself before calling the owner, so the owner's callback has the last word on which option
// stays selected.
void DisplayImageOptionTemplate::OnProfileButtonPress() {
    SetSelected(true);
    if (onButtonPressed) onButtonPressed(avatarID);
}

void DisplayImageOptionTemplate::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({140.0f, 140.0f});
    auto& option = object.addComponent<DisplayImageOptionTemplate>();
    option.root = object;
    option.backing = object.addComponent<eng::Image>();
    eng::SceneObject& picture = eng::UiBuilder::makeRect(object, "ProfileImage", {0.5f, 0.5f}, {120.0f, 120.0f});
    option.profileImageContainer = picture;
    option.profileImage = picture.addComponent<eng::Image>();
    // The picture and the frame ignore raycasts so that a press reaches the button on the parent
    // object.
    option.profileImage->raycastTarget = false;
    eng::SceneObject& frame = eng::UiBuilder::makeRect(object, "Frame", {0.5f, 0.5f}, {140.0f, 140.0f});
    option.frameImage = frame.addComponent<eng::Image>();
    option.frameImage->raycastTarget = false;
    // SetSelected switches this child object, so the backing and the picture stay visible either
    // way.
    frame.setActive(false);
    const eng::Ref<DisplayImageOptionTemplate> held(&option);
    object.addComponent<eng::Button>().onClick += [held] {
        if (DisplayImageOptionTemplate* shown = held.get()) shown->OnProfileButtonPress();
    };
}

}  // namespace VerrinGamePlatform::UI
