/*
 * Drives the status panel's change of owner, level display, progress bar and button row.
 * SetUpLevelDisplay shows a creature in two passes: SetUpLevelsLayout turns its record into a
 * LevelLayout that Apply writes to the elements, then SetUpLevelLockStates dresses the pips. Both
 * passes note the entity that Data() reads from, which is kept apart from the owner set by
 * SetOwner. Elements are reached through references tested before use, so a template may lack some
 * of them. Disabling the panel ends its routines, a moving bar included.
 */
#include "platform/UI/EntityStatusLayerTemplate.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Time/TimeSpan.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/LevelLockState.h"
#include "platform/UI/InterfaceButton.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// An entity without a GUID gives an empty id, which then goes out as the message's value.
std::string IdOf(const Entities::GameEntity& entity) { return entity.data.GUID.value_or(std::string()); }

// A component is shown or hidden through the object it sits on, so anything else on that object
// goes with it. A scene object has no sceneObject() step, hence the choice at compile time. An
// element the template lacks is skipped.
template <class T>
void Show(const eng::Ref<T>& element, bool shown) {
    if (T* present = element.get()) {
        if constexpr (std::is_same_v<T, eng::SceneObject>) {
            present->setActive(shown);
        } else {
            present->sceneObject().setActive(shown);
        }
    }
}

void SetStatusText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

void SetSprite(const eng::Ref<eng::Image>& image, std::shared_ptr<eng::Sprite> sprite) {
    if (eng::Image* shown = image.get()) shown->sprite = std::move(sprite);
}

}  // namespace

Entities::GameEntity* EntityStatusLayerTemplate::owner() const {
    return _owner.get();
}

// One level layout: what it writes, each element left as it was where the value is absent.
struct EntityStatusLayerTemplate::LevelLayout {
    std::string title;
    // Absent keeps the text already on the panel; an empty string clears it.
    std::optional<std::string> description;
    std::string banner;
    bool progressShown = false;
    // The fancy backing, the plain one, or unchanged.
    std::optional<bool> fancyBacking;
    // The banner container; its label and backing follow bannerOn.
    bool bannerContainer = true;
    // BannerFill, fill 1 and fill 2, only while remarkables are shown in this game.
    std::optional<std::array<bool, 3>> fills;
    // The description row: its text, icon and icon label.
    std::array<bool, 3> descRow{true, false, false};
    // Buttons 3 and 4 switch together, button 5 on its own; absent leaves them as they were.
    std::optional<bool> buttons3And4;
    std::optional<bool> button5;
};

// The services are kept as plain pointers and not owned, so they must outlive the panel.
void EntityStatusLayerTemplate::Init(Sprites::AssetLoader& assetLoader,
                                     Quorrel::Groundwell::Localisation::ILocalisationProvider& localisationProvider,
                                     Data::Reference& reference, Managers::IAbilityManager& abilityManager) {
    _assetLoader = &assetLoader;
    _localisationProvider = &localisationProvider;
    _reference = &reference;
    _abilityManager = &abilityManager;
}

// Without a provider the key itself is shown.
std::string EntityStatusLayerTemplate::Localised(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

// Points into the entity's own record, so it must not be kept beyond the entity's life.
const Data::EntityDataItem* EntityStatusLayerTemplate::Data() const {
    const Entities::GameEntity* shown = _displayedEntity.get();
    return shown != nullptr ? &shown->data : nullptr;
}

// While the old owner is being told, owner() still returns it; the new one is in place before its
// own spotlight and message. Passing null only releases the old owner.
void EntityStatusLayerTemplate::SetOwner(Entities::GameEntity* newOwner) {
    Entities::GameEntity* old = _owner.get();
    if (old == newOwner) return;
    if (old != nullptr) {
        old->OnStatusPanelSpotlight(false);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnStatusPanelDisabled, IdOf(*old));
    }
    _owner = newOwner;
    if (newOwner != nullptr) {
        newOwner->OnStatusPanelSpotlight(true);
        MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnStatusPanelEnabled, IdOf(*newOwner));
    }
}

void EntityStatusLayerTemplate::SetUpLevelDisplay(Entities::GameEntity& entity, bool showBanner,
                                                  bool showDescription, bool showRemarkables, bool showFullLevel,
                                                  bool showFancyBacking) {
    SetUpLevelsLayout(entity, showBanner, showDescription, showRemarkables, showFancyBacking);
    SetUpLevelLockStates(entity, showFullLevel, showRemarkables);
}

// Picks one case and applies it once; the two early returns keep the later cases from overwriting
// it. A value the case doesn't set keeps the default from LevelLayout, and an absent one leaves
// its element alone, so what an earlier entity left there can remain.
void EntityStatusLayerTemplate::SetUpLevelsLayout(Entities::GameEntity& entity, bool bannerOn, bool showDesc,
                                                  bool showRemarkables, bool showFancyBacking) {
    _displayedEntity = &entity;
    const Data::EntityDataItem& data = entity.data;
    const int level = data.currLevel;
    const std::string species = Localised(data.speciesIdentifier.value_or(""));
    const std::string bonded = data.bondedName.value_or("");
    constexpr int maxLevel = VerrinConstants::butterflyMaxLevel;
    LevelLayout layout;
    layout.title = species;
    layout.banner = Localised("MAX_LEVEL");
    if (level < maxLevel) {
        layout.banner = Localised("STORAGE_LEVEL") + " " + std::to_string(level);
        layout.buttons3And4 = false;
        layout.button5 = false;
        // Below the maximum, a fuse level behind the level asks for a fusion first: level 3 with
        // fuse level 2 shows the fuse text and no bar, while level 3 with fuse level 3 shows the
        // feed text and the bar.
        if (data.fuseLevel < level) {
            layout.description = Localised("FUSE_TO_LEVEL");
            layout.fancyBacking = false;
            layout.fills = {true, true, false};
        } else {
            layout.description = showDesc ? Localised("FEED_TO_LEVEL") : std::string();
            layout.progressShown = true;
            layout.fancyBacking = false;
            layout.bannerContainer = bannerOn;
            layout.descRow = {showDesc, false, false};
        }
        Apply(layout, bannerOn);
        return;
    }
    // Tested before the ability, so a remarkable creature that also has one gets the remarkable
    // texts. With showRemarkables off it falls through to the cases below.
    if (data.remarkable && showRemarkables) {
        layout.title = bonded;
        layout.description = species;
        layout.banner = Localised("REMARKABLE");
        layout.fills = {true, false, true};
        Apply(layout, bannerOn);
        return;
    }
    const std::optional<std::string> abilityID =
        _abilityManager != nullptr ? _abilityManager->GetAbilityID(entity) : std::nullopt;
    // A lone dash counts as no ability, just as an absent or empty id does.
    const bool hasAbility = abilityID && !abilityID->empty() && *abilityID != "-";
    if (hasAbility) {
        const std::string speciesID = data.speciesIdentifier.value_or("");
        std::optional<std::string> text;
        if (_reference != nullptr) text = _reference->GetAbilityDescriptionForID(speciesID);
        // A missing description becomes an empty text, so the one from the creature shown before
        // doesn't stay.
        layout.description = text.value_or("");
        layout.fancyBacking = true;
        layout.fills = {false, true, false};
        // The description row and the banner take turns here: with the banner on, the text, the
        // cooldown icon and its label are hidden, and buttons 3 and 4 with them.
        layout.descRow = {!bannerOn, !bannerOn, !bannerOn};
        layout.buttons3And4 = !bannerOn;
        // The cooldown isn't part of the layout; it is written straight to its label, and Apply
        // below decides whether that label shows.
        if (_localisationProvider != nullptr && _abilityManager != nullptr)
            SetStatusText(descIconLabel, _localisationProvider->TimeSpanToLocalisedShortString(
                                       eng::TimeSpan::FromSeconds(
                                           _abilityManager->GetAbilityCoolDownForSpeciesID(speciesID)),
                                       true));
    } else if (!VerrinConstants::ShowRemarkable) {
        layout.fancyBacking = showFancyBacking;
        layout.fills = {false, true, false};
        layout.descRow = {!bannerOn, !bannerOn, !bannerOn};
    } else {
        // A bonded creature is titled by its bonded name with the species beneath; otherwise the
        // species is the title and the line beneath offers bonding.
        layout.title = data.bondedFormOn ? bonded : species;
        layout.description = data.bondedFormOn ? species : Localised("BONDING_AVAILABLE");
        layout.fills = {true, true, false};
    }
    Apply(layout, bannerOn);
}

void EntityStatusLayerTemplate::Apply(const LevelLayout& layout, bool bannerOn) {
    SetStatusText(title, layout.title);
    if (layout.description) SetStatusText(description, *layout.description);
    SetStatusText(BannerLabel, layout.banner);
    Show(progressbar, layout.progressShown);
    if (layout.fancyBacking) SetSprite(panelBacking, *layout.fancyBacking ? backgroundSpriteFancy : backgroundSprite);
    // The container can stay up while its label and backing are off, which leaves the fills inside
    // it to their own switches.
    Show(bannerContainer, layout.bannerContainer);
    Show(BannerLabel, bannerOn);
    Show(bannerBacking, bannerOn);
    if (VerrinConstants::ShowRemarkable && layout.fills) {
        Show(BannerFill, (*layout.fills)[0]);
        Show(BannerFill1, (*layout.fills)[1]);
        Show(BannerFill2, (*layout.fills)[2]);
    }
    Show(description, layout.descRow[0]);
    Show(descIcon, layout.descRow[1]);
    Show(descIconLabel, layout.descRow[2]);
    // The list may be shorter than the indexes used, so an index past its end is ignored.
    const auto showButton = [this](std::size_t index, bool shown) {
        if (index < interfaceButtons.size()) Show(interfaceButtons[index], shown);
    };
    if (layout.buttons3And4) {
        showButton(3, *layout.buttons3And4);
        showButton(4, *layout.buttons3And4);
    }
    if (layout.button5) showButton(5, *layout.button5);
}

void EntityStatusLayerTemplate::SetUpLevelLockStates(Entities::GameEntity& entity, bool showFullLevel,
                                                     bool showRemarkables) {
    _displayedEntity = &entity;
    const Data::EntityDataItem& data = entity.data;
    constexpr int maxLevel = VerrinConstants::butterflyMaxLevel;
    // The loop is held to the pips that exist, so a level beyond them costs a warning and never an
    // index out of range.
    const int pips = std::min(maxLevel, static_cast<int>(levelIndicators.size()));
    if (data.currLevel > pips || data.fuseLevel > pips)
        eng::logWarning("Level " + std::to_string(data.currLevel) + " (fuse level " + std::to_string(data.fuseLevel) +
                            ") of '" + IdOf(entity) + "' lies past the panel's " + std::to_string(pips) + " pips",
                        this);
    if (_assetLoader == nullptr) return;
    const bool remarkable = showRemarkables && data.remarkable;
    const bool full = showFullLevel && data.currLevel >= maxLevel;
    for (int i = 0; i < pips; ++i) {
        const Image& pip = levelIndicators[static_cast<std::size_t>(i)];
        // Measured against the maximum level, not the number of pips, so the single-pip display
        // needs a template with a pip at that place.
        const bool last = i == maxLevel - 1;
        std::shared_ptr<eng::Sprite> sprite;
        if (remarkable || full) {
            Show(pip, last);
            // The hidden pips keep their old sprites; the ordinary branch gives them new ones when
            // it shows them again.
            if (!last) continue;
            sprite = remarkable ? _assetLoader->GetRemarkableLevelIndicatorSprite()
                                : _assetLoader->GetFullLevelIndicatorSprite();
        } else {
            Show(pip, true);
            // The index counts from 0 and the fuse test includes its end, so the pip just after
            // the fuse level is Empty too. Level 2 with fuse level 2 gives Full at 0 and 1, Empty
            // at 2 and Locked from 3 on; with fuse level 1, index 2 is Locked until the fusion.
            const Sprites::LevelLockState state = i < data.currLevel   ? Sprites::LevelLockState::Full
                                                  : i <= data.fuseLevel ? Sprites::LevelLockState::Empty
                                                                        : Sprites::LevelLockState::Locked;
            // The sprite is asked for by level, which counts from 1.
            sprite = _assetLoader->GetLevelIndicatorSprite(state, i + 1);
        }
        if (sprite == nullptr) eng::logWarning("A level pip of the status panel has no sprite", this);
        SetSprite(pip, std::move(sprite));
    }
}

// The target is a share of the bar's maximum: 0.5 on a bar that ends at 200 moves it to 100. With
// no bar, or on an inactive panel, no routine starts and the callback doesn't run.
void EntityStatusLayerTemplate::AnimateProgressBar(float newProgressPoint, bool resetOnFull, float animationTime,
                                                   std::function<void()> onFinishedAnimating, bool enlargeBar) {
    const eng::Slider* bar = progressbar.get();
    if (bar == nullptr || !isActiveAndEnabled()) return;
    startRoutine(ProgressRoutine(newProgressPoint * bar->maxValue(), resetOnFull, animationTime,
                                 std::move(onFinishedAnimating), enlargeBar));
}

// The arguments are taken by value because the routine runs on after its caller has returned. The
// bar is looked up again after each wait, since it may have gone in the meantime.
eng::Routine EntityStatusLayerTemplate::ProgressRoutine(float target, bool resetOnFull, float animationTime,
                                                        std::function<void()> onFinished, bool enlargeBar) {
    const eng::Ref<eng::Slider> bar = progressbar;
    const float start = bar.get() != nullptr ? bar->value() : 0.0f;
    float t = 0.0f;
    // An animationTime of zero or less skips the loop: the bar keeps its value and only the ending
    // below runs.
    while (t < animationTime) {
        eng::Slider* slider = bar.get();
        // A bar lost on the way ends the routine without the callback.
        if (slider == nullptr) co_return;
        // Time is added before the value is worked out, so the first step already moves the bar,
        // and the clamp keeps a long last frame from overshooting. From 20 to 100, an eased share
        // of 0.5 gives 60.
        t += eng::engine().time().delta;
        const float e = std::clamp(Easing::Sinusoidal::Out(std::clamp(t / animationTime, 0.0f, 1.0f)), 0.0f, 1.0f);
        slider->setValue(start + (target - start) * e);
        if (enlargeBar) {
            // The scale runs from 1.2 down to 1.0 along the same curve, 1.1 at an eased share of
            // 0.5.
            const float s = 1.2f - 0.2f * e;
            slider->sceneObject().transform().setLocalScale({s, s, s});
        }
        // The wait also follows the last step, so the full bar is seen for a frame before it is
        // reset.
        co_yield nullptr;
    }
    if (eng::Slider* slider = bar.get(); slider != nullptr && resetOnFull && slider->value() == slider->maxValue())
        slider->setValue(0.0f);
    // Runs after the reset, so the callback can set the bar afresh without having its value
    // cleared.
    if (onFinished) onFinished();
}

// Needs calling after the buttons change, as Apply doesn't do it. It reads each button's own
// switch, not whether the button is visible, so a container that is already off doesn't make its
// buttons count as hidden.
void EntityStatusLayerTemplate::UpdateButtonContainer() {
    eng::SceneObject* container = buttonContainer.get();
    if (container == nullptr) return;
    bool any = false;
    for (const eng::Ref<InterfaceButton>& button : interfaceButtons)
        if (const InterfaceButton* shown = button.get(); shown != nullptr && shown->sceneObject().activeSelf()) any = true;
    container->setActive(any);
}

void EntityStatusLayerTemplate::onEnable() {
    IconTextSpacer::UpdateSpacingIfNotNull(CurrencyIconTextSpacer);
}

void EntityStatusLayerTemplate::onDisable() {
    // Stopped first, so an unfinished bar animation stays where it was and its callback doesn't
    // run.
    stopAllRoutines();
    // The action is copied before the call, so it may replace or clear OnBecomeDisabled while it
    // runs. The closing message goes out after it, with or without an action.
    if (const std::function<void()> action = OnBecomeDisabled) action();
    // Told under the name of the layer object that holds the panel, as the opening is.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityStatusClosed, sceneObject().name());
}

}  // namespace VerrinGamePlatform::UI
