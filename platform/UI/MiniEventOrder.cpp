/*
 * Builds and runs one customer order card, which shows either the order or the cooldown that
 * follows it. SetOrderItemUI draws the face that the cooldown flag selects and starts the loading
 * of pictures, while UpdateTime feeds the remaining seconds and ends the cooldown. Completion,
 * re-roll and hurry share one chain of routines that swells the card, shrinks it to nothing,
 * reports that moment and restores it. Taps leave the card as actions or calls carrying the cached
 * order index, so a drawing must come before them. Disabling the card drops the chain and puts the
 * card back at rest.
 */
#include "platform/UI/MiniEventOrder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventCustomerOrder.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Particles/UIParticles.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventOrderItemDisplay.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

using Utilities::CoroutineUtils;

namespace {

// The reason handed to ModifyHC along with the charge for a hurried cooldown.
constexpr const char* HurryReason = "MiniEventOrderCooldownHurried";

// Switches the object that carries a component. An empty reference is skipped, so a card may lack
// the widget.
template <class T>
void ShowObjectOf(const eng::Ref<T>& held, bool shown) {
    if (T* found = held.get()) found->sceneObject().setActive(shown);
}

void ShowObject(const eng::Ref<eng::SceneObject>& held, bool shown) {
    if (eng::SceneObject* found = held.get()) found->setActive(shown);
}

// Makes the image, the button and the InterfaceButton on one object and wires the look to its
// background and cost label. The label is kept out of raycasts so that a tap on the price still
// reaches the button.
InterfaceButton& CardButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {160.0f, 70.0f});
    auto& image = object.addComponent<eng::Image>();
    object.addComponent<eng::Button>();
    auto& look = object.addComponent<InterfaceButton>();
    look.background = image;
    auto& cost = eng::UiBuilder::makeRect(object, "Cost", {0.5f, 0.5f}, {150.0f, 60.0f})
                     .addComponent<eng::RichLabel>();
    cost.raycastTarget = false;
    look.costLabel = cost;
    return look;
}

eng::RichLabel& CardText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {200.0f, 50.0f}).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

}  // namespace

// The card object itself carries the drop area, the sparkles and the tap catcher. Everything that
// grows and shrinks hangs below the display root.
MiniEventOrder& MiniEventOrder::Build(eng::SceneObject& parent, const std::string& name,
                                      eng::Vector2 anchor) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, {260.0f, 360.0f});
    auto& card = object.addComponent<MiniEventOrder>();
    // The drop area, in the card's world units: 2.6 x 3.6 at the page's scale of 0.01.
    auto& area = object.addComponent<eng::BoxShape2>();
    area.size = {260.0f, 360.0f};
    card._boxCollider = area;
    eng::SceneObject& root = eng::UiBuilder::makeRect(object, "DisplayRoot", {0.5f, 0.5f}, {260.0f, 360.0f});
    card._displayRoot = root;
    auto& rays =
        eng::UiBuilder::makeRect(root, "Rays", {0.5f, 0.5f}, {400.0f, 400.0f}).addComponent<eng::Image>();
    // The rays rest at zero alpha; HandleOrderComplete fades them in and out, and onDisable
    // returns them to this value.
    rays.color.a = 0.0f;
    rays.raycastTarget = false;
    card._rays = rays;

    eng::SceneObject& order = eng::UiBuilder::makeRect(root, "Order", {0.5f, 0.5f}, {260.0f, 360.0f});
    card._normalOrderDisplayRoot = order;
    // Each tuple pairs the address of a field with its object name and anchor. The shadow sits
    // slightly right of and below the customer and later receives the same sprite.
    for (auto [held, label, at] :
         {std::tuple{&card._customerShadow, "CustomerShadow", eng::Vector2{0.52f, 0.78f}},
          std::tuple{&card._customerImage, "Customer", eng::Vector2{0.5f, 0.8f}}}) {
        auto& image = eng::UiBuilder::makeRect(order, label, at, {120.0f, 120.0f}).addComponent<eng::Image>();
        image.raycastTarget = false;
        *held = image;
    }
    // The columns give four separate places in one row. The remainder keeps the index in range: k
    // = 3 reads 0.8.
    const float columns[] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (int k = 0; k < Constants::VerrinConstants::MiniEventMaxOrderItemsPerOrder; ++k)
        card._orderItemSlots.push_back(MiniEventOrderItemDisplay::Build(
            order, "OrderItem" + std::to_string(k), {columns[k % 4], 0.45f}));
    card._pointsLabel = CardText(order, "Points", {0.5f, 0.25f});
    card._reRollButton = CardButton(order, "ReRollButton", {0.5f, 0.08f});

    eng::SceneObject& cooling = eng::UiBuilder::makeRect(root, "CoolDown", {0.5f, 0.5f}, {260.0f, 360.0f});
    card._coolDownDisplayRoot = cooling;
    card._coolDownTimeLabel = CardText(cooling, "TimeLeft", {0.5f, 0.6f});
    card._hurryButton = CardButton(cooling, "HurryButton", {0.5f, 0.3f});
    // A new card starts on its order face, in line with the face SetOrderItemUI draws when no
    // cooldown runs.
    cooling.setActive(false);

    // The burst is a child of the card and not of the display root, so the shrinking of the root
    // does not scale it away.
    eng::SceneObject& burst = eng::UiBuilder::makeRect(object, "Sparkles", {0.5f, 0.5f}, {0.0f, 0.0f});
    card.sparkles = burst.addComponent<Particles::UIParticles>();
    burst.setActive(false);
    // An invisible button far larger than the card, to catch a tap beside it. It rests inactive,
    // and Init replaces it with the interface layer's button when there is one.
    eng::SceneObject& catcher =
        eng::UiBuilder::makeRect(object, "SpendProtection", {0.5f, 0.5f}, {4000.0f, 4000.0f});
    catcher.addComponent<eng::Image>().color = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    card._spendProtectionPanel = catcher.addComponent<eng::Button>();
    catcher.setActive(false);
    return card;
}

// Stores the services without owning them and connects the buttons. Each service may be null: the
// methods that use one test it first.
void MiniEventOrder::Init(Sprites::AssetLoader* assetLoader, IDialogManager* dialogManager,
                          ILocalisationProvider* localisationProvider, IAudioController* audioController,
                          Managers::PlayerInventory* playerInventory,
                          StaticInterfaceLayer* staticInterfaceLayer,
                          Managers::MiniEventWispSubmanager* wispEventManager) {
    _assetLoader = assetLoader;
    _dialogManager = dialogManager;
    _localisationProvider = localisationProvider;
    _audioController = audioController;
    _playerInventory = playerInventory;
    _staticInterfaceLayer = staticInterfaceLayer;
    _wispEventManager = wispEventManager;
    // This choice has to come before HandleSpendProtection, which is given the panel as an
    // argument. Without a layer the catcher made by Build stays in use.
    if (staticInterfaceLayer != nullptr && staticInterfaceLayer->_spendProtectionButton.get() != nullptr)
        _spendProtectionPanel = staticInterfaceLayer->_spendProtectionButton;
    // The callbacks test this reference on each call, so one that outlives the card does nothing,
    // or reports a balance of 0.
    const eng::Ref<MiniEventOrder> self(this);
    if (InterfaceButton* hurry = _hurryButton.get())
        hurry->HandleSpendProtection(
            [self] {
                if (MiniEventOrder* card = self.get()) card->OnHurryPressed();
            },
            _spendProtectionPanel,
            [self] {
                if (MiniEventOrder* card = self.get()) card->PlayAudio("GUI/Button_Activate");
            },
            [self]() -> std::int64_t {
                MiniEventOrder* card = self.get();
                return card != nullptr && card->_playerInventory != nullptr ? card->_playerInventory->GetHC()
                                                                            : 0;
            });
    // addUnique keeps a repeated Init from connecting the handler a second time, which would open
    // two dialogs for one tap.
    if (InterfaceButton* reRoll = _reRollButton.get())
        if (eng::Button* button = reRoll->Button())
            button->onClick.addUnique(eng::bind(this, &MiniEventOrder::HandleOnReRollPressed));
    for (std::size_t k = 0; k < _orderItemSlots.size(); ++k)
        if (MiniEventOrderItemDisplay* display = _orderItemSlots[k].get()) {
            // The index is the slot's position, and OnRefundPressed uses it to look into
            // _orderItemDataList. Slots and list entries must therefore keep the same order.
            display->itemIndex = static_cast<int>(k);
            display->OnOrderItemPressed.addUnique(eng::bind(this, &MiniEventOrder::OnRefundPressed));
        }
}

void MiniEventOrder::PlayAudio(const char* id) {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(id);
}

// ---- Drawing ----

void MiniEventOrder::SetOrderItemUI(int points, std::vector<OrderItemEntry> orderItems,
                                    const std::optional<std::string>& customerId, int orderIndex) {
    // Stored before the cooldown check, because the hurry tap and the end of a cooldown report
    // this index too.
    _cachedOrderIndex = orderIndex;
    // On the cooldown face the item list, the points and the drawing number stay as they were. The
    // drop area is switched off, so nothing can be served to a cooling card.
    if (_coolDownActive) {
        if (InterfaceButton* hurry = _hurryButton.get()) hurry->SetInteractable(true, false);
        ShowObject(_coolDownDisplayRoot, true);
        ShowObject(_normalOrderDisplayRoot, false);
        ToggleCollider(false);
        return;
    }
    ToggleCollider(true);
    ShowObject(_coolDownDisplayRoot, false);
    ShowObject(_normalOrderDisplayRoot, true);
    _orderItemDataList = std::move(orderItems);
    if (eng::RichLabel* label = _pointsLabel.get()) label->text = "+" + std::to_string(points);
    _cachedPointsValue = points;
    // The served state shows at once; the pictures follow, the newest drawing's only.
    for (std::size_t k = 0; k < _orderItemSlots.size(); ++k)
        if (MiniEventOrderItemDisplay* display = _orderItemSlots[k].get()) {
            // Slots beyond the list are hidden: with two items, slots 0 and 1 are shown and the
            // rest are not.
            const bool used = k < _orderItemDataList.size();
            display->sceneObject().setActive(used);
            if (used) display->SetCompleted(_orderItemDataList[k].second);
        }
    // The task gets its own copy of the list, as the member may be replaced while it waits.
    // Raising _drawing makes loads of earlier drawings stop at their next check.
    Quorrel::Awaiting::Forget(startTask(LoadPictures(_orderItemDataList, customerId, ++_drawing)));
}

// Loads the item pictures one after another and then the customer's. A picture that fails is
// logged and set as null, so the slot does not keep the picture of an earlier order.
eng::Task<> MiniEventOrder::LoadPictures(std::vector<OrderItemEntry> items,
                                         std::optional<std::string> customerId, std::uint32_t drawing) {
    if (_assetLoader == nullptr) co_return;
    for (std::size_t k = 0; k < items.size() && k < _orderItemSlots.size(); ++k) {
        const std::string name = Managers::IMiniEventWispSubmanager::TierName(items[k].first) + "_orderItem";
        std::shared_ptr<eng::Sprite> sprite;
        try {
            sprite = co_await _assetLoader->GetMiniEventOrderItemSprite(name, destroyToken());
        } catch (const eng::OperationCanceledException&) {
            // Cancellation must be caught ahead of the general handler. It is passed on and ends
            // the task instead of being logged as a failed picture.
            throw;
        } catch (const std::exception& error) {
            eng::logError("[MiniEventOrder] The picture " + name + " did not load: " + error.what());
        }
        // The card may have been drawn anew during the wait. Without this check a slow load would
        // put an old order's picture over the new one.
        if (drawing != _drawing) co_return;
        if (MiniEventOrderItemDisplay* display = _orderItemSlots[k].get())
            display->SetIcon(std::move(sprite));
    }
    // Without a customer id the task ends here and the customer images keep what they show.
    if (!customerId || customerId->empty()) co_return;
    std::shared_ptr<eng::Sprite> customer;
    try {
        customer = co_await _assetLoader->GetMiniEventOrderCustomerSprite(*customerId, destroyToken());
    } catch (const eng::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        eng::logError("[MiniEventOrder] The customer picture " + *customerId +
                      " did not load: " + error.what());
    }
    if (drawing != _drawing) co_return;
    // The shadow takes its copy first; the move on the next line empties the local pointer.
    if (eng::Image* shadow = _customerShadow.get()) shadow->sprite = customer;
    if (eng::Image* image = _customerImage.get()) image->sprite = std::move(customer);
}

// ---- Cooldown ----

int MiniEventOrder::FormatTimeLeft(std::int64_t seconds, char* buffer) {
    // Negative times count as 0. For 3725 s the parts are 1, 2 and 5, giving 01:02:05; for 90061 s
    // there is a day as well, giving 1.01:01:01. The buffer must hold 24 characters, and the
    // return value is the length without the terminator.
    seconds = std::max<std::int64_t>(0, seconds);
    const std::int64_t days = seconds / 86400;
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    const int secs = static_cast<int>(seconds % 60);
    if (days > 0) return std::snprintf(buffer, 24, "%" PRId64 ".%02d:%02d:%02d", days, hours, minutes, secs);
    return std::snprintf(buffer, 24, "%02d:%02d:%02d", hours, minutes, secs);
}

// A positive time keeps the card cooling and refreshes label and price. Zero or less ends the
// cooldown, and handleAnimation decides whether the card also plays its sequence.
void MiniEventOrder::UpdateTime(std::int64_t timeLeft, bool handleAnimation) {
    char text[24];
    if (timeLeft > 0) {
        _coolDownActive = true;
        // The seconds of a label's change only: the pass runs twice a second.
        if (timeLeft == _shownTimeLeft) return;
        _shownTimeLeft = timeLeft;
        // The price is worked out from a fifth of the time, rounded up: 3600 s gives 720 and 3601
        // s gives 721. The cap keeps the result within 32 bits.
        const auto fifth = static_cast<std::int32_t>(std::min<std::int64_t>((timeLeft + 4) / 5, INT32_MAX));
        const int cost = _playerInventory != nullptr ? _playerInventory->CalcHCForSeconds(fifth) : 0;
        // The label is also rewritten when the button shows another price than the cached one, so
        // a price changed elsewhere is corrected.
        if (cost != _currentHurryCost ||
            (_hurryButton.get() != nullptr && _hurryButton->PriceValue() != cost)) {
            _currentHurryCost = cost;
            if (InterfaceButton* hurry = _hurryButton.get()) hurry->SetCostLabel(cost);
        }
        const int length = FormatTimeLeft(timeLeft, text);
        if (eng::RichLabel* label = _coolDownTimeLabel.get())
            label->text.assign(text, static_cast<std::size_t>(length));
        return;
    }
    // Cleared before the action is raised, so a handler that redraws the card at once gets the
    // order face.
    _coolDownActive = false;
    // No positive time equals -1, so the first second of the next cooldown is always drawn.
    _shownTimeLeft = -1;
    OnCooldownHurriedAction(_cachedOrderIndex);
    const int length = FormatTimeLeft(0, text);
    if (eng::RichLabel* label = _coolDownTimeLabel.get())
        label->text.assign(text, static_cast<std::size_t>(length));
    if (handleAnimation) RunCompletionSequence();
}

// ---- The shared sequence ----

void MiniEventOrder::SetRootScale(float scale) {
    if (eng::SceneObject* root = _displayRoot.get()) root->transform().setLocalScale({scale, scale, scale});
}

// Swells the root from 1 to ROOT_SCALAR, then shrinks it to zero and goes on in OnShrunk. Each
// step starts the next from its callback and stores it in _sequenceStep, so that one handle is
// enough to stop the chain wherever it stands.
void MiniEventOrder::RunCompletionSequence() {
    // A new sequence replaces a running one (not the rays beside it); its one-time handlers wait for the
    // new zero size.
    if (_sequenceStep.valid()) stopRoutine(_sequenceStep);
    _sequenceRunning = true;
    const eng::Vector3 one{1.0f, 1.0f, 1.0f};
    const eng::Vector3 peak{ROOT_SCALAR, ROOT_SCALAR, ROOT_SCALAR};
    _sequenceStep = startRoutine(CoroutineUtils::ScaleTransform(
        _displayRoot, ROOT_FADE_UP, one, peak,
        [this, peak] {
            _sequenceStep = startRoutine(CoroutineUtils::ScaleTransform(
                _displayRoot, ROOT_FADE_OUT, peak, eng::Vector3{}, [this] { OnShrunk(); },
                &Easing::Sinusoidal::Out));
        },
        &Easing::Sinusoidal::In));
}

// Runs at zero size, when the card's content can change unseen. It queues the restoring step, then
// tells the listeners where the card is and how many points it was worth.
void MiniEventOrder::OnShrunk() {
    // The flag is read now and not at the start of the sequence, so ReRollConfirm may set it after
    // starting the sequence.
    const float pause = _coolDownActive ? COOLDOWN_FADE_DELAY : ROOT_FADE_DELAY;
    // Queued before the listeners run. A listener that starts a new sequence or disables the card
    // thus finds this step in _sequenceStep and stops it.
    _sequenceStep = startRoutine(CoroutineUtils::DelayAction(pause, [this] {
        _sequenceStep = startRoutine(CoroutineUtils::ScaleTransform(
            _displayRoot, ROOT_FADE_RESTORE, eng::Vector3{}, eng::Vector3{1.0f, 1.0f, 1.0f},
            [this] { _sequenceRunning = false; }, &Easing::Sinusoidal::In));
    }));
    const eng::Vector3 at = sceneObject().transform().position();
    const int points = _cachedPointsValue;
    OnScaledDown(at, points);
    // The list is swapped out before the calls. A handler that adds another one neither disturbs
    // this loop nor gets it called before the next zero size.
    std::vector<ScaledDownHandler> once;
    once.swap(_scaledDownOnce);
    for (const ScaledDownHandler& handler : once)
        if (handler) handler(at, points);
}

// The handler is called a single time, at the next zero size. If the card is disabled first, it is
// dropped without a call.
void MiniEventOrder::AddScaledDownOnce(ScaledDownHandler handler) {
    _scaledDownOnce.push_back(std::move(handler));
}

// The rays start to fade in after 0.7 s and are full at 0.9 s. The second delay counts from the
// start of that fade, so they fade out from 2.4 s to 2.6 s. These routines run beside the sequence
// and only onDisable stops them.
void MiniEventOrder::HandleOrderComplete() {
    // A finished order must take no further drops while its animation plays.
    ToggleCollider(false);
    startRoutine(CoroutineUtils::DelayAction(0.7f, [this] {
        startRoutine(CoroutineUtils::FadeImage(_rays, 0.2f, 1.0f, {}, &Easing::Sinusoidal::In));
        startRoutine(CoroutineUtils::DelayAction(1.7f, [this] {
            startRoutine(CoroutineUtils::FadeImage(_rays, 0.2f, 0.0f, {}, &Easing::Sinusoidal::Out));
        }));
    }));
    RunCompletionSequence();
    for (const auto& held : _orderItemSlots)
        if (MiniEventOrderItemDisplay* display = held.get()) display->DisableRefundButton();
}

void MiniEventOrder::FireCompletedParticles() {
    PlayAudio("WispEvent/Order_Complete");
    MiniEventOrderItemDisplay::ReplayBurst(sparkles);
}

// The index is compared with the item's tier and is not a position in the list. The sound plays
// even if no entry matches.
void MiniEventOrder::FireParticlesAtOrderItem(int index) {
    PlayAudio("WispEvent/Order_Serve");
    // Searches from the end for a served entry of that tier. With tiers 2 served, 3 served and 2
    // unserved, index 2 skips the last two entries and plays the effect in slot 0.
    for (std::size_t k = _orderItemDataList.size(); k-- > 0;) {
        const auto& [tier, served] = _orderItemDataList[k];
        if (tier != index || !served) continue;
        if (k < _orderItemSlots.size())
            if (MiniEventOrderItemDisplay* display = _orderItemSlots[k].get()) display->HandleItemFilled();
        return;
    }
}

// ---- Taps ----

void MiniEventOrder::OnRefundPressed(int display) {
    // The slot number comes from the display, while the list may be shorter than the row of slots,
    // so it is checked before use.
    if (display < 0 || static_cast<std::size_t>(display) >= _orderItemDataList.size()) return;
    const auto& [tier, served] = _orderItemDataList[static_cast<std::size_t>(display)];
    // Only a served item can be refunded. The manager is told the order and the tier, not the
    // slot.
    if (!served || _wispEventManager == nullptr) return;
    _wispEventManager->RefundOrderItem(_cachedOrderIndex, tier);
}

// The tap only asks: nothing about the order changes until the dialog's callback runs
// ReRollConfirm. Without a localisation provider the key and the hours stand in for the text.
void MiniEventOrder::HandleOnReRollPressed() {
    if (_dialogManager != nullptr) {
        const std::string hours = std::to_string(Constants::VerrinConstants::MiniEventOrderCooldownHours);
        const std::string text = _localisationProvider != nullptr
                                     ? _localisationProvider->GetString("MINI_EVENT_REROLL_TEXT", {hours})
                                     : "MINI_EVENT_REROLL_TEXT " + hours;
        // The dialog may still be open when the card is gone, so its callback tests the reference.
        const eng::Ref<MiniEventOrder> self(this);
        _dialogManager->OpenBasicDialog(
            text,
            [self] {
                if (MiniEventOrder* card = self.get()) card->ReRollConfirm();
            },
            nullptr, nullptr);
    }
    PlayAudio("GUI/Button_Activate");
}

void MiniEventOrder::ReRollConfirm() {
    OnReRollPressedAction(_cachedOrderIndex);
    RunCompletionSequence();
    // Set here without waiting for UpdateTime, so that OnShrunk picks the cooldown's pause and a
    // following SetOrderItemUI draws the cooldown face.
    _coolDownActive = true;
}

void MiniEventOrder::OnHurryPressed() {
    // The catcher may be the layer's shared button, so this card's handler is removed as well as
    // the button hidden. It happens before HurryConfirm, so it holds whichever way that returns.
    if (eng::Button* catcher = _spendProtectionPanel.get()) {
        catcher->onClick.clear();
        catcher->sceneObject().setActive(false);
    }
    HurryConfirm();
    if (InterfaceButton* hurry = _hurryButton.get()) hurry->SetInteractable(false, false);
}

// Nothing is charged until the inventory, the running cooldown and the balance have been checked,
// in this order.
void MiniEventOrder::HurryConfirm() {
    if (_playerInventory == nullptr) return;
    // A cooldown that ended meanwhile is not paid for.
    if (_wispEventManager != nullptr) {
        const Data::MiniEventCustomerOrder* order =
            _wispEventManager->GetCustomerOrderDataItem(_cachedOrderIndex);
        // A time stamp of 0 is taken as no running cooldown, and a missing order is treated the
        // same way.
        if (order == nullptr || order->TimeStamp == 0) return;
    }
    // A balance equal to the price is enough: with a cost of 12, 12 passes and 11 opens the
    // purchase dialog.
    if (_playerInventory->GetHC() < _currentHurryCost) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // The charge and, through the page's handler, the cooldown's end in one call.
    _playerInventory->ModifyHC(-_currentHurryCost, HurryReason, 1);
    OnCooldownHurriedAction(_cachedOrderIndex);
    _coolDownActive = true;
    RunCompletionSequence();
}

// ---- Drop area and tutorial help ----

eng::Rect MiniEventOrder::GetBounds() const {
    // Without a drop area the result is an empty rectangle, so callers need no null test.
    const eng::BoxShape2* area = _boxCollider.get();
    return area != nullptr ? area->worldBounds() : eng::Rect{};
}

// The edges belong to the area: with bounds from -1.3 to 1.3, x = 1.3 is taken and 1.31 is not. A
// switched-off area takes nothing, which is how cooling and completed cards refuse drops.
bool MiniEventOrder::TakesDropAt(eng::Vector2 world) const {
    const eng::BoxShape2* area = _boxCollider.get();
    if (area == nullptr || !area->enabled()) return false;
    const eng::Rect bounds = area->worldBounds();
    return world.x >= bounds.x && world.x <= bounds.xMax() && world.y >= bounds.y && world.y <= bounds.yMax();
}

void MiniEventOrder::ToggleCollider(bool toggle) {
    if (eng::BoxShape2* area = _boxCollider.get()) area->setEnabled(toggle);
}

bool MiniEventOrder::ColliderEnabled() const {
    const eng::BoxShape2* area = _boxCollider.get();
    return area != nullptr && area->enabled();
}

// Hides the whole button and does not merely make it unresponsive.
void MiniEventOrder::ToggleReRollFunctionality(bool toggle) {
    ShowObjectOf(_reRollButton, toggle);
}

// Meant to be paired with DelayRestoreScale, since nothing here brings the card back.
void MiniEventOrder::SetScaleNonVisible() {
    SetRootScale(0.0f);
}

// Waits 2.8 s and then grows the root from zero, whatever its scale was before. The routine is not
// kept in _sequenceStep, so a new sequence does not stop it, but disabling the card does.
void MiniEventOrder::DelayRestoreScale() {
    startRoutine(CoroutineUtils::DelayAction(2.8f, [this] {
        startRoutine(CoroutineUtils::ScaleTransform(_displayRoot, ROOT_FADE_RESTORE, eng::Vector3{},
                                                    eng::Vector3{1.0f, 1.0f, 1.0f}, {},
                                                    &Easing::Sinusoidal::In));
    }));
}

// Stopped routines leave scale and alpha wherever they were, so the resting values are set by
// hand.
void MiniEventOrder::onDisable() {
    stopAllRoutines();
    // The old handle is dropped so that the next sequence does not try to stop a routine that is
    // already gone.
    _sequenceStep = eng::RoutineHandle();
    _sequenceRunning = false;
    // The sequence they waited for will not reach its zero size.
    _scaledDownOnce.clear();
    if (eng::Image* rays = _rays.get()) rays->color.a = 0.0f;
    ToggleCollider(true);
    // A card disabled while shrunk would otherwise still be invisible when it is shown again.
    SetRootScale(1.0f);
    if (Particles::UIParticles* burst = sparkles.get()) burst->sceneObject().setActive(false);
}

}  // namespace VerrinGamePlatform::UI
