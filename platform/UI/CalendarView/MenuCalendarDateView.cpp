/*
 * Fills the month grid and the selected day's panel and keeps both in step while the player pages
 * and taps. InitView must supply the calendar manager first, as a refresh without it ends at once.
 * Enabling, the arrows and swipes all lead to RefreshView, which restarts one coroutine that
 * spreads its work over frames: cells and event cards, then zodiac markers, then today's
 * selection. A tap goes from a cell to SelectDay, which may hand on a reward claim, and on to
 * HighlightDay, which lifts copies over the grid and fills the panel.
 */
#include "platform/UI/CalendarView/MenuCalendarDateView.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/BuffItem.h"
#include "platform/Managers/CalendarManager.h"
#include "platform/Managers/IBuffManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/CalendarView/CalendarMoonPhase.h"
#include "platform/UI/UISwipeController.h"
#include "platform/Utilities/DateUtils.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Managers::CalendarEvent;
using Managers::CalendarGridDay;

namespace {

// Together they make a step of 130, so seven columns and six rows span 910 by 780, the size
// BuildPanel gives the grid and the two layers above it.
constexpr float DateViewCellSize = 120.0f;
constexpr float DateViewCellGap = 10.0f;

void DateViewText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

// The pressed state belongs to a separate component, so it has to be switched along with the
// button; its flag means the opposite, hence the negation.
void DateViewButtonUsable(const eng::Ref<eng::Button>& button, bool usable) {
    eng::Button* shown = button.get();
    if (shown == nullptr) return;
    shown->interactable = usable;
    if (auto* down = shown->sceneObject().getComponent<ButtonDownStateHandler>())
        down->DisableDownState(!usable);
}

}  // namespace

// Keeps plain pointers that the view does not own and that Dispose sets back to null. The calendar
// manager and the asset loader come separately, through InitView.
void MenuCalendarDateView::Init(Managers::IBuffManager* buffManager, Data::Reference* reference,
                                ILocalisationProvider* localisationProvider,
                                IAudioController* audioController,
                                CalendarEventCard::Factory* eventCardFactory,
                                CalendarZodiac::Factory* zodiacFactory) {
    _buffManager = buffManager;
    _reference = reference;
    _localisationProvider = localisationProvider;
    _audioController = audioController;
    _eventCardFactory = eventCardFactory;
    _zodiacFactory = zodiacFactory;
    // The grid's cells are the scene's own: they take the buff rules, and their moon pictures the data.
    if (eng::SceneObject* container = CalendarDayNodesContainer.get())
        for (const auto& child : container->children())
            if (auto* node = child->getComponent<CalendarDayNode>()) {
                node->InitialiseReferences(buffManager);
                if (CalendarMoonPhase* moon = node->MoonPhase.get()) moon->Init(reference);
            }
}

void MenuCalendarDateView::InitView(Managers::CalendarManager* calendarManager,
                                    Sprites::AssetLoader* assetLoader,
                                    Managers::LunarPhaseManager* lunarPhaseManager,
                                    Managers::ZodiacPhaseManager* zodiacPhaseManager,
                                    ClaimAction onClaimRewardAction) {
    _calendarManager = calendarManager;
    _assetLoader = assetLoader;
    _lunarPhaseManager = lunarPhaseManager;
    _zodiacPhaseManager = zodiacPhaseManager;
    _onClaimRewardAction = std::move(onClaimRewardAction);
    _showingMonthOffset = 0;
    _selectedDayOfYear = -1;
    // The list is rebuilt in the order of the container's children. Refresh pairs it with the
    // month's days by index, so reordering the children would put dates in the wrong places.
    CalendarDayNodes.clear();
    if (eng::SceneObject* container = CalendarDayNodesContainer.get())
        for (const auto& child : container->children())
            if (auto* node = child->getComponent<CalendarDayNode>()) CalendarDayNodes.emplace_back(node);
    const eng::Ref<MenuCalendarDateView> self(this);
    for (auto [button, delta] : {std::pair{LastMonthButton, -1}, std::pair{NextMonthButton, 1}}) {
        eng::Button* shown = button.get();
        if (shown == nullptr) continue;
        // Clearing first keeps a second InitView from leaving two handlers, which would step two
        // months at one press. It also drops any other listener on these buttons.
        shown->onClick.clear();
        // The handler holds a reference that it checks on use, so a press after the view is gone
        // does nothing.
        shown->onClick += [self, delta] {
            if (MenuCalendarDateView* view = self.get()) view->StepMonth(delta);
        };
    }
}

bool MenuCalendarDateView::ShowCalendarLunar() const {
    return VerrinConstants::ShowCalendarLunar;
}
bool MenuCalendarDateView::ShowCalendarZodiac() const {
    return VerrinConstants::ShowCalendarZodiac;
}

// The sound plays even where the clamp holds the offset in place; a step beyond either end then
// just redraws the same month.
void MenuCalendarDateView::StepMonth(int delta) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(BUTTON_AUDIO);
    RefreshView(std::clamp(_showingMonthOffset + delta, MONTH_OFFSET_RANGE.first, MONTH_OFFSET_RANGE.second));
}

// Enabling starts again at the current month, whatever was shown before.
void MenuCalendarDateView::onEnable() {
    RefreshView(0);
    if (UISwipeController* swipe = SwipeController.get()) {
        const eng::Ref<MenuCalendarDateView> self(this);
        // The connection is kept so that onDisable and Dispose can end it.
        _dragComplete = swipe->OnDragComplete.connect([self](int delta) {
            if (MenuCalendarDateView* view = self.get()) view->ChangeMonth(delta);
        });
        swipe->SetMenuActive(true);
    }
}

void MenuCalendarDateView::onDisable() {
    // Disconnected before the swipe controller is switched off, so the end of a swipe under way
    // can no longer reach ChangeMonth and start a refresh on a closing view.
    _dragComplete.disconnect();
    // A swipe under way ends here, told to its listeners.
    if (UISwipeController* swipe = SwipeController.get()) swipe->SetMenuActive(false);
    // A refresh that is cut short never reaches the line that clears this flag itself.
    _refreshing = false;
}

void MenuCalendarDateView::onDestroy() {
    Dispose();
}

// The routine is stopped before the pointers it uses are dropped. Running this twice does no harm,
// as the handle is checked and reset and the rest is set to null again.
void MenuCalendarDateView::Dispose() {
    _dragComplete.disconnect();
    if (_refresh.valid()) stopRoutine(_refresh);
    _refresh = {};
    _refreshing = false;
    _calendarManager = nullptr;
    _assetLoader = nullptr;
    _lunarPhaseManager = nullptr;
    _zodiacPhaseManager = nullptr;
    _buffManager = nullptr;
    _reference = nullptr;
    _localisationProvider = nullptr;
    _audioController = nullptr;
    _eventCardFactory = nullptr;
    _zodiacFactory = nullptr;
    _onClaimRewardAction = nullptr;
}

// The way in for swipes: the same clamping as StepMonth, but without the button sound.
void MenuCalendarDateView::ChangeMonth(int monthDelta) {
    RefreshView(
        std::clamp(_showingMonthOffset + monthDelta, MONTH_OFFSET_RANGE.first, MONTH_OFFSET_RANGE.second));
}

// Only the zodiac markers and the selection are dropped here; event cards and lifted copies stay
// until the next refresh destroys them.
void MenuCalendarDateView::OnHideView() {
    CleanUpZodiac();
    _showingMonthOffset = 0;
    _selectedDayOfYear = -1;
}

void MenuCalendarDateView::RefreshView(int monthOffset) {
    // Stopping the earlier refresh keeps two coroutines from filling the same cells when the
    // player pages quickly.
    if (_refresh.valid()) stopRoutine(_refresh);
    _refresh = {};
    // An inactive view starts nothing and does not remember the requested month; onEnable begins
    // at offset 0 anyway.
    if (!sceneObject().activeInHierarchy()) return;
    ++_refreshes;
    // Set before the start, because Refresh clears it: if the routine ended within startRoutine,
    // setting it afterwards would leave it on.
    _refreshing = true;
    _refresh = startRoutine(Refresh(monthOffset));
}

eng::Routine MenuCalendarDateView::Refresh(int monthOffset) {
    // Stored before the first wait, so a tap that interrupts this refresh counts on from the month
    // being drawn: from 0, two quick steps forward aim at 1 and then 2, if the range allows.
    _showingMonthOffset = monthOffset;
    if (_calendarManager == nullptr) {
        _refreshing = false;
        co_return;
    }
    _calendarManager->ResetTodayDateTime();
    DateViewButtonUsable(LastMonthButton, monthOffset > MONTH_OFFSET_RANGE.first);
    DateViewButtonUsable(NextMonthButton, monthOffset < MONTH_OFFSET_RANGE.second);
    DateViewText(MonthLabel, _calendarManager->GetMonthNameByMonthOffset(monthOffset));
    const eng::WaitForEndOfFrame endOfFrame;
    // The arrows and the month's name have changed by now, so the player sees a response before
    // the heavier work on the cells.
    co_yield endOfFrame;

    // What the last month made goes; the 42 cells stay.
    for (eng::SceneObject* container : {TopUpDayContainer.get(), EventCardContainer.get()})
        if (container != nullptr)
            for (const auto& child : container->children()) child->destroy();
    // These handles refer to objects just told to go. Dropping them makes the next selection build
    // new copies and keeps BringEventCardToFront from moving a card of the old month.
    _topUpDayNodeObj = nullptr;
    _topUpTodayNodeObj = nullptr;
    _highlightedEventCard = {{}, -1};
    CleanUpZodiac();
    // Checked again because the wait lets other code run, and Dispose sets the manager to null; it
    // resets _refreshing as well.
    if (_calendarManager == nullptr) co_return;
    const Managers::CalendarManager::GridDays days =
        _calendarManager->GetGridDayListByMonthOffset(monthOffset);
    _eventCardDict.clear();
    const CalendarDayNode::ClickAction select = SelectAction();
    // Days and cells pair up by index; if the counts differ, the surplus on either side is left
    // alone.
    const std::size_t cells = std::min(days.size(), CalendarDayNodes.size());
    for (std::size_t i = 0; i < cells; ++i) {
        CalendarDayNode* node = CalendarDayNodes[i].get();
        const GridDayPtr& day = days[i];
        if (node == nullptr || !day) continue;
        node->ShowDate(day, ShowCalendarLunar(), select);
        // A card needs a start day inside the shown month, so the neighbouring months' days that
        // fill up the grid get none. The remaining checks cover what the next lines dereference.
        if (!VerrinConstants::ShowCalendarEventPins || !day->IsEventStartDay || !day->IsCurrentMonth ||
            !day->EventItem || _eventCardFactory == nullptr || !EventCardContainer)
            continue;
        CalendarEventCard* card = nullptr;
        // One failed card costs only itself: the error is logged and the loop goes on with the
        // next day.
        try {
            card = &_eventCardFactory->Create();
        } catch (const std::exception& error) {
            eng::logError(std::string("[MenuCalendarDateView] An event card could not be made: ") +
                          error.what());
            continue;
        }
        eng::SceneObject& cardObject = card->sceneObject();
        cardObject.setParent(EventCardContainer.get());
        // The card layer has the grid's anchor and size, so a cell's local position holds there
        // unchanged; only labelOffset shifts the card sideways.
        const eng::Vector3 at = node->sceneObject().transform().localPosition();
        cardObject.transform().setLocalPosition({at.x + node->labelOffset, at.y, at.z});
        cardObject.transform().setLocalScale({1.0f, 1.0f, 1.0f});
        // A Sunday closes the grid's row: its card is narrower, so it stays inside the grid.
        const bool sunday = day->DateTime.DayOfWeek() == eng::DayOfWeek::Sunday;
        card->ShowEvent(*day->EventItem, sunday ? SUNDAY_CARD_WIDTH : 1.0f);
        // HighlightDay finds the card again through this key, the day of the year of the event's
        // first day.
        _eventCardDict[day->DayOfYear()] = eng::Ref<CalendarEventCard>(card);
    }
    co_yield endOfFrame;

    if (ShowCalendarZodiac() && _zodiacFactory != nullptr) {
        for (const eng::Ref<CalendarDayNode>& held : CalendarDayNodes) {
            CalendarDayNode* node = held.get();
            if (node == nullptr) continue;
            CalendarZodiac* marker = nullptr;
            try {
                marker = &_zodiacFactory->Create();
            } catch (const std::exception& error) {
                eng::logError(std::string("[MenuCalendarDateView] A zodiac marker could not be made: ") +
                              error.what());
                // Unlike a failed card, a failed marker ends the whole loop; the refresh still
                // goes on to select today.
                break;
            }
            // Recorded before the attempt to attach, so CleanUpZodiac also destroys markers that
            // found no sign. Attached ones need the list too, since they hang on cells that
            // outlive the refresh.
            _zodiacInNodes.emplace_back(marker->sceneObject());
            if (!marker->ChildToDayNode(*node)) continue;
            // Nothing waits for the picture: the marker stays transparent until the load finishes
            // and SetIcon fills it.
            if (_assetLoader != nullptr)
                Quorrel::Awaiting::Forget(
                    startTask(LoadZodiacIcon(eng::Ref<CalendarZodiac>(marker), marker->GetIconPath())));
        }
        co_yield endOfFrame;
    }

    // HighlightDay ignores the day already selected, so without this reset today could not be
    // highlighted on the newly filled grid.
    _selectedDayOfYear = -1;
    if (monthOffset == 0)
        if (CalendarDayNode* today = GetTodayGridNode()) {
            BringTodayNodeToTop(false);
            SetUpSelectedDay(*today->GridDay());
            // HighlightDay is called directly, not SelectDay, so that merely opening the month
            // does not claim today's reward.
            HighlightDay(*today);
        }
    _refreshing = false;
}

// The marker and the name are taken by value because the task outlives its caller. After the await
// the reference is looked up again, as a refresh may have destroyed the marker meanwhile.
eng::Task<> MenuCalendarDateView::LoadZodiacIcon(eng::Ref<CalendarZodiac> marker, std::string spriteName) {
    Sprites::AssetLoader* loader = _assetLoader;
    if (loader == nullptr) co_return;
    Sprites::AssetLoader::SpriteTask load = loader->GetCalendarSprite(std::move(spriteName), destroyToken());
    std::shared_ptr<eng::Sprite> sprite = co_await load;
    if (CalendarZodiac* shown = marker.get()) shown->SetIcon(std::move(sprite));
}

void MenuCalendarDateView::CleanUpZodiac() {
    for (const eng::Ref<eng::SceneObject>& marker : _zodiacInNodes)
        if (eng::SceneObject* object = marker.get()) object->destroy();
    _zodiacInNodes.clear();
}

CalendarDayNode::ClickAction MenuCalendarDateView::SelectAction() {
    const eng::Ref<MenuCalendarDateView> self(this);
    return [self](CalendarDayNode& node) {
        if (MenuCalendarDateView* view = self.get()) view->SelectDay(node);
    };
}

// Finds today only while the current month is shown. Comparing days of the year is enough, since
// the grid's 42 days cannot hold the same one twice.
CalendarDayNode* MenuCalendarDateView::GetTodayGridNode() const {
    if (_showingMonthOffset != 0 || _calendarManager == nullptr) return nullptr;
    const auto& today = _calendarManager->TodayGridDay();
    if (!today) return nullptr;
    for (const eng::Ref<CalendarDayNode>& held : CalendarDayNodes)
        if (CalendarDayNode* node = held.get();
            node != nullptr && node->GridDay() && node->GridDay()->DayOfYear() == today->DayOfYear())
            return node;
    return nullptr;
}

// A copy waiting to be destroyed counts as gone even if its handle still resolves, so
// BringTodayNodeToTop makes a new one.
CalendarDayNode* MenuCalendarDateView::TopUpTodayNode() const {
    eng::SceneObject* object = _topUpTodayNodeObj.get();
    return object != nullptr && !object->isPendingDestroy() ? object->getComponent<CalendarDayNode>()
                                                            : nullptr;
}

CalendarDayNode* MenuCalendarDateView::TopUpDayNode() const {
    eng::SceneObject* object = _topUpDayNodeObj.get();
    return object != nullptr && !object->isPendingDestroy() ? object->getComponent<CalendarDayNode>()
                                                            : nullptr;
}

void MenuCalendarDateView::SelectDay(CalendarDayNode& gridDayNode) {
    const GridDayPtr day = gridDayNode.GridDay();
    if (!day) return;
    // The cell is marked before the claim is handed on, so a second tap (on it or on its lifted copy,
    // which share the day) only selects.
    if (day->IsToday && !day->IsRewardClaimed) {
        day->IsRewardClaimed = true;
        if (_onClaimRewardAction) _onClaimRewardAction(gridDayNode.sceneObject().transform().position());
    }
    // Reached by each tap on a cell with a day, whether or not a reward was claimed.
    HighlightDay(gridDayNode);
}

// Takes the handle by reference so that it is emptied together with the object; an empty handle is
// accepted.
void MenuCalendarDateView::DestroyLifted(eng::Ref<eng::SceneObject>& lifted) {
    if (eng::SceneObject* object = lifted.get()) object->destroy();
    lifted = nullptr;
}

void MenuCalendarDateView::HighlightDay(CalendarDayNode& gridDayNode) {
    const GridDayPtr day = gridDayNode.GridDay();
    if (!day) return;
    const int dayOfYear = day->DayOfYear();
    // A tap on the selected day's lifted copy stops here, before the copy, which is the very node
    // passed in, would be destroyed below. With today already selected, a tap that claims the
    // reward stops here too and leaves the redrawing to RefreshTodayNode.
    if (dayOfYear == _selectedDayOfYear) return;
    _selectedDayOfYear = dayOfYear;
    // In the current month today stays lifted whatever is selected, and is marked only when it is
    // the chosen day. In other months there is no cell for it to cover.
    if (_showingMonthOffset == 0)
        BringTodayNodeToTop(day->IsToday);
    else
        DestroyLifted(_topUpTodayNodeObj);
    DestroyLifted(_topUpDayNodeObj);
    CalendarEventCard* card = nullptr;
    // Only an event's first day has a card, so choosing a later day of the event passes null
    // below, which puts the raised card back and raises none.
    if (day->IsEventStartDay)
        if (const auto found = _eventCardDict.find(dayOfYear); found != _eventCardDict.end())
            card = found->second.get();
    BringEventCardToFront(card);
    // Today is left out because it already has its own lifted copy from BringTodayNodeToTop.
    if (!day->IsToday && TopUpDayContainer) {
        CalendarDayNode& copy = DuplicateNodeAndTopUp(gridDayNode);
        copy.InitialiseReferences(_buffManager);
        copy.ShowDate(day, ShowCalendarLunar(), SelectAction());
        copy.ChangeSelectingState(true);
        _topUpDayNodeObj = copy.sceneObject();
    }
    // Goes through all cards, so the one enlarged before returns to normal size in the same pass.
    for (const auto& [cardDay, held] : _eventCardDict)
        if (CalendarEventCard* shown = held.get()) shown->ChangeSelectingState(cardDay == _selectedDayOfYear);
    SetUpSelectedDay(*day);
    ChangeGenericImage();
    if (_audioController != nullptr) _audioController->PlayAudioEvent(BUTTON_AUDIO);
}

void MenuCalendarDateView::BringTodayNodeToTop(bool select) {
    CalendarDayNode* todayCell = GetTodayGridNode();
    if (todayCell == nullptr || _calendarManager == nullptr || !TopUpDayContainer) return;
    const GridDayPtr& today = _calendarManager->TodayGridDay();
    CalendarDayNode* copy = TopUpTodayNode();
    // An existing copy is reused; the claim effect and the selection below are brought up to date
    // either way.
    if (copy == nullptr) {
        copy = &DuplicateNodeAndTopUp(*todayCell);
        copy->InitialiseReferences(_buffManager);
        copy->ShowDate(today, SelectAction());
        _topUpTodayNodeObj = copy->sceneObject();
    }
    copy->ShowRewardClaimEffect(today->IsRewardClaimed);
    copy->ChangeSelectingState(select);
    todayCell->HideGrid();
}

// Builds a fresh node from the template and takes over only name, position and size; the caller
// has to give it references and a date. TopUpDayContainer must be set, which both callers check.
CalendarDayNode& MenuCalendarDateView::DuplicateNodeAndTopUp(const CalendarDayNode& dayNodeInGrid) {
    eng::SceneObject& copy = TopUpDayContainer->createChild(dayNodeInGrid.sceneObject().name());
    CalendarDayNode::BuildTemplate(copy);
    copy.transform().setLocalPosition(dayNodeInGrid.sceneObject().transform().localPosition());
    const eng::UiRect* source = dayNodeInGrid.sceneObject().getComponent<eng::UiRect>();
    if (eng::UiRect* rect = copy.getComponent<eng::UiRect>(); rect != nullptr && source != nullptr)
        rect->setSizeDelta(source->size());
    return *copy.getComponent<CalendarDayNode>();
}

void MenuCalendarDateView::BringEventCardToFront(CalendarEventCard* newEventCard) {
    // The old card goes back before the new one's index is read. With A, B, C and A raised, the
    // order is B, C, A; restoring A first records B at its proper index 1, while reading first
    // would record 0 and later put B in the wrong place.
    if (CalendarEventCard* raised = _highlightedEventCard.first.get())
        raised->sceneObject().setSiblingIndex(_highlightedEventCard.second);
    _highlightedEventCard = {{}, -1};
    if (newEventCard == nullptr) return;
    eng::SceneObject& object = newEventCard->sceneObject();
    _highlightedEventCard = {eng::Ref<CalendarEventCard>(newEventCard), object.siblingIndex()};
    if (const eng::SceneObject* parent = object.parent())
        object.setSiblingIndex(static_cast<int>(parent->children().size()) - 1);
}

void MenuCalendarDateView::ClearIcon(eng::Image* icon) {
    if (icon == nullptr) return;
    icon->sprite.reset();
    // A fade still running from the previous day would otherwise make the emptied icon visible
    // again.
    eng::Tween::kill(*icon);
    icon->color.a = 0.0f;
}

void MenuCalendarDateView::FadeIn(eng::Image& icon) {
    eng::Tween::fade(eng::Ref<eng::Graphic>(&icon), 1.0f, _iconFadeInTime).setEase(_iconFadeEase);
}

// The flag chooses both the sprite's source and the fade. Buff icons were made transparent by
// ClearIcon and need fading in; the generic image keeps its own opacity.
eng::Task<> MenuCalendarDateView::LoadIcon(eng::Ref<eng::Image> icon, std::string spriteName, bool buff) {
    Sprites::AssetLoader* loader = _assetLoader;
    if (loader == nullptr) co_return;
    eng::CancelToken token = destroyToken();
    Sprites::AssetLoader::SpriteTask load = buff ? loader->GetBuffSprite(std::move(spriteName), token)
                                                 : loader->GetCalendarSprite(std::move(spriteName), token);
    std::shared_ptr<eng::Sprite> sprite = co_await load;
    // The image may have gone during the load, so it is looked up again through the reference.
    eng::Image* shown = icon.get();
    if (shown == nullptr) co_return;
    shown->sprite = std::move(sprite);
    if (buff && shown->sprite) FadeIn(*shown);
}

void MenuCalendarDateView::SetUpSelectedDay(const CalendarGridDay& gridDay) {
    if (_calendarManager == nullptr) return;
    DateViewText(SelectDayTitle, _calendarManager->GetCalendarDateString(gridDay.DateTime));
    DateViewText(SelectDayEventStartTime, _calendarManager->GetEventTimeString(gridDay));
    // A day without an event name clears the label, so the previous day's name does not linger.
    DateViewText(selectDayEventName, _calendarManager->GetEventName(gridDay).value_or(""));
    DateViewText(SelectDayDesc, _calendarManager->GetEventDesc(gridDay));

    if (eng::Image* icon = _selectedDayMainIcon.get()) {
        ClearIcon(icon);
        // Without an event the icon simply stays cleared and transparent.
        if (const CalendarEvent* event = gridDay.EventItem.get()) {
            // A weekend bonus takes its icon from the buff found under the event's ID and loads it
            // later; other events find a ready sprite in the view's own list by their mini event
            // type.
            if (event->EventType() == CalendarEvent::EventTypes::WeekendBonus) {
                const auto buff =
                    _buffManager != nullptr ? _buffManager->GetBuffDetail(event->ID()) : nullptr;
                if (buff != nullptr && _assetLoader != nullptr)
                    Quorrel::Awaiting::Forget(
                        startTask(LoadIcon(eng::Ref<eng::Image>(icon), buff->iconName, true)));
            } else {
                ShowListedIcon(*icon, _miniEventIcons, [event](const MiniEventIcon& entry) {
                    return entry.EventType == event->MiniEventType();
                });
            }
        }
    }
    if (eng::Image* icon = _selectedDayLunarIcon.get()) {
        // Cleared even when the lunar display is switched off, so no picture is left over; the
        // zodiac icon below follows the same rule.
        ClearIcon(icon);
        const auto phase = Utilities::DateUtils::CalculateLunarPhase(gridDay.DateTime);
        if (ShowCalendarLunar())
            ShowListedIcon(*icon, _lunarIcons,
                           [phase](const LunarIcon& entry) { return entry.Phase == phase; });
    }
    if (eng::Image* icon = _selectedDayZodiacIcon.get()) {
        ClearIcon(icon);
        const auto sign = Utilities::DateUtils::CalculateZodiacPhase(gridDay.DateTime);
        if (ShowCalendarZodiac())
            ShowListedIcon(*icon, _zodiacIcons,
                           [sign](const ZodiacIcon& entry) { return entry.Phase == sign; });
    }
}

template <class Entry, class Match>
void MenuCalendarDateView::ShowListedIcon(eng::Image& icon, const std::vector<Entry>& entries, Match match) {
    // The first matching entry wins and later duplicates are ignored. With no match the icon stays
    // as ClearIcon left it, transparent.
    for (const Entry& entry : entries)
        if (match(entry)) {
            icon.sprite = entry.Sprite;
            FadeIn(icon);
            return;
        }
}

void MenuCalendarDateView::ChangeGenericImage() {
    eng::Image* image = GenericImage.get();
    if (image == nullptr) return;
    // The index moves before the load and wraps at the end: with three paths, 0 would lead to 1, 2
    // and back to 0.
    _genericImageIndex = (_genericImageIndex + 1) % static_cast<int>(GENERIC_IMAGE_PATHS.size());
    if (_assetLoader != nullptr)
        Quorrel::Awaiting::Forget(
            startTask(LoadIcon(eng::Ref<eng::Image>(image), GENERIC_IMAGE_PATHS[_genericImageIndex], false)));
}

// Redraws today in both places it can appear, the grid cell and the lifted copy. The cell is found
// only while the current month is shown, and a missing copy is not created here.
void MenuCalendarDateView::RefreshTodayNode() {
    if (_calendarManager == nullptr) return;
    const GridDayPtr& today = _calendarManager->TodayGridDay();
    if (!today) return;
    if (CalendarDayNode* cell = GetTodayGridNode()) cell->ShowDate(today, ShowCalendarLunar(), nullptr);
    if (CalendarDayNode* copy = TopUpTodayNode()) {
        copy->ShowDate(today, ShowCalendarLunar(), nullptr);
        copy->ShowRewardClaimEffect(today->IsRewardClaimed);
    }
}

MenuCalendarDateView& MenuCalendarDateView::BuildPanel(eng::SceneObject& parent) {
    eng::SceneObject& panel = eng::UiBuilder::makeRect(parent, "DateView", {0.5f, 0.5f}, {1000.0f, 1100.0f});
    auto& view = panel.addComponent<MenuCalendarDateView>();
    const auto button = [&panel](const char* name, eng::Vector2 anchor) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(panel, name, anchor, {100.0f, 100.0f});
        object.addComponent<eng::Image>();
        // Placed on the button's own object, which is where DateViewButtonUsable looks for it.
        object.addComponent<ButtonDownStateHandler>();
        return eng::Ref<eng::Button>(object.addComponent<eng::Button>());
    };
    view.LastMonthButton = button("LastMonthButton", {0.08f, 0.95f});
    view.NextMonthButton = button("NextMonthButton", {0.92f, 0.95f});
    const auto label = [](eng::SceneObject& under, const char* name, eng::Vector2 anchor) {
        auto& made =
            eng::UiBuilder::makeRect(under, name, anchor, {600.0f, 60.0f}).addComponent<eng::RichLabel>();
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    view.MonthLabel = label(panel, "MonthLabel", {0.5f, 0.95f});

    // The grid: six rows of seven, Monday first, about the grid's middle.
    eng::SceneObject& grid =
        eng::UiBuilder::makeRect(panel, "CalendarDayNodes", {0.5f, 0.6f}, {910.0f, 780.0f});
    view.CalendarDayNodesContainer = grid;
    const float step = DateViewCellSize + DateViewCellGap;
    for (int i = 0; i < Managers::CalendarManager::GRID_DAYS; ++i) {
        eng::SceneObject& cell = grid.createChild("CalendarDayNode_" + std::to_string(i));
        CalendarDayNode::BuildTemplate(cell);
        // Column 3 and the gap between rows 2 and 3 lie at the centre. Cell 0 lands at (-390,
        // 325), cell 8 at (-260, 195) and cell 41 at (390, -325).
        cell.transform().setLocalPosition(
            {(static_cast<float>(i % 7) - 3.0f) * step, (2.5f - static_cast<float>(i / 7)) * step, 0.0f});
        eng::SceneObject& moon = eng::UiBuilder::makeRect(cell, "MoonPhase", {0.75f, 0.25f}, {40.0f, 40.0f});
        moon.addComponent<CalendarMoonPhase>();
        moon.setActive(false);
        cell.getComponent<CalendarDayNode>()->MoonPhase = moon.getComponent<CalendarMoonPhase>();
    }
    // Both layers share the grid's anchor and size, so local positions carry over from the cells.
    // They are made after the grid, cards first, so that as later siblings the cards lie over the
    // cells and the lifted days over the cards.
    view.EventCardContainer = eng::UiBuilder::makeRect(panel, "EventCards", {0.5f, 0.6f}, {910.0f, 780.0f});
    view.TopUpDayContainer = eng::UiBuilder::makeRect(panel, "TopUpDays", {0.5f, 0.6f}, {910.0f, 780.0f});

    eng::SceneObject& selected =
        eng::UiBuilder::makeRect(panel, "SelectedDay", {0.5f, 0.12f}, {1000.0f, 260.0f});
    view.SelectDayTitle = label(selected, "SelectDayTitle", {0.55f, 0.85f});
    view.SelectDayEventStartTime = label(selected, "SelectDayEventStartTime", {0.55f, 0.62f});
    view.selectDayEventName = label(selected, "SelectDayEventName", {0.55f, 0.4f});
    view.SelectDayDesc = label(selected, "SelectDayDesc", {0.55f, 0.15f});
    eng::SceneObject& icon =
        eng::UiBuilder::makeRect(selected, "SelectedDayMainIcon", {0.12f, 0.5f}, {180.0f, 180.0f});
    view._selectedDayMainIcon = icon.addComponent<eng::Image>();
    view._selectedDayMainIcon->raycastTarget = false;
    // Starts transparent, as an image without a sprite should not show; FadeIn raises it once
    // there is a picture.
    view._selectedDayMainIcon->color.a = 0.0f;
    eng::SceneObject& generic =
        eng::UiBuilder::makeRect(panel, "GenericImage", {0.12f, 0.95f}, {120.0f, 120.0f});
    view.GenericImage = generic.addComponent<eng::Image>();
    view.GenericImage->raycastTarget = false;

    auto& swipe = grid.addComponent<UISwipeController>();
    // The grid's own rectangle serves as the bounds for swipes.
    swipe.SetBoundsParent(*grid.getComponent<eng::UiRect>());
    view.SwipeController = swipe;
    return view;
}

}  // namespace VerrinGamePlatform::UI
