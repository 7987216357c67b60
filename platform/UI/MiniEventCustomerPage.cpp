/*
 * Runs the customers' page of the mini event: a row of order cards, a row of item slots, and an
 * image that follows the pointer while an item is dragged from a slot to a card. Build creates the
 * objects, Init hands over the services, ManualStart binds the handlers, and after that ShowPage
 * and HidePage open and close the page. The orders themselves live in the wisp submanager; the
 * page passes drops, re-rolls and lapsed cooldowns to it and redraws cards from its data through
 * RefreshCard. A card's position in its list is its order index and a slot's position is its tier,
 * so both lists must keep their order. The slot row can also fade in by itself, for arriving
 * particles or the wisp's panel, while the page counts as closed.
 */
#include "platform/UI/MiniEventCustomerPage.h"

#include <utility>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Group.h"
#include "engine/UI/Image.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Entities/MiniEventCharacter.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/MiniEventOrder.h"
#include "platform/UI/MiniEventOrderItem.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Managers::MessageIDs;
using Managers::MessagePost;
using Utilities::CoroutineUtils;

namespace {

constexpr const char* OrdersTutorialStep = "WISP_TUT_ORDERS";
constexpr const char* WispPanelName = "EntityStatusWispBaby";

// Both flags change together, so a group that is switched off neither reacts to input nor blocks
// raycasts.
void SetGroupInput(const eng::Ref<eng::Group>& held, bool on) {
    if (eng::Group* group = held.get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void Broadcast(MessageIDs id) {
    MessagePost<>::Instance().Broadcast(id);
}

}  // namespace

// Fills both lists in index order, one card per possible order and one slot per wisp kind. Init
// and ManualStart walk these lists, so they must run after it.
MiniEventCustomerPage& MiniEventCustomerPage::Build(eng::SceneObject& canvas) {
    // 1 world unit is 100 of the page's units.
    canvas.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    canvas.transform().setLocalPosition({0.0f, 4.0f, 0.0f});
    auto& page = canvas.addComponent<MiniEventCustomerPage>();
    eng::SceneObject& customers =
        eng::UiBuilder::makeRect(canvas, "Customers", {0.5f, 0.5f}, {900.0f, 400.0f});
    customers.transform().setLocalPosition({0.0f, 220.0f, 0.0f});
    page._customerCanvasGroup = customers.addComponent<eng::Group>();
    const float columns[] = {-300.0f, 0.0f, 300.0f};
    for (int i = 0; i < Managers::MiniEventWispSubmanager::MaxCustomerOrders(); ++i) {
        MiniEventOrder& card = MiniEventOrder::Build(customers, "Order" + std::to_string(i), {0.5f, 0.5f});
        // The remainder keeps the index inside the three columns: card 1 stands at x 0, card 2 at
        // x 300.
        card.sceneObject().transform().setLocalPosition({columns[i % 3], 0.0f, 0.0f});
        page._ordersList.emplace_back(card);
    }
    eng::SceneObject& items = eng::UiBuilder::makeRect(canvas, "OrderItems", {0.5f, 0.5f}, {700.0f, 160.0f});
    items.transform().setLocalPosition({0.0f, -60.0f, 0.0f});
    page._orderItemCanvasGroup = items.addComponent<eng::Group>();
    for (int tier = 0; tier < Managers::MiniEventWispSubmanager::WISP_KIND_COUNT; ++tier) {
        MiniEventOrderItem& slot =
            MiniEventOrderItem::Build(items, "OrderItem" + std::to_string(tier), {0.5f, 0.5f});
        // Slots stand 140 apart, starting at -280, so tier 2 lands at x 0.
        slot.sceneObject().transform().setLocalPosition(
            {-280.0f + 140.0f * static_cast<float>(tier), 0.0f, 0.0f});
        page._orderItemsList.emplace_back(slot);
    }
    eng::SceneObject& dragged =
        eng::UiBuilder::makeRect(canvas, "DraggedItem", {0.5f, 0.5f}, {100.0f, 100.0f});
    auto& image = dragged.addComponent<eng::Image>();
    // The image lies under the pointer during a drag, so it must not catch raycasts meant for what
    // is beneath it.
    image.raycastTarget = false;
    page.DraggedItem = image;
    dragged.setActive(false);
    return page;
}

// The page keeps plain pointers and owns none of these services. Its own methods check them for
// null before use; without an inventory, for example, ShowPage opens only when ForceShowMenu is
// set.
void MiniEventCustomerPage::Init(Managers::MiniEventWispSubmanager* wispEventManager,
                                 Managers::MiniEventManager* miniEventManager, TimeManager* timeManager,
                                 Managers::PlayerInventory* playerInventory, TouchManager* touchManager,
                                 IDialogManager* dialogManager, Sprites::AssetLoader* assetLoader,
                                 Quorrel::Audio::IAudioController* audioController,
                                 ILocalisationProvider* localisationProvider,
                                 StaticInterfaceLayer* staticInterfaceLayer) {
    MiniEventPage::Init(audioController);
    _wispEventManager = wispEventManager;
    _miniEventManager = miniEventManager;
    _timeManager = timeManager;
    _playerInventory = playerInventory;
    _touchManager = touchManager;
    for (const auto& held : _ordersList)
        if (MiniEventOrder* card = held.get())
            card->Init(assetLoader, dialogManager, localisationProvider, audioController, playerInventory,
                       staticInterfaceLayer, wispEventManager);
    for (const auto& held : _orderItemsList)
        if (MiniEventOrderItem* slot = held.get()) slot->Init(assetLoader, audioController);
}

void MiniEventCustomerPage::SetEntity(Entities::MiniEventEntity& entity) {
    _entity = eng::Ref<Entities::MiniEventEntity>(entity);
}

// Null while no entity is set, so callers check the result before they use it.
Entities::MiniEventEntity* MiniEventCustomerPage::Entity() const {
    return _entity.get();
}

void MiniEventCustomerPage::onCreate() {
    // onUpdate needs this tick to move the dragged image and to count down the orders.
    setTicks(eng::TickUpdate);
}

// ---- Start, opening and closing ----

void MiniEventCustomerPage::ManualStart() {
    // Bound by handle and unique: a second customer event on the same page adds nothing.
    for (const auto& held : _orderItemsList)
        if (MiniEventOrderItem* slot = held.get()) {
            slot->OnDragEndedAction.addUnique(eng::bind(this, &MiniEventCustomerPage::OnDragEnded));
            slot->OnDragStartedAction.addUnique(eng::bind(this, &MiniEventCustomerPage::OnDragStarted));
        }
    const Entities::MiniEventEntity* entity = Entity();
    const Entities::MiniEventCharacter* character = entity != nullptr ? entity->GetCharacter() : nullptr;
    // The alpha to which FadeGroupOut lowers both groups. It is 0 without a character; a value
    // above 0 leaves the groups partly visible after the page closes.
    _fadeAlpha = character != nullptr ? character->GetCustomerCanvasFadeAlpha() : 0.0f;
    RefreshOrderItems();
    for (const auto& held : _ordersList)
        if (MiniEventOrder* card = held.get()) {
            card->OnCooldownHurriedAction.addUnique(
                eng::bind(this, &MiniEventCustomerPage::HandleCooldownHurried));
            card->OnReRollPressedAction.addUnique(
                eng::bind(this, &MiniEventCustomerPage::HandleReRollPressed));
        }
    for (const eng::Ref<eng::Group>* held : {&_customerCanvasGroup, &_orderItemCanvasGroup})
        if (eng::Group* group = held->get()) {
            // Both groups start transparent and inactive, so the first FadeGroupIn has something
            // to fade from.
            group->alpha = 0.0f;
            group->sceneObject().setActive(false);
        }
    eng::Camera* camera = eng::Camera::main();
    // The camera is looked up once, here. PointerPoint needs it to turn screen points into world
    // points and repeats its last point when there is none.
    _camera = camera != nullptr ? eng::Ref<eng::Camera>(*camera) : eng::Ref<eng::Camera>();
    auto& panels = MessagePost<std::string>::Instance();
    // These two listeners are apart from those of ShowPage: StopHandlers leaves them in place, so
    // the wisp's panel can bring up the slot row while the page is closed.
    panels.Listen(MessageIDs::OnEntityStatusOpen,
                  eng::bind(this, &MiniEventCustomerPage::HandleWispPanelOpened));
    panels.Listen(MessageIDs::OnEntityStatusClosed,
                  eng::bind(this, &MiniEventCustomerPage::HandleWispPanelClosed));
}

void MiniEventCustomerPage::ShowPage() {
    // A running event is needed in each case; ForceShowMenu skips only the tutorial check below.
    if (_miniEventManager == nullptr || !_miniEventManager->AnyEventActive()) return;
    if (!ForceShowMenu &&
        (_playerInventory == nullptr || !_playerInventory->IsTutorialStepComplete(OrdersTutorialStep)))
        return;
    // Activation comes first because the fades below run as routines of this component.
    sceneObject().setActive(true);
    // Clears the stored handle as well as the routine, so no delayed fade-out can hide the slots
    // of a page that has just opened.
    CancelDelayedFadeOut();
    if (_wispEventManager != nullptr) _wispEventManager->CheckMenuFirstOpenOfEvent();
    stopAllRoutines();
    FadeGroupIn(_customerCanvasGroup);
    FadeGroupIn(_orderItemCanvasGroup);
    // Drops connections left by an earlier ShowPage, so opening twice in a row does not make each
    // event run its handler twice.
    StopHandlers();
    if (Managers::MiniEventWispSubmanager* rules = _wispEventManager) {
        _orderRefreshed =
            rules->OnOrderRefreshed.connect(eng::bind(this, &MiniEventCustomerPage::HandleOrderRefreshed));
        _orderItemsRefreshed =
            rules->OnOrderItemsRefreshed.connect(eng::bind(this, &MiniEventCustomerPage::RefreshOrderItems));
        _orderCompleted =
            rules->OnOrderCompleted.connect(eng::bind(this, &MiniEventCustomerPage::HandleOrderCompleted));
    }
    MessagePost<std::string>::Instance().Listen(
        MessageIDs::OnEntityStatusClosed, eng::bind(this, &MiniEventCustomerPage::HandleStatusPanelClosed));
    // Tells StopHandlers that there is a listener to remove.
    _listeningStatusClosed = true;
    // This also runs a timer pass, so cooldowns that ended while the page was closed are reported
    // to the submanager before the cards are drawn below.
    RefreshOrderItems();
    InitialiseCustomerOrderUI();
    // While this is set, arriving particles start no fades of the slot row and closing the wisp's
    // panel does not hide it.
    _manualOpenedLock = true;
    if (Entities::MiniEventEntity* entity = Entity()) {
        // Paired with UnlockSpeech, which both HidePage and onDisable call.
        entity->LockSpeech(false);
        entity->HideSpeechBubble();
    }
    PageShowing = true;
    Broadcast(MessageIDs::OnCustomerCanvasOpened);
    const Entities::MiniEventEntity* entity = Entity();
    const Entities::MiniEventCharacter* character = entity != nullptr ? entity->GetCharacter() : nullptr;
    // Gives back the input that LoseSpotlight takes away for such a character; without this the
    // reopened page would stay dead to touches.
    if (character != nullptr && character->DisableCustomerCanvasInteractionOnLoseSpotlight()) {
        SetGroupInput(_customerCanvasGroup, true);
        SetGroupInput(_orderItemCanvasGroup, true);
    }
    if (_touchManager != nullptr) _touchManager->FindGraphicRaycasters();
}

// Ends what ShowPage connected. Assigning an empty connection lets go of the old one, and the flag
// guards the Unlisten, so repeated calls do no harm.
void MiniEventCustomerPage::StopHandlers() {
    _orderRefreshed = eng::Connection();
    _orderItemsRefreshed = eng::Connection();
    _orderCompleted = eng::Connection();
    if (_listeningStatusClosed)
        MessagePost<std::string>::Instance().Unlisten(
            MessageIDs::OnEntityStatusClosed,
            eng::bind(this, &MiniEventCustomerPage::HandleStatusPanelClosed));
    _listeningStatusClosed = false;
}

// Closes the page without deactivating its own object, since the fade-outs still have to run on
// it. The groups switch themselves off when their fade ends at alpha 0.
void MiniEventCustomerPage::HidePage() {
    StopHandlers();
    // An unfinished fade-in must stop before the fade-outs start, or both would write the same
    // alpha. Delayed slot reactions that are still waiting end here too.
    stopAllRoutines();
    FadeGroupOut(_customerCanvasGroup);
    FadeGroupOut(_orderItemCanvasGroup);
    _manualOpenedLock = false;
    if (Entities::MiniEventEntity* entity = Entity()) entity->UnlockSpeech();
    PageShowing = false;
    Broadcast(MessageIDs::OnCustomerCanvasClosed);
    // Abandons a drag in progress: when the finger lifts later, DropAt finds the flag cleared and
    // adds nothing to an order.
    _isDragging = false;
    if (eng::Image* dragged = DraggedItem.get()) dragged->sceneObject().setActive(false);
}

void MiniEventCustomerPage::HidePageCheck() {
    LoseSpotlight();
}

// The character decides what happens: one that keeps its canvas leaves the page open and
// untouched, one that disables interaction first loses the input of both groups and has that
// broadcast, and then, as without a character, the page hides.
void MiniEventCustomerPage::LoseSpotlight() {
    const Entities::MiniEventEntity* entity = Entity();
    const Entities::MiniEventCharacter* character = entity != nullptr ? entity->GetCharacter() : nullptr;
    if (character != nullptr && character->KeepCustomerCanvasOnLoseSpotlight()) return;
    if (character != nullptr && character->DisableCustomerCanvasInteractionOnLoseSpotlight()) {
        SetGroupInput(_customerCanvasGroup, false);
        SetGroupInput(_orderItemCanvasGroup, false);
        Broadcast(MessageIDs::OnCustomerCanvasDisabled);
    }
    HidePage();
}

void MiniEventCustomerPage::HandleStatusPanelClosed(std::string panelName) {
    // Only the listed panels count, and the return after the first match keeps a name listed twice
    // from closing the page twice.
    for (const std::string& name : _statusPanelNames)
        if (name == panelName) {
            LoseSpotlight();
            return;
        }
}

// Resets the same state as HidePage but starts no fades, as the component can no longer run them,
// and broadcasts no closing message.
void MiniEventCustomerPage::onDisable() {
    StopHandlers();
    stopAllRoutines();
    _delayedFadeOutOrderItemAction = eng::RoutineHandle();
    if (eng::Image* dragged = DraggedItem.get()) dragged->sceneObject().setActive(false);
    _isDragging = false;
    PageShowing = false;
    _manualOpenedLock = false;
    if (Entities::MiniEventEntity* entity = Entity()) entity->UnlockSpeech();
}

// ---- Fades ----

void MiniEventCustomerPage::FadeGroupIn(const eng::Ref<eng::Group>& held) {
    eng::Group* group = held.get();
    if (group == nullptr) return;
    // The group may have been switched off by an earlier fade-out, so it is activated before its
    // alpha rises.
    group->sceneObject().setActive(true);
    startRoutine(CoroutineUtils::FadeCanvasGroup(held, FADE_SECONDS, 1.0f));
}

void MiniEventCustomerPage::FadeGroupOut(const eng::Ref<eng::Group>& held) {
    // The fade is a routine of this component, so an inactive page skips it and the group keeps
    // its present alpha.
    if (held.get() == nullptr || !isActiveAndEnabled()) return;
    const float alpha = _fadeAlpha;
    // The end step holds copies of the handle and the target alpha. It looks the group up again,
    // as it may be gone by then, and deactivates it only at a target of 0; with 0.5 the group
    // stays active and half visible.
    startRoutine(CoroutineUtils::FadeCanvasGroup(held, FADE_SECONDS, alpha, [held, alpha] {
        if (eng::Group* group = held.get(); group != nullptr && alpha <= 0.0f)
            group->sceneObject().setActive(false);
    }));
}

void MiniEventCustomerPage::CancelDelayedFadeOut() {
    if (_delayedFadeOutOrderItemAction.valid()) stopRoutine(_delayedFadeOutOrderItemAction);
    _delayedFadeOutOrderItemAction = eng::RoutineHandle();
}

// At most one delayed fade-out waits at a time. A new call restarts the wait, so with particles
// landing one after another the row stays until the delay has passed since the last of them.
void MiniEventCustomerPage::ScheduleSlotFadeOut(float delay) {
    CancelDelayedFadeOut();
    _delayedFadeOutOrderItemAction = startRoutine(CoroutineUtils::DelayAction(delay, [this] {
        // The wait is over, so the handle is cleared before the fade starts; a later
        // CancelDelayedFadeOut then has nothing to stop and does not touch the fade itself.
        _delayedFadeOutOrderItemAction = eng::RoutineHandle();
        FadeGroupOut(_orderItemCanvasGroup);
    }));
}

// ---- Frames, timers and redraws ----

void MiniEventCustomerPage::onUpdate() {
    if (!PageShowing) return;
    if (_isDragging) {
        dragPoint = PointerPoint();
        if (eng::Image* dragged = DraggedItem.get())
            dragged->sceneObject().transform().setPosition(dragPoint);
    }
    const float now = static_cast<float>(eng::engine().time().time);
    // Timers need no pass in each frame. The gap is measured from the last pass made here, so a
    // long frame leads to one pass, not several to catch up.
    if (now > _lastCountingTime + COUNTING_GAP) {
        _lastCountingTime = now;
        UpdateOrderTimers(true);
    }
}

// Passes each running cooldown to its card and reports those that have run out. Called from
// onUpdate at intervals and from RefreshOrderItems at once.
void MiniEventCustomerPage::UpdateOrderTimers(bool handleAnimation) {
    ++_timerPasses;
    if (_wispEventManager == nullptr || _timeManager == nullptr) return;
    const std::int64_t now = _timeManager->GetCurrentTimestamp();
    for (std::size_t i = 0; i < _ordersList.size(); ++i) {
        const Data::MiniEventCustomerOrder* order =
            _wispEventManager->GetCustomerOrderDataItem(static_cast<int>(i));
        // A timestamp of 0 or less means that the order has no cooldown running.
        if (order == nullptr || order->TimeStamp <= 0) continue;
        const std::int64_t timeLeft = order->TimeStamp - now;
        // With a timestamp of 1000, a clock of 999 leaves 1 and the cooldown goes on; at 1000 it
        // leaves 0 and lapses. The time left was worked out before this call, so the card still
        // gets that value even if the call changes the order.
        if (timeLeft < 1) _wispEventManager->OnCustomerOrderCooldownLapsed(static_cast<int>(i));
        if (MiniEventOrder* card = _ordersList[i].get()) card->UpdateTime(timeLeft, handleAnimation);
    }
}

// Brings the slots' counts up to date after a timer pass. The list position is passed as the tier,
// both to ask for the count and to draw the slot.
void MiniEventCustomerPage::RefreshOrderItems() {
    UpdateOrderTimers(true);
    if (_wispEventManager == nullptr) return;
    for (std::size_t tier = 0; tier < _orderItemsList.size(); ++tier)
        if (MiniEventOrderItem* slot = _orderItemsList[tier].get())
            slot->RefreshOrderItem(_wispEventManager->GetCountOfOrderItem(static_cast<int>(tier)),
                                   static_cast<int>(tier), false);
}

// Redraws one card from its saved order; the other handlers go through here for a card's contents.
// An index outside the list, a missing card or a missing order leaves everything as it is.
void MiniEventCustomerPage::RefreshCard(int index) {
    if (_wispEventManager == nullptr || index < 0 || static_cast<std::size_t>(index) >= _ordersList.size())
        return;
    MiniEventOrder* card = _ordersList[static_cast<std::size_t>(index)].get();
    const Data::MiniEventCustomerOrder* order = _wispEventManager->GetCustomerOrderDataItem(index);
    if (card == nullptr || order == nullptr) return;
    // A card between sequences shows the face of its saved order, whatever a stopped sequence left.
    if (!card->SequenceRunning()) {
        if (order->TimeStamp > 0)
            card->ManuallyLockCooldownUI();
        else
            card->ManuallyUnlockCooldownUI();
    }
    std::vector<MiniEventOrder::OrderItemEntry> items;
    for (int tier = 0; tier < Managers::MiniEventWispSubmanager::WISP_KIND_COUNT; ++tier) {
        const auto at = static_cast<std::size_t>(tier);
        // A list that is absent or too short for this tier counts as 0, for the items asked as for
        // those served.
        const int asked = order->RequiredOrderItemList && at < order->RequiredOrderItemList->size()
                              ? (*order->RequiredOrderItemList)[at]
                              : 0;
        const int served = order->CompletedItemsByIndexList && at < order->CompletedItemsByIndexList->size()
                               ? (*order->CompletedItemsByIndexList)[at]
                               : 0;
        // One entry per item asked, the served ones first: 3 asked and 1 served of tier 2 give (2,
        // true), (2, false), (2, false). A served count above the asked one adds no entries.
        for (int k = 0; k < asked; ++k) items.emplace_back(tier, k < served);
    }
    card->SetOrderItemUI(_wispEventManager->CalculatePointsForOrder(*order), std::move(items),
                         order->CustomerID, index);
}

void MiniEventCustomerPage::InitialiseCustomerOrderUI() {
    for (std::size_t i = 0; i < _ordersList.size(); ++i) RefreshCard(static_cast<int>(i));
}

// ---- The cards' events ----

void MiniEventCustomerPage::HandleCooldownHurried(int index) {
    if (_wispEventManager != nullptr) _wispEventManager->OnCustomerOrderCooldownLapsed(index);
    if (index < 0 || static_cast<std::size_t>(index) >= _ordersList.size()) return;
    MiniEventOrder* card = _ordersList[static_cast<std::size_t>(index)].get();
    if (card == nullptr) return;
    // Set again after the call above, so the card does not change its face at full size, whatever
    // that call redrew.
    card->ManuallyLockCooldownUI();
    // The callback runs later, when page or card may be gone, so it holds handles and checks both
    // instead of keeping raw pointers.
    const eng::Ref<MiniEventCustomerPage> self(this);
    const eng::Ref<MiniEventOrder> heldCard(*card);
    card->AddScaledDownOnce([self, heldCard, index](eng::Vector3, int) {
        MiniEventCustomerPage* page = self.get();
        MiniEventOrder* shrunk = heldCard.get();
        if (page == nullptr || shrunk == nullptr) return;
        shrunk->ManuallyUnlockCooldownUI();
        page->RefreshCard(index);
    });
}

void MiniEventCustomerPage::HandleReRollPressed(int index) {
    if (_wispEventManager != nullptr) _wispEventManager->ReRollOrder(index);
    if (index < 0 || static_cast<std::size_t>(index) >= _ordersList.size()) return;
    MiniEventOrder* card = _ordersList[static_cast<std::size_t>(index)].get();
    if (card == nullptr) return;
    const eng::Ref<MiniEventCustomerPage> self(this);
    // The new order is drawn once the card has shrunk, which hides the exchange of its items.
    card->AddScaledDownOnce([self, index](eng::Vector3, int) {
        if (MiniEventCustomerPage* page = self.get()) page->RefreshCard(index);
    });
}

// Starts the card's completion sequence; the particles, the points and the redraw wait until the
// card has shrunk.
void MiniEventCustomerPage::HandleOrderCompleted(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _ordersList.size()) return;
    MiniEventOrder* card = _ordersList[static_cast<std::size_t>(index)].get();
    if (card == nullptr) return;
    card->HandleOrderComplete();
    const eng::Ref<MiniEventCustomerPage> self(this);
    const eng::Ref<MiniEventOrder> heldCard(*card);
    card->AddScaledDownOnce([self, heldCard, index](eng::Vector3 position, int points) {
        MiniEventCustomerPage* page = self.get();
        MiniEventOrder* shrunk = heldCard.get();
        if (page == nullptr || shrunk == nullptr) return;
        shrunk->FireCompletedParticles();
        // Position and points come from the card at this moment, and they are used before
        // RefreshCard puts the next contents on it.
        if (page->_miniEventManager != nullptr)
            page->_miniEventManager->FireGameLevelMiniEventPointsParticleAction(position, points);
        page->RefreshCard(index);
    });
}

void MiniEventCustomerPage::ToggleReRollOrderButtons(bool toggle) {
    for (const auto& held : _ordersList)
        if (MiniEventOrder* card = held.get()) card->ToggleReRollFunctionality(toggle);
}

void MiniEventCustomerPage::ToggleOrderColliders(bool toggle) {
    for (const auto& held : _ordersList)
        if (MiniEventOrder* card = held.get()) card->ToggleCollider(toggle);
}

// ---- Drags and drops ----

eng::Vector3 MiniEventCustomerPage::PointerPoint() {
    // The first touch takes precedence over the mouse. For a page outside the world the screen
    // point is the result; otherwise it becomes a world point on the plane z = 0.
    const eng::Input& input = eng::input();
    eng::Vector2 screen = input.touchCount() > 0 ? input.touch(0).position : input.mousePosition();
    eng::Vector3 point{screen.x, screen.y, 0.0f};
    if (!_isUIInWorld) return point;
    const eng::Camera* camera = _camera.get();
    // Without a camera nothing can be converted, so the last known point stays in force and the
    // dragged image does not jump.
    if (camera == nullptr) return dragPoint;
    // screenToWorldPoint takes the distance from the camera as z: a camera at z -10 gives 10,
    // which reaches the plane z = 0.
    point.z = -camera->position().z;
    point = camera->screenToWorldPoint(point);
    point.z = 0.0f;
    return point;
}

void MiniEventCustomerPage::OnDragStarted(int tier, std::shared_ptr<eng::Sprite> sprite) {
    // Slots can be visible while the page is closed, for particles or the wisp's panel; a drag
    // begun then is not taken up.
    if (!PageShowing) return;
    if (eng::Image* dragged = DraggedItem.get()) {
        dragged->sprite = std::move(sprite);
        dragged->sceneObject().setActive(true);
    }
    _isDragging = true;
    _draggedItemIndex = tier;
    dragPoint = PointerPoint();
}

void MiniEventCustomerPage::OnDragEnded() {
    // Reads the pointer afresh, because dragPoint dates from the last update and a quick release
    // may have moved on since.
    eng::Vector3 at = PointerPoint();
    if (_isUIInWorld && !_ordersList.empty())
        if (const MiniEventOrder* first = _ordersList.front().get())
            at.z = first->sceneObject().transform().position().z;
    DropAt(at);
}

// Returns the index of the order under the point, or -1. Only x and y are tested, and where cards
// overlap the one with the lowest index wins.
int MiniEventCustomerPage::DropTarget(eng::Vector3 world) const {
    for (std::size_t i = 0; i < _ordersList.size(); ++i)
        if (const MiniEventOrder* card = _ordersList[i].get();
            card != nullptr && card->TakesDropAt({world.x, world.y}))
            return static_cast<int>(i);
    return -1;
}

// Ends a drag whatever its outcome: the image is hidden and the flag cleared before the checks
// that may return early, so a missed drop leaves no item hanging at the pointer.
void MiniEventCustomerPage::DropAt(eng::Vector3 world) {
    if (eng::Image* dragged = DraggedItem.get()) dragged->sceneObject().setActive(false);
    const bool dragging = _isDragging;
    _isDragging = false;
    // A drag the closed page never took drops nowhere.
    if (!dragging || !PageShowing) return;
    const int target = DropTarget(world);
    if (target < 0 || _wispEventManager == nullptr) return;
    // The submanager decides whether the order takes the item; after a refusal no particles play.
    if (!_wispEventManager->TryAddOrderItemToCustomerOrder(_draggedItemIndex, target)) return;
    if (MiniEventOrder* card = _ordersList[static_cast<std::size_t>(target)].get())
        card->FireParticlesAtOrderItem(_draggedItemIndex);
}

// ---- Arriving particles and the wisp's panel ----

void MiniEventCustomerPage::HandleEventPointObjectReachSlot(int orderItemIndex, int particleCount,
                                                            int maxCount, bool fadeOutCanvas) {
    if (_miniEventManager == nullptr || !_miniEventManager->AnyEventActive()) return;
    // Particles can arrive while the page is inactive. It is then woken for the slot row alone,
    // and the cards' group is kept transparent.
    if (!sceneObject().activeSelf()) {
        sceneObject().setActive(true);
        if (eng::Group* orders = _customerCanvasGroup.get()) orders->alpha = 0.0f;
    }
    // A page opened through ShowPage already shows its slots and must keep them, so no fades are
    // started for it.
    if (!_manualOpenedLock) {
        CancelDelayedFadeOut();
        FadeGroupIn(_orderItemCanvasGroup);
        if (fadeOutCanvas) ScheduleSlotFadeOut(PARTICLE_FADE_OUT_DELAY);
    }
    // An index outside the list gives an empty handle: the row still appears, but no slot reacts.
    const eng::Ref<MiniEventOrderItem> slot =
        orderItemIndex >= 0 && static_cast<std::size_t>(orderItemIndex) < _orderItemsList.size()
            ? _orderItemsList[static_cast<std::size_t>(orderItemIndex)]
            : eng::Ref<MiniEventOrderItem>();
    // Waits for the length of a fade-in, so the slot reacts when the row is fully visible. The
    // handle covers a slot that is gone by then.
    startRoutine(CoroutineUtils::DelayAction(FADE_SECONDS, [slot, particleCount, maxCount] {
        if (MiniEventOrderItem* landing = slot.get())
            landing->HandleEventPointsObjectReachedSlot(particleCount, maxCount);
    }));
}

void MiniEventCustomerPage::HandleWispPanelOpened(std::string panelName) {
    if (panelName != WispPanelName || _doNotShowOrderItemsOnWispPanelOpen || !isActiveAndEnabled()) return;
    // Reopening the panel within the delay after closing cancels the pending fade-out, so the row
    // stays up.
    CancelDelayedFadeOut();
    FadeGroupIn(_orderItemCanvasGroup);
}

void MiniEventCustomerPage::HandleWispPanelClosed(std::string panelName) {
    if (panelName != WispPanelName || _doNotShowOrderItemsOnWispPanelOpen || !isActiveAndEnabled()) return;
    // The page itself is open and needs its slots, so the closing panel must not take them away.
    if (_manualOpenedLock) return;
    ScheduleSlotFadeOut(WISP_PANEL_FADE_OUT_DELAY);
}

// Null for an index outside the list as well as for a slot that no longer exists, so callers must
// check it.
MiniEventOrderItem* MiniEventCustomerPage::GetOrderItemSlotObject(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _orderItemsList.size()) return nullptr;
    return _orderItemsList[static_cast<std::size_t>(index)].get();
}

eng::Vector3 MiniEventCustomerPage::GetOrderItemSlotPosition(int index) const {
    if (const MiniEventOrderItem* slot = GetOrderItemSlotObject(index))
        return slot->sceneObject().transform().position();
    // With no such slot the page's own position is returned, which gives callers a usable point in
    // either case.
    return sceneObject().transform().position();
}

}  // namespace VerrinGamePlatform::UI
