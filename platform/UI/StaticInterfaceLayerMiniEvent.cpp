// The panels of the timed mini events: the garden event's character, the wisp mother and a wild wisp
// baby with its capture goal. The character panels are queued for their owner and filled at once; the
// wisp baby's waits for another wisp's panel to slide out first.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IRewardVideoManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/EntityStatusSlots.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventWispCaptureBonusPanel.h"
#include "platform/Utilities/StringUtils.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

using Managers::AdPlacement;
using Managers::MessageIDs;
using EntitySlots = EntityStatusSlots;

// Wisp mother.
constexpr std::size_t MOTHER_HC_SLOT = 0, MOTHER_ITEMS_SLOT = 1, MOTHER_VIDEO_SLOT = 2, MOTHER_REWARD_SLOT = 3,
                      MOTHER_FAQ_SLOT = 4, MOTHER_CLOSE_SLOT = 5;
// Garden character.
constexpr std::size_t GARDEN_VIDEO_SLOT = 0, GARDEN_SLOT = 1, GARDEN_SEEDS_SLOT = 2, GARDEN_FAQ_SLOT = 3;
// Wisp baby.
constexpr std::size_t WISP_TRY_SLOT = 0, WISP_HC_SLOT = 1, WISP_NET_SLOT = 2, WISP_VIDEO_SLOT = 3,
                      WISP_INFO_SLOT = 5;

// Accepts a null layer, so callers can pass a reference's pointer straight in and make one test on
// the result.
EntityStatusLayerTemplate* TemplateOf(eng::SceneObject* layer) {
    return layer != nullptr ? layer->getComponentInChildren<EntityStatusLayerTemplate>(true) : nullptr;
}

// A goal's reward: an item id, optionally "_" and a quantity.
using RewardParts = Utilities::StringUtils::ItemStringParts;
RewardParts SplitReward(const std::string& reward) { return Utilities::StringUtils::SplitItemString(reward); }

// A template may come without a bar, which is then skipped. It is the bar's scene object that is
// switched, not the slider's value.
void ShowProgress(EntityStatusLayerTemplate& panel, bool shown) {
    if (eng::Slider* bar = panel.progressbar.get()) bar->sceneObject().setActive(shown);
}

std::string Count(std::int32_t count) { return std::to_string(count); }

}  // namespace

// The garden character.

void StaticInterfaceLayer::OpenMiniEventGardenStatus(GameEntity& owner, const std::string& title, Action videoAction,
                                                     Action gardenAction, Action getSeedClaimAction, Action faqAction,
                                                     bool canHurry, bool gardenNews, bool faqNews) {
    // A root without this panel ignores the request. Nothing has been queued or broadcast at this
    // point.
    eng::SceneObject* layer = _entityStatusMiniEventGarden.get();
    if (layer == nullptr) return;
    // Queued with its owner before it is filled. The filling below runs in the same call, with no
    // suspension between the two.
    SetQueuedLayer(layer, std::nullopt, &owner);
    EntityStatusLayerTemplate* panel = TemplateOf(layer);
    if (panel == nullptr) return;
    // Undoes the disabling done by thenDisable during an earlier opening. The panel is reused, so
    // without this the three buttons would stay dead the second time.
    for (std::size_t slot : {GARDEN_VIDEO_SLOT, GARDEN_SLOT, GARDEN_SEEDS_SLOT})
        EntitySlots::SetInteractable(*panel, slot, true);
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // Asked at opening and again on each click, so it is a function and not a stored result. A
    // missing check or a missing root counts as not ready.
    const auto videoReady = [self] {
        const StaticInterfaceLayer* root = self.get();
        return root != nullptr && root->MiniEventCanUsePrimaryVideoHurryCheck &&
               root->MiniEventCanUsePrimaryVideoHurryCheck();
    };
    // canHurry is tested first, so the video check is not called when hurrying is ruled out
    // anyway.
    const bool video = canHurry && videoReady();
    EntitySlots::Show(*panel, GARDEN_VIDEO_SLOT, video);
    if (InterfaceButton* hurry = EntitySlots::Slot(*panel, GARDEN_VIDEO_SLOT); video && hurry != nullptr)
        SetUpVideoHurry(
            *hurry,
            [held, videoReady, videoAction = std::move(videoAction)] {
                // The button's visibility is updated before the action runs, because the action
                // may close the panel. The template is tested, since it can be gone at the time of
                // the click.
                if (EntityStatusLayerTemplate* shown = held.get())
                    EntitySlots::Show(*shown, GARDEN_VIDEO_SLOT, videoReady());
                if (videoAction) videoAction();
            },
            AdPlacement::DEFAULT_VIDEO_WHEEL, true);
    // Leaving for the garden's screens: the character's buttons wait for the next opening.
    const auto thenDisable = [held](Action action) {
        // Wraps an action so that the three buttons are switched off after it has run. The wrapper
        // itself is a non-empty function even around an empty action, so it cannot be used to tell
        // whether an action was given.
        return [held, action = std::move(action)] {
            if (action) action();
            if (EntityStatusLayerTemplate* shown = held.get())
                for (std::size_t slot : {GARDEN_VIDEO_SLOT, GARDEN_SLOT, GARDEN_SEEDS_SLOT})
                    EntitySlots::SetInteractable(*shown, slot, false);
        };
    };
    // Both flags are read before the actions are moved away below. Afterwards the moved-from
    // functions could no longer be trusted to tell.
    const bool hasGarden = static_cast<bool>(gardenAction);
    const bool hasSeedClaims = static_cast<bool>(getSeedClaimAction);
    // The handler is set up even when no garden action was given, and the slot's visibility then
    // decides whether the player can reach it.
    if (InterfaceButton* garden = EntitySlots::Slot(*panel, GARDEN_SLOT))
        SetupMiniEventButton(*garden, gardenNews, thenDisable(std::move(gardenAction)));
    EntitySlots::Show(*panel, GARDEN_SLOT, hasGarden);
    // Its news argument is fixed to true, unlike the garden and faq buttons, whose news state
    // comes from the caller.
    if (InterfaceButton* seeds = EntitySlots::Slot(*panel, GARDEN_SEEDS_SLOT))
        SetupMiniEventButton(*seeds, true, thenDisable(std::move(getSeedClaimAction)));
    EntitySlots::Show(*panel, GARDEN_SEEDS_SLOT, hasSeedClaims);
    // Not wrapped in thenDisable: opening the faq leaves the buttons of the panel usable. For that
    // reason its slot is also missing from the loop that enables them again.
    if (InterfaceButton* faq = EntitySlots::Slot(*panel, GARDEN_FAQ_SLOT))
        SetupMiniEventButton(*faq, faqNews, std::move(faqAction));
    EntitySlots::SetText(panel->title, title);
    // Sent last, so that a listener looking at the panel finds it filled. The layer's name tells
    // listeners which panel opened.
    Managers::MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityStatusOpen, layer->name());
}

// The wisp mother.

void StaticInterfaceLayer::OpenMiniEventWispStatus(GameEntity& owner, const std::string& title,
                                                   const std::string& description, int hurryCost, Action hurryHCAction,
                                                   Action hurryItemsAction, Action videoAction, Action rewardAction,
                                                   Action faqAction, bool rewardNews, bool showButtonContainer,
                                                   Action closeAction) {
    eng::SceneObject* layer = _entityStatusMiniEventWisp.get();
    if (layer == nullptr) return;
    // The layer is queued even if it has no template. What follows just fills the panel and sets
    // up its buttons.
    SetQueuedLayer(layer, std::nullopt, &owner);
    EntityStatusLayerTemplate* panel = TemplateOf(layer);
    if (panel == nullptr) return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // The slot is shown and bound when a closing action is given, and is otherwise left as it is.
    // SetupMiniEventButton takes the action over, so the test has to come before the move.
    if (InterfaceButton* close = EntitySlots::Slot(*panel, MOTHER_CLOSE_SLOT);
        closeAction && close != nullptr) {
        close->sceneObject().setActive(true);
        SetupMiniEventButton(*close, false, std::move(closeAction));
    }
    const std::int32_t items = _playerInventory != nullptr ? _playerInventory->MiniEventGetWispHurryItems() : 0;
    // A negative hurryCost means that no hurry is on offer. A cost of 0 still counts as possible.
    const bool possible = hurryCost >= 0;
    // Items win over HC, so at most one of the two buttons shows. With cost 5 and 2 items the
    // items button shows. With cost 5 and 0 items it is the HC button, if enabled. With cost -1
    // neither shows, whatever the stock.
    const bool useItems = possible && items > 0;
    const bool useHC = possible && items <= 0 && HcHurryButtonEnabled();
    EntitySlots::Show(*panel, MOTHER_HC_SLOT, useHC);
    EntitySlots::Show(*panel, MOTHER_ITEMS_SLOT, useItems);
    if (InterfaceButton* withItems = EntitySlots::Slot(*panel, MOTHER_ITEMS_SLOT);
        useItems && withItems != nullptr) {
        withItems->SetAttentionLabel(Count(items));
        // Needed on each opening, as the click handler below switches the button off after use.
        withItems->SetInteractable(true);
        SetupMiniEventButton(*withItems, true, [self, held, hurryItemsAction = std::move(hurryItemsAction)] {
            // The action runs first, so that the stock read below already reflects what it spent.
            // It may also close the panel, which is why root and template are tested after it and
            // not before.
            if (hurryItemsAction) hurryItemsAction();
            StaticInterfaceLayer* root = self.get();
            EntityStatusLayerTemplate* shown = held.get();
            if (root == nullptr || shown == nullptr) return;
            // Blocks a second use within this opening. With 2 items and 1 spent by the action, the
            // button stays visible with the label "1" but does not react until the panel is opened
            // again. With none left it is hidden.
            EntitySlots::SetInteractable(*shown, MOTHER_ITEMS_SLOT, false);
            const std::int32_t left =
                root->_playerInventory != nullptr ? root->_playerInventory->MiniEventGetWispHurryItems() : 0;
            EntitySlots::Show(*shown, MOTHER_ITEMS_SLOT, left > 0);
            if (InterfaceButton* spent = EntitySlots::Slot(*shown, MOTHER_ITEMS_SLOT))
                spent->SetAttentionLabel(Count(left));
            // The video is withdrawn as well, so that the hurry just made is not followed by
            // another one from the same panel.
            EntitySlots::Show(*shown, MOTHER_VIDEO_SLOT, false);
        });
    } else if (InterfaceButton* withHC = EntitySlots::Slot(*panel, MOTHER_HC_SLOT);
               useHC && withHC != nullptr) {
        withHC->SetCostLabel(hurryCost);
        // The action is moved into the spend protection and not bound as a plain click. The visual
        // clean-up is added separately below and runs when the protection ends.
        SetUpSpendProtection(std::move(hurryHCAction), *withHC);
        // A paid hurry cannot be bought again, with HC or a video, while the mother updates.
        withHC->AddOnProtectionEndAction([held] {
            // Tested because the template can be gone when the protection ends.
            if (EntityStatusLayerTemplate* shown = held.get()) {
                EntitySlots::Show(*shown, MOTHER_HC_SLOT, false);
                EntitySlots::Show(*shown, MOTHER_VIDEO_SLOT, false);
            }
        });
    }
    // With no hurry possible, the video button is hidden without asking the video check.
    if (!possible) {
        EntitySlots::Show(*panel, MOTHER_VIDEO_SLOT, false);
    } else {
        const bool video = MiniEventCanUsePrimaryVideoHurryCheck && MiniEventCanUsePrimaryVideoHurryCheck();
        EntitySlots::Show(*panel, MOTHER_VIDEO_SLOT, video);
        if (InterfaceButton* hurry = EntitySlots::Slot(*panel, MOTHER_VIDEO_SLOT); video && hurry != nullptr)
            SetUpVideoHurry(*hurry, std::move(videoAction), AdPlacement::DEFAULT_VIDEO_WHEEL, true);
    }
    // Read before rewardAction is moved into the handler. The flag also decides about interaction
    // and visibility below.
    const bool hasReward = static_cast<bool>(rewardAction);
    if (InterfaceButton* reward = EntitySlots::Slot(*panel, MOTHER_REWARD_SLOT)) {
        reward->SetInteractable(hasReward);
        if (hasReward) {
            // The badge follows claimable rewards from the button's first start to its end, not per opening.
            SetupMiniEventButton(
                *reward, rewardNews,
                [held, rewardAction = std::move(rewardAction)] {
                    // Called without a test, because this handler is created just when an action
                    // was given.
                    rewardAction();
                    if (EntityStatusLayerTemplate* shown = held.get())
                        EntitySlots::SetInteractable(*shown, MOTHER_REWARD_SLOT, false);
                },
                [self] {
                    // The two callbacks mirror each other: both name the same message, root and
                    // method, so the removal matches the registration. Changing one means changing
                    // the other.
                    if (StaticInterfaceLayer* root = self.get())
                        Managers::MessagePost<>::Instance().Listen(
                            MessageIDs::OnMiniEventRewardClaimable,
                            eng::bind(root, &StaticInterfaceLayer::RefreshWispMotherRewardBadge));
                },
                [self] {
                    if (StaticInterfaceLayer* root = self.get())
                        Managers::MessagePost<>::Instance().Unlisten(
                            MessageIDs::OnMiniEventRewardClaimable,
                            eng::bind(root, &StaticInterfaceLayer::RefreshWispMotherRewardBadge));
                });
        }
        // Comes after the set-up, so a button that was hidden has its handlers before it appears.
        reward->sceneObject().setActive(hasReward);
    }
    if (InterfaceButton* faq = EntitySlots::Slot(*panel, MOTHER_FAQ_SLOT))
        SetupMiniEventButton(*faq, false, std::move(faqAction));
    EntitySlots::SetText(panel->title, title);
    EntitySlots::SetText(panel->description, description);
    // The caller can open the panel with its buttons hidden and bring them in later through
    // ToggleWispMotherStatusUIElements.
    EntitySlots::Show(panel->buttonContainer, showButtonContainer);
}

// Finds the panel and the button anew on each message and keeps no pointer between calls. A
// missing AnyRewardNews function hides the badge.
void StaticInterfaceLayer::RefreshWispMotherRewardBadge() {
    EntityStatusLayerTemplate* panel = TemplateOf(_entityStatusMiniEventWisp.get());
    if (panel == nullptr) return;
    if (InterfaceButton* reward = EntitySlots::Slot(*panel, MOTHER_REWARD_SLOT))
        EntitySlots::Show(reward->attentionContainer, AnyRewardNews && AnyRewardNews());
}

// Switches the buttons and their backing together, leaving title and description alone. It acts on
// the template whether or not the panel is showing at the time.
void StaticInterfaceLayer::ToggleWispMotherStatusUIElements(bool toggle) {
    EntityStatusLayerTemplate* panel = TemplateOf(_entityStatusMiniEventWisp.get());
    if (panel == nullptr) return;
    EntitySlots::Show(panel->buttonContainer, toggle);
    EntitySlots::Show(panel->backingContainer, toggle);
}

// The wisp baby.

eng::Task<> StaticInterfaceLayer::OpenWispBabyStatus(
    GameEntity& owner, std::string title, float rewardSpriteScale, int captureCost, Action tryCaptureAction,
    Action captureHCAction, Action captureNetAction, Action captureVideoAction, bool videoEligible,
    std::optional<Data::MiniEventCaptureGoalData> captureGoal, std::shared_ptr<eng::Sprite> wispSprite,
    std::string rarity, std::string captureChanceString, std::string experienceString, bool showInfoPanel,
    std::shared_ptr<eng::Sprite> capturePointsSprite, std::string videoCaptureKey) {
    // The owner becomes a testable reference at once, because the task may wait while the wisp
    // disappears. The caller gets the started task and can wait for the panel to be filled.
    return startTask(WispBabyStatus(eng::Ref<GameEntity>(&owner), std::move(title), rewardSpriteScale, captureCost,
                                    std::move(tryCaptureAction), std::move(captureHCAction),
                                    std::move(captureNetAction), std::move(captureVideoAction), videoEligible,
                                    std::move(captureGoal), std::move(wispSprite), std::move(rarity),
                                    std::move(captureChanceString), std::move(experienceString), showInfoPanel,
                                    std::move(capturePointsSprite), std::move(videoCaptureKey)));
}

// Its parameters are values on purpose: the coroutine suspends, and references to the caller's
// strings or goal could dangle afterwards.
eng::Task<> StaticInterfaceLayer::WispBabyStatus(
    eng::Ref<GameEntity> owner, std::string title, float rewardSpriteScale, int captureCost, Action tryCaptureAction,
    Action captureHCAction, Action captureNetAction, Action captureVideoAction, bool videoEligible,
    std::optional<Data::MiniEventCaptureGoalData> captureGoal, std::shared_ptr<eng::Sprite> wispSprite,
    std::string rarity, std::string captureChanceString, std::string experienceString, bool showInfoPanel,
    std::shared_ptr<eng::Sprite> capturePointsSprite, std::string videoCaptureKey) {
    const eng::Ref<eng::SceneObject> layer(_entityStatusWispBaby.get());
    if (!layer || !owner) co_return;
    // Waits for another wisp's panel to leave. A false result ends the opening. Layer and owner
    // are then tested again, because either may have been destroyed during the wait. The order of
    // the conditions matters, as the tests after the co_await must see the state that follows it.
    if (!co_await AwaitStatusPanelOut(*layer.get(), *owner.get()) || !layer || !owner) co_return;
    SetQueuedLayer(layer.get(), std::nullopt, owner.get());
    // Looked up after the wait, so no pointer into the panel is carried across the suspension.
    // From here on the task does not suspend.
    EntityStatusLayerTemplate* panel = TemplateOf(layer.get());
    if (panel == nullptr) co_return;
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);

    // The slot may be empty or hold another type of panel. The cast then gives null, the reference
    // is empty and the info button is hidden.
    const eng::Ref<MiniEventWispCaptureBonusPanel> bonus(
        dynamic_cast<MiniEventWispCaptureBonusPanel*>(panel->miniEventWispCaptureBonusPanel.get()));
    const bool info = showInfoPanel && bonus;
    EntitySlots::Show(*panel, WISP_INFO_SLOT, info);
    if (InterfaceButton* more = EntitySlots::Slot(*panel, WISP_INFO_SLOT); info && more != nullptr) {
        more->SetInteractable(true);
        // The handler keeps its own copies of all it shows, since the click comes long after this
        // task has ended. ShowPanel receives a pointer to the copied goal, or null when there is
        // none.
        SetupMiniEventButton(*more, false,
                             [bonus, title, wispSprite, captureChanceString, experienceString, rewardSpriteScale,
                              capturePointsSprite, rarity, captureGoal] {
                                 if (MiniEventWispCaptureBonusPanel* shown = bonus.get())
                                     shown->ShowPanel(title, wispSprite, captureChanceString, experienceString,
                                                      rewardSpriteScale, capturePointsSprite, rarity,
                                                      captureGoal ? &*captureGoal : nullptr);
                             });
    }
    if (InterfaceButton* tap = EntitySlots::Slot(*panel, WISP_TRY_SLOT)) {
        SetupMiniEventButton(*tap, false, std::move(tryCaptureAction));
        // DisableWispBabyStatusPanelButtons may have switched this button off during an earlier
        // opening. The other buttons are enabled again in the same way when they are shown.
        tap->SetInteractable(true);
    }

    const std::int32_t nets = _playerInventory != nullptr ? _playerInventory->MiniEventGetWispNets() : 0;
    // Nets take precedence. With 3 nets the net button shows and the HC button is hidden, whatever
    // the cost. With 0 nets and cost 10 the HC button shows if enabled. A negative cost rules it
    // out, while 0 does not.
    const bool hcCapture = nets <= 0 && captureCost >= 0 && HcHurryButtonEnabled();
    EntitySlots::Show(*panel, WISP_HC_SLOT, hcCapture);
    if (hcCapture) EntitySlots::SetInteractable(*panel, WISP_HC_SLOT, true);
    EntitySlots::Show(*panel, WISP_NET_SLOT, nets > 0);
    if (InterfaceButton* net = EntitySlots::Slot(*panel, WISP_NET_SLOT); nets > 0 && net != nullptr) {
        net->SetAttentionLabel(Count(nets));
        net->SetInteractable(true);
        SetupMiniEventButton(*net, true, [self, held, captureNetAction = std::move(captureNetAction)] {
            // The net action goes first, so the count read below already includes the net it used.
            // The panel may be gone afterwards, hence the tests that follow.
            if (captureNetAction) captureNetAction();
            StaticInterfaceLayer* root = self.get();
            EntityStatusLayerTemplate* shown = held.get();
            if (root == nullptr || shown == nullptr) return;
            // One net per opening: the button is switched off and its label updated, but it is not
            // hidden here, not even at 0.
            EntitySlots::SetInteractable(*shown, WISP_NET_SLOT, false);
            if (InterfaceButton* used = EntitySlots::Slot(*shown, WISP_NET_SLOT))
                used->SetAttentionLabel(
                    Count(root->_playerInventory != nullptr ? root->_playerInventory->MiniEventGetWispNets() : 0));
        });
    } else if (InterfaceButton* withHC = EntitySlots::Slot(*panel, WISP_HC_SLOT);
               hcCapture && withHC != nullptr) {
        // The cost label is set just on this branch, where the cost is known to be 0 or more.
        withHC->SetCostLabel(captureCost);
        SetUpSpendProtection(std::move(captureHCAction), *withHC);
        // The wisp itself closes the panel once caught; nothing to disable here.
        withHC->AddOnProtectionEndAction([] {});
    }

    // Eligibility comes from the caller and the general permission from AreVideosEnabled. An unset
    // function counts as videos being off.
    const bool video = videoEligible && AreVideosEnabled && AreVideosEnabled();
    EntitySlots::Show(*panel, WISP_VIDEO_SLOT, video);
    if (InterfaceButton* withVideo = EntitySlots::Slot(*panel, WISP_VIDEO_SLOT);
        video && withVideo != nullptr) {
        withVideo->SetInteractable(true);
        SetUpVideoHurry(*withVideo, std::move(captureVideoAction), AdPlacement::DEFAULT_VIDEO_WHEEL, false, true);
        withVideo->SetExternalLabel(Text(videoCaptureKey));
    }

    EntitySlots::SetText(panel->title, title);
    EntitySlots::SetText(panel->catchChanceLabel, captureChanceString);
    EntitySlots::SetText(panel->xpGainAmountLabel, experienceString);
    // Without a goal the bar and both containers are hidden, which clears what an earlier wisp's
    // goal left on the reused panel.
    const bool hasGoal = captureGoal.has_value();
    ShowProgress(*panel, hasGoal);
    EntitySlots::Show(panel->currencyContainer, hasGoal);
    EntitySlots::Show(panel->expansionContainer, hasGoal);
    EntitySlots::SetSprite(panel->rewardIcon, capturePointsSprite);
    if (hasGoal) {
        // A goal without a reward is split as an empty string, so the code below needs no separate
        // case for it.
        const RewardParts reward = SplitReward(captureGoal->reward.value_or(""));
        EntitySlots::SetText(panel->description, Text(reward.itemID));
        // A quantity of "3" gives "x3". A reward without a quantity clears the label, so that the
        // number of an earlier goal does not remain.
        EntitySlots::SetText(panel->expansionLabel, reward.quantity ? "x" + *reward.quantity : std::string());
        const std::int32_t progress = captureGoal->progress.value_or(0);
        const std::int32_t target = captureGoal->target.value_or(0);
        // Progress 2 of target 5 gives "2/5 " followed by the localised captures text.
        EntitySlots::SetText(panel->progressLabel,
                             Count(progress) + "/" + Count(target) + " " + Text("CAPTURES_TEXT"));
        if (eng::Slider* bar = panel->progressbar.get()) {
            // The range is set before the value, so the value is placed against this goal's target
            // and not against the range of the goal shown before.
            bar->setMinValue(0.0f);
            bar->setMaxValue(static_cast<float>(target));
            bar->setValue(static_cast<float>(progress));
        }
        EntitySlots::SetSprite(panel->currencyIcon, wispSprite);
        if (eng::Image* icon = panel->expansionIcon.get()) {
            // The sprite needs the asset loader, but the scale below does not, so it is applied
            // even without a loader.
            if (_assetLoader != nullptr) _assetLoader->SetItemSprite(panel->expansionIcon, reward.itemID, destroyToken());
            icon->sceneObject().transform().setLocalScale({rewardSpriteScale, rewardSpriteScale, 1.0f});
        }
    }
    // Sent once the panel is complete. An opening given up during the wait sends nothing.
    Managers::MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityStatusOpen, layer.get()->name());
}

void StaticInterfaceLayer::DisableWispBabyStatusPanelButtons() {
    EntityStatusLayerTemplate* panel = TemplateOf(_entityStatusWispBaby.get());
    if (panel == nullptr) return;
    // Goes through every button of the template, not just the slots used here, and skips empty
    // references. Opening the panel again enables the buttons it shows.
    for (const eng::Ref<InterfaceButton>& button : panel->interfaceButtons)
        if (InterfaceButton* shown = button.get()) shown->SetInteractable(false);
}

void StaticInterfaceLayer::UpdateWispBabyStatusPanel(const std::optional<Data::MiniEventCaptureGoalData>& captureGoal,
                                                     const std::shared_ptr<eng::Sprite>& wispSprite,
                                                     float rewardSpriteScale) {
    EntityStatusLayerTemplate* panel = TemplateOf(_entityStatusWispBaby.get());
    // A hidden panel is not updated, as the next opening fills it from scratch.
    if (panel == nullptr || !panel->sceneObject().activeInHierarchy()) return;
    const bool hasGoal = captureGoal.has_value();
    ShowProgress(*panel, hasGoal);
    EntitySlots::Show(panel->currencyContainer, hasGoal);
    EntitySlots::Show(panel->expansionContainer, hasGoal);
    // The containers are already hidden at this point, so the old texts behind them can stay.
    if (!hasGoal) return;
    const RewardParts reward = SplitReward(captureGoal->reward.value_or(""));
    // Kept apart from target, which may be replaced below by the old goal's end. The new target is
    // needed again once the bar has filled.
    const std::int32_t nextTarget = captureGoal->target.value_or(0);
    std::int32_t progress = captureGoal->progress.value_or(0);
    std::int32_t target = nextTarget;
    eng::Slider* bar = panel->progressbar.get();
    // A goal just completed (the next one starts at 0): the bar first fills to its end.
    const bool completed = captureGoal->progress.has_value() && *captureGoal->progress == 0;
    // The bar still holds the finished goal's range. If that goal needed 5 and the next one starts
    // at 0 of 8, the label reads "5/5" and the bar runs to its end. "0/8" follows after the
    // animation. A goal with no progress value is not treated as completed.
    if (completed && bar != nullptr) progress = target = static_cast<std::int32_t>(bar->maxValue());
    const std::string captures = Text("CAPTURES_TEXT");
    EntitySlots::SetText(panel->progressLabel, Count(progress) + "/" + Count(target) + " " + captures);
    if (bar != nullptr) {
        bar->setMinValue(0.0f);
        bar->setMaxValue(static_cast<float>(target));
    }
    // Stays empty for ordinary progress, where the panel already shows the right goal and nothing
    // has to be swapped afterwards.
    std::function<void()> showNextGoal;
    if (completed) {
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<EntityStatusLayerTemplate> held(panel);
        showNextGoal = [self, held, captures, nextTarget, reward, rewardSpriteScale] {
            StaticInterfaceLayer* root = self.get();
            EntityStatusLayerTemplate* shown = held.get();
            // The animation takes time, so both may be gone when this runs.
            if (root == nullptr || shown == nullptr) return;
            // Starts at a literal 0, since a completed goal is recognised by the next one's
            // progress being 0.
            EntitySlots::SetText(shown->progressLabel, "0/" + Count(nextTarget) + " " + captures);
            EntitySlots::SetText(shown->expansionLabel, "x" + reward.quantity.value_or(""));
            if (eng::Image* icon = shown->expansionIcon.get()) {
                if (root->_assetLoader != nullptr)
                    root->_assetLoader->SetItemSprite(shown->expansionIcon, reward.itemID, root->destroyToken());
                icon->sceneObject().transform().setLocalScale({rewardSpriteScale, rewardSpriteScale, 1.0f});
            }
        };
    }
    // Guards the division when the target is 0. Progress 3 of 8 gives 0.375, and a goal just
    // completed gives 1 because both numbers were set to the bar's end.
    const float fraction = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
    // The swap to the next goal is handed over with the animation and not run here, so that the
    // player sees the finished goal reach its end first.
    panel->AnimateProgressBar(fraction, true, EntityStatusLayerTemplate::BAR_ANIMATION_TIME, std::move(showNextGoal),
                              true);
    // The icon and the description are set directly and do not wait for the bar.
    EntitySlots::SetSprite(panel->currencyIcon, wispSprite);
    EntitySlots::SetText(panel->description, Text(reward.itemID));
}

}  // namespace VerrinGamePlatform::UI
