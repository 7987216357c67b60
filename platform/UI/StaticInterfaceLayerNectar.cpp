// The panels of the nectar economy: a bee's ability (the bumblebee's and the carpenter bee's, each on
// its own layer), the bee-fly's growth, and a pollen flower's shift. Gated buttons are dropped before
// attaching, so an unavailable hurry is hidden.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Text/Format.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/EntityStatusSlots.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

using Managers::AdPlacement;
using EntitySlots = EntityStatusSlots;

// The slot numbers follow the order in which the actions are handed to
// AttachButtonsToStatusPanelAndQueue: the ability or hurry action first, the video action second.
// Change that order and these four constants must change with it, or labels and prices land on the
// wrong button.
constexpr std::size_t BEE_ABILITY_SLOT = 0;
constexpr std::size_t BEE_ABILITY_VIDEO_SLOT = 1;
constexpr std::size_t POLLEN_HURRY_SLOT = 0;
constexpr std::size_t POLLEN_VIDEO_SLOT = 1;

// The bee-fly's stages 1 to 3 have titles of their own; every other stage shows the species.
const char* BeeFlyStageWord(int stage) {
    // The word is the front part of a localisation key, not display text. A null result means the
    // title comes from the species, which also covers 0, negative stages and anything from 4 up.
    switch (stage) {
        case 1: return "BABY";
        case 2: return "YOUNG";
        case 3: return "TEEN";
        default: return nullptr;
    }
}

// Refused before anything shows: a title that needs the species cannot be made without it.
void CheckBeeFlyRecord(const Data::EntityDataItem& data) {
    // Stage 2 passes without a species because its title needs only the stage word; stage 4
    // without one throws.
    if (BeeFlyStageWord(data.currStage) == nullptr && !data.speciesIdentifier)
        throw eng::ArgumentException("The bee-fly's record has no speciesIdentifier for the title of stage " +
                                     std::to_string(data.currStage) + " (speciesIdentifier)");
}

}  // namespace

// Bees.

eng::Task<> StaticInterfaceLayer::OpenBeeStatus(GameEntity& owner, eng::SceneObject& entityStatusBee,
                                                std::string beeName, bool showAbilityButton, bool abilityReady,
                                                std::string abilityCooldown, std::string abilityDesc,
                                                int abilityStartTime, int abilityWaitTime, Action buttonAction0,
                                                Action videoHurryButton, std::string abilityReadySprite,
                                                std::string abilityRechargeSprite) {
    // The references become eng::Ref handles here because the coroutine suspends, and a plain
    // reference could outlive its object. The strings and actions are moved in by value for the
    // same reason: the caller's copies may be gone when the coroutine resumes.
    return startTask(BeeStatus(eng::Ref<GameEntity>(&owner), eng::Ref<eng::SceneObject>(&entityStatusBee),
                               std::move(beeName), showAbilityButton, abilityReady, std::move(abilityCooldown),
                               std::move(abilityDesc), abilityStartTime, abilityWaitTime, std::move(buttonAction0),
                               std::move(videoHurryButton), std::move(abilityReadySprite),
                               std::move(abilityRechargeSprite)));
}

// Runs in two halves around one wait: first the earlier panel has to leave, then the buttons are
// attached and the panel is filled without suspending again. That is why the handles need testing
// only before and straight after the wait.
eng::Task<> StaticInterfaceLayer::BeeStatus(eng::Ref<GameEntity> owner, eng::Ref<eng::SceneObject> layer,
                                            std::string beeName, bool showAbilityButton, bool abilityReady,
                                            std::string abilityCooldown, std::string abilityDesc,
                                            int abilityStartTime, int abilityWaitTime, Action buttonAction0,
                                            Action videoHurryButton, std::string abilityReadySprite,
                                            std::string abilityRechargeSprite) {
    if (!layer || !owner) co_return;
    // The owner or the layer may be destroyed during the wait, so both are tested again before
    // they are dereferenced below. A false result from the wait also ends the opening, with
    // nothing attached.
    if (!co_await AwaitStatusPanelOut(*layer.get(), *owner.get()) || !layer || !owner) co_return;
    const bool video = EntityVideoHurryAvailable();
    if (!video) videoHurryButton = nullptr;
    // The ability action is moved because this is its last use, while the video action is passed
    // on unmoved since SetUpVideoHurry may still need it further down.
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer.get(), *owner.get(), std::move(buttonAction0), videoHurryButton,
                                           {}, {});
    if (panel == nullptr) co_return;
    InterfaceButton* ability = EntitySlots::Slot(*panel, BEE_ABILITY_SLOT);
    if (ability != nullptr) {
        // Set for both states on each opening, so the button does not keep what an earlier bee
        // left on it. Clearing the updatable matters most for a ready ability, which installs no
        // new one.
        ability->SetInteractable(showAbilityButton);
        // A countdown of an earlier opening must not run on.
        ability->SetUpdatable({});
    }
    EntitySlots::SetText(panel->title, beeName);
    EntitySlots::SetText(panel->description, abilityDesc);
    EntitySlots::SetText(panel->descIconLabel, abilityCooldown);
    EntitySlots::Show(panel->descIcon, true);
    // A hidden ability never counts as recharging. With showAbilityButton false and abilityReady
    // false, the button is inactive, reads ABILITY outside and has an empty inner label, and no
    // countdown starts.
    const bool recharging = showAbilityButton && !abilityReady;
    if (ability != nullptr) {
        if (!recharging) {
            ability->SetExternalLabel(Text("ABILITY"));
            ability->SetInternalLabel(showAbilityButton ? Text("ABILITY_READY") : std::string());
        } else {
            // The video button is set up only during a recharge, as there is no waiting time to
            // shorten otherwise.
            if (InterfaceButton* hurryVideo = EntitySlots::Slot(*panel, BEE_ABILITY_VIDEO_SLOT);
                video && hurryVideo != nullptr)
                SetUpVideoHurry(*hurryVideo, std::move(videoHurryButton), AdPlacement::HURRY_ABILITY);
            ability->SetInteractable(true);
            ability->SetExternalLabel(Text("ABILITY_RECHARGE"));
            // The countdown is kept by the button and runs long after this coroutine has ended, so
            // it holds handles it can test instead of raw pointers.
            const eng::Ref<StaticInterfaceLayer> self(this);
            const eng::Ref<InterfaceButton> counting(ability);
            // The button runs this each frame while it is shown; the panel closes once, when the recharge
            // has run out (also when it had run out before the panel came).
            auto closed = std::make_shared<bool>(false);
            // The flag is shared because the frame callback and the inner completion callback must
            // see the same value; a plain captured bool would give each its own copy.
            ability->SetUpdatable([self, counting, closed, abilityStartTime, abilityWaitTime] {
                InterfaceButton* button = counting.get();
                if (button == nullptr || *closed) return;
                // The remaining time is written to the inner label, replacing the ready text of
                // the other state. On completion the flag is set before the blocker is pressed, so
                // a further call of the updater, even one made while closing, returns early
                // instead of closing twice.
                button->UpdateTimeLeft(button->internalLabel.get(), abilityStartTime, abilityWaitTime,
                                       [self, closed] {
                                           *closed = true;
                                           StaticInterfaceLayer* root = self.get();
                                           if (root == nullptr) return;
                                           root->BlockerPressed();
                                           root->OpenBottomButtons();
                                       });
            });
        }
        // Each state's backing only when one is named; otherwise the button keeps the one it has.
        const std::string backing = abilityReady ? abilityReadySprite : recharging ? abilityRechargeSprite : "";
        // The ready sprite goes by abilityReady alone, so it applies even if showAbilityButton is
        // false. With neither ready nor recharging, the name is empty and the backing stays as it
        // is.
        if (!backing.empty() && _assetLoader != nullptr)
            ability->ChangeBackGroundSprite(_assetLoader->GetButtonSprite(backing));
    }
}

// Starts the shared bee panel on the bumblebee's layer and does not wait for it, so the panel may
// still be pending when this returns. Without the layer nothing opens and the actions are dropped.
void StaticInterfaceLayer::OpenBumbleBeeStatus(GameEntity& owner, std::string beeName, bool showAbilityButton,
                                               bool abilityReady, std::string abilityCooldown,
                                               std::string abilityDesc, int abilityStartTime, int abilityWaitTime,
                                               Action buttonAction0, Action videoHurryButton,
                                               std::string abilityReadySprite, std::string abilityRechargeSprite) {
    if (eng::SceneObject* layer = _entityStatusBumbleBee.get())
        Quorrel::Awaiting::Forget(OpenBeeStatus(owner, *layer, std::move(beeName), showAbilityButton, abilityReady,
                                                std::move(abilityCooldown), std::move(abilityDesc), abilityStartTime,
                                                abilityWaitTime, std::move(buttonAction0), std::move(videoHurryButton),
                                                std::move(abilityReadySprite), std::move(abilityRechargeSprite)));
}

// Differs from the bumblebee's opening only in the layer, so a change to the argument list has to
// be made in both.
void StaticInterfaceLayer::OpenCarpenterBeeStatus(GameEntity& owner, std::string beeName, bool showAbilityButton,
                                                  bool abilityReady, std::string abilityCooldown,
                                                  std::string abilityDesc, int abilityStartTime, int abilityWaitTime,
                                                  Action buttonAction0, Action videoHurryButton,
                                                  std::string abilityReadySprite,
                                                  std::string abilityRechargeSprite) {
    if (eng::SceneObject* layer = _entityStatusCarpenterBee.get())
        Quorrel::Awaiting::Forget(OpenBeeStatus(owner, *layer, std::move(beeName), showAbilityButton, abilityReady,
                                                std::move(abilityCooldown), std::move(abilityDesc), abilityStartTime,
                                                abilityWaitTime, std::move(buttonAction0), std::move(videoHurryButton),
                                                std::move(abilityReadySprite), std::move(abilityRechargeSprite)));
}

// The bee-fly.

void StaticInterfaceLayer::OpenBeeFlyStatus(GameEntity& owner, bool maxStage, int levelsToNextGrowth) {
    // Unlike the bee and pollen panels, this one opens synchronously and does not wait for an
    // earlier panel to leave.
    eng::SceneObject* layer = _entityStatusBeeFly.get();
    if (layer == nullptr) return;
    CheckBeeFlyRecord(owner.data);
    // Four empty actions: this panel offers nothing to press and only reports growth.
    EntityStatusLayerTemplate* panel = AttachButtonsToStatusPanelAndQueue(*layer, owner, {}, {}, {}, {});
    if (panel == nullptr) return;
    // Filled once right away, so the panel has its content before the owner's first update
    // arrives.
    SetUpBeeFlyStatusPanel(owner, *panel, maxStage, levelsToNextGrowth, false);
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    const eng::Ref<GameEntity> beeFly(&owner);
    // maxStage and levelsToNextGrowth are captured as they were at opening, while the stage and
    // nectar are read afresh from the entity's record. An update therefore moves the bar and
    // title, but the growth text keeps its number until the panel is opened again.
    owner.ClaimUpdateHandler(eng::Delegate<>([self, held, beeFly, maxStage, levelsToNextGrowth] {
        StaticInterfaceLayer* root = self.get();
        EntityStatusLayerTemplate* shown = held.get();
        GameEntity* entity = beeFly.get();
        // A closed panel keeps the handler until the next opening replaces it; it refills nothing.
        if (root == nullptr || shown == nullptr || entity == nullptr || !shown->sceneObject().activeInHierarchy())
            return;
        root->SetUpBeeFlyStatusPanel(*entity, *shown, maxStage, levelsToNextGrowth, true);
    }));
}

// Serves both the first fill and each refill. The last parameter is unnamed and ignored, so both
// calls do the same work.
void StaticInterfaceLayer::SetUpBeeFlyStatusPanel(GameEntity& owner, EntityStatusLayerTemplate& panel, bool maxStage,
                                                  int levelsToNextGrowth, bool) {
    const Data::EntityDataItem& data = owner.data;
    // Checked again because the record may have changed since the opening; the title below
    // dereferences speciesIdentifier and relies on this.
    CheckBeeFlyRecord(data);
    // This game's layout; the platform's other games word the growth differently.
    EntitySlots::SetText(panel.description, maxStage
                                                ? Text("BEE_FLY_FULL_GROWTH")
                                                : eng::format(Text("BEE_FLY_GROWTH"), levelsToNextGrowth));
    const char* stageWord = BeeFlyStageWord(data.currStage);
    // Stage 1 looks up BABY_BEEF_FLY, while stage 4 looks up the species identifier itself. The
    // suffix is part of the key and must match the localisation entries exactly.
    EntitySlots::SetText(panel.title, stageWord != nullptr ? Text(std::string(stageWord) + "_BEEF_FLY")
                                                           : Text(*data.speciesIdentifier));
    EntitySlots::SetSprite(panel.panelBacking,
                           maxStage ? panel.backgroundSpriteFancy : panel.backgroundSprite);
    // Stays 0 when there is no reference data, the list is empty or the lookup throws
    // out_of_range. The progress bar is still set up in those cases, with 0 as its target.
    int target = 0;
    if (_reference != nullptr) {
        try {
            const std::vector<int> targets = _reference->GetNectarTargetForEntity(data, owner.storedNectarTarget);
            // Only the first target feeds the bar; further entries are ignored. Exceptions other
            // than out_of_range pass through to the caller.
            if (!targets.empty()) target = targets.front();
        } catch (const std::out_of_range& error) {
            // A stage before the first of the stage table (or past its last) has no target to fill.
            eng::logWarning(std::string("[StaticInterfaceLayer] The bee-fly's bar has no target: ") + error.what());
        }
    }
    SetUpProgressbar(panel, data.currNectar, target, false);
}

// Pollen flowers.

eng::Task<> StaticInterfaceLayer::OpenPollenFlowerStatus(GameEntity& owner, int pollenProduced, int price,
                                                         Action button0, Action button1) {
    return startTask(
        PollenFlowerStatus(eng::Ref<GameEntity>(&owner), pollenProduced, price, std::move(button0), std::move(button1)));
}

eng::Task<> StaticInterfaceLayer::PollenFlowerStatus(eng::Ref<GameEntity> owner, int pollenProduced, int price,
                                                     Action button0, Action button1) {
    // The layer is held through a handle from the start, so the test after the wait can tell
    // whether it still exists.
    const eng::Ref<eng::SceneObject> layer(_entityStatusPollenFlower.get());
    if (!layer || !owner) co_return;
    if (!co_await AwaitStatusPanelOut(*layer.get(), *owner.get()) || !layer || !owner) co_return;
    const bool video = EntityVideoHurryAvailable();
    // The two gates are independent, so either button can be offered without the other. Both must
    // come before the attaching, which takes the actions as they are at that moment.
    if (!video) button1 = nullptr;
    if (!HcHurryButtonEnabled()) button0 = nullptr;
    // Both actions are passed unmoved because the video setup and the spend protection take them
    // over afterwards.
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer.get(), *owner.get(), button0, button1, {}, {});
    if (panel == nullptr) co_return;
    EntitySlots::SetText(panel->title, Text("POLLEN_FLOWER"));
    EntitySlots::SetText(panel->description, eng::format(Text("FLOWER_GROWING"), pollenProduced));
    InterfaceButton* hurry = EntitySlots::Slot(*panel, POLLEN_HURRY_SLOT);
    if (hurry != nullptr) hurry->SetCostLabel(price);
    if (InterfaceButton* skip = EntitySlots::Slot(*panel, POLLEN_VIDEO_SLOT); video && skip != nullptr)
        SetUpVideoHurry(*skip, std::move(button1), AdPlacement::HURRY_POLLEN_FLOWER);
    // Comes after the video setup, so a panel without a hurry slot still gets a working video
    // button.
    if (hurry == nullptr) co_return;
    // The hurry action goes through spend protection because it costs the price shown on the
    // button.
    SetUpSpendProtection(std::move(button0), *hurry);
    // Needed when the same panel is opened again after a paid hurry, since the end action below
    // leaves this button disabled.
    hurry->SetInteractable(true);
    // The end action runs later, when the panel may be gone, hence the handle. It disables both
    // slots, because the video would hurry the same growth that has just been paid for.
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // A paid hurry cannot be repeated from the same panel.
    hurry->AddOnProtectionEndAction([held] {
        if (EntityStatusLayerTemplate* shown = held.get()) {
            EntitySlots::SetInteractable(*shown, POLLEN_HURRY_SLOT, false);
            EntitySlots::SetInteractable(*shown, POLLEN_VIDEO_SLOT, false);
        }
    });
}

}  // namespace VerrinGamePlatform::UI
