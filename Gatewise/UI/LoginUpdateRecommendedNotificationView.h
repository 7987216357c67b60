#pragma once
// The update-recommended screen: the one view of the interface scene
// "LoginUpdateRecommendedNotificationView". Skip raises OnSkipUpdate, update raises OnConfirmUpdate; it
// decides nothing.
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng

namespace Gatewise::UI {

class LoginUpdateRecommendedNotificationView : public Quorrel::Groundwell::UI::UIViewBase {
public:
    static constexpr const char* SceneName = "LoginUpdateRecommendedNotificationView";

    eng::Ref<eng::Button> SkipButton;
    eng::Ref<eng::Button> ConfirmButton;
    eng::Multicast<> OnSkipUpdate;
    eng::Multicast<> OnConfirmUpdate;

    void TriggerSkipUpdate() { OnSkipUpdate(); }
    void TriggerConfirmUpdate() { OnConfirmUpdate(); }

    static void BuildScene(eng::Scene& scene);
};

}  // namespace Gatewise::UI
