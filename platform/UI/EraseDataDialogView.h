#pragma once
// The dialog that erases the player's data: a title, a text, okay and cancel buttons (InterfaceButtons
// beside their engine buttons), and a button blocker whose label counts down before okay may erase.
#include <functional>

#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

class EraseDataDialogView : public BasicView {
public:
    static constexpr const char* SceneName = "EraseDataDialog";
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> desc;
    eng::Ref<InterfaceButton> okayButton;
    eng::Ref<InterfaceButton> cancelButton;
    // Shown over okay while the count runs; may be absent.
    eng::Ref<eng::SceneObject> buttonBlocker;
    eng::Ref<eng::RichLabel> countLabel;

    // Shows the button blocker counting down from the given whole seconds, one a second of frame time,
    // then hides it and runs onDone. The count stops with the dialog.
    void StartCounter(int seconds, std::function<void()> onDone);

    static EraseDataDialogView& BuildScene(eng::Scene& scene);

private:
    eng::Routine Count(int seconds, std::function<void()> onDone);
};

}  // namespace VerrinGamePlatform::UI
