#pragma once
// The event entity's controller in garden events: the entity's timer counts down to the next free seed
// pack, and a tap always opens the garden status panel (never activates anything): its title, a video
// hurry of the free pack, the way to the garden page while the pack is not ready, the claim of the ready
// pack in its place, and the help article.
//
// The claim asks the rules for the pack only while it is ready, and the rules check again, so a press
// on a panel that went stale (the pack claimed meanwhile) changes nothing. The video hurry runs only on
// the rewarded-video manager's success, which that manager reports once per video.
//
// A single of the game scene's container; it hands itself to the garden rules when made (they answer it
// as their entity controller) and takes itself back when it goes. The panel's actions reach it through
// a guard and the entity by handle, so neither is called once gone. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "platform/Entities/MiniEventEntityController.h"

namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Managers {
class MiniEventGardenSubmanager;
class MiniEventManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class StaticInterfaceLayer;
}

namespace VerrinGamePlatform::Entities {

class MiniEventEntityGardenController : public MiniEventEntityController {
public:
    using Action = std::function<void()>;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;

    // The seconds a watched video takes off the free pack's wait.
    static constexpr int HURRY_SECONDS_DECREMENT = 1800;
    // The help-centre article the panel's help button opens.
    static constexpr const char* FaqArticleKey = "section-Events";

    using Inject = eng::Deps<Managers::MiniEventManager&, Managers::MiniEventGardenSubmanager&,
                             UI::StaticInterfaceLayer&, eng::Optional<ZendeskManager>>;
    // Without support the help button does nothing.
    void Init(Managers::MiniEventManager& miniEventManager,
              Managers::MiniEventGardenSubmanager& gardenEventManager,
              UI::StaticInterfaceLayer& staticInterfaceLayer, ZendeskManager* zendeskManager);

    MiniEventEntityGardenController();
    ~MiniEventEntityGardenController() override;
    MiniEventEntityGardenController(const MiniEventEntityGardenController&) = delete;
    MiniEventEntityGardenController& operator=(const MiniEventEntityGardenController&) = delete;

    void OpenStatus(MiniEventEntity& entity) override;
    std::int64_t GetReadyTimestamp() const override;
    int GetCooldownTime() const override;
    bool IsClaimReady() const override;

    bool CheckFreePackAvailable() const;
    // None while the free pack is ready; else the way to the garden page.
    Action GetGardenAction() const;
    // Only while the free pack is ready: the claim, then the garden page.
    Action GetSeedClaimAction() const;
    // Outside the event's tutorial, while the free pack still waits.
    bool CheckVideoHurryAvailable() const;
    // After a watched video: the free pack's wait shortened, the entity's timer refreshed and, when the
    // panel on screen is the entity's, the panel opened again over the new state.
    void VideoHurryAction(MiniEventEntity& entity);

private:
    Managers::MiniEventManager* _miniEventManager = nullptr;
    Managers::MiniEventGardenSubmanager* _gardenEventManager = nullptr;
    UI::StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    std::shared_ptr<MiniEventEntityGardenController*> _guard;
};

}  // namespace VerrinGamePlatform::Entities
