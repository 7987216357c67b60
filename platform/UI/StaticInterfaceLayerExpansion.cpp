// The panel of a covered expansion, which sells its chops and keeps the chop price and the button's state
// in step with the player's currency while it is open, and the HC entity's (the glowbug's) panel.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Delegate.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/StatusPanelSlots.h"

namespace VerrinGamePlatform::UI {

namespace {

using Managers::MessageIDs;
using Managers::MessagePost;
using Slots = StatusPanelSlots;
using CurrencyChanged = eng::Delegate<std::string, int>;

// The two chop buttons sit at fixed places in the panel: the SC chop in slot 0, the HC chop in
// slot 1. OpenExpansion and UpdateChopButtons both find them through these indexes, so they must
// follow the button order of the panel.
constexpr std::size_t SC_CHOP_SLOT = 0;
constexpr std::size_t HC_CHOP_SLOT = 1;

// The stop handlers the expansion panel's openings add to its disabled action: every listener of the
// openings since the last disable leaves the currency bus when the panel goes. One object per panel, so
// repeated openings do not nest their handlers.
struct StopListeningToCurrency {
    // The panel's own disabled handler from before the first opening. It runs ahead of the
    // unlistening at each disable and may be empty.
    std::function<void()> before;
    // Held through a shared pointer so that copies of this handler work on one list, and so that
    // the const call operator can still empty it.
    std::shared_ptr<std::vector<CurrencyChanged>> listeners = std::make_shared<std::vector<CurrencyChanged>>();

    void operator()() const {
        if (before) before();
        // The list is taken out and emptied before the first Unlisten, so a second disable finds
        // nothing to remove, and an opening that follows starts from an empty list.
        const std::vector<CurrencyChanged> stopping = std::move(*listeners);
        listeners->clear();
        for (const CurrencyChanged& listener : stopping)
            MessagePost<std::string, int>::Instance().Unlisten(MessageIDs::OnCurrencyChanged, listener);
    }
};

// Looks inside the panel's disabled action for a handler added by an earlier opening. If it is
// there, the listener just joins its list; otherwise the current action is wrapped. Three openings
// in a row thus give one handler with three listeners, not three handlers around each other.
void AddStopHandler(EntityStatusLayerTemplate& panel, const CurrencyChanged& listener) {
    if (auto* stops = panel.OnBecomeDisabled.target<StopListeningToCurrency>()) {
        stops->listeners->push_back(listener);
        return;
    }
    StopListeningToCurrency stops;
    // The old action must be moved into the wrapper before the wrapper takes its place below, or
    // it would be lost.
    stops.before = std::move(panel.OnBecomeDisabled);
    stops.listeners->push_back(listener);
    panel.OnBecomeDisabled = std::move(stops);
}

// The HC entity's buttons and their outer labels' keys.
constexpr const char* HC_SLOT_KEYS[] = {"MOVE", "INFO", "DISCOUNT", "HARVEST_ALL"};

}  // namespace

// ---- Expansion ----

eng::Task<> StaticInterfaceLayer::OpenExpansionStatus(GameEntity& owner, Action button0,
                                                      ChopAffordCheck checkIfCanAfford, int perchSlots,
                                                      std::optional<std::string> slotKey) {
    // The one-button form passes an empty second action and check and false for twoButtons. The
    // owner travels as a Ref, since the coroutine can outlive this call and must notice when the
    // entity is gone.
    return startTask(OpenExpansion(eng::Ref<GameEntity>(&owner), std::move(button0), std::move(checkIfCanAfford), {},
                                   {}, false, perchSlots, std::move(slotKey)));
}

eng::Task<> StaticInterfaceLayer::OpenExpansionStatus(GameEntity& owner, Action button0,
                                                      ChopAffordCheck checkIfCanAffordSC, Action button1,
                                                      ChopAffordCheck checkIfCanAffordHC, int perchSlots,
                                                      std::optional<std::string> slotKey) {
    // The two-button form runs the same coroutine as the one-button form, with the HC action and
    // check filled in and twoButtons true.
    return startTask(OpenExpansion(eng::Ref<GameEntity>(&owner), std::move(button0), std::move(checkIfCanAffordSC),
                                   std::move(button1), std::move(checkIfCanAffordHC), true, perchSlots,
                                   std::move(slotKey)));
}

// Waits for the panel's turn, attaches the buttons, writes texts and prices, then subscribes to
// currency changes until the panel is disabled. The actions and checks are taken by value because
// they must survive the wait.
eng::Task<> StaticInterfaceLayer::OpenExpansion(eng::Ref<GameEntity> owner, Action button0, ChopAffordCheck checkSC,
                                                Action button1, ChopAffordCheck checkHC, bool twoButtons,
                                                int perchSlots, std::optional<std::string> slotKey) {
    const eng::Ref<eng::SceneObject> layer(_entityStatusExpasion.get());
    if (!layer || !owner) co_return;
    // Layer and owner are tested again after the wait, since either may have gone while the
    // coroutine was suspended. The wait's own result comes first: false ends the opening.
    if (!co_await AwaitStatusPanelOut(*layer.get(), *owner.get()) || !layer || !owner) co_return;
    // With one button, the HC action and check are emptied, so slot 1 gets no action and
    // UpdateChopButtons passes over it.
    if (!twoButtons) {
        button1 = nullptr;
        checkHC = nullptr;
    }
    // A copy, because button1 is moved into the attach call while the spend protection below needs
    // the same action again.
    Action hcChop = button1;
    EntityStatusLayerTemplate* panel =
        AttachButtonsToStatusPanelAndQueue(*layer.get(), *owner.get(), std::move(button0), std::move(button1), {}, {});
    if (panel == nullptr) co_return;
    if (twoButtons)
        if (InterfaceButton* hc = Slots::Slot(*panel, HC_CHOP_SLOT)) SetUpSpendProtection(std::move(hcChop), *hc);
    // The perch row shows just when the expansion brings perches: 3 shows it, 0 hides it. The
    // label is written in both cases.
    if (eng::SceneObject* perches = panel->expansionContainer.get()) perches->setActive(perchSlots > 0);
    Slots::SetText(panel->expansionLabel, TextFormat("ADD_PERCHES_EXPANSION", std::to_string(perchSlots)));
    // The slot key is itself a localisation key: it is translated first, and the result is put
    // into the EXPANSION_CLEAR text. Without a key the description is left as it was.
    if (slotKey) Slots::SetText(panel->description, TextFormat("EXPANSION_CLEAR", Text(*slotKey)));
    if (_localisationProvider != nullptr && _localisationProvider->ContainsString("EXPANSION_FOLIAGE"))
        Slots::SetText(panel->title, _localisationProvider->GetString("EXPANSION_FOLIAGE"));

    // A change of 0 counts as no spend, so this first call shows the current prices and sets the
    // SC button from canPay before any currency message arrives.
    UpdateChopButtons(*panel, checkSC, checkHC, 0);
    // The listener stays on the bus after this call has returned, so it holds Refs to the root and
    // the panel and looks both up again at each message.
    const eng::Ref<StaticInterfaceLayer> self(this);
    const eng::Ref<EntityStatusLayerTemplate> held(panel);
    // The check belongs to the expansion: it is asked only while the expansion is there.
    const CurrencyChanged listener = [self, held, owner, checkSC, checkHC](const std::string&, int change) {
        StaticInterfaceLayer* root = self.get();
        EntityStatusLayerTemplate* shown = held.get();
        if (root != nullptr && shown != nullptr && owner) root->UpdateChopButtons(*shown, checkSC, checkHC, change);
    };
    // Each Listen is paired with a stop handler that gets the same delegate. Without the pair, the
    // listener would stay on the bus after the panel closes and another would join it at the next
    // opening.
    MessagePost<std::string, int>::Instance().Listen(MessageIDs::OnCurrencyChanged, listener);
    AddStopHandler(*panel, listener);
    // Sent last, when buttons, texts and listener are in place. An opening that ends early sends
    // nothing.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityStatusOpen, layer.get()->name());
}

// Asks each check for fresh prices and writes them to its button; a missing button or an empty
// check is passed over. Take price 100, buffed 80, next 150 and next buffed 120: a change of -80
// shows 120 with 150, while a change of 0 or more shows 80 with 100.
void StaticInterfaceLayer::UpdateChopButtons(EntityStatusLayerTemplate& panel, const ChopAffordCheck& checkSC,
                                             const ChopAffordCheck& checkHC, int change) {
    if (InterfaceButton* sc = Slots::Slot(panel, SC_CHOP_SLOT); sc != nullptr && checkSC) {
        const auto [price, buffedPrice, canPay, nextPrice, nextBuffedPrice] = checkSC();
        if (change < 0) {
            // The chop just paid: its successor's price shows before the chop counter moves on.
            sc->SetCostLabel(nextBuffedPrice, nextPrice);
            // After a spend the button can only be switched off here. Switching it on again is
            // left to a call with a change of zero or more, which goes by canPay.
            if (_playerInventory != nullptr && _playerInventory->GetSC() < buffedPrice) sc->SetInteractable(false);
        } else {
            sc->SetInteractable(canPay);
            sc->SetCostLabel(buffedPrice, price);
        }
    }
    // The HC button gets its price labels only. Its interactable state is left alone, whatever
    // canPay says.
    if (InterfaceButton* hc = Slots::Slot(panel, HC_CHOP_SLOT); hc != nullptr && checkHC) {
        const auto [price, buffedPrice, canPay, nextPrice, nextBuffedPrice] = checkHC();
        if (change < 0)
            hc->SetCostLabel(nextBuffedPrice, nextPrice);
        else
            hc->SetCostLabel(buffedPrice, price);
    }
}

// ---- HC entity ----

void StaticInterfaceLayer::OpenHCStatus(GameEntity& owner, const std::string& title, const std::string& description,
                                        Action button0, Action button1, Action button2, bool canMove,
                                        bool discountViewed, Action button3) {
    eng::SceneObject* layer = _entityStatusHC.get();
    if (layer == nullptr) return;
    // The layer is queued before its template is looked up, so a layer without a template is still
    // queued but gets no buttons or texts.
    SetQueuedLayer(layer, std::nullopt, &owner);
    EntityStatusLayerTemplate* panel = Slots::TemplateOf(*layer);
    if (panel == nullptr) return;
    // The position in this array is the slot index and also the index into HC_SLOT_KEYS, so the
    // two must keep the same order and length.
    Action actions[] = {std::move(button0), std::move(button1), std::move(button2), std::move(button3)};
    const eng::Ref<StaticInterfaceLayer> self(this);
    for (std::size_t i = 0; i < std::size(actions); ++i) {
        InterfaceButton* button = Slots::Slot(*panel, i);
        if (button == nullptr) continue;
        // Read before the action is moved into the click handler below, since a moved-from action
        // no longer tells whether one was given.
        const bool given = static_cast<bool>(actions[i]);
        button->sceneObject().setActive(given);
        // Slot 0 follows canMove instead of the presence of an action: with an action and canMove
        // false, the button is visible but cannot be pressed.
        button->SetInteractable(i == 0 ? canMove : given);
        button->SetExternalLabel(Text(HC_SLOT_KEYS[i]));
        Slots::ReplaceClick(*button, std::move(actions[i]), [self] {
            if (StaticInterfaceLayer* root = self.get()) root->PlayGenericButtonAudio();
        });
    }
    // The badge in slot 2 draws attention to the discount until it has been viewed.
    if (InterfaceButton* discount = Slots::Slot(*panel, 2))
        if (eng::SceneObject* badge = discount->attentionContainer.get()) badge->setActive(!discountViewed);
    Slots::SetText(panel->title, title);
    Slots::SetText(panel->description, description);
}

}  // namespace VerrinGamePlatform::UI
