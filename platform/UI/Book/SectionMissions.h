#pragma once
// The book's missions chapter: one mission group a page after the chapter page (page 2 shows group 1),
// ten reused mission rows a page, and the group's two decoration rewards: the completion reward (every
// mission flown once) and the perfect reward (every mission flown five times). An earned, unclaimed
// reward has one claim marker; its press pays the reward once through the mission rules (a claimed one
// is refused), lowers the tab's badge once, flies the reward's icon and shows the decoration unlocked.
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerMission.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "platform/UI/ReticleUITemplate.h"

namespace eng {
class Image;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
class MissionManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class RewardIconUITemplate;

class SectionMissions : public Section {
public:
    using DecrementAttentionBadgeAction = MenuBookTemplateView::DecrementAttentionBadgeAction;
    using IAudioController = Quorrel::Audio::IAudioController;
    using SpritePtr = std::shared_ptr<eng::Sprite>;

    class Factory : public eng::Factory<SectionMissions> {
    public:
        using eng::Factory<SectionMissions>::Create;
        SectionMissions& Create(MenuBookTemplateView& menuBookView,
                                DecrementAttentionBadgeAction decrementAttentionBadge);
    };
    static constexpr const char* TemplateName = "SectionMissions";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* INFO_ARTICLE = "MISSIONS";
    static constexpr const char* REWARD_AUDIO = "Player/Receive_Reward";

    // ---- The template's parts and settings ----
    eng::Ref<eng::SceneObject> DecorationContainer, Decor1ToBeClaimed, Decor2ToBeClaimed;
    eng::Ref<eng::Image> Decor1Image, Decor2Image;
    eng::Ref<RewardIconUITemplate> RewardItem1Template, RewardItem2Template;
    eng::Ref<OnOffSpriteSwitcher> _decor1Switcher, _decor2Switcher;
    float _rewardFadeTime = 0.3f;
    float _rewardHoldTime = 1.4f;
    bool _useSimplifiedRewardDisplayLogic = false;
    float _reticleScaleMultiplier = 1.0f;
    bool _useOldDecorIDStyle = false;
    bool _shouldOverrideLockedColour = false;
    eng::Color _lockedDecorationIconColour{1, 1, 1, 1};

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>,
                  eng::Optional<PageContainerMission::Factory>, eng::Optional<Managers::MissionManager>,
                  eng::Optional<ReticleUITemplate::Factory>, eng::Optional<Managers::DecorationManager>,
                  eng::Optional<IAudioController>, eng::Optional<Sprites::AssetLoader>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference,
              PageContainerMission::Factory* missionFactory, Managers::MissionManager* missionManager,
              ReticleUITemplate::Factory* reticleFactory, Managers::DecorationManager* decorationManager,
              IAudioController* audioController, Sprites::AssetLoader* assetLoader);

    SectionMissions& Setup(MenuBookTemplateView& menuBookView,
                           DecrementAttentionBadgeAction decrementAttentionBadge);
    void ReloadPage() override;

    // The group of the page shown: the page minus 1.
    int MissionGroupID() const { return SectionActivePageIndex() - 1; }
    void TrySwitchMission(const std::string& missionID);
    void RefreshPageItemStatus();
    eng::Task<> RefreshGroupRewards();
    void ClaimGroupCompleteReward();
    void ClaimGroupPerfectReward();

    // The rows made so far (null where none was needed yet) and the claim markers of the page.
    const std::vector<eng::Ref<PageContainerMission>>& MissionItems() const { return _missionItems; }
    std::vector<ReticleUITemplate*> Reticles() const;
    Managers::MissionManager* MissionRules() const { return _missionManager; }
    // The materials the two decorations showed last (completion, perfection).
    const std::string& DecorMaterial(int reward) const { return _decorMaterials[reward == 0 ? 0 : 1]; }

protected:
    // The picture of a reward decoration; the asset loader's, none without one.
    virtual eng::Task<SpritePtr> LoadDecorationSprite(std::string decorationID);

private:
    void ClearReticles();
    void AddReticle(eng::SceneObject& parent, ReticleUITemplate::Action onPressedAction);
    void ClaimGroupReward(bool perfection);
    void PlayRewardAnimation(eng::Image* decorIcon, RewardIconUITemplate* rewardIcon,
                             OnOffSpriteSwitcher* backing, std::string& material);
    void ShowDecoration(eng::Image* image, OnOffSpriteSwitcher* backing, const SpritePtr& sprite,
                        bool claimed, std::string& material);

    PageContainerMission::Factory* _missionFactory = nullptr;
    Managers::MissionManager* _missionManager = nullptr;
    ReticleUITemplate::Factory* _reticleFactory = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    IAudioController* _audioController = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    std::vector<eng::Ref<PageContainerMission>> _missionItems;
    std::vector<eng::Ref<ReticleUITemplate>> _reticles;
    DecrementAttentionBadgeAction _decrementAttentionBadge;
    std::string _decorMaterials[2];
    // Each refresh of the rewards gets a number; a slower earlier one that ends late changes nothing.
    int _rewardsGeneration = 0;
};

}  // namespace VerrinGamePlatform::UI
