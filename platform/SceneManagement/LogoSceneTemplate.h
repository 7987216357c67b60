#pragma once
// The maker's logo card: the logo spans the screen's width (keeping its aspect), fades in over the first
// half of its duration and out over the second while it grows slightly, then the start-up scene
// "SplashScene" replaces the scenes loaded (a plain engine load, once). The logo and its rectangle are
// set by whoever builds the scene and held by handle.
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiRect.h"

namespace VerrinGamePlatform::SceneManagement {

class LogoSceneTemplate : public eng::Component {
public:
    static constexpr const char* NextSceneName = "SplashScene";

    eng::Ref<eng::Image> logo;
    eng::Ref<eng::UiRect> logoRectTransform;
    eng::Vector2 logoSize;
    eng::Vector2 screenSize;
    float timePassed = 0.0f;
    float duration = 2.5f;
    float startScale = 0.55f;
    float endScale = 0.6f;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool _sceneRequested = false;
};

}  // namespace VerrinGamePlatform::SceneManagement
