#pragma once
// The full-screen message shown while the age gate blocks start-up: one message object per kind of
// block, and a retry button where trying again can help. Any of the objects may be left unset. The
// retry callback is kept per showing and called at most once. A component of the age-gate scene;
// BuildScene makes that scene by code.
#include <functional>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"

namespace eng {
class Scene;
}

namespace Quorrel::AgeGating {

class AgeGateResult;

class AgeGateResultView : public eng::Component {
public:
    static constexpr const char* SceneName = "AgeGateResultView";

    eng::Ref<eng::SceneObject> _messageObjectChild;
    eng::Ref<eng::SceneObject> _messageObjectTeen;
    eng::Ref<eng::SceneObject> _messageObjectUnknown;
    eng::Ref<eng::SceneObject> _messageObjectError;
    eng::Ref<eng::SceneObject> _messageObjectSignificantChangePending;
    eng::Ref<eng::SceneObject> _messageObjectSignificantChangeDeclined;
    eng::Ref<eng::SceneObject> _retryButtonObject;

    void ShowResult(const AgeGateResult& result, std::function<void()> onRetry);
    void Hide();
    eng::Ref<eng::SceneObject> GetMessageObject(const AgeGateResult& result) const;
    static bool ShouldShowRetryButton(const AgeGateResult& result);
    static bool TrySetActiveIfAssigned(const eng::Ref<eng::SceneObject>& object, bool isActive);
    void HideAllMessageObjects();
    // What the retry button calls.
    void OnRetryPressed();

    // The scene: a canvas with the view (inactive until a result is shown), its six messages and the
    // retry button, whose click reaches OnRetryPressed.
    static void BuildScene(eng::Scene& scene);

private:
    std::function<void()> _onRetry;
};

}  // namespace Quorrel::AgeGating
