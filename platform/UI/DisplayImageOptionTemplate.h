#pragma once
// One selectable display picture of the display-name editor: a backing, the picture and the frame that
// marks the selection. The owning view writes avatarID and onButtonPressed and deselects the other
// options when one is pressed. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"

namespace VerrinGamePlatform::UI {

class InterfaceButton;

class DisplayImageOptionTemplate : public eng::Component {
public:
    class Factory : public eng::Factory<DisplayImageOptionTemplate> {};
    static constexpr const char* TemplateName = "DisplayImageOption";

    eng::Ref<eng::SceneObject> profileImageContainer;
    eng::Ref<eng::Image> backing, profileImage, frameImage;
    eng::Ref<InterfaceButton> selectButton;
    eng::Ref<eng::Image> checkButtonIcon;
    eng::Ref<eng::SceneObject> root;
    std::string avatarID;
    std::function<void(const std::string&)> onButtonPressed;

    void SetForeground(std::shared_ptr<eng::Sprite> sprite);
    void SetBackground(std::shared_ptr<eng::Sprite> sprite);
    void SetSelected(bool selected);
    // Bound to the option's button.
    void OnProfileButtonPress();

    // The option as the editor's grid shows it: the backing, the picture, the hidden frame, and an engine
    // button over them bound to OnProfileButtonPress.
    static void BuildTemplate(eng::SceneObject& object);
};

}  // namespace VerrinGamePlatform::UI
