/*
 * Combines the menu's permission and the online state into one pressable state and pushes it to
 * the button at every change. Both setters store their flag and go through Update. The token flag
 * is not stored, so callers pass the current value each time and call Update when only the tokens
 * change.
 */
#include "platform/UI/VideoMenu/VideoWatchButton.h"

#include "engine/Maths/Vector2.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void VideoWatchButton::SetOnline(bool isOnline, bool tokens) {
    _isOnline = isOnline;
    Update(tokens);
}

void VideoWatchButton::SetInteractable(bool interactable, bool tokens) {
    _interactable = interactable;
    Update(tokens);
}

void VideoWatchButton::Update(bool tokens) {
    if (eng::Button* engineButton = button.get()) engineButton->interactable = _interactable;
    // Not visual only: the engine button follows the stricter rule, so an offline press plays nothing.
    if (InterfaceButton* look = interfaceButton.get()) look->SetInteractable(Pressable(tokens), false);
}

// The action captures handles and a copy of the text, so it stays harmless once the root or button
// is gone. A changed text needs another call.
void VideoWatchButton::SetNoVideoToolTip(StaticInterfaceLayer* root, const std::string& text) {
    InterfaceButton* look = interfaceButton.get();
    if (look == nullptr) return;
    if (text.empty()) {
        look->NotInteractableAction = nullptr;
        return;
    }
    eng::Ref<StaticInterfaceLayer> heldRoot;
    if (root != nullptr) heldRoot = eng::Ref<StaticInterfaceLayer>(root);
    const eng::Ref<InterfaceButton> heldButton(look);
    look->NotInteractableAction = [heldRoot, heldButton, text] {
        StaticInterfaceLayer* shownRoot = heldRoot.get();
        InterfaceButton* pressed = heldButton.get();
        if (shownRoot != nullptr && pressed != nullptr)
            shownRoot->CreateToolTip(pressed->sceneObject(), text, eng::Vector2{0.0f, 0.0f}, false);
    };
}

// Switches one object only: the interface button's if there is one, otherwise the engine button's.
void VideoWatchButton::Show(bool shown) {
    if (InterfaceButton* look = interfaceButton.get())
        look->sceneObject().setActive(shown);
    else if (eng::Button* engineButton = button.get())
        engineButton->sceneObject().setActive(shown);
}

}  // namespace VerrinGamePlatform::UI
