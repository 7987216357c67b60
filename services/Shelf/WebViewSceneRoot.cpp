/*
 * Drives the games page from the building of its scene to its teardown. BuildScene wires the
 * objects, Preload takes the context and starts loading off screen, and Show brings the result
 * into view. LoadUrl repeats TryLoadOnce, with PrepareRetry supplying a fresh web view after a
 * time-out. Reload starts over for a new page, a dead content process or a returned focus. Reload
 * and a focus loss both cancel _cancellation, replace it and clear _isLoading, which is how a
 * waiting older cycle learns that it no longer counts.
 */
#include "services/Shelf/WebViewSceneRoot.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/Files/ResourceFolder.h"
#include "engine/Logging/Log.h"
#include "engine/Regex/Regex.h"
#include "engine/Runtime/Application.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/TaskCancelAwaiter.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Label.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "engine/Web/CanvasWebView.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/Shelf/ShelfMessageBridge.h"
#include "services/Shelf/ShelfUrlBuilder.h"

namespace Quorrel::Shelf {

namespace {

constexpr const char* StringsResource = "Shelf/ShelfStrings.json";
// The hosts whose https links open in the browser when the game names none: the two stores.
const std::vector<std::string> DefaultLinkHosts = {"play.google.com", "apps.apple.com"};

// Wraps the delay in a Task<>, the type WithTimeout needs to race it against another task.
eng::Task<> DelayFor(double seconds, eng::CancelToken token) {
    co_await eng::delay(seconds, token);
}

// The retired view goes once its waits can no longer reach anyone.
eng::Task<> DestroyLater(eng::Ref<eng::SceneObject> object, float seconds) {
    // Counted in unscaled time, so a changed game time scale does not move the moment of
    // destruction. The object is looked up again afterwards, as it may have gone during the wait.
    co_await eng::delay(seconds, eng::DelayType::Unscaled);
    if (eng::SceneObject* still = object.get()) still->destroy();
}

bool OnMobile() {
    const eng::RuntimePlatform platform = eng::engine().application().platform;
    return platform == eng::RuntimePlatform::Android || platform == eng::RuntimePlatform::IPhonePlayer;
}

}  // namespace

// ---- Scene ----

void WebViewSceneRoot::RegisterScene() {
    eng::engine().sceneDirector().registerScene(SCENE_NAME, &WebViewSceneRoot::BuildScene);
}

void WebViewSceneRoot::BuildScene(eng::Scene& scene) {
    eng::SceneObject& canvas = eng::UiBuilder::makeRoot(scene, "WebViewCanvas");
    eng::SceneObject& rootObject = canvas.createChild("WebViewSceneRoot");
    auto& rect = rootObject.addComponent<eng::UiRect>();
    // Anchored to all four corners with no extra size, the root always covers its canvas.
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    eng::SceneObject& page =
        eng::UiBuilder::makeRect(rootObject, "PageArea", {0.5f, 0.5f}, {820.0f, 1560.0f});
    eng::SceneObject& spinner =
        eng::UiBuilder::makeRect(rootObject, "Spinner", {0.5f, 0.5f}, {120.0f, 120.0f});
    eng::SceneObject& timeout =
        eng::UiBuilder::makeRect(rootObject, "Timeout", {0.5f, 0.5f}, {800.0f, 400.0f});
    eng::Label& label = eng::UiBuilder::makeLabel(timeout, "TimeoutLabel", {0.5f, 0.5f});
    eng::SceneObject& close =
        eng::UiBuilder::makeRect(rootObject, "CloseButton", {0.95f, 0.97f}, {100.0f, 100.0f});
    auto& closeButton = close.addComponent<eng::Button>();

    auto& root = rootObject.addComponent<WebViewSceneRoot>();
    // The page area is both the web view's parent and the layout's target. The view is stretched
    // over its parent, so resizing the area in ApplyLayout resizes the page with it.
    root._webViewContainer = *page.getComponent<eng::UiRect>();
    root._orientationTarget = *page.getComponent<eng::UiRect>();
    root._spinnerContainer = spinner;
    root._timeoutContainer = timeout;
    root._timeoutLabel = label;
    // Only the raw text is read here. Preload turns it into strings, once the context's host can
    // tell the language.
    root._localisation = eng::engine().resources().readText(StringsResource);
    closeButton.onClick.add(eng::bind(&root, &WebViewSceneRoot::OnCloseButtonPressed));
}

void WebViewSceneRoot::onCreate() {
    ApplyLayout(eng::display().width() > eng::display().height() ? ShelfOrientation::Landscape
                                                                 : ShelfOrientation::Portrait);
}

// ---- Patterns ----

const char* WebViewSceneRoot::EmailPattern() {
    return R"(^(?:"(?:[^"\r\\]|\\.)*"|[-a-z0-9!#$%&'*+/=?^_`{|}~]+(?:\.[-a-z0-9!#$%&'*+/=?^_`{|}~]+)*|)@)"
           R"([a-z0-9][\w.-]*[a-z0-9]\.[a-z][a-z.]*[a-z]$)";
}

bool WebViewSceneRoot::IsValidEmail(const std::string& email) {
    // Static, so the pattern is built on the first call only and shared by later ones.
    static const eng::Regex pattern(EmailPattern(), eng::RegexOptions::IgnoreCase);
    return pattern.isMatch(email);
}

bool WebViewSceneRoot::IsAllowedExternalLink(const std::string& url, const std::vector<std::string>& hosts) {
    const std::string lower = eng::toLowerInvariant(url);
    constexpr std::string_view scheme = "https://";
    if (lower.compare(0, scheme.size(), scheme) != 0) return false;
    const std::size_t end = lower.find_first_of("/?#", scheme.size());
    std::string authority =
        lower.substr(scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size());
    // A user part could pass another host off as an allowed one.
    if (authority.find('@') != std::string::npos || authority.find('\\') != std::string::npos) return false;
    // The port is cut off before the comparison, so an allowed host is allowed on any port. The
    // entries in hosts must be bare names: one written with a port never matches.
    if (const std::size_t port = authority.find(':'); port != std::string::npos) authority.resize(port);
    if (authority.empty()) return false;
    return std::any_of(hosts.begin(), hosts.end(),
                       [&](const std::string& host) { return eng::toLowerInvariant(host) == authority; });
}

// ---- Opening ----

void WebViewSceneRoot::Initialise(ShelfContext context) {
    // When Preload refuses the context of a fresh root, Show finds none, logs a second error and
    // reveals nothing.
    Preload(std::move(context));
    Show();
}

void WebViewSceneRoot::Preload(ShelfContext context) {
    // Refused before anything is stored, because the code that runs later calls Host without
    // testing it again. A context from an earlier call stays in place.
    if (!context.Host) {
        eng::logError("Initialise needs a context with a host");
        return;
    }
    _context = std::move(context);
    // The context overrides a scene setting only where it brings a value; otherwise the size or
    // host list already set stays.
    if (_context->LandscapeSize) _landscapeSize = *_context->LandscapeSize;
    if (_context->PortraitSize) _portraitSize = *_context->PortraitSize;
    if (_context->AllowedLinkHosts) _allowedLinkHosts = *_context->AllowedLinkHosts;

    _strings = ShelfLocalisation::Load(_localisation, _context->Host->LanguageCode());
    NewCancellation();
    if (eng::Label* label = _timeoutLabel.get()) label->text = _strings.Get("SHELF_UNAVAILABLE");

    // These callbacks capture this, so onDestroy drops the connections before it takes anything
    // else down.
    _hostConnections.clear();
    _hostConnections.push_back(
        _context->Host->AppFocusChanged.connect([this](bool focused) { HandleAppFocusChange(focused); }));
    _hostConnections.push_back(_context->Host->OrientationChanged.connect(
        [this](ShelfOrientation orientation) { HandleOrientationChange(orientation); }));

    // Moved aside by 10000 units rather than switched off, so the page can load before it is
    // wanted. The raycaster is disabled meanwhile, so the unseen canvas takes no touches from the
    // game. Show undoes both.
    if (eng::UiRect* rect = OwnRect()) rect->setAnchoredPosition({OffScreenOffset, 0.0f});
    if (auto* caster = sceneObject().getComponentInParent<eng::GraphicRaycaster>()) caster->setEnabled(false);
    if (eng::SceneObject* panel = _timeoutContainer.get()) panel->setActive(false);
    if (eng::SceneObject* spinner = _spinnerContainer.get()) spinner->setActive(false);

    // Laid out again after onCreate, since the context may have brought other sizes.
    ApplyLayout(eng::display().width() > eng::display().height() ? ShelfOrientation::Landscape
                                                                 : ShelfOrientation::Portrait);
    // The view must exist before the cycle starts: LoadUrl ends at once when _webView is empty.
    CreateWebView();
    StartLoadCycle();
}

void WebViewSceneRoot::Show() {
    if (!_context) {
        eng::logError("Show before Preload, nothing to reveal");
        return;
    }
    if (eng::UiRect* rect = OwnRect()) rect->setAnchoredPosition({0.0f, 0.0f});
    if (auto* caster = sceneObject().getComponentInParent<eng::GraphicRaycaster>()) caster->setEnabled(true);
    // A page that finished loading while off screen appears at once; the spinner comes on only for
    // a load still under way.
    if (_isLoading) ShowSpinner(true);
}

bool WebViewSceneRoot::IsShown() const {
    const eng::UiRect* rect = OwnRect();
    // Comparing a float exactly works here because Show sets x to precisely 0 and Preload to
    // 10000. The context test keeps a root that was never preloaded from counting as shown.
    return _context && rect != nullptr && rect->anchoredPosition().x == 0.0f;
}

void WebViewSceneRoot::GoTo(ShelfPage page) {
    // Asking for the page already chosen does nothing, so it does not restart a load or lose the
    // page's state. OnPageRequested has no such test and reloads every time.
    if (_context && page != _context->Page) Reload(page);
}

void WebViewSceneRoot::OnCloseButtonPressed() {
    if (!_context) {
        eng::logError("Close pressed before Initialise. Scene opened directly?");
        return;
    }
    // Only asks. Taking the scene down is the host's part, and the cleanup here waits for
    // onDestroy.
    _context->Host->RequestClose();
}

void WebViewSceneRoot::onDestroy() {
    // The connections go first, so that no signal calls into a root that is half taken down.
    _hostConnections.clear();
    _webViewConnections.clear();
    if (_context && _context->News) _context->News->CheckForNewNews();
    if (_orientationRoutine) stopRoutine(*_orientationRoutine);
    _orientationRoutine.reset();
    // Cancelling ends the waits that hold the token. Resetting the pointer then makes
    // CurrentCycleIs false for every older source, so a load that still resumes neither retries
    // nor touches the flag.
    if (_cancellation) _cancellation->cancel();
    _cancellation.reset();
    _isLoading = false;
    if (eng::CanvasWebView* view = _webView.get()) view->sceneObject().destroy();
    _webView = {};
}

// ---- The web view ----

eng::UiRect* WebViewSceneRoot::OwnRect() const {
    return sceneObject().getComponent<eng::UiRect>();
}

eng::CanvasWebView* WebViewSceneRoot::CurrentWebView() const {
    return _webView.get();
}

void WebViewSceneRoot::CreateWebView() {
    eng::UiRect* parent = _webViewContainer.get();
    // BuildScene sets the container. Without one, the first canvas in the scene that has a UiRect
    // serves as the parent; with neither, _webView stays empty and no load follows.
    if (parent == nullptr) {
        for (const auto& rootObject : sceneObject().scene()->rootObjects())
            if (auto* canvas = rootObject->getComponentInChildren<eng::Canvas>(true)) {
                parent = canvas->sceneObject().getComponent<eng::UiRect>();
                if (parent != nullptr) break;
            }
    }
    if (parent == nullptr) {
        eng::logError("No webview container and no Canvas in the scene");
        return;
    }
    eng::SceneObject& object = parent->sceneObject().createChild("WebView");
    auto& rect = object.addComponent<eng::UiRect>();
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setAnchoredPosition({0.0f, 0.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    auto& view = object.addComponent<eng::CanvasWebView>();
    view.webView().setNative2DMode(_native2DMode);
    // Keyboard input is turned off only for native 2D mode on Android or iOS. On other platforms,
    // or with native 2D mode off, it stays on.
    view.webView().setKeyboardInput(!(_native2DMode && OnMobile()));
    _webView = view;
}

// Puts a view aside without destroying it yet, for reloads and retries, where a wait on it may
// still be pending. It is hidden, detached from the canvas and kept across scene loads, so closing
// the scene does not take it early. DestroyLater removes it after RetiredWebViewSeconds.
// DisposeWebView, used on focus loss, frees its view immediately instead.
void WebViewSceneRoot::RetireWebView() {
    _webViewConnections.clear();
    eng::CanvasWebView* view = _webView.get();
    // Cleared before the view is touched, so that the rest of the class already sees no current
    // view.
    _webView = {};
    if (view == nullptr) return;
    eng::SceneObject& object = view->sceneObject();
    object.setName("ZOMBIE_WEBVIEW_CLEANUP");
    object.setActive(false);
    object.setParent(nullptr);
    eng::engine().sceneDirector().keepAcrossLoads(object);
    Quorrel::Awaiting::Forget(DestroyLater(eng::Ref<eng::SceneObject>(object), RetiredWebViewSeconds));
}

void WebViewSceneRoot::DisposeWebView() {
    _webViewConnections.clear();
    eng::CanvasWebView* view = _webView.get();
    _webView = {};
    if (view == nullptr) return;
    try {
        view->sceneObject().setActive(false);
        // Tested first so that a web view already disposed of elsewhere is not disposed of twice.
        if (!view->webView().isDisposed()) view->webView().dispose();
        view->sceneObject().destroy();
    } catch (const std::exception& error) {
        eng::logError(std::string("[shelf] dispose on focus loss failed: ") + error.what());
    }
}

void WebViewSceneRoot::ShowSpinner(bool show) {
    // View and spinner are never both active after this call. With no current view, as after a
    // retirement or a focus loss, only the spinner changes.
    if (eng::CanvasWebView* view = _webView.get()) view->sceneObject().setActive(!show);
    if (eng::SceneObject* spinner = _spinnerContainer.get()) spinner->setActive(show);
}

bool WebViewSceneRoot::SpinnerShown() const {
    const eng::SceneObject* spinner = _spinnerContainer.get();
    return spinner != nullptr && spinner->activeSelf();
}

bool WebViewSceneRoot::TimeoutPanelShown() const {
    const eng::SceneObject* panel = _timeoutContainer.get();
    return panel != nullptr && panel->activeSelf();
}

void WebViewSceneRoot::NewCancellation() {
    // The source being replaced is dropped, not cancelled. Reload and HandleAppFocusChange
    // therefore cancel it first; otherwise the waits of the old cycle would run on to their
    // time-outs.
    _cancellation = std::make_shared<eng::CancelSource>();
}

bool WebViewSceneRoot::CurrentCycleIs(const std::shared_ptr<eng::CancelSource>& source) const {
    // Compares the source objects themselves, not their state: a cancelled source is still current
    // until another replaces it. A null source is never current, even when _cancellation is null
    // too.
    return source != nullptr && source == _cancellation;
}

// ---- Loading ----

void WebViewSceneRoot::StartLoadCycle() {
    Quorrel::Awaiting::Forget(startTask(LoadUrl()));
}

eng::Task<> WebViewSceneRoot::LoadUrl() {
    // One cycle at a time: a second call leaves while the first still runs. This is why Reload
    // clears the flag before starting again.
    if (_isLoading) co_return;
    _isLoading = true;
    // Holding its own copy of the source lets the loop tell, after each wait, whether a newer
    // cycle has taken over.
    const std::shared_ptr<eng::CancelSource> source = _cancellation;
    while (_webView.get() != nullptr && CurrentCycleIs(source)) {
        eng::Task<LoadOutcome> attempt = TryLoadOnce(source->token());
        const LoadOutcome outcome = co_await attempt;
        // Only a time-out is tried again. The cycle test must come before PrepareRetry, which
        // retires whatever view is current: an outdated cycle would otherwise throw away its
        // successor's view.
        if (outcome != LoadOutcome::TimedOut || !CurrentCycleIs(source) || !PrepareRetry()) break;
    }
    // An older cycle leaves the flag alone, because by now it may belong to the newer one.
    if (CurrentCycleIs(source)) _isLoading = false;
}

// Races the task against a timer and returns true when the task comes first. False can mean that
// the time ran out or that the token was cancelled, so the callers check the token before they
// treat it as a time-out. Losing the race does not stop the task.
eng::Task<bool> WebViewSceneRoot::WithTimeout(eng::Task<> task, double seconds, eng::CancelToken token) {
    eng::Task<> timer = DelayFor(seconds, std::move(token));
    const std::vector<eng::Task<>> racers{task, timer};
    eng::Task<std::size_t> first = eng::whenAny(racers);
    const std::size_t winner = co_await first;
    co_return winner == 0;
}

eng::Task<WebViewSceneRoot::LoadOutcome> WebViewSceneRoot::TryLoadOnce(eng::CancelToken token) {
    try {
        eng::CanvasWebView* view = _webView.get();
        if (view == nullptr) co_return LoadOutcome::Abandoned;
        eng::Task<> initialised = view->webView().initialized();
        // The very first initialisation has no time limit and ends only by finishing, failing or
        // being cancelled. Once one has succeeded, later views get _initTimeoutSeconds each.
        if (!_hasInitialisedOnce) {
            co_await eng::withCancel(initialised, token);
        } else {
            eng::Task<bool> wait = WithTimeout(initialised, _initTimeoutSeconds, token);
            const bool finished = co_await wait;
            if (!finished) {
                if (token.isCancellationRequested()) co_return LoadOutcome::Abandoned;
                eng::logInfo(eng::format("[shelf] init timed out after {0}s", _initTimeoutSeconds));
                co_return LoadOutcome::TimedOut;
            }
        }
        _hasInitialisedOnce = true;
        // Looked up again after the wait: a reload, focus loss or teardown may have removed the
        // view meanwhile, and the earlier pointer would dangle. The same is done after each later
        // wait.
        view = _webView.get();
        if (view == nullptr || token.isCancellationRequested()) co_return LoadOutcome::Abandoned;

        // The news counts as read as soon as the view is ready to load the News page, before the
        // page has arrived.
        if (_context->Page == ShelfPage::News && _context->News) _context->News->MarkLatestNewsRead();
        // Without Rewards nothing counts as claimed: the address then lists every sibling game and
        // asks for the early-access reward.
        const std::vector<std::string> claimed =
            _context->Rewards ? _context->Rewards->ClaimedGameIds() : std::vector<std::string>{};
        const IShelfHost& host = *_context->Host;
        const std::string baseUrl = host.BaseUrl();
        const std::string address =
            ShelfUrlBuilder::Build(baseUrl, _context->Page, host.HostGameId(), host.UserId(),
                                   host.LanguageCode(), _context->Rewards ? &claimed : nullptr,
                                   _context->Rewards && _context->Rewards->EarlyAccessRewardClaimed());
        // Set before the load starts, so that it is in place when the first message is checked
        // against it.
        _pageOrigin = ShelfUrlBuilder::OriginOf(ShelfUrlBuilder::NormaliseBaseUrl(baseUrl));
        eng::logInfo("[shelf] " + address);

        view->webView().loadUrl(address);
        eng::Task<> pageLoad = view->webView().waitForNextPageLoadToFinish();
        eng::Task<bool> loadWait = WithTimeout(pageLoad, PageLoadTimeoutSeconds, token);
        const bool loaded = co_await loadWait;
        if (!loaded) {
            // A cancelled wait also comes back as false. Reporting it as TimedOut could start a
            // retry for a cycle that has been given up.
            if (token.isCancellationRequested()) co_return LoadOutcome::Abandoned;
            eng::logInfo("[shelf] page load timed out");
            co_return LoadOutcome::TimedOut;
        }

        view = _webView.get();
        if (view == nullptr || token.isCancellationRequested()) co_return LoadOutcome::Abandoned;
        // Connected only after the load, so messages sent earlier are not heard. It comes before
        // the script runs, so that nothing the new hook posts is missed.
        SubscribeWebViewEvents(*view);
        eng::Task<> hook = SetUpMessageBridge(token);
        co_await hook;

        if (_webView.get() == nullptr || token.isCancellationRequested()) co_return LoadOutcome::Abandoned;
        ShowSpinner(false);
        // A success gives the next load the short limit of 2 seconds again, whatever the retries
        // had raised it to.
        _initTimeoutSeconds = InitTimeoutSeconds;
        eng::logInfo("[shelf] page loaded");
        co_return LoadOutcome::Loaded;
    } catch (const eng::OperationCanceledException&) {
        // Cancelling is a normal end, for instance of the untimed first wait, so it is logged as
        // information and not as an error.
        eng::logInfo("[shelf] load cancelled");
    } catch (const std::exception& error) {
        eng::logError(std::string("[shelf] load failed: ") + error.what());
        if (_cancellation) _cancellation->cancel();
    }
    co_return LoadOutcome::Abandoned;
}

// Runs the listener script in the loaded page, waiting at most JavaScriptTimeoutSeconds. A failure
// or time-out is only logged, and TryLoadOnce goes on to show the page, whose window messages are
// then not forwarded by the hook.
eng::Task<> WebViewSceneRoot::SetUpMessageBridge(eng::CancelToken token) {
    bool finished = false;
    try {
        eng::CanvasWebView* view = _webView.get();
        if (view == nullptr) co_return;
        eng::Task<> script = view->webView().executeJavaScript(ShelfMessageBridge::InjectedJavaScript());
        eng::Task<bool> wait = WithTimeout(script, JavaScriptTimeoutSeconds, token);
        finished = co_await wait;
    } catch (const std::exception& error) {
        eng::logError(std::string("[shelf] ExecuteJavaScript failed: ") + error.what());
        finished = false;
    }
    // A cancelled cycle gets no warning, as the caller notices the token itself and abandons the
    // attempt.
    if (!finished && !token.isCancellationRequested())
        eng::logWarning("[shelf] continuing without the JS hook");
}

// Called after a time-out, of the initialisation or of the page load alike. It retires the stuck
// view, then either sets up a new one with a longer limit and returns true, or ends the cycle and
// returns false.
bool WebViewSceneRoot::PrepareRetry() {
    RetireWebView();
    if (!_cancellation || _cancellation->isCancellationRequested()) return false;
    // The limit doubles as the count of tries. Starting from 2 it allows waits of 2, 3, 4, 5 and 6
    // seconds; at 6 the test fails and the panel appears, so five time-outs in a row end the load.
    if (_initTimeoutSeconds <= InitTimeoutGiveUpSeconds) {
        ++_initTimeoutSeconds;
        CreateWebView();
        return _webView.get() != nullptr;
    }
    eng::logWarning(eng::format("[shelf] giving up after {0}s", _initTimeoutSeconds));
    _initTimeoutSeconds = InitTimeoutSeconds;
    // No view is left at this point, so this only hides the spinner and clears the place for the
    // panel.
    ShowSpinner(false);
    if (eng::SceneObject* panel = _timeoutContainer.get()) panel->setActive(true);
    return false;
}

void WebViewSceneRoot::Reload(ShelfPage page) {
    if (!_context) return;
    _context->Page = page;
    _initTimeoutSeconds = InitTimeoutSeconds;
    // The old source is cancelled before it is replaced, so that the running waits end now.
    // Clearing _isLoading is just as necessary: with it set, the LoadUrl started below would
    // return without loading.
    if (_cancellation) _cancellation->cancel();
    NewCancellation();
    _isLoading = false;
    RetireWebView();
    if (eng::SceneObject* panel = _timeoutContainer.get()) panel->setActive(false);
    // Comes before CreateWebView on purpose of order: with no current view it only turns the
    // spinner on, and the new view is not switched off by it.
    ShowSpinner(true);
    CreateWebView();
    StartLoadCycle();
}

// ---- The page's events and messages ----

void WebViewSceneRoot::SubscribeWebViewEvents(eng::CanvasWebView& view) {
    _webViewConnections.clear();
    eng::WebView& web = view.webView();
    _webViewConnections.push_back(
        web.messageEmitted.connect([this](const std::string& text) { OnPageMessage(text); }));
    _webViewConnections.push_back(
        web.urlChanged.connect([](const std::string& address) { eng::logInfo("[shelf] url: " + address); }));
    // When the page's process dies, the same page is loaded again in a new view.
    _webViewConnections.push_back(web.terminated.connect([this](const std::string& kind) {
        eng::logWarning("[shelf] web content process died: " + kind);
        if (_context) Reload(_context->Page);
    }));
}

void WebViewSceneRoot::OnPageMessage(const std::string& text) {
    const eng::CanvasWebView* view = _webView.get();
    // The origin is taken from the view's address at the time the message arrives, so a page that
    // has navigated elsewhere loses its voice.
    const std::string origin =
        view != nullptr ? ShelfUrlBuilder::OriginOf(view->webView().address()) : std::string();
    // Only the games page itself may ask for rewards, links or pages.
    if (origin.empty() || origin != _pageOrigin) {
        eng::logWarning("[shelf] message from another origin dropped: " +
                        (origin.empty() ? "(none)" : origin));
        return;
    }
    ShelfMessageBridge::Route(text, this);
}

void WebViewSceneRoot::OnLog(const std::string& message) {
    eng::logInfo("[shelf page] " + message);
}

void WebViewSceneRoot::OnGameVisited(const std::string& gameId) {
    if (!_context || !_context->Rewards) return;
    const bool granted = _context->Rewards->TryClaimGameReward(gameId);
    eng::logInfo("[shelf] reward for " + gameId + ": " + (granted ? "granted" : "already held"));
}

void WebViewSceneRoot::OnEmailEntered(const std::string& email) {
    if (!_context) return;
    if (email.empty() || !IsValidEmail(email)) {
        _context->Host->ShowMessage(eng::format(_strings.Get("INVALID_EMAIL"), email));
        return;
    }
    // Without an account service a valid address has no effect, and the scene stays open.
    if (!_context->Account) return;
    // The host outlives the answer: the scene may be gone by then.
    const std::shared_ptr<IShelfHost> host = _context->Host;
    // The texts are fetched now and copied into the callbacks, which then need nothing from this
    // object when the answer comes.
    const std::string valid = _strings.Get("VALID_EMAIL");
    const std::string wrong = _strings.Get("SOMETHING_WRONG_EMAIL");
    _context->Account->SubscribeToNewsletter(
        email, [host, valid] { host->ShowMessage(valid); }, [host, wrong] { host->ShowMessage(wrong); });
    // Asked for straight away, without waiting for the answer; the host shows the result message
    // whenever it arrives.
    host->RequestClose();
}

void WebViewSceneRoot::OnExternalLink(const std::string& url) {
    std::vector<std::string> hosts = _allowedLinkHosts.empty() ? DefaultLinkHosts : _allowedLinkHosts;
    // The games page's own host is always allowed.
    if (const std::string own =
            ShelfUrlBuilder::OriginOf(_context ? _context->Host->BaseUrl() : std::string());
        own.rfind("https://", 0) == 0)
        hosts.push_back(
            own.substr(8, own.find(':', 8) == std::string::npos ? std::string::npos : own.find(':', 8) - 8));
    if (!IsAllowedExternalLink(url, hosts)) {
        eng::logWarning("[shelf] external link refused: " + url);
        return;
    }
    eng::logInfo("[shelf] opening externally: " + url);
    eng::engine().application().openUrl(url);
}

void WebViewSceneRoot::OnPageRequested(const std::string& pageName) {
    ShelfPage page = ShelfPage::Home;
    if (!ShelfMessageBridge::TryParsePage(pageName, page)) {
        eng::logWarning("[shelf] unknown page '" + pageName + "'; opening the default");
        // Set again because the failed parse was handed page and may have changed it.
        page = ShelfPage::Home;
    }
    Reload(page);
}

void WebViewSceneRoot::OnSpecial(const std::string& value) {
    if (value != EarlyAccessRewardClaimed) {
        eng::logWarning("[shelf] unhandled special: " + value);
        return;
    }
    // The reward is granted once. A repeated message finds it claimed and returns without asking
    // the host to close.
    if (!_context || !_context->Rewards || _context->Rewards->EarlyAccessRewardClaimed()) return;
    _context->Rewards->GrantEarlyAccessReward();
    _context->Host->RequestClose();
}

// ---- Focus and layout ----

void WebViewSceneRoot::HandleAppFocusChange(bool isFocused) {
    if (!isFocused) {
        // Cancelled before the view is freed, so that waits on it are told to stop. The new source
        // belongs to no load yet; Reload replaces it when the focus returns.
        if (_cancellation) _cancellation->cancel();
        NewCancellation();
        _isLoading = false;
        DisposeWebView();
        _disposedOnFocusLoss = true;
        ShowSpinner(true);
        return;
    }
    // Only a focus gain that follows a loss rebuilds the view; any other leaves the page as it is.
    // The flag is cleared first, so one loss leads to one reload.
    if (_disposedOnFocusLoss && _context) {
        _disposedOnFocusLoss = false;
        Reload(_context->Page);
    }
}

eng::CanvasScaler* WebViewSceneRoot::Scaler() {
    // Only a scaler that was found is remembered; after a miss, or once the cached one has gone,
    // the parents are searched again.
    if (eng::CanvasScaler* cached = _canvasScaler.get()) return cached;
    eng::CanvasScaler* found = sceneObject().getComponentInParent<eng::CanvasScaler>();
    if (found != nullptr) _canvasScaler = *found;
    return found;
}

void WebViewSceneRoot::ApplyLayout(ShelfOrientation orientation) {
    if (eng::CanvasScaler* scaler = Scaler()) {
        const int width = eng::display().width();
        const int height = eng::display().height();
        // The scaler follows the display's real shape, not the orientation passed in. A portrait
        // display of 1080 x 1920 has a ratio of 0.5625 and matches the width; one of 1536 x 2048
        // has 0.75, above 0.65, and matches the height. The zero test guards the division.
        const bool matchHeight =
            width > height ||
            (height != 0 && static_cast<float>(width) / static_cast<float>(height) > MatchHeightAboveRatio);
        scaler->setMatch(matchHeight ? 1.0f : 0.0f);
    }
    if (eng::UiRect* target = _orientationTarget.get())
        target->setSizeDelta(orientation == ShelfOrientation::Landscape ? _landscapeSize : _portraitSize);
}

void WebViewSceneRoot::HandleOrientationChange(ShelfOrientation orientation) {
    // A new turn replaces one still settling, so during quick turns only the last orientation is
    // applied, 0.1 seconds after it was reported.
    if (_orientationRoutine) stopRoutine(*_orientationRoutine);
    _orientationRoutine = startRoutine(SettleOrientation(orientation));
}

eng::Routine WebViewSceneRoot::SettleOrientation(ShelfOrientation orientation) {
    co_yield eng::WaitForSeconds{OrientationSettleSeconds};
    ApplyLayout(orientation);
    // The routine clears its own handle at the end, so that the next turn does not try to stop one
    // that has finished.
    _orientationRoutine.reset();
}

}  // namespace Quorrel::Shelf
