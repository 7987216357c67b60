#pragma once
// The flower placement menu (key "FLOWER_PLACEMENT", scene "MenuFlowerPlacement"): the incubator's four
// attraction-flower slots and the flower stock, one tab per slot. A tab lists the offered flowers in rows,
// one row per flower set (built once and reused, a newly offered set appended, one no longer offered
// dropped); each tab keeps its selected flower, shown in the description panel, and the view's copy of the
// flower in its slot. The bottom bar buys one more of the selected flower with hard currency (under spend
// protection), fuses a pair into the next tier (two icons fly from the one button to the other), sells or
// recycles through the flower-sale dialog, and places the flower in the tab's slot or clears it. Every
// change of the stock or the currency is made in the frame of the press that asks for it, through the
// player inventory and the summon manager.
//
// The view of its menu scene (BuildScene), injected by the scene's installer; every service is optional.
// The tab builds, the fuse flights and the delayed next-fusable selection are the view's own tasks and
// routines, so none outlives it. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Transform.h"
#include "engine/Tasks/Task.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Color.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/Installers/ObjectTemplate.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementSetContainer.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers {
class TimeManager;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace Gatewise {
class CoroutineManager;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class Reference;
class SummonFlowerItem;
}  // namespace VerrinGamePlatform::Data
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class PlayerInventory;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class DialogManager;
class GridMenuButton;
class IconTextSpacer;
class InterfaceButton;
class StaticInterfaceLayer;

class MenuFlowerPlacementView : public BasicView {
public:
    using FlowerType = Enumerations::SummonFlowerType;
    using FlowerPtr = std::shared_ptr<Data::SummonFlowerItem>;
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using TimeManager = Quorrel::Groundwell::Managers::TimeManager;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using ParticleEffectAction = std::function<void(eng::Transform& parent, eng::Vector3 position)>;
    using Action = std::function<void()>;

    static constexpr const char* SceneName = "MenuFlowerPlacement";
    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";

    using Inject = eng::Deps<
        eng::Optional<Configuration::VGPGameConfiguration>, eng::Optional<ILocalisationProvider>,
        eng::Optional<Managers::SummonManager>, eng::Optional<Managers::PlayerInventory>,
        eng::Optional<DialogManager>, eng::Optional<Data::Reference>, eng::Optional<Sprites::AssetLoader>,
        eng::Optional<MenuFlowerPlacementSetContainer::Factory>, eng::Optional<Managers::CollectionManager>,
        eng::Optional<AnalyticsManager>, eng::Optional<IAudioController>, eng::Optional<ZendeskManager>,
        eng::Optional<Gatewise::CoroutineManager>, eng::Optional<TimeManager>,
        eng::Optional<StaticInterfaceLayer>>;
    void Init(Configuration::VGPGameConfiguration* gameConfiguration,
              ILocalisationProvider* localisationProvider, Managers::SummonManager* summonManager,
              Managers::PlayerInventory* playerInventory, DialogManager* dialogManager,
              Data::Reference* reference, Sprites::AssetLoader* assetLoader,
              MenuFlowerPlacementSetContainer::Factory* setContainerFactory,
              Managers::CollectionManager* collectionManager, AnalyticsManager* analyticsManager,
              IAudioController* audioController, ZendeskManager* zendeskManager,
              Gatewise::CoroutineManager* coroutineManager, TimeManager* timeManager,
              StaticInterfaceLayer* staticInterfaceLayer = nullptr);

    // ---- Layout ----
    bool animateTabHighlight = true;
    bool _useSummonItemAsSetIcon = false;
    bool _dontUseTabNameForMenuTitle = false;
    bool _showAttentionForSingleItem = false;
    eng::Color _enabledItemTintColour{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color _disabledItemTintColour{0.5f, 0.5f, 0.5f, 0.8f};
    eng::Color _disabledItemBackgroundTintColour{0.5f, 0.5f, 0.5f, 0.8f};
    std::shared_ptr<eng::Sprite> SelectedTabSprite, NotSelectedTabSprite;
    float _fragmentTextUpdateDuration = 1.0f;

    eng::Ref<eng::Button> RegionTabButton, RarityTabButton, SizeTabButton, SpecialTabButton;
    eng::Ref<eng::RichLabel> menuTitle, itemTitle, itemDescription, warningLabel, currencyLabel;
    eng::Ref<eng::Image> itemIcon;
    eng::Ref<eng::SceneObject> scrollContent, sellContainer;
    eng::Ref<eng::Button> closeButton, infoButton;
    eng::Ref<InterfaceButton> buyButton, fuseButton, sellButton, placeButton;
    eng::Ref<eng::Button> spendProtectionButton;
    Installers::ObjectTemplate fuseIconTemplate;
    eng::Ref<eng::SceneObject> fragmentHolder;
    eng::Ref<IconTextSpacer> fragmentSpacer;
    eng::Ref<eng::RichLabel> fragmentText;

    // ---- Opening, refreshing, selection ----
    bool PlaceButtonActive = true;
    // While a tutorial runs, only these flowers can be used.
    bool IsTutorialActive = false;
    std::vector<std::string> validTutorialFlowers;
    Action OnFlowerSelectedAction;

    // "region", "rarity" or "size"; any other word is logged and keeps the tab, none does nothing.
    void OpenMenuToTab(const std::optional<std::string>& tabType);
    void OpenMenuToTab(const std::string& tabType) { OpenMenuToTab(std::optional<std::string>(tabType)); }
    void OpenMenuToTab(FlowerType tab);
    void RefreshUI() override;
    void ClearUI();
    std::optional<std::string> SelectedFlowerID(FlowerType tab) const;
    FlowerType SelectedTab() const { return _currentTab; }
    void SelectFlower(const FlowerPtr& flower);
    void DisplayTab(FlowerType tab);

    void OnRegionTabPressed() { OnTabPressed(FlowerType::Region); }
    void OnRarityTabPressed() { OnTabPressed(FlowerType::Rarity); }
    void OnSizeTabPressed() { OnTabPressed(FlowerType::Size); }
    void OnSpecialTabPressed() { OnTabPressed(FlowerType::Special); }
    void OnInfoPressed();
    void OnClosePressed();

    // ---- The bottom bar ----
    void OnBuyButtonPressed();
    void OnFuseButtonPressed();
    void OnSellButtonPressed();
    void OnPlaceButtonPressed();
    void UpdateBottomButtons();
    void SelectNextFusableFlower();
    void SetUpParticleEffect(ParticleEffectAction action) { _particleEffectAction = std::move(action); }
    void OnHideSelf() override;
    void RefreshFragmentDisplay(bool instant);

    // ---- What tests, the benchmark and the scripted player read ----
    const std::map<std::string, eng::Ref<MenuFlowerPlacementSetContainer>>& Rows(FlowerType tab) const;
    // The row of the set on a tab, or null.
    MenuFlowerPlacementSetContainer* Row(FlowerType tab, const std::string& traitID) const;
    // The button showing the flower on the current tab, or null.
    GridMenuButton* ButtonOf(const std::string& flowerID) const;
    std::optional<std::string> PlacedFlowerID(FlowerType tab) const;
    std::size_t FuseIconsFlying() const { return _fuseFlowerAnimationObjects.size(); }
    int FragmentTotalShowing() const { return _fragmentTotalShowing; }
    bool HasParticleEffect() const { return static_cast<bool>(_particleEffectAction); }
    Managers::PlayerInventory* Inventory() const { return _playerInventory; }
    Data::Reference* Database() const { return _reference; }
    // Builds the tab's rows and waits for their icons (the benchmark and tests await it).
    eng::Task<> PopulateTabButtonList(FlowerType tab);
    // Every button of the tab drawn again.
    void UpdateButtons(FlowerType tab);

    static MenuFlowerPlacementView& BuildScene(eng::Scene& scene);

    // The frame-stepped arc of a fuse icon: exponential across, quadratic up then down.
    eng::Routine MoveToHorizontalPositionQuadratically(eng::Ref<eng::SceneObject> object, float duration,
                                                       eng::Vector3 start, eng::Vector3 end, float height,
                                                       Action onComplete, std::function<float(float)> easing,
                                                       float sign);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    using Rows_ = std::map<std::string, eng::Ref<MenuFlowerPlacementSetContainer>>;

    void OnTabPressed(FlowerType tab);
    void FirstStart();
    void HookFuseButton();
    void HideRows(FlowerType tab);
    void ShowRows(FlowerType tab, bool shown);
    void StartPopulating(FlowerType tab);
    void UpdateButton(GridMenuButton& button, const Data::SummonFlowerItem& flower);
    void UpdateButtonOf(const std::string& flowerID);
    void UpdateDescriptionPanel();
    void ToggleTabActive(FlowerType tab);
    void HideSpecialTabIfEmpty();
    void SetCachedFlowerReferences();
    void SetViewNoneSelected();
    void SetBottomButtonActive(InterfaceButton* button, bool active);
    void PlaceFlowerInIncubator(const FlowerPtr& flower);
    void ClearFlowerFromIncubator(const FlowerPtr& flower);
    void OnFlowerSold();
    std::shared_ptr<Data::SummonFlowerItem> GetNextFusableFlower(const FlowerPtr& flower) const;
    void SetupFlowerFuseAnimation(GridMenuButton& startButton, GridMenuButton& endButton,
                                  std::shared_ptr<eng::Sprite> icon);
    void EndFuseAnimations();
    void WriteFragments(int shown);
    void OnSummonFlowerAdded();
    void OnIncubatorSummon(std::string incubatorID);
    void OnEggSummoned(std::string eggID);
    void OnEggHatched(std::string eggID);
    FlowerPtr Selected() const;
    FlowerPtr Placed() const;
    eng::Button* TabButton(FlowerType tab) const;
    std::string Text(const std::string& key) const;
    void PlayAudio(const char* name) const;
    bool FragmentMode() const;

    Configuration::VGPGameConfiguration* _gameConfiguration = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::SummonManager* _summonManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    DialogManager* _dialogManager = nullptr;
    Data::Reference* _reference = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    MenuFlowerPlacementSetContainer::Factory* _setContainerFactory = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    IAudioController* _audioController = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    Gatewise::CoroutineManager* _coroutineManager = nullptr;
    TimeManager* _timeManager = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;

    FlowerType _currentTab = FlowerType::Region;
    std::map<FlowerType, FlowerPtr> _selectedFlowers;
    std::map<FlowerType, FlowerPtr> _placedFlowers;
    std::map<FlowerType, Rows_> _containers;
    eng::Ref<eng::Button> _lastOpenTab;
    bool _menuOpened = false;
    float _defaultTabY = 0.0f;
    bool _started = false;
    std::string _lastSummonedGUID;
    ParticleEffectAction _particleEffectAction;
    std::vector<eng::Ref<eng::SceneObject>> _fuseFlowerAnimationObjects;
    std::vector<eng::RoutineHandle> _fuseRoutines;
    int _fragmentTotalShowing = 0;
    eng::Tween _fragmentTextSequence;
    eng::RoutineHandle _fragmentLoop;
};

}  // namespace VerrinGamePlatform::UI
