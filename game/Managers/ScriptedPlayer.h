#pragma once
// The person at the headless game. Each frame it looks at the login screens that are up (their interface
// scenes, labels and buttons), and once it has read the one in front for a moment it taps the button a
// person would, through the input script at the button's middle, as a finger does: it accepts the privacy
// policy, confirms the server error screen (a retry, or a restart where the screen asks for one, and the
// download error's dismissal), skips a recommended update, opens the store for a required one, and starts
// a new game when asked for an account. A button under another screen is not pressed. After a press it
// waits for that screen to go, and presses again only when it is still up a while later.
//
// A component of a persistent object; it takes no services and holds the screen it looks at by handle.
// Main thread only.
#include <string>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace eng {
class SceneObject;
}

namespace Glissom::Managers {

class ScriptedPlayer : public eng::Component {
public:
    // How long a screen is read before its button is pressed, in seconds of unscaled time.
    static constexpr double ReadingSeconds = 0.5;
    // How long a pressed screen may stay up before the press is tried again.
    static constexpr double PatienceSeconds = 3.0;

    // What the player has pressed so far, one line per press, naming the screen and the button.
    const std::vector<std::string>& Answers() const { return _answers; }
    // The scene name of the login screen in front, or empty when none is up.
    std::string ShownScreen() const;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    struct Shown {
        const char* screen = nullptr;
        const char* button = nullptr;
        eng::SceneObject* root = nullptr;
    };
    static Shown Front();
    void Press(const Shown& shown);

    eng::Ref<eng::SceneObject> _seen;
    double _seenSince = 0;
    eng::Ref<eng::SceneObject> _pressedOn;
    double _pressedAt = 0;
    std::vector<std::string> _answers;
};

}  // namespace Glissom::Managers
