#pragma once
// The busy indicator of the login scene: shown while one or more login steps run longer than the host's
// threshold, hidden again after a delay (at least _minShowTime after showing, and never sooner than the
// threshold plus _hideBufferTime, so it does not flicker off and on when the next step also runs long).
// A step that shows screens of its own hides it at once when it starts.
//
// Follows its host's three notices through scoped connections made when it starts, so nothing outlives
// either component; the hide delay is a routine of this component, counted in real time. Main thread.
#include "Groundwell/UI/UIViewBase.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"

namespace Gatewise {
class LoginCoreView;
}
namespace Gatewise::Nodes {
class BaseNode;
}

namespace Gatewise::UI {

class LongRunningNodeUI : public Quorrel::Groundwell::UI::UIViewBase {
public:
    eng::Ref<LoginCoreView> _loginCoreView;
    float _minShowTime = 5;
    float _hideBufferTime = 1;
    // What showing and hiding do in the scene.
    eng::Multicast<> _onShowInfo;
    eng::Multicast<> _onHideInfo;

    void HandleOnLongRunningNode(Nodes::BaseNode& node);
    void HandleOnLongRunningNodeComplete(Nodes::BaseNode& node);
    void HandleOnNodeStarted(Nodes::BaseNode& node, bool shouldShowLongRunningUI);
    void ShowInfo();

    int LongRunningNodeCount() const { return _longRunningNodeCount; }
    bool IsHidePending() const { return _hideCoroutine.valid(); }

protected:
    void onStart() override;

private:
    eng::Routine HideInfoAfterDelay();
    void StopHide();

    eng::RoutineHandle _hideCoroutine;
    float _showStartTime = -1;
    int _longRunningNodeCount = 0;
    eng::Connection _longRunning;
    eng::Connection _longRunningComplete;
    eng::Connection _nodeStarted;
};

}  // namespace Gatewise::UI
