/*
 * Shows the bonuses of a captured wisp and, when there is one, the progress towards a capture
 * goal. ShowPanel announces the opening, switches the panel on, fills the general labels and
 * images, keeps a record of the details in _shown, and goes on to the goal's widgets if a goal was
 * passed. HidePanel takes back the switches and announces the closing. Build makes the widgets
 * both rely on, and Init supplies the services, of which the loader, the localisation and the top
 * left buttons may be null.
 */
#include "platform/UI/MiniEventWispCaptureBonusPanel.h"

#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/Utilities/StringUtils.h"

namespace VerrinGamePlatform::UI {

using Managers::MessageIDs;
using Managers::MessagePost;

void MiniEventWispCaptureBonusPanel::Init(Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisation,
                                          Managers::MiniEventManager* miniEventManager,
                                          TopLeftButtonsLayerTemplate* topLeftButtons) {
    _assetLoader = assetLoader;
    _localisation = localisation;
    _miniEventManager = miniEventManager;
    _topLeftButtons = topLeftButtons;
}

// With no localisation provider the key stands in for the text.
std::string MiniEventWispCaptureBonusPanel::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void MiniEventWispCaptureBonusPanel::ShowPanel(const std::string& title, std::shared_ptr<eng::Sprite> wispSprite,
                                               const std::string& captureChanceString,
                                               const std::string& experienceString, float rewardSpriteScale,
                                               std::shared_ptr<eng::Sprite> capturePointsSprite,
                                               const std::string& rarity,
                                               const Data::MiniEventCaptureGoalData* captureGoal) {
    // Sent before the panel is switched on or filled, so the message marks the start of the
    // opening and not a finished panel.
    MessagePost<>::Instance().Broadcast(MessageIDs::OnWispBonusPanelOpen);
    if (_topLeftButtons != nullptr) _topLeftButtons->DisableHideableIcons(true);
    sceneObject().setActive(true);
    BookParts::Show(_blocker, true);
    // The description takes no values from the call, so it is looked up on the first showing and
    // kept for later ones.
    if (!_textInitialised) {
        BookParts::SetText(_descriptionLabel, Text("WISP_BONUS_PANEL_DESC"));
        _textInitialised = true;
    }
    BookParts::SetText(_titleMainLabel, title);
    // The rarity goes into the localised title as an argument, unlike the two labels below, which
    // join a value and a translated word with a space. Text takes no arguments, so the fallback to
    // the key is repeated here.
    BookParts::SetText(_titleLabel, _localisation != nullptr ? _localisation->GetString("WISP_BONUS_PANEL_TITLE", {rarity})
                                                  : "WISP_BONUS_PANEL_TITLE");
    BookParts::SetText(_expLabel, experienceString + " " + Text("WISP_BONUS_PANEL_EXP"));
    BookParts::SetText(_capChanceLabel, captureChanceString + " " + Text("WISP_BONUS_PANEL_CAP_CHANCE"));
    // The images take copies of the sprite pointers, because the originals are moved into the
    // record further down.
    if (eng::Image* image = _wispRarityImage.get()) image->sprite = wispSprite;
    if (eng::Image* shadow = _wispRarityShadow.get()) shadow->sprite = wispSprite;
    if (eng::Image* points = _capturePointsImage.get()) points->sprite = capturePointsSprite;

    // Gathers the call's details in a local and moves it into _shown as a whole, so nothing from
    // an earlier showing remains in the record.
    Details shown;
    shown.title = title;
    shown.wispSprite = std::move(wispSprite);
    shown.captureChanceString = captureChanceString;
    shown.experienceString = experienceString;
    shown.rewardSpriteScale = rewardSpriteScale;
    shown.capturePointsSprite = std::move(capturePointsSprite);
    shown.rarity = rarity;
    // Counted ahead of the goal check, so showings with and without a goal both add one.
    ++_timesShown;
    // A null goal is a normal case: the record is stored, and the progress and reward widgets are
    // not written.
    if (captureGoal == nullptr) {
        _shown = std::move(shown);
        return;
    }
    shown.hasCaptureGoal = true;
    // The goal's three fields are recorded as they come, while the widgets use the defaults chosen
    // below.
    shown.goalProgress = captureGoal->progress;
    shown.goalTarget = captureGoal->target;
    shown.goalReward = captureGoal->reward;
    _shown = std::move(shown);

    // Missing numbers count as 0 and a missing reward as an empty string, so the code below works
    // with plain values.
    const std::int32_t progress = captureGoal->progress.value_or(0);
    const std::int32_t target = captureGoal->target.value_or(0);
    const std::string reward = captureGoal->reward.value_or("");
    const Utilities::StringUtils::ItemStringParts fields = Utilities::StringUtils::SplitItemString(reward);
    // A quantity of 5 reads "x5". With none the label is emptied, so that a count from an earlier
    // goal does not linger.
    BookParts::SetText(_rewardCountLabel, fields.quantity ? "x" + *fields.quantity : std::string());
    // Progress 3 of target 10 gives "3/10" followed by the translated word.
    BookParts::SetText(_progressLabel, eng::format("{0}/{1} {2}", progress, target, Text("CAPTURES_TEXT")));
    if (eng::Slider* bar = _progressBar.get()) {
        // The range runs from 0 to the target, so the raw progress can be used as the value: 3 on
        // a bar of 10 stands at three tenths.
        bar->setMinValue(0.0f);
        bar->setMaxValue(static_cast<float>(target));
        bar->setValue(static_cast<float>(progress));
    }
    // The item ID taken from the reward string doubles as the localisation key for its name.
    BookParts::SetText(_rewardTypeLabel, Text(fields.itemID));
    if (eng::Image* image = _rewardImage.get()) {
        // The loader is given the full reward string, not the split item ID, along with the
        // image's Ref and this component's destroyToken.
        if (_assetLoader != nullptr) _assetLoader->SetItemSprite(_rewardImage, reward, destroyToken());
        // X and y share one factor, so the picture keeps its proportions. The scale comes with the
        // call and is set on each showing with a goal, even when there is no loader.
        image->sceneObject().transform().setLocalScale({rewardSpriteScale, rewardSpriteScale, 1.0f});
    }
}

// Mirrors ShowPanel: what that turned on is turned off here, and the top left icons are released.
// Texts, sprites and the record in _shown stay as they were.
void MiniEventWispCaptureBonusPanel::HidePanel() {
    MessagePost<>::Instance().Broadcast(MessageIDs::OnWispBonusPanelClosed);
    if (_topLeftButtons != nullptr) _topLeftButtons->DisableHideableIcons(false);
    BookParts::Show(_blocker, false);
    sceneObject().setActive(false);
}

MiniEventWispCaptureBonusPanel& MiniEventWispCaptureBonusPanel::Build(eng::SceneObject& parent) {
    eng::SceneObject& root = eng::UiBuilder::makeRect(parent, "WispCaptureBonusPanel", {0.5f, 0.5f}, {900, 1100});
    auto& panel = root.addComponent<MiniEventWispCaptureBonusPanel>();
    const auto label = [&root](const char* name, eng::Vector2 at) {
        auto& made = eng::UiBuilder::makeRect(root, name, at, {760, 80}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    const auto image = [&root](const char* name, eng::Vector2 at, eng::Vector2 size) {
        return eng::Ref<eng::Image>(eng::UiBuilder::makeRect(root, name, at, size).addComponent<eng::Image>());
    };
    // The blocker sits first, behind the panel's own parts.
    eng::SceneObject& blocker = eng::UiBuilder::makeRect(root, "Blocker", {0.5f, 0.5f}, {4000, 4000});
    blocker.addComponent<eng::Image>();
    panel._blocker = blocker;
    panel._titleMainLabel = label("TitleMain", {0.5f, 0.94f});
    panel._titleLabel = label("Title", {0.5f, 0.86f});
    // Made before the wisp image, which therefore lies over it, and 0.02 off on both axes so that
    // its edge shows.
    panel._wispRarityShadow = image("WispShadow", {0.52f, 0.68f}, {300, 300});
    panel._wispRarityImage = image("Wisp", {0.5f, 0.7f}, {300, 300});
    panel._descriptionLabel = label("Description", {0.5f, 0.52f});
    panel._capturePointsImage = image("CapturePoints", {0.2f, 0.42f}, {80, 80});
    panel._expLabel = label("Experience", {0.55f, 0.42f});
    panel._capChanceLabel = label("CaptureChance", {0.55f, 0.34f});
    panel._progressLabel = label("Progress", {0.5f, 0.24f});
    panel._progressBar = eng::UiBuilder::makeRect(root, "ProgressBar", {0.5f, 0.18f}, {700, 40})
                             .addComponent<eng::Slider>();
    panel._rewardImage = image("RewardImage", {0.3f, 0.08f}, {100, 100});
    panel._rewardTypeLabel = label("RewardType", {0.6f, 0.1f});
    panel._rewardCountLabel = label("RewardCount", {0.6f, 0.04f});
    // Switched off on its own as well as with the root, because ShowPanel and HidePanel set the
    // two separately.
    blocker.setActive(false);
    root.setActive(false);
    return panel;
}

}  // namespace VerrinGamePlatform::UI
