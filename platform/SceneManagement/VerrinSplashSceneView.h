#pragma once
// The view of the start-up scene: when it starts it clears its feedback text, shows the beta warning when
// the scene has a label for it, and runs the scene's preload actions. The labels are set by whoever
// builds the scene and held by handle.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"

namespace Quorrel::Groundwell::Localisation {
class LocalisedText;
}

namespace VerrinGamePlatform::SceneManagement {

class VerrinSplashSceneView : public eng::Component {
public:
    static constexpr const char* BetaWarningKey = "BETA_WARNING";

    eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText> _feedbackText;
    eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText> _betaText;
    std::function<void()> preloadActions;

protected:
    void onStart() override;
};

}  // namespace VerrinGamePlatform::SceneManagement
