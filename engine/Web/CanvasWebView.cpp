/*
 * Gives each new component a web view with a script taken from the engine's shared queue and lists
 * it there.
 */
#include "engine/Web/CanvasWebView.h"

#include <utility>

#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace eng {

CanvasWebView::Scripts& CanvasWebView::scripts() {
    return engine().state().get<Scripts>();
}

void CanvasWebView::onCreate() {
    Scripts& all = scripts();
    WebViewScript script = all.fallback;
    // Queued scripts are used once each, first in first out; the fallback is copied and stays.
    if (!all.next.empty()) {
        script = std::move(all.next.front());
        all.next.pop_front();
    }
    view_ = std::make_unique<WebView>(std::move(script));
    all.made.emplace_back(*this);
}

void CanvasWebView::onDestroy() {
    view_->dispose();
}

}  // namespace eng
