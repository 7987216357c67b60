#pragma once
// The watch button of the video menus: the menu says whether it may be pressed (a video or a claim is
// there, or a video plays) and the server client whether the player is online; it can be pressed only
// when both allow it, or with ad tokens to spend while offline. Its icon, background and labels are
// drawn at alpha 1 then, else 0.5, and a press while it cannot be pressed shows the no-video tool tip
// under it. The button is held by handle, so a menu whose button went draws nothing. Main thread only.
#include <string>

#include "engine/Objects/Ref.h"

namespace eng {
class Button;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;
class StaticInterfaceLayer;

class VideoWatchButton {
public:
    eng::Ref<eng::Button> button;
    eng::Ref<InterfaceButton> interfaceButton;

    bool IsOnline() const { return _isOnline; }
    bool IsInteractable() const { return _interactable; }
    // Both redraw the button; tokens: ad tokens can be spent instead of a video.
    void SetOnline(bool isOnline, bool tokens);
    void SetInteractable(bool interactable, bool tokens);
    void Update(bool tokens);
    // Whether a press reaches the menu's watch action.
    bool Pressable(bool tokens) const { return _interactable && (tokens || _isOnline); }
    // The press of the disabled button shows text as a tool tip under it, through the interface root
    // held by handle (without one the press shows nothing); an empty text clears the action.
    void SetNoVideoToolTip(StaticInterfaceLayer* root, const std::string& text);
    void Show(bool shown);

private:
    bool _isOnline = false;
    bool _interactable = true;
};

}  // namespace VerrinGamePlatform::UI
