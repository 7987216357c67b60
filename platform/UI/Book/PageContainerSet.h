#pragma once
// One collection set, or the part of a set that falls on one book page, inside a sets section: the
// set's title (with its page within the set when it spreads), its symbol, its tiles placed by the
// section's rows (spread over the height it is given), its reward slots with their claim markers, and
// the notices of a locked set (its unlock score, or the creature or mini event it waits for, with the
// next event's count-down, which closes the book when it runs out). The section makes containers
// through the factory and reuses them by position; the event sets use a subclass with its own template.
//
// A claim goes through the section's callback, which records and pays it in the same frame (the
// collection rules refuse a second claim); the container then shows the claim: the icon in its
// unlocked look, the backing off and the reward's fly-out. Picture loads are the container's own
// tasks. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/UI/Book/PageContainer.h"
#include "platform/UI/Book/PageContainerSetButton.h"
#include "platform/UI/Book/SetsLayout.h"
#include "platform/UI/ReticleUITemplate.h"

namespace eng {
class Image;
class RichLabel;
class SceneObject;
class Sprite;
class UiRect;
class VerticalLayout;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
class SetDetailsItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class IMiniEventManager;
}

namespace VerrinGamePlatform::UI {

class OnOffSpriteSwitcher;
class RewardIconUITemplate;
class StaticInterfaceLayer;

enum class DecorationRewardTypes { Complete = 0, Max = 1, Special = 2, MiniEvent = 3 };

class PageContainerSet : public PageContainer {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using SetPtr = SetsLayout::SetPtr;
    using RowLayout = SetsLayout::RowLayout;
    using ClaimAction = std::function<void(const std::string& setID)>;
    using OpenSpeciesAction = PageContainerSetButton::OpenSpeciesAction;

    class Factory : public eng::Factory<PageContainerSet> {
    public:
        using eng::Factory<PageContainerSet>::Create;
        PageContainerSet& Create(MenuBookTemplateView* menuBookView, Section* section, SetPtr setData,
                                 RowLayout updatedRowLookup, float totalHeight, int pageIndexWithinSet,
                                 int totalPagesInSet, OpenSpeciesAction openSpeciesSection,
                                 ClaimAction claimCompleteReward, ClaimAction claimMaxReward,
                                 ClaimAction claimSpecialReward);
    };
    static constexpr const char* TemplateName = "PageContainerSet";
    static void BuildTemplate(eng::SceneObject& object);
    static constexpr const char* CLAIM_AUDIO = "Player/Receive_Reward";

    // One reward slot: its object, icon, on/off backing, marker anchor and reward pop-up.
    struct RewardSlot {
        eng::Ref<eng::SceneObject> decor;
        eng::Ref<eng::Image> icon;
        eng::Ref<OnOffSpriteSwitcher> backingSwitcher;
        eng::Ref<eng::SceneObject> reticleTarget;
        eng::Ref<RewardIconUITemplate> rewardIcon;
        // The icon's material name as last set.
        std::string iconMaterial;
    };

    // ---- The template's parts ----
    eng::Ref<eng::UiRect> rect;
    eng::Ref<eng::UiRect> buttonContainer;
    eng::Ref<eng::UiRect> setHeader;
    eng::Ref<eng::SceneObject> decoContainer;
    eng::Ref<eng::Image> headerBacking;
    std::shared_ptr<eng::Sprite> headerSprite, headerSpriteMiniEvent, headerSpriteCurrentMiniEvent;
    eng::Ref<eng::UiRect> _headerBuffer;
    eng::Ref<eng::VerticalLayout> _setLayoutGroup;
    eng::Ref<eng::RichLabel> titleLabel, descLabel;
    eng::Ref<eng::SceneObject> infoButton;
    eng::Ref<eng::SceneObject> dividerT, dividerB;
    // Complete, max, special, mini event.
    std::array<RewardSlot, 4> slots;
    eng::Ref<eng::Image> setIcon;
    eng::Ref<eng::Image> backingEmbellishment;
    eng::Ref<eng::SceneObject> lockedSetContainer;
    eng::Ref<eng::RichLabel> lockedSetScoreLabel;
    eng::Ref<eng::SceneObject> lockedEventSetContainer;
    eng::Ref<eng::RichLabel> lockedEventSetLabel, lockedEventSetTimer;
    bool _useSummonItemAsSetIcon = false;
    int _minimumInRowToStagger = 3;
    bool _useSimplifiedRewardDisplayLogic = false;
    float _reticleScaleMultiplier = 1.0f;
    float _rewardFadeTime = 0.3f;
    float _rewardHoldTime = 1.4f;
    bool _useOldDecorIDStyle = false;
    bool _shouldOverrideLockedColour = false;
    eng::Color _lockedDecorationIconColour{0.5f, 0.5f, 0.5f, 1.0f};

    // Written by the section before each start.
    float VerticalSpacing = 0.0f;
    float AvailableVerticalSpace = 0.0f;

    using Inject =
        eng::Deps<eng::Optional<PageContainerSetButton::Factory>, eng::Optional<ReticleUITemplate::Factory>,
                  eng::Optional<IAudioController>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Managers::IMiniEventManager>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<Data::Reference>, eng::Optional<Sprites::AssetLoader>,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<ZendeskManager>>;
    void Init(PageContainerSetButton::Factory* buttonFactory, ReticleUITemplate::Factory* reticleFactory,
              IAudioController* audioController, ILocalisationProvider* localisation,
              Managers::IMiniEventManager* miniEventManager, Managers::CollectionManager* collectionManager,
              Data::Reference* reference, Sprites::AssetLoader* assetLoader,
              StaticInterfaceLayer* staticInterfaceLayer, ZendeskManager* zendeskManager);

    PageContainerSet& Setup(MenuBookTemplateView* menuBookView, Section* section, SetPtr setData,
                            RowLayout rowsForPage, float totalHeight, OpenSpeciesAction openSpeciesSection,
                            ClaimAction claimCompleteReward, ClaimAction claimMaxReward,
                            ClaimAction claimSpecialReward, int pageIndexWithinSet, int totalPagesInSet);
    void ManualStart() override;
    void Preload();
    void ClaimCompleteReward();
    void ClaimMaxReward();
    void ClaimSpecialReward();
    void SetInfoButtonPressed();
    // Writes the duration text into the label (when there is one); below one second runs onTimerComplete.
    static void UpdateTimeLeft(eng::RichLabel* label, double timeLeft,
                               const std::function<void()>& onTimerComplete);
    // How far a tile is moved down within its row's space.
    float GetVerticalOffset(const SetsLayout::Row& row, const SetsLayout::LayoutItem& tile,
                            float rowAvailableHeight, int index) const;

    // ---- What the container shows, for whoever reads it ----
    const SetPtr& SetData() const { return _setData; }
    int SetTypeValue() const { return _setType; }
    const RowLayout& Rows() const { return _rows; }
    const std::vector<eng::Ref<PageContainerSetButton>>& SpeciesButtons() const { return _speciesButtons; }
    // The rows' heights as last displayed (spread or their own).
    const std::vector<float>& DisplayedRowHeights() const { return _displayedRowHeights; }
    // The claim marker of a slot, when one is shown.
    ReticleUITemplate* SlotReticle(DecorationRewardTypes slot) const;
    // The embellishment's placement as last set: offset, scale and alpha.
    struct Embellishment {
        eng::Vector2 offset;
        float scale = 0.0f;
        float alpha = 0.0f;
    };
    const Embellishment& EmbellishmentPlacement() const { return _embellishment; }

protected:
    // The template's parts on an object and its container (of this kind or a subclass).
    static void BuildParts(eng::SceneObject& object, PageContainerSet& set);
    void onDestroy() override;

private:
    eng::Task<> DisplaySet();
    void SetUpSpeciesButton(const SetsLayout::LayoutItem& tile, float yOffset, float rowTop, int& index);
    PageContainerSetButton* MakeButton(const SetsLayout::LayoutItem& tile);
    eng::Task<> SetUpBackingEmbellishment();
    void ShowLocked();
    void ShowUnlocked();
    void CreateDecorationRewards();
    eng::Task<> SetUpRewardDisplay(DecorationRewardTypes type, std::string rewardID, bool claimed,
                                   bool claimable, std::function<void()> claim);
    void ClaimReward(const ClaimAction& claimReward, DecorationRewardTypes type, bool withBacking);
    void ResetRewardPopUps();
    void SetIconLook(RewardSlot& slot, bool claimed);
    std::string Text(const std::string& key) const;
    MenuBookTemplateView* Book() const;

    PageContainerSetButton::Factory* _buttonFactory = nullptr;
    ReticleUITemplate::Factory* _reticleFactory = nullptr;
    IAudioController* _audioController = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Managers::IMiniEventManager* _miniEventManager = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Data::Reference* _reference = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ZendeskManager* _zendeskManager = nullptr;

    SetPtr _setData;
    int _setType = 0;
    RowLayout _rows;
    float _totalHeight = 0.0f;
    int _pageIndexWithinSet = -1;
    int _totalPagesInSet = -1;
    eng::Ref<MenuBookTemplateView> _menuBookView;
    Section* _section = nullptr;
    OpenSpeciesAction _openSpeciesSection;
    ClaimAction _claimCompleteReward, _claimMaxReward, _claimSpecialReward;
    std::vector<eng::Ref<PageContainerSetButton>> _speciesButtons;
    std::vector<float> _displayedRowHeights;
    std::array<eng::Ref<ReticleUITemplate>, 4> _slotReticles;
    Embellishment _embellishment;
    // Ends the displays of an earlier set-up: a display checks it after each wait.
    int _displayGeneration = 0;
};

}  // namespace VerrinGamePlatform::UI
