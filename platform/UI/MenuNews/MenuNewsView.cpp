/*
 * Runs the news menu: it shows one news item at a time with its texts, picture, link and reward,
 * and builds the scene holding them. The news manager keeps the position in the list; the view
 * keeps a copy of the item on show in _currentNewsItem, which the text, button and picture methods
 * read, so it has to be set before SetCurrentNewsItem runs. Pictures download in the background
 * and are cached by item id, while loadingIds holds the ids on their way. A download may end after
 * the player has moved to another item, so its end compares ids before touching the screen.
 */
#include "platform/UI/MenuNews/MenuNewsView.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Content/AssetReader.h"
#include "engine/Http/HttpClient.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteDefinition.h"
#include "engine/Sprites/Texture.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Installers/Menus/MenuNewsInstaller.h"
#include "platform/Managers/NewsManager.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/MenuSceneContext.h"
#include "platform/UI/SpinnerUI.h"

namespace VerrinGamePlatform::UI {

namespace {

// Accepts null, so callers can pass a widget reference that is unset or whose object is gone.
void SetShown(eng::SceneObject* object, bool shown) {
    if (object != nullptr) object->setActive(shown);
}

void SetAlpha(eng::Image* image, float alpha) {
    if (image != nullptr) image->color.a = alpha;
}

}  // namespace

void MenuNewsView::Init(Managers::NewsManager* newsManager, ILocalisationProvider* localisationProvider) {
    _newsManager = newsManager;
    _localisationManager = localisationProvider;
    loadingIds.clear();
    if (!Animator) LoadOffScreen();
}

// The first item is copied and drawn before the manager is told it was read. With no item the
// texts stay as they were, but the arrows are still set; without a manager both end up disabled.
void MenuNewsView::onStart() {
    UIViewVGP::onStart();
    const Stagehold::NewsItem* first = _newsManager != nullptr ? _newsManager->GetFirstNewsItem() : nullptr;
    if (first != nullptr) {
        _currentNewsItem = *first;
        SetCurrentNewsItem(false);
        _newsManager->SetLastNewsItemRead();
    }
    SetChangeNewsButtons();
}

// Fills the widgets from _currentNewsItem and does nothing while that is unset. An international
// item brings its own localised texts, the claim label included; any other item uses its plain
// texts and takes the claim label from the localisation provider, or the bare key "CLAIM" when
// there is no provider.
void MenuNewsView::SetCurrentNewsItem(bool noNews) {
    if (noNews || !_currentNewsItem) return;
    const Stagehold::NewsItem& item = *_currentNewsItem;
    const bool international = item.isInternational;
    if (eng::RichLabel* label = titleLabel.get())
        label->text = international ? item.LocalisedTitle : item.titleText;
    if (eng::RichLabel* label = dateLabel.get())
        label->text = international ? item.LocalisedDateText : item.dateText;
    if (eng::RichLabel* label = newsTextLabel.get())
        label->text = international ? item.LocalisedBody : item.bodyText;
    if (eng::RichLabel* label = claimButtonLabel.get())
        label->text = international
                          ? item.LocalisedButton
                          : (_localisationManager != nullptr ? _localisationManager->GetString("CLAIM")
                                                             : std::string("CLAIM"));
    SetLinkRewardButtons();
    SetNewsImage();
}

// Dims the shadow to _shadowInactiveAlpha instead of hiding it, so an inactive button can keep a
// faint one.
void MenuNewsView::SetButtonImageShadows(eng::Image* shadow, bool active) {
    SetAlpha(shadow, active ? 1.0f : _shadowInactiveAlpha);
}

// Reads the position from the manager, not from _currentNewsItem, so it must run after the manager
// has stepped. On the first of three items, for example, next is true and previous false: the
// right arrow takes presses and has a full shadow, the left one does neither.
void MenuNewsView::SetChangeNewsButtons() {
    const bool next = _newsManager != nullptr && _newsManager->HasNextNewsItem();
    const bool previous = _newsManager != nullptr && !_newsManager->IsFirstNewsItem();
    if (eng::Button* right = rightButton.get()) right->interactable = next;
    if (eng::Button* left = leftButton.get()) left->interactable = previous;
    if (ButtonDownStateHandler* state = rightDownState.get()) state->DisableDownState(!next);
    if (ButtonDownStateHandler* state = leftDownState.get()) state->DisableDownState(!previous);
    SetButtonImageShadows(_rightShadow.get(), next);
    SetButtonImageShadows(_leftShadow.get(), previous);
}

// Tells whether the item carries a usable reward at all; whether that reward was already claimed
// is a separate question, asked in SetLinkRewardButtons.
bool MenuNewsView::HasValidRewardData() const {
    return _currentNewsItem && Managers::NewsManager::IsRewardDataForNewsItemValid(*_currentNewsItem);
}

bool MenuNewsView::HasLink() const {
    return _currentNewsItem && !_currentNewsItem->discussLink.empty();
}

// Chooses between the claim and go buttons, which share one place in the scene. With a reward and
// a link, claim shows until the reward is claimed and go then takes its place. With a reward
// alone, claim stays visible but stops taking presses once claimed. Without a reward, go shows if
// there is a link, otherwise neither button does.
void MenuNewsView::SetLinkRewardButtons() {
    // Both shadows start at full alpha because the same widgets serve one item after another, and
    // the branch for a reward without a link sets neither, so a dimmed value would carry over from
    // the previous item.
    SetAlpha(_goShadow.get(), 1.0f);
    SetAlpha(_claimShadow.get(), 1.0f);
    eng::SceneObject* claimObject =
        claimButton.get() != nullptr ? &claimButton.get()->sceneObject() : nullptr;
    if (HasValidRewardData()) {
        // Without a manager the reward counts as claimed, so claim cannot be pressed.
        const bool unclaimed =
            _newsManager != nullptr && !_newsManager->HasRewardBeenClaimed(*_currentNewsItem);
        if (eng::Button* claim = claimButton.get()) claim->interactable = unclaimed;
        if (auto* state =
                claimObject != nullptr ? claimObject->getComponent<ButtonDownStateHandler>() : nullptr)
            state->DisableDownState(unclaimed);
        if (HasLink()) {
            SetShown(claimObject, unclaimed);
            SetShown(goButton.get(), !unclaimed);
            SetButtonImageShadows(_goShadow.get(), !unclaimed);
            SetButtonImageShadows(_claimShadow.get(), unclaimed);
        } else {
            SetShown(claimObject, true);
            SetShown(goButton.get(), false);
        }
        return;
    }
    SetShown(claimObject, false);
    SetShown(goButton.get(), HasLink());
    SetButtonImageShadows(_goShadow.get(), HasLink());
}

// HasLink also checks that there is a current item, which makes the dereference after it valid.
void MenuNewsView::OpenLink() {
    if (HasLink()) eng::engine().application().openUrl(_currentNewsItem->discussLink);
}

// The buttons are worked out again only after a successful claim; a refused one leaves them as
// they are, so the player can press again. For an item with a link, this refresh is what swaps
// claim for go once the manager reports the reward as claimed.
void MenuNewsView::TryClaimReward() {
    if (!_currentNewsItem || _newsManager == nullptr) return;
    if (_newsManager->TryClaimReward(*_currentNewsItem)) SetLinkRewardButtons();
}

// When the manager has no next item, the current one and the arrows stay untouched. Otherwise the
// item is copied before redrawing, since SetCurrentNewsItem and the picture loading read the copy.
void MenuNewsView::OnNextNewsPressed() {
    const Stagehold::NewsItem* item = nullptr;
    if (_newsManager == nullptr || !_newsManager->TryGetNextActiveNewsItem(item) || item == nullptr) return;
    _currentNewsItem = *item;
    SetCurrentNewsItem(false);
    SetChangeNewsButtons();
}

// "Last" means the previous item here, not the end of the list; it mirrors OnNextNewsPressed.
void MenuNewsView::OnLastNewsPressed() {
    const Stagehold::NewsItem* item = nullptr;
    if (_newsManager == nullptr || !_newsManager->TryGetPreviousActiveNewsItem(item) || item == nullptr)
        return;
    _currentNewsItem = *item;
    SetCurrentNewsItem(false);
    SetChangeNewsButtons();
}

// ---- The picture ----

void MenuNewsView::ShowPicture(const std::shared_ptr<eng::Sprite>& picture) {
    // A null picture is allowed and clears the sprite of the item shown before. The alpha goes
    // back to 1 because SetNewsImage sets it to 0 while a download runs.
    if (eng::Image* image = newsImage.get()) {
        image->sprite = picture;
        image->color.a = 1.0f;
    }
}

void MenuNewsView::SetNewsImage() {
    if (!_currentNewsItem) return;
    const std::int32_t id = _currentNewsItem->id;
    // The test is for the key, not the picture: a failed download leaves a null entry, which also
    // counts as found and ends the search here.
    if (const auto cached = _imageCache.find(id); cached != _imageCache.end()) {
        ShowPicture(cached->second);
        return;
    }
    // Already on its way: its end shows it when the item is still the current one.
    if (std::find(loadingIds.begin(), loadingIds.end(), id) != loadingIds.end()) return;
    // The id is listed and the spinner started before the task, because a load that ends at once,
    // as with an empty address, removes the id and stops the spinner itself. In the reverse order
    // the id would stay listed and the spinner would keep turning.
    loadingIds.push_back(id);
    if (SpinnerUI* spinner = loadingSpinner.get()) spinner->ToggleSpinner(true);
    if (eng::Image* image = newsImage.get()) image->color.a = 0.0f;
    Quorrel::Awaiting::Forget(startTask(LoadNewsImage(id, _currentNewsItem->imageUrl)));
}

// Takes the id and address by value, so the coroutine owns them while it waits; _currentNewsItem
// may hold another item by the time it resumes.
eng::Task<> MenuNewsView::LoadNewsImage(std::int32_t id, std::string url) {
    eng::Task<std::shared_ptr<eng::Texture>> download = GetRemoteTexture(url);
    const std::shared_ptr<eng::Texture> texture = co_await download;
    // Worked out after the wait, since the player may have changed items meanwhile. A picture that
    // comes too late is still cached and appears when its item is opened again.
    const bool current = _currentNewsItem && _currentNewsItem->id == id;
    if (texture) {
        eng::SpriteDefinition whole;
        whole.name = "news_" + std::to_string(id);
        // The sprite covers the whole texture: one of 512 by 256 gives the rectangle 0, 0, 512,
        // 256, with the pivot in its middle.
        whole.rect = {0.0f, 0.0f, static_cast<float>(texture->width()),
                      static_cast<float>(texture->height())};
        whole.pivot = {0.5f, 0.5f};
        auto picture = std::make_shared<eng::Sprite>(whole, texture);
        const auto [entry, added] = _imageCache.emplace(id, picture);
        if (current) ShowPicture(entry->second);
    } else {
        eng::logWarning(
            "News Icon url failed to load from server. Check that it was a valid quorrel aws url.\n'URL: " +
            url + "'");
        // An empty picture, so the address is not tried again while the view lives.
        _imageCache.emplace(id, nullptr);
        if (current) ShowPicture(nullptr);
    }
    // The id has to go before the emptiness test. Say item 5 ends while the current item 6 is
    // still loading: the list holds 6 and 5 is not current, so the spinner keeps turning until 6
    // ends.
    loadingIds.erase(std::remove(loadingIds.begin(), loadingIds.end(), id), loadingIds.end());
    if (loadingIds.empty() || current)
        if (SpinnerUI* spinner = loadingSpinner.get()) spinner->ToggleSpinner(false);
}

// Yields null for an empty address, a failed response, data that cannot be read or an asset that
// is not a texture, so the caller has a single failure case to handle.
eng::Task<std::shared_ptr<eng::Texture>> MenuNewsView::GetRemoteTexture(std::string url) {
    if (url.empty()) co_return nullptr;
    // Shared with the callback, so the response has somewhere valid to go even if this coroutine
    // is destroyed before it arrives.
    auto answer = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::HttpRequest request;
    request.url = url;
    eng::httpClient().send(std::move(request),
                           [answer](const eng::HttpResponse& response) { *answer = response; });
    // Turns the callback into something to await by checking for the response every PollSeconds;
    // the delay counts unscaled time, so a change of game speed does not stretch it.
    while (!answer->has_value()) {
        eng::FrameWait poll = eng::delay(PollSeconds, eng::DelayType::Unscaled);
        co_await std::move(poll);
    }
    const eng::HttpResponse& response = **answer;
    if (!response.isSuccess()) co_return nullptr;
    std::string error;
    std::shared_ptr<eng::Asset> asset =
        eng::AssetReader::read(url, eng::AssetType::Texture, response.text, error);
    // The cast gives null both for a null asset and for one of another type.
    co_return std::dynamic_pointer_cast<eng::Texture>(asset);
}

// ---- The scene ----

MenuNewsView& MenuNewsView::BuildScene(eng::Scene& scene) {
    eng::SceneObject& root = eng::UiBuilder::makeRoot(scene, SceneName);
    auto& view = root.addComponent<MenuNewsView>();
    eng::SceneObject& content = eng::UiBuilder::makeRect(root, "Content", {0.5f, 0.5f}, {900, 1300});
    view.rootContainer = content;
    eng::UiBuilder::makeRect(content, "Background", {0.5f, 0.5f}, {900, 1300})
        .addComponent<eng::Image>()
        .raycastTarget = false;
    const auto label = [&content](const char* name, eng::Vector2 anchor, eng::Vector2 size) {
        return eng::Ref<eng::RichLabel>(
            eng::UiBuilder::makeRect(content, name, anchor, size).addComponent<eng::RichLabel>());
    };
    view.titleLabel = label("Title", {0.5f, 0.92f}, {800, 90});
    view.dateLabel = label("Date", {0.5f, 0.86f}, {800, 60});
    auto& picture =
        eng::UiBuilder::makeRect(content, "NewsImage", {0.5f, 0.62f}, {760, 420}).addComponent<eng::Image>();
    picture.raycastTarget = false;
    view.newsImage = picture;
    view.loadingSpinner = eng::UiBuilder::makeRect(content, "LoadingSpinner", {0.5f, 0.62f}, {80, 80})
                              .addComponent<SpinnerUI>();
    view.newsTextLabel = label("NewsText", {0.5f, 0.32f}, {800, 360});

    // Makes a button's object with its shadow and image, and hands the shadow back through the
    // reference; the callers add the Button component. The shadow is anchored at 0.45 rather than
    // 0.5 of the height, an offset of 6 units on a button 120 high, and takes no presses.
    const auto button = [&content](const char* name, eng::Vector2 anchor, eng::Vector2 size,
                                   eng::Ref<eng::Image>& shadow) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(content, name, anchor, size);
        auto& image =
            eng::UiBuilder::makeRect(object, "Shadow", {0.5f, 0.45f}, size).addComponent<eng::Image>();
        image.raycastTarget = false;
        shadow = image;
        object.addComponent<eng::Image>();
        return &object;
    };
    eng::SceneObject* left = button("LeftButton", {0.08f, 0.62f}, {120, 120}, view._leftShadow);
    eng::SceneObject* right = button("RightButton", {0.92f, 0.62f}, {120, 120}, view._rightShadow);
    // Claim and go get the same anchor and size, because SetLinkRewardButtons never shows both
    // together.
    eng::SceneObject* claim = button("ClaimButton", {0.5f, 0.08f}, {360, 120}, view._claimShadow);
    eng::SceneObject* go = button("GoButton", {0.5f, 0.08f}, {360, 120}, view._goShadow);
    view.leftButton = left->addComponent<eng::Button>();
    view.rightButton = right->addComponent<eng::Button>();
    view.claimButton = claim->addComponent<eng::Button>();
    auto& goClick = go->addComponent<eng::Button>();
    view.goButton = *go;
    view.leftDownState = left->addComponent<ButtonDownStateHandler>();
    view.rightDownState = right->addComponent<ButtonDownStateHandler>();
    // Not kept in a field, unlike those of the arrows: SetLinkRewardButtons looks it up on the
    // claim button's object.
    claim->addComponent<ButtonDownStateHandler>();
    view.claimButtonLabel = eng::Ref<eng::RichLabel>(
        eng::UiBuilder::makeRect(*claim, "Label", {0.5f, 0.5f}, {320, 90}).addComponent<eng::RichLabel>());

    view.leftButton.get()->onClick.add(eng::bind(&view, &MenuNewsView::OnLastNewsPressed));
    view.rightButton.get()->onClick.add(eng::bind(&view, &MenuNewsView::OnNextNewsPressed));
    view.claimButton.get()->onClick.add(eng::bind(&view, &MenuNewsView::TryClaimReward));
    goClick.onClick.add(eng::bind(&view, &MenuNewsView::OpenLink));

    // Comes after the widget references and press handlers are set, so whatever the installation
    // runs finds the view complete.
    auto installer = std::make_unique<Installers::MenuNewsInstaller>();
    installer->menuNewsView = root;
    root.addComponent<MenuSceneContext>().Install(std::move(installer));
    return view;
}

}  // namespace VerrinGamePlatform::UI
