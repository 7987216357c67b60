#pragma once
// The social menu's level half: the bar of points within the current social level with the next
// level's prize, the player's own level badge, the level-up (the bar shown full, then reset, with an
// optional milestone dialog) and the prize track, one row per level with every fifth a milestone and
// the rows past the next block of five kept as "???". It reads the social points manager and adds
// points there when a gift is sent.
//
// The fill and the pop advance once a frame as this view's routines; the next prize's picture loads
// as this view's task, so nothing outlives it. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/SocialPointRewardItem.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/UI/UIViewVGP.h"

namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Managers {
class PlayerInventory;
class SocialPointsManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class DialogManager;
class OnOffGraphicTinter;
class OnOffSpriteSwitcher;
class RaritySettableGroup;
class SocialPrizeContainer;
class SpinnerUI;

class MenuSocialTemplateView : public UIViewVGP {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;

    // Builds the view with its bar, prize, prize track and profile badge under the parent.
    static MenuSocialTemplateView& Build(eng::SceneObject& parent);

    using Inject = eng::Deps<Managers::SocialPointsManager&, eng::Optional<Managers::PlayerInventory>,
                             eng::Optional<ILocalisationProvider>, eng::Optional<Sprites::AssetLoader>,
                             eng::Optional<DialogManager>>;
    void Init(Managers::SocialPointsManager& socialPointsManager, Managers::PlayerInventory* playerInventory,
              ILocalisationProvider* localisationManager, Sprites::AssetLoader* assetLoader,
              DialogManager* dialogManager);

    // The bar, its label and the next prize; nothing without the bar, prize image or either label.
    eng::Task<> InitialisePrizeMilestoneDisplay();
    // Moves the bar to the current points; with handleLevelUpUI a level just reached is handled too.
    void HandleXPGainUI(bool handleLevelUpUI);
    void HandleLevelUp();
    // Adds social points; with handleUIUpdate the bar follows at once, else the caller updates it.
    void GiveRewardPoints(std::int32_t rewardPointCount, bool handleUIUpdate);
    void GiveRewardPointDebug();
    void GiveRewardPointDebug100();
    void DisplayPrizeTab();
    void HandlePrizeDisplay();
    void UpdateLevelDisplays();

    // The badge colour of a social level.
    static Enumerations::Rarity LevelRarity(std::int32_t level);
    // The prize row of level `row` shows its reward at level `level`: up to the end of the block of five
    // after the one the level is in; later rows read "???".
    static bool IsPrizeRevealed(std::int32_t row, std::int32_t level);

    // ---- Layout ----
    eng::Ref<eng::Image> SocialXPBarFill;
    eng::Ref<eng::UiRect> SocialXPBarMask;
    eng::Ref<eng::RichLabel> SocialXPBarLabel;
    eng::Ref<eng::RichLabel> SocialPrizeLabel;
    eng::Ref<eng::Image> SocialPrizeImage;
    eng::Color SocialPrizeSilhouetteColor{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Ref<SpinnerUI> PrizeMilestoneShine;
    eng::Ref<eng::SceneObject> NextPrizeText;
    eng::Ref<eng::SceneObject> _nextRewardParent;
    bool _hidePrizeDisplayOnceExhausted = false;
    bool _showMilestoneDialogOnLevelUp = false;
    bool _enableScaleRoutine = false;
    std::vector<eng::Ref<eng::SceneObject>> _scaleObjects;
    eng::Vector3 _defaultSocialBarScale{1.0f, 1.0f, 1.0f};
    float _scaleAnimationTime = 1.0f;
    float _scalePopScalar = 1.2f;
    // Where the prize rows go.
    eng::Ref<eng::SceneObject> PrizeScrollView;
    bool _showSelfOutsideList = false;
    eng::Ref<RaritySettableGroup> _myProfileRarityGroup;
    eng::Ref<eng::SceneObject> _basicLevelBacking;
    eng::Ref<eng::SceneObject> _maxLevelBacking;
    eng::Ref<OnOffGraphicTinter> _levelTextTinter;
    eng::Ref<OnOffSpriteSwitcher> _progressBarSpriteSwitcher;
    eng::Ref<eng::RichLabel> _myLevel;
    eng::Ref<eng::RichLabel> _myScore;

    // ---- State ----
    float SocialXPCached() const { return _socialXPCached; }
    float TargetXPFillPercent() const { return _targetXPFillPercent; }
    bool IsFilling() const { return BarFillRoutine.has_value(); }
    const std::vector<eng::Ref<SocialPrizeContainer>>& PrizeViewObjects() const { return _prizeViewObjects; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void TakeRewards();
    void SetFill(float fill);
    void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text);
    std::string Localise(const std::string& key) const;
    eng::Task<> LoadPrizeSprite(std::string item);
    eng::Routine FillBar(float increment, float need);
    eng::Routine PopScale();
    eng::Routine AfterLevelUp();

    Managers::SocialPointsManager* _socialPointsManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    DialogManager* _dialogManager = nullptr;

    float _socialXPCached = 0.0f;
    float _targetXPFillPercent = 0.0f;
    std::optional<eng::RoutineHandle> BarFillRoutine;
    std::optional<eng::RoutineHandle> _scaleCoroutine;
    const std::vector<Data::SocialPointRewardItem>* _pointRewards = nullptr;
    std::vector<eng::Ref<SocialPrizeContainer>> _prizeViewObjects;
    bool _shownOnce = false;
};

}  // namespace VerrinGamePlatform::UI
