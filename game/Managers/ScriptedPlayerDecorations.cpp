// The scripted player's placement of a decoration through the decoration menu, as a person does it: the
// spot's panel opens the menu on its Storage tab, the piece's button and Place are pressed (the menu
// closes and the uncovered spots light up), the spot is tapped where it shows (pressed when no tap reaches
// it), and the placement is told once the spot holds the piece.
#include <string>

#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "game/Entities/DecorationEntity.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/DecorData.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/UI/Decoration/DecorationItemButton.h"
#include "platform/UI/Decoration/MenuDecorationView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using Glissom::Entities::DecorationEntity;
using VerrinGamePlatform::UI::MenuDecorationView;

// Steps a placement waits for the menu or the spot before it gives up, and taps tried on the spot
// before it is pressed directly.
constexpr int DecorMenuTries = 40;
constexpr int DecorMenuTaps = 3;

// Presses a shown button as a click would.
bool DecorPress(eng::SceneObject& object) {
    eng::Button* button = object.getComponent<eng::Button>();
    if (button == nullptr || !button->isInteractable()) return false;
    button->invoke();
    return true;
}

}  // namespace

bool ScriptedPlayer::StartDecorationMenu(const std::string& spotGUID, const std::string& pieceID,
                                         const std::string& held) {
    auto* layer = eng::engine()
                      .sceneDirector()
                      .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr || !layer->NoMenuShowing() || layer->ChangingLayer()) return false;
    _decorMenuSpot = spotGUID;
    _decorMenuPiece = pieceID;
    _decorMenuHeld = held;
    _decorMenuTries = 0;
    // The spot's panel's change button opens the menu, not from the bar.
    layer->OpenDecorationMenu({}, nullptr, nullptr, false);
    _decorMenuStep = DecorMenuStep::Opening;
    return true;
}

bool ScriptedPlayer::StepDecorationMenu(VerrinGamePlatform::Managers::DecorationManager& decorations,
                                        VerrinGamePlatform::Managers::EntityManager* entities) {
    auto* layer = eng::engine()
                      .sceneDirector()
                      .findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    const auto giveUp = [&](const std::string& what) {
        Say("Decoration menu: could not " + what + "; the placement on the spot " + _decorMenuSpot +
            " was left");
        if (layer != nullptr) layer->OpenBottomButtons();
        _decorMenuStep = DecorMenuStep::Idle;
        ++_decorationPlacements;
        return true;
    };
    // The spot lit for the piece, tapped where it shows; pressed when no tap reaches it.
    const auto tapSpot = [&] {
        DecorationEntity* spot = nullptr;
        if (entities != nullptr)
            for (auto* entity : entities->GetEntitiesOfTypeList(
                     VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_DECORATIONSLOT"),
                     false))
                if (auto* found = dynamic_cast<DecorationEntity*>(entity);
                    found && found->GUID() == _decorMenuSpot)
                    spot = found;
        if (spot == nullptr || !spot->running) return;
        if (_decorMenuTries < DecorMenuTaps)
            if (const auto point = ClearTapPoint(*spot)) {
                eng::input().script().tap(*point);
                return;
            }
        spot->OnTouchUp({});
    };
    switch (_decorMenuStep) {
        case DecorMenuStep::Idle:
            return false;
        case DecorMenuStep::Opening: {
            auto* menu = eng::engine().sceneDirector().findFirstActiveComponent<MenuDecorationView>();
            if (menu == nullptr || layer == nullptr || layer->ChangingLayer() ||
                layer->CurrentLayer() != &menu->sceneObject())
                return ++_decorMenuTries > DecorMenuTries ? giveUp("open the menu") : true;
            VerrinGamePlatform::UI::DecorationItemButton* piece = menu->ButtonFor(_decorMenuPiece);
            if (piece == nullptr) return giveUp("find the piece " + _decorMenuPiece + " in storage");
            VerrinGamePlatform::UI::InterfaceButton* place = menu->placeDecorButton.get();
            if (!DecorPress(piece->sceneObject()) || place == nullptr || !DecorPress(place->sceneObject()))
                return giveUp("choose the piece and press Place");
            Say("Decoration menu: opened on the " +
                std::string(menu->CurrentTab() == VerrinGamePlatform::UI::DecorMenuTabs::Storage ? "Storage"
                                                                                                 : "Forest") +
                " tab from the spot " + _decorMenuSpot + "; " +
                piece->GetAttachedDecorItem().decorID.value_or("?") + " chosen and Place pressed");
            _decorMenuStep = DecorMenuStep::Tapping;
            _decorMenuTries = 0;
            tapSpot();
            return true;
        }
        case DecorMenuStep::Tapping: {
            const VerrinGamePlatform::Data::DecorData* onSpot = decorations.GetDecorOnSlot(_decorMenuSpot);
            if (onSpot == nullptr || onSpot->id != _decorMenuPiece) {
                if (++_decorMenuTries > DecorMenuTries) return giveUp("tap the lit spot");
                tapSpot();
                return true;
            }
            _decorMenuStep = DecorMenuStep::Idle;
            ++_decorationPlacements;
            _changed = true;
            Say("Decoration " + onSpot->decorID.value_or("?") + " placed on the spot " + _decorMenuSpot +
                " through the decoration menu" +
                (_decorMenuHeld.empty() ? std::string() : " in place of the cooling " + _decorMenuHeld));
            SaveProgress();
            // Told; the step is spent, so the next part (the shop's menu) asks for its menu once the
            // garden is back in front.
            return true;
        }
    }
    return false;
}

}  // namespace Glissom::Managers
