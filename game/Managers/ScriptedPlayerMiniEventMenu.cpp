// The scripted player's visit of the mini-event menu: once a run, while a garden event runs and nothing
// else is on screen, the top-left layer's mini-event button is tapped as a player would tap it; once the
// menu is the root's current layer, what it shows is told, the seed, garden and reward pages played and
// its close button pressed.
#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/UI/MenuMiniEventView.h"
#include "platform/UI/MiniEventPage.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

namespace Glissom::Managers {

namespace {

// About ten seconds of frames.
constexpr int MiniEventMenuTries = 600;

// Builds the part of the told line that describes the menu, for example: the garden page, the tab
// "Rewards", the title "Spring", deals seen. The page and the deals are told each time; the tab
// and the title only when there is something to read.
std::string Shows(const VerrinGamePlatform::UI::MenuMiniEventView& menu) {
    using Page = VerrinGamePlatform::UI::MenuMiniEventView::MiniEventPageTypes;
    // Two names cover the page types: whatever is not Garden is told as the reward page.
    const bool garden = menu.CurrentPageType() == Page::Garden;
    const eng::RichLabel* tab = menu.ChangeTabText.get();
    const eng::Button* tabButton = menu.ChangeTabButton.get();
    const eng::SceneObject* deals = menu.GardenDealsAttention.get();
    std::string line = std::string("the ") + (garden ? "garden" : "reward") + " page";
    // The tab's text is told only while its button is visible, so a label left filled under a
    // hidden button is not reported.
    if (tabButton != nullptr && tabButton->sceneObject().activeInHierarchy() && tab != nullptr)
        line += ", the tab \"" + tab->text + "\"";
    if (const eng::RichLabel* title = menu._titleText.get(); title != nullptr && !title->text.empty())
        line += ", the title \"" + title->text + "\"";
    // A menu without the attention object reads the same as one whose object is hidden: deals
    // seen.
    line += deals != nullptr && deals->activeInHierarchy() ? ", new deals" : ", deals seen";
    return line;
}

}  // namespace

// Runs the visit as a state machine, one step a call, with the place kept in _miniEventMenuStep.
// It returns false while the visit has not begun, true from the landed tap on while it is under
// way, and false again once it is closed or given up.
bool ScriptedPlayer::PlayMiniEventMenu(const VerrinGamePlatform::Managers::MiniEventManager* events,
                                       VerrinGamePlatform::UI::StaticInterfaceLayer* layer,
                                       VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate* hud,
                                       VerrinGamePlatform::UI::MenuMiniEventView* menu) {
    // Ends the visit from whichever step is stuck. It returns false so that a step can return its
    // result directly, and Done is never left here, so a failed visit is not tried again.
    const auto giveUp = [this, layer](const std::string& what) {
        Say("Mini event menu: could not " + what);
        if (layer != nullptr) layer->OpenBottomButtons();
        _miniEventMenuStep = MiniEventMenuStep::Done;
        return false;
    };
    switch (_miniEventMenuStep) {
        case MiniEventMenuStep::Idle: {
            // Waiting for an event costs no tries: these early returns leave the counter alone,
            // and only a tap that does not land counts.
            if (events == nullptr || layer == nullptr || hud == nullptr || !events->AnyEventActive() ||
                events->ActiveType() != VerrinGamePlatform::Data::MiniEventType::Garden)
                return false;
            eng::Button* button = hud->MiniEventIcon.get();
            if (button == nullptr || layer->ChangingLayer() || !layer->NoMenuShowing() ||
                !layer->NoLayerShowing())
                return false;
            if (!TapButton(button->sceneObject())) {
                // The count is raised before it is compared, so 600 failures are borne and the
                // 601st gives up.
                if (++_miniEventMenuTries > MiniEventMenuTries)
                    return giveUp("tap the top-left mini-event button");
                return false;
            }
            Say("Mini event menu: taps the top-left mini-event button");
            _miniEventMenuStep = MiniEventMenuStep::Opening;
            // The counter is shared by the steps, so it is cleared here to give the opening its
            // own full allowance.
            _miniEventMenuTries = 0;
            return true;
        }
        case MiniEventMenuStep::Opening: {
            // The menu must be the current layer, with no change of layer under way and a page
            // showing, before it is described or played.
            const bool shown = menu != nullptr && layer != nullptr && !layer->ChangingLayer() &&
                               layer->CurrentLayer() == &menu->sceneObject() &&
                               menu->ShowingPage() != nullptr;
            if (!shown) {
                if (++_miniEventMenuTries > MiniEventMenuTries) return giveUp("see the menu open");
                return true;
            }
            Say("Mini event menu: shows " + Shows(*menu) + "; " + std::to_string(events->GetPoints(false)) +
                " points");
            _miniEventMenuStep = MiniEventMenuStep::Seeds;
            return true;
        }
        case MiniEventMenuStep::Seeds:
            // The page's own play is called again each time until it returns false; a menu that
            // has gone ends the step too.
            if (menu != nullptr && PlayMiniEventSeeds(*menu)) return true;
            _miniEventMenuStep = MiniEventMenuStep::Garden;
            _miniEventMenuTries = 0;
            return true;
        case MiniEventMenuStep::Garden:
            // False comes back both when the garden turn has ended and when its page is not the
            // one showing, so either way the visit goes on to the rewards.
            if (menu != nullptr && PlayMiniEventGarden(*menu, *events)) return true;
            _miniEventMenuStep = MiniEventMenuStep::Rewards;
            return true;
        case MiniEventMenuStep::Rewards:
            if (menu != nullptr && PlayMiniEventRewards(*menu, *events)) return true;
            // An egg followed to the garden closes the menu itself.
            if (menu != nullptr && layer->CurrentLayer() == &menu->sceneObject()) menu->OnButtonCloseClicked();
            _miniEventMenuStep = MiniEventMenuStep::Closing;
            _miniEventMenuTries = 0;
            return true;
        case MiniEventMenuStep::Closing:
            // Closing takes time, so the end is told only once the layer has settled with no menu
            // showing.
            if (layer == nullptr || layer->ChangingLayer() || !layer->NoMenuShowing()) {
                if (++_miniEventMenuTries > MiniEventMenuTries) return giveUp("close the menu");
                return true;
            }
            Say("Mini event menu: closed by its close button");
            _miniEventMenuStep = MiniEventMenuStep::Done;
            return false;
        case MiniEventMenuStep::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
