/*
 * Connects the event entity to the wisp rules: timer and readiness come from them, and the panel's
 * hurries act on them. OpenStatus builds a callback for each button, and these lead back into
 * HurryHC, HurryItems or HurryVideo with the controller and entity checked first. HurryCost is the
 * shared test of whether anything is waiting, with a negative result meaning no. Each hurry
 * changes the rules before it tells the entity to refresh. Init has to come before all of this, as
 * the required managers are used without a null check.
 */
#include "platform/Entities/MiniEventEntityWispController.h"

#include <string>
#include <utility>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/CLog.h"
#include "engine/Objects/Ref.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::Entities::MiniEvent {

using Quorrel::Groundwell::Log::CLog;
using Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions;
using Quorrel::Groundwell::Managers::Analytics::EventParameter;

// The cell behind the guard lives as long as this controller, because callbacks keep only weak
// pointers to it. Copying is deleted, so the address inside stays right.
MiniEventEntityWispController::MiniEventEntityWispController()
    : _guard(std::make_shared<MiniEventEntityWispController*>(this)) {}

MiniEventEntityWispController::~MiniEventEntityWispController() {
    // Without Init there was no registration, hence the null test.
    if (_wispEventManager != nullptr) _wispEventManager->TakeBackEntityController(*this);
}

void MiniEventEntityWispController::Init(Managers::MiniEventManager& miniEventManager,
                                         Managers::MiniEventWispSubmanager& wispEventManager,
                                         UI::StaticInterfaceLayer& staticInterfaceLayer,
                                         ZendeskManager* zendeskManager,
                                         Managers::PlayerInventory& playerInventory,
                                         AnalyticsManager* analyticsManager,
                                         UI::IDialogManager* dialogManager) {
    _miniEventManager = &miniEventManager;
    _wispEventManager = &wispEventManager;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _zendeskManager = zendeskManager;
    _playerInventory = &playerInventory;
    _analyticsManager = analyticsManager;
    _dialogManager = dialogManager;
    // Comes after the pointers are stored, so the rules never receive a half-wired controller.
    wispEventManager.SetEntityController(*this);
}

void MiniEventEntityWispController::OpenStatus(MiniEventEntity& entity) {
    const std::weak_ptr<MiniEventEntityWispController*> guard = _guard;
    const eng::Ref<MiniEventEntity> held(entity);
    // Each action reaches the controller and the entity only while both live.
    const auto onEntity = [guard, held](auto run) {
        // Turns a function of controller and entity into the argument-free callback the panel
        // takes. If either is gone, the press does nothing.
        return [guard, held, run] {
            const auto self = guard.lock();
            MiniEventEntity* still = held.get();
            if (self != nullptr && *self != nullptr && still != nullptr) run(**self, *still);
        };
    };
    // One video success per opening: the panel's video button is set up anew at every opening.
    const std::uint64_t ticket = ++_videoTicket;
    // Suppose this opening raises the counter to 5. The first success finds 5 and goes on; a
    // repeat, or a callback from an earlier opening, holds a number that no longer matches and
    // only logs.
    Action video = onEntity([ticket](MiniEventEntityWispController& self, MiniEventEntity& still) {
        if (self._videoTicket != ticket) {
            CLog::LogWarning("Wisp mother: a video reward told again, no second hurry");
            return;
        }
        // Spent before the hurry runs. HurryVideo raises the counter again only if it reopens the
        // panel, so without this step a repeated success could pass while another panel is on
        // screen.
        ++self._videoTicket;
        self.HurryVideo(still);
    });
    const eng::Ref<UI::StaticInterfaceLayer> root(*_staticInterfaceLayer);
    Action reward = [root] {
        if (UI::StaticInterfaceLayer* layer = root.get()) layer->OpenMiniEventRewardView();
    };
    ZendeskManager* support = _zendeskManager;
    Action faq = [guard, support] {
        if (guard.lock() != nullptr && support != nullptr) support->OpenArticleByKey(FaqArticleKey);
    };
    Action close;
    // In the other games the close callback stays empty.
    if (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Plumaro)
        close = [root] {
            if (UI::StaticInterfaceLayer* layer = root.get()) layer->BlockerPressed();
        };
    // The price passed here is fixed at opening, while the HC button works out its own when
    // pressed.
    _staticInterfaceLayer->OpenMiniEventWispStatus(
        entity, _miniEventManager->GetCharacterName(), _miniEventManager->GetCharacterDesc(), HurryCost(),
        onEntity([](MiniEventEntityWispController& self, MiniEventEntity& still) { self.HurryHC(still); }),
        onEntity([](MiniEventEntityWispController& self, MiniEventEntity& still) { self.HurryItems(still); }),
        std::move(video), std::move(reward), std::move(faq), _miniEventManager->AnyRewardNews(),
        _playerInventory->IsTutorialStepComplete("WISP_TUT_ORDERS"), std::move(close));
}

bool MiniEventEntityWispController::CanActivate() const {
    return _wispEventManager->Active && _wispEventManager->IsMotherReady();
}

void MiniEventEntityWispController::Activate() {
    _wispEventManager->ClaimWispMother();
}

std::int64_t MiniEventEntityWispController::GetReadyTimestamp() const {
    return _wispEventManager->GetMotherReadyTimestamp();
}

int MiniEventEntityWispController::GetCooldownTime() const {
    return _wispEventManager->GetMotherReadyCooldown();
}

int MiniEventEntityWispController::HurryCost() const {
    // The marker is -1 because 0 can be a real price: callers refuse only below zero, so a free
    // hurry still goes through.
    if (!_wispEventManager->Active || _wispEventManager->IsMotherReady()) return -1;
    return _playerInventory->CalcHCForSeconds(
        static_cast<std::int32_t>(_wispEventManager->TimeUntilMotherReady()));
}

bool MiniEventEntityWispController::HurryHC(MiniEventEntity& entity) {
    // Priced afresh at the press, so time that passed while the panel was open counts. A mother
    // who became ready meanwhile gives -1 and costs nothing.
    const int cost = HurryCost();
    if (cost < 0) return false;
    // A balance equal to the price is enough: 5 HC pays a cost of 5.
    if (_playerInventory->GetHC() < cost) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return false;
    }
    // The charge and the mother's stamp in one call.
    _playerInventory->ModifyHC(-cost,
                               "hurryEntity__" + entity.data.entityType.value_or("") +
                                   " :: id: " + Data::MiniEventTypeName(_miniEventManager->ActiveType()),
                               1);
    _wispEventManager->HurryMother();
    // Logged only after the charge went through. One payment is reported under two event names, so
    // their costs should not be added together.
    if (_analyticsManager != nullptr) {
        const EventParameter parameters[] = {{"SpeciesID", entity.data.speciesIdentifier.value_or("")}};
        AnalyticsExtensions::LogEventHCSink(*_analyticsManager, cost, "MatureEntity", parameters);
        AnalyticsExtensions::LogEventHCSink(*_analyticsManager, cost, "PurchaseMiniEventHurry", {});
    }
    entity.AnnounceHCSpent(cost);
    entity.OnHurry();
    return true;
}

bool MiniEventEntityWispController::HurryItems(MiniEventEntity& entity) {
    // The price itself is ignored here; HurryCost only tells whether a mother is waiting. Both
    // tests come before the item is taken, so a refusal uses up nothing.
    if (_playerInventory->MiniEventGetWispHurryItems() <= 0 || HurryCost() < 0) return false;
    _playerInventory->MiniEventModifyWispHurryItems(-1);
    _wispEventManager->HurryMother();
    entity.OnHurry();
    return true;
}

void MiniEventEntityWispController::HurryVideo(MiniEventEntity& entity) {
    // Takes off a fixed number of seconds, so the mother may still be waiting afterwards, and the
    // panel may have to offer the hurries again.
    _wispEventManager->HurryMother(VIDEO_HURRY_SECONDS_DECREMENT);
    _miniEventManager->LogMiniEventAnalytic("WispMotherVideoHurry", {});
    entity.OnHurry();
    // Reopening also issues a new video ticket, which lets the fresh panel offer another video.
    if (_staticInterfaceLayer->CheckPanelOwner(entity)) OpenStatus(entity);
}

}  // namespace VerrinGamePlatform::Entities::MiniEvent
