/*
 * Plays a web view from a script: calls are recorded, and each scripted wait is a coroutine that
 * later completes or fails a task source. The load, preload and close calls only keep the books on
 * what is shown and fetched, while loadUrl adds the timed page load on top. State shared by the
 * scripted side sits in one State object, which also holds the running waits. Page messages pass
 * only between a finished script run and the next loadUrl, terminate or dispose.
 */
#include "engine/Web/WebView.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/Tasks/Awaiters.h"

namespace eng {

struct WebView::State {
    WebViewScript script;
    TaskSource<> init;
    // The page load under way; replaced by each loadUrl.
    TaskSource<> pageLoad;
    // hooked is set when a script run succeeds and cleared by loadUrl, terminate and dispose.
    bool disposed = false;
    bool hooked = false;
    std::string url;
    std::vector<std::string> loadedUrls;
    std::vector<std::string> scriptsRun;
    // The scripted waits under way, kept so that they run to their end.
    std::vector<Task<>> waits;
};

namespace {

// Completes the source after the wait; a negative wait never does.
Task<> completeAfter(double seconds, TaskSource<> source, std::string error,
                     std::function<void()> onSuccess = {}) {
    // The arguments are held by value because the coroutine can outlive the call that started it.
    if (seconds < 0.0) co_return;
    if (seconds > 0.0) co_await delay(seconds);
    // A failed wait returns before onSuccess, so a failing script never hooks the page.
    if (!error.empty()) {
        source.trySetException(std::make_exception_ptr(std::runtime_error(error)));
        co_return;
    }
    // Runs before the result is set, so code resumed by the task already sees its effect.
    if (onSuccess) onSuccess();
    source.trySetResult();
}

}  // namespace

WebView::WebView() : WebView(WebViewScript{}) {}

WebView::WebView(WebViewScript script) : state_(std::make_shared<State>()) {
    state_->script = std::move(script);
    // The wait for initialisation starts here, with an empty error, so it can only succeed or stay
    // pending.
    state_->waits.push_back(completeAfter(state_->script.initSeconds, state_->init, {}));
}

WebView::~WebView() = default;

void WebView::load(const std::string& address) {
    requests_.push_back({Request::Load, address});
    // Preloading A and then loading A counts one fetch. Loading A once more counts a second,
    // because the first load cleared preloaded_.
    if (!(preloaded_ && address == address_)) ++fetches_;
    address_ = address;
    preloaded_ = false;
    visible_ = true;
}

void WebView::preload(const std::string& address) {
    requests_.push_back({Request::Preload, address});
    // The request is still listed, but the page stays visible and no fetch is counted.
    if (visible_ && address == address_) return;  // already on screen
    ++fetches_;
    address_ = address;
    preloaded_ = true;
    visible_ = false;
}

void WebView::close() {
    requests_.push_back({Request::Close, {}});
    address_.clear();
    preloaded_ = false;
    visible_ = false;
}

const WebViewScript& WebView::script() const {
    return state_->script;
}

void WebView::setNative2DMode(bool native) {
    native2DMode_ = native;
}

Task<> WebView::initialized() const {
    return state_->init.task();
}

bool WebView::isInitialized() const {
    return state_->init.isCompleted();
}

void WebView::loadUrl(const std::string& address) {
    if (state_->disposed) return;
    load(address);
    state_->url = address;
    state_->hooked = false;
    state_->loadedUrls.push_back(address);
    // A fresh source for each load, so take the wait after calling loadUrl; a task taken earlier
    // belongs to the earlier load.
    state_->pageLoad = TaskSource<>();
    state_->waits.push_back(
        completeAfter(state_->script.pageLoadSeconds, state_->pageLoad, state_->script.pageLoadError));
    urlChanged(address);
}

Task<> WebView::waitForNextPageLoadToFinish() const {
    return state_->pageLoad.task();
}

Task<> WebView::executeJavaScript(const std::string& javaScript) {
    // This is not a coroutine, so the exception leaves the call itself rather than the returned
    // task.
    if (state_->disposed) throw std::runtime_error("the web view is disposed");
    // Listed when asked for, so a script that later fails is listed too.
    state_->scriptsRun.push_back(javaScript);
    TaskSource<> done;
    // The listener is in the page once the script has run.
    const std::weak_ptr<State> weak = state_;
    state_->waits.push_back(completeAfter(state_->script.scriptSeconds, done, state_->script.scriptError, [weak] {
        if (const auto state = weak.lock()) state->hooked = true;
    }));
    return done.task();
}

const std::vector<std::string>& WebView::scriptsRun() const {
    return state_->scriptsRun;
}

bool WebView::isDisposed() const {
    return state_->disposed;
}

void WebView::dispose() {
    state_->disposed = true;
    state_->hooked = false;
    // Also adds a Close entry to the requests.
    close();
}

bool WebView::postPageMessage(const std::string& text) {
    if (state_->disposed || !state_->hooked) return false;
    messageEmitted(text);
    return true;
}

void WebView::navigate(const std::string& address) {
    if (state_->disposed) return;
    state_->url = address;
    // Only the address moves: no request is listed and no fetch counted.
    address_ = address;
    urlChanged(address);
}

void WebView::terminate(const std::string& kind) {
    if (state_->disposed) return;
    // Messages are refused from here until another script run succeeds.
    state_->hooked = false;
    terminated(kind);
}

const std::vector<std::string>& WebView::loadedUrls() const {
    return state_->loadedUrls;
}

}  // namespace eng
