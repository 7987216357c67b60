// The scripted player's pollen-flower menu: the idle flower tapped, its menu awaited, the first shift's
// button tapped at its middle as a finger would (pressed directly when no tap reaches it), and the
// price seen taken with the shift's start.
#include <string>

#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/EventSystem/PointerEventData.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "game/Entities/PollenFlowerEntity.h"
#include "game/Managers/GardenCensus.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/PollenManager.h"
#include "platform/UI/MenuPollen/MenuPollenView.h"
#include "platform/UI/PollenShiftButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

// Steps (half a second each) the menu is waited for, and taps on the shift before it is pressed directly.
constexpr int PollenMenuTries = 20;
constexpr int PollenShiftTaps = 3;

}  // namespace

bool ScriptedPlayer::TellShiftLaunched(const Entities::PollenFlowerEntity& flower,
                                       const VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    Say("Nectar shift " + std::to_string(flower.data.shift) +
        " launched through the pollen flower's menu for " +
        std::to_string(_scBeforeShift - inventory.GetSC()) + " SC: " +
        std::to_string(flower.PollenProduced()) + " nectar in " + GardenCensus::FormatWait(flower.waitTime));
    // Ready for the next launch (the bee-fly's part asks for one).
    _scBeforeShift = -1;
    _pollenMenuTries = _pollenShiftTaps = 0;
    _changed = true;
    SaveProgress();
    return true;
}

bool ScriptedPlayer::LaunchFirstShift(Entities::PollenFlowerEntity& flower,
                                      VerrinGamePlatform::Managers::PollenManager& rules,
                                      VerrinGamePlatform::Managers::PlayerInventory& inventory) {
    constexpr int shift = 1;
    if (_pollenMenuTries == 0) {
        const auto offer = rules.GetPollenShiftItemForShiftIDFlowerLevel(shift, flower.Level());
        if (rules.PollenTotalExceedsMax(offer.buffedYield) || inventory.GetSC() < offer.cost) {
            Say("The pollen flower is left idle: " + rules.GetTotalCurrentPollen() +
                " nectar lies in the garden");
            return false;
        }
    }
    if (++_pollenMenuTries > PollenMenuTries + PollenShiftTaps + 1) {
        Say("The pollen flower's menu did not launch a shift; the flower is left idle");
        _scBeforeShift = -1;
        _pollenMenuTries = _pollenShiftTaps = 0;
        return false;
    }
    auto* menu =
        eng::engine().sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::MenuPollenView>();
    if (menu == nullptr || menu->GetNumberOfShiftButtons() == 0) {
        // Tapped once, and again now and then: a tap during another menu's change is refused.
        if (_pollenMenuTries % 4 == 1)
            if (const auto point = ClearTapPoint(flower)) eng::input().script().tap(*point);
        return true;
    }
    VerrinGamePlatform::UI::PollenShiftButton* button = menu->pollenShiftButtons.front().get();
    // Pressed only once the menu is the settled layer: a tap while it slides in lands elsewhere.
    auto* layer = eng::engine()
                      .sceneDirector()
                      .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (button == nullptr || layer == nullptr || layer->ChangingLayer() ||
        layer->CurrentLayer() != &menu->sceneObject())
        return true;
    if (_scBeforeShift < 0) {
        _scBeforeShift = inventory.GetSC();
        const eng::RichLabel* price = button->coinLabel.get();
        Say("The pollen flower's menu offers shift " + std::to_string(shift) + " for " +
            (price != nullptr ? price->text : std::string("?")) + " (" + menu->currentPollenAmount->text +
            " nectar held)");
        return true;
    }
    if (const eng::UiRect* rect = button->sceneObject().getComponent<eng::UiRect>();
        rect != nullptr && _pollenShiftTaps < PollenShiftTaps) {
        ++_pollenShiftTaps;
        const eng::Rect area = eng::ScreenRects::screenRectOf(*rect);
        const eng::Vector2 middle{area.x + area.width / 2, area.y + area.height / 2};
        if (TapLands(button->sceneObject(), middle)) {
            eng::input().script().tap(middle);
            return true;
        }
    }
    const eng::PointerEventData at;
    button->onPointerDown(at);
    button->onPointerUp(at);
    return true;
}

}  // namespace Glissom::Managers
