// The flower placement menu's tabs, rows, button looks, description panel and selection; the bottom bar
// is in MenuFlowerPlacementViewActions.cpp.
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"

#include <algorithm>
#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/FloatCompare.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// Height by which the open tab stands above _defaultTabY.
constexpr float kTabRise = 6.0f;
constexpr float kTabMoveSeconds = 0.3f;

void ButtonTint(const eng::Ref<eng::Image>& image, eng::Color colour) {
    if (eng::Image* shown = image.get()) shown->color = colour;
}

// For components, which are shown or hidden through the scene object they sit on; ShowPanelObject
// does the same for a Ref that holds the object itself.
template <class T>
void ShowPanelPart(const eng::Ref<T>& held, bool shown) {
    if (T* part = held.get()) part->sceneObject().setActive(shown);
}

void ShowPanelObject(const eng::Ref<eng::SceneObject>& held, bool shown) {
    if (eng::SceneObject* object = held.get()) object->setActive(shown);
}

void SetPanelText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

}  // namespace

// Keeps the services for later use. The methods below test the ones they use for null, so a menu
// with some of them absent still opens with less on it.
void MenuFlowerPlacementView::Init(Configuration::VGPGameConfiguration* gameConfiguration,
                                   ILocalisationProvider* localisationProvider,
                                   Managers::SummonManager* summonManager,
                                   Managers::PlayerInventory* playerInventory, DialogManager* dialogManager,
                                   Data::Reference* reference, Sprites::AssetLoader* assetLoader,
                                   MenuFlowerPlacementSetContainer::Factory* setContainerFactory,
                                   Managers::CollectionManager* collectionManager,
                                   AnalyticsManager* analyticsManager, IAudioController* audioController,
                                   ZendeskManager* zendeskManager,
                                   Gatewise::CoroutineManager* coroutineManager, TimeManager* timeManager,
                                   StaticInterfaceLayer* staticInterfaceLayer) {
    _gameConfiguration = gameConfiguration;
    _localisationProvider = localisationProvider;
    _summonManager = summonManager;
    _playerInventory = playerInventory;
    _dialogManager = dialogManager;
    _reference = reference;
    _assetLoader = assetLoader;
    _setContainerFactory = setContainerFactory;
    _collectionManager = collectionManager;
    _analyticsManager = analyticsManager;
    _audioController = audioController;
    _zendeskManager = zendeskManager;
    _coroutineManager = coroutineManager;
    _timeManager = timeManager;
    // An absent layer becomes an empty Ref, which OnClosePressed can test in the same way as one
    // whose layer has gone.
    _staticInterfaceLayer = staticInterfaceLayer != nullptr
                                ? eng::Ref<StaticInterfaceLayer>(staticInterfaceLayer)
                                : eng::Ref<StaticInterfaceLayer>();
    if (Animator) LoadOffScreen();
}

// ---- Life cycle ----

void MenuFlowerPlacementView::onStart() {
    BasicView::onStart();
    FirstStart();
}

void MenuFlowerPlacementView::FirstStart() {
    // The opener sets the menu up as soon as its scene is loaded, which may be before the view starts.
    if (_started) return;
    // Set before the rest of the setup, so a call that comes back here cannot add the listeners a
    // second time.
    _started = true;
    // A view enabled as its scene is built has its parts only now.
    HookFuseButton();
    // Fills the selected and placed maps from the inventory, so the first display of a tab already
    // has the player's placed flower selected.
    SetCachedFlowerReferences();
    // The region tab's height is taken as the resting height for all tabs. RefreshUI calls
    // FirstStart before DisplayTab so that this is read before ToggleTabActive raises a tab; read
    // later, it could include the rise.
    if (eng::Button* region = RegionTabButton.get())
        _defaultTabY = region->sceneObject().transform().localPosition().y;
    MessagePost<>::Instance().Listen(MessageIDs::OnSummonFlowerAdded,
                                     eng::bind(this, &MenuFlowerPlacementView::OnSummonFlowerAdded));
    auto& texts = MessagePost<std::string>::Instance();
    texts.Listen(MessageIDs::OnIncubatorSummon, eng::bind(this, &MenuFlowerPlacementView::OnIncubatorSummon));
    texts.Listen(MessageIDs::OnEggSummoned, eng::bind(this, &MenuFlowerPlacementView::OnEggSummoned));
    texts.Listen(MessageIDs::OnEggHatched, eng::bind(this, &MenuFlowerPlacementView::OnEggHatched));
    if (InterfaceButton* buy = buyButton.get()) {
        // The callbacks hold a Ref rather than this, so one that runs after the view has gone
        // finds null and does nothing.
        const eng::Ref<MenuFlowerPlacementView> self(this);
        buy->HandleSpendProtection(
            [self] {
                if (MenuFlowerPlacementView* view = self.get()) view->OnBuyButtonPressed();
            },
            spendProtectionButton,
            [self] {
                if (MenuFlowerPlacementView* view = self.get()) view->PlayAudio(BUTTON_AUDIO);
            },
            [self]() -> std::int64_t {
                // The balance reads as 0 when the view or the inventory is gone.
                MenuFlowerPlacementView* view = self.get();
                return view != nullptr && view->_playerInventory != nullptr ? view->_playerInventory->GetHC()
                                                                            : 0;
            });
    }
    HideSpecialTabIfEmpty();
}

// Makes a press on the disabled fuse button jump to the next flower that can be fused. Called from
// both FirstStart and onEnable; a repeat simply replaces the same action.
void MenuFlowerPlacementView::HookFuseButton() {
    if (InterfaceButton* fuse = fuseButton.get()) {
        const eng::Ref<MenuFlowerPlacementView> self(this);
        fuse->NotInteractableAction = [self] {
            if (MenuFlowerPlacementView* view = self.get()) view->SelectNextFusableFlower();
        };
    }
}

void MenuFlowerPlacementView::onEnable() {
    BasicView::onEnable();
    HookFuseButton();
    if (_summonManager != nullptr) _summonManager->TriggerOnSummonItemMenuOpened();
    RefreshFragmentDisplay(true);
}

void MenuFlowerPlacementView::onDisable() {
    // Undoes HookFuseButton while the view is disabled; onEnable sets the action again.
    if (InterfaceButton* fuse = fuseButton.get()) fuse->NotInteractableAction = nullptr;
    BasicView::onDisable();
}

void MenuFlowerPlacementView::onDestroy() {
    // Stops the fragment text animation before the view goes, so it does not run on for a
    // destroyed view.
    _fragmentTextSequence.kill();
    BasicView::onDestroy();
}

// ---- Opening and tabs ----

void MenuFlowerPlacementView::OpenMenuToTab(const std::optional<std::string>& tabType) {
    // No tab name leaves the current tab and its rows as they are.
    if (!tabType) return;
    // The old tab's rows are hidden first, while _currentTab still names them. Nothing is drawn
    // here: the new tab appears with the next RefreshUI. An unknown name is logged and keeps the
    // current tab.
    HideRows(_currentTab);
    if (*tabType == "region")
        _currentTab = FlowerType::Region;
    else if (*tabType == "rarity")
        _currentTab = FlowerType::Rarity;
    else if (*tabType == "size")
        _currentTab = FlowerType::Size;
    else
        eng::logWarning("Incorrect tab type passed or attribute syntax was wrong. Passed: " + *tabType);
}

void MenuFlowerPlacementView::OpenMenuToTab(FlowerType tab) {
    HideRows(_currentTab);
    _currentTab = tab;
}

// Brings the whole menu up to date and may be called before onStart, as FirstStart does the setup
// if it has not run yet. DisplayTab starts the row build without waiting for it, so UpdateButtons
// here covers the rows already made and the build updates the buttons again when it ends.
void MenuFlowerPlacementView::RefreshUI() {
    FirstStart();
    DisplayTab(_currentTab);
    UpdateButtons(_currentTab);
    UpdateBottomButtons();
    HideSpecialTabIfEmpty();
}

void MenuFlowerPlacementView::ClearUI() {
    // Resets the selection of each tab to its placed flower, dropping choices that were not
    // placed. The panel is then blanked, and RefreshUI fills it again if the current tab still has
    // a selected flower.
    SetCachedFlowerReferences();
    SetViewNoneSelected();
    RefreshUI();
}

void MenuFlowerPlacementView::OnTabPressed(FlowerType tab) {
    DisplayTab(tab);
    PlayAudio(BUTTON_AUDIO);
}

void MenuFlowerPlacementView::OnInfoPressed() {
    if (_zendeskManager != nullptr) _zendeskManager->OpenArticleByKey("article-WhatAreSummonFlowers");
    PlayAudio(BUTTON_AUDIO);
}

void MenuFlowerPlacementView::OnClosePressed() {
    PlayAudio(BUTTON_AUDIO);
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->BlockerPressed();
}

void MenuFlowerPlacementView::DisplayTab(FlowerType tab) {
    // Pressing the open tab again skips the hiding, so its rows do not vanish while the build
    // runs.
    if (tab != _currentTab) HideRows(_currentTab);
    // Set before the calls below: the build compares its tab with _currentTab to decide whether to
    // show rows, and the description panel reads the selection of _currentTab.
    _currentTab = tab;
    StartPopulating(tab);
    if (!_dontUseTabNameForMenuTitle) {
        static const std::map<FlowerType, std::string> titles = {{FlowerType::Region, "Region"},
                                                                 {FlowerType::Rarity, "Rarity"},
                                                                 {FlowerType::Size, "Size"},
                                                                 {FlowerType::Special, "Special"}};
        const auto found = titles.find(tab);
        // The map's names are keys for Text, which looks up the wording shown to the player.
        SetPanelText(menuTitle, found != titles.end() ? Text(found->second) : std::string());
    }
    ToggleTabActive(tab);
    UpdateDescriptionPanel();
    UpdateBottomButtons();
}

void MenuFlowerPlacementView::HideRows(FlowerType tab) {
    ShowRows(tab, false);
}

void MenuFlowerPlacementView::ShowRows(FlowerType tab, bool shown) {
    // Uses find rather than the index operator, so a tab that was never populated does not gain an
    // empty entry.
    const auto rows = _containers.find(tab);
    if (rows == _containers.end()) return;
    for (const auto& [trait, held] : rows->second)
        // A row's top object is the template's copy, which carries the row.
        if (MenuFlowerPlacementSetContainer* row = held.get()) row->sceneObject().setActive(shown);
}

void MenuFlowerPlacementView::StartPopulating(FlowerType tab) {
    // DisplayTab does not wait for the rows; the build shows them and updates their buttons itself
    // as it goes.
    Quorrel::Awaiting::Forget(startTask(PopulateTabButtonList(tab)));
}

// Brings a tab's rows in line with the flowers on offer: groups them into sets by trait ID, makes
// a row for each set that has none, destroys rows whose set is gone, then reads the placed flower
// again. It waits while icons load, so the player may change tabs or another build may start
// midway; that is why _currentTab and the row Refs are read afresh after each wait.
eng::Task<> MenuFlowerPlacementView::PopulateTabButtonList(FlowerType tab) {
    // Special has no trait name because its flowers come from a separate call below.
    const char* trait = tab == FlowerType::Region   ? "REGION"
                        : tab == FlowerType::Rarity ? "RARITY"
                        : tab == FlowerType::Size   ? "SIZE"
                                                    : "";
    // Creates the tab's entry even when nothing is offered.
    _containers[tab];
    std::vector<std::string> offered;
    if (_collectionManager != nullptr)
        offered = tab == FlowerType::Special ? _collectionManager->GetAllPossbileMenuSpecialFlowers()
                                             : _collectionManager->GetAllPossbileMenuFlowersForTrait(trait);
    // The sets in the order of their first flower, each with its name and flowers.
    struct Set {
        std::string traitID, name;
        std::vector<FlowerPtr> flowers;
    };
    std::vector<Set> sets;
    if (_reference != nullptr)
        for (const std::string& id : offered) {
            FlowerPtr flower = _reference->GetFlowerDataItemForFlowerID(id);
            if (!flower) continue;
            // A linear search keeps the sets in order of first appearance, which a map keyed by
            // trait would lose. Flowers offered with traits A, B, A give the sets A and B, with
            // two flowers in A.
            auto set = std::find_if(sets.begin(), sets.end(),
                                    [&](const Set& s) { return s.traitID == flower->traitID; });
            if (set == sets.end()) {
                sets.push_back({flower->traitID, flower->flowerNameString, {}});
                set = sets.end() - 1;
            }
            set->flowers.push_back(std::move(flower));
        }
    for (Set& set : sets)
        std::stable_sort(set.flowers.begin(), set.flowers.end(), [](const FlowerPtr& a, const FlowerPtr& b) {
            return a->percentage < b->percentage;
        });

    const eng::Ref<MenuFlowerPlacementView> self(this);
    for (Set& set : sets) {
        // A set that already has a row keeps it as it was filled; only new sets get one. Without a
        // factory no row can be made.
        if (_containers[tab].contains(set.traitID) || _setContainerFactory == nullptr) continue;
        MenuFlowerPlacementSetContainer& row = _setContainerFactory->Create();
        if (eng::SceneObject* content = scrollContent.get()) row.sceneObject().setParent(content);
        // Kept before its icons load, so a build started meanwhile reuses it rather than make a second.
        _containers[tab][set.traitID] = eng::Ref<MenuFlowerPlacementSetContainer>(&row);
        const eng::Ref<MenuFlowerPlacementSetContainer> held(&row);
        // The tab may have changed while an earlier row was loading, so a new row is visible only
        // if its tab is still the open one.
        row.sceneObject().setActive(tab == _currentTab);
        try {
            // The load is started on the row, not on the view, so it is cancelled with the row.
            // Rows are filled one after another, each waiting for the icons of the one before.
            co_await row.startTask(row.SetData(
                set.name, set.flowers,
                [self](const FlowerPtr& flower) {
                    if (MenuFlowerPlacementView* view = self.get()) view->SelectFlower(flower);
                },
                tab == FlowerType::Special));
        } catch (const eng::OperationCanceledException&) {
            // The row went while its icons loaded.
        }
        // The row is looked up again through its Ref, as it may have been destroyed during the
        // wait.
        if (MenuFlowerPlacementSetContainer* still = held.get())
            still->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
    Rows_& rows = _containers[tab];
    // Drops rows whose set is no longer offered. The iterator moves on by hand, since erase
    // invalidates the current one and returns the next.
    for (auto it = rows.begin(); it != rows.end();) {
        const bool kept =
            std::any_of(sets.begin(), sets.end(), [&](const Set& s) { return s.traitID == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        if (MenuFlowerPlacementSetContainer* row = it->second.get()) row->sceneObject().destroy();
        it = rows.erase(it);
    }
    // Shown only while the tab is still the one on screen: a build outrun by a tab change stays hidden.
    if (tab == _currentTab)
        for (const auto& [id, held] : rows)
            if (MenuFlowerPlacementSetContainer* row = held.get()) row->sceneObject().setActive(true);
    FlowerPtr placed;
    // Takes the tab's placed flower from the summon manager, then removes it and places it again
    // there. The pointer is fetched before the removal because the second call needs it. If none
    // is placed, the view forgets its own record as well.
    if (_summonManager != nullptr && _summonManager->TryGetPlacedFlower(tab, placed) && placed) {
        _placedFlowers[tab] = placed;
        _summonManager->RemoveFlower(tab);
        _summonManager->PlaceFlower(tab, placed);
    } else {
        _placedFlowers.erase(tab);
    }
    // Uses _currentTab rather than tab, because the open tab may have changed during the build and
    // its buttons are the ones on screen.
    UpdateButtons(_currentTab);
}

void MenuFlowerPlacementView::UpdateButtons(FlowerType tab) {
    const auto rows = _containers.find(tab);
    if (rows == _containers.end()) return;
    for (const auto& [trait, held] : rows->second) {
        MenuFlowerPlacementSetContainer* row = held.get();
        if (row == nullptr) continue;
        // Stops at the shorter list: a set can have more flowers than its row has buttons.
        for (std::size_t i = 0; i < row->flowerData.size() && i < row->flowerButtons.size(); ++i)
            if (GridMenuButton* button = row->flowerButtons[i].get(); button != nullptr && row->flowerData[i])
                UpdateButton(*button, *row->flowerData[i]);
    }
}

// Refreshes just the buttons of one flower on the open tab, where UpdateButtons goes through all
// of them. Rows of other tabs are left alone.
void MenuFlowerPlacementView::UpdateButtonOf(const std::string& flowerID) {
    const auto rows = _containers.find(_currentTab);
    if (rows == _containers.end()) return;
    for (const auto& [trait, held] : rows->second)
        if (MenuFlowerPlacementSetContainer* row = held.get())
            for (std::size_t i = 0; i < row->flowerData.size() && i < row->flowerButtons.size(); ++i)
                if (GridMenuButton* button = row->flowerButtons[i].get();
                    button != nullptr && row->flowerData[i] && row->flowerData[i]->flowerID == flowerID)
                    UpdateButton(*button, *row->flowerData[i]);
}

// Resets the button to its dim look, then applies owned, selected and placed in that order, each
// step overriding what the one before set. The order matters: a flower both selected and placed
// must end with the placed look and the reticle.
void MenuFlowerPlacementView::UpdateButton(GridMenuButton& button, const Data::SummonFlowerItem& flower) {
    button.SetAttentionQuantity(0, false);
    ButtonTint(button.background, _disabledItemBackgroundTintColour);
    ButtonTint(button.icon, _disabledItemTintColour);
    button.SetSelected(false);
    button.SetReticle(false);
    // During the tutorial a flower outside the valid list stops here, so it stays dim and without
    // a badge even if the player owns it.
    if (IsTutorialActive && std::find(validTutorialFlowers.begin(), validTutorialFlowers.end(),
                                      flower.flowerID) == validTutorialFlowers.end())
        return;
    const int count = _playerInventory != nullptr ? _playerInventory->GetFlowerCountInInventory(flower) : 0;
    // One copy shows a badge only if _showAttentionForSingleItem is set; two or more show it in
    // either case, and none never does.
    const bool badge = count > 0 && (_showAttentionForSingleItem || count > 1);
    const FlowerPtr selected = Selected();
    const FlowerPtr placed = Placed();
    const bool isSelected = selected && selected->flowerID == flower.flowerID;
    if (count > 0) {
        button.SetAttentionQuantity(count, badge);
        ButtonTint(button.background, _enabledItemTintColour);
        ButtonTint(button.icon, _enabledItemTintColour);
    }
    // Selecting lights the background but not the icon, so a selected flower with a count of 0 has
    // a bright background behind a dim icon.
    if (isSelected) {
        button.SetAttentionQuantity(count, badge);
        ButtonTint(button.background, _enabledItemTintColour);
        button.SetReticle(true);
    }
    // A placed flower is drawn bright even when the count is 0, as when the last copy is the one
    // placed.
    if (placed && placed->flowerID == flower.flowerID) {
        button.SetAttentionQuantity(count, badge);
        ButtonTint(button.background, _enabledItemTintColour);
        ButtonTint(button.icon, _enabledItemTintColour);
        button.SetSelected(true);
        // The reticle marks the selection, so a placed flower has it only while it is also the
        // selected one.
        button.SetReticle(isSelected);
    }
}

void MenuFlowerPlacementView::UpdateDescriptionPanel() {
    const FlowerPtr flower = Selected();
    // With nothing selected on the open tab the panel goes to its empty state, and the parts below
    // are switched on again at the next selection.
    if (!flower) {
        SetViewNoneSelected();
        return;
    }
    ShowPanelPart(itemTitle, true);
    ShowPanelPart(itemDescription, true);
    ShowPanelPart(itemIcon, true);
    const int count = _playerInventory != nullptr ? _playerInventory->GetFlowerCountInInventory(*flower) : 0;
    // Selling is offered only for flowers the player holds; a flower with a count of 0 can still
    // be selected and its cost is still set on the buy button.
    ShowPanelObject(sellContainer, count > 0);
    if (_reference != nullptr) {
        // The same label shows the recycle value when items are sold for fragments, and the sell
        // value otherwise.
        const int value = FragmentMode() ? _reference->GetRecycleValueForFlowerID(flower->flowerID)
                                         : _reference->GetSellValueForFlowerID(flower->flowerID);
        SetPanelText(currencyLabel, std::to_string(value));
        if (InterfaceButton* buy = buyButton.get())
            buy->SetCostLabel(_reference->GetBuyValueForFlower(*flower, true),
                              _reference->GetBuyValueForFlower(*flower, false));
    }
    SetPanelText(itemTitle, flower->flowerPercentString + " " + flower->flowerNameString);
    SetPanelText(itemDescription, flower->desc);
    SetPanelText(warningLabel, Text("CANNOT_USE_FLOWER"));
    // The icon is either the flower's own sprite or the brown symbol of its set, depending on
    // _useSummonItemAsSetIcon.
    if (eng::Image* icon = itemIcon.get(); icon != nullptr && _assetLoader != nullptr)
        icon->sprite = _useSummonItemAsSetIcon ? _assetLoader->GetFlowerSprite(*flower)
                                               : _assetLoader->GetSetSymbol(flower->traitString + "Brown");
}

void MenuFlowerPlacementView::SelectFlower(const FlowerPtr& flower) {
    if (!flower) return;
    const FlowerPtr current = Selected();
    // Pressing the selected flower again does nothing: no redraw, no callback and no sound. The
    // IDs are compared, since two pointers may hold the same flower.
    if (current && current->flowerID == flower->flowerID) return;
    // Stored under the open tab, so each tab remembers its own selection. This comes before the
    // updates below, which read it back through Selected.
    _selectedFlowers[_currentTab] = flower;
    UpdateButtons(_currentTab);
    UpdateDescriptionPanel();
    UpdateBottomButtons();
    if (OnFlowerSelectedAction) OnFlowerSelectedAction();
    PlayAudio(BUTTON_AUDIO);
}

// Swaps the sprites of all the tabs, then moves the chosen one up and the previous one down if the
// highlight is animated. From a resting height of 100, the chosen tab moves to 106 in 0.3 seconds
// and the previous one returns to 100.
void MenuFlowerPlacementView::ToggleTabActive(FlowerType tab) {
    eng::Button* chosen = TabButton(tab);
    for (FlowerType each : {FlowerType::Region, FlowerType::Rarity, FlowerType::Size, FlowerType::Special})
        if (eng::Button* button = TabButton(each))
            if (auto* image = button->sceneObject().getComponent<eng::Image>())
                image->sprite = each == tab ? SelectedTabSprite : NotSelectedTabSprite;
    if (!animateTabHighlight || chosen == nullptr) return;
    eng::Button* previous = _lastOpenTab.get();
    // The open tab is already raised or on its way up, so a refresh of the same tab must not
    // restart its move.
    if (previous == chosen && _menuOpened) return;
    const float chosenY = chosen->sceneObject().transform().localPosition().y;
    if (previous != nullptr) {
        eng::SceneObject& lowered = previous->sceneObject();
        const float previousY = lowered.transform().localPosition().y;
        if (!eng::approxEqual(previousY, _defaultTabY)) {
            if (_menuOpened) {
                if (!eng::approxEqual(previousY, chosenY))
                    eng::Tween::localMoveY(eng::Ref<eng::SceneObject>(lowered), _defaultTabY,
                                           kTabMoveSeconds);
            } else {
                // Before _menuOpened is set, a tab left raised drops to its resting height at once
                // instead of sliding down.
                const eng::Vector3 at = lowered.transform().localPosition();
                lowered.transform().setLocalPosition({at.x, _defaultTabY, at.z});
                _menuOpened = true;
            }
        }
    }
    // Ends a move still running on this tab, which would otherwise pull against the new one.
    eng::Tween::kill(chosen->sceneObject());
    eng::Tween::localMoveY(eng::Ref<eng::SceneObject>(chosen->sceneObject()), _defaultTabY + kTabRise,
                           kTabMoveSeconds);
    // Remembered so that the next change of tab knows which one to lower.
    _lastOpenTab = eng::Ref<eng::Button>(chosen);
}

void MenuFlowerPlacementView::HideSpecialTabIfEmpty() {
    // The tab is also hidden when there is no collection manager to ask.
    if (eng::Button* special = SpecialTabButton.get())
        special->sceneObject().setActive(_collectionManager != nullptr &&
                                         !_collectionManager->GetAllPossbileMenuSpecialFlowers().empty());
}

// Sets both maps from what the inventory says is placed for each tab. Any selection that was not
// placed is overwritten or erased, so this belongs to opening and clearing the menu and not to an
// ordinary refresh.
void MenuFlowerPlacementView::SetCachedFlowerReferences() {
    for (FlowerType type : {FlowerType::Region, FlowerType::Rarity, FlowerType::Size, FlowerType::Special}) {
        const std::optional<std::string> id =
            _playerInventory != nullptr ? _playerInventory->GetPlacedFlowerData(type) : std::nullopt;
        // A missing ID, an empty one and one that the reference data does not know all count as
        // nothing placed.
        FlowerPtr flower = id && !id->empty() && _reference != nullptr
                               ? _reference->GetFlowerDataItemForFlowerID(*id)
                               : nullptr;
        if (!flower) {
            _selectedFlowers.erase(type);
            _placedFlowers.erase(type);
            continue;
        }
        _selectedFlowers[type] = flower;
        _placedFlowers[type] = flower;
    }
}

std::optional<std::string> MenuFlowerPlacementView::SelectedFlowerID(FlowerType tab) const {
    const auto found = _selectedFlowers.find(tab);
    // An entry may hold a null pointer, which counts as no selection just like a missing entry.
    if (found == _selectedFlowers.end() || !found->second) return std::nullopt;
    return found->second->flowerID;
}

std::optional<std::string> MenuFlowerPlacementView::PlacedFlowerID(FlowerType tab) const {
    const auto found = _placedFlowers.find(tab);
    if (found == _placedFlowers.end() || !found->second) return std::nullopt;
    return found->second->flowerID;
}

// ---- What tests and the scripted player read ----

const std::map<std::string, eng::Ref<MenuFlowerPlacementSetContainer>>& MenuFlowerPlacementView::Rows(
    FlowerType tab) const {
    // Returned by reference for a tab without rows, so it is static and outlives the call.
    static const Rows_ none;
    const auto found = _containers.find(tab);
    return found != _containers.end() ? found->second : none;
}

MenuFlowerPlacementSetContainer* MenuFlowerPlacementView::Row(FlowerType tab,
                                                              const std::string& traitID) const {
    const Rows_& rows = Rows(tab);
    const auto found = rows.find(traitID);
    return found != rows.end() ? found->second.get() : nullptr;
}

GridMenuButton* MenuFlowerPlacementView::ButtonOf(const std::string& flowerID) const {
    // Searches the open tab only; a flower whose row belongs to another tab gives null.
    for (const auto& [trait, held] : Rows(_currentTab))
        if (const MenuFlowerPlacementSetContainer* row = held.get())
            if (GridMenuButton* button = row->ButtonOf(flowerID)) return button;
    return nullptr;
}

// ---- Helpers ----

MenuFlowerPlacementView::FlowerPtr MenuFlowerPlacementView::Selected() const {
    // Looks up without inserting, so asking about a tab with no selection leaves the map
    // unchanged.
    const auto found = _selectedFlowers.find(_currentTab);
    return found != _selectedFlowers.end() ? found->second : nullptr;
}

MenuFlowerPlacementView::FlowerPtr MenuFlowerPlacementView::Placed() const {
    const auto found = _placedFlowers.find(_currentTab);
    return found != _placedFlowers.end() ? found->second : nullptr;
}

eng::Button* MenuFlowerPlacementView::TabButton(FlowerType tab) const {
    switch (tab) {
        case FlowerType::Region:
            return RegionTabButton.get();
        case FlowerType::Rarity:
            return RarityTabButton.get();
        case FlowerType::Size:
            return SizeTabButton.get();
        case FlowerType::Special:
            return SpecialTabButton.get();
    }
    return nullptr;
}

std::string MenuFlowerPlacementView::Text(const std::string& key) const {
    // Without a localisation provider the key itself is shown, so the label is not left blank.
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

void MenuFlowerPlacementView::PlayAudio(const char* name) const {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(name);
}

bool MenuFlowerPlacementView::FragmentMode() const {
    // Fragments are used only when the configuration and its gameplay part both exist and say so;
    // otherwise the menu works with sell values.
    return _gameConfiguration != nullptr && _gameConfiguration->Gameplay() &&
           _gameConfiguration->Gameplay()->SellSummonItemsForFragments();
}

// ---- Messages ----

void MenuFlowerPlacementView::OnSummonFlowerAdded() {
    // A new flower can change counts, add a set or fill the special tab, so the whole menu is
    // refreshed and not just one button.
    RefreshUI();
}

}  // namespace VerrinGamePlatform::UI
