/*
 * Fills one scrolling grid with either the creatures living in the forest or those in storage, and
 * tracks which tiles are selected. DisplayTab is the centre: it gathers items, sorts them, hands
 * them to pooled buttons and refreshes the panels; tab presses, a new sort order and destroyed
 * creatures all lead back to it. Items carry only a GUID and display data, so GetEntityItemData
 * fetches the record afresh, and a garden creature that has gone makes it rebuild the tab.
 * _displaying stops such rebuilds from nesting, while _build lets tiles still loading notice that
 * their grid was replaced. Init must run before anything is displayed.
 */
#include "platform/UI/Storage/MenuStorageTemplateView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/Culture.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DropdownSlideEffect.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr const char* kStorageSelectionError =
    "Something wrong here, this method should only be allowed to be called if one or more items are "
    "selected.";

// Returns a reference into the type table, or to a static empty string for an unknown key, so the
// result may be kept without a copy.
const std::string& StorageStoredType(const std::string& key) {
    static const std::string none;
    const std::string* type = Constants::VerrinConstants::entityTypes().find(key);
    return type != nullptr ? *type : none;
}

void StorageTabLabelAlpha(eng::Button* tab, float alpha) {
    if (tab == nullptr) return;
    // The search includes hidden children, so a label that is switched off still gets its alpha.
    if (eng::RichLabel* label = tab->sceneObject().getComponentInChildren<eng::RichLabel>(true))
        label->color.a = alpha;
}

}  // namespace

// Keeps addresses only, so everything passed in must outlive this view. The entity manager,
// inventory and storage manager come by reference because later code uses them unchecked; the
// pointers used here may be null and are tested at each use.
void MenuStorageTemplateView::Init(IAudioController* audioController, Managers::EntityManager& entityManager,
                                   StaticInterfaceLayer* staticInterfaceLayer,
                                   ILocalisationProvider* localisationProvider,
                                   Managers::PlayerInventory& playerInventory, IDialogManager* dialogManager,
                                   Managers::StorageManager& storageManager, Data::Reference* reference,
                                   GridMenuButton::Pool* buttonPool, Sprites::AssetLoader* assetLoader,
                                   AnalyticsManager* analyticsManager,
                                   Managers::IAbilityManager* abilityManager,
                                   Managers::ForestManager* forestManager, ZendeskManager* zendeskManager,
                                   Managers::ICollectionManager* collectionManager) {
    _audioController = audioController;
    _entityManager = &entityManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _localisationProvider = localisationProvider;
    _playerInventory = &playerInventory;
    _dialogManager = dialogManager;
    _storageManager = &storageManager;
    _reference = reference;
    _buttonPool = buttonPool;
    _assetLoader = assetLoader;
    _analyticsManager = analyticsManager;
    _abilityManager = abilityManager;
    _forestManager = forestManager;
    _zendeskManager = zendeskManager;
    _collectionManager = collectionManager;
}

void MenuStorageTemplateView::onStart() {
    UIViewVGP::onStart();
    StartOnce();
}

// Reached from both onStart and RefreshTab, whichever comes first. The guard matters because a
// second pass would register the destroy handler again and move the tab buttons a second time.
void MenuStorageTemplateView::StartOnce() {
    if (_started) return;
    _started = true;
    // Tiles already placed in the scene are hidden; the grid shows only buttons that SetGridButton
    // activates.
    if (eng::SceneObject* grid = ScrollViewContentsContainer.get())
        for (const auto& child : grid->children()) child->setActive(false);
    _currTabType = MenuTabType::Forest;
    if (eng::Button* forest = forestTabButton.get())
        _defaultTabY = forest->sceneObject().transform().localPosition().y;
    if (eng::Button* storage = storageTabButton.get())
        _defaultStorageTabY = storage->sceneObject().transform().localPosition().y;
    _sortFunction = SortCategories::Name;
    ActivateSortByDropDownMenu(false);
    // Read before any display, because DisplayTab overwrites the label's colour and uses this
    // value to undo OverfullColour.
    if (eng::RichLabel* population = populationQuantityLabel.get()) populationLabelColor = population->color;
    // Bound on this view: once it is freed the bus skips the handler.
    Managers::MessagePost<>::Instance().Listen(
        Managers::MessageIDs::OnForestCreatureDestroyed,
        eng::bind(this, &MenuStorageTemplateView::EntityDestroyedWhileMenuOpenedHandler));
    ToggleTabActiveButtons();
}

// Without a localisation provider the key itself is shown, so labels are never left blank for that
// reason.
std::string MenuStorageTemplateView::Text(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

void MenuStorageTemplateView::PlayButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(ButtonAudio);
}

// ---- Tabs ----

void MenuStorageTemplateView::RefreshTab() {
    // The tab may be refreshed before the view's own start. Displaying first would write
    // populationLabelColor to the label before StartOnce had read the scene's colour from it.
    StartOnce();
    DisplayTab(_currTabType);
}

void MenuStorageTemplateView::OnForestTabPressed() {
    OnTabPressed(MenuTabType::Forest);
}

void MenuStorageTemplateView::OnStorageTabPressed() {
    OnTabPressed(MenuTabType::Storage);
}

void MenuStorageTemplateView::OnTabPressed(MenuTabType tab) {
    // A press on the tab already shown does nothing: no sound, no rebuild and no jump to the top.
    if (_currTabType == tab) return;
    PlayButtonAudio();
    DisplayTab(tab);
    ResetScrollViewToTop();
    // This is the second toggle of a switch, as DisplayTab has already made one. The tab offsets
    // depend on both; see ToggleTabActiveButtons.
    ToggleTabActiveButtons();
}

// Moves are relative to where the tabs stand, so the number of calls matters. Writing R for
// TabRaise, the start leaves forest at +R and storage at -R. Switching to storage calls this
// twice, from DisplayTab and from OnTabPressed: the first call brings both back to 0, the second
// puts storage at +R and forest at -R.
void MenuStorageTemplateView::ToggleTabActiveButtons() {
    const bool forestCurrent = _currTabType == MenuTabType::Forest;
    eng::Button* current = (forestCurrent ? forestTabButton : storageTabButton).get();
    eng::Button* other = (forestCurrent ? storageTabButton : forestTabButton).get();
    auto dress = [](eng::Button* tab, const std::shared_ptr<eng::Sprite>& sprite, float by) {
        if (tab == nullptr) return;
        if (auto* image = tab->sceneObject().getComponent<eng::Image>()) image->sprite = sprite;
        eng::Transform& transform = tab->sceneObject().transform();
        eng::Vector3 position = transform.localPosition();
        position.y += by;
        transform.setLocalPosition(position);
    };
    dress(current, tabButtonActiveSprite, TabRaise);
    dress(other, tabButtonNotActiveSprite, -TabRaise);
}

void MenuStorageTemplateView::ResetScrollViewToTop() {
    if (!ScrollViewRect) ScrollViewRect = ScrollViewContentsContainer;
    if (eng::SceneObject* grid = ScrollViewContentsContainer.get()) {
        eng::Transform& transform = grid->transform();
        // Keeps the horizontal position and zeroes the other two, which undoes any vertical
        // scrolling.
        transform.setLocalPosition({transform.localPosition().x, 0.0f, 0.0f});
    }
}

// ---- Displaying a tab ----

void MenuStorageTemplateView::DisplayTab(MenuTabType newTab) {
    // Both tabs are emptied, not just the new one, so a selection exists only for the tab on
    // screen. The GUID selected last is remembered per tab for FinishTile to select again; after a
    // multiple selection that is the last item alone. With nothing selected, the GUID remembered
    // earlier stays.
    for (MenuTabType tab : {MenuTabType::Forest, MenuTabType::Storage}) {
        TabState& state = Tab(tab);
        _lastGUISelected.try_emplace(tab);
        state.items.clear();
        if (!state.selection.empty()) _lastGUISelected[tab] = state.selection.back().ItemGUID;
        state.selection.clear();
    }
    SetActivateMultipleSelect(false);
    // Skipped when the current tab is merely rebuilt, since another toggle would shift the tab
    // buttons.
    if (newTab != _currTabType) {
        _currTabType = newTab;
        ToggleTabActiveButtons();
    }

    std::vector<ScrollViewItem> itemGUIDsToSort;
    int liveCreatures = 0;
    eng::RichLabel* population = populationQuantityLabel.get();
    if (_currTabType == MenuTabType::Forest) {
        if (population != nullptr) {
            const int current = _forestManager != nullptr ? _forestManager->GetCurrentPopulation() : 0;
            const int most = _forestManager != nullptr ? _forestManager->GetCurrentMaxPopulation() : 0;
            population->text =
                _localisationProvider != nullptr
                    ? _localisationProvider->GetString("STORAGE_FOREST_POP",
                                                       {std::to_string(current), std::to_string(most)})
                    : "STORAGE_FOREST_POP";
            population->color = populationLabelColor;
        }
        // The entries are keys, translated to the stored type names before the entity manager is
        // asked.
        for (const std::string& key : _activeEntityTypes) {
            const Managers::EntityManager::EntityList entities =
                _entityManager->GetEntitiesOfTypeList(StorageStoredType(key), true);
            // Counts what the manager lists and leaves out the creature on a mission, which is
            // added below. The staggered load divides its delay by this number.
            liveCreatures += static_cast<int>(entities.size());
            for (Entities::GameEntity* entity : entities)
                if (entity != nullptr) AddEntityByData(itemGUIDsToSort, entity->data, false);
        }
        // A creature away on a mission is listed from the inventory's record, flagged so that
        // later lookups go there rather than to the garden.
        if (_displayActiveMissionEntityAsInForest)
            if (const auto mission = _playerInventory->GetCurrentActiveMissionCreature())
                AddEntityByData(itemGUIDsToSort, *mission, true);
        StorageTabLabelAlpha(forestTabButton.get(), 1.0f);
        StorageTabLabelAlpha(storageTabButton.get(), 0.6f);
    } else {
        const int stored = _storageManager->GetNumStoredEntities();
        const int slots = _storageManager->GetTotalStorageSlots();
        if (population != nullptr) {
            population->text =
                _localisationProvider != nullptr
                    ? _localisationProvider->GetString("STORAGE_STORAGE_POP",
                                                       {std::to_string(stored), std::to_string(slots)})
                    : "STORAGE_STORAGE_POP";
            // Only a real excess changes the colour: 21 stored in 20 slots does, 20 in 20 does
            // not.
            population->color = stored > slots ? OverfullColour : populationLabelColor;
        }
        // The storage service's records are the working copy it saves after every change.
        for (const EntityDataItem& record : _storageManager->GetAllStoredEntities()) {
            ScrollViewItem item;
            item.ItemGUID = record.GUID.value_or("");
            item.ItemType = ScrollViewItemTypes::EntityStorable;
            const std::string species = record.speciesIdentifier.value_or("");
            if (_reference != nullptr) item.speciesItem = _reference->GetSpecies(species);
            item.LocalisedName = Text(species);
            itemGUIDsToSort.push_back(std::move(item));
        }
        const int free = _storageManager->GetAvailableSlotsInStorage();
        for (int i = 0; i < free; ++i) {
            ScrollViewItem item;
            // The number keeps the GUIDs apart, so each blank tile gets its own entry in the tab's
            // item map: three free slots give Empty_0, Empty_1 and Empty_2.
            item.ItemGUID = "Empty_" + std::to_string(i);
            item.ItemType = ScrollViewItemTypes::Blank;
            itemGUIDsToSort.push_back(std::move(item));
        }
        ScrollViewItem expand;
        expand.ItemGUID = "Expand";
        expand.ItemType = ScrollViewItemTypes::Expand;
        itemGUIDsToSort.push_back(std::move(expand));
        StorageTabLabelAlpha(forestTabButton.get(), 0.6f);
        StorageTabLabelAlpha(storageTabButton.get(), 1.0f);
    }

    // Cleared just before sorting because the record source raises it from inside Sort when a
    // garden creature can no longer be found.
    _sortFoundGoneEntity = false;
    StorageItemSorter::Sort(itemGUIDsToSort, _sortFunction, SortSources());
    if (_sortFoundGoneEntity && !_displaying) {
        // A creature went while the list was read: build again from the garden as it is now.
        _displaying = true;
        DisplayTab(_currTabType);
        _displaying = false;
        // The nested call has already filled the grid and the panels, so going on would put the
        // outdated list over it. Inside that nested call _displaying is true, so a further loss
        // does not start a third build.
        return;
    }

    // From here on, tiles of an earlier build that are still waiting for their sprite see a
    // different number and give up.
    ++_build;
    _itemsShown = itemGUIDsToSort;
    _tilesPlaced = 0;
    const int count = static_cast<int>(itemGUIDsToSort.size());
    // Only the first build is spread over time; the routine clears firstLoad when it begins. Later
    // builds fill the grid at once.
    if (firstLoad) {
        _staggerRunning = true;
        _staggerRoutine = startRoutine(StaggerLoadGridButtons(std::move(itemGUIDsToSort), liveCreatures));
    } else {
        // A rebuild can arrive while the first load is still placing tiles. Left running, the
        // routine would go on writing its old items over the new ones.
        if (_staggerRunning && _staggerRoutine) stopRoutine(*_staggerRoutine);
        _staggerRunning = false;
        _staggerRoutine.reset();
        SetGridButtons(std::move(itemGUIDsToSort));
    }
    // The cache never shrinks here, so buttons beyond the new list are hidden and kept for reuse.
    // With 12 cached and 9 items, those at 9, 10 and 11 go dark.
    for (std::size_t i = static_cast<std::size_t>(count); i < _gridButtonCache.size(); ++i)
        if (GridMenuButton* button = _gridButtonCache[i].get()) button->sceneObject().setActive(false);
    SetDescriptionPanelToExpand();
    UpdateDescriptionPanel();
    UpdateBottomButtons();
}

// Turns a record into a list item. Whether it can be stored is decided now and kept in ItemType,
// and a record without a GUID gets an empty one, for which GetEntityItemData returns no record.
void MenuStorageTemplateView::AddEntityByData(std::vector<ScrollViewItem>& items,
                                              const EntityDataItem& record, bool mission) {
    ScrollViewItem item;
    item.ItemGUID = record.GUID.value_or("");
    item.ItemType = _storageManager->IsEntityTypeStorable(record) ? ScrollViewItemTypes::EntityStorable
                                                                  : ScrollViewItemTypes::EntityNonStorable;
    const std::string species = record.speciesIdentifier.value_or("");
    if (_reference != nullptr) item.speciesItem = _reference->GetSpecies(species);
    item.LocalisedName = Text(species);
    item.IsActiveMissionEntity = mission;
    items.push_back(std::move(item));
}

// Bundles the lookups the sorter needs. The functions capture this view, so they must not be used
// after it is gone.
StorageItemSorter::Sources MenuStorageTemplateView::SortSources() {
    StorageItemSorter::Sources sources;
    // Records are copied out once per item: the live entity's or the stored one may move meanwhile.
    auto records = std::make_shared<std::map<std::string, std::optional<EntityDataItem>>>();
    sources.record = [this, records](const ScrollViewItem& item) -> const EntityDataItem* {
        auto found = records->find(item.ItemGUID);
        // A failed lookup is cached as well, so an item gives the same answer throughout one sort.
        // Entries of a std::map stay in place when others are added, which keeps the returned
        // pointers valid while the map lives.
        if (found == records->end()) {
            std::optional<EntityDataItem> record;
            if (item.IsActiveMissionEntity) {
                if (auto mission = _playerInventory->GetCurrentActiveMissionCreature();
                    mission != nullptr && mission->GUID.value_or("") == item.ItemGUID)
                    record = *mission;
            } else if (_currTabType == MenuTabType::Storage) {
                if (const EntityDataItem* stored = _storageManager->GetStoredEntityData(item.ItemGUID))
                    record = *stored;
            } else if (Entities::GameEntity* entity = _entityManager->GetEntityByGUID(item.ItemGUID)) {
                record = entity->data;
            } else {
                // Only a missing garden creature asks for a rebuild; a missing mission or storage
                // record simply yields null.
                _sortFoundGoneEntity = true;
            }
            found = records->emplace(item.ItemGUID, std::move(record)).first;
        }
        return found->second ? &*found->second : nullptr;
    };
    sources.isSpecial = [this](const std::optional<std::string>& type) {
        return type.has_value() && _storageManager->IsSpecialEntity(type);
    };
    // Without reference tables both functions stay empty.
    if (_reference != nullptr) {
        // A record of a species the tables lack counts 0 rather than stop the sort.
        sources.yield = [this](const std::string& species, int level) {
            return _reference->GetSpecies(species)
                       ? _reference->GetYieldAmountForSpecies(species, level, false)
                       : 0;
        };
        sources.wait = [this](const std::string& species, bool remarkable, int level) {
            return _reference->GetSpecies(species)
                       ? _reference->GetWaitTimeForSpecies(species, remarkable, level)
                       : 0;
        };
    }
    sources.sellPriceInSC = [this](const EntityDataItem& record) {
        const auto [currency, amount] = _playerInventory->GetSellPriceForEntity(record);
        // Prices come in either currency, so HC amounts are converted to SC and can be compared as
        // plain numbers.
        return currency == Managers::CurrencyType::HC ? _playerInventory->ConvertHCtoSC(amount) : amount;
    };
    return sources;
}

// ---- The grid ----

GridMenuButton* MenuStorageTemplateView::ButtonAt(int position) {
    // Spawns buttons until the position exists: with 5 cached, position 7 adds three. The position
    // must not be negative, as the cast would turn it into a huge index. The result is null
    // without a pool or when the cached button has been freed.
    const auto index = static_cast<std::size_t>(position);
    while (_gridButtonCache.size() <= index) {
        if (_buttonPool == nullptr) return nullptr;
        _gridButtonCache.emplace_back(&_buttonPool->spawn());
    }
    return _gridButtonCache[index].get();
}

void MenuStorageTemplateView::SetGridButtons(std::vector<ScrollViewItem> items) {
    for (std::size_t i = 0; i < items.size(); ++i) SetGridButton(items[i], static_cast<int>(i));
}

// Places the items in batches with a pause after each one. The list is taken by value because the
// routine goes on after DisplayTab has returned.
eng::Routine MenuStorageTemplateView::StaggerLoadGridButtons(std::vector<ScrollViewItem> items,
                                                             int liveCreatures) {
    firstLoad = false;
    int batchSize = FirstBatchSize;
    float delay = FirstBatchDelay;
    // Dividing by the number of creatures shortens the pauses as the garden fills: with 30
    // creatures, each later pause lasts a thirtieth of LaterDelaySeconds.
    const float laterDelay = LaterDelaySeconds / static_cast<float>(liveCreatures);
    eng::logInfo("Final Delay: " + std::to_string(laterDelay));
    int sincePause = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SetGridButton(items[i], static_cast<int>(i));
        // The count is raised before the comparison, so a pause follows batchSize + 1 tiles: a
        // size of 4 would pause after the fifth.
        if (++sincePause <= batchSize) continue;
        sincePause = 0;
        // With no creature listed the later delay is endless; such a build never has a later batch.
        if (std::isfinite(delay)) {
            eng::WaitForSeconds wait{delay};
            co_yield std::move(wait);
        }
        // The first batch has its own size and delay; from the second on, the later values apply.
        batchSize = LaterBatchSize;
        delay = laterDelay;
    }
    _staggerRunning = false;
}

// Dresses the button at a position for one item. Buttons are reused between builds, so every
// visible trait has to be set again here or in DressEntityTile, or the previous item would show
// through.
void MenuStorageTemplateView::SetGridButton(const ScrollViewItem& source, int position) {
    GridMenuButton* button = ButtonAt(position);
    eng::SceneObject* grid = ScrollViewContentsContainer.get();
    if (button == nullptr || grid == nullptr) return;
    ++_tilesPlaced;
    const bool expand = source.ItemType == ScrollViewItemTypes::Expand;
    button->sceneObject().setActive(true);
    button->Setup(*grid, expand ? gridButtonExpandConfig : gridButtonEntityConfig);
    button->SetChildIndex(position);
    button->SetSelected(false);
    button->SetAttentionQuantity(-1, false);
    ScrollViewItem item = source;
    item.Button = eng::Ref<GridMenuButton>(button);
    // The GUID check makes sure the button is noted only on the entry it was made for, in case the
    // list has been replaced since.
    if (const auto at = static_cast<std::size_t>(position);
        at < _itemsShown.size() && _itemsShown[at].ItemGUID == item.ItemGUID)
        _itemsShown[at].Button = item.Button;
    // The press handler holds a reference that can be tested rather than a bare this, as a pooled
    // button may outlive the view. The item is copied in along with its button.
    const eng::Ref<MenuStorageTemplateView> self(this);
    button->SetOnButtonPressed([self, item] {
        MenuStorageTemplateView* view = self.get();
        if (view == nullptr) return;
        switch (item.ItemType) {
            case ScrollViewItemTypes::Expand:
                view->OnExpandItemPressed(item, true);
                break;
            case ScrollViewItemTypes::Blank:
                view->OnBlankItemPressed(item, true);
                break;
            default:
                view->OnEntityItemPressed(item, true);
        }
    });
    // Takes the reticle off a reused button before FinishTile decides whether this item is to be
    // selected again.
    DeselectItemButton(item);
    switch (item.ItemType) {
        case ScrollViewItemTypes::Blank:
        case ScrollViewItemTypes::Expand:
            button->SetLevelIndicatorValue(0, 0, false, false, false, false);
            button->ActivateExpansionResourceDetails(expand, expansionPriceMetColour,
                                                     expansionPriceNotMetColour);
            button->ActivateOnMissionDetails(false);
            // Makes the icon transparent, since a reused button may still carry a creature's
            // sprite; DressEntityTile sets it back to opaque.
            if (eng::Image* icon = button->icon.get()) icon->color.a = 0.0f;
            FinishTile(item);
            break;
        default:
            // Creature tiles wait for a sprite to load, so they finish in a task of their own,
            // possibly after later tiles.
            startTask(DressEntityTile(item, item.Button));
    }
}

// The item and the button reference are taken by value because the caller's copies are gone by the
// time the sprite arrives.
eng::Task<> MenuStorageTemplateView::DressEntityTile(ScrollViewItem item, eng::Ref<GridMenuButton> held) {
    // Noted before the lookup, because the lookup itself can rebuild the tab and raise _build.
    const int build = _build;
    const std::optional<EntityDataItem> record = GetEntityItemData(item);
    // A creature that has gone has been dropped by the rebuild its lookup asked for.
    if (!record || build != _build) co_return;
    co_await SetIconSpriteForEntity(held, *record);
    GridMenuButton* button = held.get();
    // Checked again after the wait: the button may have been freed or given to another item of a
    // newer build.
    if (button == nullptr || build != _build) co_return;
    const bool storable = item.ItemType == ScrollViewItemTypes::EntityStorable;
    // Only storable butterflies show a level. It is clamped to the valid range, so a record with
    // level -1 shows 0.
    if (storable && record->entityType == StorageStoredType("TYPE_BUTTERFLY"))
        button->SetLevelIndicatorValue(
            std::clamp(record->currLevel, 0, Constants::VerrinConstants::butterflyMaxLevel),
            record->fuseLevel, true, record->remarkable, false, false);
    else
        button->SetLevelIndicatorValue(0, 0, false, false, false, false);
    button->ActivateExpansionResourceDetails(false, expansionPriceMetColour, expansionPriceNotMetColour);
    if (eng::Image* icon = button->icon.get()) icon->color.a = 1.0f;
    button->ActivateOnMissionDetails(storable && item.IsActiveMissionEntity);
    FinishTile(item);
}

// Runs once per tile when it is fully dressed, so an item selected again already has a finished
// button. Passing false for itemPushed restores the selection without a sound, and blank tiles are
// never restored.
void MenuStorageTemplateView::FinishTile(const ScrollViewItem& item) {
    if (_lastGUISelected[_currTabType] == item.ItemGUID) {
        if (item.ItemType == ScrollViewItemTypes::Expand)
            OnExpandItemPressed(item, false);
        else if (item.ItemType != ScrollViewItemTypes::Blank)
            OnEntityItemPressed(item, false);
    }
    // If two items share a GUID, the first to finish keeps the entry.
    Tab(_currTabType).items.try_emplace(item.ItemGUID, item);
    // The rebuild emptied the selection, so the storage manager's nest count is refreshed, with no
    // candidate to add.
    if (_currTabType == MenuTabType::Storage) CalculateCurrentNestEntitiesSelected("");
}

eng::Task<> MenuStorageTemplateView::SetIconSpriteForEntity(eng::Ref<GridMenuButton> button,
                                                            EntityDataItem record) {
    if (_assetLoader == nullptr) co_return;
    const std::string type = record.entityType.value_or("");
    const std::string species = record.speciesIdentifier.value_or("");
    // Ties each load to this view's lifetime, so that destroying the view cancels it.
    const eng::CancelToken token = destroyToken();
    std::optional<eng::Vector3> scale = eng::Vector3{1.0f, 1.0f, 1.0f};
    std::shared_ptr<eng::Sprite> sprite;
    if (type == "butterfly") {
        sprite = co_await _assetLoader->GetSmallButterflySprite(species, token);
    } else if (type == "egg" || type == "eggFake") {
        sprite = co_await _assetLoader->GetEggSprite(species, token);
    } else if (type == "caterpillar") {
        scale = eng::Vector3{0.9f, 0.9f, 0.0f};
        sprite = co_await _assetLoader->GetCaterpillarSprite(species, token);
    } else if (type == "pupa") {
        sprite = co_await _assetLoader->GetPupaSprite(species, token);
    } else if (type == "bumbleBee") {
        sprite = co_await _assetLoader->GetBumbleBeeIconSprite(token);
    } else if (type == "carpenterBee") {
        scale = eng::Vector3{0.8f, 0.8f, 0.0f};
        sprite = co_await _assetLoader->GetCarpenterBeeIconSprite(token);
    } else if (type == "beeFly") {
        sprite = co_await _assetLoader->GetBeeFlyIconSprite(token);
    } else if (type == "glowbug") {
        sprite = co_await _assetLoader->GetGlowBugIconSprite(token);
    } else {
        co_return;  // no icon for a type without a rule
    }
    // The button is looked up only after the load, as it may have gone meanwhile. Without a sprite
    // the icon is left untouched.
    if (GridMenuButton* shown = button.get(); shown != nullptr && sprite != nullptr)
        shown->SetIcon(sprite, scale);
}

// ---- Sorting, the list and Find ----

void MenuStorageTemplateView::ButtonPressedSortBy() {
    PlayButtonAudio();
    eng::SceneObject* list = SortByList.get();
    // Opens a closed list and closes an open one; a missing list counts as closed.
    ActivateSortByDropDownMenu(list == nullptr || !list->activeSelf());
}

void MenuStorageTemplateView::ButtonPressedBlocker() {
    ActivateSortByDropDownMenu(false);
}

void MenuStorageTemplateView::ActivateSortByDropDownMenu(bool active) {
    if (eng::SceneObject* list = SortByList.get()) list->setActive(active);
    // The blocker is shown and hidden together with the list, and a press on it closes both.
    if (eng::SceneObject* listBlocker = sortListBlocker.get()) listBlocker->setActive(active);
}

void MenuStorageTemplateView::ButtonPressedSortBySelection(const std::string& sortMethod) {
    PlayButtonAudio();
    std::string key = sortMethod;
    // Builds the localisation key from the option's text: "Sell Price" would become
    // STORAGE_SELL_PRICE. The lambda takes an unsigned char because toupper is undefined for
    // negative values.
    std::replace(key.begin(), key.end(), ' ', '_');
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (eng::RichLabel* label = SortByButtonLabel.get()) label->text = Text("STORAGE_" + key);
    // A text without a category keeps the previous order, and the tab is still rebuilt.
    if (const std::optional<SortCategories> sort = StorageItemSorter::CategoryForText(sortMethod))
        _sortFunction = *sort;
    ActivateSortByDropDownMenu(false);
    DisplayTab(_currTabType);
}

void MenuStorageTemplateView::ButtonPressedFind() {
    const std::optional<EntityDataItem> record = GetLatestSelectedEntityItemData();
    // With no selection, or a creature that has gone, the press ends here without a sound.
    if (!record) return;
    // The lookup goes to live entities, so when the selected creature is not among them the camera
    // stays put and only the sound plays.
    if (Entities::GameEntity* entity = _entityManager->GetEntityByGUID(record->GUID.value_or(""));
        entity != nullptr && _staticInterfaceLayer != nullptr) {
        _staticInterfaceLayer->PanCameraToEntity(*entity, false);
        _staticInterfaceLayer->BlockerPressed();
    }
    PlayButtonAudio();
}

void MenuStorageTemplateView::OnInfoPressed() {
    if (_zendeskManager != nullptr) _zendeskManager->OpenHelpCenter();
}

// ---- Selection ----

const std::vector<ScrollViewItem>& MenuStorageTemplateView::Selection(MenuTabType tab) const {
    return Tab(tab).selection;
}

const std::string& MenuStorageTemplateView::LastGUISelected(MenuTabType tab) const {
    static const std::string none;
    const auto found = _lastGUISelected.find(tab);
    // A tab that was never displayed has no entry and gives a static empty string, so the returned
    // reference stays valid.
    return found != _lastGUISelected.end() ? found->second : none;
}

int MenuStorageTemplateView::SelectedCount(MenuTabType tab) const {
    return static_cast<int>(Tab(tab).selection.size());
}

bool MenuStorageTemplateView::IsSpecial(const EntityDataItem& record) const {
    return record.entityType.has_value() && _storageManager->IsSpecialEntity(record.entityType);
}

// True for the stored names of the four early stages listed here, which are the ones counted as
// nest entities.
bool MenuStorageTemplateView::IsNestType(const std::string& type) const {
    for (const char* key : {"TYPE_EGG", "TYPE_EGGFAKE", "TYPE_CATERPILLAR", "TYPE_PUPA"})
        if (type == StorageStoredType(key)) return true;
    return false;
}

// Counts selected items that have a record and are not special. Presses add to the selection of
// the tab on screen and DisplayTab empties both, so the other tab normally counts 0.
int MenuStorageTemplateView::NonSpecialSelected(MenuTabType tab) const {
    int count = 0;
    for (const ScrollViewItem& item : Tab(tab).selection) {
        const std::optional<EntityDataItem> record =
            const_cast<MenuStorageTemplateView*>(this)->GetEntityItemData(item);
        if (record && !IsSpecial(*record)) ++count;
    }
    return count;
}

int MenuStorageTemplateView::_currentItemsSelectedCount(MenuTabType tab) const {
    return NonSpecialSelected(tab);
}

// Reports how many nest entities would be selected if currentSelected joined them; an empty string
// adds no candidate. With two eggs selected, pressing a pupa reports 3.
void MenuStorageTemplateView::CalculateCurrentNestEntitiesSelected(const std::string& currentSelected) {
    int nest = 0;
    for (const ScrollViewItem& item : Tab(_currTabType).selection)
        if (const std::optional<EntityDataItem> record = GetEntityItemData(item);
            record && IsNestType(record->entityType.value_or("")))
            ++nest;
    if (IsNestType(currentSelected)) ++nest;
    _storageManager->SetNumNestEntitesSelected(nest);
}

// Switches the reticle off even if the item was not selected, which SetGridButton relies on. The
// item may be an element of the selection itself, so it must not be read after the erase.
void MenuStorageTemplateView::Deselect(TabState& tab, const ScrollViewItem& item) {
    if (GridMenuButton* button = item.Button.get()) button->SetReticle(false);
    const auto found = std::find(tab.selection.begin(), tab.selection.end(), item);
    if (found != tab.selection.end()) tab.selection.erase(found);
}

void MenuStorageTemplateView::DeselectItemButton(const ScrollViewItem& item) {
    Deselect(Tab(_currTabType), item);
}

// Handles both a player's press and a selection restored by FinishTile; itemPushed tells them
// apart and governs only the sound.
void MenuStorageTemplateView::OnEntityItemPressed(const ScrollViewItem& item, bool itemPushed) {
    const std::optional<EntityDataItem> record = GetEntityItemData(item);
    // A creature that has gone: its lookup rebuilt the tab.
    if (!record) return;
    TabState& tab = Tab(_currTabType);
    const bool storageTab = _currTabType == MenuTabType::Storage;
    if (storageTab) CalculateCurrentNestEntitiesSelected(record->entityType.value_or(""));
    const bool selected = std::find(tab.selection.begin(), tab.selection.end(), item) != tab.selection.end();
    if (_multiSelectActive) {
        // A second press removes an item only while others are selected too. The last one falls
        // through and stays, so multiple selection cannot be emptied by pressing tiles.
        if (tab.selection.size() != 1 && selected) {
            Deselect(tab, item);
            if (itemPushed) PlayButtonAudio();
            return;
        }
        // Special creatures are left out of the number being checked: with three selected, one of
        // them special, pressing another ordinary one gives 2 + 1 = 3.
        const int n = NonSpecialSelected(_currTabType) + (IsSpecial(*record) ? 0 : 1);
        const bool allowed =
            storageTab
                ? _storageManager->CanEntityBeReturnedAllChecks(returnButton.get(), *record, n, true).first
                : _storageManager->CanEntityBeStoredAllChecks(storeButton.get(), *record, n, true).first;
        // A refusal leaves the selection as it was.
        if (!allowed) return;
    } else if (tab.selection.size() == 1) {
        if (tab.selection.front() == item) return;
        Deselect(tab, tab.selection.front());
        // Counted again because the first count still included the item just dropped: with an egg
        // selected and a pupa pressed, it was 2 and is now 1.
        if (storageTab) CalculateCurrentNestEntitiesSelected(record->entityType.value_or(""));
    }
    Select(tab, item, itemPushed);
}

void MenuStorageTemplateView::Select(TabState& tab, const ScrollViewItem& item, bool itemPushed) {
    if (GridMenuButton* button = item.Button.get()) button->SetReticle(true);
    // An item already selected is not added twice and keeps its place, so the newest addition
    // stays at the back, where the "latest" getters look.
    if (std::find(tab.selection.begin(), tab.selection.end(), item) == tab.selection.end())
        tab.selection.push_back(item);
    if (itemPushed) PlayButtonAudio();
    UpdateDescriptionPanel();
    UpdateBottomButtons();
}

void MenuStorageTemplateView::OnExpandItemPressed(const ScrollViewItem& item, bool itemPushed) {
    // The expand tile cannot join a multiple selection. Otherwise it replaces a single selected
    // item, as a creature tile does.
    if (_multiSelectActive) return;
    TabState& tab = Tab(_currTabType);
    if (tab.selection.size() == 1) {
        if (tab.selection.front() == item) return;
        Deselect(tab, tab.selection.front());
    }
    Select(tab, item, itemPushed);
}

ScrollViewItem MenuStorageTemplateView::GetLatestSelectedItem() {
    const TabState& tab = Tab(_currTabType);
    if (tab.selection.empty()) {
        eng::logError(kStorageSelectionError);
        // Callers get a default item instead of a failure, so they should check that something is
        // selected first.
        return {};
    }
    return tab.selection.back();
}

MenuStorageTemplateView::ScrollViewItemTypes MenuStorageTemplateView::GetLatestSelectedItemType() {
    const TabState& tab = Tab(_currTabType);
    if (tab.selection.empty()) {
        eng::logError(kStorageSelectionError);
        return ScrollViewItemTypes::Blank;
    }
    return tab.selection.back().ItemType;
}

std::optional<Data::EntityDataItem> MenuStorageTemplateView::GetLatestSelectedEntityItemData() {
    const TabState& tab = Tab(_currTabType);
    if (tab.selection.empty()) {
        eng::logError(kStorageSelectionError);
        return std::nullopt;
    }
    const ScrollViewItem& latest = tab.selection.back();
    // Tested here first so that asking about a vanished garden creature logs an error and returns
    // nothing, instead of making GetEntityItemData rebuild the tab.
    if (_currTabType == MenuTabType::Forest && !latest.IsActiveMissionEntity &&
        _entityManager->GetEntityByGUID(latest.ItemGUID) == nullptr) {
        eng::logError(kStorageSelectionError);
        return std::nullopt;
    }
    // Passes a copy because the lookup can rebuild the tab, which clears the selection that latest
    // refers into.
    return GetEntityItemData(ScrollViewItem(latest));
}

// Returns a copy of the record from wherever the item lives: the inventory for a mission,
// otherwise storage or the garden, depending on the tab on screen. It may call DisplayTab, so
// references into the selection or item map may not survive the call.
std::optional<Data::EntityDataItem> MenuStorageTemplateView::GetEntityItemData(const ScrollViewItem& item) {
    if (item.ItemGUID.empty()) return std::nullopt;
    // If the mission has ended or its creature has another GUID, the search goes on in the current
    // tab's own source.
    if (item.IsActiveMissionEntity)
        if (auto mission = _playerInventory->GetCurrentActiveMissionCreature();
            mission != nullptr && mission->GUID.value_or("") == item.ItemGUID)
            return *mission;
    if (_currTabType == MenuTabType::Storage) {
        if (const EntityDataItem* stored = _storageManager->GetStoredEntityData(item.ItemGUID))
            return *stored;
        return std::nullopt;
    }
    if (Entities::GameEntity* entity = _entityManager->GetEntityByGUID(item.ItemGUID)) return entity->data;
    // The rebuild dresses tiles, which leads back here; the flag lets those inner lookups return
    // empty instead of rebuilding without end.
    if (!_displaying) {
        _displaying = true;
        DisplayTab(_currTabType);
        _displaying = false;
    }
    return std::nullopt;
}

void MenuStorageTemplateView::EntityDestroyedWhileMenuOpenedHandler() {
    // A hidden menu ignores the message, so creatures lost while it is closed cause no rebuild
    // here.
    if (!sceneObject().activeInHierarchy()) return;
    if (OnRefreshRequired) {
        // Copied first: the action clears the member.
        const Action refresh = OnRefreshRequired;
        refresh();
    }
    DisplayTab(_currTabType);
}

}  // namespace VerrinGamePlatform::UI
