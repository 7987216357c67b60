#pragma once
// The event entity's controller in wisp events: the entity's timer counts down to the wisp mother's
// next birth; a tap on a ready mother claims her (the burst is queued, her birth brings it), otherwise it
// opens her status panel with the hurries: HC (priced by the time left), a wisp hurry item, or a video
// that takes VIDEO_HURRY_SECONDS_DECREMENT off the wait.
//
// Each hurry changes the save within one call (the HC or item and the mother's stamp together). A video
// hurry runs only on the rewarded-video manager's success and at most once per showing of the panel's
// video button, so a reward told twice moves the cooldown once.
//
// A single of the game scene's container; it hands itself to the wisp rules when made (they answer it
// as their entity controller) and takes itself back when it goes. The panel's actions reach it through
// a guard and the entity by handle, so neither is called once gone. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "platform/Entities/MiniEventEntityController.h"

namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Managers {
class MiniEventManager;
class MiniEventWispSubmanager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class IDialogManager;
class StaticInterfaceLayer;
}  // namespace VerrinGamePlatform::UI

namespace VerrinGamePlatform::Entities {
class MiniEventEntity;
}

namespace VerrinGamePlatform::Entities::MiniEvent {

class MiniEventEntityWispController : public MiniEventEntityController {
public:
    using Action = std::function<void()>;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;

    // The seconds a watched video takes off the mother's wait.
    static constexpr int VIDEO_HURRY_SECONDS_DECREMENT = 1800;
    static constexpr const char* FaqArticleKey = "section-Events";

    using Inject =
        eng::Deps<Managers::MiniEventManager&, Managers::MiniEventWispSubmanager&, UI::StaticInterfaceLayer&,
                  eng::Optional<ZendeskManager>, Managers::PlayerInventory&, eng::Optional<AnalyticsManager>,
                  eng::Optional<UI::IDialogManager>>;
    // Without support the help button does nothing; without dialogs too little HC only logs.
    void Init(Managers::MiniEventManager& miniEventManager,
              Managers::MiniEventWispSubmanager& wispEventManager,
              UI::StaticInterfaceLayer& staticInterfaceLayer, ZendeskManager* zendeskManager,
              Managers::PlayerInventory& playerInventory, AnalyticsManager* analyticsManager,
              UI::IDialogManager* dialogManager);

    MiniEventEntityWispController();
    ~MiniEventEntityWispController() override;
    MiniEventEntityWispController(const MiniEventEntityWispController&) = delete;
    MiniEventEntityWispController& operator=(const MiniEventEntityWispController&) = delete;

    void OpenStatus(MiniEventEntity& entity) override;
    bool CanActivate() const override;
    void Activate() override;
    std::int64_t GetReadyTimestamp() const override;
    int GetCooldownTime() const override;

    // The HC price of making the mother ready now; -1 (nothing to hurry) while she is ready or the rules
    // are not running.
    int HurryCost() const;
    // Too little HC opens the buy-HC dialog and changes nothing; false then and when nothing waits.
    bool HurryHC(MiniEventEntity& entity);
    // False, changing nothing, without a hurry item or with nothing waiting.
    bool HurryItems(MiniEventEntity& entity);
    // After a watched video: VIDEO_HURRY_SECONDS_DECREMENT off the wait and, when the panel on screen is
    // the entity's, the panel opened again over the new state.
    void HurryVideo(MiniEventEntity& entity);

private:
    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::MiniEventWispSubmanager* _wispEventManager = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    UI::IDialogManager* _dialogManager = nullptr;
    // Raised at each opening of the panel: a video action of an earlier opening, or one already run, is
    // spent.
    std::uint64_t _videoTicket = 0;
    std::shared_ptr<MiniEventEntityWispController*> _guard;
};

}  // namespace VerrinGamePlatform::Entities::MiniEvent
