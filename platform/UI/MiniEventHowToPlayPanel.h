#pragma once
// The mini-event menu's how-to-play panel: hidden until a control opens it, it then shows the pages of
// the running event's type among those it lists, once, on its first frame. Main thread only.
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "platform/Data/MiniEventType.h"

namespace eng {
class SceneObject;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
}

namespace VerrinGamePlatform::UI {

class MiniEventHowToPlayPanel : public eng::Component {
public:
    struct EventTypeHowToPanel {
        Data::MiniEventType eventType = Data::MiniEventType::Undefined;
        eng::Ref<eng::SceneObject> HowToPlayPanel;
    };
    std::vector<EventTypeHowToPanel> _howToPlayPanelLookup;

    using Inject = eng::Deps<eng::Optional<Managers::MiniEventManager>>;
    // Keeps the manager and hides the panel.
    void Init(Managers::MiniEventManager* miniEventManager);
    void ActivateHowToPlayPanel(bool activate);

protected:
    void onStart() override;

private:
    Managers::MiniEventManager* _miniEventManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
