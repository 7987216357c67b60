#pragma once
// The status panel that opens at the bottom of the screen for a tapped creature or garden object, one
// panel object per kind of entity. It owns who it belongs to (and the spotlight and messages a change of
// owner sends), the level display of a levelled creature (its texts by level, fuse level, remarkable and
// bonded state, and the row of level pips), the animated progress bar, and the button row, shown while
// one of its buttons is. The other rows are display elements the interface root fills. The elements are
// the template's; the panel never makes them. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/UI/IconTextSpacer.h"
#include "platform/UI/StaticInterfaceContainer.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}

namespace VerrinGamePlatform::Data {
class EntityDataItem;
class Reference;
}  // namespace VerrinGamePlatform::Data

namespace VerrinGamePlatform::Entities {
class GameEntity;
}

namespace VerrinGamePlatform::Managers {
class IAbilityManager;
}

namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class InterfaceButton;

class EntityStatusLayerTemplate : public StaticInterfaceContainer {
public:
    using Inject = eng::Deps<Sprites::AssetLoader&, Quorrel::Groundwell::Localisation::ILocalisationProvider&,
                             Data::Reference&, Managers::IAbilityManager&>;
    using Image = eng::Ref<eng::Image>;
    using Text = eng::Ref<eng::RichLabel>;
    using Object = eng::Ref<eng::SceneObject>;
    using SpritePtr = std::shared_ptr<eng::Sprite>;

    static constexpr float BAR_ANIMATION_TIME = 1.0f;

    Object buttonContainer;
    // Addressed 0 to 5; a missing action hides its button.
    std::vector<eng::Ref<InterfaceButton>> interfaceButtons;
    Image panelBacking;
    SpritePtr backgroundSprite;
    SpritePtr backgroundSpriteFancy;
    SpritePtr backgroundSpriteVisiting;
    Object titleContainer;
    Text title;
    Image titleIcon1;
    Image titleIcon2;
    Object backingContainer;
    Object descContainer;
    Image descIcon;
    Text descIconLabel;
    Text description;
    Object bannerContainer;
    Image bannerBacking;
    Object BannerFill;
    Image BannerFill1;
    Image BannerFill2;
    Text BannerLabel;
    eng::Ref<eng::Slider> progressbar;
    Image progressBacking;
    Image progressFill;
    Text progressLabel;
    Object levelContainer;
    Image levelBacking;
    // One pip per level, at least the butterfly maximum.
    std::vector<Image> levelIndicators;
    Object currencyContainer;
    Image currencyIcon;
    Text currencyLabel;
    SpritePtr currencyDefaultSprite;
    SpritePtr currencyRemarkableSprite;
    // Optional.
    eng::Ref<IconTextSpacer> CurrencyIconTextSpacer;
    Object timeContainer;
    Image timeIcon;
    Text timeLabel;
    Object decorContainer;
    Image decor1;
    Image decor2;
    SpritePtr decor1Sprite;
    SpritePtr decor2Sprite;
    SpritePtr decorMax1Sprite;
    SpritePtr decorMax2Sprite;
    SpritePtr decorRemarkable1Sprite;
    SpritePtr decorRemarkable2Sprite;
    Object missionContainer;
    Object missionTimeContainer;
    Object missionDifficultyContainer;
    Object missionRewardContainer;
    Text missionTimeTitle;
    Text missionTimeLabel;
    Text missionDifficultyLabel;
    std::vector<Image> missionDifficultySprites;
    std::vector<Image> missionExecutorLevelSprites;
    Text missionRewardTitle;
    Text missionRewardLabel;
    Image rewardIcon;
    Text catchChanceLabel;
    Text xpGainAmountLabel;
    Object expansionContainer;
    Image expansionIcon;
    Text expansionLabel;
    // Run when the panel's object is disabled.
    std::function<void()> OnBecomeDisabled;
    // The capture-bonus panel the wisp-baby status opens; its class comes with that status.
    eng::Ref<eng::Component> miniEventWispCaptureBonusPanel;

    void Init(Sprites::AssetLoader& assetLoader,
              Quorrel::Groundwell::Localisation::ILocalisationProvider& localisationProvider,
              Data::Reference& reference, Managers::IAbilityManager& abilityManager);

    // Out of line: the entity is only declared here.
    Entities::GameEntity* owner() const;
    // On a change of owner: the old owner loses the spotlight (OnStatusPanelSpotlight(false)) and
    // OnStatusPanelDisabled goes out with its id, then the new one gains it (true) and OnStatusPanelEnabled
    // goes out with its id (each for an owner that is there); nothing for the same owner.
    void SetOwner(Entities::GameEntity* newOwner);

    void SetUpLevelDisplay(Entities::GameEntity& entity, bool showBanner, bool showDescription,
                           bool showRemarkables, bool showFullLevel, bool showFancyBacking);
    // Picks and applies one level layout: fuse or feed below the maximum level; at it, remarkable,
    // ability, or the plain, bonded or pre-bonded maximum.
    void SetUpLevelsLayout(Entities::GameEntity& entity, bool bannerOn, bool showDesc, bool showRemarkables,
                           bool showFancyBacking);
    // The pips: Full below the level, Empty up to the fuse level, Locked beyond; a single last pip for a
    // shown remarkable or (with showFullLevel) a full creature. A level past the template's pips is
    // logged and the pips stop at the template.
    virtual void SetUpLevelLockStates(Entities::GameEntity& entity, bool showFullLevel, bool showRemarkables);

    // Moves the bar from its value to newProgressPoint × its maximum over animationTime with a sine
    // ease-out; the frame after it arrives, a full bar with resetOnFull goes to 0 and the callback runs.
    // enlargeBar starts the bar a fifth larger and settles it.
    void AnimateProgressBar(float newProgressPoint, bool resetOnFull, float animationTime,
                            std::function<void()> onFinishedAnimating, bool enlargeBar);
    void UpdateButtonContainer();

    // The record of the entity whose level display was last set up; null before.
    const Data::EntityDataItem* Data() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct LevelLayout;
    void Apply(const LevelLayout& layout, bool bannerOn);
    eng::Routine ProgressRoutine(float target, bool resetOnFull, float animationTime,
                                 std::function<void()> onFinished, bool enlargeBar);
    std::string Localised(const std::string& key) const;

    eng::Ref<Entities::GameEntity> _owner;
    eng::Ref<Entities::GameEntity> _displayedEntity;
    Sprites::AssetLoader* _assetLoader = nullptr;
    Quorrel::Groundwell::Localisation::ILocalisationProvider* _localisationProvider = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::IAbilityManager* _abilityManager = nullptr;
};

}  // namespace VerrinGamePlatform::UI
