#pragma once
// The embedded web view, headless: it records what it was asked to do instead of drawing a page. A page
// is loaded and shown (load), loaded hidden for a later show (preload: a load of the preloaded address
// then shows it without fetching again), or closed. Tests read the requests and the state. Main thread
// only.
#include <string>
#include <vector>

namespace eng {

class WebView {
public:
    enum class Request { Load, Preload, Close };
    struct Entry {
        Request request;
        std::string address;
    };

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

private:
    std::vector<Entry> requests_;
    std::string address_;
    bool visible_ = false;
    bool preloaded_ = false;
    int fetches_ = 0;
};

}  // namespace eng
