#pragma once
// The decoration menu (key "DECORATION", scene "MenuDecoration"): the player's pieces in two tabs, Storage
// (owned, not placed) and Forest (placed on the garden's spots), the selected piece's name, description
// and ability with its recharge, and the actions: place a stored piece on a spot, take a placed one back
// into storage, find a placed one in the garden. Placing and taking away pick the spot: the menu closes,
// a marker of type "DECOR_IN_TRANSIT" goes in transit (state 1 places, 0 takes away), the spots that may
// take part light up, and the spot tapped (OnDecorSlotTapped, with the spot's id) receives the action.
//
// The interface root calls ShowMenu at every opening of the cached scene. The open tab and each tab's
// selection last across openings; the buttons are rebuilt at every refresh. A first opening from the bar
// shows Forest, from a spot Storage; decorations new since the last opening show Storage. A saved piece
// whose decoration id carries the old "DECOR_" prefix is shown, and written back to the save, without it.
//
// The decoration rules and the save own what is placed where: a placement moves the piece between
// storage and its spot in one call of the rules, taking the piece as the save holds it when the spot is
// tapped (a piece no longer in storage is not placed). One spot action waits at a time, heard once.
// Its handlers are bound by handle, its routines and picture loads end with it. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"
#include "platform/Data/DecorData.h"
#include "platform/UI/BasicView.h"
#include "platform/UI/Decoration/DecorMenuTabs.h"
#include "platform/UI/Decoration/DecorationItemButton.h"
#include "platform/UI/Decoration/DecorationSort.h"

namespace eng {
class Image;
class RichLabel;
class Scene;
class SceneObject;
class Sprite;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Entities {
class GameEntity;
}
namespace VerrinGamePlatform::Managers {
class DecorationManager;
class EntityManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}

namespace VerrinGamePlatform::UI {

class DropdownSlideEffect;
class InterfaceButton;
class StaticInterfaceLayer;

class MenuDecorationView : public BasicView {
public:
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using Action = std::function<void()>;
    using SlotAction = void (MenuDecorationView::*)(Entities::GameEntity&, const std::string&);

    static constexpr const char* SceneName = "MenuDecoration";
    static constexpr const char* InTransitType = "DECOR_IN_TRANSIT";
    // The sort words of the list, in its order.
    static constexpr const char* SortWords[] = {"Name", "ID", "Set", "Ability Name", "Ability Tier"};
    // The tab button's lift above its resting height while its tab is open.
    static constexpr float TabLift = 6.0f;

    // The opener's hand-off (a spot's menu only).
    Action OnChangeDecorAction;
    Action OnCloseMenuAction;
    // Run after each new selection; cleared at every opening.
    Action OnSelectingDecorAction;

    // The layout.
    eng::Ref<eng::RichLabel> nameLabel, descriptionLabel, abilityLabel, cooldownLabel, remainingCooldownLabel;
    eng::Ref<eng::Image> abilityCooldownImage, remainingCooldownImage;
    eng::Ref<eng::SceneObject> grid;
    eng::Ref<InterfaceButton> placeDecorButton, removeDecorButton, swapDecorButton, findDecorButton;
    eng::Ref<InterfaceButton> forestTabButton, storageTabButton;
    std::shared_ptr<eng::Sprite> tabButtonActiveSprite, tabButtonNotActiveSprite;
    eng::Ref<eng::SceneObject> SortByList;
    eng::Ref<eng::RichLabel> SortByButtonLabel;
    eng::Ref<DropdownSlideEffect> DropdownEffect;

    // The layout's cell size in the grid, and its columns.
    static constexpr float CellSize = 210.0f;
    static constexpr int Columns = 4;

    using Inject =
        eng::Deps<eng::Optional<ILocalisationProvider>, Managers::DecorationManager&,
                  DecorationItemButton::Factory&, eng::Optional<IAudioController>, Managers::PlayerInventory&,
                  StaticInterfaceLayer&, Managers::EntityManager&, eng::Optional<Sprites::AssetLoader>>;
    void Init(ILocalisationProvider* localisation, Managers::DecorationManager& decorationManager,
              DecorationItemButton::Factory& buttonFactory, IAudioController* audio,
              Managers::PlayerInventory& playerInventory, StaticInterfaceLayer& staticInterfaceLayer,
              Managers::EntityManager& entityManager, Sprites::AssetLoader* assetLoader);

    // Opens the menu; the interface root's call at every opening.
    void ShowMenu(const std::string& slotGUID, bool openedFromHUD);
    void SwitchToForestTab();
    void SwitchToStorageTab();
    void OnDecorItemButtonClicked(const Data::DecorData& decor);
    void OnPlaceDecor();
    void OnRemoveDecor();
    void FindDecorInForest();
    void ButtonPressedSortBy();
    void ButtonPressedBlocker();
    void ButtonPressedSortBySelection(const std::string& sortMethod);
    void LockTabSwitching(bool locked) { _tabSwitchingLocked = locked; }
    void OnHideSelf() override;
    // The bus's spot tap, heard once for the waiting action.
    void OnDecorSlotTapped(std::string slotID);

    // What the menu shows, as tests and the headless player read it.
    const std::optional<Data::DecorData>& SelectingDecor() const { return _selectingDecor; }
    const std::optional<Data::DecorData>& EquippedDecor() const { return _equippedDecor; }
    DecorMenuTabs CurrentTab() const { return _currentTab; }
    const std::vector<Data::DecorData>& ShowingDecorItems() const { return _showingDecorItems; }
    // The buttons in display order.
    std::vector<DecorationItemButton*> Buttons() const;
    DecorationItemButton* ButtonFor(const std::string& pieceID) const;
    std::size_t CooldownButtonCount() const { return _onActiveCooldown.size(); }
    bool SortListOpen() const { return _sortListOpen; }
    bool SlotActionWaiting() const { return _buttonAction != nullptr; }
    bool RechargeShown() const;
    // The remaining cool-down as the label writes it: "d:hh:mm:ss" from a day, else "h:mm:ss" (two hour
    // digits above 9 hours).
    static std::string RemainingText(std::int64_t seconds);

    // Builds the menu's scene by code; the scene's own container, a child of the game scene's, injects
    // the view and makes its buttons.
    static MenuDecorationView& BuildScene(eng::Scene& scene);

protected:
    void onStart() override;

private:
    void FirstActivation();
    // A tab's press: its list shown, unless switching is locked or the tab is open.
    void SwitchToTab(DecorMenuTabs tab);
    void RefreshMenu();
    void RefreshDecorationText();
    void RefreshButtonStatues();
    void ToggleTabActiveButtons();
    void RefreshDecorImage();
    void SetCooldownUI(bool active);
    void ShowSortList(bool open);
    void StartSlotPicking(int state, const std::string& titleKey, SlotAction action);
    void PlaceMethod(Entities::GameEntity& marker, const std::string& slotID);
    void RemoveMethod(Entities::GameEntity& marker, const std::string& slotID);
    // The stored list (the rules' order) or the placed list, for the tab.
    std::vector<Data::DecorData> ListFor(DecorMenuTabs tab, const std::string& slotGUID) const;
    std::optional<Data::DecorData>& RememberedSelection(DecorMenuTabs tab);
    // Strips "DECOR_" from the piece's decoration id, here and in every saved copy of it.
    void RepairDecorID(Data::DecorData& piece);
    void PlaySound(const char* event);
    std::string Text(const std::string& key) const;
    eng::Routine CooldownCheck();
    eng::Routine UpdateAbilityCooldownRemaining();
    eng::Task<> LoadImage(eng::Ref<DecorationItemButton> button, std::string decorID);

    ILocalisationProvider* _localisation = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    DecorationItemButton::Factory* _buttonFactory = nullptr;
    IAudioController* _audio = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    eng::Ref<StaticInterfaceLayer> _staticInterfaceLayer;
    Managers::EntityManager* _entityManager = nullptr;
    Sprites::AssetLoader* _assetLoader = nullptr;

    DecorMenuTabs _currentTab = DecorMenuTabs::Forest;
    std::vector<Data::DecorData> _showingDecorItems;
    std::map<std::string, eng::Ref<DecorationItemButton>> _decorItemButtons;
    std::vector<eng::Ref<DecorationItemButton>> _buttonsInOrder;
    std::string _slotGUID;
    std::optional<Data::DecorData> _selectingDecor, _selectingForestDecor, _selectingStorageDecor,
        _equippedDecor;
    std::vector<eng::Ref<DecorationItemButton>> _onActiveCooldown;
    DecorationSort::Method _sortFunction = DecorationSort::Method::Name;
    bool _firstLoad = true;
    bool _activated = false;
    bool _openedFromHUD = false;
    bool _tabSwitchingLocked = false;
    bool _sortListOpen = false;
    float _defaultTabY = 0.0f;
    SlotAction _buttonAction = nullptr;
    eng::Ref<Entities::GameEntity> _marker;
    std::optional<eng::RoutineHandle> _cooldownCheck, _remainingRoutine;
};

}  // namespace VerrinGamePlatform::UI
