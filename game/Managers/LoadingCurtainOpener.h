#pragma once
// Watches the game scene's loading curtain: it reports the curtain closed (on its first frame, after
// the curtain has laid its leaves) and open (every leaf hidden). The game manager's start-up opens the
// curtain at its end; in a game scene without one (opensCurtain set) the opener opens it itself on its
// second frame and reports it opening.
//
// A component of the game scene, made by the scene's builder, which sets the curtain (held by handle)
// and the report; its one task is bound to its life. Main thread only.
#include <functional>
#include <string>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Tasks/Task.h"

namespace VerrinGamePlatform::SceneManagement {
class LoadingTransitionController;
}

namespace Glissom::Managers {

class LoadingCurtainOpener : public eng::Component {
public:
    eng::Ref<VerrinGamePlatform::SceneManagement::LoadingTransitionController> curtain;
    std::function<void(const std::string&)> report;
    bool opensCurtain = true;

    // Whether every leaf of the curtain is hidden (false while it has none).
    bool IsOpen() const;
    // Whether it has seen the curtain open and said so.
    bool HasOpened() const { return _opened; }

protected:
    void onStart() override;

private:
    eng::Task<> Open();
    void Report(const std::string& line) const;

    bool _opened = false;
};

}  // namespace Glissom::Managers
