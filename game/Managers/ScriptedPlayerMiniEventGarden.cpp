// The scripted player's turn in the mini-event menu's garden page: the reveal of the packs the page opened
// tapped away; without a seed, a premium pack bought with its button (through the spend protection's
// countdown) and opened; a seed dragged from its item onto the first free spot (pressed on the item, let
// go over the spot); fertiliser used, bought first when none is left (twice at most), until the plant
// ripens; and the ripe plant tapped to harvest it. Each step is told; a step that cannot happen within
// its frames ends the turn with a line saying so.
#include <string>

#include "engine/Input/Input.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/UiRect.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventPlantSpot.h"
#include "platform/UI/MiniEventSeedItem.h"

namespace Glissom::Managers {

namespace {

// About five seconds of frames a step.
constexpr int MiniEventGardenTries = 300;

int SpotIndexOf(const VerrinGamePlatform::UI::MiniEventGardenPage& page,
                const VerrinGamePlatform::UI::MiniEventPlantSpot* spot) {
    for (std::size_t i = 0; i < page.PlantSpots.size(); ++i)
        if (page.PlantSpots[i].get() == spot) return static_cast<int>(i);
    return -1;
}

}  // namespace

bool ScriptedPlayer::PlayMiniEventGarden(VerrinGamePlatform::UI::MenuMiniEventView& menu,
                                         const VerrinGamePlatform::Managers::MiniEventManager& events) {
    using VerrinGamePlatform::UI::MiniEventGardenPage;
    using VerrinGamePlatform::UI::MiniEventPlantSpot;
    auto* page = dynamic_cast<MiniEventGardenPage*>(menu.GardenPage.get());
    if (page == nullptr || !page->PageShowing) return false;
    // A shown button that takes a tap now, tapped.
    const auto Tapped = [](eng::Button* button) {
        return button != nullptr && button->sceneObject().activeInHierarchy() && button->isInteractable() &&
               TapButton(button->sceneObject());
    };
    // A tap under way finishes first.
    if (!eng::input().script().empty()) return true;
    const auto waited = [this](const std::string& what) {
        if (++_miniEventGardenTries <= MiniEventGardenTries) return true;
        Say("Mini event garden: could not " + what);
        _miniEventGardenStep = MiniEventGardenStep::Done;
        return false;
    };
    MiniEventPlantSpot* spot =
        _miniEventGardenSpot >= 0 && static_cast<std::size_t>(_miniEventGardenSpot) < page->PlantSpots.size()
            ? page->PlantSpots[static_cast<std::size_t>(_miniEventGardenSpot)].get()
            : nullptr;
    switch (_miniEventGardenStep) {
        case MiniEventGardenStep::Reveal: {
            VerrinGamePlatform::UI::MiniEventOpenPackAnim* reveal = menu.OpenPackAnimPanel.get();
            if (reveal != nullptr && reveal->IsAnimPanelActive()) {
                // The closed pack is tapped open, then the opened one closed; taps between are not taken.
                using States = VerrinGamePlatform::UI::MiniEventOpenPackAnim::PackStates;
                const States state = reveal->PackState();
                if ((state == States::IDLE || state == States::OPENED) && Tapped(reveal->TapButton.get()))
                    Say(state == States::IDLE ? "Mini event garden: taps the revealed pack open"
                                              : "Mini event garden: taps the opened pack away");
                return waited("close the pack reveal");
            }
            _miniEventGardenStep = MiniEventGardenStep::Plant;
            _miniEventGardenTries = 0;
            return true;
        }
        case MiniEventGardenStep::Plant: {
            VerrinGamePlatform::UI::MiniEventSeedItem* item = nullptr;
            MiniEventPlantSpot* free = nullptr;
            if (!page->GetFirstEmptyPlantSpot(free, false)) {
                Say("Mini event garden: no free spot to plant on");
                _miniEventGardenStep = MiniEventGardenStep::Done;
                return false;
            }
            if (!page->GetFirstOwnedSeedItem(item, false)) {
                // No seed: a premium pack opened, bought first when none is owned.
                if (Tapped(page->buttonUseSeedPackPremium.get())) {
                    Say("Mini event garden: opens a premium seed pack");
                    _miniEventGardenStep = MiniEventGardenStep::Reveal;
                    _miniEventGardenTries = 0;
                    return true;
                }
                VerrinGamePlatform::UI::InterfaceButton* buy = page->interfaceButtonBuyPackPremium.get();
                if (!_miniEventGardenBoughtPack && (buy == nullptr || !page->CanAfford(*buy))) {
                    Say("Mini event garden: no seed, and too little HC for a premium pack");
                    _miniEventGardenStep = MiniEventGardenStep::Done;
                    return false;
                }
                if (!_miniEventGardenBoughtPack && Tapped(buy->Button())) {
                    _miniEventGardenBoughtPack = true;
                    Say("Mini event garden: buys a premium seed pack");
                }
                return waited("find a seed to plant");
            }
            _miniEventGardenSpot = SpotIndexOf(*page, free);
            // The drag: pressed on the item, let go over the spot's middle.
            const eng::Rect area =
                eng::ScreenRects::screenRectOf(*free->sceneObject().getComponent<eng::UiRect>());
            item->OnDragStarted();
            page->DropAt({area.x + area.width / 2, area.y + area.height / 2});
            const bool planted = free->ShowingStage() >= 1;
            Say("Mini event garden: drags a " + std::string(item->SeedTypeName(item->SeedIndex())) +
                " seed onto spot " + std::to_string(_miniEventGardenSpot) +
                (planted ? ", planted" : ", not planted"));
            if (!planted) {
                _miniEventGardenStep = MiniEventGardenStep::Done;
                return false;
            }
            _miniEventGardenStep = MiniEventGardenStep::Grow;
            _miniEventGardenTries = 0;
            return true;
        }
        case MiniEventGardenStep::Grow: {
            if (spot != nullptr && spot->ShowingStage() == MiniEventPlantSpot::READY_STAGE) {
                _miniEventGardenStep = MiniEventGardenStep::Harvest;
                _miniEventGardenTries = 0;
                return true;
            }
            if (Tapped(page->ButtonUseFertiliser.get())) {
                Say("Mini event garden: uses a fertiliser");
            } else if (_miniEventGardenFertiliserBought < 2 && page->ButtonBuyFertiliser &&
                       page->CanAfford(*page->ButtonBuyFertiliser) &&
                       Tapped(page->ButtonBuyFertiliser->Button())) {
                ++_miniEventGardenFertiliserBought;
                Say("Mini event garden: buys a fertiliser");
            }
            return waited("see the plant ripen");
        }
        case MiniEventGardenStep::Harvest: {
            if (spot != nullptr && spot->ShowingStage() == MiniEventPlantSpot::READY_STAGE) {
                if (_miniEventGardenPoints < 0) _miniEventGardenPoints = events.GetPoints(false);
                if (eng::SceneObject* target = spot->EntityRayCastTarget.get()) TapButton(*target);
                return waited("harvest the ripe plant");
            }
            Say("Mini event garden: harvests spot " + std::to_string(_miniEventGardenSpot) + " for " +
                std::to_string(events.GetPoints(false) - _miniEventGardenPoints) + " points");
            _miniEventGardenStep = MiniEventGardenStep::Done;
            return false;
        }
        case MiniEventGardenStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
