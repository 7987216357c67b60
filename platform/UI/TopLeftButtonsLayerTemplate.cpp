/*
 * Drives the corner of the screen that holds the currency counters and the buttons for settings,
 * shelf, mini event, shop offer, visitor and creatures. Init hands over the services and
 * ManualStart, which needs them and the filled hooks, shows the first state and subscribes to
 * changes. From then on a signal leads to a Refresh method that reads the current state again
 * through the hooks and rewrites button, label and visibility together. The _hidden flag, set
 * while a menu is open, is shared by those refreshes. New offers and visitors are introduced after
 * a delay, and a press on their button cancels the waiting introduction.
 */
#include "platform/UI/TopLeftButtonsLayerTemplate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Delegate.h"
#include "engine/Text/Format.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform-server/IPlatformServer.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/ShopOfferBucket.h"
#include "platform/Data/ShopOfferItem.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopRightItemsContainer.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using Data::MiniEventType;
using Quorrel::Extensions::StringExtensions;

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// The default layout's rows.
constexpr float TopLeftRowWidth = 360.0f;
constexpr float TopLeftRowHeight = 110.0f;

// An unset or freed object is skipped, so a layout may leave out parts and the callers need no
// checks.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

void SetText(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* shown = label.get()) shown->text = text;
}

// The button's click listeners replaced by the one action; none leaves it without.
void Rebind(const eng::Ref<eng::Button>& button, std::function<void()> action) {
    eng::Button* pressed = button.get();
    if (pressed == nullptr) return;
    // The refreshes bind again each time they run; without the clearing, one press would run the
    // handler once for each refresh so far.
    pressed->onClick.clear();
    if (action) pressed->onClick.add(std::move(action));
}

// Maps the configuration's easing names to the engine's. Unset and Linear leave the switch and
// share the final return, which also catches a value outside the enum. A new enumerator needs its
// own case here, or it plays as linear.
eng::Ease EngineEase(Configuration::Ease ease) {
    using E = Configuration::Ease;
    switch (ease) {
        case E::InSine: return eng::Ease::InSine;
        case E::OutSine: return eng::Ease::OutSine;
        case E::InOutSine: return eng::Ease::InOutSine;
        case E::InQuad: return eng::Ease::InQuad;
        case E::OutQuad: return eng::Ease::OutQuad;
        case E::InOutQuad: return eng::Ease::InOutQuad;
        case E::InCubic: return eng::Ease::InCubic;
        case E::OutCubic: return eng::Ease::OutCubic;
        case E::InOutCubic: return eng::Ease::InOutCubic;
        case E::InQuart: return eng::Ease::InQuart;
        case E::OutQuart: return eng::Ease::OutQuart;
        case E::InOutQuart: return eng::Ease::InOutQuart;
        case E::InBack: return eng::Ease::InBack;
        case E::OutBack: return eng::Ease::OutBack;
        case E::InOutBack: return eng::Ease::InOutBack;
        case E::Unset:
        case E::Linear: break;
    }
    return eng::Ease::Linear;
}

}  // namespace

void TopLeftButtonsLayerTemplate::Init(VGPGameConfiguration* gameConfiguration, PlayerInventory& playerInventory,
                                       IMiniEventManager* miniEventManager, StaticInterfaceLayer& interfaceLayer,
                                       IAudioController* audioController,
                                       CreatureContainerTemplate::Factory* creatureIconFactory,
                                       MiscManager* miscManager, AssetLoader* assetLoader,
                                       IPlatformServer* platformServer, ILocalisationProvider* localisationProvider,
                                       TopRightItemsContainer* topRightItemsContainer, Reference* reference) {
    // The layer keeps plain pointers and owns none of these services, so they have to outlive it
    // or, as with the platform server, be let go through Dispose. Those passed as pointers may be
    // null and are tested where they are used.
    _gameConfiguration = gameConfiguration;
    // A null _playerInventory is how ManualStart tells that Init has not run.
    _playerInventory = &playerInventory;
    _miniEventManager = miniEventManager;
    _interfaceLayer = &interfaceLayer;
    _audioController = audioController;
    _creatureIconFactory = creatureIconFactory;
    _miscManager = miscManager;
    _assetLoader = assetLoader;
    _platformServer = platformServer;
    _localisationProvider = localisationProvider;
    _topRightItemsContainer = topRightItemsContainer;
    _reference = reference;
    // Made enabled before it was given the root: it listens from now.
    if (isActiveAndEnabled()) ListenToMenus();
    // The shelf can be pressed only on a network with the server online.
    if (eng::Button* shelf = ShelfButton.get())
        shelf->interactable = _platformServer != nullptr && _platformServer->IsDeviceConnectedToANetwork() &&
                              _platformServer->IsOnline();
}

// Wraps a member function as a click action. It holds a handle instead of this, so a button that
// outlives the layer does nothing when pressed.
std::function<void()> TopLeftButtonsLayerTemplate::Bound(void (TopLeftButtonsLayerTemplate::*handler)()) {
    const eng::Ref<TopLeftButtonsLayerTemplate> self(*this);
    return [self, handler] {
        if (TopLeftButtonsLayerTemplate* layer = self.get()) (layer->*handler)();
    };
}

// ---- Start ----

void TopLeftButtonsLayerTemplate::ManualStart(ActionsByName debugTable, StringSource getUserID,
                                              StringSource getBuildInfo) {
    if (_playerInventory == nullptr) {
        eng::logError("[TopLeftButtonsTemplate] Not injected: the layer does not start");
        return;
    }
    // A start again (a restart's fresh rule holders) replaces the earlier subscriptions.
    _connections.clear();
    // The starting totals are written straight to the labels, without counting up. They also
    // become the figures from which the first change will count.
    _sc.last = _playerInventory->GetSC();
    _hc.last = _playerInventory->GetHC();
    SetText(SCLabel, StringExtensions::AddCommasToNumber(static_cast<long>(_sc.last)));
    SetText(HCLabel, StringExtensions::AddCommasToNumber(static_cast<long>(_hc.last)));
    // The resting scale for the pop of both counters. It is read here, before this start has set
    // off a pop, because a scale read in the middle of one would be too large and would then be
    // kept.
    if (eng::RichLabel* label = SCLabel.get()) _cachedSCScale = label->sceneObject().transform().localScale();
    // Bound on the layer's handle and held by the inventory, so these two are not among
    // _connections.
    _playerInventory->AddOnSetSCEvent(eng::bind(this, &TopLeftButtonsLayerTemplate::OnSCSet));
    _playerInventory->AddOnSetHCEvent(eng::bind(this, &TopLeftButtonsLayerTemplate::OnHCSet));
    ReportCounters();

    // Must come before the refreshes below, since each of them reads the flag to decide whether
    // its container shows.
    _hidden = false;
    RefreshMiniEventIcon();
    // The pattern for the groups below: show the present state first, then follow the changes. A
    // null signal means that nothing announces that change, and the group keeps the state shown
    // here. The hooks have to be filled before this call, as a signal set later is not picked up.
    if (MiniEventHooks& events = hooks.miniEvent; events.OnMiniEventStarted != nullptr)
        _connections.push_back(events.OnMiniEventStarted->connect([this](bool) {
            RefreshMiniEventIcon();
            Show(MinieventAttentionBadge, true);
        }));
    if (hooks.miniEvent.OnMiniEventEnded != nullptr)
        _connections.push_back(hooks.miniEvent.OnMiniEventEnded->connect([this] { RefreshMiniEventIcon(); }));
    // The mini event's label is rewritten on this signal and not in onUpdate, unlike the labels of
    // the offer and the visitor.
    if (hooks.miniEvent.OnMiniEventTimeUpdated != nullptr)
        _connections.push_back(hooks.miniEvent.OnMiniEventTimeUpdated->connect([this] { RefreshMiniEventLabel(); }));

    RefreshShopOfferIcon();
    if (hooks.shopOffer.OnShopOfferStarted != nullptr)
        _connections.push_back(hooks.shopOffer.OnShopOfferStarted->connect([this] { HandleShopOfferStarted(); }));
    if (hooks.shopOffer.OnShopOfferEnded != nullptr)
        _connections.push_back(hooks.shopOffer.OnShopOfferEnded->connect([this] { HandleShopOfferEnded(); }));

    RefreshVisitingEntityIcon();
    if (hooks.visitor.OnVisitorCreated != nullptr)
        _connections.push_back(hooks.visitor.OnVisitorCreated->connect(
            [this](const std::string& speciesID) { HandleVisitorCreated(speciesID); }));
    if (hooks.visitor.OnVisitorDestroyed != nullptr)
        _connections.push_back(hooks.visitor.OnVisitorDestroyed->connect(
            [this](const std::string& speciesID) { HandleVisitorDestroyed(speciesID); }));

    RefreshCreatureIcons();
    if (hooks.creatures.OnCreaturesChange != nullptr)
        _connections.push_back(hooks.creatures.OnCreaturesChange->connect([this] { RefreshCreatureIcons(); }));
    if (hooks.creatures.OnCreatureIcon != nullptr)
        _connections.push_back(hooks.creatures.OnCreatureIcon->connect(
            [this](const std::string& creatureID) { HandleOnCreatureIcon(creatureID); }));

    RefreshSettingsAttention();
    if (hooks.support.UnreadSupportReplyChanged != nullptr)
        _connections.push_back(hooks.support.UnreadSupportReplyChanged->connect([this] { RefreshSettingsAttention(); }));

    // Kept for SettingsPressed, which passes the three on each time the settings are opened.
    _debugTable = std::move(debugTable);
    _getUserID = std::move(getUserID);
    _getBuildInfo = std::move(getBuildInfo);

    // The callback runs only while the layer lives: it holds a handle.
    if (hooks.news.SetOnCheckNewNewsFinished) {
        const eng::Ref<TopLeftButtonsLayerTemplate> self(*this);
        hooks.news.SetOnCheckNewNewsFinished([self] {
            if (TopLeftButtonsLayerTemplate* layer = self.get()) layer->EvaluateShelfAttention();
        });
    }

    // With a high enough score the shelf is opened at once and no score listener is needed.
    // Otherwise it is hidden, and each score change is tested until one reaches the threshold; the
    // listener then disconnects itself, so the unlocking work is not repeated with later points.
    if (!TryUnlockShelf(_playerInventory->GetPlayerScore())) {
        Show(ShelfContainer, false);
        _scoreConnection = _playerInventory->OnScoreChange.connect([this](std::int32_t score) {
            if (TryUnlockShelf(score)) _scoreConnection.disconnect();
        });
    }

    // In the alternate layout the shelf and the settings move over to the container on the right.
    // The handles still refer to the same objects, so the code that shows and hides them works
    // unchanged.
    if (_enableAlternateLayout && _topRightItemsContainer != nullptr) {
        if (eng::SceneObject* shelf = ShelfContainer.get()) _topRightItemsContainer->SetButtonToContainer(*shelf, true);
        if (eng::SceneObject* settings = SettingsContainer.get())
            _topRightItemsContainer->SetButtonToContainer(*settings, true);
    }

    // The flag keeps a second start from subscribing twice, and tells Dispose whether there is a
    // subscription to end.
    if (_platformServer != nullptr && !_subscribedOnline) {
        _platformServer->Subscribe(this);
        _subscribedOnline = true;
    }
    // UpdateTicks reads this flag. The calls made by the refreshes above came too early on a first
    // start and left ticking off, so it is called once more now.
    _started = true;
    UpdateTicks();
}

// ---- Time left ----

void TopLeftButtonsLayerTemplate::EnsureSuffixes() {
    // The words are looked up when the first text is needed and then reused, because the ticking
    // labels are rebuilt each frame.
    if (_suffixesRead) return;
    _suffixesRead = true;
    _day = Text("DAY");
    _days = Text("DAYS");
    _hour = Text("HOUR");
    _hours = Text("HOURS");
    _minute = Text("MINUTE");
    _minutes = Text("MINUTES");
    _seconds = Text("SECONDS");
    _lastDay = Text("LAST_DAY");
    _nearlyFinished = Text("NEARLY_FINISHED");
    _leaving = Text("LEAVING");
}

// Gives the largest unit that is not zero, as a number and a word: 7200 s with hours allowed reads
// 2 and the plural for hours. The flags cut the scale short. Without showHours anything under a
// day is _lastDay, and without showMinutes anything under an hour is _nearlyFinished. The last
// seconds also read _nearlyFinished.
std::string TopLeftButtonsLayerTemplate::TimeLeftText(double secondsLeft, bool showHours, bool showMinutes) {
    EnsureSuffixes();
    // A time already past counts as zero, and fractions are dropped: -1 becomes 0 and 59.9 becomes
    // 59.
    const auto total = static_cast<std::int64_t>(std::floor(std::max(0.0, secondsLeft)));
    const std::int64_t days = total / SecondsPerDay;
    // Each unit is taken from what the larger one leaves over. For 93784 s that is 1 day, 2 hours,
    // 3 minutes and 4 seconds.
    const std::int64_t hours = total % SecondsPerDay / 3600;
    const std::int64_t minutes = total % 3600 / 60;
    const std::int64_t seconds = total % 60;
    auto number = [](std::int64_t n, const std::string& one, const std::string& many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (days >= 1) return number(days, _day, _days);
    if (!showHours) return _lastDay;
    if (hours >= 1) return number(hours, _hour, _hours);
    if (!showMinutes) return _nearlyFinished;
    if (minutes >= 1) return number(minutes, _minute, _minutes);
    // From 6 s upwards the number is shown, always with the plural word; from 5 s down the text
    // turns to _nearlyFinished.
    if (seconds >= 6) return number(seconds, _seconds, _seconds);
    return _nearlyFinished;
}

void TopLeftButtonsLayerTemplate::SetTimeLeftText(eng::RichLabel& label, double secondsLeft, bool showHours,
                                                  bool showMinutes) {
    label.text = TimeLeftText(secondsLeft, showHours, showMinutes);
}

// Without a localisation provider the key itself is shown, so the label is still filled.
std::string TopLeftButtonsLayerTemplate::Text(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

// ---- Counters ----

void TopLeftButtonsLayerTemplate::OnSCSet(std::int64_t value) {
    // The count starts from _sc.last, so the new value may be stored only after the count has been
    // started. While the layer is inactive no count runs, yet the value is stored, and the next
    // count begins from it.
    IncrementCurrencyToValue(Currency::SC);
    _sc.last = value;
}

void TopLeftButtonsLayerTemplate::OnHCSet(std::int64_t value) {
    IncrementCurrencyToValue(Currency::HC);
    _hc.last = value;
}

eng::RichLabel* TopLeftButtonsLayerTemplate::LabelOf(Currency currency) const {
    return (currency == Currency::SC ? SCLabel : HCLabel).get();
}

// Reads the inventory directly, so _playerInventory must be set. The paths to it start from
// handlers that ManualStart registers after its null check.
std::int64_t TopLeftButtonsLayerTemplate::Total(Currency currency) const {
    return currency == Currency::SC ? _playerInventory->GetSC() : _playerInventory->GetHC();
}

void TopLeftButtonsLayerTemplate::IncrementCurrencyToValue(Currency currency) {
    Counter& counter = CounterOf(currency);
    const bool active = sceneObject().activeInHierarchy() && enabled();
    if (!active) return;
    // A running count is dropped where it stands. The new one begins at counter.last, the value of
    // the previous change, and not at the figure on the label, so quick gains in a row do not fall
    // behind.
    if (counter.routine) stopRoutine(*counter.routine);
    counter.routine = startRoutine(CountTo(currency, counter.last, Total(currency)));
}

// Counts a label from start to end, one step a frame, then writes the exact end value. A gain also
// pops the label once, at the first step that shows a larger number. The label is looked up again
// on each pass because it may be freed between frames.
eng::Routine TopLeftButtonsLayerTemplate::CountTo(Currency currency, std::int64_t start, std::int64_t end) {
    std::int64_t delta = end - start;
    // A tenth of a second for each unit, kept between 0.25 and 1 s: a gain of 5 takes 0.5 s and a
    // gain of 50 takes 1 s. A loss gives a negative figure and so takes 0.25 s.
    const float duration = std::clamp(static_cast<float>(delta) / 10.0f, 0.25f, 1.0f);
    // The new total may be stored only after the handler ran.
    if (end == start) {
        // The duration is not worked out again, so a total found only here is counted in 0.25 s
        // whatever its size.
        end = Total(currency);
        delta = end - start;
    }
    bool popped = false;
    float elapsed = 0.0f;
    while (true) {
        elapsed += eng::engine().time().delta;
        eng::RichLabel* label = LabelOf(currency);
        if (elapsed >= duration) {
            if (label != nullptr) label->text = StringExtensions::AddCommasToNumber(static_cast<long>(end));
            // Covers a gain whose steps never showed a larger number. From 100 to 101 the
            // rounded-down step stays at 100 until this last pass, so the pop happens here. Losses
            // have a negative delta and do not pop.
            if (!popped && delta >= 1) PopLabel(currency, duration);
            ReportCounters();
            co_yield nullptr;
            // Cleared one frame after the end, so that IncrementCurrencyToValue does not try to
            // stop a routine that has finished.
            CounterOf(currency).routine.reset();
            co_return;
        }
        // From 100 to 150 over 1 s, the pass at 0.5 s shows 100 + 25 = 125. The cast cuts towards
        // zero, so a rising count does not run ahead of its progress.
        const std::int64_t shown = start + static_cast<std::int64_t>(elapsed / duration * static_cast<float>(delta));
        if (label != nullptr) label->text = StringExtensions::AddCommasToNumber(static_cast<long>(shown));
        if (shown > start && !popped && delta >= 1) {
            PopLabel(currency, duration);
            popped = true;
        }
        co_yield nullptr;
    }
}

void TopLeftButtonsLayerTemplate::PopLabel(Currency currency, float duration) {
    eng::RichLabel* label = LabelOf(currency);
    if (label == nullptr) return;
    Counter& counter = CounterOf(currency);
    // An earlier pop is ended first, or two tweens would set the scale of the same label. Both
    // start sizes are based on the cached scale, so repeated pops do not add up.
    if (counter.pop.valid()) counter.pop.kill();
    eng::SceneObject& object = label->sceneObject();
    object.transform().setLocalScale(_cachedSCScale * (1.0f + 2.0f * duration / 10.0f));
    counter.pop = eng::Tween::scale(eng::Ref<eng::SceneObject>(object), _cachedSCScale, duration);
    counter.pop.setEase(eng::Ease::InOutSine);
}

// Reports the totals held by the inventory, not the figures on the labels, which may still be
// counting when this is called.
void TopLeftButtonsLayerTemplate::ReportCounters() const {
    if (!report || _playerInventory == nullptr) return;
    report("HUD counters: HC " + StringExtensions::AddCommasToNumber(static_cast<long>(_playerInventory->GetHC())) +
           ", SC " + StringExtensions::AddCommasToNumber(static_cast<long>(_playerInventory->GetSC())));
}

// ---- Creature icons ----

bool TopLeftButtonsLayerTemplate::CreatureActive(const std::string& creatureID) const {
    // Without the hook no creature counts as active, so its icon stays hidden and unbound.
    return hooks.creatures.IsCreatureActiveOrLeaving && hooks.creatures.IsCreatureActiveOrLeaving(creatureID);
}

// Null both for a creature that has had no icon and for one whose icon was freed.
// RefreshCreatureIcons treats the two alike and makes a new icon.
CreatureContainerTemplate* TopLeftButtonsLayerTemplate::CreatureIcon(const std::string& creatureID) const {
    const auto found = _creatureIcons.find(creatureID);
    return found != _creatureIcons.end() ? found->second.get() : nullptr;
}

// Goes through the inventory's active or leaving creatures and makes an icon for any that lacks
// one. Existing icons are reused, with button, label and visibility set again. A creature no
// longer in that list is not visited here.
void TopLeftButtonsLayerTemplate::RefreshCreatureIcons() {
    if (_playerInventory == nullptr) return;
    for (const std::string& creatureID : _playerInventory->ActiveOrLeavingCreatures()) {
        CreatureContainerTemplate* icon = CreatureIcon(creatureID);
        if (icon == nullptr) {
            if (_creatureIconFactory == nullptr) continue;
            icon = &_creatureIconFactory->Create();
            if (eng::SceneObject* container = buttonContainer.get()) icon->AddToGameObject(*container, {});
            // Stored before the load starts, because LoadCreatureIcon finds the icon by its id in
            // this map. Assigning also replaces the handle of an icon that was freed.
            _creatureIcons[creatureID] = eng::Ref<CreatureContainerTemplate>(*icon);
            Quorrel::Awaiting::Forget(startTask(LoadCreatureIcon(creatureID)));
        }
        const bool active = CreatureActive(creatureID);
        const CreatureHooks& creatures = hooks.creatures;
        if (active && creatures.OnCreatureIconPressed) {
            // The action gets its own copies of the hook and the id, so a later press depends
            // neither on this loop nor on the hook still being set.
            auto pressed = creatures.OnCreatureIconPressed;
            icon->SetUpButton([pressed, creatureID] { pressed(creatureID); });
        } else {
            icon->SetUpButton(nullptr);
        }
        // Without the hook the time is -1, which TimeLeftText treats as 0. As hours are not shown
        // for creatures, that reads _lastDay, like any time under a day.
        const std::int64_t left = creatures.GetTimeLeftForCreature ? creatures.GetTimeLeftForCreature(creatureID) : -1;
        icon->SetUpLabel(TimeLeftText(static_cast<double>(left), false, true));
        // The label and the button are kept up to date even for an icon that is hidden, so showing
        // it again needs no other step than this one.
        icon->sceneObject().setActive(!_hidden && active);
    }
}

// The id is taken by value, since the task goes on after the caller's string may be gone. The icon
// is looked up after the wait and not before, because it can be freed or replaced while the sprite
// loads.
eng::Task<> TopLeftButtonsLayerTemplate::LoadCreatureIcon(std::string creatureID) {
    if (!CreatureActive(creatureID) || !hooks.creatures.GetCreatureIconSprite) co_return;
    std::shared_ptr<eng::Sprite> sprite = co_await hooks.creatures.GetCreatureIconSprite(creatureID, destroyToken());
    if (CreatureContainerTemplate* icon = CreatureIcon(creatureID)) icon->SetUpIcon(std::move(sprite));
}

// Runs for the signal that a creature's icon was used. The check comes first so that neither the
// sound nor the menu follows for a creature that is no longer active.
void TopLeftButtonsLayerTemplate::HandleOnCreatureIcon(const std::string& creatureID) {
    if (!CreatureActive(creatureID)) return;
    PlayButtonAudio();
    if (hooks.creatures.OpenCreatureMenu) hooks.creatures.OpenCreatureMenu(creatureID);
}

// ---- Mini event ----

void TopLeftButtonsLayerTemplate::RefreshMiniEventIcon() {
    // The button is bound whenever an event is active, while the container also needs the feature
    // unlocked and no menu open. An active event that is still locked therefore stays out of
    // sight.
    const bool active = _miniEventManager != nullptr && _miniEventManager->AnyEventActive();
    Rebind(MiniEventIcon, active ? Bound(&TopLeftButtonsLayerTemplate::MiniEventPressed) : nullptr);
    RefreshMiniEventLabel();
    const bool unlocked = hooks.miniEvent.IsMiniEventUnlocked && hooks.miniEvent.IsMiniEventUnlocked();
    Show(MiniEventContainer, !_hidden && active && unlocked);
}

void TopLeftButtonsLayerTemplate::RefreshMiniEventLabel() {
    eng::RichLabel* label = MiniEventLabel.get();
    if (label == nullptr || !hooks.miniEvent.GetTimeLeftInMiniEvent) return;
    // Minutes are switched off for this label: 5400 s reads 1 and the word for one hour, while
    // 1800 s already reads _nearlyFinished.
    SetTimeLeftText(*label, static_cast<double>(hooks.miniEvent.GetTimeLeftInMiniEvent()), true, false);
}

void TopLeftButtonsLayerTemplate::MiniEventPressed() {
    // Tested again at the press, because the event can end between the refresh that bound the
    // button and the touch.
    if (_miniEventManager == nullptr || !_miniEventManager->AnyEventActive()) return;
    PlayButtonAudio();
    const MiniEventType type = _miniEventManager->ActiveType();
    // A type without a view leaves through the default case with a warning, before the badge is
    // hidden, so the badge goes only once a view was asked for.
    switch (type) {
        case MiniEventType::Garden: _interfaceLayer->OpenMiniEventGardenView(); break;
        case MiniEventType::Capture:
        case MiniEventType::Customer: _interfaceLayer->OpenMiniEventRewardView(); break;
        default:
            eng::logWarning(std::string("[TopLeftButtonsTemplate] No handling for event type ") +
                            Data::MiniEventTypeName(type) + ".");
            return;
    }
    Show(MinieventAttentionBadge, false);
}

// ---- Shop offer ----

bool TopLeftButtonsLayerTemplate::ShopOfferActive() {
    // Three results come together here. No active offer gives false, an offer whose id can be
    // compared with the shop's tables gives whether it is found there, and an offer without a
    // stored id or without tables to compare is taken at the hook's word and gives true.
    if (!hooks.shopOffer.AnyShopOfferActive || !hooks.shopOffer.AnyShopOfferActive()) return false;
    // An offer the shop tables lack shows nothing; its saved record stays as it is.
    const Data::ShopOfferBucket* bucket = _playerInventory != nullptr ? _playerInventory->ShopOfferBucketData() : nullptr;
    if (bucket == nullptr || !bucket->activeShopOffer || !bucket->activeShopOffer->id || _reference == nullptr)
        return true;
    const std::string& id = *bucket->activeShopOffer->id;
    const auto& offers = _reference->ShopOfferData;
    const bool known = std::any_of(offers.begin(), offers.end(),
                                   [&id](const auto& offer) { return offer != nullptr && offer->id == id; });
    // This method is called again and again, in onUpdate even each frame. insert reports true just
    // the first time an id goes in, so an unknown offer is logged once and not with every call.
    if (!known && _unknownOffers.insert(id).second)
        eng::logError("[TopLeftButtonsTemplate] The active shop offer " + id +
                      " is not in the shop's tables: it gets no icon; its saved record is kept");
    return known;
}

void TopLeftButtonsLayerTemplate::RefreshShopOfferIcon() {
    // The answer is taken once and used for the binding, the percentage and the visibility, so the
    // three agree within one refresh.
    const bool active = ShopOfferActive();
    Rebind(ShopOfferIcon, active ? Bound(&TopLeftButtonsLayerTemplate::ShopOfferPressed) : nullptr);
    RefreshShopOfferLabel();
    const float percent = active && hooks.shopOffer.GetPercentOff ? hooks.shopOffer.GetPercentOff() : 0.0f;
    SetText(ShopOfferPercentLabel, eng::format("{0}", percent) + "%");
    SetText(ShopOfferOffLabel, "off");
    Show(ShopOfferContainer, !_hidden && active);
    // Without the hook an offer counts as not viewed and the mark is switched on. It sits inside
    // the offer's container in the default layout, so it is not seen while that is hidden.
    const bool viewed = hooks.shopOffer.HasCurrentOfferBeenViewed && hooks.shopOffer.HasCurrentOfferBeenViewed();
    Show(ShopOfferAttentionContainer, !viewed);
    // The offer may just have come or gone, so whether the layer needs frame updates is decided
    // again.
    UpdateTicks();
}

void TopLeftButtonsLayerTemplate::RefreshShopOfferLabel() {
    eng::RichLabel* label = ShopOfferLabel.get();
    if (label == nullptr || !hooks.shopOffer.GetTimeLeftOnActiveShopOfferLong) return;
    SetTimeLeftText(*label, static_cast<double>(hooks.shopOffer.GetTimeLeftOnActiveShopOfferLong()), true, true);
}

void TopLeftButtonsLayerTemplate::HandleShopOfferStarted() {
    RefreshShopOfferIcon();
    // A second offer within the delay starts the wait afresh, so one introduction follows and not
    // two.
    if (_shopOfferDelayRoutine) stopRoutine(*_shopOfferDelayRoutine);
    _shopOfferDelayRoutine = startRoutine(AfterDelay(SHOP_OFFER_DELAY, [this] {
        // Cleared at once, since the wait is over and a later press or offer must not stop a
        // finished routine.
        _shopOfferDelayRoutine.reset();
        Introduce([this] { IntroduceShopOffer(); }, _shopOfferBlockerTap);
    }));
}

void TopLeftButtonsLayerTemplate::IntroduceShopOffer() {
    // The offer may have ended during the delay or while another layer was showing, so it is
    // checked again before the menu opens by itself.
    if (!ShopOfferActive()) return;
    if (hooks.shopOffer.OpenShopOfferMenu) hooks.shopOffer.OpenShopOfferMenu();
    if (hooks.shopOffer.SendPopUpPackShownEvent) hooks.shopOffer.SendPopUpPackShownEvent();
}

void TopLeftButtonsLayerTemplate::ShopOfferPressed() {
    // The player has found the offer, so the waiting introduction is dropped. This happens before
    // the check for an active offer, so a wait left from an offer that has ended goes too.
    if (_shopOfferDelayRoutine) stopRoutine(*_shopOfferDelayRoutine);
    _shopOfferDelayRoutine.reset();
    // Pressed, the offer is not introduced again after the blocker's next tap either.
    _shopOfferBlockerTap.disconnect();
    if (!ShopOfferActive()) return;
    PlayButtonAudio();
    if (hooks.shopOffer.OpenShopOfferMenu) hooks.shopOffer.OpenShopOfferMenu();
}

void TopLeftButtonsLayerTemplate::HandleShopOfferEnded() {
    // The container is hidden directly, then the refresh takes the action off the button and
    // decides about ticking. Should another offer be active by then, the refresh shows the
    // container again.
    Show(ShopOfferContainer, false);
    RefreshShopOfferIcon();
}

// ---- Introductions ----

eng::Routine TopLeftButtonsLayerTemplate::AfterDelay(double seconds, Action action) {
    // The action is a parameter by value and so lives in the routine's own frame through the wait.
    // Stopping the routine before the time is up means the action does not run.
    co_yield eng::WaitForSeconds{static_cast<float>(seconds)};
    action();
}

// Introduces at once when no layer covers the screen, otherwise after the next press on the
// blocker. The connection is taken by reference and used again by the handler, so it must be a
// member of the layer and not a local. Offer and visitor each have their own, so cancelling one
// leaves the other waiting.
void TopLeftButtonsLayerTemplate::Introduce(Action introduce, eng::Connection& pendingTap) {
    if (_interfaceLayer->NoLayerShowing()) {
        introduce();
        return;
    }
    // One tap only: the handler ends its own connection, then waits before introducing.
    pendingTap = StaticInterfaceLayer::OnBlockerPressed().connect([this, introduce, &pendingTap] {
        // Copied to a local before the disconnect, because ending the connection may destroy this
        // handler together with what it captured.
        Action later = introduce;
        pendingTap.disconnect();
        startRoutine(AfterDelay(IntroductionAfterBlockerDelay, std::move(later)));
    });
}

// ---- Visitor ----

bool TopLeftButtonsLayerTemplate::VisitorActive() const {
    // An empty id stands for no visitor, the same as having no hook at all.
    return hooks.visitor.CurrentVisitorID && !hooks.visitor.CurrentVisitorID().empty();
}

void TopLeftButtonsLayerTemplate::RefreshVisitingEntityIcon() {
    // A layout without this container has no visitor button. The refresh and both visitor handlers
    // return early then, so a new visitor is not introduced from here either.
    if (!VisitingEntityContainer) return;
    const bool active = VisitorActive();
    Rebind(VisitingEntityIcon, active ? Bound(&TopLeftButtonsLayerTemplate::VisitingEntityPressed) : nullptr);
    // The picture is loaded in a task of its own, and the button, label and container do not wait
    // for it.
    if (active) Quorrel::Awaiting::Forget(startTask(LoadVisitorIcon(hooks.visitor.CurrentVisitorID())));
    RefreshVisitingEntityLabel();
    Show(VisitingEntityContainer, !_hidden && active);
    UpdateTicks();
}

eng::Task<> TopLeftButtonsLayerTemplate::LoadVisitorIcon(std::string speciesID) {
    if (_assetLoader == nullptr) co_return;
    // The id is a copy held by the task, as the caller's temporary is gone by the time the load
    // ends. The token ties the load to the life of the layer.
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetSmallButterflySprite(speciesID, destroyToken());
    // Without a sprite the button keeps the image it has instead of going blank.
    if (sprite == nullptr) co_return;
    if (eng::Button* button = VisitingEntityIcon.get())
        if (auto* image = button->sceneObject().getComponent<eng::Image>()) image->sprite = std::move(sprite);
}

void TopLeftButtonsLayerTemplate::RefreshVisitingEntityLabel() {
    eng::RichLabel* label = VisitingEntityLabel.get();
    if (label == nullptr || !hooks.visitor.GetTimeLeftOnCurrentVisitor) return;
    // Hours and minutes are both allowed for a visitor, so the text counts down to single seconds
    // before it turns to _nearlyFinished at 5 s.
    SetTimeLeftText(*label, static_cast<double>(hooks.visitor.GetTimeLeftOnCurrentVisitor()), true, true);
}

// The species id of the signal is not used: the refresh asks the hook for the current visitor, so
// button, label and picture come from one source.
void TopLeftButtonsLayerTemplate::HandleVisitorCreated(const std::string&) {
    if (!VisitingEntityContainer) return;
    RefreshVisitingEntityIcon();
    // As with the offer, a newer visitor restarts the wait, and the handle is cleared as soon as
    // the wait has run out.
    if (_visitingEntityDelayRoutine) stopRoutine(*_visitingEntityDelayRoutine);
    _visitingEntityDelayRoutine = startRoutine(AfterDelay(VISITING_ENTITY_DELAY, [this] {
        _visitingEntityDelayRoutine.reset();
        Introduce([this] { IntroduceVisitor(); }, _visitorBlockerTap);
    }));
}

void TopLeftButtonsLayerTemplate::IntroduceVisitor() {
    // The visitor may have left during the wait; without this check the camera would be sent to
    // nobody.
    if (!VisitorActive()) return;
    if (hooks.visitor.FocusCameraOnVisitor) hooks.visitor.FocusCameraOnVisitor();
    if (hooks.visitor.OpenVisitorOfferMenu) hooks.visitor.OpenVisitorOfferMenu();
}

void TopLeftButtonsLayerTemplate::VisitingEntityPressed() {
    // Ends both stages in which an introduction can be waiting, the delay and the next blocker
    // press, so the same menu does not open a second time after the player has closed it.
    if (_visitingEntityDelayRoutine) stopRoutine(*_visitingEntityDelayRoutine);
    _visitingEntityDelayRoutine.reset();
    _visitorBlockerTap.disconnect();
    if (!VisitorActive()) return;
    PlayButtonAudio();
    if (hooks.visitor.FocusCameraOnVisitor) hooks.visitor.FocusCameraOnVisitor();
    if (hooks.visitor.OpenVisitorOfferMenu) hooks.visitor.OpenVisitorOfferMenu();
}

void TopLeftButtonsLayerTemplate::HandleVisitorDestroyed(const std::string&) {
    if (!VisitingEntityContainer) return;
    // Hidden at once, whatever the hook still says. The refresh then asks again and shows the
    // container if there is a current visitor after all.
    Show(VisitingEntityContainer, false);
    RefreshVisitingEntityIcon();
}

// ---- Settings and shelf ----

void TopLeftButtonsLayerTemplate::RefreshSettingsAttention() {
    Show(SettingsAttentionContainer, hooks.support.HasUnreadSupportReply && hooks.support.HasUnreadSupportReply());
}

void TopLeftButtonsLayerTemplate::SettingsPressed() {
    PlayButtonAudio();
    // Passes the table and the two text sources kept by ManualStart. Before that start they are
    // empty.
    _interfaceLayer->OpenSettingsSplashscreen(_debugTable, _getUserID, _getBuildInfo);
}

// Returns whether the shelf is now open, which tells the score listener to stop. The threshold
// comes from the misc table; without a manager it is 0, so a new player with score 0 passes. With
// a threshold of 500, a score of 499 fails and 500 passes.
bool TopLeftButtonsLayerTemplate::TryUnlockShelf(std::int32_t score) {
    const int unlockScore = _miscManager != nullptr ? _miscManager->GetMiscValue<int>("shelfUnlckScr") : 0;
    if (score < unlockScore) return false;
    // Set before the news check, because EvaluateShelfAttention returns early while the shelf is
    // locked and would ignore a check that finishes straight away.
    _shelfUnlocked = true;
    Show(ShelfContainer, !_hidden);
    if (hooks.news.CheckForNewNews) hooks.news.CheckForNewNews();
    if (VerrinConstants::PreloadWebview) {
        // The preloaded page is chosen by the same rule that ShelfPressed uses, so the page made
        // ready is the one a press opens, unless the news state changes in between.
        const bool news = hooks.news.HasNewNews && hooks.news.HasNewNews();
        _interfaceLayer->PreloadWebView(news ? ShelfPages::news : ShelfPages::home);
    }
    return true;
}

void TopLeftButtonsLayerTemplate::EvaluateShelfAttention() {
    // News can arrive while the shelf is still locked; the mark is left alone until the button can
    // be seen.
    if (!_shelfUnlocked) return;
    // The early-access reward is always claimed in this game, so the mark follows the news.
    Show(ShelfAttentionContainer, hooks.news.HasNewNews && hooks.news.HasNewNews());
}

void TopLeftButtonsLayerTemplate::ShelfPressed() {
    std::string userID;
    const auto& actions = _interfaceLayer->friendsCustomActions;
    // The map may lack the action or hold an empty function, and calling an empty std::function
    // throws. In both cases the page is opened with an empty user id.
    if (const auto found = actions.find("getUserID"); found != actions.end() && found->second)
        userID = found->second("");
    const bool news = hooks.news.HasNewNews && hooks.news.HasNewNews();
    _interfaceLayer->OpenWebView(news ? ShelfPages::news : ShelfPages::home, userID);
}

void TopLeftButtonsLayerTemplate::UpdateShelfButtonOnlineStatus(bool isOnline) {
    // Init sets the first state from the platform server; this keeps it current when the
    // connection changes.
    if (eng::Button* shelf = ShelfButton.get()) shelf->interactable = isOnline;
}

// ---- Hiding and shrinking ----

void TopLeftButtonsLayerTemplate::DisableHideableIcons(bool disable) {
    // Set first, as the refreshes below read it. Running them again, and not just switching
    // containers off, means that closing a menu brings back only what is active at that moment.
    _hidden = disable;
    RefreshMiniEventIcon();
    RefreshShopOfferIcon();
    RefreshVisitingEntityIcon();
    RefreshCreatureIcons();
    // The refresh above visits the creatures in the inventory's list. This loop goes over the
    // icons themselves, so one whose creature has dropped out of that list follows the flag as
    // well.
    for (const auto& [creatureID, icon] : _creatureIcons)
        if (CreatureContainerTemplate* shown = icon.get())
            shown->sceneObject().setActive(!disable && CreatureActive(creatureID));
    Show(SettingsContainer, !disable);
    // A locked shelf stays hidden when the menu closes, so hiding and showing does not unlock it
    // early.
    Show(ShelfContainer, _shelfUnlocked && !disable);
}

void TopLeftButtonsLayerTemplate::ShrinkCurrencyDisplays(bool shrink) {
    // A tween still running towards the other size is ended first, so shrink and unshrink do not
    // pull at the same scale.
    if (_shrinkTween.valid()) _shrinkTween.kill();
    eng::SceneObject* container = buttonContainer.get();
    if (container == nullptr) return;
    const Configuration::UISettings* ui =
        _gameConfiguration != nullptr ? _gameConfiguration->UI().get() : nullptr;
    // Stands in when there is no configuration. It is a local of the whole method because settings
    // may refer to it until the tween is set up.
    const Configuration::UISettings defaults;
    const Configuration::UISettings& settings = ui != nullptr ? *ui : defaults;
    const eng::Vector3 target = shrink ? settings.CurrencyDisplayShrunkenScale() : eng::Vector3{1.0f, 1.0f, 1.0f};
    const Configuration::Ease ease = shrink ? settings.CurrencyDisplayShrinkEase() : settings.CurrencyDisplayUnshrinkEase();
    // The configured number is a speed and not a duration, hence the speed-based setting on the
    // next line: going from scale 1 to 0.5 at speed 2 takes 0.25 s, and turning back halfway takes
    // less.
    _shrinkTween = eng::Tween::scale(eng::Ref<eng::SceneObject>(*container), target, settings.CurrencyDisplayShrinkSpeed());
    _shrinkTween.setSpeedBased().setEase(EngineEase(ease));
}

void TopLeftButtonsLayerTemplate::ToggleCurrencyInformation(bool enable) {
    SetSCDisplayActive(enable);
    SetHCDisplayActive(enable);
}

void TopLeftButtonsLayerTemplate::SetSCDisplayActive(bool active) {
    Show(SCContainer, active);
}

void TopLeftButtonsLayerTemplate::SetHCDisplayActive(bool active) {
    Show(HCContainer, active);
}

void TopLeftButtonsLayerTemplate::PlayButtonAudio() {
    // One press asks for two sounds together, that of the button and that of the opening menu, so
    // it is called only on paths that open something.
    if (_audioController != nullptr) _audioController->PlayAudioEvents({"GUI/Button_Activate", "GUI/Menu_Open"});
}

// ---- Life cycle ----

void TopLeftButtonsLayerTemplate::UpdateTicks() {
    // The offer's and the visitor's labels count down every frame while there is one.
    const bool ticking = _started && (ShopOfferActive() || VisitorActive());
    // With neither an offer nor a visitor there is nothing to count down, and the layer takes no
    // frame updates. The refreshes of both call this again, so ticking returns with the next one.
    setTicks(ticking ? eng::TickUpdate : eng::TickNone);
}

void TopLeftButtonsLayerTemplate::onUpdate() {
    // Each label is tested on its own, because one of the two is enough to keep the layer ticking.
    if (ShopOfferActive()) RefreshShopOfferLabel();
    if (VisitorActive()) RefreshVisitingEntityLabel();
}

// Called from both onEnable and Init, since either can come first: enabled before Init there is no
// interface layer to listen to yet. The test for a live connection keeps the second call from
// connecting again.
void TopLeftButtonsLayerTemplate::ListenToMenus() {
    if (_interfaceLayer == nullptr || _menuOpenConnection.connected()) return;
    _menuOpenConnection = _interfaceLayer->OnMenuOpen.connect([this](bool open) { DisableHideableIcons(open); });
}

void TopLeftButtonsLayerTemplate::onEnable() {
    ListenToMenus();
}

void TopLeftButtonsLayerTemplate::onDisable() {
    // A disabled layer no longer follows the menus; onEnable connects again.
    _menuOpenConnection.disconnect();
}

void TopLeftButtonsLayerTemplate::Dispose() {
    // Can be called more than once: the first call clears the flag and the pointer, and later ones
    // find nothing to do. onDestroy calls it too, so the server is not left with a pointer to a
    // dead layer.
    if (_subscribedOnline && _platformServer != nullptr) _platformServer->Unsubscribe(this);
    _subscribedOnline = false;
    _platformServer = nullptr;
}

void TopLeftButtonsLayerTemplate::onDestroy() {
    if (_shrinkTween.valid()) _shrinkTween.kill();
    // The counters' handlers are bound on the layer's handle, so the inventory skips them once it goes.
    Dispose();
    // The lambdas connected in ManualStart capture this directly, so they have to be cut off
    // before the layer goes.
    _connections.clear();
    _scoreConnection.disconnect();
    _menuOpenConnection.disconnect();
}

// ---- The default layout ----

TopLeftButtonsLayerTemplate& TopLeftButtonsLayerTemplate::BuildDefault(eng::SceneObject& parent) {
    // A column of rows in the screen's top-left corner, each row its icon or button on the left and its
    // text on the right: the garden under the rest of the screen stays free for touches.
    eng::SceneObject& root = parent.createChild("TopLeftButtonsLayer");
    auto& corner = root.addComponent<eng::UiRect>();
    corner.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    corner.setPivot({0.0f, 1.0f});
    // One row for each of the seven containers made below, 7 * 110 = 770 high. An eighth row would
    // need this number raised.
    corner.setSizeDelta({TopLeftRowWidth, 7.0f * TopLeftRowHeight});
    auto& layer = root.addComponent<TopLeftButtonsLayerTemplate>();
    eng::SceneObject& cluster = root.createChild("ButtonContainer");
    auto& clusterRect = cluster.addComponent<eng::UiRect>();
    clusterRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    clusterRect.setSizeDelta({0.0f, 0.0f});
    layer.buttonContainer = cluster;
    // Counts the rows made so far, so the order of the child calls is the order on screen. The
    // third row gets y = -220, two rows below the top.
    int rows = 0;
    auto child = [&cluster, &rows](const char* name) -> eng::SceneObject& {
        eng::SceneObject& made = cluster.createChild(name);
        auto& rect = made.addComponent<eng::UiRect>();
        rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.setPivot({0.0f, 1.0f});
        rect.setSizeDelta({TopLeftRowWidth, TopLeftRowHeight});
        rect.setAnchoredPosition({0.0f, -TopLeftRowHeight * static_cast<float>(rows++)});
        return made;
    };
    // Within a row: the icon's square at its left end, the text beside it.
    const float icon = TopLeftRowHeight - 10.0f;
    // With rows of 360 by 110 the icon is 100 wide and sits at (100 - 360) / 2 = -130 from the
    // row's centre, so it spans -180 to -80 and touches the left edge.
    const float iconAt = (icon - TopLeftRowWidth) * 0.5f;
    auto label = [icon](eng::SceneObject& on, const char* name) {
        eng::SceneObject& made = on.createChild(name);
        auto& rect = made.addComponent<eng::UiRect>();
        // The text takes the remaining 260 and is centred at 50, which spans -80 to 180: it starts
        // where the icon ends and stops at the row's right edge.
        rect.setSizeDelta({TopLeftRowWidth - icon, icon});
        rect.setAnchoredPosition({icon * 0.5f, 0.0f});
        return eng::Ref<eng::RichLabel>(made.addComponent<eng::RichLabel>());
    };
    auto button = [icon, iconAt](eng::SceneObject& on, const char* name) {
        eng::SceneObject& made = on.createChild(name);
        auto& rect = made.addComponent<eng::UiRect>();
        rect.setSizeDelta({icon, icon});
        rect.setAnchoredPosition({iconAt, 0.0f});
        // The image is added to the same object as the button. LoadVisitorIcon and the mini
        // event's image handle below both look for it there.
        made.addComponent<eng::Image>();
        return eng::Ref<eng::Button>(made.addComponent<eng::Button>());
    };
    // A badge sits on its icon's top-right corner.
    auto badge = [icon, iconAt](eng::SceneObject& on, const char* name) -> eng::SceneObject& {
        eng::SceneObject& made = on.createChild(name);
        auto& rect = made.addComponent<eng::UiRect>();
        rect.setSizeDelta({icon * 0.4f, icon * 0.4f});
        // The badge is 40 wide and centred at (-90, 40), so it covers the icon's corner at (-80,
        // 50) and sticks out a little on both sides.
        rect.setAnchoredPosition({iconAt + icon * 0.4f, icon * 0.4f});
        // Hidden until a refresh or a signal finds something to point at.
        made.setActive(false);
        return made;
    };
    // A text filling its badge; a touch on it goes through to the icon under it.
    auto badgeLabel = [](eng::SceneObject& on, const char* name) {
        eng::SceneObject& made = on.createChild(name);
        auto& rect = made.addComponent<eng::UiRect>();
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.setSizeDelta({0.0f, 0.0f});
        auto& text = made.addComponent<eng::RichLabel>();
        text.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(text);
    };

    eng::SceneObject& hc = child("HCContainer");
    layer.HCContainer = hc;
    layer.HCIcon = hc.createChild("HCIcon");
    layer.HCLabel = label(hc, "HCLabel");
    eng::SceneObject& sc = child("SCContainer");
    layer.SCContainer = sc;
    layer.SCIcon = sc.createChild("SCIcon");
    layer.SCLabel = label(sc, "SCLabel");

    eng::SceneObject& settings = child("SettingsContainer");
    layer.SettingsContainer = settings;
    layer.SettingsIcon = button(settings, "SettingsIcon");
    eng::SceneObject& settingsMark = badge(settings, "SettingsAttentionContainer");
    layer.SettingsAttentionContainer = settingsMark;
    layer.SettingsAttentionLabel = badgeLabel(settingsMark, "SettingsAttentionLabel");

    eng::SceneObject& shelf = child("ShelfContainer");
    layer.ShelfContainer = shelf;
    layer.ShelfButton = button(shelf, "ShelfButton");
    eng::SceneObject& shelfMark = badge(shelf, "ShelfAttentionContainer");
    layer.ShelfAttentionContainer = shelfMark;
    layer.ShelfAttentionLabel = badgeLabel(shelfMark, "ShelfAttentionLabel");

    eng::SceneObject& miniEvent = child("MiniEventContainer");
    layer.MiniEventContainer = miniEvent;
    layer.MiniEventIcon = button(miniEvent, "MiniEventIcon");
    // Dereferenced without a check, which holds because the button helper has just added an image
    // to this object.
    layer.MiniEventIconImage = *layer.MiniEventIcon.get()->sceneObject().getComponent<eng::Image>();
    layer.MiniEventLabel = label(miniEvent, "MiniEventLabel");
    layer.MinieventAttentionBadge = badge(miniEvent, "MinieventAttentionBadge");
    // Event, offer and visitor start hidden. Their refreshes in ManualStart show them if there is
    // one, so an unstarted layer does not offer dead buttons.
    miniEvent.setActive(false);

    eng::SceneObject& offer = child("ShopOfferContainer");
    layer.ShopOfferContainer = offer;
    layer.ShopOfferIcon = button(offer, "ShopOfferIcon");
    layer.ShopOfferLabel = label(offer, "ShopOfferLabel");
    // The discount's two texts over the offer's icon.
    eng::SceneObject& percent = offer.createChild("ShopOfferPercent");
    auto& percentRect = percent.addComponent<eng::UiRect>();
    // The same size and place as the offer's icon, so the two labels that fill this object lie
    // over it.
    percentRect.setSizeDelta({icon, icon});
    percentRect.setAnchoredPosition({iconAt, 0.0f});
    layer.ShopOfferPercent = percent;
    layer.ShopOfferPercentLabel = badgeLabel(percent, "ShopOfferPercentLabel");
    layer.ShopOfferOffLabel = badgeLabel(percent, "ShopOfferOffLabel");
    layer.ShopOfferAttentionContainer = badge(offer, "ShopOfferAttentionContainer");
    offer.setActive(false);

    eng::SceneObject& visitor = child("VisitingEntityContainer");
    layer.VisitingEntityContainer = visitor;
    layer.VisitingEntityIcon = button(visitor, "VisitingEntityIcon");
    layer.VisitingEntityLabel = label(visitor, "VisitingEntityLabel");
    visitor.setActive(false);

    // The template's buttons are bound here, as the editor binds them.
    layer.SettingsIcon.get()->onClick.add(layer.Bound(&TopLeftButtonsLayerTemplate::SettingsPressed));
    // Settings and shelf keep one action for good and are bound once. The mini event, offer and
    // visitor buttons are left without one here, as their refreshes bind and unbind them.
    layer.ShelfButton.get()->onClick.add(layer.Bound(&TopLeftButtonsLayerTemplate::ShelfPressed));
    // The layer is built but not running: Init and then ManualStart still have to be called on it.
    return layer;
}

}  // namespace VerrinGamePlatform::UI
