// The scripted player's storage: the menu opened through the bottom bar's button once a run, two garden
// butterflies stored at once (the first Store press explains multi-select, the second, now "Confirm",
// asks to confirm both), one of them returned, the other sold from storage, a storage slot bought
// through the buy tile, and the menu closed; each move told with what it changed.
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Managers/FirstShown.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/StorageManager.h"
#include "platform/UI/BasicDialogView.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/Storage/MenuStorageTemplateView.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MenuStorageTemplateView;
using VerrinGamePlatform::UI::MenuTabType;
using VerrinGamePlatform::UI::ScrollViewItem;
using VerrinGamePlatform::UI::ScrollViewItemTypes;

// Steps in the order they are played; a step that has done its work names the one after it. The
// enum is unscoped so that its values convert to the plain int that next takes.
enum StorageStep {
    StorageIdle,
    StorageOpening,
    StorageFirstStore,
    StorageExplained,
    StorageSecondStore,
    StorageStored,
    StorageReturnPicked,
    StorageReturnExplained,
    StorageReturnConfirmed,
    StorageReturned,
    StorageSold,
    StorageBuying,
    StorageDone,
};

// A step is tried this often (one a step of the play) before the part gives up.
constexpr int StorageTries = 40;

// Looked up afresh on each pass and not kept, since menus and dialogs come and go between passes;
// null means that none is active now.
template <class T>
T* StorageShown() {
    return eng::engine().sceneDirector().findFirstActiveComponent<T>();
}

// A service of the game scene's container, or null.
template <class T>
T* StorageService() {
    // The context, its container and the service can each be missing, and each gap ends in null,
    // so this can be asked before the game scene is up.
    const auto* context = FirstShown<Injection::GameSceneContext>();
    eng::Container* container = context != nullptr ? context->SceneContainer() : nullptr;
    return container != nullptr ? container->tryResolve<T>() : nullptr;
}

// Presses through the engine button on the same scene object, and only when it is active in the
// hierarchy and interactable. False means that nothing was pressed; the callers here then give up
// at once, so they call it only when the button should be ready.
bool StoragePress(const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>& look) {
    VerrinGamePlatform::UI::InterfaceButton* shown = look.get();
    eng::Button* button = shown != nullptr ? shown->sceneObject().getComponent<eng::Button>() : nullptr;
    if (button == nullptr || !shown->sceneObject().activeInHierarchy() || !shown->Interactable())
        return false;
    button->invoke();
    return true;
}

// The okay of the dialog on top, once it shows; its text is handed back.
bool StorageOkay(VerrinGamePlatform::UI::StaticInterfaceLayer& layer, std::string* text) {
    auto* dialog = StorageShown<VerrinGamePlatform::UI::BasicDialogView>();
    // Both tests are needed: a dialog component may be found while the layer counts no open
    // dialog, and the count alone gives nothing to press.
    if (dialog == nullptr || layer.DialogCount() == 0) return false;
    eng::Button* okay = dialog->okayButton.get();
    if (okay == nullptr || !okay->isInteractable()) return false;
    // The text is read before the press, as the dialog may be gone after it. A null text, or a
    // dialog without a description, leaves the caller's string as it was.
    if (text != nullptr && dialog->description) *text = dialog->description.get()->text;
    okay->invoke();
    return true;
}

// The tiles of garden butterflies (or stored ones) that are not the one away on a mission.
std::vector<ScrollViewItem> StorageButterflies(MenuStorageTemplateView& menu,
                                               VerrinGamePlatform::Managers::EntityManager* entities,
                                               VerrinGamePlatform::Managers::StorageManager* storage) {
    // Copies are handed back, so the caller can press tiles without walking the menu's own list
    // while it may change.
    std::vector<ScrollViewItem> found;
    for (const ScrollViewItem& item : menu.Items()) {
        if (item.ItemType != ScrollViewItemTypes::EntityStorable || item.IsActiveMissionEntity ||
            !item.Button)
            continue;
        const VerrinGamePlatform::Data::EntityDataItem* record = nullptr;
        // The open tab decides where a GUID is looked up: stored creatures in the storage's
        // records, garden ones among the live entities. A GUID with no record there is left out,
        // as is a creature of another type.
        if (menu.CurrentTab() == MenuTabType::Storage) {
            record = storage != nullptr ? storage->GetStoredEntityData(item.ItemGUID) : nullptr;
        } else if (entities != nullptr) {
            if (auto* entity = entities->GetEntityByGUID(item.ItemGUID)) record = &entity->data;
        }
        if (record != nullptr && record->entityType == "butterfly") found.push_back(item);
    }
    return found;
}

// Calls the tile's own handler directly. An empty button or handler is passed over without a sign,
// so a caller that depends on the press has to check the selection afterwards.
void StoragePressTile(const ScrollViewItem& item) {
    if (auto* button = item.Button.get(); button != nullptr && button->OnButtonPress) button->OnButtonPress();
}

}  // namespace

// Plays at most one step a call. True means that the part still holds the turn, also while it only
// waits and on the pass that ends it after the menu was opened; false means that it is over or
// cannot be played now.
bool ScriptedPlayer::PlayStorage() {
    if (!playsStorage || _storageStep == StorageDone) return false;
    const double now = eng::engine().time().time;
    if (now < _storageNextAt) return true;
    // Counted from now and not from the last due time, so a long frame is not followed by a burst
    // of steps.
    _storageNextAt = now + StepSeconds;
    auto* layer = StorageShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto* storage = StorageService<VerrinGamePlatform::Managers::StorageManager>();
    auto* entities = StorageService<VerrinGamePlatform::Managers::EntityManager>();
    auto* inventory = StorageService<VerrinGamePlatform::Managers::PlayerInventory>();
    // False without a change of step, so a later call goes on where this one stopped. A missing
    // entity manager is let through: the idle step then counts no butterflies and ends the part.
    if (layer == nullptr || storage == nullptr || inventory == nullptr) return false;
    auto* menu = StorageShown<MenuStorageTemplateView>();
    // The line is also kept in _storageLines. The idle step's early ends use Say alone, so this
    // part adds to that list only after the bar's button was pressed.
    const auto tell = [this](const std::string& line) {
        Say("Storage: " + line);
        _storageLines.push_back(line);
    };
    // Opening the bottom buttons takes the menu away, so the next part does not start under it.
    // This pass still returns true; the next call finds StorageDone and returns false.
    const auto giveUp = [&](const std::string& what) {
        tell("could not " + what + "; the menu closed");
        layer->OpenBottomButtons();
        _storageStep = StorageDone;
        return true;
    };
    // Counts before it compares: tries 1 to 40 return true and the 41st gives up.
    const auto again = [&](const std::string& what) {
        return ++_storageTries > StorageTries ? giveUp(what) : true;
    };
    // The tries start again at zero with each step, so a slow step takes nothing from the next
    // one's forty.
    const auto next = [&](int step) {
        _storageStep = step;
        _storageTries = 0;
        return true;
    };
    // Tiles may be read or pressed only when this holds: while the build or a layer change runs,
    // the list may be incomplete. The null test comes first because the second test reads the
    // menu.
    const bool ready = menu != nullptr && !menu->StaggeredBuildRunning() && !layer->ChangingLayer();
    switch (_storageStep) {
        case StorageIdle: {
            auto* bar = StorageShown<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
            VerrinGamePlatform::UI::InterfaceButton* button =
                bar != nullptr ? bar->StorageButton.get() : nullptr;
            eng::Button* engineButton =
                button != nullptr ? button->sceneObject().getComponent<eng::Button>() : nullptr;
            // The bar hides while a menu closes (the calendar's, just before): wait for it to come back.
            if (bar != nullptr && !bar->storageUnlocked()) {
                // Tested before the wait below, since waiting would not unlock the menu; a locked
                // bar ends the part at once instead of using up forty tries.
                Say("Storage: locked at this score; the menu was not opened");
                _storageStep = StorageDone;
                return false;
            }
            if (engineButton == nullptr || !engineButton->isInteractable() || !layer->NoMenuShowing() ||
                layer->DialogCount() > 0 || layer->ChangingLayer()) {
                // A missing bar also lands here, through the null button. When the tries run out
                // the part ends without giveUp, as no menu was opened that would have to be
                // closed.
                if (++_storageTries <= StorageTries) return true;
                Say("Storage: the bottom bar did not come back; the menu was not opened");
                _storageStep = StorageDone;
                return false;
            }
            int butterflies = 0;
            if (entities != nullptr)
                butterflies = static_cast<int>(entities->GetEntitiesOfTypeList("butterfly", true).size());
            // Two are needed because one is returned to the garden later and the other is sold.
            if (butterflies < 2) {
                Say("Storage: fewer than two butterflies in the garden; the menu was not opened");
                _storageStep = StorageDone;
                return false;
            }
            _storageSlotsBefore = storage->GetTotalStorageSlots();
            engineButton->invoke();
            return next(StorageOpening);
        }
        case StorageOpening: {
            // The component alone is not enough: the menu must also be the layer's current one
            // before its tabs are used.
            if (!ready || layer->CurrentLayer() != &menu->sceneObject()) return again("open the menu");
            if (menu->CurrentTab() != MenuTabType::Forest) {
                // The pass ends here so that the garden tab's tiles can be built; the next pass
                // tests ready again before it counts them.
                menu->OnForestTabPressed();
                return true;
            }
            tell("opened through the bottom bar, " + std::to_string(menu->Items().size()) +
                 " garden creature(s) listed");
            return next(StorageFirstStore);
        }
        case StorageFirstStore: {
            if (!ready) return again("see the garden tab");
            const std::vector<ScrollViewItem> butterflies = StorageButterflies(*menu, entities, storage);
            // Can fall short although the idle step counted two, because a butterfly away on a
            // mission or a tile without a button is not in this list.
            if (butterflies.size() < 2) return giveUp("find two butterflies to store");
            StoragePressTile(butterflies[0]);
            if (!StoragePress(menu->storeButton)) return giveUp("store " + butterflies[0].ItemGUID);
            return next(StorageExplained);
        }
        case StorageExplained: {
            if (!StorageOkay(*layer, nullptr)) return again("read the multi-select explanation");
            return next(StorageSecondStore);
        }
        case StorageSecondStore: {
            if (!menu->ActivateMultipleSelect()) return again("switch multi-select on");
            const std::vector<ScrollViewItem> butterflies = StorageButterflies(*menu, entities, storage);
            // The selection's size is read again before each press, so the loop stops at two. With
            // nothing selected and tiles A, B and C, pressing A and B fills the selection and C is
            // left alone.
            for (const ScrollViewItem& item : butterflies)
                if (menu->Selection(MenuTabType::Forest).size() < 2) StoragePressTile(item);
            if (menu->Selection(MenuTabType::Forest).size() < 2) return giveUp("select a second butterfly");
            // Taken from the menu's selection and not from the tile list, so these are the
            // creatures the store will really move. The later steps rely on the order: entry 0 is
            // returned, entry 1 is sold.
            _storageGuids.clear();
            for (const ScrollViewItem& item : menu->Selection(MenuTabType::Forest))
                _storageGuids.push_back(item.ItemGUID);
            // Must be read before the press, as the next step measures against it: with 3 stored
            // before, it waits for 5.
            _storageCountBefore = static_cast<int>(storage->GetAllStoredEntities().size());
            if (!StoragePress(menu->storeButton)) return giveUp("confirm the store");
            return next(StorageStored);
        }
        case StorageStored: {
            std::string text;
            // The storage's own count proves the store, not the look of the menu. Until it has
            // grown by two, a dialog on top is answered with its okay on each pass.
            if (static_cast<int>(storage->GetAllStoredEntities().size()) < _storageCountBefore + 2) {
                if (layer->DialogCount() > 0) StorageOkay(*layer, &text);
                return again("store both butterflies");
            }
            tell("stored " + _storageGuids[0] + " and " + _storageGuids[1] + " at once; " +
                 std::to_string(storage->GetNumStoredEntities()) + " of " +
                 std::to_string(storage->GetTotalStorageSlots()) + " slots used");
            return next(StorageReturnPicked);
        }
        case StorageReturnPicked: {
            if (!ready) return again("see the menu again");
            if (menu->CurrentTab() != MenuTabType::Storage) {
                menu->OnStorageTabPressed();
                return true;
            }
            // Found by GUID, since the storage tab can list other creatures too and its order need
            // not be that of the selection.
            for (const ScrollViewItem& item : menu->Items())
                if (item.ItemGUID == _storageGuids[0]) StoragePressTile(item);
            if (!StoragePress(menu->returnButton)) return giveUp("return " + _storageGuids[0]);
            return next(StorageReturnExplained);
        }
        case StorageReturnExplained: {
            // The return goes like the store: the first press brings an explanation, and only the
            // press after it confirms.
            if (!StorageOkay(*layer, nullptr)) return again("read the return's explanation");
            return next(StorageReturnConfirmed);
        }
        case StorageReturnConfirmed: {
            if (!menu->ActivateMultipleSelect()) return again("switch multi-select on for the return");
            // No tile is pressed again here; the confirm relies on the selection made when the
            // return was picked.
            if (!StoragePress(menu->returnButton)) return giveUp("confirm the return");
            return next(StorageReturned);
        }
        case StorageReturned: {
            // The return counts as done once the storage has no record under this GUID.
            if (storage->GetStoredEntityData(_storageGuids[0]) != nullptr) {
                if (layer->DialogCount() > 0) StorageOkay(*layer, nullptr);
                return again("see " + _storageGuids[0] + " back in the garden");
            }
            // The record can be gone before the tab is rebuilt, and the sale below needs the tiles
            // of the new list.
            if (!ready) return again("see the storage tab rebuilt");
            tell("returned " + _storageGuids[0] + " to the garden");
            for (const ScrollViewItem& item : menu->Items())
                if (item.ItemGUID == _storageGuids[1]) StoragePressTile(item);
            // Read before the sell button is pressed, so the difference told later is what the
            // sale brought: 100 before and 130 after is told as 30 SC.
            _storageScBefore = inventory->GetSC();
            if (!StoragePress(menu->sellButton)) return giveUp("sell " + _storageGuids[1]);
            return next(StorageSold);
        }
        case StorageSold: {
            if (storage->GetStoredEntityData(_storageGuids[1]) != nullptr) {
                if (layer->DialogCount() > 0) StorageOkay(*layer, nullptr);
                return again("sell " + _storageGuids[1]);
            }
            if (!ready) return again("see the storage tab after the sale");
            tell("sold " + _storageGuids[1] + " from storage for " +
                 std::to_string(inventory->GetSC() - _storageScBefore) + " SC");
            for (const ScrollViewItem& item : menu->Items())
                if (item.ItemType == ScrollViewItemTypes::Expand) StoragePressTile(item);
            _storageHcBefore = inventory->GetHC();
            // Read before the purchase, because the buying step knows a bought slot only by a
            // change in this number.
            _storageSlotsBefore = storage->GetTotalStorageSlots();
            // Only too little HC ends the part here: at a price of 15, holding 14 stops and
            // holding exactly 15 goes on to buy.
            if (inventory->GetHC() < storage->CalcHCPriceToPurchaseSlot()) {
                tell("too little HC for a slot (" + std::to_string(storage->CalcHCPriceToPurchaseSlot()) +
                     " HC); none bought");
                layer->OpenBottomButtons();
                _storageStep = StorageDone;
                return true;
            }
            if (!StoragePress(menu->expandButton)) return giveUp("press the buy tile's button");
            return next(StorageBuying);
        }
        case StorageBuying: {
            if (storage->GetTotalStorageSlots() == _storageSlotsBefore) {
                if (layer->DialogCount() > 0) StorageOkay(*layer, nullptr);
                return again("buy a slot");
            }
            // The slot is there, but the menu is closed only after the dialog has gone. This wait
            // shares its tries with the one above, so a dialog that stays open ends in giveUp even
            // though the slot was bought.
            if (layer->DialogCount() > 0) return again("see the purchase dialog close");
            tell("bought a slot: " + std::to_string(_storageSlotsBefore) + " -> " +
                 std::to_string(storage->GetTotalStorageSlots()) + " slots, " +
                 std::to_string(_storageHcBefore) + " -> " + std::to_string(inventory->GetHC()) +
                 " HC; the menu closed");
            layer->OpenBottomButtons();
            _storageStep = StorageDone;
            return true;
        }
        // The step is a plain int, so a value without a case of its own ends the part here instead
        // of being met again on each call.
        default:
            _storageStep = StorageDone;
            return false;
    }
}

}  // namespace Glissom::Managers
