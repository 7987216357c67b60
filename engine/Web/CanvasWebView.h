#pragma once
// The web view placed in the screen-space interface: a component that owns one headless WebView, made
// with the engine's next queued WebViewScript (else the fallback one). Tests queue scripts before the
// code under test makes its views, and find the views it made through made(). Destroying the component
// destroys its web view.
#include <deque>
#include <vector>

#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Web/WebView.h"
#include "engine/Web/WebViewScript.h"

namespace eng {

class CanvasWebView : public Component {
public:
    // The engine's scripts for the views still to be made.
    struct Scripts {
        std::deque<WebViewScript> next;
        WebViewScript fallback;
        // Every view made, in order (read as missing once destroyed).
        std::vector<Ref<CanvasWebView>> made;
    };
    static Scripts& scripts();

    WebView& webView() { return *view_; }
    const WebView& webView() const { return *view_; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    std::unique_ptr<WebView> view_ = std::make_unique<WebView>();
};

}  // namespace eng
