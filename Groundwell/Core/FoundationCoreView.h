#pragma once
// The root component of the interface scene "FoundationCoreView", which the foundation loads once and
// never unloads: it relays the application's focus and pause notifications for the rest of the run. It
// listens through scoped connections, so a freed view is never called. Main thread only.
#include "Groundwell/Interfaces/IView.h"
#include "engine/Scene/Component.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"

namespace eng {
class Scene;
}

namespace Quorrel::Groundwell::Core {

class FoundationCoreView : public eng::Component, public Interfaces::IView {
public:
    // The name of the scene and of its root object.
    static constexpr const char* SceneName = "FoundationCoreView";

    eng::Multicast<> OnGamePause;
    eng::Multicast<> OnGameResume;
    eng::Multicast<bool> OnAppFocusChange;

    eng::Task<> CleanupSelf() override { return eng::completedTask(); }
    void OnHideSelf() override {}

    // The scene's builder: one root object of the scene's name carrying the view.
    static void BuildScene(eng::Scene& scene);

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool paused);

    eng::Connection _focusConnection;
    eng::Connection _pauseConnection;
};

}  // namespace Quorrel::Groundwell::Core
