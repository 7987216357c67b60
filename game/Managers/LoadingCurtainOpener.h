#pragma once
// Opens the game scene's loading curtain once the scene is ready, as the game's start-up sequence does
// at its end; the headless game scene has nothing else to start, so it is ready on its second frame.
// It reports the curtain closed (on its first frame, after the curtain has laid its leaves), opening,
// and open (every leaf hidden).
//
// A component of the game scene, made by the scene's builder, which sets the curtain (held by handle)
// and the report; its one task is bound to its life. Main thread only.
#include <functional>
#include <string>

#include "engine/Core/Ref.h"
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
