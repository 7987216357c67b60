#pragma once
// Answers the standard dialogs of a running game scene as a player would: waits for a basic dialog to
// show, reads its text and presses its okay button. A game fixture.
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "platform/UI/BasicDialogView.h"

namespace test {

// The basic dialog showing now; null when none is.
inline VerrinGamePlatform::UI::BasicDialogView* ShownBasicDialog() {
    return eng::engine().sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::BasicDialogView>();
}

// Runs frames until a basic dialog shows (bounded by the given frames), then presses its okay button.
// Gives the dialog's text, or nothing when none showed.
inline std::string PressDialogOkay(int frames = 6000) {
    eng::engine().runUntil([] { return ShownBasicDialog() != nullptr; }, frames, 30.0);
    VerrinGamePlatform::UI::BasicDialogView* view = ShownBasicDialog();
    if (view == nullptr) return {};
    eng::Label* label = view->description.get();
    const std::string text = label != nullptr ? label->text : std::string("(no text)");
    if (eng::Button* okay = view->okayButton.get()) okay->invoke();
    return text;
}

}  // namespace test
