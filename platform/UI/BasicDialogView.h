#pragma once
// The generic dialog of the interface scene "BasicDialog": a text, an icon, an input field, a slider and
// a loading bar (the optional elements), and the okay and cancel buttons, whose click listeners the
// caller replaces (each carries an InterfaceButton beside its engine button). BuildScene makes the scene
// by code: the text sits in the text container, whose vertical layout the dialogs pad.
//
// The dialog waits off screen from its creation; as it starts it hides its blocker, lets the layout
// settle for one frame, then fades the blocker in to the alpha the scene gave it while the animator
// brings it in. Its clean-up fades both out. Without a blocker and an animator it shows and hides as is.
#include <functional>
#include <memory>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Tween/Ease.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextInput.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Scene;
class SpriteAtlas;
}

namespace VerrinGamePlatform::UI {

class BasicDialogView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "BasicDialog";

    eng::Ref<eng::Image> background;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Label> description;
    eng::Ref<eng::TextInput> inputField;
    // The input field's placeholder text; may be absent.
    eng::Ref<eng::Label> inputPlaceholder;
    eng::Ref<eng::Slider> slider;
    // May be absent.
    eng::Ref<eng::SceneObject> loadingBar;
    eng::Ref<eng::SceneObject> buttonContainer;
    eng::Ref<eng::SceneObject> textContainer;
    eng::Ref<eng::Button> okayButton;
    eng::Ref<eng::Button> cancelButton;
    eng::Ease _blockerEaseIn = eng::Ease::OutCubic;
    eng::Ease _blockerEaseOut = eng::Ease::InCubic;
    float _initialBlockerAlpha = 0.0f;
    std::function<void(float)> OnSliderValueChanged;
    // The error panel's sprites; may be absent, and the panel then keeps the sprites it has.
    std::shared_ptr<eng::SpriteAtlas> SystemDialogSpriteAtlas;

    // Hides the icon, the text, the input field, the slider and the loading bar; the buttons, the
    // background and the text container stay.
    void HideAllOptionalElements();
    void AddOnSliderValueChanged(std::function<void(float)> action) { OnSliderValueChanged = std::move(action); }
    // Hands the slider's value to the handler, when one is set; the scene wires the slider to it.
    void SliderValueChanged();
    // Lays the root container out again at once.
    void ForceCanvasUpdate();
    eng::Task<> CleanupSelf() override;

    static BasicDialogView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;
};

}  // namespace VerrinGamePlatform::UI
