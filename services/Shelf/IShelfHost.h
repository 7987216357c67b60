#pragma once
// What the games page needs of the game that shows it: where the page lives, who is looking, in which
// language, a plain message to the player, the close request, and the focus and rotation events.
#include <string>

#include "engine/Signals/Multicast.h"
#include "services/Shelf/ShelfPage.h"

namespace Quorrel::Shelf {

class IShelfHost {
public:
    virtual ~IShelfHost() = default;
    virtual std::string BaseUrl() const = 0;
    // The host game's name as the page knows it.
    virtual std::string HostGameId() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string LanguageCode() const = 0;
    // Shows the text to the player in a plain dialog.
    virtual void ShowMessage(const std::string& message) = 0;
    // Closes the games page.
    virtual void RequestClose() = 0;

    // True: the app gained the focus.
    eng::Multicast<bool> AppFocusChanged;
    eng::Multicast<ShelfOrientation> OrientationChanged;
};

}  // namespace Quorrel::Shelf
