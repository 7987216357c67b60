// The panel of a decoration slot: a locked slot offers to uncover it, an unlocked one to choose or change
// its decoration and, for a decoration with an ability, to use it or, while it recharges, to watch a
// video; the recharge counts down on the ability button each frame and closes the panel at its end.
#include <memory>
#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/StatusPanelSlots.h"

namespace VerrinGamePlatform::UI {

namespace {

using Slots = StatusPanelSlots;

// The numbers follow the order in which OpenDecoration hands over the actions: buttonAction0 to
// buttonAction3 for slots 0 to 3, the video action for slot 4 and buttonAction5 for slot 5.
constexpr std::size_t CHANGE_SLOT = 0;
constexpr std::size_t UNCOVER_SC_SLOT = 2;
constexpr std::size_t ABILITY_SLOT = 3;
constexpr std::size_t VIDEO_SLOT = 4;
constexpr std::size_t UNCOVER_HC_SLOT = 5;

void ShowImage(const eng::Ref<eng::Image>& image, bool shown) {
    if (eng::Image* picture = image.get()) picture->sceneObject().setActive(shown);
}

// The ability button's outer and inner labels.
void AbilityLabels(EntityStatusLayerTemplate& panel, const std::string& outer, const std::string& inner) {
    // The two labels are written together, so an empty inner text wipes a countdown or ready text
    // left from before.
    if (InterfaceButton* ability = Slots::Slot(panel, ABILITY_SLOT)) {
        ability->SetExternalLabel(outer);
        ability->SetInternalLabel(inner);
    }
}

}  // namespace

// Carries the arguments of both OpenDecorationStatus forms into the one coroutine. Both forms fill
// it by position, so a new or moved member has to be matched in the two brace lists, where
// neighbouring ints, bools and strings could change places without a compile error.
struct StaticInterfaceLayer::DecorationOpening {
    // Set by the form that takes two prices. When false, the HC costs are 0, buttonAction5 is
    // empty and the HC button gets neither an action nor a price.
    bool twoPrice = false;
    bool slotLocked = false;
    int unlockCostSC = 0, unlockCostHC = 0, originalUnlockCostSC = 0, originalUnlockCostHC = 0;
    std::string decorName, decorID;
    bool showAbilityButton = false, abilityReady = false;
    std::string decorAbilityCooldown, decorAbilityDesc;
    int abilityStartTime = 0, abilityWaitTime = 0;
    std::string abilityErrorText;
    // OpenDecoration may clear the video action before the buttons are attached; the other actions
    // stay as given.
    Action buttonAction0, buttonAction1, buttonAction2, buttonAction3, buttonAction5, videoHurryButton;
    bool hasAbility = false;
    std::string abilityReadySprite, abilityRechargeSprite;
};

// This is a plain function that starts the coroutine. Everything the caller passed is moved into a
// shared bundle and the owner is wrapped in a Ref first, so nothing in the coroutine depends on
// the caller's arguments staying alive.
eng::Task<> StaticInterfaceLayer::OpenDecorationStatus(
    GameEntity& owner, bool slotLocked, int unlockCostSC, int unlockCostHC, std::string decorName,
    int originalUnlockCostSC, int originalUnlockCostHC, std::string decorID, bool showAbilityButton,
    bool abilityReady, std::string decorAbilityCooldown, std::string decorAbilityDesc, int abilityStartTime,
    int abilityWaitTime, std::string abilityErrorText, Action buttonAction0, Action buttonAction1,
    Action buttonAction2, Action buttonAction3, Action buttonAction5, Action videoHurryButton, bool hasAbility,
    std::string abilityReadySprite, std::string abilityRechargeSprite) {
    auto opening = std::make_shared<DecorationOpening>(DecorationOpening{
        true, slotLocked, unlockCostSC, unlockCostHC, originalUnlockCostSC, originalUnlockCostHC,
        std::move(decorName), std::move(decorID), showAbilityButton, abilityReady, std::move(decorAbilityCooldown),
        std::move(decorAbilityDesc), abilityStartTime, abilityWaitTime, std::move(abilityErrorText),
        std::move(buttonAction0), std::move(buttonAction1), std::move(buttonAction2), std::move(buttonAction3),
        std::move(buttonAction5), std::move(videoHurryButton), hasAbility, std::move(abilityReadySprite),
        std::move(abilityRechargeSprite)});
    return startTask(OpenDecoration(eng::Ref<GameEntity>(&owner), std::move(opening)));
}

// The one-price form uses the same path: its cost goes into the SC fields, the HC costs become 0
// and buttonAction5 stays empty.
eng::Task<> StaticInterfaceLayer::OpenDecorationStatus(
    GameEntity& owner, bool slotLocked, int unlockCost, std::string decorName, int originalUnlockCost,
    std::string decorID, bool showAbilityButton, bool abilityReady, std::string decorAbilityCooldown,
    std::string decorAbilityDesc, int abilityStartTime, int abilityWaitTime, std::string abilityErrorText,
    Action buttonAction0, Action buttonAction1, Action buttonAction2, Action buttonAction3, Action videoHurryButton,
    bool hasAbility, std::string abilityReadySprite, std::string abilityRechargeSprite) {
    auto opening = std::make_shared<DecorationOpening>(DecorationOpening{
        false, slotLocked, unlockCost, 0, originalUnlockCost, 0, std::move(decorName), std::move(decorID),
        showAbilityButton, abilityReady, std::move(decorAbilityCooldown), std::move(decorAbilityDesc),
        abilityStartTime, abilityWaitTime, std::move(abilityErrorText), std::move(buttonAction0),
        std::move(buttonAction1), std::move(buttonAction2), std::move(buttonAction3), {},
        std::move(videoHurryButton), hasAbility, std::move(abilityReadySprite), std::move(abilityRechargeSprite)});
    return startTask(OpenDecoration(eng::Ref<GameEntity>(&owner), std::move(opening)));
}

// Both parameters are taken by value, so the coroutine has its own hold on them across the wait.
eng::Task<> StaticInterfaceLayer::OpenDecoration(eng::Ref<GameEntity> owner, std::shared_ptr<DecorationOpening> o) {
    // The tutorial is asked first, before any panel is awaited or changed.
    if (IsBlockedByTutorial("TYPE_DECORATIONSLOT")) co_return;
    const eng::Ref<eng::SceneObject> layer(_entityStatusDecoration.get());
    if (!layer || !owner) co_return;
    // The layer and the owner are tested again after the wait, as either may have gone in the
    // meantime.
    if (!co_await AwaitStatusPanelOut(*layer.get(), *owner.get()) || !layer || !owner) co_return;
    // Asked once, after the wait, and passed on later, so attaching the button and setting up its
    // video rest on the same answer.
    const bool video = EntityVideoHurryAvailable();
    // This has to come before the attach call, which then receives an empty action for the video
    // slot. A locked slot has no recharge to hurry, even when a video is available.
    if (!video || o->slotLocked) o->videoHurryButton = nullptr;
    // The actions are copied here, not moved, because the ability click, the HC spend protection
    // and the video setup still need theirs below.
    EntityStatusLayerTemplate* panel = AttachButtonsToStatusPanelAndQueue(
        *layer.get(), *owner.get(), o->buttonAction0, o->buttonAction1, o->buttonAction2, o->buttonAction3,
        std::nullopt, o->videoHurryButton, o->twoPrice ? o->buttonAction5 : Action());
    if (panel == nullptr) co_return;

    if (InterfaceButton* ability = Slots::Slot(*panel, ABILITY_SLOT)) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<InterfaceButton> held(ability);
        // A disabled-looking ability button still answers: with the reason it cannot be used.
        Slots::ReplaceClick(
            *ability,
            [self, held, use = o->buttonAction3, show = o->showAbilityButton, error = o->abilityErrorText] {
                // The choice is fixed at the opening by showAbilityButton. When it is true the
                // tooltip is never reached, even if no action was given.
                if (show) {
                    if (use) use();
                    return;
                }
                StaticInterfaceLayer* root = self.get();
                InterfaceButton* tapped = held.get();
                if (root != nullptr && tapped != nullptr)
                    root->CreateToolTip(tapped->sceneObject(), error, {0.0f, 0.0f}, false);
            },
            [self] {
                if (StaticInterfaceLayer* root = self.get()) root->PlayGenericButtonAudio();
            });
    }
    // Only the HC button gets spend protection here. It is set up before the locked branch
    // returns, since that branch is the one that shows the button.
    if (o->twoPrice)
        if (InterfaceButton* hc = Slots::Slot(*panel, UNCOVER_HC_SLOT)) SetUpSpendProtection(o->buttonAction5, *hc);

    if (o->slotLocked) {
        if (o->twoPrice)
            OpenSlotLockedStatus(*panel, o->unlockCostSC, o->originalUnlockCostSC, o->unlockCostHC,
                                 o->originalUnlockCostHC);
        else
            OpenSlotLockedStatus(*panel, o->unlockCostSC, o->originalUnlockCostSC);
        // A locked slot ends here, so none of the ability, change or countdown setup runs for it.
        co_return;
    }
    OpenSlotUnLockedStatus(*panel, o->decorName, o->decorID, o->showAbilityButton, o->abilityReady,
                           o->decorAbilityCooldown, o->decorAbilityDesc, o->abilityStartTime, o->abilityWaitTime,
                           video, o->videoHurryButton, o->hasAbility, o->abilityReadySprite,
                           o->abilityRechargeSprite);
}

// The two-price form lets the one-price form set the texts and the SC button, then adds the HC
// button on top. A change to the common part belongs in the one-price form.
void StaticInterfaceLayer::OpenSlotLockedStatus(EntityStatusLayerTemplate& panel, int unlockCostSC,
                                                int originalUnlockCostSC, int unlockCostHC,
                                                int originalUnlockCostHC) {
    OpenSlotLockedStatus(panel, unlockCostSC, originalUnlockCostSC);
    if (InterfaceButton* hc = Slots::Slot(panel, UNCOVER_HC_SLOT)) {
        hc->sceneObject().setActive(true);
        hc->SetCostLabel(unlockCostHC, originalUnlockCostHC);
    }
}

void StaticInterfaceLayer::OpenSlotLockedStatus(EntityStatusLayerTemplate& panel, int unlockCost,
                                                int originalUnlockCost) {
    Slots::SetText(panel.title, Text("DECOR_SLOT"));
    Slots::SetText(panel.description, TextFormat("DECORATION_UNCOVER", Text("SC_STRING")));
    // There is nothing to change or use until the slot is uncovered, so both buttons are hidden,
    // whatever an earlier opening showed.
    Slots::Show(panel, CHANGE_SLOT, false);
    Slots::Show(panel, ABILITY_SLOT, false);
    if (InterfaceButton* sc = Slots::Slot(panel, UNCOVER_SC_SLOT)) {
        sc->sceneObject().setActive(true);
        // The price to pay comes first and the original price second.
        sc->SetCostLabel(unlockCost, originalUnlockCost);
    }
    // Hiding the button does not clear its per-frame action. Emptying it ends a countdown left
    // from an earlier opening, which could otherwise close this panel.
    if (InterfaceButton* ability = Slots::Slot(panel, ABILITY_SLOT)) ability->SetUpdatable({});
    ShowImage(panel.descIcon, false);
}

// The steps build on one another: common button states first, then the empty or occupied content,
// and last the hasAbility check, which overrides what the content step showed. Moving that check
// up would let the ability icon come back for a decoration without an ability.
void StaticInterfaceLayer::OpenSlotUnLockedStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                                  const std::string& decorID, bool showAbilityButton,
                                                  bool abilityReady, const std::string& decorAbilityCooldown,
                                                  const std::string& decorAbilityDesc, int abilityStartTime,
                                                  int abilityWaitTime, bool showVideoHurryButton,
                                                  Action videoHurryButton, bool hasAbility,
                                                  const std::string& abilityReadySprite,
                                                  const std::string& abilityRechargeSprite) {
    // The reverse of the locked form: both uncover buttons may still be visible from an earlier
    // opening.
    Slots::Show(panel, UNCOVER_SC_SLOT, false);
    Slots::Show(panel, UNCOVER_HC_SLOT, false);
    if (InterfaceButton* change = Slots::Slot(panel, CHANGE_SLOT)) {
        // Needed on each opening, because the click handler below turns the button off.
        change->SetInteractable(true);
        change->sceneObject().setActive(true);
        // The change is asked for once per opening.
        if (eng::Button* button = change->Button())
            button->onClick.add(eng::Delegate<>([held = eng::Ref<InterfaceButton>(change)] {
                if (InterfaceButton* pressed = held.get()) pressed->SetInteractable(false);
            }));
    }
    if (InterfaceButton* ability = Slots::Slot(panel, ABILITY_SLOT)) {
        // The button is first switched fully on and then given the state from showAbilityButton,
        // so the result does not depend on how the last opening left it.
        ability->SetInteractable(true);
        ability->SetInteractable(showAbilityButton, true);
        // The old countdown is removed before the content step, which installs a new one only if
        // the ability is recharging. Clearing it afterwards would stop the new one.
        ability->SetUpdatable({});
    }
    // A first value only. With showAbilityButton false and a decoration in place, the icon is
    // hidden here, shown again by OpenNoAbilityDecorationStatus, and stays visible if hasAbility
    // is true; if it is false, the final check hides it.
    ShowImage(panel.descIcon, showAbilityButton);
    // An empty decorID means that nothing is placed in the slot.
    if (decorID.empty()) {
        OpenEmptySlotStatus(panel);
    } else {
        OpenOccupiedSlotStatus(panel, decorName, showAbilityButton, abilityReady, decorAbilityCooldown,
                               decorAbilityDesc, abilityStartTime, abilityWaitTime, showVideoHurryButton,
                               std::move(videoHurryButton), abilityReadySprite, abilityRechargeSprite);
    }
    if (!hasAbility) {
        ShowImage(panel.descIcon, false);
        Slots::Show(panel, ABILITY_SLOT, false);
    }
}

// With no decoration there is no ability to offer, so the button is hidden even when hasAbility is
// true.
void StaticInterfaceLayer::OpenEmptySlotStatus(EntityStatusLayerTemplate& panel) {
    Slots::SetText(panel.title, Text("DECORATION_SPOT"));
    Slots::SetText(panel.description, Text("DECORATION_PLACE_HERE"));
    Slots::Show(panel, ABILITY_SLOT, false);
}

void StaticInterfaceLayer::OpenOccupiedSlotStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                                  bool showAbilityButton, bool abilityReady,
                                                  const std::string& decorAbilityCooldown,
                                                  const std::string& decorAbilityDesc, int abilityStartTime,
                                                  int abilityWaitTime, bool showVideoHurryButton,
                                                  Action videoHurryButton, const std::string& abilityReadySprite,
                                                  const std::string& abilityRechargeSprite) {
    // Both branches write the title, description and cooldown; only the first looks at readiness
    // and can start a countdown.
    if (showAbilityButton)
        OpenAbilityDecorationStatus(panel, decorName, abilityReady, decorAbilityCooldown, decorAbilityDesc,
                                    abilityStartTime, abilityWaitTime, showVideoHurryButton,
                                    std::move(videoHurryButton));
    else
        OpenNoAbilityDecorationStatus(panel, decorName, decorAbilityCooldown, decorAbilityDesc);
    // The backing depends on readiness alone, so it is also chosen when the ability cannot be used
    // and the other branch ran.
    const std::string& backing = abilityReady ? abilityReadySprite : abilityRechargeSprite;
    // An empty sprite name or an absent loader leaves the button's present background in place.
    if (backing.empty() || _assetLoader == nullptr) return;
    if (InterfaceButton* ability = Slots::Slot(panel, ABILITY_SLOT))
        ability->ChangeBackGroundSprite(_assetLoader->GetButtonSprite(backing));
}

void StaticInterfaceLayer::OpenNoAbilityDecorationStatus(EntityStatusLayerTemplate& panel,
                                                         const std::string& decorName,
                                                         const std::string& decorAbilityCooldown,
                                                         const std::string& decorAbilityDesc) {
    Slots::SetText(panel.title, decorName);
    Slots::SetText(panel.description, decorAbilityDesc);
    Slots::SetText(panel.descIconLabel, decorAbilityCooldown);
    // Turns the icon back on after OpenSlotUnLockedStatus has hidden it for showAbilityButton
    // false, so the cooldown label written above has its icon.
    ShowImage(panel.descIcon, true);
    AbilityLabels(panel, Text("ABILITY"), "");
}

void StaticInterfaceLayer::OpenAbilityDecorationStatus(EntityStatusLayerTemplate& panel, const std::string& decorName,
                                                       bool abilityReady, const std::string& decorAbilityCooldown,
                                                       const std::string& decorAbilityDesc, int abilityStartTime,
                                                       int abilityWaitTime, bool showVideoHurryButton,
                                                       Action videoHurryButton) {
    Slots::SetText(panel.title, decorName);
    Slots::SetText(panel.description, decorAbilityDesc);
    Slots::SetText(panel.descIconLabel, decorAbilityCooldown);
    // The ready case sets labels only; the other case also needs the start and wait times and the
    // video action.
    if (abilityReady)
        OpenAbilityReadyDecorationStatus(panel);
    else
        OpenAbilityNotReadyDecorationStatus(panel, abilityStartTime, abilityWaitTime, showVideoHurryButton,
                                            std::move(videoHurryButton));
}

void StaticInterfaceLayer::OpenAbilityReadyDecorationStatus(EntityStatusLayerTemplate& panel) {
    // The ready text stays put because the per-frame action was emptied in OpenSlotUnLockedStatus
    // and no new one is set here.
    AbilityLabels(panel, Text("ABILITY"), Text("ABILITY_READY"));
}

void StaticInterfaceLayer::OpenAbilityNotReadyDecorationStatus(EntityStatusLayerTemplate& panel, int abilityStartTime,
                                                               int abilityWaitTime, bool showVideoHurryButton,
                                                               Action videoHurryButton) {
    // The video is set up only if the slot exists, videos are available and an action was given.
    // The ability countdown below runs either way.
    if (InterfaceButton* hurry = Slots::Slot(panel, VIDEO_SLOT); hurry != nullptr && showVideoHurryButton &&
                                                                 videoHurryButton)
        SetUpVideoHurry(*hurry, std::move(videoHurryButton), Managers::AdPlacement::HURRY_ABILITY);
    InterfaceButton* ability = Slots::Slot(panel, ABILITY_SLOT);
    if (ability == nullptr) return;
    ability->SetInteractable(true);
    // Only the outer label is set. The inner one belongs to the countdown, which receives it on
    // each update.
    ability->SetExternalLabel(Text("ABILITY_RECHARGE"));
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<InterfaceButton> held(ability);
    // Once the recharge has run out the panel closes, once: the button goes on updating until the
    // panel has slid away.
    auto closed = std::make_shared<bool>(false);
    const Action close = [self, closed] {
        StaticInterfaceLayer* root = self.get();
        // If the interface layer is already gone, nothing happens and the flag stays false.
        if (*closed || root == nullptr) return;
        *closed = true;
        // The flag is already set at this point, so a further update arriving during these two
        // calls finds the work done.
        root->BlockerPressed();
        root->OpenBottomButtons();
    };
    // The action replaces the empty one set earlier and stays until another opening replaces it.
    // It captures the times by value and checks the button on each update, since it outlives this
    // call.
    ability->SetUpdatable([held, abilityStartTime, abilityWaitTime, close] {
        if (InterfaceButton* counting = held.get())
            counting->UpdateTimeLeft(counting->internalLabel.get(), abilityStartTime, abilityWaitTime, close);
    });
}

}  // namespace VerrinGamePlatform::UI
