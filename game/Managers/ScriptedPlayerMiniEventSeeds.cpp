// The scripted player's visit of the seed page inside the mini-event menu: a pack the garden page opened
// as it showed played through on the reveal panel first, then the page shown by the garden page's packs
// button, a due free pack claimed through the page's claim button, the basic
// packs opened through their open button, each one tapped open on the reveal panel, what it held told,
// and tapped closed (the menu then shows the next); the page hidden at the end. A free pack not yet due
// is told with its time left and nothing is opened.
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventGardenPage.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventSeedPage.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MiniEventOpenPackAnim;

// About ten seconds of frames.
constexpr int MiniEventSeedsTries = 600;

bool ShownButton(const eng::Ref<eng::Button>& button) {
    return button.get() != nullptr && button.get()->sceneObject().activeInHierarchy();
}

std::string Contents(const MiniEventOpenPackAnim& panel) {
    std::string line;
    for (const std::string& item : panel._rewardList) line += (line.empty() ? "" : ", ") + item;
    return line;
}

}  // namespace

bool ScriptedPlayer::PlayMiniEventSeeds(VerrinGamePlatform::UI::MenuMiniEventView& menu) {
    auto* page = menu.sceneObject().getComponentInChildren<VerrinGamePlatform::UI::MiniEventSeedPage>(true);
    MiniEventOpenPackAnim* panel = menu.OpenPackAnimPanel.get();
    const auto finish = [this, page](const std::string& line) {
        Say("Mini event seeds: " + line);
        if (page != nullptr && page->PageShowing) page->HidePage();
        _miniEventSeedsStep = MiniEventSeedsStep::Done;
        return false;
    };
    const auto waited = [this] { return ++_miniEventSeedsTries > MiniEventSeedsTries; };
    const auto next = [this](MiniEventSeedsStep step) {
        _miniEventSeedsStep = step;
        _miniEventSeedsTries = 0;
        return true;
    };
    if (_miniEventSeedsStep == MiniEventSeedsStep::Done) return false;
    if (page == nullptr || panel == nullptr) return finish("no seed page in the menu");
    switch (_miniEventSeedsStep) {
        case MiniEventSeedsStep::Showing: {
            // The garden page opens a due free pack as it shows: that reveal is played through first.
            if (panel->IsAnimPanelActive()) {
                if (!_miniEventSeedsPageAsked) Say("Mini event seeds: the garden page opened a pack as it showed");
                return next(MiniEventSeedsStep::Revealing);
            }
            _miniEventSeedsPageAsked = true;
            // The garden page hosts the seed page behind its packs button.
            auto* garden = dynamic_cast<VerrinGamePlatform::UI::MiniEventGardenPage*>(menu.GardenPage.get());
            if (garden != nullptr && ShownButton(garden->ButtonPacks) && garden->SeedPage() == page) {
                if (!TapButton(garden->ButtonPacks.get()->sceneObject()))
                    return waited() ? finish("could not tap the garden page's packs button") : true;
                Say("Mini event seeds: taps the garden page's packs button");
            } else {
                page->ShowPage();
            }
            return next(MiniEventSeedsStep::Shown);
        }
        case MiniEventSeedsStep::Shown:
            // A reveal that came up over the button took the tap: it is played through, then the page asked again.
            if (panel->IsAnimPanelActive()) {
                _miniEventSeedsPageAsked = false;
                return next(MiniEventSeedsStep::Showing);
            }
            if (!page->PageShowing) return waited() ? finish("saw the seed page not show") : true;
            Say("Mini event seeds: the seed page shows basic packs " + LabelText(page->OwnedSeekPackANum) +
                ", premium packs " + LabelText(page->OwnedSeekPackBNum) + ", \"" + LabelText(page->FreePackDesc) +
                "\"");
            return next(MiniEventSeedsStep::Claiming);
        case MiniEventSeedsStep::Claiming:
            if (!ShownButton(page->ButtonClaimFreePack)) {
                if (_miniEventSeedsTries++ < 2) return true;  // the countdown draws at its first frame
                return finish("the free pack is not due: \"" + LabelText(page->FreePackDesc) + "\"");
            }
            if (!TapButton(page->ButtonClaimFreePack.get()->sceneObject()))
                return waited() ? finish("could not tap the claim button") : true;
            Say("Mini event seeds: taps the free pack's claim button");
            return next(MiniEventSeedsStep::Opening);
        case MiniEventSeedsStep::Opening:
            if (!ShownButton(page->ButtonUseSeedPackA) ||
                !TapButton(page->ButtonUseSeedPackA.get()->sceneObject()))
                return waited() ? finish("could not tap the basic pack's open button") : true;
            Say("Mini event seeds: taps open on basic packs " + LabelText(page->OwnedSeekPackANum));
            return next(MiniEventSeedsStep::Revealing);
        case MiniEventSeedsStep::Revealing: {
            if (!panel->IsAnimPanelActive()) return waited() ? finish("saw no pack opened") : true;
            if (panel->PackState() == MiniEventOpenPackAnim::PackStates::IDLE) {
                if (!TapButton(panel->TapButton.get()->sceneObject()))
                    return waited() ? finish("could not tap the pack") : true;
                Say("Mini event seeds: the reveal panel shows " + LabelText(panel->packCountDisplayText) + " \"" +
                    LabelText(panel->TapText) + "\"; taps the pack");
                _miniEventSeedsTries = 0;
                return true;
            }
            if (panel->PackState() != MiniEventOpenPackAnim::PackStates::OPENED)
                return waited() ? finish("saw the pack not open") : true;
            if (!TapButton(panel->TapButton.get()->sceneObject()))
                return waited() ? finish("could not tap the open pack") : true;
            Say("Mini event seeds: the pack held " + Contents(*panel) + "; \"" + LabelText(panel->TapText) +
                "\"; taps it closed");
            return next(MiniEventSeedsStep::Closing);
        }
        case MiniEventSeedsStep::Closing:
            if (panel->PackState() == MiniEventOpenPackAnim::PackStates::CLOSING)
                return waited() ? finish("saw the panel not close") : true;
            // A further pack of the type comes up on the panel at once.
            if (panel->IsAnimPanelActive()) return next(MiniEventSeedsStep::Revealing);
            if (!_miniEventSeedsPageAsked) return next(MiniEventSeedsStep::Showing);
            return finish("all opened; basic packs " + LabelText(page->OwnedSeekPackANum) + ", the page hidden");
        case MiniEventSeedsStep::Done:
            break;
    }
    return false;
}

}  // namespace Glissom::Managers
