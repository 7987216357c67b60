#pragma once
// The two-button prompt: a title, a description, a text on each button and the two engine buttons, and
// the variations of the prompt (child prompt views, inactive until one is chosen by its object name).
#include <vector>

#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/UIViewVGP.h"

namespace VerrinGamePlatform::UI {

class BasicPromptView : public UIViewVGP {
public:
    static constexpr const char* SceneName = "BasicPrompt";
    eng::Ref<eng::RichLabel> description;
    eng::Ref<eng::RichLabel> title;
    eng::Ref<eng::RichLabel> buttonText1;
    eng::Ref<eng::RichLabel> buttonText2;
    eng::Ref<eng::Button> button1;
    eng::Ref<eng::Button> button2;
    std::vector<eng::Ref<BasicPromptView>> promptVariations;

    // The prompt with its one variation, "ReviewPrompt".
    static BasicPromptView& BuildScene(eng::Scene& scene);
};

}  // namespace VerrinGamePlatform::UI
