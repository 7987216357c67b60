#pragma once
// The book's species page: one species a page (the book tells it which and reloads it on every turn),
// with its three life-stage pictures, name, scientific name, fact, badge and ability, sex icons, region
// map, the set, rarity and size summary with the summoning panel, the remarkable chance and a button
// that buys an egg of the species for hard currency.
//
// Each of the six book levels of the species unlocks when a butterfly of it reaches the level; a pulsing
// marker then offers its claim. The claimed stage is one counter: claiming a level counts every level
// below it as claimed, and their rewards are never paid. A marker's press claims one second later (the
// claim's own message and pulse with it): the level is recorded and its reward paid in that one frame,
// whether the page still shows the species, was turned meanwhile or the book was closed; a level no
// longer claimable by then (claimed by an earlier press) pays nothing. The page itself is redrawn only
// when it still shows the species. The section going (the game scene ending) before the second is up
// leaves the level claimable. The egg purchase spends and gives in one frame. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/Book/SpeciesPageSummoningArea.h"
#include "platform/UI/ReticleUITemplate.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class SceneObject;
class Sprite;
class UiRect;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class EntityManager;
class ForestManager;
class MiscManager;
class PlayerInventory;
class RemarkableManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class InterfaceButton;
class LevelDisplay;
class RewardIconUITemplate;
class StaticInterfaceLayer;

class SectionSpecies : public Section {
public:
    using PediaUnlockLevels = Managers::PediaUnlockLevels;
    using PediaClaimableStates = Managers::PediaClaimableStates;
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using IAudioController = Quorrel::Audio::IAudioController;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using Action = std::function<void()>;
    using RewardPair = std::pair<std::string, int>;

    class Factory : public eng::Factory<SectionSpecies> {
    public:
        using eng::Factory<SectionSpecies>::Create;
        SectionSpecies& Create(MenuBookTemplateView& menuBookView,
                               DecrementAttentionBadgeAction decrementAttentionBadge,
                               const std::string& speciesID);
    };
    static constexpr const char* TemplateName = "SectionSpecies";
    // The page's objects, laid out for a page of 600 by 1000.
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* INFO_ARTICLE = "BUTTERFLIES";
    static constexpr const char* CLAIM_AUDIO = "Player/Receive_Reward";
    static constexpr const char* LAY_UNLOCK_SCORE = "layUnlockScore";
    // How long after a marker's press its claim is made.
    static constexpr double CLAIM_DELAY_SECONDS = 1.0;

    // ---- The template's parts (each optional) ----
    eng::Ref<eng::SceneObject> PropObject;
    eng::Ref<eng::RichLabel> NameLabel, ScientificNameLabel;
    eng::Ref<eng::SceneObject> FactObject, FactUndiscoveredObject;
    eng::Ref<eng::RichLabel> FactLabel, FactUndiscoveredLabel;
    eng::Ref<eng::Image> setIcon, rarityIcon, sizeIcon;
    eng::Ref<eng::RichLabel> setLabel, rarityLabel, sizeLabel;
    eng::Ref<SpeciesPageSummoningArea> _summoningArea;
    // Stage 1 the caterpillar, stage 2 the pupa, stage 3 the large butterfly.
    eng::Ref<eng::Image> stage1Image, stage2Image, stage3Image;
    eng::Ref<eng::SceneObject> _stage1Backing, _stage2Backing, _stage3Backing;
    eng::Ref<eng::RichLabel> stage1Label, stage2Label, stage3Label;
    eng::Ref<eng::UiRect> stage3LabelRect;
    eng::Ref<RewardIconUITemplate> _scientificNameReward, _factReward, _stage1Reward, _stage2Reward,
        _stage3Reward, _levelReward;
    eng::Ref<eng::Image> CompletionBadge;
    eng::Ref<LevelDisplay> _levelDisplay;
    eng::Ref<eng::SceneObject> SexIconsContainer, SexIconMale, SexIconFemale;
    eng::Ref<eng::RichLabel> AlternateFormIndicationText;
    eng::Ref<eng::SceneObject> RegionMapContainer;
    eng::Ref<eng::SceneObject> LoadingContainer;
    eng::Ref<eng::SceneObject> remarkableContainer;
    eng::Ref<eng::RichLabel> remarkableLabel;
    eng::Ref<eng::SceneObject> shareButtonSocialPointsButton;
    eng::Ref<eng::Button> _spendProtectionButton;
    eng::Ref<InterfaceButton> buyEggButtonCostButton;
    eng::Ref<eng::SceneObject> AbilityContainer;
    eng::Ref<eng::Image> AbilityIcon;
    eng::Ref<eng::RichLabel> AbilityLabel;
    // Where the summoning panel is placed once made from its factory.
    eng::Ref<eng::SceneObject> _summoningAreaHolder;
    // Optional anchors of the markers, by level.
    std::vector<eng::Ref<eng::SceneObject>> _reticleTargets;

    // ---- The template's switches ----
    bool _showBuyEggForOnlyUnsummonableSpecies = false;
    bool EnableAbilityContainer = false;
    bool _useSummonItemAsSetIcon = false;
    bool _overrideLockedStageColour = false;
    eng::Color _lockedStageColour{0.3f, 0.3f, 0.3f, 1.0f};
    bool _hideBackingsForLockedStages = false;
    bool _refreshPageOnPediaClaim = false;
    float _rewardFadeTime = 0.3f;
    float _rewardHoldTime = 1.4f;
    bool _useLocalisedSciName = false;
    std::string _sciNameSuffix;
    bool _hideUnlockNumbers = false;
    bool _enforcePediaUnlockOrder = false;

    // The garden's room for an egg: the room manager's empty egg slots and the forest's population below
    // its cap, when they are there (none: no room).
    std::function<int()> EmptyEggSlotsCount;
    std::function<bool()> PopulationBelowMax;

    // Raised once a page has taken its species.
    eng::Multicast<> OnSpeciesAssigned;
    eng::Vector3 LargeBirdReticleOffset;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<ReticleUITemplate::Factory>, eng::Optional<Managers::PlayerInventory>,
                  eng::Optional<IDialogManager>, eng::Optional<AnalyticsManager>,
                  eng::Optional<Managers::RoomManager>, eng::Optional<Managers::ForestManager>,
                  eng::Optional<Managers::MiscManager>, eng::Optional<Managers::AbilityManager>,
                  eng::Optional<Managers::RemarkableManager>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<Managers::EntityManager>, eng::Optional<IAudioController>,
                  eng::Optional<CameraManager>, eng::Optional<SpeciesPageSummoningArea::Factory>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              Sprites::AssetLoader* assetLoader, Managers::CollectionManager* collectionManager,
              ReticleUITemplate::Factory* reticleFactory, Managers::PlayerInventory* playerInventory,
              IDialogManager* dialogManager, AnalyticsManager* analyticsManager,
              Managers::RoomManager* roomManager, Managers::ForestManager* forestManager,
              Managers::MiscManager* miscManager, Managers::AbilityManager* abilityManager,
              Managers::RemarkableManager* remarkableManager, StaticInterfaceLayer* staticInterfaceLayer,
              Managers::EntityManager* entityManager, IAudioController* audioController,
              CameraManager* cameraManager, SpeciesPageSummoningArea::Factory* summoningAreaFactory);

    void Setup(MenuBookTemplateView& menuBookView, DecrementAttentionBadgeAction decrementAttentionBadge,
               const std::string& speciesID);
    void ReloadPage() override;
    void Refresh();
    const std::string& GetSpeciesID() const { return _speciesID; }
    eng::SceneObject* GetLevelDisplay() const;
    eng::Color LockedColor() const;

    // The marker's press: records the claim and pays it a second later (see above).
    void ReticlePressed(PediaUnlockLevels level);
    // The claim itself, in one frame: the claimed stage raised to the level's, its reward paid, the
    // badges recounted. False (nothing changed, logged) when the level is not claimable now.
    bool ClaimLevel(const std::string& speciesID, PediaUnlockLevels level);
    // The reward of a claim level: 1 the start reward, 2 to 5 the stage reward, 6 the finish reward.
    static std::optional<RewardPair> RewardForClaimLevel(const Data::SpeciesItem& species, int claimLevel);

    void OnBuyEggButtonPressed();
    // Whether the buy-egg button may be pressed now (set on the button as well).
    bool CheckCanLayEgg();

    // ---- What the page shows, for whoever reads it ----
    // The marker shown for a level, nullptr when none is.
    ReticleUITemplate* ReticleFor(PediaUnlockLevels level) const;
    // The species' saved claimed stage (0 to 6), 0 without the player's inventory.
    int ClaimedStage(const std::string& speciesID) const;
    // The claims pressed and not yet made.
    std::size_t PendingClaims() const { return _pendingClaims.size(); }
    // The material last given to an image of the page, by the image's object name.
    std::string MaterialOf(const std::string& imageName) const;
    // The sprites of a species once loaded [large butterfly, pupa, caterpillar], kept for the process.
    static const std::vector<std::shared_ptr<eng::Sprite>>* CachedSprites(const std::string& speciesID);

protected:
    void onDestroy() override;

private:
    struct ElementSetup {
        Action locked, claimable, unlocked;
    };
    eng::Task<> OpenPage(int generation);
    bool TrySetSpecies();
    void TrySetupForRemarkable();
    eng::Task<> BuildStages(int generation);
    void BuildStage(PediaUnlockLevels level, const eng::Ref<eng::Image>& image,
                    const eng::Ref<eng::SceneObject>& backing, const eng::Ref<eng::RichLabel>& label,
                    const std::shared_ptr<eng::Sprite>& sprite, eng::Vector3 offset);
    void PageLoading(bool loading);
    void AdjustForShim();
    void SetupSummoningDetails();
    void BuildTitleLabel();
    void BuildScienceNameLabel();
    void BuildFactLabel();
    void BuildAlternativeFormIndicator();
    void BuildCompletionBadgeAndAbilitySprite();
    void BuildSexIcon();
    void SetupRegionMap();
    void SetupButtons();
    void SetupElementForState(PediaUnlockLevels level, const ElementSetup& setup);
    void SetImageForLockState(eng::Image* image, bool locked);
    void SetLevelDisplayState(bool active, bool unlocked);
    void AddReticle(eng::SceneObject* parent, eng::Vector3 positionOffset, PediaUnlockLevels level);
    void ClearReticles();
    eng::Task<> DelayedClaim(std::string speciesID, PediaUnlockLevels level, int generation,
                             eng::Ref<eng::SceneObject> anchor);
    // What a claim changes on the page, while the page still shows the claimed species.
    void ShowClaim(PediaUnlockLevels level, const std::optional<RewardPair>& reward);
    void LayEgg(const std::string& speciesID);
    void PanToLayedEgg(std::string eggID);
    std::string Text(const std::string& key) const;
    int HighestLevel() const;
    std::shared_ptr<Data::SpeciesItem> SpeciesRecord(const std::string& speciesID) const;

    Sprites::AssetLoader* _assetLoader = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    ReticleUITemplate::Factory* _reticleFactory = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IDialogManager* _dialogManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Managers::MiscManager* _miscManager = nullptr;
    Managers::AbilityManager* _abilityManager = nullptr;
    Managers::RemarkableManager* _remarkableManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    Managers::EntityManager* _entityManager = nullptr;
    IAudioController* _audioController = nullptr;
    CameraManager* _cameraManager = nullptr;

    std::string _speciesID;
    std::shared_ptr<Data::SpeciesItem> _speciesItem;
    DecrementAttentionBadgeAction _decrementAttentionBadge;
    bool _forceAltFormMessaging = false;
    eng::Vector3 _originalLargeBirdOffset;
    std::map<PediaUnlockLevels, eng::Ref<ReticleUITemplate>> _reticleParents;
    std::map<PediaUnlockLevels, eng::Ref<eng::SceneObject>> _reticleAnchors;
    std::set<std::pair<std::string, PediaUnlockLevels>> _pendingClaims;
    std::map<std::string, std::string> _materials;
    // Moves on at each opening, so work of an earlier page stops after its waits.
    int _pageGeneration = 0;
};

}  // namespace VerrinGamePlatform::UI
