#pragma once
// The embedded web view, headless: it records what it was asked to do instead of drawing a page. A page
// is loaded and shown (load), loaded hidden for a later show (preload: a load of the preloaded address
// then shows it without fetching again), or closed. Tests read the requests and the state. Main thread
// only.
//
// Beside that the view plays a page as a script says (WebViewScript): it initialises, loads an address
// and runs scripts in the page after scripted waits, each awaited as a task, or fails them. The page side
// is the test's: it navigates, posts window messages (reaching the game only once a script has hooked
// them, as an injected listener would) and ends its content process. Disposed, the view does nothing
// more, and what is still pending never completes.
#include <memory>
#include <string>
#include <vector>

#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "engine/Web/WebViewScript.h"

namespace eng {

class WebView {
public:
    enum class Request { Load, Preload, Close };
    struct Entry {
        Request request;
        std::string address;
    };

    WebView();
    explicit WebView(WebViewScript script);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // Shows the page at the address; a page preloaded at the same address is shown without a fetch.
    void load(const std::string& address);
    // Fetches the page at the address without showing it.
    void preload(const std::string& address);
    // Hides the page and forgets it, preloaded or shown.
    void close();

    bool visible() const { return visible_; }
    // The address shown or preloaded; empty when closed.
    const std::string& address() const { return address_; }
    // The fetches made (a load of the preloaded page makes none).
    int fetches() const { return fetches_; }
    const std::vector<Entry>& requests() const { return requests_; }

    // ---- The scripted page ----
    const WebViewScript& script() const;
    // Shown as a native view over the game; set before it initialises.
    void setNative2DMode(bool native);
    bool native2DMode() const { return native2DMode_; }
    // Whether it takes keyboard input through the engine.
    void setKeyboardInput(bool enabled) { keyboardInput_ = enabled; }
    bool keyboardInput() const { return keyboardInput_; }
    // Completes once the view has initialised (after the script's init wait, counted from the view's
    // making); never when the wait is negative.
    Task<> initialized() const;
    bool isInitialized() const;
    // Loads and shows the address: the next page load finishes after the script's wait.
    void loadUrl(const std::string& address);
    // Completes when the next page load finishes, or fails with the script's load error.
    Task<> waitForNextPageLoadToFinish() const;
    // Runs the script in the page after the script's wait, or fails with its error. A run hooks the
    // page's window messages.
    Task<> executeJavaScript(const std::string& javaScript);
    const std::vector<std::string>& scriptsRun() const;
    bool isDisposed() const;
    void dispose();

    // Text the page posted to the game.
    Multicast<std::string> messageEmitted;
    // The page's address changed.
    Multicast<std::string> urlChanged;
    // The page's content process ended, with its kind.
    Multicast<std::string> terminated;

    // ---- The page's side, for tests ----
    // The page posts a window message; it reaches messageEmitted only once a script has run. Returns
    // whether it did.
    bool postPageMessage(const std::string& text);
    // The page goes to another address by itself (a link followed inside the view).
    void navigate(const std::string& address);
    void terminate(const std::string& kind);
    // Every address given to loadUrl, in order.
    const std::vector<std::string>& loadedUrls() const;

private:
    struct State;

    std::vector<Entry> requests_;
    std::string address_;
    bool visible_ = false;
    bool preloaded_ = false;
    int fetches_ = 0;
    bool native2DMode_ = false;
    bool keyboardInput_ = false;
    std::shared_ptr<State> state_;
};

}  // namespace eng
