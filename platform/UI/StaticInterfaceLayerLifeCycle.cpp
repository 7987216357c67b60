// The panels of the egg, the caterpillar and pupa, and the incubator; each on the shared status-panel
// machinery. Gated buttons are dropped before attaching, so an unavailable hurry is hidden.
#include <algorithm>
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/StatusPanelSlots.h"

namespace VerrinGamePlatform::UI {

namespace {

using Managers::AdPlacement;

// A slot the panel does not have is passed over, so callers need not check for it.
void ShowSlot(EntityStatusLayerTemplate& panel, std::size_t index, bool shown) {
    if (InterfaceButton* button = StatusPanelSlots::Slot(panel, index))
        button->sceneObject().setActive(shown);
}

// A label missing from the panel is skipped in the same way.
void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace

// Translates the entity's name into its type and looks for that type in the tutorial's list. A
// name without a known type is never blocked, and the null test must stay ahead of the search,
// which dereferences the type.
bool StaticInterfaceLayer::IsBlockedByTutorial(const std::string& entityName) const {
    const std::string* type = Constants::VerrinConstants::entityTypes().find(entityName);
    return type != nullptr && std::find(_blockingStatusByTutorial.begin(), _blockingStatusByTutorial.end(), *type) !=
                                  _blockingStatusByTutorial.end();
}

void StaticInterfaceLayer::SetUpVideoHurry(InterfaceButton& button, Action onSuccess, Managers::AdPlacement placement,
                                           bool isMiniEventPrimaryButton, bool skipRecordingWatch) {
    const Data::RewardVideoBucket* videos = _playerInventory != nullptr ? _playerInventory->RewardVideoData() : nullptr;
    // A missing inventory, bucket or quantity counts as no ad tokens.
    const int adTokens = videos != nullptr ? videos->AdTokenQuantity.value_or(0) : 0;
    button.SetUpVideoHurryButton(std::move(onSuccess), rewardVideoManager, _assetLoader, adTokens, placement, {},
                                 isMiniEventPrimaryButton, false, skipRecordingWatch, false);
}

// While no check has been set, the answer is no, so the video hurry stays off until one is
// supplied.
bool StaticInterfaceLayer::EntityVideoHurryAvailable() const {
    return EntityCanUseVideoHurryCheck && EntityCanUseVideoHurryCheck();
}

void StaticInterfaceLayer::OpenEggStatus(GameEntity& owner, const std::string& title, int hurryCost, Action button0,
                                         Action button1) {
    // Passes an empty description, which makes the full form hide the description row.
    OpenEggStatus(owner, title, "", hurryCost, std::move(button0), std::move(button1));
}

void StaticInterfaceLayer::OpenEggStatus(GameEntity& owner, const std::string& title, const std::string& description,
                                         int hurryCost, Action button0, Action button1) {
    eng::SceneObject* layer = _entityStatusEgg.get();
    if (layer == nullptr) return;
    const bool video = EntityVideoHurryAvailable();
    const bool hc = HcHurryButtonEnabled();
    // Gating works by emptying the action: from here on, an empty action stands both for one the
    // caller did not give and for one that is not available now.
    if (!hc) button0 = nullptr;
    if (!video) button1 = nullptr;
    // Noted after the gating, but before button0 is moved into the spend protection further down.
    const bool hasHurry = static_cast<bool>(button0);
    // The actions are copied here, not moved, because the video set-up and the spend protection
    // below each need theirs again.
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer, owner, button0, button1, {}, {});
    if (panel == nullptr) return;
    // Runs after the attach, so the video set-up has the last word on slot 1. Without the video
    // hurry the button keeps what the attach gave it.
    if (InterfaceButton* hurryVideo = StatusPanelSlots::Slot(*panel, 1); video && hurryVideo != nullptr)
        SetUpVideoHurry(*hurryVideo, std::move(button1), AdPlacement::HURRY_EGG);
    ShowSlot(*panel, 0, hc && hasHurry);
    SetText(panel->title, title);
    // The row is hidden as a whole for an empty description, so it takes no space for a blank
    // text.
    if (eng::SceneObject* row = panel->descContainer.get()) row->setActive(!description.empty());
    SetText(panel->description, description);
    InterfaceButton* hurry = StatusPanelSlots::Slot(*panel, 0);
    if (hurry == nullptr) return;
    hurry->SetCostLabel(hurryCost);
    SetUpSpendProtection(std::move(button0), *hurry);
    // Set at each opening, because the action below leaves the button disabled once a hurry has
    // been bought.
    hurry->SetInteractable(hc);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // After the purchase the HC hurry stays visible but disabled, and the video hurry disappears,
    // so the same egg cannot be hurried a second time by the other button. The panel is reached
    // through a Ref, as it may be gone by then.
    hurry->AddOnProtectionEndAction([held] {
        EntityStatusLayerTemplate* shown = held.get();
        if (shown == nullptr) return;
        if (InterfaceButton* spent = StatusPanelSlots::Slot(*shown, 0)) spent->SetInteractable(false);
        ShowSlot(*shown, 1, false);
    });
}

// The title is taken by value because the coroutine can be suspended before using it; a reference
// to the caller's string might not live that long.
eng::Task<> StaticInterfaceLayer::OpenCaterpillarStatus(GameEntity& owner, bool canMove, std::string title,
                                                        int stage, int maxStage, int hurryCost, Action button0,
                                                        Action button1, Action button2, bool isPupa, Action button3) {
    const eng::Ref<eng::SceneObject> layer(_entityStatusCaterpillarPupa.get());
    // The owner arrives as a plain reference, so a Ref is made before the wait. After the wait it
    // is this Ref that is tested and used.
    const eng::Ref<GameEntity> heldOwner(&owner);
    if (!layer) co_return;
    if (!co_await AwaitStatusPanelOut(*layer.get(), owner) || !layer || !heldOwner) co_return;
    const bool video = EntityVideoHurryAvailable();
    if (!video) button1 = nullptr;
    if (!HcHurryButtonEnabled()) button0 = nullptr;
    // The move and extra buttons are not gated: these flags depend only on whether the caller gave
    // an action.
    const bool hasMove = static_cast<bool>(button2);
    const bool hasExtra = static_cast<bool>(button3);
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer.get(), *heldOwner.get(), button0, button1, button2, button3);
    if (panel == nullptr) co_return;
    InterfaceButton* hurry = StatusPanelSlots::Slot(*panel, 0);
    if (hurry != nullptr) hurry->SetCostLabel(hurryCost);
    SetText(panel->title, title);
    SetUpProgressbar(*panel, stage, maxStage, false);
    // A pupa cannot be moved, so slot 2 is hidden for it even when a move action was given.
    ShowSlot(*panel, 2, !isPupa);
    // Only a button with an action follows canMove; otherwise its interactable state is left to
    // the attach.
    if (hasMove)
        if (InterfaceButton* move = StatusPanelSlots::Slot(*panel, 2)) move->SetInteractable(canMove);
    if (InterfaceButton* hurryVideo = StatusPanelSlots::Slot(*panel, 1); video && hurryVideo != nullptr)
        SetUpVideoHurry(*hurryVideo, std::move(button1), AdPlacement::HURRY_CATERPILLAR);
    if (hurry != nullptr) {
        // The panel serves both stages, and a hurry bought for a pupa leaves this button disabled,
        // so it has to be enabled again here.
        hurry->SetInteractable(true);
        SetUpSpendProtection(std::move(button0), *hurry);
        const eng::Ref<EntityStatusLayerTemplate> held(panel);
        // A hurry cannot be bought twice while the panel updates.
        hurry->AddOnProtectionEndAction([held, isPupa] {
            EntityStatusLayerTemplate* shown = held.get();
            if (shown == nullptr) return;
            // A pupa's hurry button stays in place, disabled, while a caterpillar's is hidden. The
            // video hurry is hidden in both cases.
            if (isPupa) {
                if (InterfaceButton* spent = StatusPanelSlots::Slot(*shown, 0)) spent->SetInteractable(false);
            } else {
                ShowSlot(*shown, 0, false);
            }
            ShowSlot(*shown, 1, false);
        });
    }
    // Only ever shows the extra button; without an extra action, slot 3 stays as the attach left
    // it.
    if (hasExtra) ShowSlot(*panel, 3, true);
}

// Only queues the layer that OpenCaterpillarStatus also uses; no buttons, title or progress are
// set here.
void StaticInterfaceLayer::OpenPupaStatus(GameEntity& owner) {
    SetQueuedLayer(_entityStatusCaterpillarPupa.get(), std::nullopt, &owner);
}

// Opens at once, without waiting for another panel to leave. The last two flags have no names
// because the body does not use them.
void StaticInterfaceLayer::OpenIncubatorStatus(GameEntity& owner, bool underMaxPop, Action button0, Action button1,
                                               std::optional<eng::Vector3> panPosition, bool, bool) {
    // Comes first, so a blocked incubator neither queues a panel nor sends the open message.
    if (IsBlockedByTutorial("TYPE_INCUBATOR")) return;
    eng::SceneObject* layer = _entityStatusIncubator.get();
    if (layer == nullptr) return;
    // Noted before button0 is moved into the attach call, since the description below depends on
    // it.
    const bool hasAttract = static_cast<bool>(button0);
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer, owner, std::move(button0), std::move(button1), {}, {}, panPosition);
    if (panel == nullptr) return;
    // Falls back to the key itself when there is no localisation provider.
    const auto text = [this](const std::string& key) {
        return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
    };
    SetText(panel->title, text("INCUBATOR_TITLE"));
    // At the population limit the button stays but cannot be pressed. The description follows the
    // same flag: INCUBATOR_READY below the limit, INCUBATOR_MAX_POP at it, and an empty text when
    // no action was given.
    if (InterfaceButton* attract = StatusPanelSlots::Slot(*panel, 0)) attract->SetInteractable(underMaxPop);
    // The summon-item flags only change the texts of a game with summon items; this one has none.
    SetText(panel->description,
            !hasAttract ? std::string() : text(underMaxPop ? "INCUBATOR_READY" : "INCUBATOR_MAX_POP"));
    // Sent once the panel is filled, with the layer's name, so listeners can tell which panel
    // opened. The early returns above send nothing.
    Managers::MessagePost<std::string>::Instance().Broadcast(Managers::MessageIDs::OnEntityStatusOpen, layer->name());
}

}  // namespace VerrinGamePlatform::UI
