/*
 * Fills the offer scene from an end record, sells the offered reward for HC and leads on to the
 * summary. Init keeps the services and hooks up the buttons; Setup then copies the record, writes
 * the texts and starts two image loads that finish later. A press on unlock goes through
 * `_purchase`, whose last callback claims the reward, refreshes the record and starts the reveal.
 * The reveal's end and the decline button both lead to the summary. The handlers share
 * `_miniEventEndData`, so Setup has to run before a press can mean anything.
 */
#include "platform/UI/MenuMiniEventEndOfferView.h"

#include <memory>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Enumerations/SheetItemCategories.h"
#include "platform/Installers/Menus/MenuMiniEventEndOfferViewInstaller.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/MiniEventOpenPackAnim.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace VerrinGamePlatform::UI {

// Services passed as pointers may be null and are tested where they are used; those passed as
// references are required. Every call adds handlers to the buttons, so a second call on the same
// view would make one press act twice.
void MenuMiniEventEndOfferView::Init(Managers::MiniEventManager& miniEventManager,
                                     Sprites::AssetLoader* assetLoader, IAudioController* audioController,
                                     Managers::PlayerInventory& playerInventory,
                                     IDialogManager* dialogManager, Data::Reference& reference,
                                     StaticInterfaceLayer& staticInterfaceLayer,
                                     ILocalisationProvider* localisation,
                                     Managers::DecorationManager* decorationManager) {
    _miniEventManager = &miniEventManager;
    _assetLoader = assetLoader;
    _audioController = audioController;
    _playerInventory = &playerInventory;
    _dialogManager = dialogManager;
    _reference = &reference;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _decorationManager = decorationManager;
    // Setup takes its texts from this helper, so Init has to come before Setup.
    _purchase = MiniEventHCPurchase{dialogManager, localisation, &playerInventory, _staticInterfaceLayer};
    if (MiniEventOpenPackAnim* panel = openPackAnimPanel.get())
        panel->Init(localisation, &reference, audioController, assetLoader);
    const eng::Ref<MenuMiniEventEndOfferView> self(this);
    // Wraps a handler so that the button holds a Ref and not a bare `this`: a press that arrives
    // when the view is gone finds null and does nothing.
    const auto on = [self](void (MenuMiniEventEndOfferView::*handler)()) {
        return [self, handler] {
            if (MenuMiniEventEndOfferView* view = self.get()) (view->*handler)();
        };
    };
    if (eng::Button* reward = rewardButton.get())
        reward->onClick += on(&MenuMiniEventEndOfferView::OnRewardClicked);
    if (InterfaceButton* unlock = unlockButton.get())
        if (eng::Button* press = unlock->Button())
            press->onClick += on(&MenuMiniEventEndOfferView::OnUnlockClicked);
    if (eng::Button* decline = declineButton.get())
        decline->onClick += on(&MenuMiniEventEndOfferView::OnDeclineClicked);
    LoadOffScreen();
}

// Both decoration categories count. With no reference data the answer is false, and the reward is
// then handled as a plain item.
bool MenuMiniEventEndOfferView::IsRewardDecor() const {
    if (_reference == nullptr) return false;
    std::vector<std::string> groups;
    const auto category = _reference->GetCategoryForItem(_miniEventEndData.OfferRewardID, groups);
    return category == Enumerations::SheetItemCategories::Decoration ||
           category == Enumerations::SheetItemCategories::DecorationNewFormat;
}

// An egg is recognised by its species alone, so an item in the egg category for which the lookup
// gives no group is not treated as an egg by the picture, the detail panel or the storage
// decision.
bool MenuMiniEventEndOfferView::IsRewardEgg() const {
    return !GetRewardEggSpecies().empty();
}

// The category lookup also fills `groups`, and for an egg the first group is the species. It reads
// the stored record and takes no ID, which is why Setup stores the record before it starts
// SetupReward.
std::string MenuMiniEventEndOfferView::GetRewardEggSpecies() const {
    if (_reference == nullptr) return {};
    std::vector<std::string> groups;
    const auto category = _reference->GetCategoryForItem(_miniEventEndData.OfferRewardID, groups);
    if (category != Enumerations::SheetItemCategories::Egg_ID || groups.empty()) return {};
    return groups.front();
}

void MenuMiniEventEndOfferView::Setup(const Managers::MiniEventEndData& endData) {
    _miniEventEndData = endData;
    const std::string name = _miniEventManager != nullptr
                                 ? _miniEventManager->GetEventNameForType(endData.EventType)
                                 : std::string();
    BookParts::SetText(eventFinishedText, _purchase.Text("MINI_EVENT_FINISHED_GENERIC", {name}));
    if (eng::Slider* slider = pointsProgress.get()) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(1.0f);
        // The share of the milestone reached, from 0 to 1: 30 points of 120 give 0.25. Without the
        // casts the integer division would give 0. When no points are needed the bar is full,
        // which also avoids dividing by zero.
        slider->setValue(endData.PointsToLevelUp > 0 ? static_cast<float>(endData.PointsThisLevel) /
                                                           static_cast<float>(endData.PointsToLevelUp)
                                                     : 1.0f);
    }
    BookParts::SetText(pointsText, std::to_string(endData.PointsThisLevel) + " / " +
                                       std::to_string(endData.PointsToLevelUp));
    BookParts::SetText(unlockCostText, std::to_string(endData.OfferCostHc));
    // The cached scene: an earlier offer's confirmation left the button inert.
    if (InterfaceButton* unlock = unlockButton.get()) unlock->SetInteractable(true);
    // Setup does not wait for either load, so the texts are in place while the pictures may still
    // be on their way.
    Quorrel::Awaiting::Forget(startTask(SetupPointsIcon(endData.EventType)));
    Quorrel::Awaiting::Forget(startTask(SetupReward(endData.OfferRewardID)));
    // The scene is reused, so a detail or reveal panel left showing by an earlier opening is
    // hidden here.
    BookParts::ShowPart(specialRewardPanel, false);
    BookParts::ShowPart(openPackAnimPanel, false);
}

eng::Task<> MenuMiniEventEndOfferView::SetupPointsIcon(Data::MiniEventType eventType) {
    if (_assetLoader == nullptr) co_return;
    const std::string name = Constants::VerrinConstants::UseStandardisedEventExperienceSprite
                                 ? std::string("EventPointsDefault")
                                 : Managers::MiniEventManager::GetEventPointsSpriteName(eventType);
    // The load takes the view's destroy token, and the icon is looked up only after the wait,
    // since it may be gone by then.
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetMiniEventSprite(name, destroyToken());
    if (eng::Image* icon = pointsIcon.get()) icon->sprite = std::move(sprite);
}

// The ID is taken by value because the coroutine outlives Setup's call. Both extra icons are
// hidden first, so an earlier reward's egg or ability mark does not stay up during the new load.
// The name is written before the loader is tested, so it appears even when no pictures can be
// loaded.
eng::Task<> MenuMiniEventEndOfferView::SetupReward(std::string rewardID) {
    BookParts::ShowPart(eggIcon, false);
    BookParts::ShowPart(abilityIcon, false);
    if (_reference != nullptr) BookParts::SetText(rewardName, _reference->GetLocalisedNameForItem(rewardID));
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> sprite;
    // An egg needs two pictures: the egg itself and the butterfly of its species in the reward
    // icon. The egg icon is shown only after both have arrived, so the egg does not appear alone.
    if (const std::string species = GetRewardEggSpecies(); !species.empty()) {
        std::shared_ptr<eng::Sprite> egg =
            co_await _assetLoader->GetMiniEventEggSprite(species, destroyToken());
        if (eng::Image* icon = eggIcon.get()) icon->sprite = std::move(egg);
        sprite = co_await _assetLoader->GetSmallButterflySprite(species, destroyToken());
        if (eng::Image* icon = rewardIcon.get()) icon->sprite = std::move(sprite);
        BookParts::ShowPart(eggIcon, true);
    } else if (IsRewardDecor()) {
        sprite = co_await _assetLoader->GetDecorationSprite(rewardID, destroyToken());
        if (eng::Image* icon = rewardIcon.get()) icon->sprite = std::move(sprite);
        // Among rewards only a decoration can show the ability mark, and only when the decoration
        // manager is there and finds an ability for it.
        BookParts::ShowPart(
            abilityIcon, _decorationManager != nullptr && _decorationManager->GetDecorAbilityByID(rewardID));
    } else {
        sprite = co_await _assetLoader->GetItemSprite(rewardID, destroyToken());
        if (eng::Image* icon = rewardIcon.get()) icon->sprite = std::move(sprite);
    }
}

void MenuMiniEventEndOfferView::onEnable() {
    UIViewVGP::onEnable();
    if (eng::Image* fade = fillFade.get()) {
        // Starts the pulse from fully clear, whatever alpha the last activation stopped at.
        fade->color.a = 0.0f;
        // A routine from an earlier activation is stopped first; otherwise two of them would drive
        // the same alpha.
        if (_fillFadeRoutine.valid()) stopRoutine(_fillFadeRoutine);
        _fillFadeRoutine = startRoutine(StartFillFade());
    }
}

eng::Routine MenuMiniEventEndOfferView::StartFillFade() {
    // Pulses while the view stays active; each activation starts it afresh.
    while (sceneObject().activeInHierarchy() && fillFade.get() != nullptr) {
        // Each yielded fade runs to its end before the next starts: 0.8 up to full alpha, then 0.8
        // down to clear, 1.6 for a pulse. The loop's condition is therefore tested between pulses
        // and not within one.
        auto fadeIn = Utilities::CoroutineUtils::FadeImage(fillFade, FILL_FADE_TIME, 1.0f);
        co_yield std::move(fadeIn);
        auto fadeOut = Utilities::CoroutineUtils::FadeImage(fillFade, FILL_FADE_TIME, 0.0f);
        co_yield std::move(fadeOut);
    }
}

void MenuMiniEventEndOfferView::PlayButtonAudio() const {
    if (_audioController != nullptr) _audioController->PlayAudioEvent("GUI/Button_Activate");
}

// Only decorations and eggs have a detail page; for another reward the press just makes its sound.
void MenuMiniEventEndOfferView::OnRewardClicked() {
    PlayButtonAudio();
    MiniEventSpecialRewardPanel* panel = specialRewardPanel.get();
    if (panel == nullptr) return;
    if (IsRewardDecor())
        panel->DisplayDecorDetail(_miniEventEndData.OfferRewardID, true);
    else if (const std::string species = GetRewardEggSpecies(); !species.empty())
        panel->DisplaySpeciesDetail(species, true);
}

void MenuMiniEventEndOfferView::OnUnlockClicked() {
    PlayButtonAudio();
    const eng::Ref<MenuMiniEventEndOfferView> self(this);
    // One local supplies both the price given to the purchase and the number in the question, so
    // the player confirms the amount that is checked.
    const int cost = _miniEventEndData.OfferCostHc;
    _purchase.Offer(
        *this, cost,
        _purchase.Text("MINI_EVENT_BUY_NEXT_REWARD", {std::to_string(cost), _purchase.Text("HC_PLURAL")}),
        [held = _staticInterfaceLayer, record = _miniEventEndData] {
            // Works on the copy of the record made at the press, so the same offer comes back even
            // if this view has been set up anew or is gone.
            if (StaticInterfaceLayer* root = held.get()) root->OpenMiniEventEndOfferView(record);
        },
        [self] {
            if (MenuMiniEventEndOfferView* view = self.get())
                if (InterfaceButton* unlock = view->unlockButton.get()) unlock->SetInteractable(false, false);
        },
        [self] {
            if (MenuMiniEventEndOfferView* view = self.get()) view->PurchaseOffer();
        });
}

// Tests everything again, because time passes between the press and this call: the offer may be
// taken or the HC spent meanwhile.
void MenuMiniEventEndOfferView::PurchaseOffer() {
    if (!_miniEventEndData.OfferAvailable || _miniEventManager == nullptr || _playerInventory == nullptr)
        return;
    // Holding exactly the price is enough: at a cost of 50, a player with 50 goes on and one with
    // 49 stops here.
    if (_playerInventory->GetHC() < _miniEventEndData.OfferCostHc) return;
    // Before the purchase places the egg, which would otherwise count against the free places.
    const StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    const bool sentToStorage = IsRewardEgg() && root != nullptr && !root->EggFitsInGarden();
    // A refused claim ends here, with no reveal and the record unchanged.
    if (!_miniEventManager->ClaimEndOffer(_miniEventEndData)) return;
    // Refreshed before the reveal, because the steps after it copy this record for the summary.
    _miniEventEndData = _miniEventManager->UpdateMiniEventEndData(_miniEventEndData);
    ShowOpenRewardAnimation(sentToStorage);
}

void MenuMiniEventEndOfferView::ShowOpenRewardAnimation(bool sentToStorage) {
    using RewardType = MiniEventOpenPackAnim::RewardType;
    // Egg is tested first, then decoration; whatever is neither is revealed as a gift.
    const RewardType type = IsRewardEgg()     ? RewardType::MILESTONE_EGG
                            : IsRewardDecor() ? RewardType::REWARD_SPECIAL
                                              : RewardType::MILESTONE_GIFT;
    const eng::Ref<MenuMiniEventEndOfferView> self(this);
    // Runs when the reveal ends. The storage answer is captured by value, as asking again now
    // would count the egg just placed.
    const auto finished = [self, sentToStorage] {
        MenuMiniEventEndOfferView* view = self.get();
        if (view == nullptr) return;
        if (!sentToStorage) {
            view->CloseThenOpenSummary();
            return;
        }
        // On the storage route the menu closes without a close action, because the notice, not the
        // close, opens the summary.
        if (StaticInterfaceLayer* root = view->_staticInterfaceLayer.get()) root->BlockerPressed();
        view->OpenEggSentToStorageDialog();
    };
    MiniEventOpenPackAnim* panel = openPackAnimPanel.get();
    // With no reveal panel the closing step runs at once, so a paid reward still leads on to its
    // summary.
    if (panel == nullptr) {
        finished();
        return;
    }
    panel->ShowMiniEventRewardPanel(type, {_miniEventEndData.OfferRewardID}, finished, -1);
}

void MenuMiniEventEndOfferView::OpenEggSentToStorageDialog() {
    // Holds its own Ref and its own copy of the record, so it needs nothing from this view, whose
    // menu is already closed when the notice is answered.
    const auto openSummary = [held = _staticInterfaceLayer, record = _miniEventEndData] {
        if (StaticInterfaceLayer* root = held.get()) root->OpenMiniEventEndSummaryView(record);
    };
    if (_dialogManager == nullptr) {
        openSummary();
        return;
    }
    _dialogManager->OpenBasicDialog(_purchase.Text("MINI_EVENT_EGG_IN_STORAGE"), openSummary, nullptr,
                                    nullptr);
}

void MenuMiniEventEndOfferView::CloseThenOpenSummary() {
    StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (root == nullptr) return;
    // The action is set before the blocker press, because that press closes the menu and the close
    // runs the action. In the other order the menu would close with no summary to follow.
    root->SetCustomMenuCloseAction([held = _staticInterfaceLayer, record = _miniEventEndData] {
        if (StaticInterfaceLayer* layer = held.get()) layer->OpenMiniEventEndSummaryView(record);
    });
    root->BlockerPressed();
}

void MenuMiniEventEndOfferView::OnDeclineClicked() {
    PlayButtonAudio();
    CloseThenOpenSummary();
}

// ---- The scene ----

MenuMiniEventEndOfferView& MenuMiniEventEndOfferView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuMiniEventEndOfferView>();
    // Made first, so it lies behind the content: a press on a control reaches the control.
    view.blocker =
        eng::UiBuilder::makeRect(root, "Shade", {0.5f, 0.5f}, {4000, 4000}).addComponent<eng::Image>();
    // At 1000 by 1500 the content is smaller than the shade, so a press beside it lands on the
    // shade.
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1500});
    view.rootContainer = content;
    const auto label = [&content](const char* name, eng::Vector2 anchor) {
        auto& made =
            eng::UiBuilder::makeRect(content, name, anchor, {900, 80}).addComponent<eng::RichLabel>();
        // Labels let presses through to whatever lies beneath them.
        made.raycastTarget = false;
        return eng::Ref<eng::RichLabel>(made);
    };
    // Drawn only: the icons over the reward leave its press to the reward's button.
    const auto image = [&content](const char* name, eng::Vector2 anchor, eng::Vector2 size) {
        auto& made = eng::UiBuilder::makeRect(content, name, anchor, size).addComponent<eng::Image>();
        made.raycastTarget = false;
        return eng::Ref<eng::Image>(made);
    };
    view.eventFinishedText = label("EventFinished", {0.5f, 0.9f});
    eng::SceneObject& bar = eng::UiBuilder::makeRect(content, "PointsProgress", {0.5f, 0.75f}, {700, 60});
    view.pointsProgress = bar.addComponent<eng::Slider>();
    // A child of the bar and of the same size, so the pulse covers the bar exactly and moves with
    // it.
    view.fillFade = eng::Ref<eng::Image>(
        eng::UiBuilder::makeRect(bar, "FillFade", {0.5f, 0.5f}, {700, 60}).addComponent<eng::Image>());
    view.pointsIcon = image("PointsIcon", {0.12f, 0.75f}, {90, 90});
    view.pointsText = label("PointsText", {0.5f, 0.7f});
    eng::SceneObject& reward = eng::UiBuilder::makeRect(content, "Reward", {0.5f, 0.5f}, {300, 300});
    reward.addComponent<eng::Image>();
    view.rewardButton = reward.addComponent<eng::Button>();
    // Made before the reward icon, so the butterfly is drawn over its egg.
    view.eggIcon = image("EggIcon", {0.4f, 0.5f}, {200, 200});
    view.rewardIcon = image("RewardIcon", {0.5f, 0.5f}, {220, 220});
    view.abilityIcon = image("AbilityIcon", {0.62f, 0.6f}, {70, 70});
    view.rewardName = label("RewardName", {0.5f, 0.38f});
    eng::SceneObject& unlock = eng::UiBuilder::makeRect(content, "UnlockButton", {0.5f, 0.25f}, {400, 120});
    auto& background = unlock.addComponent<eng::Image>();
    unlock.addComponent<eng::Button>();
    auto& unlockInterface = unlock.addComponent<InterfaceButton>();
    unlockInterface.background = background;
    view.unlockButton = unlockInterface;
    // Built by hand because the `label` helper would place it under the content, while the price
    // belongs to the button.
    auto& cost =
        eng::UiBuilder::makeRect(unlock, "Cost", {0.5f, 0.5f}, {300, 80}).addComponent<eng::RichLabel>();
    cost.raycastTarget = false;
    view.unlockCostText = cost;
    eng::SceneObject& decline = eng::UiBuilder::makeRect(content, "DeclineButton", {0.5f, 0.12f}, {400, 100});
    decline.addComponent<eng::Image>();
    view.declineButton = decline.addComponent<eng::Button>();
    // Both panels are made on the root after the content, so they cover it when shown.
    MiniEventSpecialRewardPanel& panel = MiniEventSpecialRewardPanel::Build(root);
    view.specialRewardPanel = panel;
    view.openPackAnimPanel = MiniEventOpenPackAnim::Build(root);
    auto installer = std::make_unique<Installers::MenuMiniEventEndOfferViewInstaller>();
    installer->view = root;
    installer->specialRewardPanel = panel.sceneObject();
    // Comes last: Init hooks handlers only to the buttons it finds, so the view's refs must be
    // filled before the container injects it. The installer is moved away here, so its own fields
    // are set beforehand.
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
