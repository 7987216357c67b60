/*
 * Runs the pop-up for a timed shop offer, from wiring its services to closing it when the offer
 * ends. SetUp stores the pack, text key and buy callback, then starts a task that fills the labels
 * and awaits the pack's block. The offer-end signal is connected from both Init and onEnable,
 * whichever finds the manager present, and it leads through OnShopOfferEnded to the closing task.
 * Services are raw pointers that may be null, so they are tested before use and dropped in
 * Dispose. BuildScene creates the objects, links the view's handles to them and hands them to the
 * installer.
 */
#include "platform/UI/Shop/MenuShopOfferView.h"

#include <memory>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Installers/Menus/MenuShopOfferViewInstaller.h"
#include "platform/Managers/ShopOfferManager.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/Shop/ShopOfferBlock.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

void MenuShopOfferView::Init(Managers::ShopOfferManager* shopOfferManager,
                             StaticInterfaceLayer* staticInterfaceLayer, IAudioController* audio,
                             ILocalisationProvider* localisation, AnalyticsManager* analytics,
                             Stagehold::IPlatformServer* platformServer) {
    _shopOfferManager = shopOfferManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _audio = audio;
    _localisation = localisation;
    _analytics = analytics;
    _platformServer = platformServer;
    LoadOffScreen();
    // Injected after the view was enabled as it was made.
    if (isActiveAndEnabled()) ListenForOfferEnd();
}

void MenuShopOfferView::onEnable() {
    UIViewVGP::onEnable();
    ListenForOfferEnd();
    // Ticks are asked for only while the view is enabled, which is what makes onUpdate run and the
    // count-down move.
    setTicks(eng::TickUpdate);
}

void MenuShopOfferView::onDisable() {
    _offerEnded.disconnect();
    setTicks(eng::TickNone);
    UIViewVGP::onDisable();
}

void MenuShopOfferView::onDestroy() {
    Dispose();
    UIViewVGP::onDestroy();
}

void MenuShopOfferView::Dispose() {
    // May run twice, once from outside and again from onDestroy: the second pass finds a null
    // server and only clears what is already clear. The block has to be unsubscribed before the
    // server pointer is dropped below.
    _offerEnded.disconnect();
    if (UI::ShopOfferBlock* block = ShopOfferBlock.get()) {
        if (_platformServer != nullptr) _platformServer->Unsubscribe(block);
        block->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    _platformServer = nullptr;
    _shopOfferManager = nullptr;
    _audio = nullptr;
    _localisation = nullptr;
    _analytics = nullptr;
}

void MenuShopOfferView::ListenForOfferEnd() {
    // A new connection replaces the last one, so an enabling never listens twice.
    if (_shopOfferManager == nullptr) return;
    // The callback holds a handle rather than a bare pointer, so a signal that arrives after the
    // view is gone finds null and does nothing.
    const eng::Ref<MenuShopOfferView> self(this);
    _offerEnded = _shopOfferManager->OnShopOfferEnded.connect([self] {
        if (MenuShopOfferView* view = self.get()) view->OnShopOfferEnded();
    });
}

std::string MenuShopOfferView::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

// Without a localisation service the key and its argument are joined, so "PERCENT_OFF" with "30"
// reads "PERCENT_OFF 30".
std::string MenuShopOfferView::Text(const std::string& key, const std::string& argument) const {
    return _localisation != nullptr ? _localisation->GetString(key, std::vector<std::string>{argument})
                                    : key + " " + argument;
}

void MenuShopOfferView::SetUp(ShopItem item, const std::string& textKey, std::function<void()> onBuy) {
    shopItem = std::move(item);
    displayTextKey = textKey;
    onBuyClick = std::move(onBuy);
    Quorrel::Awaiting::Forget(startTask(SetUpAsync()));
}

eng::Task<> MenuShopOfferView::SetUpAsync() {
    if (eng::RichLabel* title = Title.get()) title->text = shopItem ? Text(shopItem->Title) : std::string();
    const std::string description = Text(displayTextKey);
    if (eng::RichLabel* label = DescriptionLabel.get()) label->text = description;
    // Both the key and its translation are tested, so the container hides for a key of "-" as well
    // as for a key whose translation is empty or "-".
    if (eng::SceneObject* container = DescriptionContainer.get())
        container->setActive(ShowsDescription(displayTextKey) && ShowsDescription(description));
    UpdateTimer();
    UI::ShopOfferBlock* block = ShopOfferBlock.get();
    if (block == nullptr) co_return;
    // The cast drops any fraction, so 33.9 would show as 33. Without the manager the label reads
    // zero per cent.
    const int percent =
        _shopOfferManager != nullptr ? static_cast<int>(_shopOfferManager->GetPercentOff(shopItem)) : 0;
    if (eng::RichLabel* label = block->PercentLabel.get())
        label->text = Text("PERCENT_OFF", std::to_string(percent));
    co_await block->SetUp(shopItem, onBuyClick);
}

void MenuShopOfferView::onUpdate() {
    // With no offer active the timer keeps the last text it was given.
    if (_shopOfferManager != nullptr && _shopOfferManager->AnyShopOfferActive()) UpdateTimer();
}

void MenuShopOfferView::UpdateTimer() {
    eng::RichLabel* timer = Timer.get();
    if (timer != nullptr && _shopOfferManager != nullptr)
        timer->text = _shopOfferManager->GetTimeLeftSplitString();
}

void MenuShopOfferView::OnShopOfferEnded() {
    Quorrel::Awaiting::Forget(startTask(CloseAfterOfferEnd()));
}

eng::Task<> MenuShopOfferView::CloseAfterOfferEnd() {
    // The layer is held by handle in the task's own frame, because it may be destroyed while the
    // dialog is closing; it is looked up again after the wait before the buttons are opened.
    const eng::Ref<StaticInterfaceLayer> held = _staticInterfaceLayer;
    StaticInterfaceLayer* root = held.get();
    if (root == nullptr) co_return;
    root->CleanBlockerListeners();
    co_await root->CloseTopmostDialog();
    if (StaticInterfaceLayer* still = held.get()) still->OpenBottomButtons();
}

namespace {

eng::RichLabel& ShopOfferLabel(eng::SceneObject& parent, const char* name, eng::Vector2 anchor) {
    return eng::UiBuilder::makeRect(parent, name, anchor, {800, 80}).addComponent<eng::RichLabel>();
}

}  // namespace

MenuShopOfferView& MenuShopOfferView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuShopOfferView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {1000, 1400});
    view.rootContainer = content;
    // The background takes no pointer hits, so it cannot catch presses meant for what lies behind
    // it.
    content.addComponent<eng::Image>().raycastTarget = false;
    view.Title = ShopOfferLabel(content, "Title", {0.5f, 0.92f});
    eng::SceneObject& description =
        eng::UiBuilder::makeRect(content, "DescriptionContainer", {0.5f, 0.8f}, {900, 160});
    view.DescriptionContainer = description;
    view.DescriptionImage = description.addComponent<eng::Image>();
    view.DescriptionImage.get()->raycastTarget = false;
    view.DescriptionLabel = ShopOfferLabel(description, "DescriptionLabel", {0.5f, 0.5f});
    view.Timer = ShopOfferLabel(content, "Timer", {0.5f, 0.1f});
    eng::SceneObject& pack = eng::UiBuilder::makeRect(content, "ShopOfferBlock", {0.5f, 0.45f}, {900, 900});
    UI::ShopOfferBlock::BuildTemplate(pack);
    view.ShopOfferBlock = pack.getComponent<UI::ShopOfferBlock>();

    auto installer = std::make_unique<Installers::MenuShopOfferViewInstaller>();
    // The installer needs both objects before Install, since ownership passes to the context
    // there.
    installer->menuShopOfferView = root;
    installer->shopOfferBlock = pack;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
