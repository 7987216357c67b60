#pragma once
// The update-required screen: the one view of the interface scene
// "LoginUpdateRequiredNotificationView". Its one button raises OnConfirmUpdate; there is no way past it.
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Gatewise::UI {

class LoginUpdateRequiredNotificationView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    static constexpr const char* SceneName = "LoginUpdateRequiredNotificationView";

    eng::Ref<eng::Button> ConfirmButton;
    eng::Multicast<> OnConfirmUpdate;

    void TriggerConfirmUpdate() { OnConfirmUpdate(); }

    static void BuildScene(eng::Scene& scene);
};

}  // namespace Gatewise::UI
