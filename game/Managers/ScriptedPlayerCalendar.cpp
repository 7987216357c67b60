// The scripted player's calendar: the menu opened through the bottom bar's button, today's reward
// claimed through today's cell as a finger would (the cell's button tapped at its middle, pressed when no
// tap reaches it), the coins' flight into the beetle bank waited for, the menu closed.
#include <string>

#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "game/Managers/ScriptedPlayer.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/BottomButtonsLayerTemplate.h"
#include "platform/UI/CalendarView/CalendarDayNode.h"
#include "platform/UI/CalendarView/MenuCalendarDateView.h"
#include "platform/UI/CalendarView/MenuCalendarOverPanelAnim.h"
#include "platform/UI/CalendarView/MenuCalendarRewardView.h"
#include "platform/UI/CalendarView/MenuCalendarView.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace Glissom::Managers {

namespace {

using VerrinGamePlatform::UI::MenuCalendarView;

// Steps of the calendar's part are tried this often (a try a step of the play, half a second) before
// the part gives up.
constexpr int CalendarTries = 60;
// Taps that do not land before the button is pressed directly.
constexpr int CalendarTaps = 3;

template <class T>
T* CalendarShown() {
    return eng::engine().sceneDirector().findFirstActiveComponent<T>();
}

}  // namespace

bool ScriptedPlayer::PlayCalendar() {
    using Step = CalendarStep;
    if (_calendarStep == Step::Done) return false;
    // A step every half second of game time, as the garden's steps go.
    const double now = eng::engine().time().time;
    if (_calendarStep != Step::Idle && now < _calendarNextAt) return true;
    _calendarNextAt = now + StepSeconds;
    auto* layer = CalendarShown<VerrinGamePlatform::UI::StaticInterfaceLayer>();
    if (layer == nullptr) return false;
    auto* menu = CalendarShown<MenuCalendarView>();
    VerrinGamePlatform::Managers::CalendarManager* calendar = menu != nullptr ? menu->Calendar() : nullptr;
    const auto giveUp = [this, layer](const std::string& what) {
        Say("Calendar: could not " + what + "; the calendar closed");
        layer->OpenBottomButtons();
        _calendarStep = Step::Done;
        return true;
    };
    const auto press = [this](eng::SceneObject& object) {
        if (++_calendarTries <= CalendarTaps && TapButton(object)) return true;
        if (_calendarTries <= CalendarTaps) return false;
        eng::Button* button = object.getComponent<eng::Button>();
        if (button == nullptr || !button->isInteractable()) return false;
        button->invoke();
        return true;
    };
    switch (_calendarStep) {
        case Step::Idle: {
            // Only at the bare bottom bar, while no other menu's part is under way.
            const bool menusIdle =
                (_shopMenuStep == ShopMenuStep::Idle || _shopMenuStep == ShopMenuStep::Done) &&
                (_exchangeStep == ExchangeStep::Idle || _exchangeStep == ExchangeStep::Done) &&
                (_wheelStep == WheelStep::Idle || _wheelStep == WheelStep::Done);
            auto* bar = CalendarShown<VerrinGamePlatform::UI::BottomButtonsLayerTemplate>();
            VerrinGamePlatform::UI::InterfaceButton* button =
                bar != nullptr ? bar->CalendarButton.get() : nullptr;
            eng::Button* engineButton =
                button != nullptr ? button->sceneObject().getComponent<eng::Button>() : nullptr;
            // Locked until the score reaches the calendar's: not this run.
            if (engineButton != nullptr && !engineButton->interactable) {
                _calendarStep = Step::Done;
                return false;
            }
            // The bar hidden, a menu, a dialog or a layer change still going is waited for a while.
            if (engineButton == nullptr || !engineButton->isInteractable() || !menusIdle ||
                !layer->NoMenuShowing() || layer->ChangingLayer() || layer->DialogCount() > 0) {
                // The bar hidden with nothing over it: back to the bare bottom bar first, as a player would.
                if (engineButton == nullptr && menusIdle && !layer->ChangingLayer() &&
                    layer->DialogCount() == 0 && _calendarWaits == 0)
                    layer->OpenBottomButtons();
                if (++_calendarWaits <= CalendarTries) return true;
                Say(std::string("Calendar: the bottom bar did not come back (") +
                    (engineButton == nullptr    ? "no calendar button"
                     : !menusIdle               ? "another menu's part"
                     : !layer->NoMenuShowing()  ? "a menu showing"
                     : layer->ChangingLayer()   ? "a layer change"
                     : layer->DialogCount() > 0 ? "a dialog"
                                                : "the button not pressable") +
                    "); the calendar was not opened");
                _calendarStep = Step::Done;
                return false;
            }
            if (!press(button->sceneObject()))
                return _calendarTries > CalendarTries ? giveUp("press the calendar button") : true;
            Say("Calendar: opened through the bottom bar");
            _calendarStep = Step::Opening;
            _calendarTries = 0;
            return true;
        }
        case Step::Opening: {
            VerrinGamePlatform::UI::MenuCalendarDateView* grid = menu != nullptr ? menu->DateView() : nullptr;
            const bool shown = grid != nullptr && calendar != nullptr && !grid->Refreshing() &&
                               !layer->ChangingLayer() && layer->CurrentLayer() == &menu->sceneObject();
            if (!shown) return ++_calendarTries > CalendarTries ? giveUp("open the calendar") : true;
            if (calendar->HasTodayRewardClaimed()) {
                Say("Calendar: today's reward was claimed already; " +
                    std::to_string(calendar->GetLoginStreakDays(true, false)) +
                    " day(s) in a row, the beetle bank holding " + calendar->GetBettleBankSavingString() +
                    " HC");
                _calendarStep = Step::Closing;
                _calendarTries = 0;
                return true;
            }
            VerrinGamePlatform::UI::CalendarDayNode* today = grid->TopUpTodayNode();
            if (today == nullptr) today = grid->GetTodayGridNode();
            if (today == nullptr)
                return ++_calendarTries > CalendarTries ? giveUp("find today's cell") : true;
            _scBeforeCalendar = menu->Inventory() != nullptr ? menu->Inventory()->GetSC() : 0;
            _bankBeforeCalendar = calendar->GetBeetleBankSavings();
            if (!press(today->sceneObject()))
                return _calendarTries > CalendarTries ? giveUp("tap today's cell") : true;
            _calendarStep = Step::Claiming;
            _calendarTries = 0;
            return true;
        }
        case Step::Claiming: {
            if (menu == nullptr || calendar == nullptr) return giveUp("see today's claim");
            const bool landed = calendar->HasTodayRewardClaimed() && menu->CoinsInFlight() == 0 &&
                                (!menu->OverPanelAnim || !menu->OverPanelAnim->Playing());
            if (!landed) {
                // A tap that did not land is tried again; one that did only selects the claimed cell.
                if (!calendar->HasTodayRewardClaimed() && ++_calendarTries % 4 == 0)
                    _calendarStep = Step::Opening;
                return _calendarTries > CalendarTries ? giveUp("claim today's reward") : true;
            }
            const std::int64_t sc = menu->Inventory() != nullptr ? menu->Inventory()->GetSC() : 0;
            const auto* reward = menu->RewardView();
            Say("Calendar: today's reward claimed through today's cell: " +
                std::to_string(sc - _scBeforeCalendar) + " SC, the beetle bank " +
                std::to_string(_bankBeforeCalendar) + " -> " + calendar->GetBettleBankSavingString() + " HC" +
                (reward != nullptr && reward->BeetleBankSavingLabel
                     ? " (\"" + reward->BeetleBankSavingLabel->text + "\")"
                     : std::string()));
            _calendarStep = Step::Closing;
            _calendarTries = 0;
            return true;
        }
        case Step::Closing:
            if (layer->DialogCount() > 0 || layer->ChangingLayer())
                return ++_calendarTries > CalendarTries ? giveUp("close the calendar") : true;
            layer->OpenBottomButtons();
            _calendarStep = Step::Done;
            return true;
        case Step::Done:
            return false;
    }
    return false;
}

}  // namespace Glissom::Managers
