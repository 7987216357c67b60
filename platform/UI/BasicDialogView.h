#pragma once
// The generic dialog of the interface scene "BasicDialog": a text, an icon and the okay and cancel buttons,
// whose click listeners the caller replaces. BuildScene makes the scene by code.
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Scene;
}

namespace VerrinGamePlatform::UI {

class BasicDialogView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "BasicDialog";

    eng::Ref<eng::Button> okayButton;
    eng::Ref<eng::Button> cancelButton;
    eng::Ref<eng::Label> description;
    eng::Ref<eng::Image> icon;

    // Hides the text and the icon; the buttons stay.
    void HideAllOptionalElements();

    static BasicDialogView& BuildScene(eng::Scene& scene);
};

}  // namespace VerrinGamePlatform::UI
