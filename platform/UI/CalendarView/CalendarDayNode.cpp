/*
 * Fills one calendar cell from a grid day. ShowDate is the entry point: it stores the day, rebinds
 * the tap, clears leftover motion, then sets the date, tile, event icon and moon. Tiles are picked
 * by name alone, so the names composed in TileName and those given to the objects in BuildTemplate
 * must stay in step. Selection, the claim effect and hiding act on the same object afterwards, and
 * the next ShowDate undoes their scaling.
 */
#include "platform/UI/CalendarView/CalendarDayNode.h"

#include <utility>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/UI/CalendarView/CalendarMoonPhase.h"

namespace VerrinGamePlatform::UI {

using Managers::CalendarEvent;
using Managers::CalendarGridDay;

namespace {

// Every tile a cell of this game's art may show: the kinds by place and claim.
constexpr const char* DayNodeTileKinds[] = {"Normal", "Bonus", "Event", "Wisp", "Nursery"};
constexpr const char* DayNodeTilePlaces[] = {"Start", "Mid", "End"};
constexpr const char* DayNodeTileClaims[] = {"Claimed", "Unclaimed"};
constexpr float DayNodeSwingSeconds = 1.0f;

void DayNodeShow(const eng::Ref<eng::SceneObject>& part, bool shown) {
    if (eng::SceneObject* object = part.get()) object->setActive(shown);
}

}  // namespace

// The list is turned into a lookup once, at creation, so entries added to EventIcons later are not
// found. Of two entries with the same ID the later one wins.
void CalendarDayNode::onCreate() {
    for (const EventIconEntry& entry : EventIcons) _eventIconsDict[entry.EventID] = entry.EventIcon;
}

void CalendarDayNode::ShowDate(GridDayPtr gridDay, ClickAction onClickAction) {
    ShowDate(std::move(gridDay), Constants::VerrinConstants::ShowCalendarLunar, std::move(onClickAction));
}

void CalendarDayNode::ShowDate(GridDayPtr gridDay, bool showCalendarLunar, ClickAction onClickAction) {
    // The day is stored before the null check: a null day leaves the cell looking as it did, while
    // GridDay() then returns null.
    _gridDay = std::move(gridDay);
    if (!_gridDay) return;
    const CalendarGridDay& day = *_gridDay;
    if (eng::Button* button = NodeButton.get()) {
        // A day of another month takes no taps.
        button->interactable = day.IsCurrentMonth;
        if (day.IsCurrentMonth && onClickAction) {
            // Cells are reused from month to month, so the earlier handler has to go first, or one
            // tap would also run the action bound before. The handler holds the cell by handle and
            // does nothing once the cell is gone.
            button->onClick.clear();
            const eng::Ref<CalendarDayNode> self(this);
            button->onClick += [self, onClickAction] {
                if (CalendarDayNode* node = self.get()) onClickAction(*node);
            };
        }
    }
    if (eng::Image* image = NodeImage.get())
        image->color.a = day.IsCurrentMonth ? 1.0f : OTHER_MONTH_NODE_ALPHA;
    // A running scale tween would overwrite the reset below it. The reset itself removes what a
    // selection (1.2) or HideGrid (height 0.1) left on the cell.
    eng::Tween::kill(sceneObject());
    eng::Transform& transform = sceneObject().transform();
    transform.setLocalRotation(eng::Quaternion{});
    transform.setLocalScale({1.0f, 1.0f, 1.0f});
    if (eng::RichLabel* label = DateText.get()) {
        label->text = std::to_string(day.DateTime.Day());
        label->color = day.IsToday ? TodayTextColor : OtherDayTextColor;
    }
    DayNodeShow(TodayIcon, day.IsToday);
    ShowTileBG(day);
    ShowEventIcon(day);
    if (CalendarMoonPhase* moon = MoonPhase.get()) {
        moon->sceneObject().setActive(showCalendarLunar);
        if (showCalendarLunar) moon->ShowMoonOfDate(day.DateTime, day.IsCurrentMonth);
    }
}

// Joins kind, place and claim in the order BuildTemplate uses. An unclaimed Capture event day in
// the middle of its run gives "WispMidUnclaimed"; a claimed 1st without an event gives
// "NormalStartClaimed".
std::string CalendarDayNode::TileName(const CalendarGridDay& gridDay) const {
    if (!gridDay.IsCurrentMonth) return "Empty";
    std::string kind = "Normal";
    const CalendarEvent* event = gridDay.EventItem.get();
    if (event != nullptr) {
        using Types = CalendarEvent::EventTypes;
        using Data::MiniEventType;
        if (event->EventType() == Types::WeekendBonus) {
            kind = "Bonus";
            // The buff's icon name goes straight after the kind: an iconName of "X" on a claimed
            // first day gives "BonusXStartClaimed".
            if (_useSpecificBonusTiles && _buffManager != nullptr)
                if (const auto buff = _buffManager->GetBuffDetail(event->ID())) kind += buff->iconName;
        } else {
            const MiniEventType type = event->MiniEventType();
            kind = type == MiniEventType::Capture || type == MiniEventType::Customer ? "Wisp"
                   : type == MiniEventType::Verrin                                   ? "Nursery"
                                                                                     : "Event";
        }
    }
    const eng::DateTime& date = gridDay.DateTime;
    const bool lastOfMonth = date.Day() == eng::DateTime::DaysInMonth(date.Year(), date.Month());
    const char* place = "Mid";
    // Start is tested before End, so a one-day event shows Start. Month edges cut a run in two: an
    // event from 29 April to 2 May reads Start, End, then Start, End again.
    if (date.Day() == 1 || (event != nullptr && gridDay.IsEventStartDay))
        place = "Start";
    else if (lastOfMonth || (event != nullptr && gridDay.IsEventEndDay))
        place = "End";
    return kind + place + (gridDay.IsRewardClaimed ? "Claimed" : "Unclaimed");
}

void CalendarDayNode::ShowTileBG(const CalendarGridDay& gridDay) {
    const std::string name = TileName(gridDay);
    // Shows the matching tile and hides the others in one pass. A name that no tile carries leaves
    // them all hidden, and ShownTile then returns an empty string.
    for (const eng::Ref<eng::SceneObject>& tile : Tiles)
        if (eng::SceneObject* object = tile.get()) object->setActive(object->name() == name);
}

std::string CalendarDayNode::ShownTile() const {
    for (const eng::Ref<eng::SceneObject>& tile : Tiles)
        if (const eng::SceneObject* object = tile.get(); object != nullptr && object->activeSelf())
            return object->name();
    return {};
}

void CalendarDayNode::ShowEventIcon(const CalendarGridDay& gridDay) {
    eng::Image* icon = EventIcon.get();
    if (icon == nullptr) return;
    // Cleared first so that a reused cell does not keep the icon of the day it showed before.
    icon->sprite.reset();
    const CalendarEvent* event = gridDay.EventItem.get();
    if (gridDay.IsCurrentMonth && event != nullptr && !_eventIconsDict.empty()) {
        // A weekend bonus looks up its icon by its own ID; the other event types share one key.
        const std::string key =
            event->EventType() == CalendarEvent::EventTypes::WeekendBonus ? event->ID() : EVENT_ICON_KEY;
        if (const auto found = _eventIconsDict.find(key); found != _eventIconsDict.end())
            icon->sprite = found->second;
    }
    icon->sceneObject().setActive(icon->sprite != nullptr);
}

void CalendarDayNode::ChangeSelectingState(bool isSelected) {
    const float scale = isSelected ? SELECTING_NODE_SCALE : 1.0f;
    // A selection changed again mid-scale scales from where the last one left it.
    eng::Tween::kill(sceneObject());
    eng::Tween::scale(eng::Ref<eng::SceneObject>(sceneObject()), scale, NODE_SCALE_TIME);
    DayNodeShow(SelectingFrame, isSelected);
}

// True means claimed: the glow appears and the stop clip plays. False hides the glow and starts
// the swing.
void CalendarDayNode::ShowRewardClaimEffect(bool isRewardClaimed) {
    DayNodeShow(TodayGlowing, isRewardClaimed);
    if (eng::ClipPlayer* animation = NodeAnimation.get())
        animation->play(isRewardClaimed ? STOP_SWING_ANIMATION : SWING_ANIMATION);
}

void CalendarDayNode::HideGrid() {
    // Without this, a selection tween still running would scale the cell back up over the
    // flattened size.
    eng::Tween::kill(sceneObject());
    sceneObject().transform().setLocalScale(HIDE_BUT_POS_SCALE);
}

void CalendarDayNode::BuildTemplate(eng::SceneObject& object) {
    if (object.getComponent<eng::UiRect>() == nullptr)
        object.addComponent<eng::UiRect>().setSizeDelta({120.0f, 120.0f});
    auto& node = object.addComponent<CalendarDayNode>();
    node.NodeImage = object.addComponent<eng::Image>();
    node.NodeButton = object.addComponent<eng::Button>();
    for (const char* kind : DayNodeTileKinds)
        for (const char* place : DayNodeTilePlaces)
            for (const char* claim : DayNodeTileClaims) {
                // Five kinds, three places and two claims make 30 tiles, and "Empty" below is the
                // 31st. They start hidden until ShowTileBG picks one.
                eng::SceneObject& tile = eng::UiBuilder::makeRect(object, std::string(kind) + place + claim,
                                                                  {0.5f, 0.5f}, {120.0f, 120.0f});
                // The tiles lie over the cell's own picture, so they must not catch the taps meant
                // for its button.
                tile.addComponent<eng::Image>().raycastTarget = false;
                tile.setActive(false);
                node.Tiles.emplace_back(tile);
            }
    eng::SceneObject& empty = eng::UiBuilder::makeRect(object, "Empty", {0.5f, 0.5f}, {120.0f, 120.0f});
    empty.setActive(false);
    node.Tiles.emplace_back(empty);
    node.DateText = eng::UiBuilder::makeRect(object, "DateText", {0.3f, 0.75f}, {60.0f, 40.0f})
                        .addComponent<eng::RichLabel>();
    node.DateText->raycastTarget = false;
    eng::SceneObject& icon = eng::UiBuilder::makeRect(object, "EventIcon", {0.5f, 0.4f}, {70.0f, 70.0f});
    node.EventIcon = icon.addComponent<eng::Image>();
    node.EventIcon->raycastTarget = false;
    icon.setActive(false);
    for (const char* part : {"TodayIcon", "SelectingFrame", "TodayGlowing"}) {
        eng::SceneObject& mark = eng::UiBuilder::makeRect(object, part, {0.5f, 0.5f}, {130.0f, 130.0f});
        mark.addComponent<eng::Image>().raycastTarget = false;
        mark.setActive(false);
    }
    // These lookups go by name and must match the strings in the loop above.
    node.TodayIcon = object.findChild("TodayIcon");
    node.SelectingFrame = object.findChild("SelectingFrame");
    node.TodayGlowing = object.findChild("TodayGlowing");
    auto& animation = object.addComponent<eng::ClipPlayer>();
    animation.addClip(SWING_ANIMATION, DayNodeSwingSeconds, true);
    animation.addClip(STOP_SWING_ANIMATION, DayNodeSwingSeconds / 4.0f);
    node.NodeAnimation = animation;
}

}  // namespace VerrinGamePlatform::UI
