#pragma once
// The creature storage menu (key "STORAGE", scene "MenuStorage"): the Forest tab lists the garden's live
// creatures, the Storage tab the stored records, a free-slot tile per free slot and the tile that buys a
// further slot. Tiles are slot buttons from the pool, reused by grid position; the first build of the
// view's life puts 21 tiles up, then 9 after each pause. A tile can be selected alone or, in multi-select
// mode, with others as long as the storage service accepts the whole selection. Beside the grid the
// description panel shows the latest selected tile (MenuStorageTemplateViewPanel.cpp) and the action
// buttons store, return, sell and buy a slot (MenuStorageTemplateViewActions.cpp); what may be moved or
// sold, and the prices, are the storage service's.
//
// The view stays cached for the game scene: its tab, sort and remembered selections survive closing and
// opening. A creature leaving the garden while the menu shows rebuilds the tab; a store or sell
// confirmation open meanwhile is closed first. Every change of records goes through StorageManager,
// which finds, then pays or moves, then saves. Its services come from the menu scene's installer and
// outlive it; its tasks and routines are its own. Main thread only.
#include <cstdint>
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
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/Storage/StorageItemSorter.h"
#include "platform/UI/Storage/StorageMenuItems.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Slider;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Groundwell::Managers::Analytics {
class AnalyticsManager;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class EntityManager;
class ForestManager;
class IAbilityManager;
class ICollectionManager;
class PlayerInventory;
class StorageManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class IDialogManager;
class InterfaceButton;
class RewardIconUITemplate;
class StaticInterfaceLayer;

class MenuStorageTemplateView : public UIViewVGP {
public:
    using MenuTabType = UI::MenuTabType;
    using ScrollViewItemTypes = UI::ScrollViewItemTypes;
    using SortCategories = UI::SortCategories;
    using ScrollViewItem = UI::ScrollViewItem;
    using EntityDataItem = Data::EntityDataItem;
    using IAudioController = Quorrel::Audio::IAudioController;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using AnalyticsManager = Quorrel::Groundwell::Managers::Analytics::AnalyticsManager;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using Action = std::function<void()>;
    // (allowed, localised refusal) for a button, a record, the selection size and doPopups.
    using entityChecksHandler = std::function<std::pair<bool, std::optional<std::string>>(
        InterfaceButton*, const EntityDataItem&, int, bool)>;

    static constexpr const char* SceneName = "MenuStorage";
    static constexpr const char* ButtonAudio = "GUI/Button_Activate";
    static constexpr int FirstBatchSize = 20;
    static constexpr float FirstBatchDelay = 0.1f;
    static constexpr int LaterBatchSize = 8;
    static constexpr float LaterDelaySeconds = 20.0f;
    static constexpr float TabRaise = 6.0f;
    static inline const eng::Color OverfullColour{1.0f, 0.5f, 0.5f, 1.0f};

    // ---- Editor settings ----
    bool _useSummonItemAsSetIcon = true;
    bool _getNameFromID = false;
    bool _skipMultiSelect = false;
    bool _displayActiveMissionEntityAsInForest = true;
    bool _animateTabHighlight = false;
    std::shared_ptr<const GridMenuButtonConfig> gridButtonEntityConfig, gridButtonExpandConfig;
    eng::Color expansionPriceMetColour{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color expansionPriceNotMetColour{1.0f, 0.3f, 0.3f, 1.0f};
    std::shared_ptr<eng::Sprite> tabButtonActiveSprite, tabButtonNotActiveSprite;

    // ---- Scene references ----
    eng::Ref<eng::RichLabel> titleLabel, populationQuantityLabel, panelTitleLabel, panelTitleIDLabel,
        sellForPriceLabel, cooldownMoneyLabel, cooldownTimeLabel, descIconLabel, description, BannerLabel,
        progressLabel, twigQuantityLabel, leafQuantityLabel, sapQuantityLabel, resourceDescLabel,
        SortByButtonLabel;
    eng::Ref<eng::Image> sellForPriceIcon, cooldownMoneyIcon, cooldownTimeIcon, SetSymbolIcon,
        RaritySymbolIcon, SizeSymbolIcon, descIcon, bannerBacking, progressBacking, progressFill;
    eng::Ref<eng::Slider> progressbar;
    eng::Ref<eng::Button> forestTabButton, storageTabButton;
    eng::Ref<InterfaceButton> findButton, storeButton, returnButton, expandButton, sellButton;
    eng::Ref<eng::SceneObject> descContainer, bannerContainer, symbolContainer, sellContainer,
        coolDownContainer, expBarContainer, resourceContainer, SortByList, ScrollViewContentsContainer,
        ScrollViewRect;
    eng::Ref<eng::SceneObject> sortListBlocker;
    eng::Ref<RewardIconUITemplate> rewardDisplay;

    // ---- State ----
    eng::Color populationLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Run before the redisplay that follows a creature leaving the garden.
    Action OnRefreshRequired;
    bool firstLoad = true;

    using Inject =
        eng::Deps<eng::Optional<IAudioController>, Managers::EntityManager&,
                  eng::Optional<StaticInterfaceLayer>, eng::Optional<ILocalisationProvider>,
                  Managers::PlayerInventory&, eng::Optional<IDialogManager>, Managers::StorageManager&,
                  eng::Optional<Data::Reference>, eng::Optional<GridMenuButton::Pool>,
                  eng::Optional<Sprites::AssetLoader>, eng::Optional<AnalyticsManager>,
                  eng::Optional<Managers::IAbilityManager>, eng::Optional<Managers::ForestManager>,
                  eng::Optional<ZendeskManager>, eng::Optional<Managers::ICollectionManager>>;
    void Init(IAudioController* audioController, Managers::EntityManager& entityManager,
              StaticInterfaceLayer* staticInterfaceLayer, ILocalisationProvider* localisationProvider,
              Managers::PlayerInventory& playerInventory, IDialogManager* dialogManager,
              Managers::StorageManager& storageManager, Data::Reference* reference,
              GridMenuButton::Pool* buttonPool, Sprites::AssetLoader* assetLoader,
              AnalyticsManager* analyticsManager, Managers::IAbilityManager* abilityManager,
              Managers::ForestManager* forestManager, ZendeskManager* zendeskManager,
              Managers::ICollectionManager* collectionManager);

    // ---- Tabs and the grid ----
    void RefreshTab();
    void DisplayTab(MenuTabType newTab);
    void OnForestTabPressed();
    void OnStorageTabPressed();
    void OnTabPressed(MenuTabType tab);
    void ToggleTabActiveButtons();
    void ResetScrollViewToTop();
    void ButtonPressedSortBy();
    void ButtonPressedBlocker();
    void ActivateSortByDropDownMenu(bool active);
    void ButtonPressedSortBySelection(const std::string& sortMethod);
    void ButtonPressedFind();
    void OnInfoPressed();
    void ButtonPressedHelpShift() { PlayButtonAudio(); }
    void PlayButtonAudio();

    // ---- Selection ----
    void OnEntityItemPressed(const ScrollViewItem& item, bool itemPushed);
    void OnExpandItemPressed(const ScrollViewItem& item, bool itemPushed);
    void OnBlankItemPressed(const ScrollViewItem&, bool) {}
    void DeselectItemButton(const ScrollViewItem& item);
    void CalculateCurrentNestEntitiesSelected(const std::string& currentSelected);
    ScrollViewItem GetLatestSelectedItem();
    ScrollViewItemTypes GetLatestSelectedItemType();
    std::optional<EntityDataItem> GetLatestSelectedEntityItemData();
    std::optional<EntityDataItem> GetEntityItemData(const ScrollViewItem& item);
    void EntityDestroyedWhileMenuOpenedHandler();

    // ---- The description panel ----
    void UpdateDescriptionPanel();
    void SetDescriptionPanelToEntity();
    void SetDescriptionPanelToExpand();
    void SetDescriptionPanelToEmpty();
    void UpdateLevelProgressBar();
    eng::Task<> SetIconSpriteForEntity(eng::Ref<GridMenuButton> button, EntityDataItem record);

    // ---- The actions ----
    void UpdateBottomButtons();
    void SetBottomButtonInteractable(bool active, InterfaceButton* button, bool greyedOut);
    void SetBottomButtonLabelText(const std::string& text, InterfaceButton* button);
    void UpdateStoreOrReturnButtonWithCheck(InterfaceButton* button, const entityChecksHandler& checker);
    bool ActivateMultipleSelect() const { return _multiSelectActive; }
    void SetActivateMultipleSelect(bool value);
    void ButtonPressedStore();
    void ButtonPressedReturn();
    void ButtonPressedSell();
    void ButtonPressedExpand();
    std::vector<Data::EntityDataItem> TakeSelectedRecords();
    void StorageConfirmed();
    void ReturnedConfirmed();
    void ExpandConfirmed();
    void SetUpSellReward(const std::string& currencyString, int value, eng::Vector3 position);
    void CheckToFireRefreshOnSellEntity(const EntityDataItem& record);
    void CloseDialogIfEntityEvolved();

    // ---- Queries shared by the grid and the actions, and read by tests and the scripted player ----
    MenuTabType CurrentTab() const { return _currTabType; }
    SortCategories CurrentSort() const { return _sortFunction; }
    // The items on the current tab's grid, in grid order.
    const std::vector<ScrollViewItem>& Items() const { return _itemsShown; }
    const std::vector<ScrollViewItem>& Selection(MenuTabType tab) const;
    const std::string& LastGUISelected(MenuTabType tab) const;
    const std::vector<eng::Ref<GridMenuButton>>& GridButtonCache() const { return _gridButtonCache; }
    // Tiles put on the grid since the current build began, and whether a staggered build still runs.
    int TilesPlaced() const { return _tilesPlaced; }
    bool StaggeredBuildRunning() const { return _staggerRunning; }
    // Where the tab buttons rest, as read when the view started.
    float DefaultTabY() const { return _defaultTabY; }
    float DefaultStorageTabY() const { return _defaultStorageTabY; }
    bool _isSingleItemSelected(MenuTabType tab) const { return SelectedCount(tab) == 1; }
    bool _isMultipleItemsSelected(MenuTabType tab) const { return SelectedCount(tab) > 1; }
    bool _isOneOrMoreItemsSelected(MenuTabType tab) const { return SelectedCount(tab) > 0; }
    int _currentItemsSelectedCount(MenuTabType tab) const;

    static MenuStorageTemplateView& BuildScene(eng::Scene& scene);
    // The view and its parts under the given root, without the scene's container: BuildScene's layout.
    static MenuStorageTemplateView& BuildLayout(eng::SceneObject& root);

protected:
    void onStart() override;

private:
    struct TabState {
        std::map<std::string, ScrollViewItem> items;
        std::vector<ScrollViewItem> selection;
    };

    int SelectedCount(MenuTabType tab) const;
    TabState& Tab(MenuTabType tab) { return _tabs[static_cast<int>(tab)]; }
    const TabState& Tab(MenuTabType tab) const { return _tabs[static_cast<int>(tab)]; }
    // Starts the view's set-up once (the first RefreshTab may come before onStart).
    void StartOnce();
    void AddEntityByData(std::vector<ScrollViewItem>& items, const EntityDataItem& record, bool mission);
    StorageItemSorter::Sources SortSources();
    void SetGridButtons(std::vector<ScrollViewItem> items);
    eng::Routine StaggerLoadGridButtons(std::vector<ScrollViewItem> items, int liveCreatures);
    void SetGridButton(const ScrollViewItem& item, int position);
    eng::Task<> DressEntityTile(ScrollViewItem item, eng::Ref<GridMenuButton> button);
    void FinishTile(const ScrollViewItem& item);
    GridMenuButton* ButtonAt(int position);
    bool IsSpecial(const EntityDataItem& record) const;
    bool IsNestType(const std::string& type) const;
    int NonSpecialSelected(MenuTabType tab) const;
    std::string Text(const std::string& key) const;
    void Deselect(TabState& tab, const ScrollViewItem& item);
    void Select(TabState& tab, const ScrollViewItem& item, bool itemPushed);
    void ShowPanelPart(const eng::Ref<eng::SceneObject>& part, bool shown);
    eng::Task<> FillEntityPanel();
    eng::Task<> CloseTopmostDialogThenClear();

    IAudioController* _audioController = nullptr;
    Managers::EntityManager* _entityManager = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ILocalisationProvider* _localisationProvider = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    IDialogManager* _dialogManager = nullptr;
    Managers::StorageManager* _storageManager = nullptr;
    Data::Reference* _reference = nullptr;
    GridMenuButton::Pool* _buttonPool = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    Managers::IAbilityManager* _abilityManager = nullptr;
    Managers::ForestManager* _forestManager = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    Managers::ICollectionManager* _collectionManager = nullptr;

    MenuTabType _currTabType = MenuTabType::Forest;
    float _defaultTabY = 0.0f;
    float _defaultStorageTabY = 0.0f;
    SortCategories _sortFunction = SortCategories::Name;
    const std::vector<std::string> _activeEntityTypes = {
        "TYPE_EGG",    "TYPE_EGGFAKE",   "TYPE_BUTTERFLY", "TYPE_CATERPILLAR", "TYPE_PUPA",
        "TYPE_BEEFLY", "TYPE_BUMBLEBEE", "TYPE_GLOWBUG",   "TYPE_CARPENTERBEE"};
    std::map<MenuTabType, std::string> _lastGUISelected;
    TabState _tabs[2];
    std::vector<ScrollViewItem> _itemsShown;
    bool _multiSelectActive = false;
    std::vector<eng::Ref<GridMenuButton>> _gridButtonCache;
    std::optional<eng::RoutineHandle> _staggerRoutine;
    bool _staggerRunning = false;
    int _tilesPlaced = 0;
    // A build counts up so a tile's late icon does not dress a tile of a later build.
    int _build = 0;
    bool _started = false;
    bool _sortFoundGoneEntity = false;
    bool _displaying = false;
    int _panelFill = 0;
};

}  // namespace VerrinGamePlatform::UI
