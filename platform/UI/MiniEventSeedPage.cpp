/*
 * Runs the page where seed packs are bought, opened and claimed free, and shows the seeds owned.
 * Init binds the buttons and must come before ShowPage, which connects to the garden manager's
 * signals and draws everything; HidePage disconnects and stops the routines. Presses go to the
 * garden manager, which holds the counts, and the page redraws from it. The free pack runs on a
 * countdown routine that shares _leftTime with the video hurry code: the routine ticks it down, a
 * hurry rereads it from the manager, and it decides which controls show.
 */
#include "platform/UI/MiniEventSeedPage.h"

#include <string>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventSeedItem.h"

namespace VerrinGamePlatform::UI {

namespace {

using Pack = Enumerations::MiniEventSeedPackTypes;

void SetPageShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

// Switches the whole scene object that carries the component, not just the component.
template <class T>
void SetPageShownOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

// Changes only the alpha, so the image keeps its tint.
void SetAlpha(const eng::Ref<eng::Image>& image, float alpha) {
    if (eng::Image* found = image.get()) found->color.a = alpha;
}

void SetLabel(const eng::Ref<eng::RichLabel>& label, const std::string& text) {
    if (eng::RichLabel* found = label.get()) found->text = text;
}

}  // namespace

void MiniEventSeedPage::Init(Managers::MiniEventManager* miniEventManager,
                             Managers::RewardVideoManager* rewardVideoManager,
                             ILocalisationProvider* localisationProvider,
                             Managers::PlayerInventory* playerInventory,
                             Managers::MiniEventGardenSubmanager* gardenEventManager,
                             StaticInterfaceLayer* staticInterfaceLayer, Sprites::AssetLoader* assetLoader,
                             Quorrel::Audio::IAudioController* audioController) {
    MiniEventPage::Init(audioController);
    _miniEventManager = miniEventManager;
    _rewardVideoManager = rewardVideoManager;
    _localisationProvider = localisationProvider;
    _playerInventory = playerInventory;
    _gardenEventManager = gardenEventManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _assetLoader = assetLoader;

    for (const eng::Ref<MiniEventSeedItem>& held : OwnedSeeds)
        if (MiniEventSeedItem* item = held.get()) item->Init(assetLoader);
    for (const eng::Ref<InterfaceButton>* held :
         {&InterfaceButtonBuyPackA, &InterfaceButtonBuyPackB, &ButtonVideoHurry})
        if (InterfaceButton* button = held->get())
            button->Init(nullptr, nullptr, localisationProvider, nullptr, nullptr);
    // Clears the button's handlers before binding, so a second Init does not make one press act
    // twice. Handlers added elsewhere are dropped as well.
    const auto bindPress = [this](const eng::Ref<eng::Button>& held, void (MiniEventSeedPage::*press)()) {
        if (eng::Button* button = held.get()) {
            button->onClick.clear();
            button->onClick += eng::bind(this, press);
        }
    };
    bindPress(ButtonClaimFreePack, &MiniEventSeedPage::ClaimFreePackHandle);
    bindPress(ButtonUseSeedPackA, &MiniEventSeedPage::UseSeedPackAHandle);
    bindPress(ButtonUseSeedPackB, &MiniEventSeedPage::UseSeedPackBHandle);
    // Buys are not bound directly like the presses above: both go through ProtectSpend and share
    // the one SpendProtectionButton.
    const auto protect = [this](const eng::Ref<InterfaceButton>& held, void (MiniEventSeedPage::*buy)()) {
        if (InterfaceButton* button = held.get())
            ProtectSpend(*this, *button, buy, SpendProtectionButton, &MiniEventSeedPage::_playerInventory);
    };
    protect(InterfaceButtonBuyPackA, &MiniEventSeedPage::BuySeedPackAHandle);
    protect(InterfaceButtonBuyPackB, &MiniEventSeedPage::BuySeedPackBHandle);
}

// A missing garden manager counts as an inactive event.
void MiniEventSeedPage::CheckActive() {
    SetActive(_gardenEventManager != nullptr && _gardenEventManager->Active);
}

// ---- Showing and hiding ----

void MiniEventSeedPage::ShowPage() {
    // The object must be active before RefreshFreePack below, which starts no countdown on a page
    // that is inactive in the hierarchy.
    sceneObject().setActive(true);
    MiniEventPage::ShowPage();
    if (_gardenEventManager == nullptr) return;
    // The connections are kept so that HidePage can cut them; a hidden page is then not redrawn by
    // pack or seed changes.
    _packChanged =
        _gardenEventManager->OnPackChangedAction.connect(eng::bind(this, &MiniEventSeedPage::RefreshPacks));
    _seedChanged =
        _gardenEventManager->OnSeedChangedAction.connect(eng::bind(this, &MiniEventSeedPage::RefreshSeeds));
    const std::pair<const eng::Ref<InterfaceButton>*, Pack> prices[] = {
        {&InterfaceButtonBuyPackA, Pack::seedPackA}, {&InterfaceButtonBuyPackB, Pack::seedPackB}};
    for (const auto& [held, type] : prices)
        if (InterfaceButton* button = held->get())
            button->SetCostLabel(_gardenEventManager->SeedPackHCPrice(type), -1);
    // The signals report only later changes, so the first drawing is done here.
    RefreshFreePack();
    RefreshPacks();
    RefreshSeeds();
}

void MiniEventSeedPage::HidePage() {
    MiniEventPage::HidePage();
    _packChanged.disconnect();
    _seedChanged.disconnect();
    stopAllRoutines();
    // The routine was stopped just above; the empty handle keeps the next RefreshFreePack from
    // trying to stop it again.
    _countdown = {};
    HideSpendProtectionButton();
    for (const eng::Ref<InterfaceButton>* held : {&InterfaceButtonBuyPackA, &InterfaceButtonBuyPackB})
        if (InterfaceButton* button = held->get()) button->RefreshCancelOverlay();
    DisableVideoHurryButton();
    DisableRewardVideoSubscriptions();
    sceneObject().setActive(false);
}

void MiniEventSeedPage::DisableRewardVideoSubscriptions() {
    if (_rewardVideoManager != nullptr) _rewardVideoManager->OnUIClosedHandler();
}

// ---- Packs and seeds ----

void MiniEventSeedPage::RefreshPacks() {
    if (_gardenEventManager == nullptr) return;
    struct Row {
        Pack type;
        const eng::Ref<eng::RichLabel>& count;
        const eng::Ref<InterfaceButton>& buy;
        const eng::Ref<eng::Button>& open;
        const eng::Ref<eng::Image>& picture;
    };
    // The rows hold references to the page's own fields, so one loop serves both packs and the
    // table must not outlive this call.
    const Row rows[] = {
        {Pack::seedPackA, OwnedSeekPackANum, InterfaceButtonBuyPackA, ButtonUseSeedPackA, SeedPackAIcon},
        {Pack::seedPackB, OwnedSeekPackBNum, InterfaceButtonBuyPackB, ButtonUseSeedPackB, SeedPackBIcon},
    };
    const Data::MiniEventTarsuBucket* bucket =
        _playerInventory != nullptr ? _playerInventory->MiniEventBucket() : nullptr;
    for (const Row& row : rows) {
        if (bucket != nullptr) {
            const auto& saved = row.type == Pack::seedPackA ? bucket->persistentInventory.seedPackA
                                                            : bucket->persistentInventory.seedPackB;
            // A negative saved count is set to 0 through the manager before the count is read: a
            // saved -2 is drawn as "x0" with the buy button. A missing value counts as 0 and is
            // not written.
            if (saved.value_or(0) < 0) _gardenEventManager->SetOwnedSeedPackNum(row.type, 0);
        }
        const int count = _gardenEventManager->GetOwnedSeedPackNum(row.type);
        SetLabel(row.count, "x" + std::to_string(count));
        if (InterfaceButton* buy = row.buy.get()) {
            // Just one of the two buttons shows: with 0 packs the buy button, with 3 the open
            // button, "x3" and a picture at full alpha.
            buy->sceneObject().setActive(count == 0);
            // Undoes the lock BuyPack puts on the button, so each redraw makes buying possible
            // again.
            buy->SetInteractable(true);
        }
        SetPageShownOf(row.open, count != 0);
        SetAlpha(row.picture, count > 0 ? 1.0f : 0.5f);
    }
}

void MiniEventSeedPage::RefreshSeeds() {
    if (_gardenEventManager != nullptr) MiniEventSeedItem::RefreshRow(OwnedSeeds, *_gardenEventManager);
}

void MiniEventSeedPage::UseSeedPackAHandle() {
    UsePack(Pack::seedPackA);
}

void MiniEventSeedPage::UseSeedPackBHandle() {
    UsePack(Pack::seedPackB);
}

// Nothing is redrawn here; the counts on show change when the manager's signals call RefreshPacks
// and RefreshSeeds.
void MiniEventSeedPage::UsePack(Pack packType) {
    PlayButtonAudio();
    if (_gardenEventManager != nullptr) _gardenEventManager->OpenPack(packType);
}

void MiniEventSeedPage::BuySeedPackAHandle() {
    BuyPack(Pack::seedPackA);
}

void MiniEventSeedPage::BuySeedPackBHandle() {
    BuyPack(Pack::seedPackB);
}

// A refused buy redraws the packs at once, which unlocks the button. After an accepted one the
// unlocking is left to the pack signal or the next ShowPage.
void MiniEventSeedPage::BuyPack(Pack packType) {
    HideSpendProtectionButton();
    if (_gardenEventManager == nullptr) return;
    // Inert until the packs are drawn again, so no press reaches the rules twice for one buy.
    if (InterfaceButton* button =
            (packType == Pack::seedPackA ? InterfaceButtonBuyPackA : InterfaceButtonBuyPackB).get())
        button->SetInteractable(false);
    // The rules spend and grant in one call, or change nothing and ask for HC.
    if (!_gardenEventManager->ConfirmBuyPack(packType)) RefreshPacks();
}

// The handlers go when the button is hidden, so a buy bound for one pack does not stay on the
// button both packs share.
void MiniEventSeedPage::HideSpendProtectionButton() {
    if (eng::Button* button = SpendProtectionButton.get()) {
        button->onClick.clear();
        button->sceneObject().setActive(false);
    }
}

// ---- The free pack ----

void MiniEventSeedPage::ClaimFreePackHandle() {
    PlayButtonAudio();
    if (_gardenEventManager == nullptr) return;
    _gardenEventManager->ClaimFreeSeedPack();
    // Restarts the countdown from the manager's time whether or not the claim was granted, so the
    // page shows what the manager holds.
    RefreshFreePack();
}

void MiniEventSeedPage::RefreshFreePack() {
    // A call on an inactive page is dropped without loss, because ShowPage calls this again.
    if (_gardenEventManager == nullptr || !sceneObject().activeInHierarchy()) return;
    // One countdown at a time: two would take two seconds off each tick.
    if (_countdown.valid()) stopRoutine(_countdown);
    _countdown = startRoutine(FreePackCountingDown());
}

// The garden manager is used unchecked here: RefreshFreePack is what starts this routine, and it
// has tested for null. With no time left the loop is skipped and the pack is drawn as ready.
eng::Routine MiniEventSeedPage::FreePackCountingDown() {
    const bool canHurry =
        _rewardVideoManager != nullptr && _rewardVideoManager->MiniEventCanUsePrimaryVideoHurryCheck();
    if (_gardenEventManager->GetFreePackLeftSec() > 0 && canHurry)
        EnableVideoHurryButton();
    else
        SetPageShown(PackInCD, true);
    // Kept in a member rather than a local, so that HurryFreePackWithVideoHandle can shorten a
    // countdown already running. Between such changes the page counts by itself and does not ask
    // the manager each second.
    _leftTime = _gardenEventManager->GetFreePackLeftSec();
    const int cooldown = _gardenEventManager->FreeSeedPackCD();
    if (eng::Slider* slider = FreePackSlider.get()) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(static_cast<float>(cooldown));
    }
    SetPageShownOf(ButtonClaimFreePack, false);
    SetPageShown(PackInCD, true);
    while (_leftTime > 0) {
        const std::string left = eng::TimeSpan::FromSeconds(_leftTime).ToString();
        // Chosen at compile time: a Glissom build puts the caption and the time in one label, the
        // others use two.
        if constexpr (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom) {
            SetLabel(FreePackDesc, Text("NEXT_FREE_PACK") + " : " + left);
        } else {
            SetLabel(FreePackDesc, Text("NEXT_FREE_PACK"));
            SetLabel(FreePackCountingLabel, left);
        }
        // The slider fills as time passes: with a cooldown of 3600 and 900 seconds left it stands
        // at 2700, three quarters full.
        if (eng::Slider* slider = FreePackSlider.get())
            slider->setValue(static_cast<float>(cooldown - _leftTime));
        SetAlpha(FreeSeedPackIcon, 0.5f);
        SetPageShown(FreeSeedPackIconGlow, false);
        co_yield eng::WaitForSeconds{1.0f};
        // A hurry during the wait may have set _leftTime to 0, which makes it -1 here; the loop
        // tests for more than 0, so it still ends.
        --_leftTime;
    }
    SetLabel(FreePackDesc, Text("FREE_PACK_AVAILABLE"));
    SetLabel(FreePackCountingLabel, Text("ABILITY_READY"));
    if (eng::Slider* slider = FreePackSlider.get()) slider->setValue(slider->maxValue());
    SetPageShownOf(ButtonClaimFreePack, true);
    SetPageShown(PackInCD, false);
    SetAlpha(FreeSeedPackIcon, 1.0f);
    SetPageShown(FreeSeedPackIconGlow, true);
    // Comes after the claim button and PackInCD are set, because it returns early when the video
    // button is not showing and would then leave them untouched.
    DisableVideoHurryButton();
    _countdown = {};
}

void MiniEventSeedPage::EnableVideoHurryButton() {
    InterfaceButton* video = ButtonVideoHurry.get();
    // A video button already showing is set up, so a restarted countdown leaves it alone.
    if (video == nullptr || video->sceneObject().activeSelf()) return;
    if (_miniEventManager != nullptr && _miniEventManager->IsTutorialActive()) return;
    SetPageShownOf(ButtonClaimFreePack, false);
    SetPageShown(PackInCD, false);
    video->sceneObject().setActive(true);
    const Data::RewardVideoBucket* videos =
        _playerInventory != nullptr ? _playerInventory->RewardVideoData() : nullptr;
    // A missing inventory, bucket or quantity reads as 0 tokens.
    const int adTokens = videos != nullptr ? videos->AdTokenQuantity.value_or(0) : 0;
    // The callback holds a Ref instead of a bare this, so a video that ends after the page is
    // destroyed does nothing.
    const eng::Ref<MiniEventSeedPage> self(this);
    const auto hurried = [self] {
        if (MiniEventSeedPage* page = self.get()) page->HurryFreePackWithVideoHandle();
    };
    video->SetUpVideoHurryButton(hurried, _rewardVideoManager, _assetLoader, adTokens,
                                 Managers::AdPlacement::HURRY_SEED_PACK, {}, true, false, false, false);
}

void MiniEventSeedPage::HurryFreePackWithVideoHandle() {
    if (_gardenEventManager == nullptr) return;
    _gardenEventManager->DecrementFreePackLeftSec(HURRY_SECONDS_DECREMENT);
    // Reread after the manager's decrement and before DisableVideoHurryButton, which picks the
    // controls by it. If no time is left the claim button appears at once, while the labels and
    // slider follow on the routine's next tick.
    _leftTime = _gardenEventManager->GetFreePackLeftSec();
    DisableVideoHurryButton();
    DisableRewardVideoSubscriptions();
    if (_miniEventManager != nullptr) _miniEventManager->LogMiniEventAnalytic("MiniEventSeedsVideoHurry", {});
}

void MiniEventSeedPage::DisableVideoHurryButton() {
    InterfaceButton* video = ButtonVideoHurry.get();
    if (video == nullptr || !video->sceneObject().activeSelf()) return;
    // With the video button gone, one of the two takes its place: the claim button at 0 or less,
    // the cooldown display above 0.
    SetPageShownOf(ButtonClaimFreePack, _leftTime <= 0);
    SetPageShown(PackInCD, _leftTime > 0);
    video->sceneObject().setActive(false);
}

// Without a provider the key itself is shown, so a label is not left blank.
std::string MiniEventSeedPage::Text(const char* key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : std::string(key);
}

}  // namespace VerrinGamePlatform::UI
