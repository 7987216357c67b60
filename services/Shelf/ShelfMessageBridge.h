#pragma once
// The games page's messages to the game: a tag in square brackets, then the payload. Route hands each to
// its handler; the page's script hook forwards the page window's messages.
#include <cstddef>
#include <string>

#include "services/Shelf/IShelfMessages.h"
#include "services/Shelf/ShelfPage.h"

namespace Quorrel::Shelf {

class ShelfMessageBridge {
public:
    // A longer message is refused unread.
    static constexpr std::size_t MaxMessageBytes = 4096;
    static constexpr const char* TagPattern = R"(^\[(.*?)\])";
    // Registers a window message listener that posts every truthy message to the game.
    static const std::string& InjectedJavaScript();

    static void Route(const std::string& raw, IShelfMessages* handler);
    // A page's name in any letter case, or its number.
    static bool TryParsePage(const std::string& pageName, ShelfPage& page);
};

}  // namespace Quorrel::Shelf
