#pragma once
// The web shelf on the engine's web view: each page is an address under the shelf's base address
// ("home", "news", "subscribe", "about"); opening loads and shows it, preloading fetches it hidden,
// closing hides it. The web view is the caller's and outlives the launcher.
#include <string>

#include "engine/Web/WebView.h"
#include "platform/UI/ShelfSceneLauncher.h"

namespace VerrinGamePlatform::UI {

class WebViewShelfLauncher : public ShelfSceneLauncher {
public:
    WebViewShelfLauncher(eng::WebView& webView, std::string baseAddress)
        : _webView(webView), _baseAddress(std::move(baseAddress)) {}

    void Open(ShelfPage page) override { _webView.load(Address(page)); }
    void Preload(ShelfPage page) override { _webView.preload(Address(page)); }
    void Close() override { _webView.close(); }

    std::string Address(ShelfPage page) const {
        switch (page) {
            case ShelfPage::News:
                return _baseAddress + "news";
            case ShelfPage::Subscribe:
                return _baseAddress + "subscribe";
            case ShelfPage::About:
                return _baseAddress + "about";
            default:
                return _baseAddress + "home";
        }
    }

private:
    eng::WebView& _webView;
    std::string _baseAddress;
};

}  // namespace VerrinGamePlatform::UI
