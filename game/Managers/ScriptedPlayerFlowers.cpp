// The scripted player's flower placement menu, before a garden's second summon: the menu opened as the
// incubator's region flower spot opens it, the weakest region flower bought (under the buy button's
// spend protection) until two are held and the pair fused, then a flower placed in each of the region,
// rarity and size slots (the first one held that the placed ones admit, bought first when none is), the
// menu closed; the summon that follows attracts with them.
#include <string>
#include <vector>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/FlowerPlacement/MenuFlowerPlacementView.h"
#include "platform/UI/GridMenuButton.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MenuFlowerPlacementView;
using FlowerType = MenuFlowerPlacementView::FlowerType;
using FlowerPtr = MenuFlowerPlacementView::FlowerPtr;

// Steps tried this often (a step of the play each) before the part gives up.
constexpr int FlowerMenuTries = 40;
constexpr FlowerType PlacedTabs[] = {FlowerType::Region, FlowerType::Rarity, FlowerType::Size};

template <class T>
T* FlowerMenuShown() {
    return eng::engine().sceneDirector().findFirstActiveComponent<T>();
}

// The flowers of the tab's rows, row by row, weakest first.
std::vector<FlowerPtr> TabFlowers(const MenuFlowerPlacementView& menu) {
    std::vector<FlowerPtr> flowers;
    for (const auto& [trait, held] : menu.Rows(menu.SelectedTab()))
        if (const auto* row = held.get())
            for (const FlowerPtr& flower : row->flowerData)
                if (flower) flowers.push_back(flower);
    return flowers;
}

void PressBarButton(const eng::Ref<VerrinGamePlatform::UI::InterfaceButton>& button) {
    if (auto* shown = button.get())
        if (eng::Button* press = shown->Button()) press->invoke();
}

bool SelectFlowerOf(MenuFlowerPlacementView& menu, const FlowerPtr& flower) {
    auto* button = menu.ButtonOf(flower->flowerID);
    if (button == nullptr || !button->OnButtonPress) return false;
    button->OnButtonPress();
    return true;
}

}  // namespace

bool ScriptedPlayer::PlayFlowers(const VerrinGamePlatform::Managers::PlayerInventory& garden) {
    using Step = FlowerMenuStep;
    if (_flowerMenuStep == Step::Done) return false;
    auto* layer = FlowerMenuShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    auto* incubator = FlowerMenuShown<Entities::IncubatorEntity>();
    if (layer == nullptr || incubator == nullptr) return false;
    auto* menu = FlowerMenuShown<MenuFlowerPlacementView>();
    const auto giveUp = [this, layer](const std::string& why) {
        Say("Flowers: " + why + "; the summon goes on with the slots as they are");
        if (FlowerMenuShown<MenuFlowerPlacementView>() != nullptr) layer->OpenBottomButtons();
        _flowerMenuStep = Step::Done;
        return false;
    };
    if (_flowerMenuStep != Step::Idle && ++_flowerMenuTries > FlowerMenuTries)
        return giveUp("the flower menu did not answer");
    VerrinGamePlatform::Managers::PlayerInventory* inventory = menu != nullptr ? menu->Inventory() : nullptr;
    VerrinGamePlatform::Data::Reference* database = menu != nullptr ? menu->Database() : nullptr;
    const auto held = [inventory](const FlowerPtr& flower) {
        return inventory != nullptr ? inventory->GetFlowerCountInInventory(*flower) : 0;
    };
    // One flower bought through the buy button, its countdown waited out; true while under way.
    const auto buy = [&](const FlowerPtr& flower) {
        if (_flowerHeldBefore >= 0) {
            if (held(flower) <= _flowerHeldBefore) return true;
            Say("Flowers: bought a " + flower->flowerID + " for " +
                std::to_string(_flowerHCBefore - inventory->GetHC()) + " HC, " +
                std::to_string(held(flower)) + " held");
            _flowerHeldBefore = -1;
            return false;
        }
        if (!SelectFlowerOf(*menu, flower)) return false;
        _flowerHeldBefore = held(flower);
        _flowerHCBefore = inventory->GetHC();
        PressBarButton(menu->buyButton);
        return true;
    };

    switch (_flowerMenuStep) {
        case Step::Idle: {
            // Once a garden, before its second summon: the first egg stays the pool's own draw, and later
            // runs summon without flowers, so the flowers shape exactly one egg of a garden's life.
            if (garden.GetNumberSummons() < 1) return false;
            if (garden.GetNumberSummons() > 1) {
                _flowerMenuStep = Step::Done;
                return false;
            }
            Say("Flowers: the incubator's region spot opens the flower menu");
            incubator->OpenFlowerMenuFromPlacementSpot("region");
            _flowerMenuStep = Step::Opening;
            return true;
        }
        case Step::Opening:
            if (menu == nullptr || inventory == nullptr || database == nullptr || layer->ChangingLayer())
                return true;
            _flowerMenuStep = Step::Buying;
            _flowerMenuTries = 0;
            return true;
        case Step::Buying: {
            const std::vector<FlowerPtr> flowers = TabFlowers(*menu);
            if (flowers.empty()) return true;
            const FlowerPtr& weakest = flowers.front();
            if (_flowerHeldBefore < 0 && held(weakest) >= 2) {
                _flowerMenuStep = Step::Fusing;
                return true;
            }
            if (_flowerHeldBefore < 0 &&
                inventory->GetHC() < database->GetBuyValueForFlower(*weakest, true)) {
                Say("Flowers: too few HC to buy a " + weakest->flowerID + "; nothing fused");
                _flowerMenuStep = Step::Placing;
                return true;
            }
            buy(weakest);
            return true;
        }
        case Step::Fusing: {
            const FlowerPtr weakest = TabFlowers(*menu).front();
            const FlowerPtr result = database->GetUpgradedFlower(*weakest);
            const int before = result ? held(result) : 0;
            if (!SelectFlowerOf(*menu, weakest)) return true;
            PressBarButton(menu->fuseButton);
            if (result && held(result) > before)
                Say("Flowers: fused two " + weakest->flowerID + " into a " + result->flowerID);
            _flowerMenuStep = Step::Placing;
            _flowerMenuTab = 0;
            _flowerMenuTries = 0;
            return true;
        }
        case Step::Placing: {
            if (_flowerMenuTab >= 3) {
                std::string placed;
                for (FlowerType tab : PlacedTabs)
                    if (const auto id = menu->PlacedFlowerID(tab))
                        placed += (placed.empty() ? "" : ", ") + *id;
                Say("Flowers: placed " + (placed.empty() ? std::string("none") : placed) +
                    "; the menu closed");
                _flowerMenuStep = Step::Closing;
                menu->OnClosePressed();
                return true;
            }
            const FlowerType tab = PlacedTabs[_flowerMenuTab];
            if (menu->SelectedTab() != tab) {
                if (tab == FlowerType::Rarity) menu->OnRarityTabPressed();
                if (tab == FlowerType::Size) menu->OnSizeTabPressed();
                if (tab == FlowerType::Region) menu->OnRegionTabPressed();
                return true;
            }
            if (_flowerHeldBefore >= 0) {
                for (const FlowerPtr& flower : TabFlowers(*menu))
                    if (flower->flowerID == menu->SelectedFlowerID(tab)) buy(flower);
                return true;
            }
            // The first held flower the placed ones admit; else the first such flower bought.
            FlowerPtr admitted;
            for (const FlowerPtr& flower : TabFlowers(*menu)) {
                if (!SelectFlowerOf(*menu, flower)) continue;
                if (menu->placeButton.get() != nullptr && menu->placeButton->Interactable()) {
                    if (menu->PlacedFlowerID(tab) != flower->flowerID) PressBarButton(menu->placeButton);
                    ++_flowerMenuTab;
                    return true;
                }
                const bool usable =
                    menu->warningLabel.get() == nullptr || !menu->warningLabel->sceneObject().activeSelf();
                if (!admitted && usable && held(flower) == 0) admitted = flower;
            }
            if (admitted && inventory->GetHC() >= database->GetBuyValueForFlower(*admitted, true)) {
                buy(admitted);
                return true;
            }
            Say("Flowers: nothing to place in the " +
                std::string(tab == FlowerType::Rarity ? "rarity"
                            : tab == FlowerType::Size ? "size"
                                                      : "region") +
                " slot");
            ++_flowerMenuTab;
            return true;
        }
        case Step::Closing:
            if (menu != nullptr) return true;
            _flowerMenuStep = Step::Done;
            return false;
        case Step::Done:
            break;
    }
    return false;
}

}  // namespace Glissom::Managers
