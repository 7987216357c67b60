/*
 * Lays out the mini-event reward page and passes its events on to the reward path, the special
 * reward block and the detail panel. Init gives the path's nodes their services and binds them,
 * and from then on a started event binds them again whether or not the page shows. ShowPage
 * connects the page to points changes and ends in SetupPage, which styles the page for wisp events
 * and redraws the path. HidePage drops that connection. The page keeps refs to its pieces and
 * tests them before use, so a layout may lack some of them.
 */
#include "platform/UI/MiniEventRewardPage.h"

#include <utility>

#include "build-settings/BuildConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/MiniEventPointsSprite.h"
#include "platform/UI/MiniEventRewardPathBlock.h"
#include "platform/UI/MiniEventRewardPathNode.h"
#include "platform/UI/MiniEventSpecialRewardBlock.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"

namespace VerrinGamePlatform::UI {

namespace {

// Dark brown for the three points labels, which lose BlockBacking behind them in the wisp style.
const eng::Color WispTextColour{0.22f, 0.13f, 0.13f, 1.0f};

// An unset ref is skipped, so callers need not test theirs first.
void RewardPageShow(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* found = object.get()) found->setActive(shown);
}

eng::RichLabel& PageText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& label =
        eng::UiBuilder::makeRect(parent, name, anchor, {300.0f, 60.0f}).addComponent<eng::RichLabel>();
    // Text takes no taps, so a label lying over a control does not block it.
    label.raycastTarget = false;
    return label;
}

eng::Image& PageImage(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor) {
    auto& image = eng::UiBuilder::makeRect(parent, name, anchor, {90.0f, 90.0f}).addComponent<eng::Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

// Two nested rects share one size: the outer one carries the component, and the inner block holds
// what the player sees. Build hides only the block, so the page's own object is left as made.
MiniEventRewardPage& MiniEventRewardPage::Build(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.5f}, {1000.0f, 1300.0f});
    auto& page = object.addComponent<MiniEventRewardPage>();
    eng::SceneObject& block =
        eng::UiBuilder::makeRect(object, name + "Block", {0.5f, 0.5f}, {1000.0f, 1300.0f});
    // HidePage switches off what is listed here. The detail panel sits outside the block, so it
    // has to be hidden separately.
    page.PageBlocks.push_back(block);

    eng::SceneObject& backing =
        eng::UiBuilder::makeRect(block, "BlockBacking", {0.5f, 0.5f}, {1000.0f, 1300.0f});
    // It takes the taps that miss the page's controls, so none reaches a page under it.
    backing.addComponent<eng::Image>();
    page.BlockBacking = backing;
    page.RewaredPathBlock = MiniEventRewardPathBlock::Build(block, "RewardPath");
    // TopDecor and TopButtons share one place at the top. The decor starts hidden, and the wisp
    // setup swaps the two.
    eng::SceneObject& decor = eng::UiBuilder::makeRect(block, "TopDecor", {0.5f, 0.95f}, {1000.0f, 120.0f});
    decor.setActive(false);
    page.TopDecor = decor;
    page.TopButtons = eng::UiBuilder::makeRect(block, "TopButtons", {0.5f, 0.95f}, {1000.0f, 120.0f});
    page.titleDecorationLeft = PageImage(block, "TitleDecorationLeft", {0.2f, 0.95f});
    page.titleDecorationRight = PageImage(block, "TitleDecorationRight", {0.8f, 0.95f});
    page.mileStoneProgressText = PageText(block, "MilestoneProgressText", {0.5f, 0.06f});
    page.currentPointsText = PageText(block, "CurrentPointsText", {0.3f, 0.06f});
    page.nextRewardPointsText = PageText(block, "NextRewardPointsText", {0.7f, 0.06f});
    // Held as a plain object, since the page only shows or hides it.
    eng::SceneObject& completed = PageText(block, "CompletedText", {0.5f, 0.88f}).sceneObject();
    completed.setActive(false);
    page.completedText = completed;

    eng::SceneObject& gift =
        eng::UiBuilder::makeRect(block, "GiftMilestoneRewardButton", {0.9f, 0.06f}, {100.0f, 100.0f});
    // Unlike those from PageImage, this image stays a raycast target, so the button can be tapped.
    gift.addComponent<eng::Image>();
    page.giftMilestoneRewardButton = gift.addComponent<eng::Button>();
    eng::SceneObject& debug =
        eng::UiBuilder::makeRect(block, "ButtonDebugGivePoints", {0.05f, 0.97f}, {80.0f, 80.0f});
    debug.addComponent<eng::Image>();
    page.ButtonDebugGivePoints = debug.addComponent<eng::Button>();
    page.SpecialRewardBlock = MiniEventSpecialRewardBlock::Build(block);
    // Over the page's block, and hidden by every showing of the page.
    page.SpecialRewardPanel = MiniEventSpecialRewardPanel::Build(object);
    // Hidden until the menu shows the page.
    block.setActive(false);
    return page;
}

// Each service may be null, so later uses either test the pointer or run only after a test.
void MiniEventRewardPage::Init(Managers::MiniEventManager* miniEventManager,
                               BuildConfiguration* buildConfiguration,
                               ILocalisationProvider* localisationProvider, Sprites::AssetLoader* assetLoader,
                               Data::Reference* reference, Managers::PlayerInventory* playerInventory,
                               StaticInterfaceLayer* staticInterfaceLayer,
                               Managers::CollectionManager* collectionManager,
                               Managers::IDecorationManager* decorationManager) {
    _miniEventManager = miniEventManager;
    _localisationProvider = localisationProvider;
    _assetLoader = assetLoader;
    if (eng::Button* debug = ButtonDebugGivePoints.get()) {
        // addUnique keeps a second Init from adding the handler twice, which would grant points
        // twice per tap.
        debug->onClick.addUnique(eng::bind(this, &MiniEventRewardPage::DebugGive100Points));
        // With no build configuration the button is hidden, as in a build without the debug menu.
        debug->sceneObject().setActive(buildConfiguration != nullptr &&
                                       buildConfiguration->DebugMenuEnabled());
    }
    // The path's nodes take their services from the page, then the path binds them.
    if (MiniEventRewardPathBlock* path = RewaredPathBlock.get()) {
        // The nodes must have the manager before path->Init, which binds and refreshes them at
        // once. In the other order they would find no record and draw nothing.
        for (const eng::Ref<MiniEventRewardPathNode>& held : path->RewardNodes)
            if (MiniEventRewardPathNode* node = held.get())
                node->Init(assetLoader, reference, playerInventory, staticInterfaceLayer,
                           localisationProvider, collectionManager, miniEventManager, decorationManager);
        path->Init(miniEventManager);
    }
    if (MiniEventSpecialRewardBlock* special = SpecialRewardBlock.get()) {
        // The callbacks copy the panel's ref rather than capture the page, so they do nothing once
        // the ref reads null.
        const eng::Ref<MiniEventSpecialRewardPanel> panel = SpecialRewardPanel;
        special->BindActions(
            [panel](const std::string& id, bool revealed) {
                if (MiniEventSpecialRewardPanel* shown = panel.get())
                    shown->DisplaySpeciesDetail(id, revealed);
            },
            [panel](const std::string& id, bool revealed) {
                if (MiniEventSpecialRewardPanel* shown = panel.get()) shown->DisplayDecorDetail(id, revealed);
            });
    }
    // Not tied to showing: an event that starts while the page is hidden still rebinds the nodes.
    if (miniEventManager != nullptr)
        _eventStarted = miniEventManager->OnMiniEventStarted.connect(
            eng::bind(this, &MiniEventRewardPage::BindAllNodeData));
}

void MiniEventRewardPage::CheckActive() {
    SetActive(true);
}

// False without a manager. LoadTitleDecoration relies on this: it uses _miniEventManager untested
// and is reached only after this returned true.
bool MiniEventRewardPage::WispEvent() const {
    if (_miniEventManager == nullptr) return false;
    const Data::MiniEventType type = _miniEventManager->ActiveType();
    return type == Data::MiniEventType::Capture || type == Data::MiniEventType::Customer;
}

// SetupPage comes last and redraws the path, so points earned while the page was hidden and not
// connected show up now.
void MiniEventRewardPage::ShowPage() {
    MiniEventPage::ShowPage();
    if (MiniEventRewardPathBlock* path = RewaredPathBlock.get()) path->InitPathPositions();
    HideSpecialRewardPanel();
    // RefreshPoints has two overloads, so the cast is needed to name the one that fits the
    // signal's two ints.
    if (_miniEventManager != nullptr)
        _pointsChanged = _miniEventManager->OnPointsChangedAction.connect(eng::bind(
            this, static_cast<void (MiniEventRewardPage::*)(int, int)>(&MiniEventRewardPage::RefreshPoints)));
    if (MiniEventSpecialRewardBlock* special = SpecialRewardBlock.get()) special->ShowBlock();
    SetupPage();
}

void MiniEventRewardPage::HidePage() {
    MiniEventPage::HidePage();
    // Out of sight and out of reach of taps until shown again.
    for (const eng::Ref<eng::SceneObject>& held : PageBlocks) RewardPageShow(held, false);
    HideSpecialRewardPanel();
    if (MiniEventSpecialRewardBlock* special = SpecialRewardBlock.get()) special->HideBlock();
    // From here a points change no longer redraws the hidden path; the next ShowPage connects
    // again.
    _pointsChanged.disconnect();
}

void MiniEventRewardPage::HideSpecialRewardPanel() {
    if (MiniEventSpecialRewardPanel* panel = SpecialRewardPanel.get()) panel->sceneObject().setActive(false);
}

void MiniEventRewardPage::SetupPage() {
    if (WispEvent()) SetUpPanelForWispMiniEvent();
    if (MiniEventRewardPathBlock* path = RewaredPathBlock.get()) path->RefreshBlock();
    // Set both ways at each showing, so the label goes away again once an unfinished event runs.
    RewardPageShow(completedText, _miniEventManager != nullptr && _miniEventManager->IsMiniEventCompleted());
}

void MiniEventRewardPage::RefreshPoints() {
    if (MiniEventRewardPathBlock* path = RewaredPathBlock.get()) path->RefreshBlock();
}

// Both amounts are dropped, because the nodes read their state from the manager's records.
void MiniEventRewardPage::RefreshPoints(int, int) {
    RefreshPoints();
}

// The flag is ignored: a first start and a later one rebind alike.
void MiniEventRewardPage::BindAllNodeData(bool) {
    if (MiniEventRewardPathBlock* path = RewaredPathBlock.get()) path->BindNodeData();
}

void MiniEventRewardPage::DebugGive100Points() {
    // The amount is random, drawn between 50 and 100, whatever the method's name says.
    if (_miniEventManager != nullptr) _miniEventManager->DebugGivePoints(eng::Rng::shared().range(50, 100));
}

// An enable before Init finds no manager, so WispEvent is false and nothing is refreshed.
void MiniEventRewardPage::onEnable() {
    if (WispEvent()) RefreshPoints();
}

void MiniEventRewardPage::SetUpPanelForWispMiniEvent() {
    RewardPageShow(BlockBacking, false);
    RewardPageShow(TopButtons, false);
    RewardPageShow(TopDecor, true);
    for (const eng::Ref<eng::RichLabel>* text :
         {&mileStoneProgressText, &currentPointsText, &nextRewardPointsText})
        if (eng::RichLabel* label = text->get()) label->color = WispTextColour;
    if (eng::Button* gift = giftMilestoneRewardButton.get()) gift->interactable = false;
    // The pair is treated as one: if either image is missing, neither is set and no load starts.
    if (!titleDecorationLeft || !titleDecorationRight) return;
    // A failed load leaves the cache empty, so the next showing tries again.
    if (_cachedTitleDecorationSprite) {
        titleDecorationLeft.get()->sprite = _cachedTitleDecorationSprite;
        titleDecorationRight.get()->sprite = _cachedTitleDecorationSprite;
        return;
    }
    // The setup does not wait for the load; the images keep what they show until it ends.
    if (_assetLoader != nullptr) Quorrel::Awaiting::Forget(startTask(LoadTitleDecoration()));
}

// The destroy token cancels the wait when the page goes, so the lines after it do not run on a
// dead page.
eng::Task<> MiniEventRewardPage::LoadTitleDecoration() {
    std::shared_ptr<eng::Sprite> sprite =
        co_await MiniEventPointsSprite::Load(*_assetLoader, _miniEventManager->GetEventPointsSpriteName(),
                                             "MiniEventRewardPage", "title decoration", destroyToken());
    if (!sprite) co_return;
    _cachedTitleDecorationSprite = sprite;
    // The refs are read again here, since an image may have gone during the wait.
    for (const eng::Ref<eng::Image>* held : {&titleDecorationLeft, &titleDecorationRight})
        if (eng::Image* image = held->get()) image->sprite = sprite;
}

}  // namespace VerrinGamePlatform::UI
