#pragma once
// The seam to the web shelf: an embedded web page shown over the hidden heads-up display, as a scene of
// its own rather than a layer. The interface root asks its launcher to open, preload and close it; the
// launcher and its host adapter come with the social screens, and tests give a double.
#include <cstdint>

#include "services/Shelf/ShelfPage.h"

namespace VerrinGamePlatform::UI {

// The web view's pages, as the games-page scene numbers them.
using ShelfPage = Quorrel::Shelf::ShelfPage;
// The platform's names of the shelf pages, as callers ask for them.
enum class ShelfPages : std::int32_t { home = 1, subscribe = 2, news = 3, about = 4 };

inline ShelfPage ToShelfPage(ShelfPages page) {
    switch (page) {
        case ShelfPages::subscribe:
            return ShelfPage::Subscribe;
        case ShelfPages::news:
            return ShelfPage::News;
        case ShelfPages::about:
            return ShelfPage::About;
        default:
            return ShelfPage::Home;
    }
}

class ShelfSceneLauncher {
public:
    virtual ~ShelfSceneLauncher() = default;
    // Opens the shelf scene on the page and shows it.
    virtual void Open(ShelfPage page) = 0;
    // Loads the shelf scene on the page without showing it.
    virtual void Preload(ShelfPage page) = 0;
    // Closes the shelf without waiting.
    virtual void Close() = 0;
};

}  // namespace VerrinGamePlatform::UI
