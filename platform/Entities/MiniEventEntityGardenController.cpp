/*
 * Answers the event entity's questions from the garden rules and builds the callbacks for its
 * status panel. Init has to run before the timer, claim and panel methods, which use the stored
 * managers without a null check. OpenStatus reads the rules once and hands the panel a snapshot of
 * flags and callbacks, so a change of state shows only when the panel is opened again. The
 * callbacks run later, from the panel, and therefore check that what they reach still exists.
 */
#include "platform/Entities/MiniEventEntityGardenController.h"

#include <string>
#include <utility>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Objects/Ref.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Entities {

using Quorrel::Groundwell::Log::CLog;

// The guard's cell holds this object's address, and other holders get only weak pointers to it.
// When the controller goes the cell goes too, and lock() in a leftover callback returns null.
MiniEventEntityGardenController::MiniEventEntityGardenController()
    : _guard(std::make_shared<MiniEventEntityGardenController*>(this)) {}

MiniEventEntityGardenController::~MiniEventEntityGardenController() {
    // Null means Init never ran, so there is no registration to take back.
    if (_gardenEventManager != nullptr) _gardenEventManager->TakeBackEntityController(*this);
}

void MiniEventEntityGardenController::Init(Managers::MiniEventManager& miniEventManager,
                                           Managers::MiniEventGardenSubmanager& gardenEventManager,
                                           UI::StaticInterfaceLayer& staticInterfaceLayer,
                                           ZendeskManager* zendeskManager) {
    _miniEventManager = &miniEventManager;
    _gardenEventManager = &gardenEventManager;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _zendeskManager = zendeskManager;
    // Registered last, so the controller is fully wired by the time the rules can hand it out.
    gardenEventManager.SetEntityController(*this);
}

void MiniEventEntityGardenController::OpenStatus(MiniEventEntity& entity) {
    const std::string title = _miniEventManager->GetCharacterName();
    // The news queries are asked only while the garden rules are active; otherwise the flag is
    // simply false.
    const bool news = _gardenEventManager->Active &&
                      (_gardenEventManager->AnyGardenNews() || _gardenEventManager->AnySeedNews());
    const std::weak_ptr<MiniEventEntityGardenController*> guard = _guard;
    const eng::Ref<MiniEventEntity> held(entity);
    Action video = [guard, held] {
        const auto self = guard.lock();
        MiniEventEntity* still = held.get();
        if (self != nullptr && still != nullptr) (*self)->VideoHurryAction(*still);
    };
    ZendeskManager* support = _zendeskManager;
    Action faq = [guard, support] {
        if (guard.lock() != nullptr && support != nullptr) support->OpenArticleByKey(FaqArticleKey);
    };
    // GetGardenAction and GetSeedClaimAction test the same readiness with opposite outcomes, so
    // the panel gets one filled callback and one empty one.
    _staticInterfaceLayer->OpenMiniEventGardenStatus(entity, title, std::move(video), GetGardenAction(),
                                                     GetSeedClaimAction(), std::move(faq),
                                                     CheckVideoHurryAvailable(), news, false);
}

std::int64_t MiniEventEntityGardenController::GetReadyTimestamp() const {
    return _gardenEventManager->GetFreePackReadyTimeStamp();
}

int MiniEventEntityGardenController::GetCooldownTime() const {
    return _gardenEventManager->FreeSeedPackCD();
}

bool MiniEventEntityGardenController::IsClaimReady() const {
    return CheckFreePackAvailable();
}

bool MiniEventEntityGardenController::CheckFreePackAvailable() const {
    return _gardenEventManager->AnyFreePackAvailable();
}

MiniEventEntityGardenController::Action MiniEventEntityGardenController::GetGardenAction() const {
    if (CheckFreePackAvailable()) return {};
    // This callback touches only the layer, so the layer's handle is enough and no guard is
    // needed.
    const eng::Ref<UI::StaticInterfaceLayer> root(*_staticInterfaceLayer);
    return [root] {
        if (UI::StaticInterfaceLayer* layer = root.get()) layer->OpenMiniEventGardenView();
    };
}

MiniEventEntityGardenController::Action MiniEventEntityGardenController::GetSeedClaimAction() const {
    if (!CheckFreePackAvailable()) return {};
    const std::weak_ptr<MiniEventEntityGardenController*> guard = _guard;
    const eng::Ref<UI::StaticInterfaceLayer> root(*_staticInterfaceLayer);
    return [guard, root] {
        const auto self = guard.lock();
        UI::StaticInterfaceLayer* layer = root.get();
        if (self == nullptr || layer == nullptr) return;
        MiniEventEntityGardenController& controller = **self;
        // The panel may have waited on screen while the pack was claimed elsewhere: ask again.
        if (!controller.CheckFreePackAvailable()) {
            CLog::LogWarning("Mini-event entity: the free pack is no longer ready; nothing claimed");
            return;
        }
        // A refused claim ends here, so the garden page opens only after a pack was really
        // claimed.
        if (!controller._gardenEventManager->ClaimFreeSeedPack()) return;
        layer->OpenMiniEventGardenView();
    };
}

bool MiniEventEntityGardenController::CheckVideoHurryAvailable() const {
    return !_miniEventManager->IsTutorialActive() && _gardenEventManager->GetFreePackLeftSec() > 0;
}

void MiniEventEntityGardenController::VideoHurryAction(MiniEventEntity& entity) {
    // The wait is shortened first, because the entity's refresh and the reopened panel below both
    // read the new time.
    _gardenEventManager->DecrementFreePackLeftSec(HURRY_SECONDS_DECREMENT);
    _miniEventManager->LogMiniEventAnalytic("MiniEventSeedsVideoHurry", {});
    entity.OnHurry();
    // If the cut made the pack ready, reopening swaps the garden button for the claim. A panel of
    // another owner is left alone.
    if (_staticInterfaceLayer->CheckPanelOwner(entity)) OpenStatus(entity);
}

}  // namespace VerrinGamePlatform::Entities
