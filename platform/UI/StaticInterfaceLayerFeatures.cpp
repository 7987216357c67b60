// The panels of the garden features: the frog's food, the mission bird's mission and skin, and the chase
// petal's empty panel. Each runs at once: none of them waits for another owner's panel to slide out.
#include <algorithm>
#include <string>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/StatusPanelSlots.h"

namespace VerrinGamePlatform::UI {

namespace {

// Slot indexes of the frog panel. They must match the button order of the panel, since each button
// is found by position alone.
constexpr std::size_t FROG_TREAT_SLOT = 0;
constexpr std::size_t FROG_DELICACY_SLOT = 1;
constexpr std::size_t FROG_FRAGMENTS_SLOT = 2;

// Slot indexes of the mission panel, under the same rule: a wrong index would wire an action to
// another button.
constexpr std::size_t MISSION_HELP_SLOT = 0;
constexpr std::size_t MISSION_BOOK_SLOT = 1;
constexpr std::size_t MISSION_START_SLOT = 2;
constexpr std::size_t MISSION_HURRY_SLOT = 3;
constexpr std::size_t MISSION_BUY_SKIN_SLOT = 4;
constexpr std::size_t MISSION_SWITCH_SKIN_SLOT = 5;

using Slots = StatusPanelSlots;

// The generic click sound, while the root is there.
StaticInterfaceLayer::Action ClickSound(StaticInterfaceLayer& root) {
    // Captures a Ref, not the reference itself, because the handler lives on in the buttons and
    // may be called after the root is gone; the click is then silent.
    return [self = eng::Ref<StaticInterfaceLayer>(&root)] {
        if (StaticInterfaceLayer* shown = self.get()) shown->PlayGenericButtonAudio();
    };
}

const Configuration::GameplaySettings* Gameplay(const Configuration::VGPGameConfiguration* configuration) {
    // Gives null both when there is no configuration and when it has no gameplay settings, so
    // callers test just once.
    return configuration != nullptr ? configuration->Gameplay().get() : nullptr;
}

// Pip i shows exactly when i is below the count.
void ShowPips(const std::vector<eng::Ref<eng::Image>>& pips, int count) {
    // With 5 pips and a count of 2, pips 0 and 1 are enabled and 2 to 4 disabled. A count of 0 or
    // less turns all off, one above the size turns all on. The index is cast to int because an
    // unsigned comparison would turn a negative count into a huge one.
    for (std::size_t i = 0; i < pips.size(); ++i)
        if (eng::Image* pip = pips[i].get()) pip->setEnabled(static_cast<int>(i) < count);
}

}  // namespace

// Without a localisation provider the key itself is returned and the argument is dropped, so a
// label still shows something.
std::string StaticInterfaceLayer::TextFormat(const std::string& key, const std::string& arg) const {
    if (_localisationProvider == nullptr) return key;
    return _localisationProvider->GetString(key, {arg});
}

// ---- Frog ----

void StaticInterfaceLayer::OpenFrogStatus(GameEntity& owner, std::optional<eng::Vector3> panPosition, int treatCost,
                                          int delicacyCost, Action purchaseTreatAction, Action purchaseDelicacyAction,
                                          Action purchaseWithFragmentsAction) {
    eng::SceneObject* layer = _entityStatusFrog.get();
    if (layer == nullptr) return;
    // The layer is queued first; without a template the opening ends there, with no texts or
    // buttons set.
    SetQueuedLayer(layer, panPosition, &owner);
    EntityStatusLayerTemplate* panel = Slots::TemplateOf(*layer);
    if (panel == nullptr) return;
    Slots::SetText(panel->title, Text("FROG_TITLE"));
    Slots::SetText(panel->description, Text("FROG_DESC"));
    // A food without a buy action (the misc data does not price it) has its button hidden.
    const auto offer = [&](std::size_t slot, int cost, Action buy) {
        InterfaceButton* button = Slots::Slot(*panel, slot);
        if (button == nullptr) return;
        // Visibility is taken from the action before it is moved into the spend protection. A
        // hidden button gets neither price nor handler.
        button->sceneObject().setActive(static_cast<bool>(buy));
        if (!buy) return;
        button->SetCostLabel(cost);
        SetUpSpendProtection(std::move(buy), *button);
    };
    offer(FROG_TREAT_SLOT, treatCost, std::move(purchaseTreatAction));
    offer(FROG_DELICACY_SLOT, delicacyCost, std::move(purchaseDelicacyAction));
    const Configuration::GameplaySettings* gameplay = Gameplay(gameConfiguration.get());
    // The fragment purchase needs three things at once: gameplay settings, the setting that sells
    // summon items for fragments, and an action from the caller.
    if (gameplay == nullptr || !gameplay->SellSummonItemsForFragments() || !purchaseWithFragmentsAction) return;
    InterfaceButton* fragments = Slots::Slot(*panel, FROG_FRAGMENTS_SLOT);
    if (fragments == nullptr) return;
    fragments->SetCostLabel(gameplay->SummonItemCharacterFoodFragmentCost());
    fragments->sceneObject().setActive(true);
    // Sets the count and the button's state once at opening; the click handler below repeats it
    // for later purchases.
    RefreshFrogFragments(*panel);
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // The count follows the purchase; no click sound on this one.
    Slots::ReplaceClick(*fragments, std::move(purchaseWithFragmentsAction), [self, held] {
        StaticInterfaceLayer* root = self.get();
        EntityStatusLayerTemplate* shown = held.get();
        if (root != nullptr && shown != nullptr) root->RefreshFrogFragments(*shown);
    });
}

// Rewrites the fragment count and allows the purchase while the count covers the cost: with a cost
// of 50, a count of 40 disables the button and 50 enables it. A missing inventory, bucket or
// quantity counts as 0 fragments.
void StaticInterfaceLayer::RefreshFrogFragments(EntityStatusLayerTemplate& panel) {
    const Data::SummonBucket* summons = _playerInventory != nullptr ? _playerInventory->SummonBucketData() : nullptr;
    const int count = summons != nullptr ? summons->SummonItemFragmentQuantity.value_or(0) : 0;
    const Configuration::GameplaySettings* gameplay = Gameplay(gameConfiguration.get());
    const int cost = gameplay != nullptr ? gameplay->SummonItemCharacterFoodFragmentCost() : 0;
    Slots::SetText(panel.currencyLabel, std::to_string(count));
    // Runs after the label has its new text, so the spacing is worked out for the count now shown.
    IconTextSpacer::UpdateSpacingIfNotNull(panel.CurrencyIconTextSpacer);
    if (InterfaceButton* fragments = Slots::Slot(panel, FROG_FRAGMENTS_SLOT)) fragments->SetInteractable(count >= cost);
}

// ---- Mission bird ----

void StaticInterfaceLayer::OpenMissionBirdStatus(GameEntity& owner, const Data::MissionDetail* mission,
                                                 int missionExecutorLevel, Action helpAction,
                                                 Action startMissionAction, Action hurryMissionAction, int hurryCost,
                                                 bool correctExecutor, Action buySkinAction, Action switchSkinAction,
                                                 EquipButtonAction updateEquipButton, Action onDisabled) {
    // A missing mission is an error of the caller and throws before the panel is touched, while a
    // missing layer or template ends the opening quietly.
    if (mission == nullptr) throw eng::ArgumentException("Value cannot be null. (Parameter 'mission')");
    eng::SceneObject* layer = _entityStatusMission.get();
    if (layer == nullptr) return;
    SetQueuedLayer(layer, std::nullopt, &owner);
    EntityStatusLayerTemplate* panel = Slots::TemplateOf(*layer);
    if (panel == nullptr) return;
    // Replaces the handler of the previous opening instead of chaining to it. An empty onDisabled
    // therefore also clears the old one.
    panel->OnBecomeDisabled = std::move(onDisabled);
    // One sound handler, copied into each button that uses it.
    const Action click = ClickSound(*this);

    InterfaceButton* book = Slots::Slot(*panel, MISSION_BOOK_SLOT);
    // The panel is reused, and a press on the book button disables it, so each opening has to
    // enable it again.
    if (book != nullptr) book->SetInteractable(true);
    if (InterfaceButton* help = Slots::Slot(*panel, MISSION_HELP_SLOT); help != nullptr && helpAction)
        Slots::ReplaceClick(*help, std::move(helpAction), click);
    if (book != nullptr) {
        // The click handler runs long after this call, so it holds Refs to the root and the button
        // and copies the mission's ID instead of keeping the mission pointer.
        const eng::Ref<StaticInterfaceLayer> self(this);
        const eng::Ref<InterfaceButton> heldBook(book);
        // The page opens once per opening of the panel.
        Slots::ReplaceClick(
            *book,
            [self, heldBook, missionID = mission->MissionID] {
                // Disabled before the page opens, so a second press cannot open it again while it
                // is loading or showing.
                if (InterfaceButton* pressed = heldBook.get()) pressed->SetInteractable(false);
                if (StaticInterfaceLayer* root = self.get()) root->OpenBookMissionPage(missionID, 0.0f);
            },
            click);
    }
    // Noted before the action is moved into the click handler; asking the moved-from action
    // afterwards would not give a reliable answer.
    const bool hasStart = static_cast<bool>(startMissionAction);
    if (InterfaceButton* start = Slots::Slot(*panel, MISSION_START_SLOT)) {
        Slots::ReplaceClick(*start, std::move(startMissionAction), click);
        start->sceneObject().setActive(hasStart);
    }
    // Noted before the move for the same reason, and used once more further down to show or hide
    // the button.
    const bool hasSwitch = static_cast<bool>(switchSkinAction);
    if (InterfaceButton* switchSkin = Slots::Slot(*panel, MISSION_SWITCH_SKIN_SLOT); switchSkin != nullptr && hasSwitch)
        Slots::ReplaceClick(*switchSkin, std::move(switchSkinAction), click);

    if (InterfaceButton* hurry = Slots::Slot(*panel, MISSION_HURRY_SLOT)) {
        const bool hasHurry = static_cast<bool>(hurryMissionAction);
        // Without an action the button is hidden and the whole set-up is skipped, so price and
        // protection are written just for a hurry that can be bought.
        hurry->sceneObject().setActive(hasHurry);
        if (hasHurry) {
            hurry->ActivateCostContainer(true);
            hurry->SetCostLabel(hurryCost);
            SetUpSpendProtection(std::move(hurryMissionAction), *hurry);
            // Needed at each opening, since the action below leaves the button disabled after a
            // purchase.
            hurry->SetInteractable(true);
            // A hurry cannot be bought twice while the panel updates.
            hurry->AddOnProtectionEndAction([held = eng::Ref<InterfaceButton>(hurry)] {
                if (InterfaceButton* spent = held.get()) spent->SetInteractable(false);
            });
        }
    }
    if (InterfaceButton* buy = Slots::Slot(*panel, MISSION_BUY_SKIN_SLOT)) {
        const bool hasBuy = static_cast<bool>(buySkinAction);
        buy->sceneObject().setActive(hasBuy);
        if (hasBuy) {
            // Drops the click listeners already on the button before the new purchase is set up,
            // so that one left from an earlier opening cannot fire along with it.
            if (eng::Button* engineButton = buy->Button()) engineButton->onClick.clear();
            SetUpSpendProtection(std::move(buySkinAction), *buy);
            buy->SetInteractable(true);
            // Called last, so that whatever the caller changes on the button has the final word
            // over the state set above.
            if (updateEquipButton) updateEquipButton(*buy);
        }
    }
    Slots::Show(*panel, MISSION_SWITCH_SKIN_SLOT, hasSwitch);

    Slots::SetText(panel->title, mission->Title);
    Slots::SetText(panel->missionTimeTitle, Text("MISSION_TIME"));
    if (eng::RichLabel* time = panel->missionTimeLabel.get(); time != nullptr && _localisationProvider != nullptr) {
        // Both durations are in seconds. The real one is what the mission takes now, the original
        // one what it would take without the reduction.
        const eng::TimeSpan real = eng::TimeSpan::FromSeconds(mission->RealDuration);
        const eng::TimeSpan original = eng::TimeSpan::FromSeconds(mission->OriginalDuration);
        std::string text = _localisationProvider->TimeSpanToLocalisedLongString(real, true, false);
        // Equal durations show the plain long text. With 5400 real and 7200 original seconds, the
        // italic style shows just the 5400 in italics and in the discount colour, while the other
        // style puts the 7200 struck through in front of the 5400.
        if (mission->RealDuration != mission->OriginalDuration) {
            if (_useItalicDiscountStyle) {
                text = "<i>" + _localisationProvider->TimeSpanToLocalisedMediumString(real, false, true) + "</i>";
                time->color = _timeDiscountTextColor;
            } else {
                text = "<s> " + _localisationProvider->TimeSpanToLocalisedMediumString(original, false, true) +
                       " </s> " + text;
            }
        } else if (_useItalicDiscountStyle) {
            // The label is shared by successive missions, so its normal colour must be put back,
            // or an undiscounted mission would keep the discount colour of the one before.
            time->color = _initialMissionTimeTextColor;
        }
        time->text = text;
    }
    Slots::SetText(panel->missionDifficultyLabel, Text("MISSION_DIFFICULTY"));
    ShowPips(panel->missionDifficultySprites, mission->Level);
    // The wrong executor counts as level 0, and the level is capped at the mission's. For a level
    // 3 mission, an executor of level 5 lights 3 pips, one of level 2 lights 2, and the wrong one
    // lights none.
    ShowPips(panel->missionExecutorLevelSprites, std::min(correctExecutor ? missionExecutorLevel : 0, mission->Level));
    Slots::SetText(panel->missionRewardTitle, Text("MISSION_REWARD"));
    if (_reference != nullptr) Slots::SetText(panel->missionRewardLabel, _reference->GetLocalisedNameForItem(mission->Reward));
    if (_assetLoader != nullptr && panel->rewardIcon)
        _assetLoader->SetItemSprite(panel->rewardIcon, mission->Reward, destroyToken());
}

// ---- Chase petal ----

void StaticInterfaceLayer::OpenChasePetalStatus(GameEntity& owner) {
    // Four empty actions are attached, so the panel opens with no button to press. The returned
    // panel is not needed, as no text is set on it.
    if (eng::SceneObject* layer = _entityStatusChaseFairy.get())
        AttachButtonsToStatusPanelAndQueue(*layer, owner, {}, {}, {}, {});
}

}  // namespace VerrinGamePlatform::UI
