#include "engine/Web/WebView.h"

namespace eng {

void WebView::load(const std::string& address) {
    requests_.push_back({Request::Load, address});
    if (!(preloaded_ && address == address_)) ++fetches_;
    address_ = address;
    preloaded_ = false;
    visible_ = true;
}

void WebView::preload(const std::string& address) {
    requests_.push_back({Request::Preload, address});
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

}  // namespace eng
