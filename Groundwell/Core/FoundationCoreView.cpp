/*
 * Passes the application's focus and pause signals on through the view's own events, to which
 * FoundationCore subscribes. The connections are made in onCreate and dropped in onDestroy.
 */
#include "Groundwell/Core/FoundationCoreView.h"

#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Core {

void FoundationCoreView::BuildScene(eng::Scene& scene) {
    scene.createObject(SceneName).addComponent<FoundationCoreView>();
}

void FoundationCoreView::onCreate() {
    eng::Application& application = eng::engine().application();
    _focusConnection = application.focusChanged.connect([this](bool focus) { OnApplicationFocus(focus); });
    _pauseConnection = application.pauseChanged.connect([this](bool paused) { OnApplicationPause(paused); });
}

// The handlers capture this, so assigning empty connections ends them before the view goes.
void FoundationCoreView::onDestroy() {
    _focusConnection = eng::Connection();
    _pauseConnection = eng::Connection();
}

void FoundationCoreView::OnApplicationFocus(bool focus) {
    OnAppFocusChange(focus);
}

// One signal with a flag becomes two events without payload: true fires OnGamePause, false
// OnGameResume.
void FoundationCoreView::OnApplicationPause(bool paused) {
    if (paused) {
        OnGamePause();
    } else {
        OnGameResume();
    }
}

}  // namespace Quorrel::Groundwell::Core
