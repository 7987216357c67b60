// The storage menu's action buttons (Find, Store or Return, Sell, Expand): when each may be pressed,
// the refusal a disabled one shows, multi-select mode, and the flows behind them. The moves and the
// prices are the storage service's; a sale and a slot purchase change the player's currency and records
// in the frame of the okay, and a second press of a spent okay finds nothing left to do.
#include <memory>
#include <utility>
#include <vector>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageDataContainer.h"
#include "platform/Managers/StorageManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"

namespace VerrinGamePlatform::UI {

namespace {

// Null is accepted here, so a scene that lacks one of the buttons needs no check at the call.
void StorageButtonShown(InterfaceButton* button, bool shown) {
    if (button != nullptr) button->sceneObject().setActive(shown);
}

}  // namespace

// Opacity and pressability are set apart: active with greyedOut gives a button that looks dimmed
// at 0.5 yet still takes presses, while inactive dims it whatever greyedOut says. Only the alpha
// of each part changes, so its tint is kept.
void MenuStorageTemplateView::SetBottomButtonInteractable(bool active, InterfaceButton* button,
                                                          bool greyedOut) {
    if (button == nullptr) return;
    const float alpha = active && !greyedOut ? 1.0f : 0.5f;
    if (eng::Image* image = button->background.get()) image->color.a = alpha;
    if (eng::Image* image = button->icon.get()) image->color.a = alpha;
    if (eng::RichLabel* label = button->externalLabel.get()) label->color.a = alpha;
    button->SetInteractable(active, false);
}

// Takes a localisation key, not finished text; Text turns it into the words shown.
void MenuStorageTemplateView::SetBottomButtonLabelText(const std::string& text, InterfaceButton* button) {
    if (button != nullptr) button->SetExternalLabel(Text(text));
}

// Derives the state of the whole button row from the current tab and its selection, so it has to
// run again after either changes, and after records, prices or multi-select mode change.
void MenuStorageTemplateView::UpdateBottomButtons() {
    const MenuTabType tab = _currTabType;
    const bool single = _isSingleItemSelected(tab);
    // Null unless exactly one tile is selected, which is what turns Find, Sell and Expand off for
    // an empty or a multiple selection. It points into the selection vector and is read again at
    // the end of the method, so nothing in between may add or remove selected tiles.
    const ScrollViewItem* latest = single ? &Tab(tab).selection.back() : nullptr;
    const bool onMission = latest != nullptr && latest->IsActiveMissionEntity;
    SetBottomButtonInteractable(tab == MenuTabType::Forest && single && !onMission, findButton.get(), false);

    // Stays false when the record can no longer be found, so a tile whose creature has gone cannot
    // be sold.
    bool sellable = false;
    if (latest != nullptr && !onMission && latest->ItemType != ScrollViewItemTypes::Expand)
        if (const std::optional<EntityDataItem> record = GetEntityItemData(*latest))
            sellable = _storageManager->CanEntityBeSold(*record);
    SetBottomButtonInteractable(sellable, sellButton.get(), false);

    Managers::StorageManager* storage = _storageManager;
    if (tab == MenuTabType::Storage) {
        StorageButtonShown(storeButton.get(), false);
        StorageButtonShown(returnButton.get(), true);
        // Store and Return work from the selection itself rather than from the single tile above,
        // because they must stay usable with several tiles selected.
        UpdateStoreOrReturnButtonWithCheck(
            returnButton.get(),
            [storage](InterfaceButton* button, const EntityDataItem& record, int n, bool popups) {
                return storage->CanEntityBeReturnedAllChecks(button, record, n, popups);
            });
    } else {
        StorageButtonShown(returnButton.get(), false);
        StorageButtonShown(storeButton.get(), true);
        UpdateStoreOrReturnButtonWithCheck(
            storeButton.get(),
            [storage](InterfaceButton* button, const EntityDataItem& record, int n, bool popups) {
                return storage->CanEntityBeStoredAllChecks(button, record, n, popups);
            });
    }

    if (InterfaceButton* expand = expandButton.get()) {
        // A price below 1 means the slot costs no HC. A price of 0 gives the plain sprites and
        // hides the cost container; a price of 40 gives the fancy sprites and shows 40.
        const int price = _storageManager->CalcHCPriceToPurchaseSlot();
        const bool paidByResources = price < 1;
        if (_assetLoader != nullptr) {
            expand->ChangeBackGroundSprite(
                _assetLoader->GetButtonSprite(paidByResources ? "SquareBacking" : "ButtonCommonFancy"));
            expand->ChangeIconSprite(
                _assetLoader->GetButtonSprite(paidByResources ? "unlock" : "unlockFancy"));
        }
        expand->ActivateCostContainer(!paidByResources);
        if (!paidByResources) expand->SetCostLabel(price, -1);
    }
    // The balance plays no part here: a player short of HC can still press the button, and
    // ButtonPressedExpand then leads to the dialog for buying HC.
    SetBottomButtonInteractable(
        tab == MenuTabType::Storage && latest != nullptr && latest->ItemType == ScrollViewItemTypes::Expand,
        expandButton.get(), false);
}

// Has three outcomes: allowed enables the button, refused disables it and stores a tooltip with
// the reason, and no usable record disables it without a reason. The checker is what tells storing
// from returning.
void MenuStorageTemplateView::UpdateStoreOrReturnButtonWithCheck(InterfaceButton* button,
                                                                 const entityChecksHandler& checker) {
    if (button == nullptr) return;
    const TabState& tab = Tab(_currTabType);
    const ScrollViewItem* latest = tab.selection.empty() ? nullptr : &tab.selection.back();
    if (latest != nullptr && !latest->IsActiveMissionEntity &&
        latest->ItemType == ScrollViewItemTypes::EntityStorable) {
        if (const std::optional<EntityDataItem> record = GetEntityItemData(*latest)) {
            // The latest tile's record is checked together with the number of selected non-special
            // creatures, so the service can judge the selection's size. The last argument turns
            // popups off, as this runs on refreshes and not just on presses.
            const auto [allowed, refusal] = checker(button, *record, NonSpecialSelected(_currTabType), false);
            if (allowed) {
                // Drops the refusal left by an earlier refresh, which no longer applies once the
                // move is allowed.
                button->NotInteractableAction = nullptr;
                SetBottomButtonInteractable(true, button, false);
                return;
            }
            const std::string text = refusal.value_or("");
            const eng::Ref<InterfaceButton> held(button);
            StaticInterfaceLayer* root = _staticInterfaceLayer;
            // The refusal text is copied now and shown at a later press, so it is as current as
            // the last refresh. The button is held through a reference and tested at the press; an
            // empty refusal shows no tooltip.
            button->NotInteractableAction = [held, root, text] {
                InterfaceButton* pressed = held.get();
                if (pressed == nullptr || root == nullptr || text.empty()) return;
                root->CreateToolTip(pressed->sceneObject(), text, {0.0f, 50.0f}, true);
            };
            SetBottomButtonInteractable(false, button, false);
            return;
        }
    }
    // Reached with nothing selected, a creature on a mission, a tile that is not a storable
    // entity, or a record that is gone.
    button->NotInteractableAction = nullptr;
    SetBottomButtonInteractable(false, button, false);
}

// Both buttons are relabelled although one of them is hidden, so the label is already right when
// the player changes tabs.
void MenuStorageTemplateView::SetActivateMultipleSelect(bool value) {
    SetBottomButtonLabelText(value ? "STORAGE_CONFIRM" : "STORAGE_STORE", storeButton.get());
    SetBottomButtonLabelText(value ? "STORAGE_CONFIRM" : "STORAGE_RETURN", returnButton.get());
    _multiSelectActive = value;
    UpdateBottomButtons();
}

// ---- Store and return ----

void MenuStorageTemplateView::ButtonPressedStore() {
    // Storing takes two presses unless _skipMultiSelect is set. The first offers multi-select mode
    // and moves nothing; the second, made in that mode, asks for confirmation with the number of
    // selected tiles, and its okay does the move.
    PlayButtonAudio();
    const eng::Ref<MenuStorageTemplateView> self(this);
    if (_dialogManager != nullptr) {
        if (_multiSelectActive || _skipMultiSelect) {
            // Set before the dialog opens, so a creature leaving the garden while the question
            // stands closes it. The okay and the dismissal both clear it again.
            OnRefreshRequired = [self] {
                if (MenuStorageTemplateView* view = self.get()) view->CloseDialogIfEntityEvolved();
            };
            _dialogManager->OpenStorageConfirmationDialog(
                "STORAGE_STORE", SelectedCount(_currTabType),
                [self] {
                    MenuStorageTemplateView* view = self.get();
                    if (view == nullptr) return;
                    view->StorageConfirmed();
                    view->SetActivateMultipleSelect(false);
                    view->OnRefreshRequired = nullptr;
                },
                // A confirmation dismissed any way has nothing left to close.
                [self] {
                    if (MenuStorageTemplateView* view = self.get()) view->OnRefreshRequired = nullptr;
                });
        } else {
            _dialogManager->OpenStorageMultipleSelectDialog("STORAGE_CONFIRM", "STORAGE_STORE", [self] {
                if (MenuStorageTemplateView* view = self.get()) view->SetActivateMultipleSelect(true);
            });
        }
    }
    UpdateDescriptionPanel();
}

// The shown tab's selection, emptied, as the records it still finds (a creature gone is left out).
std::vector<Data::EntityDataItem> MenuStorageTemplateView::TakeSelectedRecords() {
    // The selection is emptied before the records are looked up, so a redisplay set off by the
    // move does not find the old tiles still selected. With three tiles selected and one creature
    // gone, the first call gives two records and a repeated call gives none.
    std::vector<EntityDataItem> records;
    const std::vector<ScrollViewItem> selection = std::move(Tab(_currTabType).selection);
    Tab(_currTabType).selection.clear();
    for (const ScrollViewItem& item : selection)
        if (std::optional<EntityDataItem> record = GetEntityItemData(item))
            records.push_back(std::move(*record));
    return records;
}

void MenuStorageTemplateView::StorageConfirmed() {
    std::vector<EntityDataItem> records = TakeSelectedRecords();
    // The panel and grid are redrawn straight after this call, unlike returning, which waits for
    // the service's callback.
    _storageManager->StoreEntities(records);
    UpdateDescriptionPanel();
    DisplayTab(_currTabType);
}

void MenuStorageTemplateView::ButtonPressedReturn() {
    PlayButtonAudio();
    const eng::Ref<MenuStorageTemplateView> self(this);
    if (_dialogManager != nullptr) {
        if (_multiSelectActive || _skipMultiSelect) {
            _dialogManager->OpenStorageConfirmationDialog("STORAGE_RETURN", SelectedCount(_currTabType),
                                                          [self] {
                                                              MenuStorageTemplateView* view = self.get();
                                                              if (view == nullptr) return;
                                                              view->ReturnedConfirmed();
                                                              view->SetActivateMultipleSelect(false);
                                                          });
        } else {
            _dialogManager->OpenStorageMultipleSelectDialog("STORAGE_CONFIRM", "STORAGE_RETURN", [self] {
                MenuStorageTemplateView* view = self.get();
                if (view == nullptr) return;
                // Switching the mode on refreshes the buttons while the slot tile may still be
                // selected, hence the second refresh after the loop.
                view->SetActivateMultipleSelect(true);
                TabState& tab = view->Tab(view->_currTabType);
                for (const ScrollViewItem& item : tab.selection)
                    if (item.ItemType == ScrollViewItemTypes::Expand) {
                        // The item refers into the very selection Deselect is given to change, so
                        // a copy is passed, and the loop ends at once rather than step through a
                        // changed vector.
                        view->Deselect(tab, ScrollViewItem(item));
                        break;
                    }
                view->UpdateBottomButtons();
            });
        }
    }
    UpdateDescriptionPanel();
}

void MenuStorageTemplateView::ReturnedConfirmed() {
    std::vector<EntityDataItem> records = TakeSelectedRecords();
    const eng::Ref<MenuStorageTemplateView> self(this);
    // The redisplay belongs to the callback, which may come after this method has returned. It
    // reads the tab at that moment, so a player who has changed tabs meanwhile keeps the tab they
    // are on.
    _storageManager->ReturnEntities(records, [self] {
        MenuStorageTemplateView* view = self.get();
        if (view == nullptr) return;
        view->UpdateDescriptionPanel();
        view->DisplayTab(view->_currTabType);
    });
}

// ---- Sell ----

void MenuStorageTemplateView::ButtonPressedSell() {
    // The checks are made again at the press because the button's state dates from the last
    // refresh, and the record may have gone or stopped being sellable since.
    if (!_isOneOrMoreItemsSelected(_currTabType)) return;
    const std::optional<EntityDataItem> found = GetLatestSelectedEntityItemData();
    if (!found || !_storageManager->CanEntityBeSold(*found)) return;
    // The dialog and its okay work on this copy, so a later change of selection cannot change
    // which creature is sold.
    const EntityDataItem record = *found;
    PlayButtonAudio();
    const auto [currency, amount] = _playerInventory->GetSellPriceForEntity(record);
    const std::string currencyText = currency == Managers::CurrencyType::HC ? "HC" : "SC";
    const bool special = IsSpecial(record);
    // Where the reward will appear: the middle of the tile, taken before the dialog opens because
    // the sale redraws the grid and tiles are reused. A rect with x -40 and width 80 has its
    // middle at x 0 in the tile's own space, which transformPoint then converts.
    eng::Vector3 centre{};
    if (GridMenuButton* tile = Tab(_currTabType).selection.back().Button.get())
        if (const auto* rect = tile->sceneObject().getComponent<eng::UiRect>()) {
            const eng::Rect area = rect->rect();
            centre = tile->sceneObject().transform().transformPoint(
                {area.x + area.width / 2.0f, area.y + area.height / 2.0f, 0.0f});
        }
    const std::string species = record.speciesIdentifier.value_or("");
    const bool discovered = _collectionManager == nullptr || _collectionManager->IsSpeciesDiscovered(species);
    const eng::Ref<MenuStorageTemplateView> self(this);
    // Fixed now, since the tab could differ by the time the okay is pressed.
    const bool inStorage = _currTabType == MenuTabType::Storage;
    if (_dialogManager != nullptr) {
        _dialogManager->OpenSellEntityDialog(
            record, amount, currencyText, discovered,
            [self, record, currencyText, amount, centre, inStorage] {
                MenuStorageTemplateView* view = self.get();
                if (view == nullptr) return;
                // Cleared before the sale, so that the sold creature's own departure from the
                // garden does not run the hook.
                view->OnRefreshRequired = nullptr;
                // The service pays only for a creature it still finds where it was sold from.
                if (!view->_storageManager->SellEntity(record, inStorage)) return;
                if (view->rewardDisplay) view->SetUpSellReward(currencyText, amount, centre);
                view->CheckToFireRefreshOnSellEntity(record);
            },
            special, _getNameFromID,
            [self] {
                if (MenuStorageTemplateView* view = self.get()) view->OnRefreshRequired = nullptr;
            });
    }
    UpdateDescriptionPanel();
    UpdateBottomButtons();
    OnRefreshRequired = [self] {
        if (MenuStorageTemplateView* view = self.get()) view->CloseDialogIfEntityEvolved();
    };
}

void MenuStorageTemplateView::SetUpSellReward(const std::string& currencyString, int value,
                                              eng::Vector3 position) {
    // Without a currency, an amount or a loader there is no reward to show; the sale itself is
    // already done.
    if (currencyString.empty() || value == 0 || _assetLoader == nullptr) return;
    const eng::Ref<MenuStorageTemplateView> self(this);
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine's frame while captures would die with the temporary lambda at the
    // first suspension.
    startTask([](eng::Ref<MenuStorageTemplateView> held, std::string currency, int amount,
                 eng::Vector3 at) -> eng::Task<> {
        MenuStorageTemplateView* view = held.get();
        if (view == nullptr) co_return;
        auto sprite = co_await view->_assetLoader->GetItemSprite(currency, view->destroyToken());
        // The view may have been destroyed during the load, so the pointer is fetched again
        // instead of reusing the one from before the wait.
        view = held.get();
        if (view == nullptr) co_return;
        if (RewardIconUITemplate* display = view->rewardDisplay.get()) {
            display->SetUp(sprite, at, std::to_string(amount));
            display->ShowReward(0.3f, 1.4f);
        }
    }(self, currencyString, value, position));
}

void MenuStorageTemplateView::CheckToFireRefreshOnSellEntity(const EntityDataItem& record) {
    // The Storage tab is redrawn here whatever the type. A butterfly sold from the Forest tab
    // returns below without a redraw, while a type not listed there reaches the last line.
    if (_currTabType == MenuTabType::Storage) DisplayTab(MenuTabType::Storage);
    const std::string type = record.entityType.value_or("");
    // A garden creature's removal is heard on the bus, which redisplays the tab.
    if (type == "egg" || type == "pupa" || type == "caterpillar" || type == "butterfly") return;
    DisplayTab(_currTabType);
}

// ---- Expand ----

void MenuStorageTemplateView::ButtonPressedExpand() {
    PlayButtonAudio();
    const int price = _storageManager->CalcHCPriceToPurchaseSlot();
    // With 20 HC and a price of 30 the player is sent to buy HC; with 50 HC the purchase dialog
    // opens; a price of 0 goes straight to ExpandConfirmed.
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    if (price < 1) {
        ExpandConfirmed();
        return;
    }
    if (_dialogManager == nullptr) return;
    const eng::Ref<MenuStorageTemplateView> self(this);
    // One okay buys one slot, however often it is pressed.
    auto spent = std::make_shared<bool>(false);
    // The flag is shared through a pointer because std::function may be copied, and the copies
    // must agree on whether the okay is used up. The price charged is the one the dialog showed.
    _dialogManager->OpenStorageBuyExpansionDialog(price, [self, price, spent] {
        MenuStorageTemplateView* view = self.get();
        // The flag is set before the balance check, so an okay that fails for lack of HC is used
        // up too, and the player has to press Expand again.
        if (view == nullptr || *spent) return;
        *spent = true;
        // The okay of a dialog already spent, or a balance spent meanwhile, buys nothing.
        if (view->_playerInventory->GetHC() < price) {
            if (view->_dialogManager != nullptr) view->_dialogManager->OpenBuyHCDialog();
            return;
        }
        view->_playerInventory->ModifyHC(-price, "purchaseStorageSlot", 1);
        view->ExpandConfirmed();
        if (view->_analyticsManager != nullptr) {
            // Read after ExpandConfirmed, so the event reports the slots held once the purchase is
            // made: 4 purchased and 2 gifted are logged as 6.
            const Managers::StorageDataContainer held = view->_playerInventory->GetStorageInventory();
            const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
                {"NewStorageSlotcount", std::to_string(held.PurchasedSlots + held.GiftedSlots)}};
            Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
                *view->_analyticsManager, price, "BuyStorageSlot", parameters);
        }
    });
}

// Shared by the free and the paid route. It takes no HC itself, so a caller with a price to charge
// must do so first.
void MenuStorageTemplateView::ExpandConfirmed() {
    _storageManager->ExpansionConfirmed();
    UpdateDescriptionPanel();
    DisplayTab(_currTabType);
}

// ---- Refresh while a confirmation shows ----

void MenuStorageTemplateView::CloseDialogIfEntityEvolved() {
    // The hook is a plain function and cannot wait for the dialog to close, so the waiting is
    // handed to a task.
    startTask(CloseTopmostDialogThenClear());
}

eng::Task<> MenuStorageTemplateView::CloseTopmostDialogThenClear() {
    if (_staticInterfaceLayer != nullptr) co_await _staticInterfaceLayer->CloseTopmostDialog();
    // The hook is dropped once the dialog has closed, so a later departure does not close some
    // other dialog.
    OnRefreshRequired = nullptr;
}

}  // namespace VerrinGamePlatform::UI
