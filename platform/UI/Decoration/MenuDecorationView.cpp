/*
 * Runs the decoration menu: it fills a grid with buttons for the open tab, describes the chosen
 * piece, and places, removes or finds pieces in the garden. ShowMenu picks the tab and its list,
 * and RefreshMenu rebuilds the grid and everything around it from that state, as it does after a
 * tab switch or a new sort order. Each tab remembers its own chosen piece, and _selectingDecor is
 * the working copy for the open one. Placing and removing take two steps: StartSlotPicking stores
 * an action and a marker, and a later slot message runs that action. Init has to come first, since
 * it supplies the data the rest reads.
 */
#include "platform/UI/Decoration/MenuDecorationView.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/DecorationBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/DropdownSlideEffect.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

namespace {

constexpr const char* DecorOldPrefix = "DECOR_";

// Pieces are matched by their own id, not by decorID, as several pieces may share a decoration. A
// piece without an id matches nothing, not even another one without an id.
bool DecorSamePiece(const std::optional<Data::DecorData>& held, const Data::DecorData& piece) {
    return held && held->id.has_value() && held->id == piece.id;
}

template <class T>
void DecorShowObjectOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

void DecorSetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* found = label.get()) found->text = text;
}

void DecorSetAlpha(const eng::Ref<eng::RichLabel>& label, float alpha) {
    if (eng::RichLabel* found = label.get()) found->color.a = alpha;
}

void DecorSetAlpha(const eng::Ref<eng::Image>& image, float alpha) {
    if (eng::Image* found = image.get()) found->color.a = alpha;
}

// A hidden button still gets its enabled state, so it is right whenever it is shown again.
void DecorSetButton(const eng::Ref<InterfaceButton>& button, bool shown, bool enabled) {
    InterfaceButton* found = button.get();
    if (found == nullptr) return;
    found->sceneObject().setActive(shown);
    found->SetInteractable(enabled);
}

bool DecorContains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string DecorWithoutPrefix(std::string text) {
    // The search resumes at the cut, so copies in a row go as well: "DECOR_DECOR_OAK" becomes
    // "OAK".
    for (std::size_t at = text.find(DecorOldPrefix); at != std::string::npos;
         at = text.find(DecorOldPrefix, at))
        text.erase(at, std::char_traits<char>::length(DecorOldPrefix));
    return text;
}

}  // namespace

// Keeps plain pointers without owning them, so those objects must outlive the view; the interface
// layer is held by a ref instead. Localisation, audio and the asset loader may be null: texts then
// show their keys, sounds are skipped and the buttons stay without pictures.
void MenuDecorationView::Init(ILocalisationProvider* localisation,
                              Managers::DecorationManager& decorationManager,
                              DecorationItemButton::Factory& buttonFactory, IAudioController* audio,
                              Managers::PlayerInventory& playerInventory,
                              StaticInterfaceLayer& staticInterfaceLayer,
                              Managers::EntityManager& entityManager, Sprites::AssetLoader* assetLoader) {
    _localisation = localisation;
    _decorationManager = &decorationManager;
    _buttonFactory = &buttonFactory;
    _audio = audio;
    _playerInventory = &playerInventory;
    _staticInterfaceLayer = eng::Ref<StaticInterfaceLayer>(staticInterfaceLayer);
    _entityManager = &entityManager;
    _assetLoader = assetLoader;
}

void MenuDecorationView::onStart() {
    BasicView::onStart();
    FirstActivation();
}

// Called from onStart and from ShowMenu, whichever comes first, and does its work once. The flag
// keeps a later call from closing the sort list or setting a chosen order back to Name.
void MenuDecorationView::FirstActivation() {
    if (_activated) return;
    _activated = true;
    _sortFunction = DecorationSort::Method::Name;
    ShowSortList(false);
    SetCooldownUI(false);
}

// ---- Opening and the list ----

void MenuDecorationView::ShowMenu(const std::string& slotGUID, bool openedFromHUD) {
    FirstActivation();
    _openedFromHUD = true;
    _slotGUID = slotGUID;
    OnSelectingDecorAction = nullptr;
    if (_firstLoad) {
        _firstLoad = false;
        // A first opening from the HUD starts on the placed pieces. Later ones from there keep the
        // tab last used, unless unseen pieces call for storage below.
        _currentTab = openedFromHUD ? DecorMenuTabs::Forest : DecorMenuTabs::Storage;
        // The resting height has to be read before RefreshMenu first positions the tabs.
        // ToggleTabActiveButtons raises the open tab by TabLift from this value, so a later
        // reading could take a raised tab as the base.
        if (InterfaceButton* forest = forestTabButton.get())
            if (auto* rect = forest->sceneObject().getComponent<eng::UiRect>())
                _defaultTabY = rect->anchoredPosition().y;
        _selectingDecor.reset();
    }
    // Unseen pieces override the tab chosen above, even for an opening from the HUD. They are
    // cleared at once, so that the same pieces do not force the tab again next time.
    if (_decorationManager != nullptr && _decorationManager->GetUnseenDecorationCount() > 0) {
        _currentTab = DecorMenuTabs::Storage;
        _decorationManager->ClearUnseenDecorations();
    }
    if (!openedFromHUD) _currentTab = DecorMenuTabs::Storage;
    _showingDecorItems = ListFor(_currentTab, slotGUID);
    _equippedDecor.reset();
    _selectingDecor = RememberedSelection(_currentTab);
    // Emptied before RefreshMenu, which adds the new buttons whose pieces are cooling down.
    _onActiveCooldown.clear();
    RefreshMenu();
    // CooldownCheck never ends by itself, so without this stop each opening would leave one more
    // loop running over the same list.
    if (_cooldownCheck) stopRoutine(*_cooldownCheck);
    _cooldownCheck = startRoutine(CooldownCheck());
    if (InterfaceButton* place = placeDecorButton.get())
        place->SetExternalLabel(Text("DECORATION_PLACE") + "/" + Text("DECORATION_SWAP"));
}

std::vector<Data::DecorData> MenuDecorationView::ListFor(DecorMenuTabs tab,
                                                         const std::string& slotGUID) const {
    if (_decorationManager == nullptr) return {};
    return tab == DecorMenuTabs::Forest ? _decorationManager->GetPlacedDecorList()
                                        : _decorationManager->GetShowingDecorItems(slotGUID);
}

// Returns a reference to the member itself, so a caller can assign a tab's choice through it as
// well as read it.
std::optional<Data::DecorData>& MenuDecorationView::RememberedSelection(DecorMenuTabs tab) {
    return tab == DecorMenuTabs::Forest ? _selectingForestDecor : _selectingStorageDecor;
}

// Rebuilds the grid from _currentTab and _showingDecorItems, so a caller must set both first;
// neither is fetched again here. The old buttons are destroyed and both lookups emptied before new
// ones are made, so neither lookup keeps a button of the earlier grid.
void MenuDecorationView::RefreshMenu() {
    _selectingDecor = RememberedSelection(_currentTab);
    if (eng::SceneObject* holder = grid.get())
        for (const auto& child : holder->children()) child->destroy();
    _decorItemButtons.clear();
    _buttonsInOrder.clear();
    if (_decorationManager != nullptr)
        DecorationSort::Apply(_sortFunction, _showingDecorItems, *_decorationManager, _localisation);
    const eng::Ref<MenuDecorationView> self(this);
    for (std::size_t i = 0; i < _showingDecorItems.size(); ++i) {
        Data::DecorData& decor = _showingDecorItems[i];
        // Done before the button is filled, because InitDecorInfo copies the piece and the picture
        // is later loaded by the decorID in that copy.
        RepairDecorID(decor);
        if (_buttonFactory == nullptr) continue;
        DecorationItemButton& button = _buttonFactory->Create();
        eng::SceneObject& top = button.sceneObject();
        top.setParent(grid.get());
        top.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // Columns are centred around zero and rows run downwards. If Columns were 4, piece 5 would
        // be in column 1 of row 1, at x = (1 - 1.5) * CellSize and y = -CellSize.
        if (auto* rect = top.getComponent<eng::UiRect>())
            rect->setAnchoredPosition({(static_cast<float>(i % Columns) - (Columns - 1) * 0.5f) * CellSize,
                                       -static_cast<float>(i / Columns) * CellSize});
        const eng::Ref<DecorationItemButton> held(button);
        // Pieces without an id share the empty key, and for equal keys the last button made is the
        // one ButtonFor finds. _buttonsInOrder holds them all.
        _decorItemButtons[decor.id.value_or("")] = held;
        _buttonsInOrder.push_back(held);
        // The action holds a ref to the view, so a press that comes after the view is gone does
        // nothing.
        button.InitDecorInfo(decor, [self](const Data::DecorData& piece) {
            if (MenuDecorationView* view = self.get()) view->OnDecorItemButtonClicked(piece);
        });
        button.ChangeSelectingState(DecorSamePiece(_selectingDecor, decor));
        button.ChangeEquipState(DecorSamePiece(_equippedDecor, decor));
        if (_decorationManager != nullptr && _decorationManager->GetDecorAbilityTimeLeft(&decor) > 0) {
            button.SetCooldown(true);
            // After a tab switch the list still holds refs to the former buttons; CooldownCheck
            // drops those on its next round.
            if (std::find(_onActiveCooldown.begin(), _onActiveCooldown.end(), held) ==
                _onActiveCooldown.end())
                _onActiveCooldown.push_back(held);
        }
    }
    RefreshDecorationText();
    RefreshDecorImage();
    RefreshButtonStatues();
    ToggleTabActiveButtons();
}

// Corrects the given piece first and then the other copies with the same piece id, so that the
// menu and the save agree. A decorID without the prefix, or one that leads to no record, leaves
// everything unchanged.
void MenuDecorationView::RepairDecorID(Data::DecorData& piece) {
    if (!piece.decorID || !DecorContains(*piece.decorID, DecorOldPrefix) || _decorationManager == nullptr)
        return;
    // This game's records carry the prefix themselves: a piece naming a record is sound as it is. One
    // that names none loses the prefix (every one, else leading ones a time) where that names a record;
    // any other stays as the save has it.
    if (_decorationManager->HasDecorRecord(*piece.decorID)) return;
    // Tries the fully stripped name first and then cuts one leading prefix at a time. For
    // "DECOR_DECOR_OAK" that is "OAK", then "DECOR_OAK", then "OAK" once more, stopping at the
    // first that names a record.
    std::string repaired = DecorWithoutPrefix(*piece.decorID);
    for (std::string shorter = *piece.decorID;
         !_decorationManager->HasDecorRecord(repaired) && shorter.starts_with(DecorOldPrefix);) {
        shorter.erase(0, std::char_traits<char>::length(DecorOldPrefix));
        repaired = shorter;
    }
    // The loop can also end because no prefix is left, so the result is checked once more before
    // anything is written.
    if (!_decorationManager->HasDecorRecord(repaired)) return;
    eng::logWarning("[MenuDecorationView] The saved piece " + piece.id.value_or("?") + " named " +
                    *piece.decorID + ": written back as " + repaired);
    piece.decorID = repaired;
    const auto repair = [&](Data::DecorData& copy) {
        // The id must be present: two empty optionals compare equal, and without this test a piece
        // lacking an id would pass its decorID to every other such piece.
        if (copy.id.has_value() && copy.id == piece.id) copy.decorID = repaired;
    };
    // The selections are copies as well. Left alone, a chosen piece would go on looking up its
    // name and ability by the old decorID.
    for (std::optional<Data::DecorData>* held :
         {&_selectingDecor, &_selectingForestDecor, &_selectingStorageDecor})
        if (*held) repair(**held);
    // The lists below are read only when the inventory has its decoration data; until then the
    // repair stays within the menu.
    if (_playerInventory == nullptr || _playerInventory->DecorationBucketData() == nullptr) return;
    // Every list of the save holds its own copy of the piece.
    for (Data::DecorData& copy : _playerInventory->GetDecorationInventory()) repair(copy);
    for (Data::DecorData& copy : _playerInventory->GetDecorationStorage()) repair(copy);
    for (auto& [slot, copy] : _playerInventory->GetDecorationPlaced()) repair(copy);
}

std::vector<DecorationItemButton*> MenuDecorationView::Buttons() const {
    std::vector<DecorationItemButton*> buttons;
    for (const auto& held : _buttonsInOrder)
        if (DecorationItemButton* button = held.get()) buttons.push_back(button);
    return buttons;
}

// Gives null both for an id not in the grid and for a button that has since been destroyed.
DecorationItemButton* MenuDecorationView::ButtonFor(const std::string& pieceID) const {
    const auto found = _decorItemButtons.find(pieceID);
    return found != _decorItemButtons.end() ? found->second.get() : nullptr;
}

// ---- The description, the bar and the tabs ----

void MenuDecorationView::RefreshDecorationText() {
    const std::string decorID = _selectingDecor ? _selectingDecor->decorID.value_or("") : std::string();
    DecorSetText(nameLabel,
                 _selectingDecor && _decorationManager ? _decorationManager->GetDecorNameByID(decorID) : "");
    DecorSetText(descriptionLabel,
                 _selectingDecor && _decorationManager ? _decorationManager->GetDecorDescByID(decorID) : "");
    // A running countdown may belong to the piece chosen before, so it stops here. SetCooldownUI
    // at the end starts a new one if this piece's ability is still recharging.
    if (_remainingRoutine) stopRoutine(*_remainingRoutine);
    _remainingRoutine.reset();
    const bool hasAbility = _selectingDecor && _decorationManager != nullptr &&
                            _decorationManager->GetDecorAbilityByID(decorID) != nullptr;
    if (!hasAbility) {
        DecorShowObjectOf(abilityLabel, false);
        DecorShowObjectOf(abilityCooldownImage, false);
        SetCooldownUI(false);
        return;
    }
    DecorSetText(cooldownLabel, _decorationManager->GetDecorAbilityCoolDownByID(decorID));
    DecorSetText(abilityLabel, _decorationManager->GetDecorAbilityDescriptionByID(decorID));
    DecorShowObjectOf(abilityLabel, true);
    DecorShowObjectOf(cooldownLabel, true);
    DecorShowObjectOf(abilityCooldownImage, true);
    SetCooldownUI(_decorationManager->GetDecorAbilityTimeLeft(&*_selectingDecor) > 0);
}

// Switching on also restarts the countdown, stopping an earlier one so that two do not write the
// same label. Switching off leaves the routine alone, which lets UpdateAbilityCooldownRemaining
// call this as its own last step.
void MenuDecorationView::SetCooldownUI(bool active) {
    DecorShowObjectOf(remainingCooldownLabel, active);
    DecorShowObjectOf(remainingCooldownImage, active);
    DecorSetAlpha(abilityCooldownImage, active ? 0.4f : 1.0f);
    DecorSetAlpha(cooldownLabel, active ? 0.4f : 1.0f);
    if (!active) return;
    if (_remainingRoutine) stopRoutine(*_remainingRoutine);
    _remainingRoutine = startRoutine(UpdateAbilityCooldownRemaining());
}

bool MenuDecorationView::RechargeShown() const {
    const eng::RichLabel* label = remainingCooldownLabel.get();
    return label != nullptr && label->sceneObject().activeSelf();
}

// Reads the selection and its time left afresh in every round, so the countdown ends both when the
// time is up and when the selection is cleared, as PlaceMethod does.
eng::Routine MenuDecorationView::UpdateAbilityCooldownRemaining() {
    while (true) {
        const std::int64_t left = _selectingDecor && _decorationManager != nullptr
                                      ? _decorationManager->GetDecorAbilityTimeLeft(&*_selectingDecor)
                                      : 0;
        if (left <= 0) {
            // The handle is cleared before the routine finishes, so a later refresh does not try
            // to stop one that has already ended.
            _remainingRoutine.reset();
            SetCooldownUI(false);
            co_return;
        }
        DecorSetText(remainingCooldownLabel, RemainingText(left));
        co_yield nullptr;
    }
}

std::string MenuDecorationView::RemainingText(std::int64_t seconds) {
    // Each unit is cut to its own range. 93784 seconds give 1 day, 2 hours, 3 minutes and 4
    // seconds, written "1:02:03:04"; 7384 seconds have no day part and give "2:03:04". The casts
    // below are needed because %lld expects a long long, which std::int64_t need not be.
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                       secs = seconds % 60;
    char text[48];
    if (days > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld:%02lld", static_cast<long long>(days),
                      static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(secs));
    else
        std::snprintf(text, sizeof text, hours > 9 ? "%02lld:%02lld:%02lld" : "%lld:%02lld:%02lld",
                      static_cast<long long>(hours), static_cast<long long>(minutes),
                      static_cast<long long>(secs));
    return text;
}

// Placing belongs to the storage tab and needs a chosen piece; finding belongs to the other tab
// and needs a chosen piece and at least one placed. Removing is offered on both tabs, since it
// works on a tapped spot and not on the selection.
void MenuDecorationView::RefreshButtonStatues() {
    const bool storage = _currentTab == DecorMenuTabs::Storage;
    const bool anyPlaced = _decorationManager != nullptr && _decorationManager->GetNumberPlacedDecors() > 0;
    const bool selected = _selectingDecor.has_value();
    DecorSetButton(placeDecorButton, storage, selected);
    DecorSetButton(removeDecorButton, true, anyPlaced);
    DecorShowObjectOf(swapDecorButton, false);
    DecorSetButton(findDecorButton, !storage, selected && anyPlaced);
}

void MenuDecorationView::ToggleTabActiveButtons() {
    const auto look = [this](const eng::Ref<InterfaceButton>& tab, bool open) {
        InterfaceButton* button = tab.get();
        if (button == nullptr) return;
        // An unset sprite leaves the tab's background as it is.
        if (auto& sprite = open ? tabButtonActiveSprite : tabButtonNotActiveSprite)
            button->ChangeBackGroundSprite(sprite);
        // The height is worked out from _defaultTabY and not from the present position, so
        // repeated refreshes do not push the open tab higher each time.
        if (auto* rect = button->sceneObject().getComponent<eng::UiRect>())
            rect->setAnchoredPosition({rect->anchoredPosition().x, _defaultTabY + (open ? TabLift : 0.0f)});
    };
    look(forestTabButton, _currentTab == DecorMenuTabs::Forest);
    look(storageTabButton, _currentTab == DecorMenuTabs::Storage);
}

void MenuDecorationView::SwitchToForestTab() {
    SwitchToTab(DecorMenuTabs::Forest);
}

void MenuDecorationView::SwitchToStorageTab() {
    SwitchToTab(DecorMenuTabs::Storage);
}

void MenuDecorationView::SwitchToTab(DecorMenuTabs tab) {
    // A tap on the tab already open stops here, before the sound and the rebuild.
    if (_tabSwitchingLocked || _currentTab == tab) return;
    PlaySound("GUI/Button_Activate");
    _showingDecorItems = ListFor(tab, {});
    // Set before RefreshMenu, which uses it to fetch the tab's remembered selection and to choose
    // the buttons to show.
    _currentTab = tab;
    RefreshMenu();
}

// Moves the selection without rebuilding the grid: only the old and the new button change their
// mark, then the text and the action buttons follow. A tap on the piece already chosen does
// nothing.
void MenuDecorationView::OnDecorItemButtonClicked(const Data::DecorData& decor) {
    if (DecorSamePiece(_selectingDecor, decor)) return;
    PlaySound("GUI/Button_Activate");
    if (_selectingDecor)
        if (DecorationItemButton* old = ButtonFor(_selectingDecor->id.value_or("")))
            old->ChangeSelectingState(false);
    if (DecorationItemButton* chosen = ButtonFor(decor.id.value_or(""))) chosen->ChangeSelectingState(true);
    // Both copies are written. RefreshMenu reloads _selectingDecor from the remembered one, so a
    // choice kept only there would be lost at the next refresh.
    RememberedSelection(_currentTab) = decor;
    _selectingDecor = decor;
    RefreshDecorationText();
    RefreshButtonStatues();
    // Runs a copy, so the action may replace or clear OnSelectingDecorAction while it is running.
    if (Action selected = OnSelectingDecorAction) selected();
}

// Starts one load for each button that has no picture yet. The asset loader is tested here because
// LoadImage uses it without a test of its own.
void MenuDecorationView::RefreshDecorImage() {
    if (_assetLoader == nullptr) return;
    for (const auto& held : _buttonsInOrder) {
        DecorationItemButton* button = held.get();
        if (button == nullptr || button->IsImageSet()) continue;
        startTask(LoadImage(held, button->GetAttachedDecorItem().decorID.value_or("")));
    }
}

// Takes the ref and the id by value, since the task goes on after the loop that started it has
// ended. With no sprite, or no button left, the result is dropped.
eng::Task<> MenuDecorationView::LoadImage(eng::Ref<DecorationItemButton> button, std::string decorID) {
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetDecorationSprite(decorID, destroyToken());
    // The button may have gone with a refresh meanwhile.
    if (DecorationItemButton* shown = button.get(); shown != nullptr && sprite)
        shown->ShowImage(std::move(sprite));
}

// ---- Placing, taking away and finding ----

void MenuDecorationView::OnPlaceDecor() {
    if (!_selectingDecor) return;
    StartSlotPicking(1, "PLACE", &MenuDecorationView::PlaceMethod);
}

// Needs no selection: the tapped spot decides which piece goes. With nothing placed, no picking
// starts.
void MenuDecorationView::OnRemoveDecor() {
    if (_decorationManager == nullptr || _decorationManager->GetNumberPlacedDecors() <= 0) return;
    StartSlotPicking(0, "DECORATION_REMOVE", &MenuDecorationView::RemoveMethod);
}

// Puts a marker in transit and keeps the action to run once a spot is tapped. The state is 1 for
// placing and 0 for removing, and the title key names the step to the player.
void MenuDecorationView::StartSlotPicking(int state, const std::string& titleKey, SlotAction action) {
    PlaySound("GUI/Button_Activate");
    // One marker and one waiting action at a time: an earlier, untapped one goes.
    if (Entities::GameEntity* old = _marker.get()) {
        // Taken out of transit before it is destroyed, so the inventory is not left pointing at
        // it. Another entity in transit is not touched.
        if (_playerInventory != nullptr && _playerInventory->entityInTransit() == old)
            _playerInventory->RemoveEntityInTransit();
        old->destroy();
    }
    _marker = nullptr;
    eng::SceneObject* holder = SortByList ? SortByList.get() : &sceneObject();
    auto& marker = holder->addComponent<Entities::GameEntity>();
    // The marker's data is filled in before PlaceEntityInTransit below receives it.
    marker.data = Data::EntityDataItem{};
    marker.data.entityType = InTransitType;
    marker.data.state = state;
    _marker = eng::Ref<Entities::GameEntity>(marker);
    if (_playerInventory != nullptr) _playerInventory->PlaceEntityInTransit(&marker, Text(titleKey));
    if (StaticInterfaceLayer* root = _staticInterfaceLayer.get()) root->OpenBottomButtons();
    // Stored before the view starts to listen, as OnDecorSlotTapped ignores a tap with no action
    // waiting.
    _buttonAction = action;
    Managers::MessagePost<std::string>::Instance().Listen(
        Managers::MessageIDs::OnDecorSlotTapped, eng::bind(this, &MenuDecorationView::OnDecorSlotTapped),
        true);
}

void MenuDecorationView::OnDecorSlotTapped(std::string slotID) {
    PlaySound("Decoration/Decoration_Place");
    const SlotAction action = _buttonAction;
    Entities::GameEntity* marker = _marker.get();
    // PlaceMethod and RemoveMethod clear the action and the marker when done, so a further tap
    // ends here until a new picking starts.
    if (action == nullptr || marker == nullptr) return;
    (this->*action)(*marker, slotID);
}

void MenuDecorationView::PlaceMethod(Entities::GameEntity& marker, const std::string& slotID) {
    // The piece as the save holds it now; one no longer in storage (placed meanwhile) stays where it is.
    Data::DecorData* stored = nullptr;
    // The selection is only a copy, so its id is looked up in storage and the manager gets a
    // pointer to the save's own piece.
    if (_selectingDecor && _playerInventory != nullptr && _playerInventory->DecorationBucketData() != nullptr)
        for (Data::DecorData& piece : _playerInventory->GetDecorationStorage())
            if (DecorSamePiece(_selectingDecor, piece)) stored = &piece;
    if (stored != nullptr && _decorationManager != nullptr)
        _decorationManager->PlaceDecorOnSlot(slotID, stored);
    else
        eng::logWarning("[MenuDecorationView] The piece chosen for the spot " + slotID +
                        " is no longer stored");
    // The choice is dropped whether or not the piece was placed. The remembered one goes too, or
    // the next refresh would bring it back.
    _selectingDecor.reset();
    _selectingStorageDecor.reset();
    marker.destroy();
    _marker = nullptr;
    _buttonAction = nullptr;
}

void MenuDecorationView::RemoveMethod(Entities::GameEntity& marker, const std::string& slotID) {
    // A null piece in place of a stored one is what tells this call from the one in PlaceMethod.
    if (_decorationManager != nullptr) _decorationManager->PlaceDecorOnSlot(slotID, nullptr);
    // The working selection goes only if it is the piece remembered for the placed tab, so a piece
    // chosen in storage stays chosen. This has to come before the reset below, which clears the
    // value it compares with.
    if (_selectingDecor && _selectingForestDecor && _selectingDecor->id == _selectingForestDecor->id)
        _selectingDecor.reset();
    _selectingForestDecor.reset();
    marker.destroy();
    _marker = nullptr;
    _buttonAction = nullptr;
}

// Looks through the decoration spots for the one holding the chosen piece. If none does, the
// camera stays put, the menu is left as it is and no sound plays.
void MenuDecorationView::FindDecorInForest() {
    if (!_selectingDecor || _entityManager == nullptr || _decorationManager == nullptr ||
        _decorationManager->GetNumberPlacedDecors() <= 0)
        return;
    Entities::GameEntity* found = nullptr;
    // The at call throws if the table has no such entry, so this key must stay in the table.
    const std::string& type = Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT");
    for (Entities::GameEntity* spot : _entityManager->GetEntitiesOfTypeList(type, false)) {
        const Data::DecorData* held = _decorationManager->GetDecorOnSlot(spot->data.GUID.value_or(""));
        if (held != nullptr && DecorSamePiece(_selectingDecor, *held)) found = spot;
    }
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (found == nullptr || root == nullptr) return;
    root->PanCameraToEntity(*found, false);
    root->BlockerPressed();
    PlaySound("GUI/Button_Activate");
}

// ---- Sorting ----

void MenuDecorationView::ButtonPressedSortBy() {
    PlaySound("GUI/Button_Activate");
    ShowSortList(!_sortListOpen);
}

void MenuDecorationView::ButtonPressedBlocker() {
    ShowSortList(false);
}

void MenuDecorationView::ButtonPressedSortBySelection(const std::string& sortMethod) {
    PlaySound("GUI/Button_Activate");
    DecorSetText(SortByButtonLabel, Text(DecorationSort::LabelKey(sortMethod)));
    // A word FromWord does not know keeps the earlier order; the list closes and the grid is
    // rebuilt all the same.
    if (const auto method = DecorationSort::FromWord(sortMethod)) _sortFunction = *method;
    ShowSortList(false);
    RefreshMenu();
}

// The open flag is what ButtonPressedSortBy flips, so each change goes through here. With a slide
// effect the list is left to it; without one the list object is switched directly. The blocker
// follows the flag either way.
void MenuDecorationView::ShowSortList(bool open) {
    _sortListOpen = open;
    if (DropdownSlideEffect* effect = DropdownEffect.get())
        effect->HandleToggle(open);
    else if (eng::SceneObject* list = SortByList.get())
        list->setActive(open);
    DecorShowObjectOf(blocker, open);
}

// ---- The cool-down marks and the close ----

eng::Routine MenuDecorationView::CooldownCheck() {
    while (true) {
        // A fresh one-second wait in each round, so a mark may stay up to about a second after its
        // time is over.
        eng::WaitForSeconds second{1.0f};
        co_yield std::move(second);
        std::vector<eng::Ref<DecorationItemButton>> still;
        // Buttons still cooling down are carried into a new list, which avoids erasing from the
        // list being walked. Buttons that are gone fall out, and one whose time is over loses its
        // mark once.
        for (const auto& held : _onActiveCooldown) {
            DecorationItemButton* button = held.get();
            if (button == nullptr) continue;
            if (_decorationManager != nullptr &&
                _decorationManager->GetDecorAbilityTimeLeft(&button->GetAttachedDecorItem()) > 0) {
                still.push_back(held);
                continue;
            }
            button->SetCooldown(false);
        }
        _onActiveCooldown = std::move(still);
    }
}

void MenuDecorationView::OnHideSelf() {
    BasicView::OnHideSelf();
    // Also run from a copy, for the same reason as the selection action.
    if (Action closed = OnCloseMenuAction) closed();
    // The buttons are only hidden here; the next ShowMenu destroys them and makes new ones.
    for (DecorationItemButton* button : Buttons()) button->sceneObject().setActive(false);
}

void MenuDecorationView::PlaySound(const char* event) {
    if (_audio != nullptr) _audio->PlayAudioEvent(event);
}

std::string MenuDecorationView::Text(const std::string& key) const {
    // Without localisation the key itself is shown, so a label is not left blank.
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

}  // namespace VerrinGamePlatform::UI
