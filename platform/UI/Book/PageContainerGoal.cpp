/*
 * Draws one goal as a row with medal, texts, progress and reward, and handles the press of its
 * claim button. Setup copies the goal into the row; ManualStart then hides a row without a goal or
 * draws it in two parts, DrawGoal at once from the goal's status and DrawReward as a task that
 * waits for the reward's picture. ClaimReward hands the goal's id to the stored callback and then
 * switches the parts to the claimed look itself, without a full redraw.
 */
#include "platform/UI/Book/PageContainerGoal.h"

#include "audio/IAudioController.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/Reference.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/RewardIconUITemplate.h"

namespace VerrinGamePlatform::UI {

// The new row holds its goal but is not drawn until ManualStart runs.
PageContainerGoal& PageContainerGoal::Factory::Create(const Data::GoalItem* goalItem,
                                                      ClaimGoalRewardAction claimGoalRewardAction) {
    return eng::Factory<PageContainerGoal>::Create().Setup(goalItem, std::move(claimGoalRewardAction));
}

void PageContainerGoal::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({600.0f, 130.0f});
    auto& row = object.addComponent<PageContainerGoal>();
    auto rect = [](eng::SceneObject& parent, const char* name, eng::Vector2 anchor,
                   eng::Vector2 size) -> eng::SceneObject& {
        return eng::UiBuilder::makeRect(parent, name, anchor, size);
    };
    row.Divider = rect(object, "Divider", {0.5f, 1.0f}, {600.0f, 4.0f});
    row.MedalIcon = rect(object, "Medal", {0.1f, 0.5f}, {100.0f, 100.0f}).addComponent<eng::Image>();
    eng::SceneObject& texts = rect(object, "Texts", {0.5f, 0.5f}, {340.0f, 120.0f});
    row.TextContainer = texts;
    row.TitleLabel = rect(texts, "Title", {0.5f, 0.85f}, {340.0f, 30.0f}).addComponent<eng::RichLabel>();
    row.DescLabel = rect(texts, "Description", {0.5f, 0.55f}, {340.0f, 40.0f}).addComponent<eng::RichLabel>();
    row.ProgressLabel = rect(texts, "Progress", {0.5f, 0.2f}, {340.0f, 24.0f}).addComponent<eng::RichLabel>();
    auto& bar = rect(texts, "Progressbar", {0.5f, 0.05f}, {340.0f, 12.0f}).addComponent<eng::Slider>();
    row.Progressbar = bar;
    eng::SceneObject& reward = rect(object, "Reward", {0.87f, 0.5f}, {130.0f, 120.0f});
    row.RewardContainer = reward;
    row.RewardIcon = rect(reward, "Icon", {0.5f, 0.6f}, {80.0f, 80.0f}).addComponent<eng::Image>();
    row.RewardLabel = rect(reward, "Label", {0.5f, 0.1f}, {130.0f, 30.0f}).addComponent<eng::RichLabel>();
    // Reward, claim button and completed mark share the anchor {0.87, 0.5}. The active flags set
    // in DrawGoal decide what is seen there: the button joins the reward while the goal is
    // claimable, and the mark replaces both once it is claimed.
    eng::SceneObject& claim = rect(object, "ClaimButton", {0.87f, 0.5f}, {130.0f, 80.0f});
    claim.addComponent<eng::Image>();
    row.ClaimButton = claim.addComponent<eng::Button>();
    row.CompletedImage =
        rect(object, "Completed", {0.87f, 0.5f}, {100.0f, 100.0f}).addComponent<eng::Image>();
    // The medal pictures are art: a row without them shows no medal.
}

void PageContainerGoal::Init(IAudioController* audio, Managers::GoalsManager* goalsManager,
                             Data::Reference* reference, Managers::PlayerInventory* playerInventory,
                             Sprites::AssetLoader* assetLoader) {
    _audio = audio;
    _goalsManager = goalsManager;
    _reference = reference;
    _playerInventory = playerInventory;
    _assetLoader = assetLoader;
}

PageContainerGoal& PageContainerGoal::Setup(const Data::GoalItem* goalItem,
                                            ClaimGoalRewardAction claimGoalRewardAction) {
    // The goal is copied, so the row does not depend on the caller's pointer after this call. Null
    // empties the row, which ManualStart then hides.
    if (goalItem != nullptr)
        _goalItem = *goalItem;
    else
        _goalItem.reset();
    _claimGoalRewardAction = std::move(claimGoalRewardAction);
    return *this;
}

void PageContainerGoal::ManualStart() {
    if (!_goalItem) {
        sceneObject().setActive(false);
        return;
    }
    // The icons must be in the map before DrawGoal, since GetMedalSprite looks there for a claimed
    // goal.
    LoadGoalIcons();
    // A reused row may have been hidden by an earlier pass without a goal.
    sceneObject().setActive(true);
    PageContainer::ManualStart();
    DrawGoal();
    // The id and reward are passed by value, so the task keeps its own copies while _goalItem may
    // change during the wait.
    startTask(DrawReward(_goalItem->id, _goalItem->reward));
}

void PageContainerGoal::LoadGoalIcons() {
    // A filled map ends the work, so the icons are collected once per row. If the atlas is not
    // available the map stays empty and the next ManualStart tries again.
    if (_assetLoader == nullptr || _goalsManager == nullptr || !_goalIconSprites.empty()) return;
    std::shared_ptr<eng::SpriteAtlas> atlas;
    if (!_assetLoader->TryGetStaticAtlas(GoalIconsAtlas, atlas) || atlas == nullptr) return;
    // Icons for all goals are collected, not just the current one, because the row is reused. A
    // goal without a sprite gets no entry and falls back to its tier's medal.
    for (const Data::GoalItem& goal : _goalsManager->GoalsDetails())
        if (auto sprite = _assetLoader->GetStaticAtlasSprite(GoalIconsAtlas, goal.id))
            _goalIconSprites[goal.id] = sprite;
}

std::shared_ptr<eng::Sprite> PageContainerGoal::GetMedalSprite(GoalStatuses status,
                                                               const Data::GoalItem& goal) const {
    const auto medal = [this](int index) -> std::shared_ptr<eng::Sprite> {
        // A tier the medals do not reach shows no medal rather than another's.
        if (index < 0 || index >= static_cast<int>(Medals.size())) return nullptr;
        return Medals[static_cast<std::size_t>(index)];
    };
    // Any status but Claimed gives medal 0. A claimed goal prefers its own icon, then the medal of
    // its tier: with three medals, tier 2 gives Medals[2] and tier 3 gives null.
    if (status != GoalStatuses::Claimed) return medal(0);
    const auto icon = _goalIconSprites.find(goal.id);
    if (icon != _goalIconSprites.end()) return icon->second;
    return medal(goal.tier);
}

void PageContainerGoal::DrawGoal() {
    const Data::GoalItem& goal = *_goalItem;
    // Without an inventory the goal counts as in progress, so the row shows its bar and offers no
    // claim.
    const GoalStatuses status =
        _playerInventory != nullptr ? _playerInventory->GetGoalStatus(goal.id) : GoalStatuses::Processing;
    if (eng::Image* image = MedalIcon.get()) image->sprite = GetMedalSprite(status, goal);
    if (_goalsManager != nullptr) {
        if (eng::RichLabel* label = TitleLabel.get()) label->text = _goalsManager->GetGoalName(goal.id);
        if (eng::RichLabel* label = DescLabel.get()) label->text = _goalsManager->GetGoalDesc(goal.id);
        if (eng::RichLabel* label = ProgressLabel.get())
            label->text = _goalsManager->GetProcessString(goal.id);
        if (eng::Slider* bar = Progressbar.get()) {
            // The range is set before the value, which is a fraction from 0 to 1. Setting it
            // without notification keeps a redraw from looking like a change made by the user.
            bar->setMinValue(0.0f);
            bar->setMaxValue(1.0f);
            bar->setValueWithoutNotify(_goalsManager->GetProcessPercent(goal.id));
        }
    }
    if (eng::Button* button = ClaimButton.get()) {
        // The row is drawn again for each goal it shows. Without this clear, handlers would pile
        // up and after three draws one press would call ClaimReward three times.
        button->onClick.clear();
        button->onClick.add(eng::bind(this, &PageContainerGoal::ClaimReward));
    }
    // In progress shows reward and bar, complete but unclaimed shows reward and button, and
    // claimed shows only the completed mark.
    const bool claimable = status == GoalStatuses::CompletedUnclaimed;
    const bool claimed = status == GoalStatuses::Claimed;
    if (eng::SceneObject* object = RewardContainer.get()) object->setActive(!claimed);
    if (eng::Slider* bar = Progressbar.get()) bar->sceneObject().setActive(!claimable && !claimed);
    if (eng::Button* button = ClaimButton.get()) button->sceneObject().setActive(claimable);
    if (eng::Image* image = CompletedImage.get()) image->sceneObject().setActive(claimed);
}

eng::Task<void> PageContainerGoal::DrawReward(std::string goalID, std::string reward) {
    std::shared_ptr<eng::Sprite> sprite;
    if (_assetLoader != nullptr) sprite = co_await _assetLoader->GetItemSprite(reward, destroyToken());
    // The row may show another goal by now.
    if (!_goalItem || _goalItem->id != goalID) co_return;
    // The text is drawn even when no picture was found. Without reference data it is the raw
    // reward string.
    const std::string text = _reference != nullptr ? _reference->GetLocalisedNameOrAmount(reward) : reward;
    if (RewardIconUITemplate* icon = RewardIconUI.get()) icon->SetUp(sprite, text);
    if (eng::Image* image = RewardIcon.get(); image != nullptr && sprite != nullptr) image->sprite = sprite;
    if (eng::RichLabel* label = RewardLabel.get()) label->text = text;
}

void PageContainerGoal::ClaimReward() {
    if (!_goalItem) return;
    const std::string goalID = _goalItem->id;
    if (_claimGoalRewardAction) _claimGoalRewardAction(goalID);
    // The status is read after the callback, so a change the callback makes to the inventory
    // already shows in the medal. Without an inventory the goal counts as claimed here, unlike in
    // DrawGoal.
    const GoalStatuses status =
        _playerInventory != nullptr ? _playerInventory->GetGoalStatus(goalID) : GoalStatuses::Claimed;
    if (eng::Image* image = MedalIcon.get()) image->sprite = GetMedalSprite(status, *_goalItem);
    // These parts change whatever the status says. The progress bar needs no call, as DrawGoal hid
    // it when it showed the button.
    if (eng::Image* image = CompletedImage.get()) image->sceneObject().setActive(true);
    if (eng::SceneObject* object = RewardContainer.get()) object->setActive(false);
    if (eng::Button* button = ClaimButton.get()) button->sceneObject().setActive(false);
    if (RewardIconUITemplate* icon = RewardIconUI.get())
        icon->ShowReward({_goalItem->reward, 1}, _rewardFadeTime, _rewardHoldTime);
    if (_audio != nullptr) _audio->PlayAudioEvent("Player/Receive_Reward");
}

}  // namespace VerrinGamePlatform::UI
