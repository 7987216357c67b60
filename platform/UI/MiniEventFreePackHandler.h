#pragma once
// The free seed pack's countdown on the garden event's status panel: a bar filling over one cooldown,
// the text of what comes next and the time left as hh:mm:ss (days and a point in front from a day on).
// Once a second the time left is read again; when it runs out the panel is opened again (now with the
// claim) and the countdown ends on "FREE_PACK_AVAILABLE" and "ABILITY_READY" with a full bar.
//
// A component inside the panel; its countdowns are its routines, so they stop when the panel hides and
// start again when it shows in a garden event. The labels are written once a second, never per frame.
// Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"

namespace eng {
class RichLabel;
class Slider;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers

namespace VerrinGamePlatform::UI {

class MiniEventFreePackHandler : public eng::Component {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::RichLabel> descriptionLabel;
    eng::Ref<eng::RichLabel> timeLabel;

    using Inject = eng::Deps<Managers::MiniEventManager&, eng::Optional<ILocalisationProvider>,
                             Managers::MiniEventGardenSubmanager&>;
    void Init(Managers::MiniEventManager& miniEventManager, ILocalisationProvider* localisationProvider,
              Managers::MiniEventGardenSubmanager& gardenEventManager);

    // Starts another countdown beside any running one.
    void RefreshFreePackDisplay();
    int TimeRemaining() const { return _timeRemaining; }

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine FreePackCountingDown();
    std::string Text(const char* key) const;

    Managers::MiniEventManager* _miniEventManager = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    int _timeRemaining = 0;
};

}  // namespace VerrinGamePlatform::UI
