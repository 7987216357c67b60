#pragma once
// The data-sharing choice: a title, a text, and the allow and opt-out buttons (InterfaceButtons beside
// their engine buttons). A basic view.
#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

class ManagePrivacyDialogView : public BasicView {
public:
    static constexpr const char* SceneName = "ManagePrivacyDialog";
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> desc;
    eng::Ref<InterfaceButton> allowButton;
    eng::Ref<InterfaceButton> optOutButton;

    static ManagePrivacyDialogView& BuildScene(eng::Scene& scene);
};

}  // namespace VerrinGamePlatform::UI
